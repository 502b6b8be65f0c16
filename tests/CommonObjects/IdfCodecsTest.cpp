// The codecs between IDF words and the names of features, holes, layers and
// sections, one table per group of members.
#include <gtest/gtest.h>

#include <utility>

#include "CommonObjects/IDFfile.h"
#include "tests/support/TestServices.h"

namespace {

// Builds a bare section with only its type, layer and geometry name set; the name cases below vary
// just these three.
std::shared_ptr<TSection> Section(TSectionType type, TLayerType layer, const std::string& name = "") {
    auto s = TSection::CreateNew();
    s->SetSectType(type);
    s->SetLayerType(layer);
    s->SetGeometryName(name);
    return s;
}

} // namespace

TEST(IdfCodecs, FlagsLayersAndAngles) {
    EXPECT_EQ(TIdfFile::PlatingStyleFromBoolean(true), psPTH);
    EXPECT_EQ(TIdfFile::PlatingStyleFromBoolean(false), psNPTH);
    EXPECT_EQ(TIdfFile::TopOrBottomLayerFromBoolean(false), ltBOTTOM);

    // The same word can decode to different layers: "inner" gives ltINNER with 3 as the second
    // argument but ltTOP with 2. The match ignores case ("Bottom"), and an unknown word such as
    // "side" falls back to ltTOP.
    EXPECT_EQ(TIdfFile::LayerTypeFromLayerStr("inner", 3), ltINNER);
    EXPECT_EQ(TIdfFile::LayerTypeFromLayerStr("inner", 2), ltTOP);
    EXPECT_EQ(TIdfFile::LayerTypeFromLayerStr("Bottom", 2), ltBOTTOM);
    EXPECT_EQ(TIdfFile::LayerTypeFromLayerStr("all", 3), ltALL);
    EXPECT_EQ(TIdfFile::LayerTypeFromLayerStr("side", 3), ltTOP);

    struct {
        bool top;
        double angle, expected;
    } angles[] = {{false, 90, 270}, {false, 270, 90}, {false, 180, 0}, {true, 360, 0},
                  {true, 45, 45},   {false, 0, 180},  {false, 181, 1}};
    // The cases fit a bottom angle being turned by 180 and both sides being wrapped into 0 to 360.
    // Bottom 90 gives 270, bottom 181 gives 1 and bottom 0 gives 180; top 360 gives 0 and top 45
    // is unchanged.
    for (const auto& c : angles)
        EXPECT_EQ(TIdfFile::GetIdfAngle(c.top, c.angle), c.expected) << c.top << " " << c.angle;

    EXPECT_EQ(TIdfFile::ShapeTypeToSectionType(otPlaceRegion), stPLACE_REGION);
    EXPECT_EQ(TIdfFile::ShapeTypeToSectionType(otViaKeepout), stVIA_KEEPOUT);
    // The board outline has no misc section type and maps to stNONE.
    EXPECT_EQ(TIdfFile::ShapeTypeToSectionType(otBoardOutline), stNONE);
    // The inverse of the reader's mapping for the six misc kinds.
    for (TOutlineType t :
         {otPlaceKeepout, otPlaceOutline, otRouteKeepout, otRouteOutline, otViaKeepout, otPlaceRegion})
        EXPECT_EQ(TIdfFile::SectionTypeToShapeType(TIdfFile::ShapeTypeToSectionType(t)), t);
}

// The expected id is built by indexing the arrays with enum values, so this loop depends on
// htNONE..htOTHER and psNONE..psNPTH running from zero in the arrays' order. For example, htMTG
// with psNPTH gives "NonPlatedMountingHoles" and psNONE gives the prefix "NonePlated". Plated vias
// are the one pair named without a plating word.
TEST(IdfCodecs, HoleIdsForEveryTypeAndPlating) {
    const char* types[] = {"NoneHoles", "PinHoles", "ViaHoles", "MountingHoles", "ToolHoles", "OtherHoles"};
    const char* platings[] = {"NonePlated", "Plated", "NonPlated"};
    for (int t = htNONE; t <= htOTHER; ++t)
        for (int p = psNONE; p <= psNPTH; ++p) {
            const std::string expected =
                t == htVIA && p == psPTH ? std::string("ViaHoles") : std::string(platings[p]) + types[t];
            EXPECT_EQ(TIdfFile::BuildHoleId(static_cast<THoleType>(t), static_cast<TPlatingStyle>(p)),
                      expected);
        }
}

// Plating starts at psNONE, which no row expects, so a decode that wrote nothing would fail every
// row.
TEST(IdfCodecs, HoleAttributeNamesDecode) {
    struct {
        const char* name;
        THoleType type;
        TPlatingStyle plating;
    } cases[] = {
        {"PthPinHoleCutAttribute", htPIN, psPTH},       {"PthMtgCutAttribute", htMTG, psPTH},
        {"PthViaHoleCutAttribute", htVIA, psPTH},       {"PthToolingHoleCutAttribute", htTOOL, psPTH},
        {"PthOtherHoleCutAttribute", htOTHER, psPTH},   {"PthNoneHoleCutAttribute", htNONE, psPTH},
        {"NpthPinHoleCutAttribute", htPIN, psNPTH},     {"NpthMtgCutAttribute", htMTG, psNPTH},
        {"NpthViaHoleCutAttribute", htVIA, psNPTH},     {"NpthToolingHoleCutAttribute", htTOOL, psNPTH},
        {"NpthOtherHoleCutAttribute", htOTHER, psNPTH}, {"NpthNoneHoleCutAttribute", htNONE, psNPTH}};
    for (const auto& c : cases) {
        THoleType type = htOTHER;
        TPlatingStyle plating = psNONE;
        TIdfFile::HoleSectionDataFromAttributeField(c.name, type, plating);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(plating, c.plating) << c.name;
    }
    // What the hole lists' encoder writes decodes back, but for plated
    // tooling holes, which it names as other holes.
    for (THoleType t : {htPIN, htVIA, htMTG, htTOOL, htOTHER, htNONE})
        for (TPlatingStyle p : {psPTH, psNPTH}) {
            // Starting the type from IdfInvalid shows the type was really decoded rather than left
            // over from an earlier pass.
            THoleType type = IdfInvalid<THoleType>();
            TPlatingStyle plating = psNONE;
            TIdfFile::HoleSectionDataFromAttributeField(TIdfFile::BuildIdfHoleAttributeName(p, t), type,
                                                        plating);
            EXPECT_EQ(type, t == htTOOL && p == psPTH ? htOTHER : t);
            EXPECT_EQ(plating, p);
        }
    THoleType type = htMTG;
    TPlatingStyle plating = psNPTH;
    // A lower-case name is not recognised, and both outputs keep their starting values: matching
    // is case-sensitive and a failed decode writes nothing.
    TIdfFile::HoleSectionDataFromAttributeField("pthpinholecutattribute", type, plating);
    EXPECT_EQ(type, htMTG);
    EXPECT_EQ(plating, psNPTH);
}

// Missing side words are added ("pads" on top gives TopPadsBoss, "Conductor" on bottom gives
// BottomConductorsBoss), and "ViasAlt" gives ViasBoss on either side. Copper pour names are
// upper-cased with BossAttributeName appended. Names matching no rule, such as "Keepout", or
// "TopPads" asked for the bottom, come back unchanged.
TEST(IdfCodecs, SpecialPcbFeatureAttributeNames) {
    struct {
        const char* name;
        bool top;
        const char* expected;
    } cases[] = {{"ViasAlt", true, "ViasBoss"},
                 {"ViasAlt", false, "ViasBoss"},
                 {"pads", true, "TopPadsBoss"},
                 {"TopPads", true, "TopPadsBoss"},
                 {"BottomPads", false, "BottomPadsBoss"},
                 {"TopPads", false, "TopPads"},
                 {"Conductor", false, "BottomConductorsBoss"},
                 {"SilkScreen", false, "BottomSilkScreenBoss"},
                 {"TopSilkScreenText", true, "TopSilkScreenTextBoss"},
                 {"Polygons", true, "TopPolygonsBoss"},
                 {"TopCopperPour", true, "TOPCOPPERPOURBossAttributeName"},
                 {"pour", false, "POURBossAttributeName"},
                 {"Keepout", true, "Keepout"}};
    for (const auto& c : cases)
        EXPECT_EQ(TIdfFile::BuildSpecialPcbFeatureAttributeName(c.name, c.top), c.expected)
            << c.name << " " << c.top;
}

// Cases given index 2, 1 or 0 end in a bar and that index, while those given 4 end in an
// underscore with no index. The route outline's layer follows a doubled underscore, the inner
// layer keeps a trailing blank before the bar, and an unset layer leaves a single underscore. The
// board outline gives its bare type name, and notes give an empty string.
TEST(IdfCodecs, GenericSectionAttributeNames) {
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stROUTE_OUTLINE, ltTOP), 2),
              "ROUTE_OUTLINE__Top|2");
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stPLACE_KEEPOUT, ltINNER), 1),
              "PLACE_KEEPOUT__Inner |1");
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stVIA_KEEPOUT, ltNONE), 0),
              "VIA_KEEPOUT_|0");
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stPLACE_REGION, ltBOTTOM), 4),
              "PLACE_REGION_Bottom_");
    EXPECT_EQ(
        TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stOTHER_OUTLINE, ltBOTH, "Fence"), 4),
        "OTHER_OUTLINE_Fence_Both_");
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stBOARD_OUTLINE, ltTOP), 4),
              "BOARD_OUTLINE");
    EXPECT_EQ(TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(*Section(stNOTES, ltTOP), 4), "");

    // No section type is read out of this generated name: the starting stVIA_KEEPOUT survives.
    TSectionType kept = stVIA_KEEPOUT;
    TIdfFile::DecodeSectionDataFromAttributeName("ROUTE_OUTLINE__Top|2", kept);
    EXPECT_EQ(kept, stVIA_KEEPOUT);
}

// The "PlaceRegion_" prefix and a trailing layer word are dropped and a bare name passes through,
// while "A__B" gives an empty group.
TEST(IdfCodecs, PlaceRegionGroupNames) {
    EXPECT_EQ(TIdfFile::PlaceRegionComponentGroupNameFromFeatureName("PlaceRegion_Power_Top"), "Power");
    EXPECT_EQ(TIdfFile::PlaceRegionComponentGroupNameFromFeatureName("PlaceRegion_Power"), "Power");
    EXPECT_EQ(TIdfFile::PlaceRegionComponentGroupNameFromFeatureName("Power"), "Power");
    EXPECT_EQ(TIdfFile::PlaceRegionComponentGroupNameFromFeatureName("A__B"), "");
}

TEST(IdfCodecs, PlaceRegionNameAsked) {
    TStringList held;
    held.Add("Power");
    {
        ScopedPrompts prompts;
        prompts->ExpectInput(true, "", "Enter Component Group name for : F1");
        // An answer with empty text keeps the default name.
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Analog", held, false), "Analog");
    }
    {
        // A taken name: Yes asks again, No leaves the name empty.
        ScopedPrompts prompts;
        // "power" matches the held "Power" regardless of case, so an error message asks whether to
        // assign again. Yes asks for the name once more, and the free "Digital" is accepted.
        prompts->ExpectInput(true, "power")
            .ExpectMessage(mrYes, "power is already assigned\n\rAssign again?", mtError)
            .ExpectInput(true, "Digital");
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Analog", held, false), "Digital");
        // Answering No to the same question gives an empty name rather than the taken one.
        prompts->ExpectInput(true, "Power").ExpectMessage(mrNo, "Power is already assigned");
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Analog", held, false), "");
    }
    {
        // Test mode asks for nothing but the taken default, and never twice.
        ScopedPrompts prompts;
        // In test mode a free default is returned without any prompt.
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Analog", held, true), "Analog");
        prompts->ExpectMessage(mrYes, "Power is already assigned");
        // A taken default in test mode raises only the already-assigned message: Yes keeps the
        // taken name and No empties it.
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Power", held, true), "Power");
        prompts->ExpectMessage(mrNo, "Power is already assigned");
        EXPECT_EQ(TIdfFile::GetPlaceRegionName("F1", "Power", held, true), "");
        // Nothing scripted is left over, so each expected prompt was asked exactly as often as
        // scripted.
        EXPECT_EQ(prompts->Remaining(), 0);
    }
}

// The text is split on bars into designator, the word REFDES, font, rotation, side and an optional
// justification.
TEST(IdfCodecs, RefDesDataDecoded) {
    TIdfFile idf;
    std::string des = "x", font = "y", just = "LU";
    double rotation = 45;
    bool top = true;
    // "abc" cannot be read as a number, so rotation falls back to 0 and one error names the text
    // and the bad value. The side word Bottom clears top, and with no sixth field the
    // justification keeps its old "LU".
    idf.DecodeRefDesData("R1|REFDES|Arial|abc|Bottom", des, font, rotation, top, just);
    EXPECT_EQ(des, "R1");
    EXPECT_EQ(font, "Arial");
    EXPECT_EQ(rotation, 0);
    EXPECT_FALSE(top);
    EXPECT_EQ(just, "LU");
    ASSERT_EQ(idf.ErrorLog().Count(), 1);
    EXPECT_EQ(idf.ErrorLog()[0], "Exception getting rotation for text : R1 | defaulted to 0 | 'abc' is not a "
                                 "valid floating point value");

    // The keyword matches in any case, "90.00" reads as 90, and the sixth field replaces the
    // justification.
    idf.DecodeRefDesData("U7|refdes|Times New Roman|90.00|Top|CL", des, font, rotation, top, just);
    EXPECT_EQ(des, "U7");
    EXPECT_EQ(font, "Times New Roman");
    EXPECT_EQ(rotation, 90);
    EXPECT_TRUE(top);
    EXPECT_EQ(just, "CL");

    // Four fields, or another word than REFDES, change nothing.
    idf.DecodeRefDesData("C3|REFDES|Arial|10", des, font, rotation, top, just);
    idf.DecodeRefDesData("C3|TEXT|Arial|10|Bottom", des, font, rotation, top, just);
    EXPECT_EQ(des, "U7");
    EXPECT_TRUE(top);
    // Neither rejected line logs an error; the count is still the first call's one.
    EXPECT_EQ(idf.ErrorLog().Count(), 1);
}

// stALTIUMBODYELEMENT has no name at all, and the misc kinds are written in mixed case while the
// others are upper case.
TEST(IdfCodecs, SectionAndLayerNames) {
    struct {
        TSectionType type;
        const char* name;
    } names[] = {{stNONE, "NONE"},
                 {stHEADER, "HEADER"},
                 {stBOARD_OUTLINE, "BOARD_OUTLINE"},
                 {stPANEL_OUTLINE, "PANEL_OUTLINE"},
                 {stOTHER_OUTLINE, "Other_Outline"},
                 {stROUTE_OUTLINE, "Route_Outline"},
                 {stPLACE_OUTLINE, "Place_Outline"},
                 {stROUTE_KEEPOUT, "Route_Keepout"},
                 {stVIA_KEEPOUT, "Via_Keepout"},
                 {stPLACE_KEEPOUT, "Place_Keepout"},
                 {stPLACE_REGION, "Place_Region"},
                 {stDRILLED_HOLES, "DRILLED_HOLES"},
                 {stNOTES, "NOTES"},
                 {stPLACEMENT, "PLACEMENT"},
                 {stELECTRICAL, "ELECTRICAL"},
                 {stMECHANICAL, "MECHANICAL"},
                 {stALTIUMBODYELEMENT, ""},
                 {stSTEPMODEL, "STEPMODEL"}};
    for (const auto& c : names) {
        EXPECT_EQ(TIdfFile::SectionNameFromSectionType(c.type), c.name);
        // The seven misc names read back; every other name is no misc kind.
        const bool misc = c.type >= stOTHER_OUTLINE && c.type <= stPLACE_REGION;
        // The misc range assumes stOTHER_OUTLINE through stPLACE_REGION are the seven consecutive
        // values listed between them in the table.
        EXPECT_EQ(TIdfFile::SectionTypeFromName(c.name), misc ? c.type : stNONE) << c.name;
    }
    EXPECT_EQ(TIdfFile::SectionNameFromType(*Section(stVIA_KEEPOUT, ltTOP)), "Via_Keepout");
    // The detail joins section and layer names with " > ". An unset layer leaves the separator
    // with nothing after it, and drilled holes drop the layer altogether.
    EXPECT_EQ(TIdfFile::FeatureDetailFromSectionAndLayer(stROUTE_KEEPOUT, ltTOP), "Route_Keepout > Top");
    EXPECT_EQ(TIdfFile::FeatureDetailFromSectionAndLayer(stPLACE_REGION, ltNONE), "Place_Region > ");
    EXPECT_EQ(TIdfFile::FeatureDetailFromSectionAndLayer(stDRILLED_HOLES, ltBOTTOM), "DRILLED_HOLES");
    const char* layers[] = {"", "Top", "Bottom", "Both", "Inner", "All"};
    // Layer names are indexed by enum value, so ltNONE..ltALL must run from zero in the array's
    // order, with ltNONE giving the empty name.
    for (int l = ltNONE; l <= ltALL; ++l)
        EXPECT_EQ(TIdfFile::LayerNameFromLayerType(static_cast<TLayerType>(l)), layers[l]);
}

// Both outputs start as htMTG and psNONE. The rows show a failed match still writing htNONE and
// psPTH, and plating coming back as psPTH whenever no non-plated phrase is found.
TEST(IdfCodecs, HoleNames) {
    struct {
        const char* name;
        THoleType type;
        TPlatingStyle plating;
        bool result;
    } cases[] = {{"PlatedPinHoles", htPIN, psPTH, true},
                 {"NonPlatedPinHoles", htPIN, psPTH, true}, // only "Non Plated" with its blank
                 {"Non Plated Mounting", htMTG, psNPTH, true},
                 {"PlatedToolHoles", htNONE, psPTH, false}, // "Tool" is not "Tooling"
                 {"Tooling", htTOOL, psPTH, true},
                 {"ViaHoles", htVIA, psPTH, true},
                 {"pinholes", htNONE, psPTH, false}, // case respected
                 {"OtherHoles", htOTHER, psPTH, true},
                 {"", htNONE, psPTH, false}};
    for (const auto& c : cases) {
        THoleType type = htMTG;
        TPlatingStyle plating = psNONE;
        EXPECT_EQ(TIdfFile::DrilledHoleDataFromName(c.name, type, plating), c.result) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(plating, c.plating) << c.name;
        // HoleTypeFromName must agree with the type decoded here on every row, the failed ones
        // included.
        EXPECT_EQ(HoleTypeFromName(c.name), c.type) << c.name;
    }
    // The detail runs the plating phrase, the type word and " Hole" together, with no blank
    // between the first two ("PlatedVia Hole"); psNONE contributes nothing.
    EXPECT_EQ(TIdfFile::DrilledHoleFeatureDetail(htIdfNONE, psNONE), "None Hole");
    EXPECT_EQ(TIdfFile::DrilledHoleFeatureDetail(htIdfVia, psPTH), "PlatedVia Hole");
    EXPECT_EQ(TIdfFile::DrilledHoleFeatureDetail(htIdfTooling, psNPTH), "Non PlatedTooling Hole");
    EXPECT_EQ(TIdfFile::DrilledHoleFeatureDetail(htIdfOther, psPTH), "PlatedOther Hole");
}

TEST(IdfCodecs, LayerWordsOfFeatureNames) {
    // The first word of the list that the name holds, in any case; top when none.
    const std::pair<const char*, TLayerType> cases[] = {{"Route_Keepout_Bottom_1", ltBOTTOM},
                                                        {"via_keepout_inner _2", ltINNER},
                                                        {"Place_Region_Both_X", ltBOTH},
                                                        {"Other_Outline_All_3", ltALL},
                                                        {"Top_Bottom", ltTOP},
                                                        {"BOTTOM_BOTH", ltBOTTOM},
                                                        {"Place_Outline_1", ltTOP},
                                                        {"", ltTOP}};
    for (const auto& [name, layer] : cases)
        EXPECT_EQ(LayerFromFeatureName(name), layer) << name;
}

TEST(IdfCodecs, SectionKindsFromNamesAndValues) {
    const std::string both = "PlaceRegion_RouteOutline";
    // One name holding two kinds decodes differently in the two readers: the misc reader picks the
    // route outline, the SeTracewise reader the place region.
    EXPECT_EQ(TIdfFile::MiscSectionTypeFromName(both), stROUTE_OUTLINE);
    EXPECT_EQ(TIdfFile::SectionTypeFromSeTracewiseAttributeValue(both), stPLACE_REGION);
    // The misc reader ignores case and a trailing index, while a word naming no single kind, like
    // "Keepout", gives stNONE.
    EXPECT_EQ(TIdfFile::MiscSectionTypeFromName("viakeepout_2"), stVIA_KEEPOUT);
    EXPECT_EQ(TIdfFile::MiscSectionTypeFromName("Keepout"), stNONE);

    // Attribute values match in any case, with or without underscores. "Place_Region and
    // RouteOutline" shows place region winning when two kinds appear.
    EXPECT_EQ(TIdfFile::SectionTypeFromAttributeValue("x_route_keepout_1"), stROUTE_KEEPOUT);
    EXPECT_EQ(TIdfFile::SectionTypeFromAttributeValue("Place_Region and RouteOutline"), stPLACE_REGION);
    EXPECT_EQ(TIdfFile::SectionTypeFromAttributeValue("OtherOutline_7"), stOTHER_OUTLINE); // the fallback
    EXPECT_EQ(TIdfFile::SectionTypeFromAttributeValue(""), stNONE);

    // SectionTypeFromName needs the whole name, though in any case; a trailing index makes it
    // fail.
    EXPECT_EQ(TIdfFile::SectionTypeFromName("place_outline"), stPLACE_OUTLINE);
    EXPECT_EQ(TIdfFile::SectionTypeFromName("Place_Outline_1"), stNONE);

    struct {
        const char* sketch;
        TSectionType type;
    } sketches[] = {{"RouteKeepoutSketch", stROUTE_KEEPOUT},
                    {"ViaKeepout", stVIA_KEEPOUT},
                    {"Keepout", stNONE},
                    {"PlaceKeepout_1", stPLACE_KEEPOUT},
                    {"route outline", stROUTE_OUTLINE},
                    {"PLACEOUTLINE", stPLACE_OUTLINE},
                    {"RouteVia", stNONE},
                    {"OtherOutline", stNONE}};
    // Sketch names tolerate blanks, case and suffixes such as "Sketch" or "_1". But "Keepout"
    // alone, "RouteVia" and "OtherOutline" name no kind this reader knows.
    for (const auto& c : sketches)
        EXPECT_EQ(TIdfFile::SectionTypeFromSketchName(c.sketch), c.type) << c.sketch;

    // A layer word in the name wins over the flag; with none, a false flag gives ltBOTTOM.
    EXPECT_EQ(TIdfFile::SectionLayerTypeFromSketchNameAndLayer("Keepout_BOTH", true), ltBOTH);
    EXPECT_EQ(TIdfFile::SectionLayerTypeFromSketchNameAndLayer("Keepout_all", false), ltALL);
    EXPECT_EQ(TIdfFile::SectionLayerTypeFromSketchNameAndLayer("Inner", true), ltINNER);
    EXPECT_EQ(TIdfFile::SectionLayerTypeFromSketchNameAndLayer("Keepout", false), ltBOTTOM);
}

// In these rows, "Sketch" with a digit is cut from the end first, "PcbOutline" names the board
// outline, and an other outline keeps only what follows its kind. A place region keeps only the
// group after its layer word, while keepouts and the other outlines keep the whole name.
// "PlaceOutline_1_Top" is not recognised, and Via_Keepout_Top gives ltNONE where
// PlaceKeepout_1_Top gives ltTOP.
TEST(IdfCodecs, SectionInfoFromFeatureNames) {
    struct {
        const char* name;
        TSectionType type;
        const char* out;
        TLayerType layer;
    } cases[] = {
        {"PcbOutlineSketch1", stBOARD_OUTLINE, "PcbOutline", ltTOP},
        {"OTHER_OUTLINE", stOTHER_OUTLINE, "", ltTOP}, // shorter than the cut
        {"Other_Outline_Fence_Bottom", stOTHER_OUTLINE, "Fence_Bottom", ltBOTTOM},
        {"Place_Outline_Both", stPLACE_OUTLINE, "Place_Outline_Both", ltBOTH},
        {"Route_Outline_1", stROUTE_OUTLINE, "Route_Outline_1", ltTOP},
        {"Via_Keepout_Top", stVIA_KEEPOUT, "Via_Keepout_Top", ltNONE},
        {"PlaceKeepout_1_Top", stPLACE_KEEPOUT, "PlaceKeepout_1_Top", ltTOP},
        {"PlaceOutline_1_Top", stNONE, "", ltNONE},
        {"RouteKeepout_2_Inner", stROUTE_KEEPOUT, "RouteKeepout_2_Inner", ltINNER},
        {"Place_Region_Top_Power", stPLACE_REGION, "Power", ltTOP},
        {"Place_Region_Bottom_PowerSketch1", stPLACE_REGION, "Power", ltBOTTOM}, // "Sketch1" cut first
        {"Sketch", stNONE, "", ltNONE},
        {"Sketc", stNONE, "", ltNONE},
    };
    // Each output starts at a value no row expects (stNOTES, "x", ltALL), so every row proves the
    // call wrote all three.
    for (const auto& c : cases) {
        TSectionType type = stNOTES;
        std::string name = "x";
        TLayerType layer = ltALL;
        TIdfFile::SectionInfoFromFeatureName(c.name, type, name, layer);
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(name, c.out) << c.name;
        EXPECT_EQ(layer, c.layer) << c.name;
    }
}

// Outputs start at stNOTES and ltNONE, yet a failing name comes back as stROUTE_OUTLINE and ltTOP,
// so failure writes those values. Matching is case-sensitive, "ViaKeepout_All_Both" yields All,
// and a name with no layer word yields top.
TEST(IdfCodecs, OutlineDataFromAttributeNames) {
    struct {
        const char* name;
        bool result;
        TSectionType type;
        TLayerType layer;
        const char* layerText;
    } cases[] = {{"RouteOutline_Top", true, stROUTE_OUTLINE, ltTOP, "Top"},
                 {"PlaceKeepout_Bottom", true, stPLACE_KEEPOUT, ltBOTTOM, "Bottom"},
                 {"ViaKeepout_All_Both", true, stVIA_KEEPOUT, ltALL, "All"},
                 {"PlaceRegion_Inner", true, stPLACE_REGION, ltINNER, "Inner"},
                 {"placeregion_inner", false, stROUTE_OUTLINE, ltTOP, "Top"},
                 {"OtherOutline", true, stOTHER_OUTLINE, ltTOP, "Top"},
                 {"", false, stROUTE_OUTLINE, ltTOP, "Top"}};
    for (const auto& c : cases) {
        TSectionType type = stNOTES;
        TLayerType layer = ltNONE;
        EXPECT_EQ(TIdfFile::GetPlaceOrRouteOrViaOutlineDataFromAttributeName(c.name, type, layer), c.result)
            << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(layer, c.layer) << c.name;
        // The layer text follows the decoded layer on each row, falling back to "Top" for the
        // empty and the lower-case name alike.
        EXPECT_EQ(TIdfFile::LayerTypeStringFromAttributeName(c.name), c.layerText) << c.name;
    }
}
