// ASCII text rules and '/' paths.
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Text, AsciiCaseAndTrimming) {
    EXPECT_EQ(UpperCase("abc\xc3\xa9z"), "ABC\xc3\xa9Z") << "only ASCII letters change";
    EXPECT_EQ(LowerCase("ABC"), "abc");
    EXPECT_TRUE(SameText("Board_Outline", "BOARD_OUTLINE"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    // The comparison ignores case, so "abc" against "ABD" is decided by c before d.
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_EQ(CompareText("", ""), 0);
    // Tab, \x01, CR and LF all count as blanks at the ends, but the space between "a" and "b" is
    // kept.
    EXPECT_EQ(Trim(" \t\x01 a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    // \x1f is below space, so it is trimmed as a blank.
    EXPECT_EQ(TrimRight("  a \x1f"), "  a");
    EXPECT_EQ(Trim("\xc3\xa9 "), "\xc3\xa9") << "bytes above 127 are not blanks";
}

TEST(Text, ContainsIsFalseForAnEmptyNeedle) {
    EXPECT_FALSE(Contains("abc", ""));
    EXPECT_FALSE(ContainsText("abc", ""));
    // ContainsText ignores case while Contains does not, so "resis" is found only by ContainsText.
    EXPECT_TRUE(ContainsText("R1 Resistor", "resis"));
    EXPECT_FALSE(Contains("R1 Resistor", "resis"));
    // Each ".." is replaced once and the result is not searched again, giving "a.b." rather than a
    // further collapse.
    EXPECT_EQ(StringReplaceAll("a..b..", "..", "."), "a.b.");
    // The inner quote is doubled and the whole string is wrapped in single quotes.
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
}

TEST(Paths, Parts) {
    struct TCase {
        const char* Path;
        const char* Folder;
        const char* Name;
        const char* Ext;
    };
    // A dot in a folder name never makes an extension. Only the last dot of the name counts
    // (".gz"), and a trailing '/' leaves the name and extension empty.
    const TCase cases[] = {
        {"/a/b/board.emn", "/a/b/", "board.emn", ".emn"},
        {"/a/x.emn.files/board", "/a/x.emn.files/", "board", ""},
        {"board.tar.gz", "", "board.tar.gz", ".gz"},
        {"/a/b/", "/a/b/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.Path), c.Folder) << c.Path;
        EXPECT_EQ(ExtractFileName(c.Path), c.Name) << c.Path;
        EXPECT_EQ(ExtractFileExt(c.Path), c.Ext) << c.Path;
    }
    // The dot in the folder "/a.b/" is ignored. When the name has no extension, the new one is
    // appended.
    EXPECT_EQ(ChangeFileExt("/a.b/board.emn", ".emp"), "/a.b/board.emp");
    EXPECT_EQ(ChangeFileExt("/a.b/board", ".emp"), "/a.b/board.emp");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
    // The root keeps its only '/', so it never becomes an empty string.
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
    // Unlike ExtractFilePath, ExtractFileDir drops the trailing '/'.
    EXPECT_EQ(ExtractFileDir("/a/b.txt"), "/a");
    EXPECT_TRUE(IsAbsolutePath("/x"));
    EXPECT_FALSE(IsAbsolutePath("x/y"));
}

TEST(Paths, FileSystemHelpers) {
    TempDir dir;
    const std::string deep = dir.File("one/two/three");
    // All three missing levels are created by the one call.
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_FALSE(FileExists(deep)) << "a folder is not a file";
    dir.Write("Board.EMN", "x");
    dir.Write("b.txt", "y");
    // The match ignores case and returns the spelling found on disk. No match gives "".
    EXPECT_EQ(FindFileNoCase(dir.File("board.emn")), dir.File("Board.EMN"));
    EXPECT_EQ(FindFileNoCase(dir.File("b.txt")), dir.File("b.txt"));
    EXPECT_EQ(FindFileNoCase(dir.File("board.emp")), "");
    // A folder named like a file is not that file, spelled exactly or not.
    ForceDirectories(dir.File("parts/RECTMM.VX_PRT"));
    EXPECT_EQ(FindFileNoCase(dir.File("parts/RECTMM.VX_PRT")), "");
    EXPECT_EQ(FindFileNoCase(dir.File("parts/rectmm.vx_prt")), "");
    dir.Write("parts/RectMM.vx_prt", "z");
    EXPECT_EQ(FindFileNoCase(dir.File("parts/RECTMM.VX_PRT")), dir.File("parts/RectMM.vx_prt"));
    // The expected list is in byte order, so the capital "Board.EMN" sorts before "b.txt".
    EXPECT_EQ(ListFolder(dir.Path()), (std::vector<std::string>{"Board.EMN", "b.txt", "one", "parts"}));
    EXPECT_TRUE(RenameFile(dir.File("b.txt"), dir.File("c.txt")));
    EXPECT_FALSE(RenameFile(dir.File("c.txt"), dir.File("Board.EMN"))) << "never over an existing file";
    EXPECT_TRUE(DeleteFile(dir.File("c.txt")));
    EXPECT_FALSE(DeleteFile(dir.File("c.txt")));
    EXPECT_FALSE(DeleteFile(dir.File("one"))) << "DeleteFile leaves folders alone";
    // A missing folder yields an empty list rather than an error.
    EXPECT_TRUE(ListFolder(dir.File("missing")).empty());
}

} // namespace
