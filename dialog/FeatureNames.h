#pragma once
// Feature names of holes and outline sections, and the way back from a
// feature name to its section type, name and layer. The words are the
// dialog's settings (Feature Names tab); an emptied word is contained in no
// name, so it never decodes every name as its kind.
#include <string>

#include "CommonObjects/IDFfile.h"
#include "dialog/OptionsRules.h"

namespace FeatureNames {

using OptionsRules::TFeatureNameWords;

// The plating and hole words of the hole feature names.
struct THoleWords {
    std::string NonePlated = "NonPlated", Plated = "Plated", NonPlated = "NonPlated";
    std::string NoneHoles = "NoneHoles", PinHoles = "PinHoles", ViaHoles = "ViaHoles",
                MountingHoles = "MountingHoles", ToolHoles = "ToolHoles", OtherHoles = "OtherHoles";
};

// The Feature Names tab's words before the user changes them.
struct TFeatureNameDefaults {
    std::string Sketch = "Sketch", PartOutline = "PcbPartOutline";
    TFeatureNameWords Words;
};

// Plating word then hole word ("PlatedPinHoles"); a plated via is the hole
// word alone ("ViaHoles").
std::string BuildHoleFeatureName(const THoleWords& Words, TPlatingStyle Plating, THoleType Hole);

// Fixed-word name of a keep-out or outline section: kind word, "_", index,
// layer part ("Route_Keepout_2_Top_"); empty for other section types.
std::string BuildIdfSectionFeatureName(TSectionType SecType, TLayerType LayerType, int Index);

// Name of a section from the settings words: the board outline is its word
// alone; other outlines and place regions carry their section name and the
// layer part; the others the index and the layer part. The inner-layer part
// keeps a blank before its last underscore ("RouteKeepout_2_Inner _").
std::string BuildIdfSectionFeatureNameExt(const TFeatureNameWords& Words, TSectionType SecType,
                                          const std::string& SectionName, TLayerType Layer, int Index);
// "Sw" + the feature name + "Attribute"; empty where there is no feature name.
std::string BuildIdfSectionAttributeName(const TFeatureNameWords& Words, TSectionType SecType,
                                         const std::string& SectionName, TLayerType Layer, int Index);

// What a feature name says of its section.
struct TSectionInfo {
    TSectionType SectionType = stNONE;
    std::string Name;
    TLayerType Layer = ltNONE;
};

// Decodes by the board-outline word and the fixed kind words
// ("PLACE_KEEPOUT"); a name holding none gives stNONE, ltNONE and "".
TSectionInfo GetSectionInfoFromFeatureName(const TFeatureNameWords& Words, const std::string& SketchStr,
                                           const std::string& ElementName);
// Decodes by the settings words, tried board outline, other outline, place
// outline, route outline, via, place and route keep-out, place region.
TSectionInfo SectionInfoFromFeatureNameExt(const TFeatureNameWords& Words, const std::string& SketchStr,
                                           const std::string& ElementName);

} // namespace FeatureNames
