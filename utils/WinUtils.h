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

// ---- file searches ----
// Looks for aFileName (without regard to ASCII case) in aFolder and, with
// aRecurse, depth first in its sub-folders in sorted order, logging each step
// to aLog ("Checking for : ", "Testing : ", "Folder Test : ", "Found folder : ",
// "Found File: "). A folder reached again through a symbolic link (a loop) is
// not walked a second time. On a hit aFoundFolder is the folder with a
// trailing '/'.
bool FindFileInFolderTree(const std::string& aFileName, const std::string& aFolder, bool aRecurse,
                          std::string& aFoundFolder, TStringList& aLog);
// FindFileInFolderTree in each folder of the list in order until one finds the
// file; logs "Failed to find : " + the name when none does.
bool FindFileInFolders(const std::string& aFileName, std::string& aFoundFolder, const TStringList& aFolders,
                       bool aRecurse, TStringList& aLog);
// The path of aFileName in aFolder, spelled as on disk (found without regard
// to ASCII case when the exact name is absent); "" when there is none.
std::string FileInFolder(const std::string& aFolder, const std::string& aFileName);
// aName + aExt in the current folder, then in each folder of the list; on a hit
// the hit's folder with a trailing '/'.
bool FindFileOnSearchPath(const std::string& aName, const std::string& aExt, const TStringList& aFolders,
                          std::string& aFolder);
// aPath + aExt1, then aPath + aExt2 (unless empty): a path without a folder is
// searched in the folders; one with a folder must exist only when
// aCheckExistence. aFolder and aExt tell what passed.
bool FindFileWithEitherExt(const std::string& aPath, const std::string& aExt1, const std::string& aExt2,
                           const TStringList& aFolders, bool aCheckExistence, bool aRecurse,
                           std::string& aFolder, std::string& aExt);
// Copies aSource to aTarget when aTarget's folder exists, never replacing a
// file; True when aTarget exists afterwards.
bool CopyFileToExistingFolder(const std::string& aSource, const std::string& aTarget);

// ---- texts ----
// True when the text converts to an integer.
bool IsIntegerStr(const std::string& aText);
// "No data to display" for an empty list; otherwise offers to copy the list
// (title, "Copy data to Clipboard?") and then shows its text.
void ShowDataAndOfferCopy(const std::string& aTitle, const TStringList& aList);
