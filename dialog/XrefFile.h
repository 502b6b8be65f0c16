#pragma once
// The list files of the parts library, apart from the forms that edit them:
// the package-to-part cross-reference (".xrf": one "package=part file|configuration"
// line a package) and the ordered search-path list (".sp": one folder a line).
// Both are text with CR LF line ends; a file that starts with a byte-order
// mark is read in the encoding the mark names; saving writes a temporary file
// and renames it over the old one, and never writes a blank line.
#include <string>
#include <vector>

#include "platform/Classes.h"

// The lines of a list file, in file order (blank lines dropped).
TStringList LoadListFile(const std::string& fileName);
// Writes the lines (blank lines left out) through a temporary file.
void SaveListFile(const std::string& fileName, const TStringList& lines);
// The same for a cross-reference, leaving out lines without a package name too,
// so that the file always reads back.
void SaveXrefFile(const std::string& fileName, const TStringList& lines);

// With Name true the text before the first Delim (the whole text when there
// is none); with Name false the text after it (empty when there is none).
std::string GetDataFromNameValueDelimitedString(const std::string& NameValueStr, const std::string& Delim,
                                                bool Name);

// ---- cross-reference entries ----
std::string XrefName(const std::string& line);  // before the first "="
std::string XrefValue(const std::string& line); // after the first "="
// Index of the first entry named `name` (ASCII case ignored), -1 when none.
int FindXrefEntry(const TStringList& lib, const std::string& name);

struct TXrefValue {
    std::string PartFile;      // before the first "|", with or without its folder
    std::string Configuration; // after the first "|"
};
// Splits an entry's value; the part file keeps its folder only when includePath.
TXrefValue SplitXrefValue(const std::string& value, bool includePath);
// "package=part|configuration", or "package=part" when there is no configuration.
std::string XrefLine(const std::string& package, const std::string& partFile,
                     const std::string& configuration);

// One line per board package, in the given order: its entry (part file as
// SplitXrefValue gives it) when the library has one with a value, else "package=".
TStringList BuildBoardPackageEntries(const std::vector<std::string>& packages, const TStringList& lib,
                                     bool includePath);
// Every entry of the library, in file order.
TStringList BuildAllXrefEntries(const TStringList& lib, bool includePath);

// Puts one grid row back into the library: the line replaces the entry of that
// package (keeping the entry's configuration) or is added at the end. A row
// whose part file was cleared becomes "package=", with no configuration, so
// that merging it leaves the file's entry as it was.
void PutXrefRow(TStringList& lib, const std::string& package, const std::string& partFile);

// Merges `lib` into the file: new packages with a value are added, existing
// ones take the new value when it is not empty; all lines sorted without
// regard to case.
void UpdateXrefFile(const std::string& fileName, const TStringList& lib);

// Sorts lines without regard to ASCII case (stable).
void SortNoCase(TStringList& lines, bool ascending = true);
// Sorts "package=part file" lines by part file, then package (ASCII case
// ignored); a line without a part file sorts with an empty one.
void SortXrefLinesByPartFile(TStringList& lines, bool ascending = true);
// Sorts the lines that carry a configuration ("package=part file|configuration")
// by configuration, then part file, then package; the lines without one follow
// in their order, so sorting never drops an entry.
void SortXrefLinesByConfiguration(TStringList& lines, bool ascending = true);

// ---- search-path lists ----
// The folders sorted without regard to case, each spelling once.
TStringList SortedSearchPaths(const TStringList& paths);
