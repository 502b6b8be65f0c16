#pragma once
// Rules of part resolution that do not depend on any control of the import dialog:
// splitting cross-reference values into part file name data, finding part files in
// the search folders, and naming auto parts when a library file holds several
// outlines under one package name.

#include <map>
#include <set>
#include <string>
#include <vector>

class TStringList;

// Part file name data of one package: folder (with trailing delimiter, or empty),
// file name without extension, extension with its dot, and configuration.
struct TPartNameData {
    std::string Folder;
    std::string PartNameNoExt;
    std::string Ext;
    std::string Config = "Default";
};

namespace PartResolution {

// Removes one pair of enclosing double quotes (only when the text both starts and ends with one).
std::string RemoveSurroundingQuotes(const std::string& Text);

// The file name without the text from the last "." of its file-name part to the end.
std::string RemoveFileExtension(const std::string& FileName);

// The value of the first "name=value" line of Table whose name equals PackageName
// without regard to ASCII case. False when no line has that name.
bool FindXrefValue(const TStringList& Table, const std::string& PackageName, std::string& Value);

// Part file name data of a package. Without a usable cross-reference entry the part is
// named after the package. With one, its value (optionally quoted) is split into the part
// file and the configuration after the first "|". An entry whose part file is empty is
// ignored; a line goes to WarningLog (when given). Names never carry characters that are
// invalid in file names (ReplaceInvalidFileNameChars).
TPartNameData ConstructPartNameData(const std::string& PackageName, const TStringList* XrefTable,
                                    const std::string& PartExt, TStringList* WarningLog);

// Looks for FileNameNoPath (without regard to ASCII case) in BaseDir and, when Recurse,
// in its sub-folders: depth first, a folder's own file before its sub-folders, sub-folders
// in sorted order, each real folder visited once (so symbolic links cannot loop).
// On a hit Dir receives the folder (with trailing delimiter) and FoundFile the full name
// spelled as on disk. Each step writes a line to VerifyLog (when given).
bool FileExistsRecursive(const std::string& FileNameNoPath, const std::string& BaseDir, bool Recurse,
                         std::string& Dir, std::string& FoundFile, TStringList* VerifyLog);

struct TPartSearchOptions {
    std::vector<std::string> SearchPaths; // search folders in search order
    bool SearchSubDirs = true;
    std::string PartExt;
    std::string AssyExt;
    bool PartExtOnly = false; // the assembly extension is not tried
    TStringList* VerifyLog = nullptr;
};

// Finds a part file: PartName + part extension first, then (unless PartExtOnly) + assembly
// extension. A name
// with a folder is looked for in that folder only; a name without one in each search
// folder in order (empty entries skipped). LibPath receives the folder with a trailing
// delimiter, Ext the extension that matched and FoundFile the file's full name as spelled
// on disk.
bool CheckIfPartExistsExt(const std::string& PartName, const TPartSearchOptions& Options,
                          std::string& LibPath, std::string& Ext, std::string& FoundFile);

// Which library outlines exist, by package name and part number as the library writes
// them: names that differ in letter case are packages (and part numbers) of their own. A
// package "has several entries" when its library sections carry more than one part
// number; then each (package, part number) pair that a placement uses is built as its own
// auto part.
class TLibraryEntryIndex {
  public:
    void Add(const std::string& PackageName, const std::string& PartNumber);
    void Clear() { FEntries.clear(); }
    bool HasPackage(const std::string& PackageName) const { return FEntries.count(PackageName) > 0; }
    bool HasSeveralEntries(const std::string& PackageName) const;
    // The package has the part number, letter case aside.
    bool HasEntry(const std::string& PackageName, const std::string& PartNumber) const;
    // The part number as the package's entries write it: the same spelling when one
    // has it, else the first that differs from it only in letter case, else itself.
    std::string ListedPartNumber(const std::string& PackageName, const std::string& PartNumber) const;
    // True when placements of this pair use an auto part of their own.
    bool UsesPairPart(const std::string& PackageName, const std::string& PartNumber) const {
        return HasSeveralEntries(PackageName) && HasEntry(PackageName, PartNumber);
    }

  private:
    // A package's part numbers as written, and the first spelling (in library order) of
    // each upper-cased one: looked up, never walked, once per placement.
    struct TNumbers {
        std::set<std::string> Exact;
        std::map<std::string, std::string> FirstByCaselessName;
    };
    std::map<std::string, TNumbers> FEntries; // by package name
};

// The library's spelling of a placement's package, looked up without a walk over the
// library: the placement's spelling when an entry has it, else the first entry's (in
// file order) that differs from it only in letter case, else the first entry's whose
// clean name is the placement's clean package name, else none (an empty text).
class TLibraryNameLookup {
  public:
    void Add(const std::string& WrittenName, const std::string& CleanName);
    std::string Find(const std::string& WrittenName, const std::string& CleanName) const;

  private:
    std::set<std::string> FWritten;
    std::map<std::string, std::string> FByCaselessName; // upper-cased name -> first spelling
    std::map<std::string, std::string> FByCleanName;    // upper-cased clean name -> first spelling
};

// Name of the auto part of a (package, part number) pair: package + "_" + part number,
// made safe for a file name.
std::string PairPartName(const std::string& PackageName, const std::string& PartNumber);

// Auto part file names that never put two packages in one file. A package is
// its name as written with, when it is built once per part number, the part
// number (names that differ in letter case are packages of their own). It gets its clean name (the name made
// safe for a file, as given) unless another package already has that name, letter case aside; then it gets
// the first "<clean name>_<n>", n from 2, that no package has and none is to get (Reserve).
class TAutoPartNames {
  public:
    // A clean name that numbering never hands out.
    void Reserve(const std::string& CleanName);
    // The file name of the package, the same on every call. Numbered, when
    // given, receives the package (with its part number, when given) whose
    // clean name it would have shared, or an empty text when the name is the
    // clean one.
    std::string NameFor(const std::string& Package, const std::string& PartNumber,
                        const std::string& CleanName, std::string* NumberedBecauseOf = nullptr);

  private:
    struct TGiven {
        std::string Name;
        std::string BecauseOf;
    };
    std::map<std::string, TGiven> FByPackage;  // package and part number
    std::map<std::string, std::string> FOwner; // upper-cased name -> package as given
    std::set<std::string> FReserved;           // upper-cased
};

} // namespace PartResolution
