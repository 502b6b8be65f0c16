// Part file name data from cross-reference values, the part file search through the
// search folders, and auto-part naming for packages with several library entries.

#include "dialog/PartResolution.h"

#include "platform/Classes.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace PartResolution;

namespace {

std::string FixtureDir() {
    return std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/parts/";
}

// A scratch folder removed at the end of the test.
struct ScratchDir {
    fs::path Path;
    ScratchDir() {
        Path = fs::temp_directory_path() /
               ("parts_test_" + std::to_string(::getpid()) + "_" + std::to_string(Counter()++));
        fs::create_directories(Path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    std::string Str() const { return Path.string() + "/"; }
    static int& Counter() {
        static int n = 0;
        return n;
    }
};

void Touch(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x\n";
}

bool LogHas(const TStringList& log, const std::string& line) {
    for (int i = 0; i < log.Count(); ++i)
        if (log[i] == line) return true;
    return false;
}

} // namespace

TEST(PartTextFunctions, QuotesAndExtensions) {
    EXPECT_EQ(RemoveSurroundingQuotes("\"a b\""), "a b");
    EXPECT_EQ(RemoveSurroundingQuotes("\"abc"), "\"abc");
    EXPECT_EQ(RemoveSurroundingQuotes("\""), "");
    EXPECT_EQ(RemoveSurroundingQuotes("abc"), "abc");
    EXPECT_EQ(RemoveFileExtension("a.prt_old.prt"), "a.prt_old");
    EXPECT_EQ(RemoveFileExtension("/x.y/name"), "/x.y/name");
    EXPECT_EQ(RemoveFileExtension("R0603.VX_PRT"), "R0603");
}

TEST(ConstructPartNameData, WithoutUsableXrefEntryThePackageNamesThePart) {
    TStringList table;
    table.Add("R0603=");
    table.Add("OTHER=x.VX_PRT");

    const TStringList* tables[] = {nullptr, &table};
    for (const TStringList* t : tables) {
        TPartNameData d = ConstructPartNameData("R0603", t, ".VX_PRT", nullptr);
        EXPECT_EQ(d.Folder, "");
        EXPECT_EQ(d.PartNameNoExt, "R0603");
        EXPECT_EQ(d.Ext, ".VX_PRT");
        EXPECT_EQ(d.Config, "Default");
    }
    // A package name never carries a folder into a file name.
    TPartNameData d = ConstructPartNameData("../../etc/x:y", nullptr, ".VX_PRT", nullptr);
    EXPECT_EQ(d.Folder, "");
    EXPECT_EQ(d.PartNameNoExt, ".._.._etc_x_y");
}

TEST(ConstructPartNameData, SplitsXrefValues) {
    TStringList table;
    table.Add("conn=/lib/parts/Conn.VX_ASM|Rev B");
    table.Add("CONN=/ignored/Second.VX_PRT"); // the first line of a name counts
    table.Add("R0603=\"R 0603.VX_PRT\"");
    table.Add("C0805=\"/lib/C.VX_PRT|\"");
    table.Add("NOEXT=/lib/plain");

    struct Case {
        const char* Package;
        const char* Folder;
        const char* Name;
        const char* Ext;
        const char* Config;
    } cases[] = {
        {"Conn", "/lib/parts/", "Conn", ".VX_ASM", "Rev B"},
        {"r0603", "", "R 0603", ".VX_PRT", "Default"},
        {"C0805", "/lib/", "C", ".VX_PRT", "Default"},
        {"NOEXT", "/lib/", "plain", "", "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Package);
        TPartNameData d = ConstructPartNameData(c.Package, &table, ".VX_PRT", nullptr);
        EXPECT_EQ(d.Folder, c.Folder);
        EXPECT_EQ(d.PartNameNoExt, c.Name);
        EXPECT_EQ(d.Ext, c.Ext);
        EXPECT_EQ(d.Config, c.Config);
    }
}

TEST(ConstructPartNameData, EntryWithoutPartFileIsIgnoredWithWarning) {
    TStringList table;
    table.Add("EMPTY=|OnlyConfig");
    table.Add("QUOTED=\"\"");
    table.Add("FOLDERONLY=/lib/");
    TStringList warnings;
    for (const char* pkg : {"EMPTY", "QUOTED", "FOLDERONLY"}) {
        SCOPED_TRACE(pkg);
        TPartNameData d = ConstructPartNameData(pkg, &table, ".VX_PRT", &warnings);
        EXPECT_EQ(d.Folder, "");
        EXPECT_EQ(d.PartNameNoExt, pkg);
        EXPECT_EQ(d.Ext, ".VX_PRT");
        EXPECT_EQ(d.Config, "Default");
    }
    EXPECT_EQ(warnings.Count(), 3);
    EXPECT_TRUE(LogHas(warnings, "Warning : Xref entry for EMPTY names no part file, entry ignored"));
}

TEST(CheckIfPartExists, PartExtensionFirstThenAssemblyAcrossSearchFolders) {
    TPartSearchOptions opt;
    opt.SearchPaths = {FixtureDir() + "lib1", FixtureDir() + "lib2"};
    opt.PartExt = ".VX_PRT";
    opt.AssyExt = ".VX_ASM";
    TStringList log;
    opt.VerifyLog = &log;

    struct Case {
        const char* Name;
        bool SubDirs;
        bool Found;
        const char* Folder; // relative to the fixture folder
        const char* Ext;
        const char* File;
    } cases[] = {
        {"R0603", true, true, "lib1/", ".VX_PRT", "R0603.VX_PRT"},
        // the part extension in a later folder beats the assembly extension in an earlier one
        {"C0805", true, true, "lib2/", ".VX_PRT", "C0805.VX_PRT"},
        // found without regard to case; the spelling on disk is used
        {"CONN_2X5", true, true, "lib2/", ".VX_PRT", "Conn_2x5.vx_prt"},
        {"Resistor", true, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        opt.SearchSubDirs = c.SubDirs;
        std::string libPath, ext, file;
        EXPECT_EQ(CheckIfPartExistsExt(c.Name, opt, libPath, ext, file), c.Found);
        EXPECT_EQ(ext, c.Ext);
        if (c.Found) {
            EXPECT_EQ(libPath, FixtureDir() + c.Folder);
            EXPECT_EQ(file, FixtureDir() + c.Folder + c.File);
        }
    }
    EXPECT_TRUE(LogHas(log, "Checking for : R0603.VX_PRT in : " + FixtureDir() + "lib1/"));
    EXPECT_TRUE(LogHas(log, "Found : " + FixtureDir() + "lib1/R0603.VX_PRT"));
    EXPECT_TRUE(LogHas(log, "Found directory : sub"));
}

TEST(CheckIfPartExists, SubFoldersOnlyWhenAsked) {
    TPartSearchOptions opt;
    opt.SearchPaths = {FixtureDir() + "lib1"};
    opt.PartExt = ".VX_PRT";
    opt.AssyExt = ".VX_ASM";
    std::string libPath, ext, file;
    opt.SearchSubDirs = false;
    EXPECT_FALSE(CheckIfPartExistsExt("C0805", opt, libPath, ext, file));
    opt.SearchSubDirs = true;
    ASSERT_TRUE(CheckIfPartExistsExt("C0805", opt, libPath, ext, file));
    EXPECT_EQ(libPath, FixtureDir() + "lib1/sub/deeper/");
    EXPECT_EQ(ext, ".VX_ASM");
}

TEST(CheckIfPartExists, NameWithFolderMustExistThere) {
    TPartSearchOptions opt;
    opt.SearchPaths = {FixtureDir() + "lib2"};
    opt.PartExt = ".VX_PRT";
    opt.AssyExt = ".VX_ASM";
    std::string libPath, ext, file;
    ASSERT_TRUE(CheckIfPartExistsExt(FixtureDir() + "xrefparts/resistor", opt, libPath, ext, file));
    EXPECT_EQ(libPath, FixtureDir() + "xrefparts/");
    EXPECT_EQ(ext, ".VX_ASM");
    EXPECT_EQ(file, FixtureDir() + "xrefparts/Resistor.VX_ASM");
    // A folder name is not looked for in the search folders, and a missing file is not found.
    EXPECT_FALSE(CheckIfPartExistsExt(FixtureDir() + "xrefparts/R0603", opt, libPath, ext, file));
    EXPECT_EQ(libPath, FixtureDir() + "xrefparts/");
    EXPECT_EQ(ext, "");
}

TEST(CheckIfPartExists, EmptySearchEntryIsSkipped) {
    TPartSearchOptions opt;
    opt.SearchPaths = {"", FixtureDir() + "lib2"};
    opt.PartExt = ".VX_PRT";
    opt.AssyExt = ".VX_ASM";
    TStringList log;
    opt.VerifyLog = &log;
    std::string libPath, ext, file;
    EXPECT_FALSE(CheckIfPartExistsExt("NoSuchPart", opt, libPath, ext, file));
    EXPECT_FALSE(LogHas(log, "Checking for : NoSuchPart.VX_PRT in : /"));
    EXPECT_TRUE(LogHas(log, "Checking for : NoSuchPart.VX_PRT in : " + FixtureDir() + "lib2/"));
}

TEST(FileExistsRecursive, SortedDepthFirstWalkSurvivesSymlinkLoops) {
    ScratchDir dir;
    Touch(dir.Path / "b" / "x" / "part.VX_PRT");
    Touch(dir.Path / "a" / "deep" / "part.VX_PRT");
    fs::create_directory_symlink(dir.Path, dir.Path / "a" / "loop");

    std::string found, file;
    TStringList log;
    ASSERT_TRUE(FileExistsRecursive("part.VX_PRT", dir.Str(), true, found, file, &log));
    // "a" before "b"; inside "a", "deep" before "loop"
    EXPECT_EQ(found, dir.Str() + "a/deep/");

    std::string none = "unchanged";
    EXPECT_FALSE(FileExistsRecursive("missing.VX_PRT", dir.Str(), true, none, file, &log));
    EXPECT_EQ(none, "unchanged");
}

TEST(FileExistsRecursive, EmptyBaseFolderIsNoSearch) {
    std::string found, file;
    TStringList log;
    EXPECT_FALSE(FileExistsRecursive("passwd", "", true, found, file, &log));
    EXPECT_EQ(log.Count(), 0);
}

TEST(FileExistsRecursive, UnreadableFolderGivesOneLogLine) {
    std::string found, file;
    TStringList log;
    EXPECT_FALSE(FileExistsRecursive("p.VX_PRT", "/no/such/folder", true, found, file, &log));
    ASSERT_EQ(log.Count(), 2);
    EXPECT_EQ(log[1].rfind("Error in File Exists check for : /no/such/folder/, Error Code : ", 0), 0u);
}

// Package names and part numbers are the library's own spellings: names that
// differ in letter case are packages (and part numbers) of their own; a part
// number is looked up letter case aside, taking the library's spelling.
TEST(LibraryEntryIndex, SeveralPartNumbersUnderOnePackage) {
    TLibraryEntryIndex idx;
    idx.Add("RECTMM", "R1");
    idx.Add("RECTMM", "C7");
    idx.Add("RECTMM", "R1"); // same pair again
    idx.Add("rectmm", "r1"); // another package
    idx.Add("CYL", "X");
    idx.Add("CYL", "x");
    idx.Add("BOX", "Y");
    EXPECT_TRUE(idx.HasSeveralEntries("RECTMM"));
    EXPECT_FALSE(idx.HasSeveralEntries("RectMM"));
    EXPECT_FALSE(idx.HasSeveralEntries("rectmm"));
    EXPECT_TRUE(idx.HasSeveralEntries("CYL"));
    EXPECT_FALSE(idx.HasSeveralEntries("BOX"));
    EXPECT_FALSE(idx.HasSeveralEntries("NONE"));
    EXPECT_TRUE(idx.HasPackage("rectmm"));
    EXPECT_FALSE(idx.HasPackage("RectMM"));
    EXPECT_TRUE(idx.UsesPairPart("RECTMM", "c7"));
    EXPECT_FALSE(idx.UsesPairPart("RECTMM", "Z9"));
    EXPECT_TRUE(idx.UsesPairPart("CYL", "X"));
    EXPECT_FALSE(idx.UsesPairPart("BOX", "Y"));
    EXPECT_EQ(idx.ListedPartNumber("RECTMM", "c7"), "C7");
    EXPECT_EQ(idx.ListedPartNumber("CYL", "x"), "x");
    EXPECT_EQ(idx.ListedPartNumber("CYL", "X"), "X");
    EXPECT_EQ(idx.ListedPartNumber("RECTMM", "Z9"), "Z9");
    EXPECT_EQ(idx.ListedPartNumber("NONE", "q"), "q");
    EXPECT_EQ(PairPartName("RECTMM", "R/1:a"), "RECTMM_R_1_a");
}

// Packages told apart by their names as written never share a file name:
// the first keeps the clean name, later ones are numbered past every name a
// package has or is to get; the same package (letter case aside, with the
// same part number) always gets its first answer; names that differ only in
// letter case are packages of their own, and so are part numbers.
TEST(AutoPartNames, PackagesThatCleanAlikeGetNumberedNames) {
    TAutoPartNames names;
    names.Reserve("A_B");
    names.Reserve("A_B_2"); // a package of that very name is still to come
    const struct {
        const char* Package;
        const char* PartNumber;
        const char* Clean;
        const char* Name;
        const char* BecauseOf;
    } kCases[] = {
        {"A_B", "", "A_B", "A_B", ""},
        {"A:B", "", "A_B", "A_B_3", "A_B"},
        {"A:B", "", "A_B", "A_B_3", "A_B"},
        {"a:b", "", "a_b", "a_b_4", "A_B"},
        {"a*b", "", "a_b", "a_b_5", "A_B"},
        {"A_B_2", "", "A_B_2", "A_B_2", ""},
        {"A:B", "P1", "A_B_P1", "A_B_P1", ""},
        {"A*B", "P1", "A_B_P1", "A_B_P1_2", "A:B with part number P1"},
        {"A:B", "p1", "A_B_p1", "A_B_p1_3", "A:B with part number P1"},
    };
    for (const auto& c : kCases) {
        std::string because = "unset";
        EXPECT_EQ(names.NameFor(c.Package, c.PartNumber, c.Clean, &because), c.Name) << c.Package;
        EXPECT_EQ(because, c.BecauseOf) << c.Package;
    }
}
