// Adding placements and changing many placements of the list at once.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"

TEST(PlacementListUpdates, AddingCopiesAndPlainPlacements) {
    TIdfPartPlacementObjectList source;
    TIdfPartPlacementObject& u1 = AddPlacement(source, "U1", "SOIC8", false);
    u1.FRotation = -90; // taken as it stands, not folded
    u1.OutlineList().AddLine(0, 0, 1, 0);
    AddPlacement(source, "U2", "SOIC8");

    TIdfPartPlacementObjectList list;
    // AddFromRecord appends a copy of the placement as given and returns the new index, here 0.
    EXPECT_EQ(list.AddFromRecord(u1), 0);
    list.AddFromList(source);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->FRotation, -90);
    EXPECT_FALSE(list.Items(0)->FTop);
    EXPECT_EQ(list.Items(0)->OutlineList().Count(), 1);
    EXPECT_NE(list.Items(1).get(), &u1);
    EXPECT_EQ(list.Items(2)->FDes, "U2");

    // Adding the list to itself copies only the three placements present at the call, so the count
    // goes from 3 to 6 and the loop ends.
    list.AddFromList(list); // as many as the list held at the call
    EXPECT_EQ(list.Count(), 6);

    // These append a placement carrying only the package name or the designator and return its
    // index.
    EXPECT_EQ(list.AddPartbyPackageName("PKG"), 6);
    EXPECT_EQ(list.Items(6)->FPackageName, "PKG");
    EXPECT_EQ(list.Items(6)->fFootprint, "");
    EXPECT_EQ(list.AddPartbyDes("J1"), 7);
    EXPECT_EQ(list.Items(7)->FDes, "J1");
}

TEST(PlacementListUpdates, SilkScreenGoesToThePlacementsOfThePackage) {
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "C1", "CAP");
    AddPlacement(list, "R1", "Res");
    AddPlacement(list, "R2", "RES"); // another spelling: not the first one's package exactly
    AddPlacement(list, "R3", "Res");
    TBoardOutlineObjectList silk;
    silk.AddLine(0, 0, 1, 0);
    silk.AddLine(1, 0, 1, 1);

    // The name finds the first placement whose package matches it case-insensitively (R1, "Res").
    // The lines then go to every placement with exactly that spelling, so R2's "RES" gets nothing.
    list.AddSilkScreenByPackageName("RES", silk);
    const std::vector<int> counts = {0, 2, 0, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.Items(i)->fSilkScreen->Count(), counts[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(list.Items(3)->fSilkScreen->AttributeName, "Res");
    EXPECT_EQ(list.Items(1)->fSilkScreen->ListName, "SilkScreen");
    // Each receiving placement gets copies of the records, named "SilkScreen" and labelled with
    // the package spelling.
    EXPECT_NE(list.Items(1)->fSilkScreen->GetRecord(0), silk.GetRecord(0));

    // The bottom variant fills only fSilkScreenBottom.
    list.AddBottomSilkScreenByPackageName("cap", silk);
    EXPECT_EQ(list.Items(0)->fSilkScreenBottom->Count(), 2);
    EXPECT_EQ(list.Items(0)->fSilkScreen->Count(), 0);
    // No placement has package NONE, and the call must return without throwing.
    list.AddSilkScreenByPackageName("NONE", silk);
}

TEST(PlacementListUpdates, BulkChanges) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& top = AddPlacement(list, "U1", "PKG", true);
    TIdfPartPlacementObject& bottom = AddPlacement(list, "U2", "PKG", false);
    top.FX = 1;
    top.FRotation = 360;
    top.FComment = "PN";
    bottom.FRotation = 30;
    bottom.FIdfOffset = 0.5;
    top.OutlineList().AddLine(0, 0, 1, 0);
    for (TIdfPartPlacementObject* p : {&top, &bottom}) {
        auto body = std::make_shared<TBoardOutlineObjectList>();
        body->BodyHeight = 1;
        p->fBodies->Add(body);
    }

    // ApplyFactorToObjects scales both positions and outlines: FX goes from 1 to 2 and X2 from 1
    // to 2. ApplyFactor then scales positions only (FX from 2 to 4), and
    // ApplyScaleFactorToOutlines scales outlines only (X2 from 2 to 4).
    list.ApplyFactorToObjects(2);
    EXPECT_EQ(top.FX, 2);
    EXPECT_EQ(top.OutlineList().GetRecord(0)->X2, 2);
    list.ApplyFactor(2);
    EXPECT_EQ(top.FX, 4);
    EXPECT_EQ(top.OutlineList().GetRecord(0)->X2, 2);
    list.ApplyScaleFactorToOutlines(2);
    EXPECT_EQ(top.OutlineList().GetRecord(0)->X2, 4);
    // Offsets add: FX 4 + 1 = 5, and the outline X2 4 + 1 = 5.
    list.ApplyOffset(1, 0);
    EXPECT_EQ(top.FX, 5);
    list.ApplyOffsetToOutlines(1, 0);
    EXPECT_EQ(top.OutlineList().GetRecord(0)->X2, 5);
    top.FZOffset = 1;
    // STEP model offsets are multiplied: FZOffset 1 × 3 = 3.
    list.ApplyScaleFactorToStepModelOffsetsForList(3);
    EXPECT_EQ(top.FZOffset, 3);
    // Top's body height goes from 1 to 5 (1 × 5), while bottom, which shares package PKG, is left
    // at 1.
    list.ApplyScaleFactorToPartBodies(5); // the first placement of the package only
    EXPECT_EQ(top.fBodies->Items(0)->BodyHeight, 5);
    EXPECT_EQ(bottom.fBodies->Items(0)->BodyHeight, 1);

    list.NormaliseRotations();
    EXPECT_EQ(top.FRotation, 0);
    // Top at 0 is unchanged, and bottom's 30 becomes 150.
    list.UpdateForAltiumBottomPlacement();
    EXPECT_EQ(top.FRotation, 0);
    EXPECT_EQ(bottom.FRotation, 150);
    // Top gets 0.16. Bottom expects 0.16 + 2 × 2 × 0.5 = 2.16, which matches the 0.5 FIdfOffset
    // times the two factor-2 scalings above.
    list.AssignZValForUpdatePlacement(0.16);
    EXPECT_DOUBLE_EQ(top.FZ, 0.16);
    EXPECT_DOUBLE_EQ(bottom.FZ, 0.16 + 2 * 2 * 0.5);
    // Package name and FComment are swapped, so top's package becomes "PN".
    list.ExchangePackageNameAndPartNumbers();
    EXPECT_EQ(top.FPackageName, "PN");
    list.AssignAllAsAutoParts();
    EXPECT_TRUE(top.FAutoPart && bottom.FAutoPart);
    // Only bottom placements are marked uaMOVE, and top stays uaNONE until SetTopPartsToMove.
    list.SetBottomPartsToMove();
    EXPECT_EQ(top.FUpdateAction, uaNONE);
    EXPECT_EQ(bottom.FUpdateAction, uaMOVE);
    list.SetTopPartsToMove();
    EXPECT_EQ(top.FUpdateAction, uaMOVE);

    // The weak pointer shows that the list held the last owning reference. After
    // FreeObjectsInList, the top and bottom references must not be used.
    std::weak_ptr<TIdfPartPlacementObject> first = list.Items(0);
    list.FreeObjectsInList();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(first.expired());
}

TEST(PlacementListUpdates, CommentCharacterInPackageNames) {
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "U1", "#SOIC");
    AddPlacement(list, "U2", "SO#IC");
    AddPlacement(list, "U3", "");
    TStringList log;
    // Only a leading '#' is replaced by '_'. A '#' inside the name stays, an empty name is left
    // alone, and one log line is written per rename.
    list.CheckPackagesNamesForCommentCharAndFix(log);
    EXPECT_EQ(list.Items(0)->FPackageName, "_SOIC");
    EXPECT_EQ(list.Items(1)->FPackageName, "SO#IC");
    EXPECT_EQ(log.ToVector(),
              std::vector<std::string>{
                  "Re-named package name for U1 to : _SOIC | Starts with IDF comment Character - #"});
}

// Each propagation call takes the index of the source placement and changes only later placements.
// R0 comes before R1 and is never touched.
TEST(PlacementListUpdates, PropagationGoesToLaterPlacementsWithExactlyTheKey) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& early = AddPlacement(list, "R0", "RES");
    TIdfPartPlacementObject& source = AddPlacement(list, "R1", "RES");
    TIdfPartPlacementObject& same = AddPlacement(list, "R2", "RES");
    TIdfPartPlacementObject& otherCase = AddPlacement(list, "R3", "res");
    for (TIdfPartPlacementObject* p : {&early, &source, &same, &otherCase}) {
        p->FComment = "10k";
        p->fFootprint = "R0603";
        p->FActualPart = "/p/res.VX_PRT";
    }
    source.FHeight = 0.6;
    // The package must match exactly: R2 ("RES") gets 0.6, while R3 ("res") does not.
    list.UpdateOtherPackageNamesWithHeight(1);
    EXPECT_EQ(early.FHeight, 0);
    EXPECT_EQ(same.FHeight, 0.6);
    EXPECT_EQ(otherCase.FHeight, 0);

    source.FHeight = 0.7;
    // Matching by FComment ("10k") reaches R3 despite its package case.
    list.UpdateOtherCommentsWithHeight(1);
    EXPECT_EQ(otherCase.FHeight, 0.7);

    // The new part path reaches R3 even though its package differs in case, so here the package is
    // not the key, and earlier R0 keeps the old path.
    list.PostStepModelSaveActions(1, "/p/res_step.VX_PRT");
    EXPECT_EQ(early.FActualPart, "/p/res.VX_PRT");
    EXPECT_EQ(source.FActualPart, "/p/res_step.VX_PRT");
    EXPECT_EQ(otherCase.FActualPart, "/p/res_step.VX_PRT");

    source.fStepModel->Add("step");
    source.AddOffsetData(0, 0, 1, 0, 0, 90);
    // Model lines, offsets, rotations and the flag go only to later placements with exactly the
    // same package.
    list.UpdateOtherPackageNamesWithStepData(1);
    EXPECT_EQ(same.fStepModel->Count(), 1);
    EXPECT_EQ(same.FZRot, 90);
    EXPECT_TRUE(same.fHasRotationsOrOffsets);
    EXPECT_EQ(otherCase.fStepModel->Count(), 0);

    // AddOffsetData replaces all six values, so the source's ZRot is now 0.
    source.AddOffsetData(0, 0, 2, 0, 0, 0);
    // The origin adjustment reaches R3 despite its package case and also resets R2's ZRot to 0,
    // but it leaves the model lines alone.
    list.UpdateOtherPartsWithOriginAdjustment(1);
    EXPECT_EQ(otherCase.FZOffset, 2);
    EXPECT_EQ(same.FZRot, 0);
    EXPECT_EQ(same.fStepModel->Count(), 1);
    // Index 4 is past the last of the four placements, so the call throws EListError.
    EXPECT_THROW(list.UpdateOtherPackageNamesWithHeight(4), EListError);
}

TEST(PlacementListUpdates, OutlinesAndBodiesHandedOnByPartName) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& first = AddPlacement(list, "U1", "A");
    TIdfPartPlacementObject& same = AddPlacement(list, "U2", "B");
    TIdfPartPlacementObject& otherCase = AddPlacement(list, "U3", "C");
    first.FPartName = "soic";
    same.FPartName = "soic";
    otherCase.FPartName = "SOIC";
    first.OutlineList().AddLine(0, 0, 1, 0);
    first.OutlineList().ListName = "Outline";
    first.OutlineList().BodyHeight = 2;
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->ListName = "Body";
    first.fBodies->Add(body);

    // The first placement's outline lines, name and body height, together with copies of its
    // bodies, go to placements with exactly the same FPartName. "SOIC" differs in case, so it gets
    // nothing.
    list.UpdateOtherEntriesWithOutlinesByPartName();
    EXPECT_EQ(same.OutlineList().Count(), 1);
    EXPECT_EQ(same.OutlineList().ListName, "Outline");
    EXPECT_EQ(same.OutlineList().BodyHeight, 2);
    ASSERT_EQ(same.fBodies->Count(), 1);
    // The body is a new object carrying the same ListName.
    EXPECT_NE(same.fBodies->Items(0), body);
    EXPECT_EQ(same.fBodies->Items(0)->ListName, "Body");
    EXPECT_EQ(otherCase.OutlineList().Count(), 0); // only exactly the first one's part name
    EXPECT_EQ(otherCase.fBodies->Count(), 0);
}

TEST(PlacementListUpdates, XformOutlineTurnsTheOutlineOfThatPlacementOnly) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& top = AddPlacement(list, "U1", "A", true);
    TIdfPartPlacementObject& bottom = AddPlacement(list, "U2", "B", false);
    top.FRotation = 90;
    bottom.FRotation = 90;
    top.OutlineList().AddLine(1, 0, 2, 0);
    bottom.OutlineList().AddLine(1, 0, 2, 0);

    // XformOutline turns the outline of the given placement by minus its rotation about the given
    // point.
    list.XformOutline(0, 0, 0);
    const TOutlineObject& t = *top.OutlineList().GetRecord(0);
    EXPECT_NEAR(t.X1, 0, 1e-9); // (1, 0) turned by -90 about the origin
    EXPECT_NEAR(t.Y1, -1, 1e-9);
    // A call for one index leaves the other placements' outlines unchanged.
    EXPECT_EQ(bottom.OutlineList().GetRecord(0)->X1, 1); // untouched

    // A bottom outline is first brought from the bottom side.
    TBoardOutlineObjectList expected;
    expected.AddLine(1, 0, 2, 0);
    expected.TransformFromBottom(-90, 0, 0);
    expected.RotateAroundPoint(-90, 0, 0);
    // For a bottom placement, the outline is brought from the bottom first and then turned,
    // matching TransformFromBottom(-90, ...) followed by RotateAroundPoint(-90, ...).
    list.XformOutline(1, 0, 0);
    const TOutlineObject& b = *bottom.OutlineList().GetRecord(0);
    EXPECT_NEAR(b.X1, expected.GetRecord(0)->X1, 1e-9);
    EXPECT_NEAR(b.Y1, expected.GetRecord(0)->Y1, 1e-9);
    EXPECT_NEAR(b.X1, -1, 1e-9); // turned a quarter, mirrored, a half turn, back a quarter
    EXPECT_NEAR(b.Y1, 0, 1e-9);
    // Index 2 is past the two placements, so the call throws EListError.
    EXPECT_THROW(list.XformOutline(2, 0, 0), EListError);
}
