// The part files of a placement list: found, dropped when missing, copied
// under the designators' names.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/PlacementTestSupport.h"
#include "tests/support/TempDir.h"

// RemoveObjectsWithNoActualPart drops each placement whose FActualPart file does not exist and
// appends that path to the given list. The paths are expected in reverse list order, gone3 before
// gone1, while the surviving placement keeps its place.
TEST(PlacementListPartFiles, RemoveObjectsWithNoActualPart) {
    TempDir dir;
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "U1").FActualPart = dir.File("gone1.prt");
    AddPlacement(list, "U2").FActualPart = dir.Write("here.prt", "x");
    AddPlacement(list, "U3").FActualPart = dir.File("gone3.prt");
    TStringList removed;
    EXPECT_TRUE(list.RemoveObjectsWithNoActualPart(removed));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->FDes, "U2");
    EXPECT_EQ(removed.ToVector(), (std::vector<std::string>{dir.File("gone3.prt"), dir.File("gone1.prt")}));

    // The list is emptied first so that the zero count below shows only what the second call
    // added.
    removed.Clear();
    // The call still returns true when every part file is present and nothing is dropped.
    EXPECT_TRUE(list.RemoveObjectsWithNoActualPart(removed)); // all there: nothing removed
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(removed.Count(), 0);
}

// CopyPartsAndReNameWithDes copies each existing part file into the folder. It names the copy
// after the designator with '/' turned into '_' and the source extension kept, then points
// FActualPart at the copy. For example, "../U1" with part.PRT becomes ".._U1.PRT". The folder is
// joined to the names with a plain +, so it has to end in a separator.
TEST(PlacementListPartFiles, CopiesNamedAfterDesignatorsStayInTheFolder) {
    TempDir dir;
    const std::string out = dir.MakeDir("out/inner");
    const std::string source = dir.Write("lib/part.PRT", "part");
    const std::string plain = dir.Write("lib/plain", "plain");
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "../U1").FActualPart = source;
    AddPlacement(list, "A/B").FActualPart = source;
    AddPlacement(list, "..").FActualPart = plain;
    AddPlacement(list, "U4").FActualPart = dir.File("lib/missing.prt"); // skipped
    // The log is preset so that a successful copy can be seen to leave it unchanged.
    std::string log = "kept";
    EXPECT_TRUE(list.CopyPartsAndReNameWithDes(out, log));
    EXPECT_EQ(log, "kept");
    EXPECT_EQ(list.Items(0)->FActualPart, out + ".._U1.PRT");
    EXPECT_EQ(list.Items(1)->FActualPart, out + "A_B.PRT");
    // A designator of ".." with an extension-less source becomes "__" rather than "..", so the
    // copy cannot name the parent folder.
    EXPECT_EQ(list.Items(2)->FActualPart, out + "__");
    // A placement whose source file is missing keeps its old FActualPart, and no copy is made for
    // it.
    EXPECT_EQ(list.Items(3)->FActualPart, dir.File("lib/missing.prt"));
    EXPECT_EQ(ReadFileText(out + ".._U1.PRT"), "part");
    EXPECT_EQ(ReadFileText(out + "A_B.PRT"), "part");
    EXPECT_EQ(ReadFileText(out + "__"), "plain");
    // Only "inner" sits under "out", so the "../U1" copy landed inside the folder and not one
    // level up.
    EXPECT_EQ(ListFolder(dir.File("out")), std::vector<std::string>{"inner"}); // nothing above the folder
    EXPECT_FALSE(DirectoryExists(out + "A"));

    // A file already there is never replaced; a missing folder fails the copy.
    TIdfPartPlacementObjectList again;
    // The plain source has no extension, so "A/B" now maps to "A_B", a different name from the
    // "A_B.PRT" made earlier.
    AddPlacement(again, "A/B").FActualPart = plain;
    AddPlacement(again, "U5").FActualPart = plain;
    EXPECT_TRUE(again.CopyPartsAndReNameWithDes(out, log));
    EXPECT_EQ(ReadFileText(out + "A_B"), "plain");
    EXPECT_EQ(ReadFileText(out + "A_B.PRT"), "part");
    // A destination folder that does not exist makes the call return false.
    EXPECT_FALSE(again.CopyPartsAndReNameWithDes(dir.File("nowhere"), log));
    // The failed call leaves FActualPart at the path set by the earlier successful copy.
    EXPECT_EQ(again.Items(1)->FActualPart, out + "U5");
}

// PartExistsCheck and PartExistsCheckAlt take the placement index, the search folders, a part
// extension, an assembly extension and a UseXref flag. PartExistsCheck also takes a sub-folder
// flag. When they find the file, they report where it was found and with which extension through
// the last two arguments.
TEST(PlacementListPartFiles, PartExistsCheckWithAndWithoutCrossReference) {
    TempDir dir;
    const std::string xref = dir.MakeDir("xref");
    const std::string search = dir.MakeDir("search");
    const std::string deep = dir.MakeDir("search/deep");
    dir.Write("xref/Res.prt", "x");
    dir.Write("search/Cap.asm", "x");
    dir.Write("search/deep/Ind.prt", "x");
    TStringList folders;
    folders.Add(search);

    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& inXref = AddPlacement(list, "R1");
    // The name is lower case while the file on disk is "Res.prt", so the lookup has to ignore
    // case.
    inXref.FPartName = "res"; // found whatever its case on disk
    inXref.FPartFolder = dir.Path() + "xref";
    inXref.FPartExt = ".prt";
    TIdfPartPlacementObject& onPath = AddPlacement(list, "C1");
    onPath.FPartName = "Cap";
    onPath.FPartExt = ".asm";
    TIdfPartPlacementObject& nested = AddPlacement(list, "L1");
    nested.FPartName = "Ind";
    nested.FPartExt = ".prt";

    std::string folder, ext;
    // The extensions ".x" and ".y" match nothing, so the success comes from the cross-reference
    // folder and the placement's own ".prt".
    EXPECT_TRUE(list.PartExistsCheck(0, folders, ".x", ".y", true, false, folder, ext));
    EXPECT_EQ(folder, xref);
    EXPECT_EQ(ext, ".prt");
    folder = ext = "";
    EXPECT_TRUE(list.PartExistsCheckAlt(0, folders, ".x", ".y", true, folder, ext));
    EXPECT_EQ(folder, xref);
    EXPECT_EQ(ext, ".prt");
    inXref.FPartFolder = search; // a cross-reference folder is the only place looked in
    // Res exists only in xref, so both calls fail once FPartFolder points at search, even with
    // sub-folders turned on.
    EXPECT_FALSE(list.PartExistsCheck(0, folders, ".prt", ".asm", true, true, folder, ext));
    EXPECT_FALSE(list.PartExistsCheckAlt(0, folders, ".prt", ".asm", true, folder, ext));

    // Without a cross-reference folder: the placement's own extension on the search folders.
    folder = ext = "";
    // C1 has no FPartFolder, so with UseXref its own ".asm" is looked for in the search folders,
    // and the ".prt" and ".x" arguments are ignored.
    EXPECT_TRUE(list.PartExistsCheck(1, folders, ".prt", ".x", true, false, folder, ext));
    EXPECT_EQ(folder, search);
    EXPECT_EQ(ext, ".asm");
    folder = ext = "";
    EXPECT_TRUE(list.PartExistsCheckAlt(1, folders, ".prt", ".x", true, folder, ext));
    EXPECT_EQ(folder, search);
    EXPECT_EQ(ext, ".asm");

    // Without UseXref: the part extension, then the assembly extension.
    folder = ext = "";
    // Without UseXref, Cap.prt is tried first and is not found, then Cap.asm is found, so the
    // reported extension is ".asm".
    EXPECT_TRUE(list.PartExistsCheck(1, folders, ".prt", ".asm", false, false, folder, ext));
    EXPECT_EQ(ext, ".asm");
    folder = ext = "";
    EXPECT_TRUE(list.PartExistsCheckAlt(1, folders, ".prt", ".asm", false, folder, ext));
    EXPECT_EQ(folder, search);
    EXPECT_EQ(ext, ".asm");
    // Neither Cap.prt nor Cap.x exists, so the Alt check fails.
    EXPECT_FALSE(list.PartExistsCheckAlt(1, folders, ".prt", ".x", false, folder, ext));

    // Sub-folders only when asked.
    EXPECT_FALSE(list.PartExistsCheck(2, folders, ".prt", ".asm", false, false, folder, ext));
    EXPECT_TRUE(list.PartExistsCheck(2, folders, ".prt", ".asm", false, true, folder, ext));
    EXPECT_EQ(folder, deep);
    // With UseXref and no FPartFolder, L1's own ".prt" is looked for in the search folders without
    // sub-folders, so the check fails.
    EXPECT_FALSE(list.PartExistsCheck(2, folders, ".prt", ".asm", true, false, folder, ext));
    // Index 3 is past the last of the three placements, so the check throws EListError.
    EXPECT_THROW(list.PartExistsCheck(3, folders, ".prt", ".asm", false, false, folder, ext), EListError);
}
