// The copper and overlay feature lists of OTHER_OUTLINE sections with fixed
// names, and the lists of the other outlines.
#include <QCheckBox>
#include <QLineEdit>

#include <initializer_list>

#include "dialog/PcbFeatureRules.h"
#include "geometry/BoardOutlineObjectList.h"
#include "tests/dialog/DialogTestSupport.h"

using namespace PcbFeatureRules;

// Kinds come from case-insensitive names and need their box checked: "toppads" gives Pads, while
// TOPTRACKS with Tracks unchecked gives an empty kind. Any suffix (TopPads_1) or unknown name also
// gives an empty kind. The bare board-wide VIAS gets ViasAlt, apart from TopVias' Vias.
TEST(PcbFeatureRules, KindsNeedAFixedNameAndItsBox) {
    TFeatureBoxes all;
    // The chained assignment checks all six feature boxes at once.
    all.Pads = all.Vias = all.Tracks = all.Overlays = all.OverlayText = all.Polygons = true;
    // This is a copy of all, so only the Tracks box differs between the two sets.
    TFeatureBoxes noTracks = all;
    noTracks.Tracks = false;
    struct {
        const char* name;
        TFeatureBoxes boxes;
        const char* kind;
    } cases[] = {{"toppads", all, "Pads"},       {"BottomPolygons", all, "Polygons"},
                 {"VIAS", all, "ViasAlt"},       {"TopVias", all, "Vias"},
                 {"TOPOVERLAY", all, "Overlay"}, {"bottomoverlaytext", all, "OverlayText"},
                 {"TOPTRACKS", noTracks, ""},    {"TOPPADS", TFeatureBoxes{}, ""},
                 {"TopPads_1", all, ""},         {"Heatsink", all, ""}};
    // The name is streamed on failure, so a broken row can be told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(FeatureKind(c.name, c.boxes), c.kind) << c.name;

    EXPECT_TRUE(IsFixedFeatureName("bottomvias"));
    EXPECT_FALSE(IsFixedFeatureName("TOPPADSX"));
    // Both via kinds share the COPPER key, overlay text shares OVERLAY, and a name outside the
    // kinds falls to OTHER.
    EXPECT_EQ(FeatureColourKey("ViasAlt"), "COPPER");
    EXPECT_EQ(FeatureColourKey("OverlayText"), "OVERLAY");
    EXPECT_EQ(FeatureColourKey("Heatsink"), "OTHER");
}

// Kind names match in any case. ViasAlt gets one side-free ViasBoss, while the other kinds get a
// Top or Bottom prefix; Overlays gives the singular TopOverlayBoss. A name the table lacks comes
// back unchanged.
TEST(PcbFeatureRules, BossNames) {
    struct {
        bool top;
        const char* name;
        const char* boss;
    } cases[] = {{true, "ViasAlt", "ViasBoss"},
                 {false, "VIASALT", "ViasBoss"},
                 {true, "Pads", "TopPadsBoss"},
                 {false, "vias", "BottomViasBoss"},
                 {false, "Tracks", "BottomTracksBoss"},
                 {true, "Overlays", "TopOverlayBoss"},
                 {false, "OverlayText", "BottomOverlayTextBoss"},
                 {true, "Polygons", "TopPolygonsBoss"},
                 // the kind overlay lists get is not in the table
                 {true, "Overlay", "Overlay"},
                 {false, "Keepout", "Keepout"}};
    // Both the name and the side are streamed, because the same kind gives different bosses per
    // side.
    for (const auto& c : cases)
        EXPECT_EQ(PcbFeatureBossName(c.top, c.name), c.boss) << c.name << " " << c.top;
}

// Each test starts from pcbfeatures.emn shown in the dialog, with millimetre units and both
// outline flags set.
class PcbFeatureListsTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The fixture text must be on disk under boards/ before ShowWith reads it.
        Dir.Write("boards/pcbfeatures.emn", DialogFixtureText("pcbfeatures.emn"));
        ShowWith(*Form, "pcbfeatures.emn");
        // The expected heights below assume millimetre input converted to centimetres, so the run
        // stops here if the units differ.
        ASSERT_EQ(Form->FFormUnits, utMM);
        ASSERT_TRUE(Form->FWeHaveSpecialOutlines);
        ASSERT_TRUE(Form->FWeHaveUnknownOtherOutLine);
        // Not the sections' own 0.035 mm.
        Form->CopperThickness->setText("0.07");
    }

    // Only the given feature boxes checked.
    void CheckOnly(std::initializer_list<QCheckBox*> boxes) {
        // All six boxes are cleared first, so boxes checked by an earlier call do not leak into
        // this one.
        for (QCheckBox* b : {Form->DoPads, Form->DoVias, Form->DoTracks, Form->DoOverlays,
                             Form->DoOverlayText, Form->DoPolygons})
            b->setChecked(false);
        // Only the boxes passed in end up checked; an empty list leaves every feature off.
        for (QCheckBox* b : boxes)
            b->setChecked(true);
    }

    // This counts exact copper-thickness lines in the error log, which grows across calls within
    // one test. The bool comparison adds 0 or 1 per line.
    int CopperErrorLines() const {
        int n = 0;
        for (const std::string& line : Form->FImportIDF->ErrorLog())
            n += line == "Problem reading Copper Thickness";
        return n;
    }

    // These are the lists the dialog fills. Tests that call twice clear them in between, unless
    // both calls are expected to add nothing.
    TObjectList<TBoardOutlineObjectList> Lists;
};

// The board-wide VIAS section yields a top list and a bottom list, both copper coloured. The
// Overlay list keeps its own name as its attribute because that kind has no boss.
TEST_F(PcbFeatureListsTest, CheckedFeaturesGiveListsAndTheBoardWideViasOnePerSide) {
    CheckOnly({Form->DoVias, Form->DoPads, Form->DoOverlays});
    Form->GetPcbFeatureOutlineLists(Lists);

    const TColor copper = Form->GetPrefixColour("COPPER");
    struct {
        const char* name;
        const char* attribute;
        bool top;
        TColor colour;
    } expected[] = {{"VIAS", "TopViasBoss", true, copper},
                    {"VIAS", "BottomViasBoss", false, copper},
                    {"Pads", "TopPadsBoss", true, copper},
                    {"Overlay", "Overlay", false, Form->GetPrefixColour("OVERLAY")},
                    {"Vias", "BottomViasBoss", false, copper}};
    ASSERT_EQ(Lists.Count(), 5); // TOPTRACKS (box unchecked) and Heatsink give none
    // Every list must share the typed copper height and keep only the elements of loop 1.
    for (int i = 0; i < Lists.Count(); ++i) {
        const TBoardOutlineObjectList& l = *Lists[i];
        EXPECT_EQ(l.ListName, expected[i].name) << i;
        EXPECT_EQ(l.AttributeName, expected[i].attribute) << i;
        EXPECT_EQ(l.Top, expected[i].top) << i;
        EXPECT_EQ(l.Colour, expected[i].colour) << i;
        // 0.07 mm in the model's centimetres
        EXPECT_NEAR(l.BodyHeight, 0.007, 1e-12) << i;
        // The outer loop is gone; the inner triangle stays.
        ASSERT_EQ(l.Count(), 3) << i;
        // Loop label 1 marks the inner triangle; any element from the removed outer loop would
        // fail here.
        for (int k = 0; k < l.Count(); ++k)
            EXPECT_EQ(l[k]->LoopLabel, 1) << i;
    }
    // The bottom vias are a copy, not the same elements.
    EXPECT_NE(Lists[0]->Items(0).get(), Lists[1]->Items(0).get());
    // The conductor thickness is the typed value divided by 1000: 0.07 becomes 0.00007.
    EXPECT_NEAR(Form->FConductorThickness, 0.07 / 1000, 1e-15);
    // A valid number adds nothing to the error log.
    EXPECT_EQ(CopperErrorLines(), 0);
}

// Either an all-clear box set or a cleared special-outline flag alone yields no lists.
TEST_F(PcbFeatureListsTest, NothingWithoutACheckedBoxOrWithoutSpecialOutlines) {
    CheckOnly({});
    Form->GetPcbFeatureOutlineLists(Lists);
    EXPECT_EQ(Lists.Count(), 0);

    CheckOnly({Form->DoPads});
    // The Pads box stays checked, so only the flag decides the empty result here.
    Form->FWeHaveSpecialOutlines = false;
    Form->GetPcbFeatureOutlineLists(Lists);
    EXPECT_EQ(Lists.Count(), 0);
}

// A non-numeric thickness still builds the lists, but with zero height, one prompt and one log
// line.
TEST_F(PcbFeatureListsTest, CopperThicknessThatIsNoNumberGivesFlatListsAndOneLogLine) {
    CheckOnly({Form->DoPads, Form->DoTracks});
    // The prompt is scripted before the call that raises it and is answered with mrOk.
    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Copper Thickness");
    Form->CopperThickness->setText("abc");
    Form->GetPcbFeatureOutlineLists(Lists);
    // The two lists are Pads and Tracks, in that order.
    ASSERT_EQ(Lists.Count(), 2);
    EXPECT_EQ(Lists[1]->ListName, "Tracks");
    EXPECT_EQ(Lists[1]->AttributeName, "TopTracksBoss");
    for (int i = 0; i < Lists.Count(); ++i)
        EXPECT_EQ(Lists[i]->BodyHeight, 0) << i;
    EXPECT_EQ(CopperErrorLines(), 1);
    // Without a typed number the last section's own thickness (Heatsink, 2 mm).
    EXPECT_NEAR(Form->FConductorThickness, 0.2 / 1000, 1e-15);

    // An empty edit is no error.
    Lists.Clear();
    // An empty edit gives zero heights without a prompt; the log count stays at the earlier 1.
    Form->CopperThickness->clear();
    Form->GetPcbFeatureOutlineLists(Lists);
    ASSERT_EQ(Lists.Count(), 2);
    EXPECT_EQ(Lists[0]->BodyHeight, 0);
    EXPECT_EQ(CopperErrorLines(), 1);
}

// Only Heatsink lacks a fixed name. It keeps its own attribute, bottom side and four elements, and
// its 2 mm thickness shows as 0.2 in centimetres.
TEST_F(PcbFeatureListsTest, OtherOutlinesAreTheSectionsWithoutAFixedName) {
    Form->GetOtherOutlineLists(Lists);
    ASSERT_EQ(Lists.Count(), 1);
    const TBoardOutlineObjectList& l = *Lists[0];
    EXPECT_EQ(l.ListName, "Heatsink");
    EXPECT_EQ(l.AttributeName, "HeatsinkAttribute");
    EXPECT_NEAR(l.BodyHeight, 0.2, 1e-12);
    EXPECT_FALSE(l.Top);
    EXPECT_EQ(l.Count(), 4);

    Lists.Clear();
    // With the unknown-outline flag cleared, the same section yields nothing.
    Form->FWeHaveUnknownOtherOutLine = false;
    Form->GetOtherOutlineLists(Lists);
    EXPECT_EQ(Lists.Count(), 0);
}
