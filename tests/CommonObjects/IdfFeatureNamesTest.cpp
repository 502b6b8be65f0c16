// Feature names of misc outline sections and the PCB-feature name tests.
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

namespace {

// Makes a bare section with only its type, layer and geometry name set. The name builders can then
// be checked without loading any file; when no name is given the geometry name is the empty
// default.
std::shared_ptr<TSection> Section(TSectionType type, TLayerType layer, const std::string& name = "") {
    auto s = TSection::CreateNew();
    s->SetSectType(type);
    s->SetLayerType(layer);
    s->SetGeometryName(name);
    return s;
}

// Copies the C strings into a TStringList in the order given. The tests use it for the list of
// names that already exist.
TStringList Lines(std::initializer_list<const char*> lines) {
    TStringList l;
    for (const char* line : lines)
        l.Add(line);
    return l;
}

// The temporary hive and the scripted prompts keep every settings read, settings write and dialog
// inside the test. Index and Region are output parameters that the builder may write.
class TracewiseNames : public ::testing::Test {
  protected:
    // Every call uses the feature "F1" and passes true last. The default heights 0.1 and 2 lie
    // wholly above zero, and the side table below shows that such heights give the word "Top".
    std::string Build(int typeIndex, const TStringList& names, double zl = 0.1, double zh = 2) {
        return TIdfFile::BuildTracewiseMiscOutlineFeatureName("F1", typeIndex, Reg, names, Regions, zl, zh,
                                                              Index, Region, true);
    }
    TempHive Hive;
    ScopedPrompts Prompts;
    TGetInfoFromRegistry Reg;
    TStringList Regions;
    // Index starts at -1 and Region at "kept", so a test can see whether the builder wrote them or
    // left them alone.
    int Index = -1;
    std::string Region = "kept";
};

} // namespace

// Keep-outs give kind, index and layer word, and ltNONE drops the layer word. An other outline
// puts its geometry name where the index would go. A place region returns its bare geometry name,
// and a board outline gives an empty string. The layer word for ltINNER carries a trailing space.
TEST(IdfFeatureNames, MiscOutlineSectionFeatureNames) {
    EXPECT_EQ(
        TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(*Section(stROUTE_KEEPOUT, ltBOTTOM), 2),
        "RouteKeepout_2_Bottom_");
    EXPECT_EQ(TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(*Section(stPLACE_KEEPOUT, ltINNER), 1),
              "PlaceKeepout_1_Inner _");
    EXPECT_EQ(TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(*Section(stVIA_KEEPOUT, ltNONE), 3),
              "ViaKeepout_3_");
    EXPECT_EQ(TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(
                  *Section(stOTHER_OUTLINE, ltALL, "Fence"), 3),
              "OtherOutline_Fence_All_");
    EXPECT_EQ(
        TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(*Section(stPLACE_REGION, ltTOP, "Power"), 3),
        "Power");
    EXPECT_EQ(TIdfFile::BuildIdfMiscOutlineSectionFeatureNameWithIndex(*Section(stBOARD_OUTLINE, ltTOP), 3),
              "");
}

TEST_F(TracewiseNames, SmallestFreeIndexAndSideWord) {
    // With no existing names the smallest free index is 1, and Index reads 1. Region is not
    // written.
    EXPECT_EQ(Build(3, {}), "RouteKeepout_1_Top");
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(Region, "kept");

    // RouteKeepout indices 1 and 3 are taken, so 2 is the smallest free one. PlaceKeepout_2 has
    // another base and blocks nothing. Index reads one more than the count of names holding the
    // base: two names give 3.
    EXPECT_EQ(Build(3, Lines({"RouteKeepout_1_Top", "RouteKeepout_3_Top", "PlaceKeepout_2_Top"})),
              "RouteKeepout_2_Top");
    EXPECT_EQ(Index, 3);
    // A name holding the base with something else after it counts, but
    // takes no index; one with a number that is no whole number neither.
    EXPECT_EQ(
        Build(3, Lines({"routekeepout_1_Top", "MyRouteKeepout_2", "RouteKeepoutX", "RouteKeepout_x_Top"})),
        "RouteKeepout_2_Top");
    EXPECT_EQ(Index, 5);

    // Side words traced from (zl, zh): (-2, 0) is wholly at or below zero and gives Bottom; (-1,
    // 1) straddles zero and gives Both; (0, 1) gives Top. (1, 0.5) also gives Top, even though zh
    // is below zl.
    struct {
        double zl, zh;
        const char* side;
    } sides[] = {{-2, 0, "Bottom"}, {-1, 1, "Both"}, {0, 1, "Top"}, {1, 0.5, "Top"}};
    for (const auto& c : sides)
        EXPECT_EQ(Build(0, {}, c.zl, c.zh), std::string("PlaceOutline_1_") + c.side) << c.zl << " " << c.zh;
}

TEST_F(TracewiseNames, BaseNamesFromTheSettings) {
    // A setting stored under "ViaKeepout" replaces the base for kind 4. Only NoVias_ names then
    // count: NoVias_1 takes 1, so the result uses 2, and Index is 1 + 1 = 2.
    Reg.SetStringInRegistry("ViaKeepout", "NoVias");
    EXPECT_EQ(Build(4, Lines({"NoVias_1_Top", "ViaKeepout_1_Top"})), "NoVias_2_Top");
    EXPECT_EQ(Index, 2);
    // An index outside the kinds has an empty base, which no name holds.
    EXPECT_EQ(Build(9, Lines({"NoVias_1_Top", "_1_Top"})), "_1_Top");
    EXPECT_EQ(Index, 1);
}

TEST_F(TracewiseNames, RegionsAskForTheirGroupName) {
    // Kind 5 with a region listed puts a group name where the index would go. With no setting, the
    // group name is "PlaceRegion", and Region reports that name.
    Regions.Add("Power");
    EXPECT_EQ(Build(5, {}), "PlaceRegion_PlaceRegion_Top");
    EXPECT_EQ(Region, "PlaceRegion");
    // The setting now names "Power", which Regions already holds. The builder prompts, and the
    // answer No leaves the group empty, giving the double underscore and an empty Region.
    Reg.SetStringInRegistry("PlaceRegion", "Power");
    Prompts->ExpectMessage(mrNo, "Power is already assigned");
    EXPECT_EQ(Build(5, {}), "Power__Top");
    EXPECT_EQ(Region, "");
}

// The name is matched against the two words without regard to case. A trailing "_1" is accepted
// but "_Error" is not, and empty words match nothing.
TEST(IdfFeatureNames, PcbFeatureNameTests) {
    EXPECT_TRUE(TIdfFile::PcbFeatureNameTest("toppads_1", "TOPPADS", "BOTTOMPADS"));
    EXPECT_FALSE(TIdfFile::PcbFeatureNameTest("TopPads_Error", "TOPPADS", "BOTTOMPADS"));
    EXPECT_FALSE(TIdfFile::PcbFeatureNameTest("Pads", "", ""));

    // The all-capitals overlay text name fails the silk-screen test but passes the
    // silk-screen-text test.
    EXPECT_FALSE(TIdfFile::SilkScreenTest("TOPOVERLAYTEXT"));
    EXPECT_TRUE(TIdfFile::SilkScreenTextTest("TOPOVERLAYTEXT"));
    EXPECT_TRUE(TIdfFile::SilkScreenTest("BottomOverlay"));
    EXPECT_TRUE(TIdfFile::SilkScreenTest("TopSilkScreen"));
    EXPECT_FALSE(TIdfFile::SilkScreenTest("TopOverlayText"));   // "text" in any case
    EXPECT_TRUE(TIdfFile::SilkScreenTest("TopSilkScreenText")); // only "TEXT" itself
    EXPECT_FALSE(TIdfFile::SilkScreenTest("TOPSILKSCREENTEXT"));
    EXPECT_TRUE(TIdfFile::SilkScreenTextTest("BottomSilkScreenText"));
    EXPECT_TRUE(TIdfFile::PlanarPcbTest("TopPlanarPcbTraces_2"));

    // Each name is checked with both the plain-name test and the special-name test. In every row
    // here a special name is also a PCB feature name, but not the other way round.
    struct {
        const char* name;
        bool pcb, special;
    } names[] = {{"TOPOVERLAYTEXT", true, true},
                 {"vias", true, true},
                 {"MyVias", false, false},
                 {"TopVias", true, false},
                 {"BottomConductors", true, false},
                 {"TopPads", true, true},
                 {"TopSolderMask", true, false},
                 {"Copper_Pour", true, false},
                 {"PourError", false, false},
                 {"BottomPolygons", true, true},
                 {"Fence", false, false},
                 {"TopTracks", true, true},
                 {"TopPlanarPcbTraces", true, false}};
    for (const auto& c : names) {
        EXPECT_EQ(TIdfFile::IsPcbFeatureOtherOutlineSectionName(c.name), c.pcb) << c.name;
        EXPECT_EQ(TIdfFile::IsSpecialOtherOutlineSectionFromName(c.name), c.special) << c.name;
    }
    // The section forms use the geometry name. A NOTES section named TopPads still counts as a PCB
    // feature, but the special test fails on a ROUTE_OUTLINE section with that same name, while an
    // OTHER_OUTLINE one passes whatever the case.
    EXPECT_TRUE(TIdfFile::IsPcbFeatureOtherOutlineSection(*Section(stNOTES, ltTOP, "TopPads")));
    EXPECT_TRUE(TIdfFile::IsSpecialOtherOutlineSection(*Section(stOTHER_OUTLINE, ltTOP, "toppads")));
    EXPECT_FALSE(TIdfFile::IsSpecialOtherOutlineSection(*Section(stROUTE_OUTLINE, ltTOP, "TopPads")));
}

TEST(IdfFeatureNames, OutlineNamesAndHoleSketches) {
    // Section words with underscores pass in any case, even inside a longer name as in the "x_"
    // case. The second list shows a word without underscores, OTHER_OUTLINE, a numbered keep-out
    // and an empty string all failing.
    for (const char* name : {"place_keepout", "Place_Region", "ROUTE_OUTLINE", "Route_Keepout", "Via_Keepout",
                             "x_Place_Outline_2", "place_outline"})
        EXPECT_TRUE(TIdfFile::IdfOutlineTest(name)) << name;
    for (const char* name : {"Other_Outline", "Place_Keepout_1", "PlaceOutline", ""})
        EXPECT_FALSE(TIdfFile::IdfOutlineTest(name)) << name;

    // The nine class names are appended after the entries already present, in the order shown. In
    // that order mounting holes come before vias.
    TStringList sketches;
    sketches.Add("first");
    TIdfFile::PopulateDrilledHolesSketchList(sketches);
    EXPECT_EQ(sketches.ToVector(),
              (std::vector<std::string>{"first", "PlatedPinHoles", "NonPlatedPinHoles", "PlatedMountingHoles",
                                        "NonPlatedMountingHoles", "ViaHoles", "PlatedToolHoles",
                                        "NonPlatedToolHoles", "PlatedOtherHoles", "NonPlatedOtherHoles"}));
}
