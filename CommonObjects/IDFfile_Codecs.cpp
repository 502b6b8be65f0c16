// Codecs between the IDF vocabulary and the names the model exchanges with
// CAD and ECAD tools: plating and side flags, layer words, placement angles,
// hole identifiers and attribute names, section, feature and sketch names,
// and the encoded reference-designator text.
//
// "Contains" respects case unless it says "any case" (ASCII letters
// upper-cased); an empty text is contained nowhere.
#include <utility>

#include "CommonObjects/IDFfile.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// The first pair whose text Name contains (any case when AnyCase); Fallback
// when none does.
template <class T>
T FirstContained(const std::string& Name, std::initializer_list<std::pair<const char*, T>> Table, T Fallback,
                 bool AnyCase) {
    // Table order sets the priority: the first entry whose text occurs wins, so a name holding two
    // entries' texts maps to the earlier one. For example, HoleTypeFromName("Pin Via") gives
    // htPIN.
    for (const auto& [text, value] : Table)
        if (AnyCase ? ContainsText(Name, text) : Contains(Name, text)) return value;
    return Fallback;
}

// The outline and keep-out kinds by their section names, in the order the
// attribute and name tests take them.
constexpr std::pair<const char*, TSectionType> UnderscoreNames[] = {
    {"Place_Outline", stPLACE_OUTLINE}, {"Place_Keepout", stPLACE_KEEPOUT}, {"Place_Region", stPLACE_REGION},
    {"Route_Outline", stROUTE_OUTLINE}, {"Route_Keepout", stROUTE_KEEPOUT}, {"Via_Keepout", stVIA_KEEPOUT},
    {"Other_Outline", stOTHER_OUTLINE}};

} // namespace

// Layer words match in any case and in table order, so "route_outline_bottom" gives ltBOTTOM. A
// name with no layer word gives ltTOP. "ALL" is tested last, so "Top_All" gives ltTOP.
TLayerType LayerFromFeatureName(const std::string& Name) {
    return FirstContained<TLayerType>(
        Name, {{"TOP", ltTOP}, {"BOTTOM", ltBOTTOM}, {"BOTH", ltBOTH}, {"INNER", ltINNER}, {"ALL", ltALL}},
        ltTOP, true);
}

// The word is framed by underscores so it can sit between a section name and what follows. Any
// other layer, such as ltNONE, yields "_" alone.
std::string IdfLayerNamePart(TLayerType Layer) {
    switch (Layer) {
    case ltTOP:
        return "_Top_";
    case ltBOTTOM:
        return "_Bottom_";
    case ltBOTH:
        return "_Both_";
    case ltINNER:
        return "_Inner _";
    case ltALL:
        return "_All_";
    default:
        return "_";
    }
}

// Case counts here, so "pin" or "PIN" gives htNONE. DrilledHoleDataFromName relies on htNONE to
// report a name without a hole word.
THoleType HoleTypeFromName(const std::string& aName) {
    return FirstContained<THoleType>(
        aName, {{"Pin", htPIN}, {"Via", htVIA}, {"Mounting", htMTG}, {"Tooling", htTOOL}, {"Other", htOTHER}},
        htNONE, false);
}

// ---- plating, layers, angles ----

TPlatingStyle TIdfFile::PlatingStyleFromBoolean(bool aPlated) {
    return aPlated ? psPTH : psNPTH;
}

TLayerType TIdfFile::TopOrBottomLayerFromBoolean(bool aTop) {
    return aTop ? ltTOP : ltBOTTOM;
}

// The whole word is compared in any case. "INNER" is accepted only when aIdfVersion is not 2, so
// "inner" in version 2 gives ltTOP. Empty or unknown text also gives ltTOP.
TLayerType TIdfFile::LayerTypeFromLayerStr(const std::string& aLayerStr, int aIdfVersion) {
    const std::string word = UpperCase(aLayerStr);
    if (word == "TOP") return ltTOP;
    if (word == "BOTTOM") return ltBOTTOM;
    if (word == "BOTH") return ltBOTH;
    if (word == "ALL") return ltALL;
    if (aIdfVersion != 2 && word == "INNER") return ltINNER;
    return ltTOP;
}

double TIdfFile::GetIdfAngle(bool aTop, double aAngle) {
    double angle = aAngle;
    // A bottom-side angle is turned half a revolution: 90 becomes 270, 270 becomes 90, and -90
    // becomes 90. 180 becomes 360, which the next line folds to 0.
    if (!aTop) angle = angle <= 180 ? angle + 180 : angle - 180;
    // This also folds a top-side 360 to 0. No other range is enforced, so 600 on the bottom
    // becomes 420.
    if (angle == 360) angle = 0;
    return angle;
}

TSectionType TIdfFile::ShapeTypeToSectionType(TOutlineType aShapeType) {
    switch (aShapeType) {
    case otRouteOutline:
        return stROUTE_OUTLINE;
    case otPlaceOutline:
        return stPLACE_OUTLINE;
    case otRouteKeepout:
        return stROUTE_KEEPOUT;
    case otViaKeepout:
        return stVIA_KEEPOUT;
    case otPlaceKeepout:
        return stPLACE_KEEPOUT;
    case otPlaceRegion:
        return stPLACE_REGION;
    default:
        // Board outlines, cut-outs and bodies are not misc outline sections.
        return stNONE;
    }
}

// ---- holes ----

std::string TIdfFile::BuildHoleId(THoleType HoleType, TPlatingStyle PlatingStyle) {
    // An unknown hole type leaves holeWord empty, and the result is then the plating prefix alone.
    std::string holeWord;
    switch (HoleType) {
    case htNONE:
        holeWord = "NoneHoles";
        break;
    case htPIN:
        holeWord = "PinHoles";
        break;
    case htVIA:
        holeWord = "ViaHoles";
        break;
    case htMTG:
        holeWord = "MountingHoles";
        break;
    case htTOOL:
        holeWord = "ToolHoles";
        break;
    case htOTHER:
        holeWord = "OtherHoles";
        break;
    default:
        break;
    }
    // Plated vias carry no plating word: htVIA with psPTH gives "ViaHoles", while htVIA with
    // psNPTH gives "NonPlatedViaHoles". An unknown plating style gives the bare hole word.
    if (HoleType == htVIA && PlatingStyle == psPTH) return holeWord;
    switch (PlatingStyle) {
    case psNONE:
        return "NonePlated" + holeWord;
    case psPTH:
        return "Plated" + holeWord;
    case psNPTH:
        return "NonPlated" + holeWord;
    default:
        return holeWord;
    }
}

void TIdfFile::HoleSectionDataFromAttributeField(const std::string& AttributeName, THoleType& HoleType,
                                                 TPlatingStyle& PlatingStyle) {
    static constexpr std::pair<const char*, THoleType> words[] = {
        {"PinHole", htPIN},      {"Mtg", htMTG},         {"ViaHole", htVIA},
        {"ToolingHole", htTOOL}, {"OtherHole", htOTHER}, {"NoneHole", htNONE}};
    // The whole attribute name must equal plating, hole word and "CutAttribute", with case
    // counted. "NpthMtgCutAttribute" gives htMTG with psNPTH. With no match both outputs keep what
    // the caller put in them.
    for (const auto& [plating, style] : {std::pair{"Pth", psPTH}, std::pair{"Npth", psNPTH}})
        for (const auto& [word, type] : words)
            if (AttributeName == std::string(plating) + word + "CutAttribute") {
                HoleType = type;
                PlatingStyle = style;
                return;
            }
}

bool TIdfFile::DrilledHoleDataFromName(const std::string& aDrilledHoleFeatureName, THoleType& HoleType,
                                       TPlatingStyle& PlatingStyle) {
    // The hole word decides the type. The plating is NPTH only when "Non Plated" (with the space,
    // case counted) appears, and every other name counts as PTH. Both outputs are written even
    // when the result is false.
    HoleType = HoleTypeFromName(aDrilledHoleFeatureName);
    PlatingStyle = Contains(aDrilledHoleFeatureName, "Non Plated") ? psNPTH : psPTH;
    return HoleType != htNONE;
}

// No separator is put between the plating word and the hole word: (htIdfMounting, psNPTH) gives
// "Non PlatedMounting Hole", which DrilledHoleDataFromName reads back as htMTG with psNPTH. psNONE
// adds no plating word.
std::string TIdfFile::DrilledHoleFeatureDetail(TIdfHoleType aHoleType, const TPlatingStyle& aPlatingStyle) {
    std::string plating;
    if (aPlatingStyle == psPTH)
        plating = "Plated";
    else if (aPlatingStyle == psNPTH)
        plating = "Non Plated";
    std::string hole;
    switch (aHoleType) {
    case htIdfNONE:
        hole = "None";
        break;
    case htIdfPin:
        hole = "Pin";
        break;
    case htIdfVia:
        hole = "Via";
        break;
    case htIdfMounting:
        hole = "Mounting";
        break;
    case htIdfTooling:
        hole = "Tooling";
        break;
    default:
        hole = "Other";
        break;
    }
    return plating + hole + " Hole";
}

// ---- attribute names ----

std::string TIdfFile::BuildSpecialPcbFeatureAttributeName(const std::string& aFeatureName, bool aTop) {
    // Matching is done on the upper-cased name, but the unmatched fallback returns the name as
    // given.
    const std::string name = UpperCase(aFeatureName);
    if (name == "VIASALT") return "ViasBoss";
    // Each feature word with its own word of the side asked for.
    static constexpr const char* words[] = {"Pads",       "Vias",       "Tracks",         "Conductors",
                                            "SolderMask", "SilkScreen", "SilkScreenText", "Polygons"};
    // Each entry pairs with the entry of words at the same index. "CONDUCTOR" is singular here,
    // while the side-prefixed form uses "Conductors".
    static constexpr const char* bare[] = {"PADS",       "VIAS",       "TRACKS",         "CONDUCTOR",
                                           "SOLDERMASK", "SILKSCREEN", "SILKSCREENTEXT", "POLYGONS"};
    // Only the side asked for matches. With aTop false, "pads" gives "BottomPadsBoss", but
    // "TopVias" matches nothing and comes back unchanged.
    const std::string side = aTop ? "Top" : "Bottom";
    for (size_t i = 0; i < std::size(words); ++i)
        if (name == bare[i] || name == UpperCase(side + words[i])) return side + words[i] + "Boss";
    // The upper-cased name is kept here, so "copperPour" gives "COPPERPOURBossAttributeName".
    if (Contains(name, "COPPER") || Contains(name, "POUR")) return name + "BossAttributeName";
    return aFeatureName;
}

std::string TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(const TSection& Section, int Index) {
    const std::string base = SectionTypeName(Section.SectType());
    const std::string side = IdfLayerNamePart(Section.LayerType());
    switch (Section.SectType()) {
    case stBOARD_OUTLINE:
        return base;
    case stOTHER_OUTLINE:
        return base + "_" + Section.GeometryName() + side;
    case stPLACE_REGION:
        return base + side;
    case stPANEL_OUTLINE:
    case stROUTE_OUTLINE:
    case stPLACE_OUTLINE:
    case stROUTE_KEEPOUT:
    case stVIA_KEEPOUT:
    case stPLACE_KEEPOUT:
        // The layer part loses its trailing underscore, and the index follows a bar. A top-layer
        // list with Index 3 gives the base followed by "__Top|3". Kinds not listed in this switch
        // give an empty name.
        return base + "_" + side.substr(0, side.size() - 1) + "|" + IntToStr(Index);
    default:
        return "";
    }
}

void TIdfFile::DecodeSectionDataFromAttributeName(const std::string&, TSectionType&) {}

bool TIdfFile::GetPlaceOrRouteOrViaOutlineDataFromAttributeName(const std::string& aAttributeName,
                                                                TSectionType& SectionType,
                                                                TLayerType& LayerType) {
    const TSectionType none = IdfInvalid<TSectionType>();
    // These are the underscore-free words with case counted, so "Route_Outline" matches none.
    // "BottomPlaceKeepout" gives stPLACE_KEEPOUT with ltBOTTOM and returns true.
    SectionType = FirstContained<TSectionType>(aAttributeName,
                                               {{"RouteOutline", stROUTE_OUTLINE},
                                                {"PlaceOutline", stPLACE_OUTLINE},
                                                {"RouteKeepout", stROUTE_KEEPOUT},
                                                {"PlaceKeepout", stPLACE_KEEPOUT},
                                                {"ViaKeepout", stVIA_KEEPOUT},
                                                {"OtherOutline", stOTHER_OUTLINE},
                                                {"PlaceRegion", stPLACE_REGION}},
                                               none, false);
    const bool found = SectionType != none;
    // The caller still gets a usable section type when the result is false.
    if (!found) SectionType = stROUTE_OUTLINE;
    // "All" is tested before "Both", and a name with no layer word gives ltTOP.
    LayerType = FirstContained<TLayerType>(
        aAttributeName,
        {{"Top", ltTOP}, {"Bottom", ltBOTTOM}, {"All", ltALL}, {"Both", ltBOTH}, {"Inner", ltINNER}}, ltTOP,
        false);
    return found;
}

// These are the same words in the same order as the layer test above, returned as text, with case
// counted. With no word the result is "Top".
std::string TIdfFile::LayerTypeStringFromAttributeName(const std::string& aAttributeName) {
    for (const char* word : {"Top", "Bottom", "All", "Both", "Inner"})
        if (Contains(aAttributeName, word)) return word;
    return "Top";
}

// ---- place regions ----

std::string TIdfFile::PlaceRegionComponentGroupNameFromFeatureName(const std::string& aFeatureName) {
    // The group is the text between the first and second underscores. "Place_GroupA_Top" gives
    // "GroupA", and "Region_GroupA" gives "GroupA". A name with no underscore comes back whole,
    // and "A__B" gives an empty group.
    const size_t first = aFeatureName.find('_');
    if (first == std::string::npos) return aFeatureName;
    const size_t second = aFeatureName.find('_', first + 1);
    return second == std::string::npos ? aFeatureName.substr(first + 1)
                                       : aFeatureName.substr(first + 1, second - first - 1);
}

std::string TIdfFile::GetPlaceRegionName(const std::string& aFeatureName,
                                         const std::string& aDefaultRegionName, const TStringList& aList,
                                         bool aTestMode) {
    for (;;) {
        std::string name =
            aTestMode ? aDefaultRegionName
                      : InputBox("Place Region", "Enter Component Group name for : " + aFeatureName, "");
        // An empty or cancelled answer falls back to the default name.
        if (name.empty()) name = aDefaultRegionName;
        // aList holds the names already assigned; a name not among them is accepted at once.
        if (aList.IndexOf(name) < 0) return name;
        const TModalResult answer =
            MessageDlg(name + " is already assigned" + "\n\r" + "Assign again?", mtError, mbYesNo);
        // Any answer but Yes gives an empty name. In interactive mode a Yes loops back to the
        // prompt, so the user must either give a free name or answer No.
        if (answer != mrYes) return "";
        // Test mode asks nothing that could change the name: a Yes keeps it.
        if (aTestMode) return name;
    }
}

// ---- reference-designator text ----

void TIdfFile::DecodeRefDesData(const std::string& DataStr, std::string& Des, std::string& FontName,
                                double& Rotation, bool& Top, std::string& Justificationstr) {
    TStringList fields;
    SplitToStringList(DataStr, '|', fields);
    // At least five bar-separated fields are needed, with "REFDES" (any case) second. Otherwise
    // every output keeps its prior value. "R1|REFDES|Arial|90|Bottom|Center" gives R1, Arial, 90,
    // bottom and "Center".
    if (fields.Count() <= 4 || !SameText(fields[1], "REFDES")) return;
    Des = fields[0];
    FontName = fields[2];
    try {
        // A rotation text that StrToFloat cannot read is logged and replaced by 0, and decoding
        // goes on.
        Rotation = StrToFloat(fields[3]);
    } catch (const std::exception& e) {
        Rotation = 0;
        FErrorLog.Add("Exception getting rotation for text : " + Des + " | " + "defaulted to 0" + " | " +
                      e.what());
    }
    // The text is on top unless the side field holds "BOTTOM" in any case.
    Top = !Contains(UpperCase(fields[4]), "BOTTOM");
    // Without a sixth field the justification keeps its prior value.
    if (fields.Count() > 5) Justificationstr = fields[5];
}

// ---- section, layer and feature names ----

std::string TIdfFile::SectionNameFromSectionType(TSectionType aSectionType) {
    // The seven outline and keep-out names are the ones in UnderscoreNames, so SectionTypeFromName
    // reverses them. Every other type takes the general name, except the body element, which has
    // none.
    switch (aSectionType) {
    case stOTHER_OUTLINE:
        return "Other_Outline";
    case stROUTE_OUTLINE:
        return "Route_Outline";
    case stPLACE_OUTLINE:
        return "Place_Outline";
    case stROUTE_KEEPOUT:
        return "Route_Keepout";
    case stVIA_KEEPOUT:
        return "Via_Keepout";
    case stPLACE_KEEPOUT:
        return "Place_Keepout";
    case stPLACE_REGION:
        return "Place_Region";
    case stALTIUMBODYELEMENT:
        return "";
    default:
        return SectionTypeName(aSectionType);
    }
}

std::string TIdfFile::SectionNameFromType(const TSection& aSection) {
    return SectionNameFromSectionType(aSection.SectType());
}

std::string TIdfFile::FeatureDetailFromSectionAndLayer(TSectionType aSectionType, TLayerType aLayerType) {
    std::string detail = SectionNameFromSectionType(aSectionType);
    // This relies on the enumerator order: only types whose value lies from stOTHER_OUTLINE to
    // stPLACE_REGION get a layer. With ltNONE the detail ends in " > " with an empty layer name.
    if (aSectionType >= stOTHER_OUTLINE && aSectionType <= stPLACE_REGION)
        detail += " > " + LayerNameFromLayerType(aLayerType);
    return detail;
}

std::string TIdfFile::LayerNameFromLayerType(TLayerType LayerType) {
    // The layer words of the outline lists, except that no layer has no name here.
    return LayerType == ltNONE ? std::string() : LayerTypeStringFromLayerType(LayerType);
}

TSectionType TIdfFile::MiscSectionTypeFromName(const std::string& aSectionName) {
    // The CamelCase words are matched in any case. Underscore forms such as "Place_Outline" are
    // not recognised and give stNONE.
    return FirstContained<TSectionType>(aSectionName,
                                        {{"PlaceOutline", stPLACE_OUTLINE},
                                         {"PlaceKeepout", stPLACE_KEEPOUT},
                                         {"RouteOutline", stROUTE_OUTLINE},
                                         {"RouteKeepout", stROUTE_KEEPOUT},
                                         {"ViaKeepout", stVIA_KEEPOUT},
                                         {"OtherOutline", stOTHER_OUTLINE},
                                         {"PlaceRegion", stPLACE_REGION}},
                                        stNONE, true);
}

TSectionType TIdfFile::SectionTypeFromSeTracewiseAttributeValue(const std::string& aAttributeValue) {
    // This takes the same words as MiscSectionTypeFromName, but with "PlaceRegion" tested third.
    // The order matters only for a value holding two of the words.
    return FirstContained<TSectionType>(aAttributeValue,
                                        {{"PlaceOutline", stPLACE_OUTLINE},
                                         {"PlaceKeepout", stPLACE_KEEPOUT},
                                         {"PlaceRegion", stPLACE_REGION},
                                         {"RouteOutline", stROUTE_OUTLINE},
                                         {"RouteKeepout", stROUTE_KEEPOUT},
                                         {"ViaKeepout", stVIA_KEEPOUT},
                                         {"OtherOutline", stOTHER_OUTLINE}},
                                        stNONE, true);
}

TSectionType TIdfFile::SectionTypeFromAttributeValue(const std::string& aAttributeValue) {
    // Underscore forms win over CamelCase ones: "place_keepout_top" gives stPLACE_KEEPOUT here,
    // while "RouteKeepoutBottom" falls through to the second table.
    for (const auto& [name, type] : UnderscoreNames)
        if (ContainsText(aAttributeValue, name)) return type;
    return SectionTypeFromSeTracewiseAttributeValue(aAttributeValue);
}

TSectionType TIdfFile::SectionTypeFromName(const std::string& SectionName) {
    // The whole name must match, in any case, so "Place_Outline_Top" gives stNONE.
    for (const auto& [name, type] : UnderscoreNames)
        if (SameText(SectionName, name)) return type;
    return stNONE;
}

TSectionType TIdfFile::SectionTypeFromSketchName(const std::string& aSketchName) {
    const std::string name = UpperCase(aSketchName);
    // Keepout outranks outline, route outranks place, and via counts only when neither route nor
    // place appears. "PLACE_VIA_KEEPOUT" gives stPLACE_KEEPOUT, and "ROUTE_OUTLINE_KEEPOUT" gives
    // stROUTE_KEEPOUT. Region and other-outline names give stNONE.
    const bool k = Contains(name, "KEEPOUT");
    const bool o = !k && Contains(name, "OUTLINE");
    const bool r = Contains(name, "ROUTE");
    const bool p = !r && Contains(name, "PLACE");
    const bool v = !r && !p && Contains(name, "VIA");
    if (r && k) return stROUTE_KEEPOUT;
    if (p && k) return stPLACE_KEEPOUT;
    if (r && o) return stROUTE_OUTLINE;
    if (p && o) return stPLACE_OUTLINE;
    if (v && k) return stVIA_KEEPOUT;
    return stNONE;
}

TLayerType TIdfFile::SectionLayerTypeFromSketchNameAndLayer(const std::string& aSketchName, bool aTop) {
    // An explicit layer word wins in any case; otherwise aTop picks the side. "PlaceOutline" with
    // aTop false gives ltBOTTOM, and "RouteKeepout_Inner" gives ltINNER.
    return FirstContained<TLayerType>(aSketchName, {{"Both", ltBOTH}, {"All", ltALL}, {"Inner", ltINNER}},
                                      TopOrBottomLayerFromBoolean(aTop), true);
}

void TIdfFile::SectionInfoFromFeatureName(const std::string& ElementName, TSectionType& SectionType,
                                          std::string& Name, TLayerType& Layer) {
    Name = ElementName;
    // "SKETCH" anywhere in the name, in any case, drops the last seven characters.
    // "Route_Outline_Top_Sketch" becomes "Route_Outline_Top".
    if (ContainsText(Name, "SKETCH") && Name.size() >= 7) Name.erase(Name.size() - 7);
    if (ContainsText(Name, "PCBOUTLINE")) {
        SectionType = stBOARD_OUTLINE;
        Layer = ltTOP;
        Name = "PcbOutline";
    } else if (ContainsText(Name, "OTHER_OUTLINE")) {
        SectionType = stOTHER_OUTLINE;
        // The kind's word and its underscore take fourteen characters, so "Other_Outline_Fan_Top"
        // keeps "Fan_Top" as its name.
        Layer = LayerFromFeatureName(Name);
        // A name that is the kind's word alone has no further name.
        Name.erase(0, std::min<size_t>(14, Name.size()));
    } else if (ContainsText(Name, "PLACE_OUTLINE")) {
        SectionType = stPLACE_OUTLINE;
        Layer = LayerFromFeatureName(Name);
    } else if (ContainsText(Name, "ROUTE_OUTLINE")) {
        SectionType = stROUTE_OUTLINE;
        Layer = LayerFromFeatureName(Name);
    } else if (ContainsText(Name, "VIA_KEEPOUT")) {
        SectionType = stVIA_KEEPOUT;
        // Via keep-outs carry no layer. The keep-out tests below use the underscore-free words,
        // unlike the outline tests above.
        Layer = ltNONE;
    } else if (ContainsText(Name, "PLACEKEEPOUT")) {
        SectionType = stPLACE_KEEPOUT;
        Layer = LayerFromFeatureName(Name);
    } else if (ContainsText(Name, "ROUTEKEEPOUT")) {
        SectionType = stROUTE_KEEPOUT;
        Layer = LayerFromFeatureName(Name);
    } else if (ContainsText(Name, "PLACE_REGION")) {
        SectionType = stPLACE_REGION;
        Layer = LayerFromFeatureName(Name);
        // Only the text after the last underscore is kept as the group name:
        // "Place_Region_Top_GroupA" gives "GroupA".
        const size_t last = Name.rfind('_');
        if (last != std::string::npos) Name.erase(0, last + 1);
    } else {
        // An unrecognised name clears the name and sets no kind and no layer, so no stale values
        // from a previous call remain.
        SectionType = stNONE;
        Name.clear();
        Layer = ltNONE;
    }
}
