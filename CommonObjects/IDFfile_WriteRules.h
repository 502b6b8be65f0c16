#pragma once
// The rules every line of the IDF writer follows: numbers, lengths in the
// written unit, text fields and enumeration words.
#include <string>
#include <vector>

#include "CommonObjects/IDFfile.h"

// The number with Precision decimals ("%0.*f"). An IDF file is exchanged with
// other tools, so its numbers always carry ".", whatever the process's
// decimal separator.
std::string IdfNumberText(double Value, int Precision);
// The shortest general text of the number (up to 15 significant digits),
// with ".".
std::string IdfGeneralNumberText(double Value);
// A body's cylinder-or-sphere text with its two rotations in that general
// form ("90.5|0|XY"); any other text as it is.
std::string IdfCylOrSphereText(const TSection& Section);
// A length converted from the unit From into To, through metres, with the
// reader's own factors (TNM is 1e-9 metre; a length without unit counts as
// metres, as the reader reads it). Unchanged when the units are the same.
double IdfConvertLength(double Value, TUnitsType From, TUnitsType To);
std::string IdfLengthText(double Value, TUnitsType From, TUnitsType To, int Precision);
// A name or text field: control characters written as blanks and double
// quotes as apostrophes, then in double quotes when it is empty or holds a
// comma or a blank.
std::string IdfTextField(const std::string& Text);
// A placement's status word in the version: in IDF 2, ECAD is written as
// PLACED and MCAD as FIXED.
std::string IdfPlacementStatusWord(TOwnerType Status, int Version);
// An enumeration word; for a value the reader did not know (its name is
// empty) the reader's own default word.
std::string IdfWordOr(const std::string& Name, const char* Default);
std::string IdfOwnerWord(TOwnerType Owner);
std::string IdfLayerWord(TLayerType Layer);
// The record line of a header section: the file kind ("BOARD_FILE"), the
// version as "3.0", the quoted source, the current date and time and the
// first character of the file version ("1" when it has none).
std::string IdfHeaderRecordLine(const std::string& FileKind, int Version, const std::string& Source,
                                const std::string& FileVersion);
// The keyword and end lines of a section kind come from the table of
// section kinds (SectionKeywordLine, SectionEndLine).
// The keyword line and the header lines after it of an outline section or a
// library entry, laid out as the table of section kinds has the reader read
// them in the version: the owner on the keyword line, names, layers, units
// (the written unit), heights and offsets (converted), colour, cylinder or
// sphere text and STEP position. Two lines differ from what the reader takes:
// a board (panel) outline keeps its owner in IDF 2, and a field the reader
// can do without is left out (but a body's cylinder-or-sphere text that is
// not empty).
std::vector<std::string> IdfSectionHeaderLines(const TSection& Section, int Version, int Precision,
                                               TUnitsType SaveUnits);
