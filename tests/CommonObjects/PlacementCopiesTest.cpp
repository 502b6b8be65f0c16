// Copies, updates and transforms of one placement.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"

namespace {

// Body returns a list that owns its records, holds one line, and carries a name and height. A copy
// of it can then be told apart from the original by those two values and by its own ownership
// flag.
std::shared_ptr<TBoardOutlineObjectList> Body(const std::string& name, double height) {
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->SetOwnsObjects(true);
    body->ListName = name;
    body->BodyHeight = height;
    body->AddLine(0, 0, 1, 0);
    return body;
}

// A placement with every field that UpdateFromObject takes or leaves set.
std::shared_ptr<TIdfPartPlacementObject> FullPlacement() {
    // The constructor takes designator, package, comment, X, Y, rotation and the top-side flag in
    // that order, as the FDes to FTop checks below show; false puts this part on the bottom.
    auto p = std::make_shared<TIdfPartPlacementObject>("U1", "SOIC8", "LM358", 1, 2, 90, false);
    p->FDisplayName = "Amp";
    p->FZ = 0.5;
    p->FHeight = 1.75;
    p->FPartFolder = "/parts/";
    p->FPartName = "soic8";
    p->FPartExt = ".VX_PRT";
    p->FPartConfig = "Default";
    p->FPdmKey = "K1";
    p->fStepFileName = "soic8.step";
    p->FAttributeName = "IdfPart_0";
    p->FAutoPart = true;
    p->FIdfOffset = 0.1;
    p->FActualPart = "/parts/soic8.VX_PRT";
    p->fFootprint = "SO8";
    p->OutlineList().AddLine(0, 0, 5, 0);
    p->OutlineList().ListName = "SOIC8";
    p->fSubAssyIndex = 3;
    p->fSchParams = "Value=10k";
    p->FIsOffset = true;
    p->fDesListByComment->Add("U1");
    p->fDesListByFootprint->Add("U1");
    p->fDesListByParameter->Add("U1");
    p->fStepModel->Add("ISO-10303-21;");
    // AddOffsetData takes the X, Y and Z offsets, then the X, Y and Z rotations, and it also sets
    // FIsOffset.
    p->AddOffsetData(0.5, 0, 0, 0, 0, 90);
    p->fStepModelSource = ssEWDRAW;
    p->fSilkScreen->AddLine(0, 0, 0, 1);
    p->fBodies->Add(Body("Body1", 2));
    p->fHasCoordSys = true;
    p->fHasStepModel = true;
    p->FIsElectrical = false;
    p->fBomData = "bom";
    // not copied
    p->FPlaceSectionIndex = 7;
    p->FUpdateAction = uaMOVE;
    p->FCompareStatus = csMOVEDINOTHERLIST;
    p->fStepOriginOffsetX = 4;
    p->fPartColour = 0xFF;
    p->fUniqueId = "id";
    // The bottom silk screen is filled so the checks can show that only the top silk screen list
    // is taken over.
    p->fSilkScreenBottom->AddLine(0, 0, 1, 1);
    p->fBoardRegion = "Region";
    return p;
}

} // namespace

TEST(PlacementCopies, UpdateFromObjectTakesTheListedFieldsAsCopies) {
    auto source = FullPlacement();
    // The target starts on the top side with a record of its own in the outline and a designator
    // in its comment list, so the checks can tell replaced contents from appended ones.
    TIdfPartPlacementObject target("X9", "OLD", "", 0, 0, 0, true);
    target.OutlineList().AddLine(9, 9, 8, 8);
    target.OutlineList().ListName = "kept";
    target.fDesListByComment->Add("X9");
    target.UpdateFromObject(*source);

    EXPECT_EQ(target.FDes, "U1");
    EXPECT_EQ(target.FPackageName, "SOIC8");
    EXPECT_EQ(target.FComment, "LM358");
    EXPECT_EQ(target.FDisplayName, "Amp");
    EXPECT_EQ(target.FX, 1);
    EXPECT_EQ(target.FY, 2);
    EXPECT_EQ(target.FZ, 0.5);
    EXPECT_EQ(target.FRotation, 90);
    EXPECT_EQ(target.FHeight, 1.75);
    EXPECT_FALSE(target.FTop);
    // The three part-path pieces are joined so one check covers folder, name and extension
    // together.
    EXPECT_EQ(target.FPartFolder + target.FPartName + target.FPartExt, "/parts/soic8.VX_PRT");
    EXPECT_EQ(target.FPartConfig, "Default");
    EXPECT_EQ(target.FPdmKey, "K1");
    EXPECT_EQ(target.fStepFileName, "soic8.step");
    EXPECT_EQ(target.FAttributeName, "IdfPart_0");
    EXPECT_TRUE(target.FAutoPart);
    EXPECT_EQ(target.FIdfOffset, 0.1);
    EXPECT_EQ(target.FActualPart, "/parts/soic8.VX_PRT");
    EXPECT_EQ(target.fFootprint, "SO8");
    EXPECT_EQ(target.fSubAssyIndex, 3);
    EXPECT_EQ(target.fSchParams, "Value=10k");
    EXPECT_TRUE(target.FIsOffset);
    EXPECT_EQ(target.fStepModelSource, ssEWDRAW);
    EXPECT_TRUE(target.fHasCoordSys);
    EXPECT_TRUE(target.fHasStepModel);
    // fHasRotationsOrOffsets is never assigned on the source here, yet the target ends with it
    // true after taking the offset data.
    EXPECT_TRUE(target.fHasRotationsOrOffsets);
    EXPECT_FALSE(target.FIsElectrical);
    EXPECT_EQ(target.fBomData, "bom");
    EXPECT_EQ(target.FXOffset, 0.5);
    EXPECT_EQ(target.FZRot, 90);

    // The outline's elements are replaced by copies; its properties stay.
    ASSERT_EQ(target.OutlineList().Count(), 1);
    EXPECT_EQ(target.OutlineList().GetRecord(0)->X2, 5);
    // The record is a new object, not the source's pointer, so the outline's elements are deep
    // copies.
    EXPECT_NE(target.OutlineList().GetRecord(0), source->OutlineList().GetRecord(0));
    EXPECT_EQ(target.OutlineList().ListName, "kept");
    // Lists are appended to.
    EXPECT_EQ(target.fDesListByComment->ToVector(), (std::vector<std::string>{"X9", "U1"}));
    EXPECT_EQ(target.fStepModel->Count(), 1);
    EXPECT_EQ(target.fSilkScreen->Count(), 1);
    ASSERT_EQ(target.fBodies->Count(), 1);
    // The body is a new list carrying the source's name and height, and it owns its records like
    // the source body does.
    EXPECT_NE(target.fBodies->Items(0), source->fBodies->Items(0));
    EXPECT_EQ(target.fBodies->Items(0)->ListName, "Body1");
    EXPECT_EQ(target.fBodies->Items(0)->BodyHeight, 2);
    EXPECT_TRUE(target.fBodies->Items(0)->OwnsObjects());

    // Not taken.
    EXPECT_EQ(target.FPlaceSectionIndex, 0);
    EXPECT_EQ(target.FUpdateAction, uaNONE);
    EXPECT_EQ(target.FCompareStatus, csNONE);
    EXPECT_EQ(target.fStepOriginOffsetX, 0);
    EXPECT_EQ(target.fPartColour, 0u);
    EXPECT_EQ(target.fUniqueId, "");
    EXPECT_EQ(target.fSilkScreenBottom->Count(), 0);
    EXPECT_EQ(target.fBoardRegion, "");

    // Changing the copy leaves the source as it was.
    target.OutlineList().GetRecord(0)->X2 = 50;
    target.fBodies->Items(0)->ListName = "changed";
    EXPECT_EQ(source->OutlineList().GetRecord(0)->X2, 5);
    EXPECT_EQ(source->fBodies->Items(0)->ListName, "Body1");
}

TEST(PlacementCopies, CreateFromObjectAndUpdatingFromItself) {
    auto source = FullPlacement();
    // CreateFromObject returns a fresh placement with the same taken fields and an outline that
    // owns its records. FPlaceSectionIndex is again left at zero.
    auto copy = TIdfPartPlacementObject::CreateFromObject(*source);
    EXPECT_EQ(copy->FDes, "U1");
    EXPECT_EQ(copy->OutlineList().Count(), 1);
    EXPECT_TRUE(copy->OutlineList().OwnsObjects());
    EXPECT_EQ(copy->FPlaceSectionIndex, 0);

    // A placement updated from itself keeps its outline and lists as they were.
    source->UpdateFromObject(*source);
    EXPECT_EQ(source->OutlineList().Count(), 1);
    EXPECT_EQ(source->fDesListByComment->Count(), 1);
    EXPECT_EQ(source->fBodies->Count(), 1);
}

TEST(PlacementCopies, StepDataUpdatesResetAndSmallEdits) {
    TIdfPartPlacementObject source, target;
    source.AddOffsetData(1, 2, 3, 0, 0, 45);
    source.fStepModel->Add("line");
    EXPECT_TRUE(source.FIsOffset);
    // UpdateStepDataFromObject takes the step model lines, offsets and rotations, and sets
    // fHasRotationsOrOffsets. FIsOffset stays false on the target even though it is true on the
    // source.
    target.UpdateStepDataFromObject(source);
    EXPECT_EQ(target.fStepModel->Count(), 1);
    EXPECT_EQ(target.FYOffset, 2);
    EXPECT_EQ(target.FZRot, 45);
    EXPECT_TRUE(target.fHasRotationsOrOffsets);
    EXPECT_FALSE(target.FIsOffset);
    // ResetRotationsAndOffsets zeroes the offsets and the Z rotation checked here, and clears
    // fHasRotationsOrOffsets.
    target.ResetRotationsAndOffsets();
    EXPECT_EQ(target.FXOffset + target.FYOffset + target.FZOffset + target.FZRot, 0);
    EXPECT_FALSE(target.fHasRotationsOrOffsets);

    TIdfPartPlacementObject p("R1", "RES", "10k", 0, 0, 0, true);
    // The attribute name joins designator and package with an underscore: "R1" + "_" + "RES" gives
    // "R1_RES".
    p.AssignPartAttributeName();
    EXPECT_EQ(p.FAttributeName, "R1_RES");
    // The package and the comment swap places, so "RES" and "10k" trade fields.
    p.ExchangePackageNameAndPartNumber();
    EXPECT_EQ(p.FPackageName, "10k");
    EXPECT_EQ(p.FComment, "RES");
}

TEST(PlacementTransforms, ScaleMovesAndRotationRules) {
    TIdfPartPlacementObject p("U1", "PKG", "", 2, 3, 90, true);
    p.FZ = 1;
    p.FHeight = 4;
    p.FIdfOffset = 0.5;
    p.AddOffsetData(1, 2, 3, 10, 20, 30);
    p.OutlineList().AddLine(1, 1, 2, 1);
    p.fSilkScreen->AddLine(0, 0, 0, 1);
    p.fSilkScreenBottom->AddLine(0, 0, 1, 0);
    p.fBodies->Add(Body("B", 3));

    // A factor of 2 doubles the position, Z, height, IDF offset, step offsets, outline and both
    // silk screens. X goes 2→4, Y 3→6, Z 1→2, height 4→8, IDF offset 0.5→1 and Z offset 3→6.
    // Rotations and bodies are not scaled.
    p.ApplyScaleFactorToObject(2);
    EXPECT_EQ(p.FX, 4);
    EXPECT_EQ(p.FY, 6);
    EXPECT_EQ(p.FZ, 2);
    EXPECT_EQ(p.FHeight, 8);
    EXPECT_EQ(p.FIdfOffset, 1);
    EXPECT_EQ(p.FZOffset, 6);
    EXPECT_EQ(p.FXRot, 10); // rotations are not scaled
    EXPECT_EQ(p.OutlineList().GetRecord(0)->X2, 4);
    EXPECT_EQ(p.fSilkScreen->GetRecord(0)->Y2, 2);
    EXPECT_EQ(p.fSilkScreenBottom->GetRecord(0)->X2, 2);
    EXPECT_EQ(p.fBodies->Items(0)->BodyHeight, 3); // bodies only on request
    // Bodies scale only through this call, so the height goes from 3 to 6.
    p.ApplyScaleFactorToBodies(2);
    EXPECT_EQ(p.fBodies->Items(0)->BodyHeight, 6);
    // Only the step model offsets change here: the Z offset goes from 6 to 3.
    p.ApplyScaleFactorToStepModelOffsets(0.5);
    EXPECT_EQ(p.FZOffset, 3);

    // The deltas are added to X and Y: 4+1=5 and 6−1=5.
    p.OffsetToObject(1, -1);
    EXPECT_EQ(p.FX, 5);
    EXPECT_EQ(p.FY, 5);
    // Only the outline records move. X1 was 1, became 2 after scaling, and 2+10 gives 12.
    p.OffsetToObjectOutlines(10, 0);
    EXPECT_EQ(p.OutlineList().GetRecord(0)->X1, 12);

    // Of these four angles, only ±360 become 0. Both 720 and −90 stay as given, so the method
    // neither takes a full modulo nor makes negative angles positive.
    const std::vector<std::pair<double, double>> normalised = {{360, 0}, {-360, 0}, {720, 720}, {-90, -90}};
    for (const auto& [given, expected] : normalised) {
        p.FRotation = given;
        p.NormaliseRotation();
        EXPECT_EQ(p.FRotation, expected) << given;
    }
    p.FRotation = 30;
    // 30 becomes 150, as 180 minus 30 would give.
    p.UpdateRotationForAltiumBottomPlacement();
    EXPECT_EQ(p.FRotation, 150);
}

TEST(PlacementTransforms, PlacementHeightTakesTheOffsetOnlyBeyondOneMillionth) {
    TIdfPartPlacementObject p("U1", "PKG", "", 2, 3, 0, true);
    // X and Y come back unchanged, and Z is the given base plus FIdfOffset. An offset of 5e-7 is
    // ignored, while 0.1 and −0.1 are added: 0.16+0.1 gives 0.26. EXPECT_DOUBLE_EQ is used because
    // these sums are not exact in binary floating point.
    for (const auto& [offset, z] :
         std::vector<std::pair<double, double>>{{5e-7, 0.16}, {0.1, 0.26}, {-0.1, 0.06}}) {
        p.FIdfOffset = offset;
        double x = 0, y = 0, zOut = 0;
        p.AssignPlacementCoords(0.16, x, y, zOut);
        EXPECT_EQ(x, 2);
        EXPECT_EQ(y, 3);
        EXPECT_DOUBLE_EQ(zOut, z) << offset;
        // AssignZVal stores the same Z result in FZ.
        p.AssignZVal(0.16);
        EXPECT_DOUBLE_EQ(p.FZ, z);
    }
}
