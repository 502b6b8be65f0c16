// Sections built from outline lists: their records, the caller-visible
// changes to the lists, and a list written by the IDF writer and read back.
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

// One expected record: its type, loop number and point, checked in order against a section by
// ExpectRecords.
struct Rec {
    TRecordType type;
    int loop;
    double x, y;
};

void ExpectRecords(const TSection& s, const std::vector<Rec>& expected) {
    // The count is asserted first so the loop below never reads past the section's records; each
    // mismatch then reports its record index through the streamed i.
    ASSERT_EQ(s.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < s.Count(); ++i) {
        const TDataRec& r = *s.Items(i);
        EXPECT_EQ(r.RecType, expected[i].type) << i;
        EXPECT_EQ(r.Loop, expected[i].loop) << i;
        EXPECT_DOUBLE_EQ(r.X, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(r.Y, expected[i].y) << i;
    }
}

void AddSquare(TBoardOutlineObjectList& l, double x, double y, double size, int label = 0) {
    // The fifth point repeats the first so line i runs from pts[i] to pts[i+1]; for x = y = 0 and
    // size 10 the lines are (0,0)-(10,0), (10,0)-(10,10), (10,10)-(0,10) and (0,10)-(0,0).
    const double pts[][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        const int k = l.AddLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
        // AddLine returns the new object's index, which GetRecord uses to give all four lines the
        // same loop label.
        l.GetRecord(k)->LoopLabel = label;
    }
}

std::shared_ptr<TBoardOutlineObjectList> Square(double x, double y, double size) {
    // A shared, owning list, the form that TOutlineLists::Add takes in the offset tests below.
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(true);
    AddSquare(*l, x, y, size);
    return l;
}

TSection& At(TIdfFile& idf, int index) {
    // The create and add calls return positions in SectionList, so this turns such an index into
    // the section itself.
    return *idf.SectionList()[index];
}

} // namespace

TEST(IdfSectionsFromLists, RecordsOfEachElementKind) {
    TIdfFile idf;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 10);
    l.GetRecord(l.AddCircle(1, 2, 3))->LoopLabel = 2; // loop 1 holds nothing
    // Thickness 0.5, the bottom layer and part number "Part" land on the section; the return value
    // is the new section's index.
    const int s = idf.CreateSectionFromOutlineList(stPLACE_KEEPOUT, "Keep", utMM, l, 0.5, ltBOTTOM, "Part");
    TSection& section = At(idf, s);
    // The four lines become five records, the start point (0,0) and then each line's end; the
    // circle about (1,2) with radius 3 becomes a line record at its centre and a circle record at
    // (1 + 3, 2) = (4, 2), both keeping label 2.
    ExpectRecords(section, {{rtLINE, 0, 0, 0},
                            {rtLINE, 0, 10, 0},
                            {rtLINE, 0, 10, 10},
                            {rtLINE, 0, 0, 10},
                            {rtLINE, 0, 0, 0},
                            {rtLINE, 2, 1, 2},
                            {rtCIRCLE, 2, 4, 2}});
    EXPECT_EQ(section.Items(6)->Radius, 3);
    EXPECT_EQ(section.GeometryName(), "Keep");
    EXPECT_EQ(section.PartNumber(), "Part");
    EXPECT_EQ(section.LayerType(), ltBOTTOM);
    EXPECT_EQ(section.Thickness(), 0.5);
    // NumLoops is 3 although only labels 0 and 2 hold records, so it counts up to the highest
    // label rather than the loops in use.
    EXPECT_EQ(section.NumLoops(), 3);
    // A section made from a list is owned by ECAD.
    EXPECT_EQ(section.OwnerType(), otECAD);

    // A rectangle is four lines after its start; a text a note.
    TBoardOutlineObjectList r;
    r.SetOwnsObjects(true);
    // From (1,2) to (5,6) the records are (1,2), (5,2), (5,6), (1,6) and back to (1,2).
    r.Add(std::make_shared<TOutlineObject>(etRectangle, 1, 2, 5, 6, 0, 0, 0, 0, 0, false));
    auto text = std::make_shared<TOutlineObject>(etText, 7, 8, 0, 0, 0, 0, 0, 0, 0, false);
    // The text's comment and height carry over as the note's Designator and TextHeight, checked at
    // the end of the test.
    text->Comment = "Hello";
    text->TextHeight = 1.5;
    r.Add(text);
    r.Add(std::make_shared<TOutlineObject>(etSlot, 1, 2, 5, 6, 0, 0, 0, 0, 0, false)); // no record
    ExpectRecords(At(idf, idf.CreateSectionFromOutlineList(stOTHER_OUTLINE, "R", utMM, r, 1, ltTOP, "")),
                  {{rtLINE, 0, 1, 2},
                   {rtLINE, 0, 5, 2},
                   {rtLINE, 0, 5, 6},
                   {rtLINE, 0, 1, 6},
                   {rtLINE, 0, 1, 2},
                   {rtNOTE, 0, 7, 8}});
    // Index 1 is the section made just above, the second in the model.
    EXPECT_EQ(At(idf, 1).Items(5)->Designator, "Hello");
    EXPECT_EQ(At(idf, 1).Items(5)->TextHeight, 1.5);
}

TEST(IdfSectionsFromLists, HolesKeepTheirDataAndLoopZero) {
    TIdfFile idf;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddHole(1, 2, 0.5, true, htIdfVia);
    const int k = l.AddHole(3, 4, 0.25, false, htIdfTooling);
    l.GetRecord(k)->LoopLabel = 1;
    l.GetRecord(k)->Comment = "U1";
    // Both holes land in loop 0 though the second had label 1, each as a single record at its
    // centre.
    ExpectRecords(At(idf, idf.CreateSectionFromOutlineList(stDRILLED_HOLES, "H", utMM, l, 0, ltTOP, "")),
                  {{rtDRILLED_HOLE, 0, 1, 2}, {rtDRILLED_HOLE, 0, 3, 4}});
    const TDataRec& via = *At(idf, 0).Items(0);
    EXPECT_EQ(via.Radius, 0.5);
    // The plated flag set gives a plated via on the board owned by ECAD; the flag cleared, with a
    // comment, gives a non-plated tooling hole owned by MCAD whose AssocPart is a designator
    // carrying that comment.
    EXPECT_EQ(via.HoleType, htVIA);
    EXPECT_EQ(via.PlatingStyle, psPTH);
    EXPECT_EQ(via.AssocPart, apBOARD);
    EXPECT_EQ(via.HoleOwner, otECAD);
    const TDataRec& tool = *At(idf, 0).Items(1);
    EXPECT_EQ(tool.HoleType, htTOOL);
    EXPECT_EQ(tool.PlatingStyle, psNPTH);
    EXPECT_EQ(tool.AssocPart, apDESIGNATOR);
    EXPECT_EQ(tool.Designator, "U1");
    EXPECT_EQ(tool.HoleOwner, otMCAD);

    // Converted back, every hole is there, not only those of the first loop.
    TBoardOutlineObjectList back;
    back.SetOwnsObjects(true);
    idf.SectionToOutlineList(At(idf, 0), back, 1);
    EXPECT_EQ(back.Count(), 2);

    // Outside a DRILLED_HOLES section a first hole gets its start point first.
    TBoardOutlineObjectList one;
    one.SetOwnsObjects(true);
    one.AddHole(1, 2, 0.5, true, htIdfPin);
    EXPECT_EQ(
        At(idf, idf.CreateSectionFromOutlineList(stOTHER_OUTLINE, "H", utMM, one, 0, ltTOP, "")).Count(), 2);
}

TEST(IdfSectionsFromLists, WrittenAndReadBackGivesTheSameElements) {
    ScopedDecimalSeparator separator('.');
    ScopedClock clock;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    idf.AddHeader("Roundtrip", utMM);
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 10, 0);
    // The two arcs differ in their last argument, so the read-back compares IsCW for both values.
    l.AddArcExt(10, 0, 10, 10, 10, 5, 5, 270, 90, false);
    l.AddLine(10, 10, 0, 10);
    l.AddArcExt(0, 10, 0, 0, 0, 5, 5, 90, 270, true);
    // Putting the circle in loop 1 makes the round trip carry a loop label other than 0.
    l.GetRecord(l.AddCircle(5, 5, 1.25))->LoopLabel = 1;
    // This thickness of 2 is what comes back as the read list's BodyHeight at the end.
    idf.CreateSectionFromOutlineList(stPLACE_KEEPOUT, "", utMM, l, 2, ltTOP, "");

    TStringList board, library;
    // Six decimals keep each written value well inside the 1e-5 tolerance used below.
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 6, board, library)) << idf.ErrorLog().Text();
    TIdfFile back;
    back.SetOutputUnits(utMM);
    ASSERT_TRUE(back.LoadFiles(board, library));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    TSection* s = back.FindFirstSection(stPLACE_KEEPOUT);
    ASSERT_NE(s, nullptr) << board.Text();
    TBoardOutlineObjectList read;
    read.SetOwnsObjects(true);
    ASSERT_TRUE(back.SectionToOutlineList(*s, read, 1));
    // Equal counts with matching elements in order show the reader rebuilds one object for each
    // element written.
    ASSERT_EQ(read.Count(), l.Count());
    const double tol = 1e-5;
    for (int i = 0; i < l.Count(); ++i) {
        const TOutlineObject& a = *l.GetRecord(i);
        const TOutlineObject& b = *read.GetRecord(i);
        EXPECT_EQ(b.Element, a.Element) << i;
        EXPECT_EQ(b.LoopLabel, a.LoopLabel) << i;
        // A circle is compared by radius and centre only; a line has no centre to compare, while
        // an arc is checked on both ends and its centre.
        if (a.Element == etCircle) {
            EXPECT_NEAR(b.Rad, a.Rad, tol);
        } else {
            EXPECT_NEAR(b.X1, a.X1, tol) << i;
            EXPECT_NEAR(b.Y1, a.Y1, tol) << i;
            EXPECT_NEAR(b.X2, a.X2, tol) << i;
            EXPECT_NEAR(b.Y2, a.Y2, tol) << i;
        }
        if (a.Element != etLine) {
            EXPECT_NEAR(b.xc, a.xc, tol) << i;
            EXPECT_NEAR(b.yc, a.yc, tol) << i;
        }
        if (a.Element == etArc) {
            EXPECT_EQ(b.IsCW, a.IsCW) << i;
        }
    }
    EXPECT_NEAR(read.BodyHeight, 2, tol);
}

TEST(IdfSectionsFromLists, GeometrySectionsScaleIntoTheOutputUnit) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 2);
    TSection* s = nullptr;
    // s is set through the reference to the new section; the inch lengths and thickness are scaled
    // into the output unit, millimetres.
    idf.AddGeometrySection(s, stPLACE_OUTLINE, "Place_1", utINCH, l, 0.1, ltTOP, "c");
    ASSERT_NE(s, nullptr);
    // 0.1 inch times 25.4 gives 2.54 mm.
    EXPECT_DOUBLE_EQ(s->Thickness(), 2.54);
    EXPECT_DOUBLE_EQ(l.GetRecord(0)->X2, 25.4); // the caller's list is scaled
    // The second record is the line's end (1,2) inch, so its Y is 2 times 25.4 = 50.8.
    EXPECT_DOUBLE_EQ(s->Items(1)->Y, 50.8);
    EXPECT_EQ(s->Units(), utMM);
    EXPECT_EQ(s->GeometryName(), "Place_1");

    // From millimetres into metres: the end at 1000 mm becomes 1 and the thickness 1.6 becomes
    // 0.0016.
    idf.SetOutputUnits(utMETRE);
    TBoardOutlineObjectList m;
    m.SetOwnsObjects(true);
    m.AddLine(0, 0, 1000, 0);
    idf.AddGeometrySection(s, stOTHER_OUTLINE, "OtherOutline_3", utMM, m, 1.6, ltTOP, "");
    EXPECT_DOUBLE_EQ(s->Thickness(), 0.0016);
    EXPECT_DOUBLE_EQ(m.GetRecord(0)->X2, 1);
    // The name loses everything from its underscore on, "OtherOutline_3" giving "OtherOutline".
    EXPECT_EQ(s->GeometryName(), "OtherOutline");
    EXPECT_EQ(s->Units(), utMETRE);

    // The already scaled list goes in again, now read as centimetres: 1 cm is 0.01 m, and "Power"
    // has no underscore so it is kept whole.
    idf.AddGeometrySection(s, stPLACE_REGION, "Power", utCM, m, 1, ltTOP, "");
    EXPECT_DOUBLE_EQ(s->Thickness(), 0.01);
    EXPECT_EQ(s->GeometryName(), "Power");
}

TEST(IdfSectionsFromLists, SectionsPerLoopAndPerList) {
    TIdfFile idf;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // With an empty list no section is made and -1 comes back.
    EXPECT_EQ(idf.AddMultipleOutlineSectionsFromOutlineObjectList("x", stROUTE_OUTLINE, ltTOP, l, 1, utMM),
              -1);
    for (int loop = 0; loop < 3; ++loop)
        AddSquare(l, 20 * loop, 0, 10, loop);
    // The header takes index 0, so the three loop sections sit at indices 1 to 3.
    idf.AddHeader("B", utMM);
    EXPECT_EQ(idf.AddMultipleOutlineSectionsFromOutlineObjectList("Place_Region_x", stPLACE_REGION, ltTOP, l,
                                                                  1, utMM),
              3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(At(idf, i).Count(), 5);
        // Each section's fifth record is in loop 0: every loop becomes a section of its own,
        // numbered again from 0.
        EXPECT_EQ(At(idf, i).Items(4)->Loop, 0);
        // "Place_Region_x" is cut at its first underscore.
        EXPECT_EQ(At(idf, i).GeometryName(), "Place");
    }
    // The third section starts at x = 20 times 2 = 40, so the sections follow loop order.
    EXPECT_DOUBLE_EQ(At(idf, 3).Items(0)->X, 40);

    // PCB-feature other outlines keep their whole name; others are cut.
    TBoardOutlineObjectList f;
    f.SetOwnsObjects(true);
    AddSquare(f, 0, 0, 1);
    // "Top_Pads_Top" is cut to "Top", while "TopPads_1" below keeps its name.
    EXPECT_EQ(At(idf, idf.AddOutlineSectionFromOutlineObjectList("Top_Pads_Top", stOTHER_OUTLINE, ltTOP, f, 1,
                                                                 utMM))
                  .GeometryName(),
              "Top");
    EXPECT_EQ(
        At(idf, idf.AddOutlineSectionFromOutlineObjectList("TopPads_1", stOTHER_OUTLINE, ltTOP, f, 1, utMM))
            .GeometryName(),
        "TopPads_1");
}

TEST(IdfSectionsFromLists, OffsetArcAndEmptyingChangesToTheCallersLists) {
    TIdfFile idf;
    idf.FXoffset = 1;
    idf.FYoffset = 2;
    auto l = Square(5, 5, 1);
    l->BodyHeight = 0.25;
    // The square's corner (5,5) becomes (5 - 1, 5 - 2) = (4,3) in both the caller's list and the
    // section; the thickness comes from the list's BodyHeight and "RK_1" keeps its suffix.
    const int s = idf.AddSectionWithOffsetFromOutlineObjectList("RK_1", stROUTE_KEEPOUT, ltBOTH, *l, utMETRE);
    EXPECT_DOUBLE_EQ(l->GetRecord(0)->X1, 4); // moved by minus the offset
    EXPECT_DOUBLE_EQ(At(idf, s).Items(0)->Y, 3);
    EXPECT_EQ(At(idf, s).Thickness(), 0.25);
    EXPECT_EQ(At(idf, s).GeometryName(), "RK_1");

    TOutlineLists lists(true);
    lists.Add(Square(0, 0, 1));
    lists.Add(Square(5, 5, 1));
    // Each list becomes a section of its own, moved by the same offset: the second square's corner
    // x of 5 becomes 4.
    EXPECT_TRUE(
        idf.AddMultipleSectionsWithOffsetFromOutlineObjectLists("V", stVIA_KEEPOUT, ltTOP, lists, utMETRE));
    EXPECT_EQ(idf.SectionCount(stVIA_KEEPOUT), 2);
    EXPECT_DOUBLE_EQ(lists[1]->GetRecord(0)->X1, 4);

    // All lists as loops of one section named after the region; the lists end empty.
    TOutlineLists regions(true);
    regions.Add(Square(0, 0, 10));
    regions.Add(Square(2, 2, 1));
    regions[0]->OutlineType = otPlaceRegion;
    regions[0]->LayerName = "Bottom";
    regions[0]->ListComment = "Power";
    // The offset is cleared so the region squares go in unmoved.
    idf.FXoffset = 0;
    idf.FYoffset = 0;
    // The first list's OutlineType, LayerName and ListComment decide the section's type, layer and
    // name; the two squares give 5 + 5 = 10 records, the second list's in loop 1.
    idf.AddMultipleSectionsWithOffsetFromLists(regions, utMETRE, 3);
    // The section just added is the last one in the list.
    TSection& region = At(idf, idf.SectionList().Count() - 1);
    EXPECT_EQ(region.SectType(), stPLACE_REGION);
    EXPECT_EQ(region.LayerType(), ltBOTTOM);
    EXPECT_EQ(region.GeometryName(), "Power");
    EXPECT_EQ(region.Count(), 10);
    EXPECT_EQ(region.Items(9)->Loop, 1);
    // The records are taken out of the lists, leaving both empty.
    EXPECT_EQ(regions[0]->Count() + regions[1]->Count(), 0);

    // A bottom PCB feature has its arcs reversed and goes in metres.
    TBoardOutlineObjectList pads;
    pads.SetOwnsObjects(true);
    pads.ListName = "BottomPads";
    pads.Top = false;
    // Both arcs go in with IsCW false; the bottom side reverses them, as the caller's list shows
    // afterwards.
    pads.AddArcExt(1, 0, -1, 0, 0, 0, 1, 0, 180, false);
    pads.AddArcExt(-1, 0, 1, 0, 0, 0, 1, 180, 360, false);
    // Top set to false gives the bottom layer, and the section's name is the list's ListName.
    TSection& feature = At(idf, idf.PcbFeatureListToIdf(pads));
    EXPECT_TRUE(pads.GetRecord(0)->IsCW);
    EXPECT_EQ(feature.LayerType(), ltBOTTOM);
    EXPECT_EQ(feature.Units(), utMETRE);
    EXPECT_EQ(feature.GeometryName(), "BottomPads");
    // The reversed arc is written with Direction -1.
    EXPECT_EQ(feature.Items(1)->Direction, -1);

    TOutlineLists features(true);
    features.Add(Square(0, 0, 1));
    features.Add(Square(3, 0, 1));
    features[0]->ListName = "TopCopper";
    // All lists go into one OTHER_OUTLINE section named after the first list's ListName, 5 + 5 =
    // 10 records, and the lists end empty.
    idf.PcbFeaturesListsToIdf(features);
    TSection& copper = At(idf, idf.SectionList().Count() - 1);
    EXPECT_EQ(copper.SectType(), stOTHER_OUTLINE);
    EXPECT_EQ(copper.GeometryName(), "TopCopper");
    EXPECT_EQ(copper.Count(), 10);
    EXPECT_EQ(features[0]->Count() + features[1]->Count(), 0);
    EXPECT_EQ(idf.ErrorLog().Count(), 0);
}

TEST(IdfSectionsFromLists, HeaderStepModelAndCountingLeavesTheWalk) {
    TIdfFile idf;
    // AddHeader returns the header's index and takes the given unit.
    const int h = idf.AddHeader("Board", utTHOU);
    EXPECT_EQ(At(idf, h).SectType(), stHEADER);
    EXPECT_EQ(At(idf, h).Units(), utTHOU);
    TBoardOutlineObjectList unused;
    // The list is empty, so the section's two records below come only from the step lines.
    const int m = idf.AddStepModelSection("Model", ltBOTTOM, unused, 2, utMM);
    TStringList step;
    step.Add("ISO-10303-21;");
    step.Add("END-ISO-10303-21;");
    // Each text line becomes one rtSTEPLINE record holding the line in Designator.
    idf.AddStepModelDataToSection(At(idf, m), step);
    // On a section of another type the call adds nothing, as the header's count of 0 shows.
    idf.AddStepModelDataToSection(At(idf, h), step); // not a STEPMODEL section
    ASSERT_EQ(At(idf, m).Count(), 2);
    EXPECT_EQ(At(idf, m).Items(1)->Designator, "END-ISO-10303-21;");
    EXPECT_EQ(At(idf, m).Items(1)->RecType, rtSTEPLINE);
    EXPECT_EQ(At(idf, h).Count(), 0);

    // The sections are now 0 header, 1 Model, 2 the second header and 3 Model2.
    idf.AddHeader("Second", utMM);
    idf.AddStepModelSection("Model2", ltTOP, unused, 1, utMM);
    TSection* first = idf.FindFirstSection(stHEADER);
    EXPECT_EQ(first, &At(idf, 0));
    // SectionCount runs between FindFirstSection and FindNextSection without moving the search, so
    // the next header found is at index 2 and after it there is none.
    EXPECT_EQ(idf.SectionCount(stSTEPMODEL), 2);
    EXPECT_EQ(idf.SectionCount(stHEADER), 2);
    EXPECT_EQ(idf.FindNextSection(), &At(idf, 2));
    EXPECT_EQ(idf.FindNextSection(), nullptr);
}
