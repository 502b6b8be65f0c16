// Finding placements of the list by their texts.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"

TEST(PlacementListLookups, ExactAndCaseFreeLookUpsFindTheFirstMatch) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& r1 = AddPlacement(list, "R1", "RES");
    r1.FPartName = "Res0603";
    r1.FComment = "10k";
    r1.FDisplayName = "Pull-up";
    r1.fUniqueId = "Id1";
    r1.FActualPart = "/parts/res.VX_PRT";
    r1.FAttributeName = "IdfPart_0";
    TIdfPartPlacementObject& r2 = AddPlacement(list, "R2", "res");
    r2.FPartName = "RES0603";
    r2.FComment = "10K";
    r2.fFootprint = "R0603";
    r2.FActualPart = "/parts/RES.vx_asm";

    struct Case {
        const char* name;
        int found;
        int expected;
    };
    // Only the designator lookup needs the exact case. The others match without regard to case and
    // return the first hit, so both the package "Res" and the comment "10K" find R1 at index 0.
    // The extension-free lookup matches "/parts/RES" to "/parts/res.VX_PRT". Any lookup without a
    // match returns -1.
    const std::vector<Case> cases = {
        {"des exact", list.GetIndexOfDes("R2"), 1},
        {"des other case", list.GetIndexOfDes("r1"), -1},
        {"package", list.GetIndexOfPackageName("Res"), 0},
        {"display name", list.GetIndexOfDisplayName("PULL-UP"), 0},
        {"footprint", list.GetIndexOfFootprint("r0603"), 1},
        {"part name", list.GetIndexOfPartName("res0603"), 0},
        {"comment", list.GetIndexOfComment("10K"), 0},
        {"unique id", list.GetIndexOfUniqueId("ID1"), 0},
        {"actual part", list.GetIndexOfActualPart("/PARTS/RES.VX_ASM"), 1},
        {"actual part without extension", list.GetIndexOfActualPartNoExt("/parts/RES"), 0},
        {"package and part number", list.GetIndexOfPackageNameAndPartNumber("RES", "10k"), 0},
        {"missing", list.GetIndexOfComment("22k"), -1},
        {"no bottom part", list.GetIndexOfFirstBottomPart(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.name;

    // With no bottom part in the list, the Z lookup gives -1.0.
    EXPECT_EQ(list.GetZValForFirstBottomPart(), -1.0);
    // The fourth argument false places U1 on the bottom, making it the first bottom part.
    TIdfPartPlacementObject& u1 = AddPlacement(list, "U1", "SOIC8", false);
    u1.FZ = 0.16;
    u1.fSchParams = "Value=LM358";
    EXPECT_EQ(list.GetIndexOfFirstBottomPart(), 2);
    EXPECT_EQ(list.GetZValForFirstBottomPart(), 0.16);
    // The schematic parameter lookup ignores case in both the name and the value of "Value=LM358".
    EXPECT_EQ(list.GetIndexOfPartBySchParameterNameAndValue("value", "lm358"), 2);

    // Attribute names and designator prefixes are matched with their exact case, and an empty list
    // has no prefix in use.
    EXPECT_TRUE(list.AttributeNameExists("IdfPart_0"));
    EXPECT_FALSE(list.AttributeNameExists("idfpart_0"));
    EXPECT_TRUE(list.DesPrefixInUse('U'));
    EXPECT_FALSE(list.DesPrefixInUse('u'));
    EXPECT_FALSE(TIdfPartPlacementObjectList().DesPrefixInUse('R'));
}

TEST(PlacementListLookups, FieldsForADesignatorAndDesignatorsForAName) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& r1 = AddPlacement(list, "R1", "RES");
    r1.FComment = "10k";
    r1.FPartConfig = "Small";
    r1.FPartName = "res";
    TIdfPartPlacementObject& r2 = AddPlacement(list, "R2", "RES");
    r2.FPartName = "RES";
    r2.fFootprint = "R0603";
    AddPlacement(list, "R3", "CAP").fFootprint = "r0603";

    EXPECT_EQ(list.GetCommentForDes("R1"), "10k");
    EXPECT_EQ(list.GetPackageNameForDes("R3"), "CAP");
    EXPECT_EQ(list.GetConfigForDes("R1"), "Small");
    EXPECT_EQ(list.GetFootprintForDes("R2"), "R0603");
    // The designator is looked up with its exact case. An unknown one reaches the list with index
    // -1, which raises EListError reporting that index.
    EXPECT_THROW(list.GetCommentForDes("r1"), EListError);
    try {
        list.GetFootprintForDes("X1");
        FAIL() << "an unknown designator must raise";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
    }

    // These return the last placement whose name matches without regard to case. "Res" matches
    // both "res" and "RES", giving R2. A name with no match gives an empty string.
    EXPECT_EQ(list.GetDesForPartName("Res"), "R2"); // the last match
    EXPECT_EQ(list.GetDesForFootprint("R0603"), "R3");
    EXPECT_EQ(list.GetDesForPartName("cap"), "");
}
