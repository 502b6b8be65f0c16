#pragma once
// Rules of the import dialog's Options tab and its handlers that do not depend on any
// control: the PCB-feature names of OTHER_OUTLINE sections, the hole-filter size, the
// numeric-edit check, the feature and attribute names of keep-out and outline sections,
// and the page that a double click on an error line opens.

#include <string>

#include "CommonObjects/IDFfile.h"

class TSearchStringList;

namespace OptionsRules {

// What an OTHER_OUTLINE section carries, by its name (first rule that applies).
enum TPcbFeatureKind { pfPads, pfVias, pfTracks, pfOverlays, pfOverlayText, pfPolygons, pfUnknown };
TPcbFeatureKind ClassifyOtherOutlineName(const std::string& SectionName);

// The "Other" outline box may be offered for an OTHER_OUTLINE section whose name holds
// none of "PADS", "TRACKS", "OVERLAY", "POLYGON" (ASCII case ignored).
bool OtherOutlineBoxAllowed(const std::string& SectionName);

// The hole filter as it applies to a build: on when its box is checked and its size text
// is a number greater than 0. A size that is empty, not a number, 0 or negative means no
// filtering. SizeInFormUnits receives the number when the filter is on.
bool HoleFilterIsActive(bool FilterChecked, const std::string& SizeText, double& SizeInFormUnits);

// A numeric edit's text check: the text as corrected (a leading decimal separator gets a
// "0" in front) and whether it is empty, a number, or not a number.
enum TNumberTextState { ntEmpty, ntNumber, ntNotNumber };
TNumberTextState CheckNumberText(std::string& Text, char DecimalSeparator);

// Page of the dialog that a double click on a selected error-log text opens: 7 (Library)
// when the word just before the first ">" names a library section or the text before it
// names the library file ("Library file : ELECTRICAL | Package Name: X>Line:9"), 6 (Board)
// otherwise, -1 when the selection holds no "Line:".
int PageForErrorSelection(const std::string& Selection);
// What a double click at a column of an error-log line points at: the line up to the end
// of the file position there (the blank-delimited "WORD>Line:N", or "WORD> Line:N" with
// the click on either half); "" when the click is not on a position.
std::string ErrorPositionAt(const std::string& Line, int Column);
// The line number N of the last "Line:N" of a text; -1 when it holds none.
int ErrorPositionLine(const std::string& Position);

// ---- hole classes ----

// The nine hole classes of the Options tab, in table order.
enum THoleClass {
    hcPlatedMounting,
    hcNonPlatedMounting,
    hcPlatedPin,
    hcNonPlatedPin,
    hcVia,
    hcPlatedTooling,
    hcNonPlatedTooling,
    hcPlatedOther,
    hcNonPlatedOther,
    HoleClassCount
};
struct THoleClassInfo {
    THoleType HoleType;
    TPlatingStyle Plating;
    const char* SummaryLabel; // hole-filter summary line
    const char* ColourKey;    // colour-table key of the class's list
};
extern const THoleClassInfo HoleClasses[HoleClassCount];

// The class a DRILLED_HOLES record belongs to for the class boxes: hole type and plating
// exactly as in the table; -1 for every other combination (plating NONE, a via NPTH ...).
int HoleClassOfRecord(THoleType HoleType, TPlatingStyle Plating);
// The filtered counter a passing record adds to: mounting, pin, tooling and other holes by
// plating (PTH plated, anything else non-plated), every via to the via counter; -1 for
// other hole types.
int FilteredCountClass(THoleType HoleType, TPlatingStyle Plating);
// The counter a hole adds to in the per-class counts: as FilteredCountClass, but holes of
// no type or a user-defined type count as other holes (the hole kinds of the outline lists).
int CountClass(THoleType HoleType, TPlatingStyle Plating);

// Appends the hole-filter summary (nothing when every count is 0).
void AppendHoleFilterSummary(TSearchStringList& Log, const int (&FilteredCounts)[HoleClassCount]);

// ---- keep-out and outline features ----

// Feature names of the Feature Names tab and the layer words (the dialog's settings).
struct TFeatureNameWords {
    std::string BoardOutline = "BoardOutline", OtherOutline = "OtherOutline", RouteOutline = "RouteOutline",
                PlaceOutline = "PlaceOutline", RouteKeepout = "RouteKeepout", ViaKeepout = "ViaKeepout",
                PlaceKeepout = "PlaceKeepout", PlaceRegion = "PlaceRegion";
    std::string TopLayer = "Top", BottomLayer = "Bottom", TopAndBottomLayer = "Both", InnerLayer = "Inner",
                AllLayer = "All";
};

// Feature name of a section with its index among the sections of its type; the caller
// drops the last character (the trailing "_"). Empty for types that make no feature.
std::string BuildIdfSectionFeatureNameWithIndex(const TFeatureNameWords& Words, TSectionType SectType,
                                                const std::string& SectionName, TLayerType Layer, int Index);
// Side of a feature body by its section's layer.
void FeatureSideOfLayer(TLayerType Layer, bool& Top, bool& ExtrudeSingleDir);

} // namespace OptionsRules
