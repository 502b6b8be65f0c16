// Copies and updates between placements.
#include "CommonObjects/IdfPartPlacement.h"

std::shared_ptr<TIdfPartPlacementObject>
TIdfPartPlacementObject::CreateFromObject(const TIdfPartPlacementObject& aPartObject) {
    // The copy goes through UpdateFromObject, so it follows that method's rules.
    auto copy = std::make_shared<TIdfPartPlacementObject>();
    copy->UpdateFromObject(aPartObject);
    return copy;
}

// Scalar fields and the outline are overwritten. The designator lists, step model, silk screen and
// bodies are appended to what this placement already holds, so they only match the source on a
// fresh placement.
void TIdfPartPlacementObject::UpdateFromObject(const TIdfPartPlacementObject& aPlaceObject) {
    // Taking a placement's own lists into themselves would first clear its
    // outline and then copy nothing back.
    if (&aPlaceObject == this) return;
    const TIdfPartPlacementObject& o = aPlaceObject;
    FDes = o.FDes;
    FPackageName = o.FPackageName;
    FComment = o.FComment;
    FDisplayName = o.FDisplayName;
    FX = o.FX;
    FY = o.FY;
    FZ = o.FZ;
    FRotation = o.FRotation;
    FHeight = o.FHeight;
    FTop = o.FTop;
    FPartFolder = o.FPartFolder;
    FPartName = o.FPartName;
    FPartExt = o.FPartExt;
    FPartConfig = o.FPartConfig;
    FPdmKey = o.FPdmKey;
    fStepFileName = o.fStepFileName;
    FAttributeName = o.FAttributeName;
    FAutoPart = o.FAutoPart;
    FIdfOffset = o.FIdfOffset;
    FActualPart = o.FActualPart;
    fFootprint = o.fFootprint;
    // The outline is cleared before copying, unlike the lists below.
    FOutlineList->Clear();
    FOutlineList->AddDataFromList(*o.FOutlineList);
    fSubAssyIndex = o.fSubAssyIndex;
    fSchParams = o.fSchParams;
    FIsOffset = o.FIsOffset;
    fDesListByComment->AddStrings(*o.fDesListByComment);
    fDesListByFootprint->AddStrings(*o.fDesListByFootprint);
    fDesListByParameter->AddStrings(*o.fDesListByParameter);
    UpdateStepDataFromObject(o);
    fStepModelSource = o.fStepModelSource;
    fSilkScreen->AddDataFromList(*o.fSilkScreen);
    // Each body list gets a new owning list, so the two placements do not share body list objects.
    AddCopiesOfBodies(*o.fBodies);
    fHasCoordSys = o.fHasCoordSys;
    fHasStepModel = o.fHasStepModel;
    // The flag is derived again from the copied offsets and rotations instead of being copied.
    fHasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations();
    FIsElectrical = o.FIsElectrical;
    fBomData = o.fBomData;
}

void TIdfPartPlacementObject::AddCopiesOfBodies(const TOutlineLists& aBodies) {
    const int count = aBodies.Count();
    for (int i = 0; i < count; ++i) {
        auto copy = std::make_shared<TBoardOutlineObjectList>();
        copy->SetOwnsObjects(true);
        copy->AddFromList(*aBodies.Items(i));
        fBodies->Add(copy);
    }
}

void TIdfPartPlacementObject::UpdateRotationsAndOffsetsFromObject(const TIdfPartPlacementObject& aObj) {
    FXOffset = aObj.FXOffset;
    FYOffset = aObj.FYOffset;
    FZOffset = aObj.FZOffset;
    FXRot = aObj.FXRot;
    FYRot = aObj.FYRot;
    FZRot = aObj.FZRot;
    fHasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations();
}

void TIdfPartPlacementObject::UpdateStepDataFromObject(const TIdfPartPlacementObject& aObj) {
    // The self-check stops the step model being appended to itself. The rotations and offsets are
    // still taken, which is harmless for the same object.
    if (&aObj != this) fStepModel->AddStrings(*aObj.fStepModel);
    UpdateRotationsAndOffsetsFromObject(aObj);
}

void TIdfPartPlacementObject::ResetRotationsAndOffsets() {
    // FIsOffset is left as it is.
    FXOffset = FYOffset = FZOffset = 0;
    FXRot = FYRot = FZRot = 0;
    fHasRotationsOrOffsets = false;
}

void TIdfPartPlacementObject::AddOffsetData(double aXo, double aYo, double aZo, double aXr, double aYr,
                                            double aZr) {
    // FIsOffset is set even when every value is zero, and fHasRotationsOrOffsets is not updated
    // here.
    FIsOffset = true;
    FXOffset = aXo;
    FYOffset = aYo;
    FZOffset = aZo;
    FXRot = aXr;
    FYRot = aYr;
    FZRot = aZr;
}

void TIdfPartPlacementObject::ExchangePackageNameAndPartNumber() {
    // The part number is held in FComment. Calling this twice restores the original fields.
    std::swap(FPackageName, FComment);
}

void TIdfPartPlacementObject::AssignPartAttributeName() {
    // For example, R1 with package 0603 gives "R1_0603".
    FAttributeName = FDes + "_" + FPackageName;
}
