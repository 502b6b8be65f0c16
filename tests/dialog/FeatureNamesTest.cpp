// Hole and section feature names, and decoding a feature name back into its
// section type, name and layer.
#include <gtest/gtest.h>

#include "dialog/FeatureNames.h"

using namespace FeatureNames;

// The name is the plating word, then the hole word, then "Holes". A plated via drops the plating
// word to give "ViaHoles". psNONE is named as non-plated, and htNONE still supplies the word
// "None".
TEST(FeatureNames, HoleNamesArePlatingThenHoleWordAndAPlatedViaIsTheHoleWordAlone) {
    const THoleWords w;
    struct Case {
        TPlatingStyle plating;
        THoleType hole;
        const char* expected;
    } cases[] = {
        {psPTH, htPIN, "PlatedPinHoles"},
        {psNPTH, htTOOL, "NonPlatedToolHoles"},
        {psPTH, htVIA, "ViaHoles"},
        {psNPTH, htVIA, "NonPlatedViaHoles"},
        {psNONE, htMTG, "NonPlatedMountingHoles"},
        {psPTH, htOTHER, "PlatedOtherHoles"},
        {psNPTH, htNONE, "NonPlatedNoneHoles"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildHoleFeatureName(w, c.plating, c.hole), c.expected) << c.expected;
}

// The fixed form is the words joined by underscores, with the index and the layer followed by "_";
// ltNONE leaves out the layer, and a board outline gives "". In the settings form, a section name
// takes the index's place, the board outline is its word alone, and ltINNER gives "Inner " with a
// trailing space.
TEST(FeatureNames, SectionNamesWithFixedAndSettingsWords) {
    EXPECT_EQ(BuildIdfSectionFeatureName(stROUTE_KEEPOUT, ltTOP, 2), "Route_Keepout_2_Top_");
    EXPECT_EQ(BuildIdfSectionFeatureName(stPLACE_REGION, ltINNER, 1), "Place_Region_1_Inner_");
    EXPECT_EQ(BuildIdfSectionFeatureName(stVIA_KEEPOUT, ltNONE, 3), "Via_Keepout_3_");
    EXPECT_EQ(BuildIdfSectionFeatureName(stBOARD_OUTLINE, ltTOP, 1), "");

    const TFeatureNameWords w;
    struct Case {
        TSectionType type;
        const char* section;
        TLayerType layer;
        int index;
        const char* expected;
    } cases[] = {
        {stROUTE_KEEPOUT, "", ltINNER, 2, "RouteKeepout_2_Inner _"},
        {stBOARD_OUTLINE, "B", ltBOTTOM, 4, "BoardOutline"},
        {stOTHER_OUTLINE, "Fins", ltBOTTOM, 1, "OtherOutline_Fins_Bottom_"},
        {stPLACE_REGION, "Zone", ltBOTH, 1, "PlaceRegion_Zone_Both_"},
        {stPLACE_OUTLINE, "", ltALL, 3, "PlaceOutline_3_All_"},
        {stVIA_KEEPOUT, "", ltNONE, 1, "ViaKeepout_1_"},
        {stDRILLED_HOLES, "", ltTOP, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildIdfSectionFeatureNameExt(w, c.type, c.section, c.layer, c.index), c.expected)
            << c.expected;
    // The attribute name wraps the same parts in "Sw" and "Attribute"; notes have none.
    EXPECT_EQ(BuildIdfSectionAttributeName(w, stROUTE_OUTLINE, "", ltTOP, 1),
              "SwRouteOutline_1_Top_Attribute");
    EXPECT_EQ(BuildIdfSectionAttributeName(w, stNOTES, "", ltTOP, 1), "");
}

// Names are recognised by their kind words ignoring case, as "place_outline_1_" shows, and the
// layer falls back to top. A via keepout gets ltNONE even with "Top" in its name. A name matching
// no kind, such as "Extrude1", gives stNONE, an empty name and ltNONE.
TEST(FeatureNames, DecodingByTheFixedKindWords) {
    const TFeatureNameWords w;
    struct Case {
        const char* name;
        TSectionType type;
        const char* decoded;
        TLayerType layer;
    } cases[] = {
        {"BoardOutline_Sketch", stBOARD_OUTLINE, "PcbOutline", ltTOP},
        {"Place_Region_1_Top_Sketch", stPLACE_REGION, "Top", ltTOP},
        {"Route_Keepout_2_Bottom_", stROUTE_KEEPOUT, "Route_Keepout_2_Bottom_", ltBOTTOM},
        {"Via_Keepout_1_Top_", stVIA_KEEPOUT, "Via_Keepout_1_Top_", ltNONE},
        {"Other_Outline_Fins_Inner_", stOTHER_OUTLINE, "Fins_Inner_", ltINNER},
        {"place_outline_1_", stPLACE_OUTLINE, "place_outline_1_", ltTOP},
        {"Extrude1", stNONE, "", ltNONE},
    };
    for (const auto& c : cases) {
        const TSectionInfo info = GetSectionInfoFromFeatureName(w, "Sketch", c.name);
        EXPECT_EQ(info.SectionType, c.type) << c.name;
        EXPECT_EQ(info.Name, c.decoded) << c.name;
        EXPECT_EQ(info.Layer, c.layer) << c.name;
    }
}

// With the settings words, the decoded name varies by kind. OtherOutline keeps the part after its
// word, "_Fins_Bottom_". Route and via keepouts keep the whole name, and the place region's name
// comes back empty while its layer is still read as both.
TEST(FeatureNames, DecodingBySettingsWords) {
    const TFeatureNameWords w;
    struct Case {
        const char* name;
        TSectionType type;
        const char* decoded;
        TLayerType layer;
    } cases[] = {
        {"BoardOutlineSketch", stBOARD_OUTLINE, "BoardOutline", ltTOP},
        {"OtherOutline_Fins_Bottom_", stOTHER_OUTLINE, "_Fins_Bottom_", ltBOTTOM},
        {"RouteKeepout_2_Inner _", stROUTE_KEEPOUT, "RouteKeepout_2_Inner _", ltINNER},
        {"ViaKeepout_1_", stVIA_KEEPOUT, "ViaKeepout_1_", ltNONE},
        {"PlaceRegion_Zone_Both_Sketch", stPLACE_REGION, "", ltBOTH},
        {"Extrude1", stNONE, "", ltNONE},
    };
    for (const auto& c : cases) {
        const TSectionInfo info = SectionInfoFromFeatureNameExt(w, "Sketch", c.name);
        EXPECT_EQ(info.SectionType, c.type) << c.name;
        EXPECT_EQ(info.Name, c.decoded) << c.name;
        EXPECT_EQ(info.Layer, c.layer) << c.name;
    }
}

// An empty word would be a prefix of every name. The test expects neither decoder to match on one,
// while the kinds whose words remain, such as PlaceKeepout, still decode.
TEST(FeatureNames, AnEmptiedSettingNeverMatchesEveryName) {
    TFeatureNameWords w;
    w.BoardOutline = "";
    w.OtherOutline = "";
    w.PlaceRegion = "";
    for (const char* name : {"Extrude1", "Boss"}) {
        for (const TSectionInfo& info :
             {GetSectionInfoFromFeatureName(w, "", name), SectionInfoFromFeatureNameExt(w, "", name)}) {
            EXPECT_EQ(info.SectionType, stNONE) << name;
            EXPECT_EQ(info.Name, "") << name;
            EXPECT_EQ(info.Layer, ltNONE) << name;
        }
    }
    EXPECT_EQ(SectionInfoFromFeatureNameExt(w, "", "PlaceKeepout_1_Top_").SectionType, stPLACE_KEEPOUT);
}
