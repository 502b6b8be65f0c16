#pragma once
// Rules of the copper and overlay features that an ECAD export writes as
// OTHER_OUTLINE sections with fixed names (pads, vias, tracks, overlays,
// overlay text, polygons): which names are fixed, the kind of list a section
// gives for the checked feature boxes, its colour key and its boss name.
#include <string>

namespace PcbFeatureRules {

// True when the name is one of the fixed feature names (TOPPADS, BOTTOMPADS,
// VIAS, TOPVIAS, BOTTOMVIAS, TOPTRACKS, ... BOTTOMPOLYGONS), ASCII case ignored.
bool IsFixedFeatureName(const std::string& SectionName);

// The states of the six feature boxes.
struct TFeatureBoxes {
    bool Pads = false, Vias = false, Tracks = false, Overlays = false, OverlayText = false, Polygons = false;
    bool Any() const { return Pads || Vias || Tracks || Overlays || OverlayText || Polygons; }
};

// The kind of list a section of that name gives: "Pads", "Tracks", "Overlay",
// "OverlayText", "Polygons", "ViasAlt" (the board-wide VIAS section) or "Vias";
// "" when the name is not a fixed name or its box is not checked.
std::string FeatureKind(const std::string& SectionName, const TFeatureBoxes& Boxes);

// The colour-table key of a kind: "COPPER" for pads, tracks, vias and
// polygons, "OVERLAY" for overlays, "OTHER" for anything else.
std::string FeatureColourKey(const std::string& Kind);

// The boss attribute name of a feature kind on one side ("TopPadsBoss");
// "ViasBoss" for VIASALT; a name the table does not know comes back unchanged.
std::string PcbFeatureBossName(bool Top, const std::string& Name);

} // namespace PcbFeatureRules
