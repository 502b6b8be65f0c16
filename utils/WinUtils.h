#pragma once
// Helpers over the program's surroundings: its own file, folder, version and
// date, the temporary folder, the folder chooser, the busy cursor, and the
// message box that shows a text and offers to copy it to the clipboard.
// They keep no state and raise nothing of their own.
#include <cstdint>
#include <string>

#include "platform/Classes.h"
#include "platform/DateTime.h"
#include "platform/Services.h" // SetBusyCursor(bool)

// The file name of the program that owns the window (the whole path).
std::string GetWindowModuleFileName(const void* aWindow = nullptr);
// The running program's full file name; with aFolderOnly its folder with a
// trailing '/'.
std::string GetExeFileName(bool aFolderOnly);
// "major.minor.release" of the program's version (the build number left out).
std::string GetModuleVersionStr(const void* aWindow = nullptr);
// The same from the two 32-bit words of a file version (3.1.3.0 -> "3.1.3").
std::string FormatModuleVersion(uint32_t aVersionMS, uint32_t aVersionLS);
// Last-modified date and time of the program file; 0 when it cannot be read.
TDateTime GetModuleFileDate(const void* aWindow = nullptr);
// TEMP, else TMPDIR, else "/tmp", always with a trailing '/'.
std::string GetTempFolder();
// The folder chooser starting at aRoot; "" when cancelled or on any failure.
std::string SelectFolderDialog(const std::string& aCaption, const std::string& aRoot);
// The list's text (each line followed by CR LF) on the clipboard.
void CopyListToClipboard(const TStringList& aList);
// The list's text, "\n\r" and "Copy to Clipboard? " in an information box with
// Yes and No; Yes copies the list.
void ShowListAndOfferCopy(const TStringList& aList);
void ShowTextAndOfferCopy(const std::string& aText);
// Marks a trace point; does nothing.
void TraceMessage(const std::string& aText);
// The path without the extension of its file name; unchanged without one.
std::string StripFileExt(const std::string& Path);
