/*
 * Turns package names into part files. A cross-reference value is split into folder, file name,
 * extension and configuration; CheckIfPartExistsExt tries the part extension and then the assembly
 * extension, either in the name's own folder or through the search folders, where FileExistsWalk
 * goes depth first with a case-ignoring file match and skips real folders it has already seen.
 * Three index classes keep state across calls: which part numbers each library package carries,
 * which spelling the library uses for a placement's package, and which auto-part file name each
 * package was given, numbering names that would clash without regard to case.
 */
#include "dialog/PartResolution.h"

#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace PartResolution {

namespace {

void LogLine(TStringList* Log, const std::string& Line) {
    if (Log) Log->Add(Line);
}

// The real folder behind a path (device and inode), so that a folder reached twice
// through symbolic links is walked once.
bool FolderIdentity(const std::string& Folder, std::pair<unsigned long long, unsigned long long>& Id) {
    // stat follows symbolic links, so a link and its target yield the same pair; a folder that
    // cannot be stat'ed returns false and is then walked without being recorded.
    struct stat st {};
    if (::stat(Folder.c_str(), &st) != 0) return false;
    Id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

using TVisited = std::set<std::pair<unsigned long long, unsigned long long>>;

// Visited is shared by the whole walk. Dir and FoundFile are written only on a hit, so after a
// miss they keep what the caller passed in.
bool FileExistsWalk(const std::string& FileNameNoPath, const std::string& BaseDir, bool Recurse,
                    std::string& Dir, std::string& FoundFile, TStringList* VerifyLog, TVisited& Visited) {
    const std::string base = IncludeTrailingPathDelimiter(BaseDir);
    const std::string full = base + FileNameNoPath;
    LogLine(VerifyLog, "Checking for : " + FileNameNoPath + " in : " + base);

    // The folder's own file is checked before the visit check, so only the sub-folders of a folder
    // reached a second time are skipped.
    const std::string onDisk = FindFileNoCase(full);
    if (!onDisk.empty()) {
        Dir = base;
        FoundFile = onDisk;
        LogLine(VerifyLog, "Found : " + onDisk);
        return true;
    }
    if (!Recurse) return false;

    std::pair<unsigned long long, unsigned long long> id;
    // insert's second member is false when this identity is already in the set.
    if (FolderIdentity(base, id) && !Visited.insert(id).second) return false; // already walked

    std::error_code ec;
    fs::directory_iterator it(base, ec);
    if (ec) {
        LogLine(VerifyLog,
                "Error in File Exists check for : " + base + ", Error Code : " + IntToStr(ec.value()));
        return false;
    }
    std::vector<std::string> folders;
    // increment takes an error code so an unreadable entry does not throw; is_directory follows
    // links, and an error on it counts as not a folder.
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            std::string name = it->path().filename().string();
            if (name != "." && name != "..") folders.push_back(std::move(name));
        }
    }
    // Sorting by name makes the walk order, and so the folder in which a name present in several
    // is found, independent of the order the file system lists entries.
    std::sort(folders.begin(), folders.end());
    for (const std::string& name : folders) {
        LogLine(VerifyLog, "Found directory : " + name);
        // The first hit in any sub-folder ends the whole walk.
        if (FileExistsWalk(FileNameNoPath, base + name, true, Dir, FoundFile, VerifyLog, Visited))
            return true;
    }
    return false;
}

} // namespace

std::string RemoveSurroundingQuotes(const std::string& Text) {
    // A text of one double quote counts as both ends and becomes empty; a quoted text loses only
    // its outer pair.
    if (Text.empty() || Text.front() != '"' || Text.back() != '"') return Text;
    if (Text.size() == 1) return "";
    return Text.substr(1, Text.size() - 2);
}

std::string RemoveFileExtension(const std::string& FileName) {
    const std::string ext = ExtractFileExt(FileName);
    // Without an extension the name comes back unchanged; "lib/qfp.x.prt" loses only ".prt".
    if (ext.empty()) return FileName;
    return FileName.substr(0, FileName.size() - ext.size());
}

bool FindXrefValue(const TStringList& Table, const std::string& PackageName, std::string& Value) {
    for (int i = 0; i < Table.Count(); ++i) {
        const std::string& line = Table[i];
        // The name ends at the first '=', so the value may itself contain '=':
        // "QFP44=lib/qfp44.prt|Alt" gives lib/qfp44.prt|Alt. Lines without '=' are skipped and the
        // first matching line wins.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (SameText(line.substr(0, eq), PackageName)) {
            Value = line.substr(eq + 1);
            return true;
        }
    }
    return false;
}

TPartNameData ConstructPartNameData(const std::string& PackageName, const TStringList* XrefTable,
                                    const std::string& PartExt, TStringList* WarningLog) {
    TPartNameData data;
    // Without a usable entry the part keeps the package's name and the given part extension, with
    // no folder and configuration Default.
    data.PartNameNoExt = ReplaceInvalidFileNameChars(PackageName);
    data.Ext = PartExt;
    data.Config = "Default";

    std::string value;
    // An entry with an empty value counts as no entry.
    if (!XrefTable || !FindXrefValue(*XrefTable, PackageName, value) || value.empty()) return data;

    value = RemoveSurroundingQuotes(value);
    // Only the first '|' splits; later ones stay in the configuration.
    const auto bar = value.find('|');
    const std::string path = bar == std::string::npos ? value : value.substr(0, bar);
    const std::string config = bar == std::string::npos ? std::string() : value.substr(bar + 1);
    const std::string fileName = ExtractFileName(path);
    // A path that ends in a folder delimiter names no file; the warning is logged and the
    // package-named data returned.
    if (fileName.empty()) {
        LogLine(WarningLog, "Warning : Xref entry for " + PackageName + " names no part file, entry ignored");
        return data;
    }

    // For lib/qfp44.prt|Alt, with '/' as delimiter, this gives Folder lib/, PartNameNoExt qfp44,
    // Ext .prt and Config Alt; an empty configuration after '|' stays Default. The extension comes
    // from the entry, not PartExt, and is empty when the entry's file has none.
    data.Config = config.empty() ? std::string("Default") : config;
    const std::string folder = ExtractFilePath(path);
    data.Folder = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
    data.PartNameNoExt = ReplaceInvalidFileNameChars(RemoveFileExtension(fileName));
    data.Ext = ExtractFileExt(fileName);
    return data;
}

bool FileExistsRecursive(const std::string& FileNameNoPath, const std::string& BaseDir, bool Recurse,
                         std::string& Dir, std::string& FoundFile, TStringList* VerifyLog) {
    if (BaseDir.empty()) return false; // never a walk from the file-system root by accident
    // Each call starts with an empty visited set, so folders seen in one search never hide folders
    // in the next.
    TVisited visited;
    return FileExistsWalk(FileNameNoPath, BaseDir, Recurse, Dir, FoundFile, VerifyLog, visited);
}

bool CheckIfPartExistsExt(const std::string& PartName, const TPartSearchOptions& Options,
                          std::string& LibPath, std::string& Ext, std::string& FoundFile) {
    // The outputs are cleared first so a failed search leaves no extension or file from an earlier
    // call; LibPath is always assigned below.
    Ext.clear();
    FoundFile.clear();
    std::string found;
    const std::string dir = ExtractFilePath(PartName);
    bool ok = false;

    // Extensions are tried in order and the loop stops at the first that matches, so a part file
    // wins over an assembly of the same name.
    std::vector<std::string> exts{Options.PartExt};
    if (!Options.PartExtOnly) exts.push_back(Options.AssyExt);
    for (const std::string& tryExt : exts) {
        if (!dir.empty()) {
            // A name with a folder counts as found only when the file is there.
            const std::string onDisk = FindFileNoCase(PartName + tryExt);
            if (!onDisk.empty()) {
                FoundFile = onDisk;
                ok = true;
            }
        } else {
            // Search folders are tried in list order and the first one holding the file ends the
            // search; found receives the folder of the hit.
            for (const std::string& entry : Options.SearchPaths) {
                if (entry.empty()) continue; // never walk from the file-system root by accident
                if (FileExistsRecursive(PartName + tryExt, IncludeTrailingPathDelimiter(entry),
                                        Options.SearchSubDirs, found, FoundFile, Options.VerifyLog)) {
                    ok = true;
                    break;
                }
            }
        }
        if (ok) {
            Ext = tryExt;
            break;
        }
    }

    // A name with a folder reports that folder even when nothing was found; without one, LibPath
    // is the folder of the hit, or empty when there was none. Example: "qfp44" found as qfp44.prt
    // in lib/a gives LibPath lib/a/ and Ext .prt.
    LibPath = !dir.empty() ? dir : found;
    if (!LibPath.empty()) LibPath = IncludeTrailingPathDelimiter(LibPath);
    return ok;
}

void TLibraryEntryIndex::Add(const std::string& PackageName, const std::string& PartNumber) {
    // operator[] creates the package's entry on its first part number. Exact drops repeated
    // spellings, and emplace keeps the first spelling for each upper-cased number, so a later "r1"
    // after "R1" maps to R1.
    TNumbers& numbers = FEntries[PackageName];
    numbers.Exact.insert(PartNumber);
    numbers.FirstByCaselessName.emplace(UpperCase(PartNumber), PartNumber);
}

bool TLibraryEntryIndex::HasSeveralEntries(const std::string& PackageName) const {
    const auto it = FEntries.find(PackageName);
    // Counted over distinct spellings, so "R1" and "r1" make a package with several entries while
    // two Adds of "R1" do not.
    return it != FEntries.end() && it->second.Exact.size() > 1;
}

bool TLibraryEntryIndex::HasEntry(const std::string& PackageName, const std::string& PartNumber) const {
    const auto it = FEntries.find(PackageName);
    return it != FEntries.end() && it->second.FirstByCaselessName.count(UpperCase(PartNumber)) > 0;
}

std::string TLibraryEntryIndex::ListedPartNumber(const std::string& PackageName,
                                                 const std::string& PartNumber) const {
    const auto it = FEntries.find(PackageName);
    // An unknown package or an exact match returns the number as given.
    if (it == FEntries.end() || it->second.Exact.count(PartNumber)) return PartNumber;
    const auto first = it->second.FirstByCaselessName.find(UpperCase(PartNumber));
    return first != it->second.FirstByCaselessName.end() ? first->second : PartNumber;
}

void TLibraryNameLookup::Add(const std::string& WrittenName, const std::string& CleanName) {
    // emplace never replaces, so both maps keep the first entry's spelling for each caseless and
    // each clean name.
    FWritten.insert(WrittenName);
    FByCaselessName.emplace(UpperCase(WrittenName), WrittenName);
    FByCleanName.emplace(UpperCase(CleanName), WrittenName);
}

std::string TLibraryNameLookup::Find(const std::string& WrittenName, const std::string& CleanName) const {
    // Checks run from the strictest match to the loosest: exact, then letter case aside, then the
    // clean name.
    if (FWritten.count(WrittenName)) return WrittenName;
    if (const auto it = FByCaselessName.find(UpperCase(WrittenName)); it != FByCaselessName.end())
        return it->second;
    if (const auto it = FByCleanName.find(UpperCase(CleanName)); it != FByCleanName.end()) return it->second;
    return "";
}

std::string PairPartName(const std::string& PackageName, const std::string& PartNumber) {
    // Example: package SO8 with part number A1 becomes SO8_A1 before invalid characters are
    // replaced.
    return ReplaceInvalidFileNameChars(PackageName + "_" + PartNumber);
}

void TAutoPartNames::Reserve(const std::string& CleanName) {
    // Stored upper-cased, so a reservation blocks a numbered name in any letter case.
    FReserved.insert(UpperCase(CleanName));
}

std::string TAutoPartNames::NameFor(const std::string& Package, const std::string& PartNumber,
                                    const std::string& CleanName, std::string* NumberedBecauseOf) {
    // A line break cannot occur in a name read from an IDF record.
    const std::string key = Package + '\n' + PartNumber;
    // A package seen before returns its stored name, so every call for one key gives the same
    // answer.
    auto given = FByPackage.find(key);
    if (given == FByPackage.end()) {
        TGiven g{CleanName, ""};
        // Only names already handed out force numbering; reserved names are skipped only among the
        // numbered candidates. Example: SO8 gets "SO8"; then so8, clean name "so8", clashes with
        // it and tries "so8_2", "so8_3" and so on, taking the first that no package has and none
        // reserves, with BecauseOf set to SO8.
        const auto owner = FOwner.find(UpperCase(CleanName));
        if (owner != FOwner.end()) {
            g.BecauseOf = owner->second;
            for (int n = 2;; ++n) {
                g.Name = CleanName + "_" + IntToStr(n);
                const std::string upper = UpperCase(g.Name);
                if (FOwner.count(upper) == 0 && FReserved.count(upper) == 0) break;
            }
        }
        // The owner text names the package, plus its part number when there is one, and is what
        // later clashing packages report.
        FOwner.emplace(UpperCase(g.Name),
                       PartNumber.empty() ? Package : Package + " with part number " + PartNumber);
        given = FByPackage.emplace(key, std::move(g)).first;
    }
    // An empty BecauseOf means the package got its clean name unchanged.
    if (NumberedBecauseOf) *NumberedBecauseOf = given->second.BecauseOf;
    return given->second.Name;
}

} // namespace PartResolution
