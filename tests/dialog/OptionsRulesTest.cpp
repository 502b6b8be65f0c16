// Options-tab rules that do not depend on controls.

#include "dialog/OptionsRules.h"

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

using namespace OptionsRules;

// Each name is checked against two separate rules: the feature kind it is classified as, and
// whether the other-outline box may be used for it. Among these cases only "TopVias" and "Board2"
// allow the box, and "PADSVIAS" holds both the pads and the vias words.
TEST(OptionsRules, OtherOutlineNames) {
    struct Case {
        const char* Name;
        TPcbFeatureKind Kind;
        bool OtherBox;
    } cases[] = {
        {"Pads_Top", pfPads, false},
        {"TopVias", pfVias, true},
        {"bottomtracks", pfTracks, false},
        {"TopOverlay", pfOverlays, false},
        {"TopOverlay2", pfUnknown, false}, // overlays only by the exact names
        {"BOTTOMOVERLAYTEXT", pfOverlayText, false},
        {"TopPolygons", pfPolygons, false},
        {"Polygon", pfUnknown, false},
        {"Board2", pfUnknown, true},
        {"PADSVIAS", pfPads, false}, // first rule that applies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ClassifyOtherOutlineName(c.Name), c.Kind);
        EXPECT_EQ(OtherOutlineBoxAllowed(c.Name), c.OtherBox);
    }
}

TEST(OptionsRules, HoleFilterIsActiveOnlyForAPositiveNumber) {
    ScopedDecimalSeparator guard;
    // The separator is forced to '.' so that "1.5" reads as a number and "1,5" does not; the
    // expectations below depend on this setting.
    SetDecimalSeparator('.');
    struct Case {
        bool Checked;
        const char* Text;
        bool Active;
        double Size;
    } cases[] = {
        {true, "1.5", true, 1.5}, {false, "1.5", false, 0}, {true, "", false, 0},    {true, "0", false, 0},
        {true, "-2", false, 0},   {true, "abc", false, 0},  {true, "1,5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // size starts at -1, so a value written by the call can be told apart from one left alone.
        double size = -1;
        EXPECT_EQ(HoleFilterIsActive(c.Checked, c.Text, size), c.Active);
        // Size is compared only for active cases; for inactive ones the test makes no claim about
        // what the call leaves in size.
        if (c.Active) {
            EXPECT_EQ(size, c.Size);
        }
    }
}

TEST(OptionsRules, NumberTextCheck) {
    ScopedDecimalSeparator guard;
    SetDecimalSeparator(',');
    std::string t = ",5";
    // CheckNumberText takes the text by reference and can rewrite it: ",5" gets a 0 put in front
    // and becomes "0,5".
    EXPECT_EQ(CheckNumberText(t, ','), ntNumber);
    EXPECT_EQ(t, "0,5");
    t = "";
    EXPECT_EQ(CheckNumberText(t, ','), ntEmpty);
    t = "x";
    EXPECT_EQ(CheckNumberText(t, ','), ntNotNumber);
    t = ".5"; // not the separator in use
    // With ',' in use, ".5" is rejected, and the check below shows the text is not rewritten in
    // that case.
    EXPECT_EQ(CheckNumberText(t, ','), ntNotNumber);
    EXPECT_EQ(t, ".5");
}

TEST(OptionsRules, ErrorSelectionPages) {
    EXPECT_EQ(PageForErrorSelection("ELECTRICAL> Line:12"), 7);
    EXPECT_EQ(PageForErrorSelection("mechanical>Line:3"), 7);
    EXPECT_EQ(PageForErrorSelection("BOARD_OUTLINE> Line:4"), 6);
    EXPECT_EQ(PageForErrorSelection("PLACEMENT> Line:40 | something"), 6);
    EXPECT_EQ(PageForErrorSelection("ELECTRICAL> line 12"), -1);
    EXPECT_EQ(PageForErrorSelection(""), -1);
}

TEST(OptionsRules, HoleClassesOfRecords) {
    EXPECT_EQ(HoleClassOfRecord(htMTG, psPTH), hcPlatedMounting);
    EXPECT_EQ(HoleClassOfRecord(htOTHER, psNPTH), hcNonPlatedOther);
    EXPECT_EQ(HoleClassOfRecord(htVIA, psNPTH), -1);     // a non-plated via is in no class ...
    EXPECT_EQ(FilteredCountClass(htVIA, psNPTH), hcVia); // ... but counts as a via when it passes
    EXPECT_EQ(HoleClassOfRecord(htPIN, psNONE), -1);
    EXPECT_EQ(FilteredCountClass(htPIN, psNONE), hcNonPlatedPin);
    // With no hole type, or an invalid one, a record has no filtered-count class, yet CountClass
    // below still places such records among the other holes.
    EXPECT_EQ(FilteredCountClass(htNONE, psPTH), -1);
    EXPECT_EQ(FilteredCountClass(IdfInvalid<THoleType>(), psPTH), -1);
    // the per-class counts put holes without a type among the other holes
    EXPECT_EQ(CountClass(htNONE, psPTH), hcPlatedOther);
    EXPECT_EQ(CountClass(IdfInvalid<THoleType>(), psNONE), hcNonPlatedOther);
    EXPECT_EQ(CountClass(htTOOL, psNPTH), hcNonPlatedTooling);
}

TEST(OptionsRules, HoleFilterSummary) {
    TSearchStringList log;
    int none[HoleClassCount] = {};
    // An all-zero count array adds nothing to the log, not even the heading.
    AppendHoleFilterSummary(log, none);
    EXPECT_EQ(log.Count(), 0);

    int counts[HoleClassCount] = {};
    counts[hcNonPlatedOther] = 5;
    AppendHoleFilterSummary(log, counts);
    // One nonzero class gives 4 lines: the empty line before the heading, the heading, the class
    // line and a closing empty line.
    ASSERT_EQ(log.Count(), 4);
    EXPECT_EQ(log[0], "");
    EXPECT_EQ(log[1], "Hole Filter Summary");
    EXPECT_EQ(log[2], "Non Plated Other:\t5");
    EXPECT_EQ(log[3], "");

    log.Clear();
    counts[hcPlatedMounting] = 2;
    counts[hcVia] = 12;
    AppendHoleFilterSummary(log, counts);
    // Three nonzero classes give 3 lines between the same framing, listed in class order rather
    // than in the order they were set; the tabs after each label are part of the expected text.
    ASSERT_EQ(log.Count(), 6);
    EXPECT_EQ(log[2], "Plated Mounting: \t2");
    EXPECT_EQ(log[3], "Vias:\t\t\t12");
    EXPECT_EQ(log[4], "Non Plated Other:\t5");
}

TEST(OptionsRules, FeatureAndAttributeNames) {
    TFeatureNameWords w;
    // Only InnerLayer of the word set is given. The ltINNER feature name shows it followed by a
    // space ("In _"), while the attribute name uses "Inner " whatever w holds.
    w.InnerLayer = "In";
    struct Case {
        TSectionType Type;
        const char* Name;
        TLayerType Layer;
        int Index;
        const char* Feature;
        const char* Attribute;
    } cases[] = {
        {stROUTE_KEEPOUT, "K", ltTOP, 2, "RouteKeepout_2_Top_", "ROUTE_KEEPOUT__Top|2"},
        {stVIA_KEEPOUT, "K", ltBOTTOM, 1, "ViaKeepout_1_Bottom_", "VIA_KEEPOUT__Bottom|1"},
        {stROUTE_OUTLINE, "R", ltINNER, 3, "RouteOutline_3_In _", "ROUTE_OUTLINE__Inner |3"},
        {stPLACE_OUTLINE, "P", ltNONE, 1, "PlaceOutline_1_", "PLACE_OUTLINE_|1"},
        {stPLACE_KEEPOUT, "P", ltALL, 4, "PlaceKeepout_4_All_", "PLACE_KEEPOUT__All|4"},
        {stPLACE_REGION, "Grp1", ltBOTH, 7, "PlaceRegion_Grp1_Both_", "PLACE_REGION_Both_"},
        {stOTHER_OUTLINE, "Board2", ltTOP, 1, "OtherOutline_Board2_Top_", "OTHER_OUTLINE_Board2_Top_"},
        {stBOARD_OUTLINE, "B", ltTOP, 1, "BoardOutline", "BOARD_OUTLINE"},
        {stDRILLED_HOLES, "H", ltTOP, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Feature);
        // Feature names come from the word set, and attribute names from a section built with the
        // same type, name and layer. The place-region and other-outline attribute names carry no
        // index, the board outline has neither layer nor index, and drilled holes give empty
        // names.
        EXPECT_EQ(BuildIdfSectionFeatureNameWithIndex(w, c.Type, c.Name, c.Layer, c.Index), c.Feature);
        auto section = TSection::CreateNew();
        section->SetSectType(c.Type);
        section->SetGeometryName(c.Name);
        section->SetLayerType(c.Layer);
        EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*section, c.Index), c.Attribute);
    }
}

TEST(OptionsRules, FeatureSides) {
    struct Case {
        TLayerType Layer;
        bool Top, Single;
    } cases[] = {{ltTOP, true, true},  {ltBOTTOM, false, true}, {ltBOTH, true, false},
                 {ltALL, true, false}, {ltINNER, true, true},   {ltNONE, true, true}};
    for (const Case& c : cases) {
        bool top = false, single = false;
        // Both outputs are set by the call. In these cases only ltBOTTOM gives top false, and only
        // ltBOTH and ltALL are not single-sided.
        FeatureSideOfLayer(c.Layer, top, single);
        EXPECT_EQ(top, c.Top);
        EXPECT_EQ(single, c.Single);
    }
}
