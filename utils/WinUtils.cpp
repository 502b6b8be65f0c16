/*
 * Wraps the platform's program, environment, prompt and clipboard services, and searches for files
 * on disk. FileInFolder is the single-folder lookup under every search. SearchTree walks a folder
 * and then its sub-folders depth first, carrying a stack of resolved paths. FindFileInFolderTree
 * starts that walk with an empty stack, FindFileInFolders runs it over a list of folders, and
 * FindFileWithEitherExt builds on that list search.
 */
#include "utils/WinUtils.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "platform/Prompts.h"
#include "platform/SysUtils.h"

// The window argument is ignored; every call reports the running program.
std::string GetWindowModuleFileName(const void*) {
    return ProgramFileName();
}

std::string GetExeFileName(bool aFolderOnly) {
    const std::string name = ProgramFileName();
    return aFolderOnly ? ExtractFilePath(name) : name;
}

std::string FormatModuleVersion(uint32_t aVersionMS, uint32_t aVersionLS) {
    // The high and low halves of the first word give the major and minor parts, and the high half
    // of the second word gives the release. The low half of the second word is dropped.
    return std::to_string(aVersionMS >> 16) + "." + std::to_string(aVersionMS & 0xFFFF) + "." +
           std::to_string(aVersionLS >> 16);
}

std::string GetModuleVersionStr(const void*) {
    // Packs the platform's version parts into the same two words so that FormatModuleVersion reads
    // them back. Each part keeps only its lowest 16 bits.
    const uint32_t ms = (static_cast<uint32_t>(ProgramVersionMajor()) << 16) |
                        (static_cast<uint32_t>(ProgramVersionMinor()) & 0xFFFF);
    const uint32_t ls = static_cast<uint32_t>(ProgramVersionPatch()) << 16;
    return FormatModuleVersion(ms, ls);
}

TDateTime GetModuleFileDate(const void*) {
    TDateTime dt = 0;
    const std::string name = ProgramFileName();
    // An empty program name and a failed FileAge both give 0.
    if (name.empty() || !FileAge(name, dt)) return 0;
    return dt;
}

std::string GetTempFolder() {
    std::string folder = GetEnv("TEMP");
    if (folder.empty()) folder = GetEnv("TMPDIR");
    if (folder.empty()) folder = "/tmp";
    return IncludeTrailingPathDelimiter(folder);
}

std::string SelectFolderDialog(const std::string& aCaption, const std::string& aRoot) {
    try {
        return Prompts().SelectFolder(aCaption, aRoot);
    } catch (...) {
        return "";
    }
}

void CopyListToClipboard(const TStringList& aList) {
    TStringList copy(aList);
    // A copy is made so that the caller's list keeps its own line break.
    copy.SetLineBreak("\r\n");
    Clipboard().SetText(copy.Text());
}

void ShowListAndOfferCopy(const TStringList& aList) {
    TStringList copy(aList);
    copy.SetLineBreak("\r\n");
    const std::string text = copy.Text() + "\n\r" + "Copy to Clipboard? ";
    if (Prompts().MessageDlg(text, mtInformation, mbYesNo) == mrYes) CopyListToClipboard(aList);
}

void ShowTextAndOfferCopy(const std::string& aText) {
    TStringList list;
    list.Add(aText);
    ShowListAndOfferCopy(list);
}

void TraceMessage(const std::string&) {}

std::string StripFileExt(const std::string& Path) {
    const std::string ext = ExtractFileExt(Path);
    if (ext.empty()) return Path;
    // Cuts as many characters from the end as the extension has. For example, when ExtractFileExt
    // gives ".idf", "board.idf" becomes "board".
    return Path.substr(0, Path.size() - ext.size());
}

// ---------------------------------------------------------------------------
// File searches

namespace {

namespace fs = std::filesystem;

// The attribute number a folder listing reports: 16 for a folder, 32 for a
// file, plus 1 when it cannot be written and 2 when its name starts with a dot.
int AttributeNumber(const std::string& path, const std::string& name) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    int attr = S_ISDIR(st.st_mode) ? 16 : 32;
    // Only the owner's write bit is tested. The number is only logged; whether to descend is
    // decided by DirectoryExists below.
    if ((st.st_mode & S_IWUSR) == 0) attr |= 1;
    if (!name.empty() && name[0] == '.') attr |= 2;
    return attr;
}

std::string CanonicalOrSame(const std::string& folder) {
    std::error_code ec;
    // Resolving links and dot segments makes two routes to one folder compare equal. A path that
    // cannot be resolved is compared as written.
    const fs::path p = fs::canonical(fs::path(folder), ec);
    return ec ? folder : p.string();
}

bool SearchTree(const std::string& aFileName, const std::string& aFolder, bool aRecurse,
                std::string& aFoundFolder, TStringList& aLog, std::vector<std::string>& aWalking) {
    const std::string folder = IncludeTrailingPathDelimiter(aFolder);
    aLog.Add("Checking for : " + folder + aFileName);
    // The folder's own files are tested before any sub-folder, so within one branch a shallower
    // hit wins.
    const std::string hit = FileInFolder(folder, aFileName);
    if (!hit.empty()) {
        aLog.Add("Found File: " + hit);
        aFoundFolder = folder;
        return true;
    }
    if (!aRecurse) return false;
    // aWalking holds only the resolved paths of this folder and its ancestors, because each push
    // is popped on both returns below. A folder reached through two unrelated routes is therefore
    // walked twice, but one leading back to an ancestor is skipped.
    aWalking.push_back(CanonicalOrSame(folder));
    for (const std::string& name : ListFolder(folder)) {
        aLog.Add("Testing : " + name);
        if (name == "." || name == "..") continue;
        const std::string path = folder + name;
        const int attr = AttributeNumber(path, name);
        aLog.Add("Folder Test : " + std::to_string(attr) + " | " + std::to_string(attr));
        if (!DirectoryExists(path)) continue;
        aLog.Add("Found folder : " + path);
        const std::string real = CanonicalOrSame(path);
        if (std::find(aWalking.begin(), aWalking.end(), real) != aWalking.end()) continue; // a link loop
        // The first hit ends the whole walk and leaves aFoundFolder set; a miss never touches it.
        if (SearchTree(aFileName, path, true, aFoundFolder, aLog, aWalking)) {
            aWalking.pop_back();
            return true;
        }
    }
    aWalking.pop_back();
    return false;
}

} // namespace

std::string FileInFolder(const std::string& aFolder, const std::string& aFileName) {
    const std::string path = IncludeTrailingPathDelimiter(aFolder) + aFileName;
    if (FileExists(path)) return path;
    // FindFileNoCase is tried only when the exact spelling is absent, and its answer is checked
    // again before use.
    const std::string onDisk = FindFileNoCase(path);
    return (!onDisk.empty() && FileExists(onDisk)) ? onDisk : "";
}

bool FindFileInFolderTree(const std::string& aFileName, const std::string& aFolder, bool aRecurse,
                          std::string& aFoundFolder, TStringList& aLog) {
    std::vector<std::string> walking;
    return SearchTree(aFileName, aFolder, aRecurse, aFoundFolder, aLog, walking);
}

bool FindFileInFolders(const std::string& aFileName, std::string& aFoundFolder, const TStringList& aFolders,
                       bool aRecurse, TStringList& aLog) {
    // The first folder in the list that yields a hit wins, and later folders are not searched.
    for (const std::string& folder : aFolders)
        if (FindFileInFolderTree(aFileName, folder, aRecurse, aFoundFolder, aLog)) return true;
    aLog.Add("Failed to find : " + aFileName);
    return false;
}

bool FindFileOnSearchPath(const std::string& aName, const std::string& aExt, const TStringList& aFolders,
                          std::string& aFolder) {
    const std::string file = aName + aExt;
    if (file.empty()) return false;
    std::string hit;
    // The name is first tried as given, relative to the current folder. Empty list entries are
    // skipped rather than searched.
    if (FileExists(file))
        hit = file;
    else
        for (const std::string& folder : aFolders) {
            if (folder.empty()) continue;
            hit = FileInFolder(folder, file);
            if (!hit.empty()) break;
        }
    if (hit.empty()) return false;
    const std::string dir = ExtractFilePath(hit);
    // A bare name found in the current folder has no folder part, so the current folder is
    // reported instead.
    aFolder = dir.empty() ? IncludeTrailingPathDelimiter(GetCurrentDir()) : dir;
    return true;
}

bool FindFileWithEitherExt(const std::string& aPath, const std::string& aExt1, const std::string& aExt2,
                           const TStringList& aFolders, bool aCheckExistence, bool aRecurse,
                           std::string& aFolder, std::string& aExt) {
    const std::string pathFolder = ExtractFilePath(aPath);
    for (int k = 0; k < 2; ++k) {
        const std::string& ext = k == 0 ? aExt1 : aExt2;
        // An empty first extension is still tried, as aPath itself; an empty second one is not.
        if (k == 1 && ext.empty()) continue;
        std::string found;
        bool passed;
        if (pathFolder.empty()) {
            TStringList privateLog;
            passed = FindFileInFolders(aPath + ext, found, aFolders, aRecurse, privateLog);
        } else {
            // With a folder in the path, no search runs and the path's own folder is reported.
            // Without aCheckExistence the path passes unchecked.
            passed = !aCheckExistence || FileExists(aPath + ext);
            found = pathFolder;
        }
        if (passed) {
            aFolder = found.empty() ? found : IncludeTrailingPathDelimiter(found);
            aExt = ext;
            return true;
        }
    }
    // aFolder and aExt are left unchanged when neither extension passes.
    return false;
}

bool CopyFileToExistingFolder(const std::string& aSource, const std::string& aTarget) {
    if (!DirectoryExists(ExtractFileDir(aTarget))) return false;
    std::error_code ec;
    // copy_options::none refuses to replace an existing target.
    fs::copy_file(fs::path(aSource), fs::path(aTarget), fs::copy_options::none, ec);
    // The copy's own error is ignored and only the target's existence decides, so a target that
    // was already there also gives true.
    return FileExists(aTarget);
}

// ---------------------------------------------------------------------------
// Texts

bool IsIntegerStr(const std::string& aText) {
    try {
        // Only EConvertError counts as no; any other exception from StrToInt passes to the caller.
        StrToInt(aText);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

void ShowDataAndOfferCopy(const std::string& aTitle, const TStringList& aList) {
    if (aList.IsEmpty()) {
        Prompts().ShowMessage("No data to display");
        return;
    }
    if (Prompts().MessageDlg(aTitle + "\n\r" + "Copy data to Clipboard?", mtInformation, mbYesNo) == mrYes)
        CopyListToClipboard(aList);
    // The text is shown whatever the answer to the copy question.
    Prompts().ShowMessage(aList.Text());
}
