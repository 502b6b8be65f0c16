// The STEP model data of a placement.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"

TEST(PlacementStepData, StepLineReadsBack) {
    TIdfPartPlacementObject p("U1", "SO/8:W", "", 0, 0, 0, false);
    p.AddOffsetData(1.5, -2, 0.000001, 90, 0, -45);
    const std::string line = p.GetStepData("OpenCascade");
    // The line is package=side, three offsets, three rotations, then the source. '/' and ':' in
    // the package become '_', the false side argument gives BOTTOM, and 0.000001 is written as
    // "1E-6".
    EXPECT_EQ(line, "SO_8_W=BOTTOM,1.5,-2,1E-6,90,0,-45,OpenCascade");

    TIdfPartPlacementObject q;
    // Reading the line back restores all six values, maps "OpenCascade" to ssOPENCASCADE and sets
    // fHasRotationsOrOffsets, while FIsOffset stays false.
    EXPECT_TRUE(q.LoadStepRotationAndOffsetData(line));
    EXPECT_EQ(q.FXOffset, 1.5);
    EXPECT_EQ(q.FYOffset, -2);
    EXPECT_EQ(q.FZOffset, 0.000001);
    EXPECT_EQ(q.FXRot, 90);
    EXPECT_EQ(q.FYRot, 0);
    EXPECT_EQ(q.FZRot, -45);
    EXPECT_EQ(q.fStepModelSource, ssOPENCASCADE);
    EXPECT_TRUE(q.fHasRotationsOrOffsets);
    EXPECT_FALSE(q.FIsOffset);

    // The source is matched case-insensitively. With all values zero, the flag is cleared.
    EXPECT_TRUE(q.LoadStepRotationAndOffsetData("P=TOP,0,0,0,0,0,0,ewdraw"));
    EXPECT_EQ(q.fStepModelSource, ssEWDRAW);
    EXPECT_FALSE(q.fHasRotationsOrOffsets);
    // A ninth field still parses but makes the source ssUNKNOWN.
    EXPECT_TRUE(q.LoadStepRotationAndOffsetData("P=TOP,0,0,0,0,0,0,Altium,extra"));
    EXPECT_EQ(q.fStepModelSource, ssUNKNOWN);
}

TEST(PlacementStepData, StepLineUsesTheDecimalSeparatorBothWays) {
    ScopedDecimalSeparator comma(',');
    TIdfPartPlacementObject p("U1", "PKG", "", 0, 0, 0, true);
    p.AddOffsetData(1.5, 0, 0, 0, 0, 0);
    const std::string line = p.GetStepData("Unknown");
    // With a comma decimal separator, 1.5 is written as "1,5" in quotes so that the comma does not
    // split the field, and reading it back gives 1.5 again.
    EXPECT_EQ(line, "PKG=TOP,\"1,5\",0,0,0,0,0,Unknown");
    TIdfPartPlacementObject q;
    EXPECT_TRUE(q.LoadStepRotationAndOffsetData(line));
    EXPECT_EQ(q.FXOffset, 1.5);
}

TEST(PlacementStepData, ShortOrBadLinesLeaveTheValuesAsTheyWere) {
    TIdfPartPlacementObject p;
    p.AddOffsetData(1, 2, 3, 4, 5, 6);
    p.fStepModelSource = ssEWDRAW;
    // Seven fields return false, and a field that is not a number throws EConvertError. Neither
    // case changes any value or the source, so the line is checked before anything is assigned.
    EXPECT_FALSE(p.LoadStepRotationAndOffsetData("P=TOP,9,9,9,9,9,OPENCASCADE"));
    EXPECT_THROW(p.LoadStepRotationAndOffsetData("P=TOP,9,9,9,x,9,9,OPENCASCADE"), EConvertError);
    EXPECT_EQ(p.FXOffset, 1);
    EXPECT_EQ(p.FYOffset, 2);
    EXPECT_EQ(p.FZOffset, 3);
    EXPECT_EQ(p.FXRot, 4);
    EXPECT_EQ(p.FYRot, 5);
    EXPECT_EQ(p.FZRot, 6);
    EXPECT_EQ(p.fStepModelSource, ssEWDRAW);
}

TEST(PlacementStepData, StepModelLinesFromFileOrList) {
    TempDir dir;
    const std::string file = dir.Write("part.step", "ISO-10303-21;\nEND-ISO-10303-21;\n");
    TIdfPartPlacementObject p;
    p.fStepModel->Add("old");
    // The file's lines replace the old model, and the transform line is applied, setting FZOffset
    // to 1.
    EXPECT_FALSE(p.AddStepData("P=TOP,0,0,1,0,0,0,x", file)); // the flag is not set here
    EXPECT_EQ(p.fStepModel->ToVector(), (std::vector<std::string>{"ISO-10303-21;", "END-ISO-10303-21;"}));
    EXPECT_EQ(p.FZOffset, 1);
    p.fHasStepModel = true;
    // The result follows fHasStepModel. A missing file and a short line leave the two model lines
    // as they were.
    EXPECT_TRUE(p.AddStepData("short", dir.Path() + "missing.step"));
    EXPECT_EQ(p.fStepModel->Count(), 2);

    TIdfPartPlacementObject q;
    TStringList empty, lines;
    // An empty line list returns false. Otherwise the lines are copied into the model.
    EXPECT_FALSE(q.AddStepDataExt("P=TOP,0,0,0,0,0,0,x", empty));
    lines.Add("a");
    EXPECT_TRUE(q.AddStepDataExt("P=TOP,0,0,0,0,0,0,x", lines));
    EXPECT_EQ(q.fStepModel->ToVector(), std::vector<std::string>{"a"});
}

TEST(PlacementStepData, OffsetAndRotationTests) {
    struct Case {
        double xo, yo, zo, xr, yr, zr;
        bool offsets, rotations, quarterTurns;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0, 0, false, false, true},
        {0.0001, 0, 0, 0, 0, 0, false, false, true},
        {0, 0, 0.00011, 0, 0, 0, true, false, true},
        {0, 0, 0, 0, 0, 0.01, false, true, true},
        {0, 0, 0, -90.05, 180, 359.95, false, true, true},
        {0, 0, 0, 45, 0, 0, false, true, false},
    };
    for (const Case& c : cases) {
        TIdfPartPlacementObject p;
        p.AddOffsetData(c.xo, c.yo, c.zo, c.xr, c.yr, c.zr);
        SCOPED_TRACE(testing::Message() << c.zo << " " << c.xr << " " << c.zr);
        EXPECT_EQ(p.CheckForStepModelOffsets(), c.offsets);
        EXPECT_EQ(p.CheckForStepModelRotations(), c.rotations);
        EXPECT_EQ(p.CheckStepModelForOffsetsAndRotations(), c.offsets || c.rotations);
        EXPECT_EQ(p.CheckFor90DegreeIncrementRotations(), c.quarterTurns);
    }
}

TEST(PlacementStepData, AdjustToEcadOriginLeavesNoRotationsWhenOffsetsExist) {
    TIdfPartPlacementObject p;
    bool noOffsets = true, noRotations = true;
    p.AddOffsetData(0.2, 0, 0, 45, 0, 0);
    // An offset of 0.2 is above the 0.1 tolerance, so noOffsets becomes false and the call returns
    // true.
    EXPECT_TRUE(p.Adjust3dPartToMatchEcadOriginAndOrientation(0.1, noOffsets, noRotations));
    EXPECT_FALSE(noOffsets);
    EXPECT_TRUE(noRotations); // untouched

    // AddOffsetData replaces all six values from the previous call.
    p.AddOffsetData(0.05, 0, 0, 45, 0, 0);
    // An offset of 0.05 is within tolerance, so noOffsets is set back to true and the 45-degree
    // turn clears noRotations.
    EXPECT_TRUE(p.Adjust3dPartToMatchEcadOriginAndOrientation(0.1, noOffsets, noRotations));
    EXPECT_TRUE(noOffsets);
    EXPECT_FALSE(noRotations);

    p.AddOffsetData(0, 0, 0, 0.1, 0, -0.05);
    // Rotations of 0.1 and -0.05 are within the 0.1 tolerance and there is no offset, so the call
    // returns false and noRotations is true.
    EXPECT_FALSE(p.Adjust3dPartToMatchEcadOriginAndOrientation(0.1, noOffsets, noRotations));
    EXPECT_TRUE(noRotations);
}
