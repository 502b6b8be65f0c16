#pragma once
// Rules of the import dialog's Options tab and its handlers that do not depend on any
// control: the PCB-feature names of OTHER_OUTLINE sections, the hole-filter size, the
// numeric-edit check, the feature and attribute names of keep-out and outline sections,
// and the page that a double click on an error line opens.

#include <string>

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
// when the word before the first ">" names a library section, 6 (Board) otherwise, -1 when
// the selection holds no "Line:".
int PageForErrorSelection(const std::string& Selection);

} // namespace OptionsRules
