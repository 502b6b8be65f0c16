/*
 * Builds the feature names given to holes and to outline and keep-out sections, and decodes a
 * feature name back into its section type, name and layer. The hole builder and the fixed-word
 * builder use fixed strings. The Ext builder and decoder use the words from the Feature Names
 * settings, and the attribute name wraps the Ext feature name. Both decoders first cut the sketch
 * suffix off the name. They then test the board-outline word, the other-outline word and a list of
 * kind words in order, so the first word found in the name decides.
 */
#include "dialog/FeatureNames.h"

#include "platform/SysUtils.h"

namespace FeatureNames {

namespace {

// The name less its last `count` characters (empty when it is shorter).
std::string DropTail(const std::string& name, size_t count) {
    return count >= name.size() ? std::string() : name.substr(0, name.size() - count);
}

std::string AfterLastUnderscore(const std::string& name) {
    const size_t at = name.rfind('_');
    // With no underscore the whole name is returned.
    return at == std::string::npos ? name : name.substr(at + 1);
}

} // namespace

std::string BuildHoleFeatureName(const THoleWords& Words, TPlatingStyle Plating, THoleType Hole) {
    std::string plating;
    switch (Plating) {
    case psNONE:
        plating = Words.NonePlated;
        break;
    case psPTH:
        plating = Words.Plated;
        break;
    case psNPTH:
        plating = Words.NonPlated;
        break;
    }
    std::string hole;
    switch (Hole) {
    case htNONE:
        hole = Words.NoneHoles;
        break;
    case htPIN:
        hole = Words.PinHoles;
        break;
    case htVIA:
        hole = Words.ViaHoles;
        break;
    case htMTG:
        hole = Words.MountingHoles;
        break;
    case htTOOL:
        hole = Words.ToolHoles;
        break;
    case htOTHER:
        hole = Words.OtherHoles;
        break;
    }
    // With the default words, psNPTH with htMTG gives "NonPlatedMountingHoles", while psPTH with
    // htVIA drops the plating word. A value outside the switches leaves its word empty.
    if (Plating == psPTH && Hole == htVIA) return hole;
    return plating + hole;
}

std::string BuildIdfSectionFeatureName(TSectionType SecType, TLayerType LayerType, int Index) {
    std::string kind;
    switch (SecType) {
    case stROUTE_OUTLINE:
        kind = "Route_Outline";
        break;
    case stPLACE_OUTLINE:
        kind = "Place_Outline";
        break;
    case stROUTE_KEEPOUT:
        kind = "Route_Keepout";
        break;
    case stVIA_KEEPOUT:
        kind = "Via_Keepout";
        break;
    case stPLACE_KEEPOUT:
        kind = "Place_Keepout";
        break;
    case stPLACE_REGION:
        kind = "Place_Region";
        break;
    default:
        return "";
    }
    // A layer type that is not listed keeps the bare "_", so stPLACE_REGION, ltNONE, 3 gives
    // "Place_Region_3_".
    std::string layer = "_";
    switch (LayerType) {
    case ltTOP:
        layer = "_Top_";
        break;
    case ltBOTTOM:
        layer = "_Bottom_";
        break;
    case ltBOTH:
        layer = "_Both_";
        break;
    case ltINNER:
        layer = "_Inner_";
        break;
    case ltALL:
        layer = "_All_";
        break;
    default:
        break;
    }
    return kind + "_" + std::to_string(Index) + layer;
}

std::string BuildIdfSectionFeatureNameExt(const TFeatureNameWords& Words, TSectionType SecType,
                                          const std::string& SectionName, TLayerType Layer, int Index) {
    // The import names its keep-out and outline features the same way.
    return OptionsRules::BuildIdfSectionFeatureNameWithIndex(Words, SecType, SectionName, Layer, Index);
}

std::string BuildIdfSectionAttributeName(const TFeatureNameWords& Words, TSectionType SecType,
                                         const std::string& SectionName, TLayerType Layer, int Index) {
    const std::string name = BuildIdfSectionFeatureNameExt(Words, SecType, SectionName, Layer, Index);
    // An empty feature name, where the section type has no name, gives an empty attribute name
    // instead of "SwAttribute".
    return name.empty() ? std::string() : "Sw" + name + "Attribute";
}

TSectionInfo GetSectionInfoFromFeatureName(const TFeatureNameWords& Words, const std::string& SketchStr,
                                           const std::string& ElementName) {
    std::string name = ElementName;
    // When the sketch word occurs anywhere in the name, its length plus one separator is cut from
    // the end. With "Sketch", "VIA_KEEPOUT_1_Sketch" becomes "VIA_KEEPOUT_1".
    if (ContainsText(name, SketchStr)) name = DropTail(name, SketchStr.size() + 1);
    TSectionInfo info;
    if (ContainsText(name, Words.BoardOutline)) return {stBOARD_OUTLINE, "PcbOutline", ltTOP};
    if (ContainsText(name, "OTHER_OUTLINE"))
        return {stOTHER_OUTLINE, name.size() > 14 ? name.substr(14) : std::string(),
                LayerFromFeatureName(name)};
    static const struct {
        const char* Word;
        TSectionType Type;
    } kinds[] = {{"PLACE_OUTLINE", stPLACE_OUTLINE}, {"ROUTE_OUTLINE", stROUTE_OUTLINE},
                 {"VIA_KEEPOUT", stVIA_KEEPOUT},     {"PLACE_KEEPOUT", stPLACE_KEEPOUT},
                 {"ROUTE_KEEPOUT", stROUTE_KEEPOUT}, {"PLACE_REGION", stPLACE_REGION}};
    for (const auto& k : kinds) {
        if (!ContainsText(name, k.Word)) continue;
        if (k.Type == stVIA_KEEPOUT) return {k.Type, name, ltNONE};
        // A place region keeps only the text after the last underscore, so "PLACE_REGION_Fan"
        // gives "Fan". Via keep-outs carry no layer.
        if (k.Type == stPLACE_REGION) return {k.Type, AfterLastUnderscore(name), LayerFromFeatureName(name)};
        return {k.Type, name, LayerFromFeatureName(name)};
    }
    return info;
}

TSectionInfo SectionInfoFromFeatureNameExt(const TFeatureNameWords& Words, const std::string& SketchStr,
                                           const std::string& ElementName) {
    std::string name = ElementName;
    // Unlike the decoder above, this one cuts only the sketch word's own length, with no
    // separator.
    if (ContainsText(name, SketchStr)) name = DropTail(name, SketchStr.size());
    if (ContainsText(name, Words.BoardOutline)) return {stBOARD_OUTLINE, Words.BoardOutline, ltTOP};
    if (ContainsText(name, Words.OtherOutline))
        return {stOTHER_OUTLINE,
                name.size() > Words.OtherOutline.size() ? name.substr(Words.OtherOutline.size()) : "",
                LayerFromFeatureName(name)};
    // The table is not static, because its entries refer to the strings of this call's Words.
    const struct {
        const std::string& Word;
        TSectionType Type;
    } kinds[] = {{Words.PlaceOutline, stPLACE_OUTLINE}, {Words.RouteOutline, stROUTE_OUTLINE},
                 {Words.ViaKeepout, stVIA_KEEPOUT},     {Words.PlaceKeepout, stPLACE_KEEPOUT},
                 {Words.RouteKeepout, stROUTE_KEEPOUT}, {Words.PlaceRegion, stPLACE_REGION}};
    for (const auto& k : kinds) {
        if (!ContainsText(name, k.Word)) continue;
        if (k.Type == stVIA_KEEPOUT) return {k.Type, name, ltNONE};
        if (k.Type == stPLACE_REGION) return {k.Type, AfterLastUnderscore(name), LayerFromFeatureName(name)};
        return {k.Type, name, LayerFromFeatureName(name)};
    }
    return {};
}

} // namespace FeatureNames
