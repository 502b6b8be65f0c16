// File searches through folder trees and search paths, the copy that never
// replaces a file, and the data box with its copy offer.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"
#include "utils/WinUtils.h"

namespace {

// Keeps only the lines that begin with prefix; rfind from position 0 can match only at the start.
std::vector<std::string> LinesStartingWith(const TStringList& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

TEST(FindFileInFolderTree, FindsTwoLevelsDownAndLogsInOrder) {
    TempDir dir;
    dir.Write("a/readme.txt", "x");
    dir.Write("b/c/part.vx_prt", "x");
    TStringList log;
    std::string found;
    ASSERT_TRUE(FindFileInFolderTree("part.vx_prt", dir.Path(), true, found, log));
    // The result is the folder that holds the file, with a trailing '/', not the file's own path.
    EXPECT_EQ(found, dir.Path() + "b/c/");
    // The search checks for the target in each folder before it lists that folder's entries. It
    // enters a folder as soon as it meets one (so a's contents come before b), gives files a test
    // line without entering them, and stops at the first hit. Folder entries log 16 | 16 and the
    // file logs 32 | 32.
    const std::vector<std::string> expected = {
        "Checking for : " + dir.Path() + "part.vx_prt",
        "Testing : a",
        "Folder Test : 16 | 16",
        "Found folder : " + dir.Path() + "a",
        "Checking for : " + dir.Path() + "a/part.vx_prt",
        "Testing : readme.txt",
        "Folder Test : 32 | 32",
        "Testing : b",
        "Folder Test : 16 | 16",
        "Found folder : " + dir.Path() + "b",
        "Checking for : " + dir.Path() + "b/part.vx_prt",
        "Testing : c",
        "Folder Test : 16 | 16",
        "Found folder : " + dir.Path() + "b/c",
        "Checking for : " + dir.Path() + "b/c/part.vx_prt",
        "Found File: " + dir.Path() + "b/c/part.vx_prt",
    };
    EXPECT_EQ(log.ToVector(), expected);
}

TEST(FindFileInFolderTree, WithoutRecurseOnlyTheOneFolder) {
    TempDir dir;
    dir.Write("sub/part.vx_prt", "x");
    TStringList log;
    std::string found = "unchanged";
    // Without recursion only the top folder is checked, which gives a single log line, and a miss
    // leaves found as it was.
    EXPECT_FALSE(FindFileInFolderTree("part.vx_prt", dir.Path(), false, found, log));
    EXPECT_EQ(found, "unchanged");
    EXPECT_EQ(log.Count(), 1);
}

TEST(FindFileInFolderTree, NameOnDiskFoundWithoutRegardToCase) {
    TempDir dir;
    dir.Write("Lib/R0805.VX_PRT", "x");
    TStringList log;
    std::string found;
    ASSERT_TRUE(FindFileInFolderTree("r0805.vx_prt", dir.Path(), true, found, log));
    // The match ignores case, but the found folder and the log keep the names as they are on disk.
    EXPECT_EQ(found, dir.Path() + "Lib/");
    EXPECT_EQ(log.Last(), "Found File: " + dir.Path() + "Lib/R0805.VX_PRT");
}

TEST(FindFileInFolderTree, SymbolicLinkLoopEndsTheBranch) {
    TempDir dir;
    dir.MakeDir("a/b");
    // up points back at the root and self points at a, so following either link would loop.
    ASSERT_EQ(::symlink(dir.Path().c_str(), (dir.Path() + "a/b/up").c_str()), 0);
    ASSERT_EQ(::symlink((dir.Path() + "a").c_str(), (dir.Path() + "a/b/self").c_str()), 0);
    TStringList log;
    std::string found;
    EXPECT_FALSE(FindFileInFolderTree("missing.txt", dir.Path(), true, found, log));
    // Three checks show that the root, a and a/b were each searched once and that neither link was
    // followed.
    EXPECT_EQ(LinesStartingWith(log, "Checking for : ").size(), 3u) << log.Text();
}

TEST(FindFileInFolders, FirstFolderThatHasItAndFailureLine) {
    TempDir one, two;
    two.Write("deep/x.txt", "x");
    TStringList folders;
    folders.Add(one.Path());
    folders.Add(two.Path());
    TStringList log;
    std::string found;
    // The first folder lacks x.txt, so the hit comes from the second one, by recursing into deep/.
    EXPECT_TRUE(FindFileInFolders("x.txt", found, folders, true, log));
    EXPECT_EQ(found, two.Path() + "deep/");
    log.Clear();
    EXPECT_FALSE(FindFileInFolders("y.txt", found, folders, true, log));
    EXPECT_EQ(log.Last(), "Failed to find : y.txt");
    // x.txt is only in a sub-folder, so without recursion neither folder holds it.
    EXPECT_FALSE(FindFileInFolders("x.txt", found, folders, false, log)) << "not in the top folders";
}

TEST(FindFileOnSearchPath, FolderOfTheHit) {
    TempDir one, two;
    two.Write("cap.VX_ASM", "x");
    TStringList folders;
    folders.Add(one.Path());
    // This folder is given without its trailing delimiter, yet the folder returned for it has one.
    folders.Add(ExcludeTrailingPathDelimiter(two.Path()));
    std::string folder;
    // The extension is appended to the name and only the listed folders are looked in, so the
    // .VX_PRT form is not found.
    EXPECT_TRUE(FindFileOnSearchPath("cap", ".VX_ASM", folders, folder));
    EXPECT_EQ(folder, two.Path());
    EXPECT_FALSE(FindFileOnSearchPath("cap", ".VX_PRT", folders, folder));
}

TEST(FindFileWithEitherExt, SecondExtensionAndPathsWithFolders) {
    TempDir dir;
    dir.Write("parts/res.VX_ASM", "x");
    TStringList folders;
    folders.Add(dir.Path());
    std::string folder, ext;
    // .VX_PRT is tried and missed, then .VX_ASM is found in the parts sub-folder; ext reports
    // which extension matched.
    EXPECT_TRUE(FindFileWithEitherExt("res", ".VX_PRT", ".VX_ASM", folders, true, true, folder, ext));
    EXPECT_EQ(folder, dir.Path() + "parts/");
    EXPECT_EQ(ext, ".VX_ASM");
    // With an empty second extension only the first one is tried.
    EXPECT_FALSE(FindFileWithEitherExt("res", ".VX_PRT", "", folders, true, true, folder, ext));
    // A path with a folder must exist only when asked.
    EXPECT_TRUE(FindFileWithEitherExt("/nowhere/res", ".VX_PRT", "", folders, false, true, folder, ext));
    // With the first flag false, a name that includes a folder is split there without checking the
    // disk, and ext is set to the first extension.
    EXPECT_EQ(folder, "/nowhere/");
    EXPECT_EQ(ext, ".VX_PRT");
    // With the first flag true the file must exist, so the same name fails.
    EXPECT_FALSE(FindFileWithEitherExt("/nowhere/res", ".VX_PRT", "", folders, true, true, folder, ext));
}

TEST(CopyFileToExistingFolder, NeverReplacesAFile) {
    TempDir dir;
    const std::string source = dir.Write("src.txt", "new");
    const std::string target = dir.Write("out/target.txt", "old");
    // An existing target still returns true, but its old content is kept.
    EXPECT_TRUE(CopyFileToExistingFolder(source, target));
    EXPECT_EQ(dir.Read("out/target.txt"), "old");
    EXPECT_TRUE(CopyFileToExistingFolder(source, dir.Path() + "out/fresh.txt"));
    EXPECT_EQ(dir.Read("out/fresh.txt"), "new");
    // A missing target folder makes the copy fail, and the folder is not created.
    EXPECT_FALSE(CopyFileToExistingFolder(source, dir.Path() + "nofolder/fresh.txt"));
    EXPECT_FALSE(DirectoryExists(dir.Path() + "nofolder"));
}

TEST(IsIntegerStr, Cases) {
    // A leading minus is accepted; a decimal point and an empty string are not.
    EXPECT_TRUE(IsIntegerStr("42"));
    EXPECT_TRUE(IsIntegerStr("-7"));
    EXPECT_FALSE(IsIntegerStr("4.2"));
    EXPECT_FALSE(IsIntegerStr(""));
}

TEST(ShowDataAndOfferCopy, EmptyListAndCopyOffer) {
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    TStringList empty;
    // An empty list shows only the notice and asks no copy question.
    prompts->ExpectShowMessage("No data to display");
    ShowDataAndOfferCopy("Title", empty);
    TStringList list;
    list.Add("one");
    // The question is asked before the data box appears; its text is the title, then "\n\r", then
    // the question, with type mtInformation.
    prompts->ExpectMessage(mrYes, "Title\n\rCopy data to Clipboard?", mtInformation);
    prompts->ExpectShowMessage("one");
    ShowDataAndOfferCopy("Title", list);
    // Answering yes copies the list with "\r\n" after each line.
    EXPECT_EQ(clipboard->GetText(), "one\r\n");
    prompts->ExpectMessage(mrNo);
    prompts->ExpectShowMessage("one");
    ShowDataAndOfferCopy("Title", list);
    // Answering no leaves the clipboard alone, so it was set only once.
    EXPECT_EQ(clipboard->SetCount(), 1);
}

} // namespace
