/*
 * Maps fixed section names to feature kinds through one table. Each row holds a top and a bottom
 * name, a pointer to the box member that enables it, and the kind text. IsFixedFeatureName and
 * FeatureKind both upper-case the name and scan that table. FeatureColourKey and
 * PcbFeatureBossName then work on a kind text, by substring and by exact word.
 */
#include "dialog/PcbFeatureRules.h"

#include "platform/SysUtils.h"

namespace PcbFeatureRules {

namespace {

struct TKindRow {
    const char* Names[2];
    // Member pointer into TFeatureBoxes, read as Boxes.*row.Box; both via rows point at Vias, so
    // one box enables the board-wide and the sided lists.
    bool TFeatureBoxes::*Box;
    const char* Kind;
};
// The fixed names by kind; the first row whose names match and whose box is
// checked decides.
const TKindRow KindRows[] = {
    {{"TOPPADS", "BOTTOMPADS"}, &TFeatureBoxes::Pads, "Pads"},
    {{"TOPTRACKS", "BOTTOMTRACKS"}, &TFeatureBoxes::Tracks, "Tracks"},
    {{"TOPOVERLAY", "BOTTOMOVERLAY"}, &TFeatureBoxes::Overlays, "Overlay"},
    {{"TOPOVERLAYTEXT", "BOTTOMOVERLAYTEXT"}, &TFeatureBoxes::OverlayText, "OverlayText"},
    {{"TOPPOLYGONS", "BOTTOMPOLYGONS"}, &TFeatureBoxes::Polygons, "Polygons"},
    {{"VIAS", "VIAS"}, &TFeatureBoxes::Vias, "ViasAlt"},
    {{"TOPVIAS", "BOTTOMVIAS"}, &TFeatureBoxes::Vias, "Vias"},
};

bool NameOfRow(const TKindRow& row, const std::string& upperName) {
    return upperName == row.Names[0] || upperName == row.Names[1];
}

} // namespace

bool IsFixedFeatureName(const std::string& SectionName) {
    const std::string name = UpperCase(SectionName);
    for (const TKindRow& row : KindRows)
        if (NameOfRow(row, name)) return true;
    return false;
}

std::string FeatureKind(const std::string& SectionName, const TFeatureBoxes& Boxes) {
    const std::string name = UpperCase(SectionName);
    for (const TKindRow& row : KindRows)
        if (NameOfRow(row, name) && Boxes.*row.Box) return row.Kind;
    return "";
}

std::string FeatureColourKey(const std::string& Kind) {
    const std::string kind = UpperCase(Kind);
    // Copper words are tested first and as substrings, so "ViasAlt" gives "COPPER" and
    // "OverlayText", holding none of them, falls through to "OVERLAY".
    for (const char* copper : {"PADS", "TRACKS", "VIAS", "POLYGONS"})
        if (Contains(kind, copper)) return "COPPER";
    if (Contains(kind, "OVERLAY")) return "OVERLAY";
    return "OTHER";
}

std::string PcbFeatureBossName(bool Top, const std::string& Name) {
    const std::string name = UpperCase(Name);
    // VIASALT is the board-wide list with no side, so it is answered before the sided table.
    if (name == "VIASALT") return "ViasBoss";
    static const char* const words[][2] = {{"PADS", "Pads"},
                                           {"VIAS", "Vias"},
                                           {"TRACKS", "Tracks"},
                                           {"OVERLAYS", "Overlay"},
                                           {"OVERLAYTEXT", "OverlayText"},
                                           {"POLYGONS", "Polygons"}};
    // Exact match on the upper-cased name: Top true with "pads" gives "TopPadsBoss".
    for (const auto& [upper, word] : words)
        if (name == upper) return std::string(Top ? "Top" : "Bottom") + word + "Boss";
    // Returns the caller's own spelling, not the upper-cased copy.
    return Name;
}

} // namespace PcbFeatureRules
