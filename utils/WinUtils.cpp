#include "utils/WinUtils.h"

#include "platform/Prompts.h"
#include "platform/SysUtils.h"

std::string GetWindowModuleFileName(const void*) {
    return ProgramFileName();
}

std::string GetExeFileName(bool aFolderOnly) {
    const std::string name = ProgramFileName();
    return aFolderOnly ? ExtractFilePath(name) : name;
}

std::string FormatModuleVersion(uint32_t aVersionMS, uint32_t aVersionLS) {
    return std::to_string(aVersionMS >> 16) + "." + std::to_string(aVersionMS & 0xFFFF) + "." +
           std::to_string(aVersionLS >> 16);
}

std::string GetModuleVersionStr(const void*) {
    const uint32_t ms = (static_cast<uint32_t>(ProgramVersionMajor()) << 16) |
                        (static_cast<uint32_t>(ProgramVersionMinor()) & 0xFFFF);
    const uint32_t ls = static_cast<uint32_t>(ProgramVersionPatch()) << 16;
    return FormatModuleVersion(ms, ls);
}

TDateTime GetModuleFileDate(const void*) {
    TDateTime dt = 0;
    const std::string name = ProgramFileName();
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
    return Path.substr(0, Path.size() - ext.size());
}
