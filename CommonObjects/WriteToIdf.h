#pragma once
// Header records of IDF board and library files, written at the top of any
// string list, with the date-time text every header record carries; and a
// small sample board with its library, as a new ECAD design starts from.
// These functions use no model state.
#include <string>

#include "platform/Classes.h"

// The text with every control character (codes below 32: line breaks, tabs)
// written as a blank, so that no text can split a record or start a line.
std::string BlankControlChars(const std::string& Text);
// True when any character of the text is a blank (the last one included).
bool ContainsBlank(const std::string& Text);
// The text in double quotes when it holds a blank, else unchanged (an empty
// text stays empty).
std::string QuoteIfContainsBlank(const std::string& Text);
// The current local date and time as yyyy/mm/dd.hh:nn:ss (hours 0 to 23),
// from the process's clock.
std::string IdfHeaderDateTime();

// Inserts the four lines of a board file header at positions 0 to 3 of List:
// ".HEADER", the BOARD_FILE record (version 2 or 3), the board name and
// units line, ".END_HEADER", each record's fields joined by Separator. An
// empty board name, units or source text is reported to the user as a
// programmer error and writing goes on; an empty units text writes "MM". Any
// other version writes ".HEADER" alone and reports the problem: nothing is
// spliced into lines the list already holds.
void WriteIdfBoardFileHeader(TStringList& List, const std::string& BoardName, const std::string& Units,
                             const std::string& Source, int Version, char Separator);
// The same for a library file: ".HEADER", the LIBRARY_FILE record and
// ".END_HEADER" at positions 0 to 2.
void WriteIdfLibraryFileHeader(TStringList& List, const std::string& Source, int Version, char Separator);

// Appends a fixed sample board (a 100 by 100 millimetre board with holes,
// outlines, keep-outs and two placed parts) to brd and its library to lib;
// what the lists held stays in front.
void CreateIDFDataForNewECAD(TStringList& brd, TStringList& lib, const std::string& BoardName);
