// Queries over the model's sections (library entries, MCAD placements
// against the IDF placement section, package and designator lists) and the
// named outline lists made from sections.
#include <gtest/gtest.h>

#include <vector>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// Builds a bare PLACEMENT record from only the fields a test varies. Offset, Tag and
// UpdatePlacementAction keep the TDataRec defaults unless a test sets them afterwards.
std::unique_ptr<TDataRec> Placement(const std::string& des, double x, double y, double rotation,
                                    TLayerType side = ltTOP, const std::string& package = "PKG") {
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = rtPLACEMENT;
    rec->Designator = des;
    rec->PackageName = package;
    rec->X = x;
    rec->Y = y;
    rec->Rotation = rotation;
    rec->Side = side;
    return rec;
}

// The features fixture read in millimetres.
void LoadFeatures(TIdfFile& idf) {
    // The unit is set before loading because the heights expected later (0.1, 5.0, 2.5) are in
    // millimetres. With utINCH the same file gives other BodyHeight values.
    idf.SetOutputUnits(utMM);
    // An ASSERT in a void helper only returns from the helper, so a failed load does not stop the
    // calling test. The callers' later count checks are what fail then.
    ASSERT_TRUE(LoadFixture(idf, "features3.emn")) << idf.ErrorLog().Text();
}

} // namespace

// One row of the placement comparison. The MCAD designator, rotation, X and side vary. expected is
// the action the comparison must set, and copied says whether the IDF values must overwrite the
// MCAD record.
struct FindPartCase {
    const char* name;
    std::string mcadDes;
    double mcadRotation;
    double mcadX;
    TLayerType mcadSide;
    TUpdatePlacementAction expected;
    bool copied;
};

TEST(IdfModelQueries, McadPlacementAgainstIdfSection) {
    // The IDF section holds U1 at (10, 20), rotation 0, top, package SOIC8,
    // offset 0.5; a second record of another designator comes first.
    const FindPartCase cases[] = {
        {"360 is 0", "U1", 360, 10, ltTOP, upNONE, false},
        {"same", "U1", 0, 10, ltTOP, upNONE, false},
        {"a thousandth of a degree", "U1", 0.001, 10, ltTOP, upMOVE, true},
        {"within 1e-7", "U1", 0, 10 + 5e-8, ltTOP, upNONE, false},
        {"moved", "U1", 0, 11, ltTOP, upMOVE, true},
        {"other side", "U1", 0, 10, ltBOTTOM, upMOVE, true},
        {"designator case", "u1", 0, 10, ltTOP, upDELETE, false},
        {"absent", "U9", 0, 10, ltTOP, upDELETE, false},
    };
    // Both sections are rebuilt for every row, so no Tag or action mark from an earlier row can
    // carry into the next.
    for (const FindPartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSection idf;
        idf.Add(Placement("R1", 1, 2, 90));
        idf.Add(Placement("U1", 10, 20, 0, ltTOP, "SOIC8"));
        // The offset differs from the default so the copied rows can prove Offset is carried
        // across along with the position.
        idf.Items(1)->Offset = 0.5;
        TSection mcad;
        // A decoy at MCAD index 0 shows that only the record at the given index is compared and
        // marked (checked at the end of the loop).
        mcad.Add(Placement("X", 0, 0, 0));
        // Y always equals the IDF value, and the package is "OLD" so an overwrite is visible. The
        // rows show the compare tolerance: 5e-8 in X still counts as equal, while 0.001 degrees of
        // rotation is a move.
        mcad.Add(Placement(c.mcadDes, c.mcadX, 20, c.mcadRotation, c.mcadSide, "OLD"));
        // The IDF section is searched by designator with a case-sensitive match. The "u1" row
        // finds nothing and gets upDELETE.
        TIdfFile::FindPartFromIDFPlacement(idf, mcad, 1);
        const TDataRec& m = *mcad.Items(1);
        EXPECT_EQ(m.UpdatePlacementAction, c.expected);
        // The matched IDF record is tagged for both upNONE and upMOVE. With no match no record is
        // tagged, and the unmatched R1 never is.
        EXPECT_EQ(idf.Items(1)->Tag, c.expected != upDELETE);
        EXPECT_FALSE(idf.Items(0)->Tag);
        // On upMOVE the IDF values replace the MCAD ones. The "moved" row starts at X 11 and ends
        // at X 10, with package SOIC8 and offset 0.5.
        if (c.copied) {
            EXPECT_EQ(m.X, 10);
            EXPECT_EQ(m.Rotation, 0);
            EXPECT_EQ(m.Side, ltTOP);
            EXPECT_EQ(m.Offset, 0.5);
            EXPECT_EQ(m.PackageName, "SOIC8");
        } else {
            // upNONE and upDELETE leave the MCAD package and rotation exactly as given, so 360
            // stays 360 even though it compares equal to 0.
            EXPECT_EQ(m.PackageName, "OLD");
            EXPECT_EQ(m.Rotation, c.mcadRotation);
        }
        EXPECT_EQ(mcad.Items(0)->UpdatePlacementAction, upNONE); // only the record asked for
    }
}

// Rotations are brought into range by one step of 360 before comparing: -90 matches 270, 400
// matches 40, and 360 matches 0.
TEST(IdfModelQueries, RotationsNormalisedByOneStepOnly) {
    const std::pair<double, double> same[] = {{-90, 270}, {400, 40}, {360, 0}};
    for (const auto& [mcadRotation, idfRotation] : same) {
        TSection idf, mcad;
        idf.Add(Placement("U1", 0, 0, idfRotation));
        mcad.Add(Placement("U1", 0, 0, mcadRotation));
        TIdfFile::FindPartFromIDFPlacement(idf, mcad, 0);
        EXPECT_EQ(mcad.Items(0)->UpdatePlacementAction, upNONE) << mcadRotation;
    }
    // -400 becomes -40, never 320.
    TSection idf, mcad;
    // -400 gets a single step to -40, which is not 320, so the records differ and the result is
    // upMOVE.
    idf.Add(Placement("U1", 0, 0, 320));
    mcad.Add(Placement("U1", 0, 0, -400));
    TIdfFile::FindPartFromIDFPlacement(idf, mcad, 0);
    EXPECT_EQ(mcad.Items(0)->UpdatePlacementAction, upMOVE);
}

// The MCAD index is range-checked: 1 and -1 are outside a one-record section and throw EListError.
TEST(IdfModelQueries, McadIndexOutsideItsSectionRaisesTheListError) {
    TSection idf, mcad;
    idf.Add(Placement("U1", 0, 0, 0));
    mcad.Add(Placement("U1", 0, 0, 0));
    EXPECT_THROW(TIdfFile::FindPartFromIDFPlacement(idf, mcad, 1), EListError);
    EXPECT_THROW(TIdfFile::FindPartFromIDFPlacement(idf, mcad, -1), EListError);
    TSection empty;
    // Index 3 still throws with an empty IDF section, so the bad MCAD index is caught even when
    // there is nothing to match against.
    EXPECT_THROW(TIdfFile::FindPartFromIDFPlacement(empty, mcad, 3), EListError);
    // An IDF section without records leaves the MCAD record as it was.
    mcad.Items(0)->UpdatePlacementAction = upPLACE;
    TIdfFile::FindPartFromIDFPlacement(empty, mcad, 0);
    EXPECT_EQ(mcad.Items(0)->UpdatePlacementAction, upPLACE);
}

// Entries are written as "package=designator", in placement order.
TEST(IdfModelQueries, PackageAndDesignatorLists) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "placements3.emn", "placements3.emp"));

    TStringList desVsPackage;
    // A package already present under any letter case is neither added again nor changed. So
    // SOIC8=U1 never appears here, and the preset "soic8=Q9" keeps its value.
    desVsPackage.Add("soic8=Q9"); // a package already named, in another case
    idf.GetDesVsPackageName(desVsPackage);
    EXPECT_EQ(desVsPackage.ToVector(),
              (std::vector<std::string>{"soic8=Q9", "RES_0603=R1", "NO_OUTLINE=X1"}));
    // The extended form fills the model's own PackageNameVDesList instead of a caller's list, so
    // SOIC8=U1 does appear there.
    idf.GetDesVsPackageNameExt();
    EXPECT_EQ(idf.PackageNameVDesList().ToVector(),
              (std::vector<std::string>{"RES_0603=R1", "SOIC8=U1", "NO_OUTLINE=X1"}));

    TStringList packages;
    packages.Add("res_0603");
    // The existing "res_0603" blocks RES_0603 without regard to case. The other placement packages
    // are appended after it in order.
    idf.GetPackageNameListFromIdfPlacementSection(packages);
    EXPECT_EQ(packages.ToVector(), (std::vector<std::string>{"res_0603", "SOIC8", "NO_OUTLINE"}));

    TIdfFile writer;
    ASSERT_TRUE(LoadFixture(writer, "writer3.emn", "writer3.emp"));
    TStringList library;
    library.Add("RES_0805");
    writer.GetPackageNameListFromIdfLibraryFile(library); // no duplicate check
    EXPECT_EQ(library.ToVector(),
              (std::vector<std::string>{"RES_0805", "RES_0805", "SO 8_narrow", "MTG_HOLE"}));

    // The library lookup ignores case and covers the electrical, mechanical and STEP model
    // entries. It is false for CAP_RADIAL and for the board's own name.
    EXPECT_TRUE(writer.LibrarySectionExists("so 8_NARROW"));
    EXPECT_TRUE(writer.LibrarySectionExists("mtg_hole"));
    EXPECT_TRUE(writer.LibrarySectionExists("CONN_STEP"));
    EXPECT_FALSE(writer.LibrarySectionExists("CAP_RADIAL")); // a body entry
    EXPECT_FALSE(writer.LibrarySectionExists("Writer Board"));

    // Without a PLACEMENT section nothing is added.
    TIdfFile bare;
    // none receives calls from both placement-based queries. The count of 0 covers both.
    TStringList none;
    bare.GetDesVsPackageName(none);
    bare.GetPackageNameListFromIdfPlacementSection(none);
    EXPECT_EQ(none.Count(), 0);
}

// The sections handed out share ownership with the model's section list, so they outlive the
// TIdfFile built in the inner block.
TEST(IdfModelQueries, RouteSectionsHandedOutStayShared) {
    TObjectList<TSection> outlines(false), keepouts(false);
    {
        TIdfFile idf;
        LoadFeatures(idf);
        // Route sections are appended in section-list order. The index check below shows the two
        // keepouts come out in the order they sit in SectionList.
        idf.RoutOutlinesToList(outlines);
        idf.RoutKeepoutsToList(keepouts);
        ASSERT_EQ(outlines.Count(), 1);
        ASSERT_EQ(keepouts.Count(), 2);
        EXPECT_EQ(idf.SectionList().IndexOf(keepouts[1]), idf.SectionList().IndexOf(keepouts[0]) + 1);
    }
    // The model is gone; the sections handed out are whole.
    EXPECT_EQ(outlines[0]->SectType(), stROUTE_OUTLINE);
    // After the model is destroyed, the handed-out sections still answer for type, layer and
    // record count.
    EXPECT_EQ(keepouts[0]->LayerType(), ltBOTTOM);
    EXPECT_EQ(keepouts[1]->Count(), 4);
}

// Circles become holes, and existing holes stay holes. A line keeps its element and gets
// htIdfNONE. Each hole type maps to its IDF type, and Plated is true for PTH and for no plating,
// false for NPTH.
TEST(IdfModelQueries, HoleDataAssigned) {
    struct Case {
        TElementType before;
        THoleType type;
        TPlatingStyle plating;
        TElementType after;
        TIdfHoleType idfType;
        bool plated;
    } cases[] = {
        {etCircle, htNONE, psNONE, etHole, htIdfNONE, true},
        {etCircle, htPIN, psPTH, etHole, htIdfPin, true},
        {etHole, htVIA, psNPTH, etHole, htIdfVia, false},
        {etCircle, htMTG, psNPTH, etHole, htIdfMounting, false},
        {etCircle, htTOOL, psPTH, etHole, htIdfTooling, true},
        {etHole, htOTHER, psNONE, etHole, htIdfOther, true},
        {etLine, htPIN, psNPTH, etLine, htIdfNONE, false},
    };
    for (const Case& c : cases) {
        // A circle of radius 1 at the origin. Only the element type matters to these rows.
        TOutlineObject e(c.before, 0, 0, 1, 0, 0, 0, 1, 0, 360, false);
        // IdfHoleType and Plated are reset first, so every row shows the call writing them.
        e.IdfHoleType = htIdfNONE;
        e.Plated = false;
        TIdfFile::AssignHoleData(e, c.type, c.plating);
        EXPECT_EQ(e.Element, c.after);
        EXPECT_EQ(e.IdfHoleType, c.idfType);
        EXPECT_EQ(e.Plated, c.plated);
    }
}

TEST(IdfModelQueries, MiscOutlinesAndPcbFeaturesAsLists) {
    TIdfFile idf;
    LoadFeatures(idf);

    TOutlineLists keepouts(true);
    // Each section of the given type becomes a list named prefix plus a 1-based counter, so two
    // keepout sections give RouteKeepout_1 and RouteKeepout_2.
    idf.MiscOutlinesToOutlineList(keepouts, stROUTE_KEEPOUT, "RouteKeepout");
    EXPECT_EQ(ListNames(keepouts), (std::vector<std::string>{"RouteKeepout_1", "RouteKeepout_2"}));
    EXPECT_FALSE(keepouts[0]->Top);
    EXPECT_EQ(keepouts[0]->Count(), 3);
    EXPECT_EQ(keepouts[0]->OutlineType, otRouteKeepout);

    TOutlineLists others(true), regions(true);
    idf.MiscOutlinesToOutlineList(others, stOTHER_OUTLINE, "Other"); // the PCB feature left out
    idf.MiscOutlinesToOutlineList(regions, stPLACE_REGION, "Region");
    EXPECT_EQ(ListNames(others), (std::vector<std::string>{"Other_1"}));
    EXPECT_EQ(others[0]->BodyHeight, 0.2);
    // A placement region list is named by the region's own name, "Power Group", not by the prefix
    // and counter.
    EXPECT_EQ(ListNames(regions), (std::vector<std::string>{"Power Group"}));

    TOutlineLists features(true);
    // PCB feature outlines are named by their own names. A text record keeps its text in Comment,
    // so "C7" comes back there.
    idf.PcbFeatureOtherOutlinesToOutlineList(features);
    EXPECT_EQ(ListNames(features), (std::vector<std::string>{"TopPads", "TopNotesText"}));
    EXPECT_EQ(features[0]->Count(), 3);
    ASSERT_EQ(features[1]->Count(), 2);
    EXPECT_EQ(features[1]->GetRecord(1)->Comment, "C7");
}

TEST(IdfModelQueries, ElectricalAndMechanicalOutlines) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "writer3.emn", "writer3.emp"));
    TSection* empty = nullptr;
    // A new electrical section with no records, its pointer returned through empty.
    idf.AddSection(empty, stELECTRICAL, "NO_RECORDS", utMM);
    // Moving it to the front makes it the first electrical section. It is absent from the result,
    // which shows sections without records are skipped.
    idf.SectionList().Move(idf.SectionList().Count() - 1, 0); // first of its kind
    TOutlineLists lists(true);
    idf.GetElecAndMechOutlines(lists);
    // Lists are named by package, and electrical and mechanical entries both appear, in library
    // order.
    EXPECT_EQ(ListNames(lists), (std::vector<std::string>{"RES_0805", "SO 8_narrow", "MTG_HOLE"}));
    EXPECT_EQ(lists[2]->Count(), 1);
    EXPECT_EQ(lists[2]->GetRecord(0)->Element, etCircle);
}

TEST(IdfModelQueries, MiscFeatureListsNamedWithHeightsAndSides) {
    TIdfFile idf;
    LoadFeatures(idf);
    TOutlineLists lists(true);
    idf.GetMiscFeatureOutlineLists(lists);
    // Names combine the type, a per-type counter and a side word (All, Top, Bottom or Both). A
    // place region keeps its own name.
    EXPECT_EQ(ListNames(lists),
              (std::vector<std::string>{"RouteOutline_1_All", "PlaceOutline_1_Top", "RouteKeepout_1_Bottom",
                                        "RouteKeepout_2_Top", "ViaKeepout_1_Top", "PlaceKeepout_1_Both",
                                        "Power Group"}));
    // ExtrudeSingleDir is false only for the All and Both sides. AttributeName is the type
    // keyword, two underscores, the side, a bar and the counter, while the region uses
    // PLACE_REGION_Top_ plus its name.
    struct Expected {
        double height;
        bool top, singleDir;
        TOutlineType type;
        std::string attribute;
    } expected[] = {
        {0.1, true, false, otRouteOutline, "ROUTE_OUTLINE__All|1"},
        {5.0, true, true, otPlaceOutline, "PLACE_OUTLINE__Top|1"},
        {0.1, false, true, otRouteKeepout, "ROUTE_KEEPOUT__Bottom|1"},
        {0.1, true, true, otRouteKeepout, "ROUTE_KEEPOUT__Top|2"},
        {0.1, true, true, otViaKeepout, "VIA_KEEPOUT__Top|1"},
        {2.5, true, false, otPlaceKeepout, "PLACE_KEEPOUT__Both|1"},
        {0.1, true, true, otPlaceRegion, "PLACE_REGION_Top_Power Group"},
    };
    ASSERT_EQ(lists.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(lists[i]->ListName);
        EXPECT_EQ(lists[i]->BodyHeight, expected[i].height);
        EXPECT_EQ(lists[i]->Top, expected[i].top);
        EXPECT_EQ(lists[i]->ExtrudeSingleDir, expected[i].singleDir);
        EXPECT_EQ(lists[i]->OutlineType, expected[i].type);
        EXPECT_EQ(lists[i]->AttributeName, expected[i].attribute);
        EXPECT_EQ(lists[i]->Count(), 3);
    }

    // The default height follows the section's unit.
    TIdfFile inInches;
    inInches.SetOutputUnits(utINCH);
    ASSERT_TRUE(LoadFixture(inInches, "features3.emn"));
    TOutlineLists inchLists(true);
    inInches.GetMiscFeatureOutlineLists(inchLists);
    // In inches the default height reads 0.0001 rather than 0.1 mm converted (about 0.003937). The
    // explicit 5 mm height converts to 5 / 25.4.
    EXPECT_EQ(inchLists[0]->BodyHeight, 0.0001);
    EXPECT_NEAR(inchLists[1]->BodyHeight, 5.0 / 25.4, 1e-12);

    // Lists of one kind are moved out by their names, the same objects.
    TOutlineLists keepouts(false);
    // A raw pointer is taken before the move, to show the very same object ends up in keepouts.
    const TBoardOutlineObjectList* second = lists[3].get();
    // Matching lists are removed from lists and appended to keepouts in their original order. The
    // remaining lists keep their relative order.
    TIdfFile::GetMiscOutlinesFromListByType(stROUTE_KEEPOUT, lists, keepouts);
    EXPECT_EQ(ListNames(keepouts), (std::vector<std::string>{"RouteKeepout_1_Bottom", "RouteKeepout_2_Top"}));
    EXPECT_EQ(keepouts[1].get(), second);
    EXPECT_EQ(ListNames(lists),
              (std::vector<std::string>{"RouteOutline_1_All", "PlaceOutline_1_Top", "ViaKeepout_1_Top",
                                        "PlaceKeepout_1_Both", "Power Group"}));
}
