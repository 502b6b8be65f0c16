// Moving and scaling a placement.
#include <cmath>

#include "CommonObjects/IdfPartPlacement.h"

// Only the placement point moves; OffsetToObjectOutlines moves the outlines separately.
void TIdfPartPlacementObject::OffsetToObject(double aXOffset, double aYOffset) {
    FX += aXOffset;
    FY += aYOffset;
}

void TIdfPartPlacementObject::OffsetToObjectOutlines(double aXOffset, double aYOffset) {
    FOutlineList->AddOffsetToList(aXOffset, aYOffset);
}

// Scales positions, height, IDF offset and STEP offsets, but not rotations or outlines. Calling
// ApplyScaleFactorToStepModelOffsets afterwards scales the offsets a second time, so 25.4 applied
// twice gives 645.16.
void TIdfPartPlacementObject::ApplyScaleFactor(double aScaleFactor) {
    FX *= aScaleFactor;
    FY *= aScaleFactor;
    FZ *= aScaleFactor;
    FHeight *= aScaleFactor;
    FIdfOffset *= aScaleFactor;
    FXOffset *= aScaleFactor;
    FYOffset *= aScaleFactor;
    FZOffset *= aScaleFactor;
}

// Besides the outline, both silkscreen layers are scaled; bodies are scaled only through
// ApplyScaleFactorToBodies.
void TIdfPartPlacementObject::ApplyScaleFactorToOutline(double aScaleFactor) {
    FOutlineList->ApplyFactor(aScaleFactor);
    fSilkScreen->ApplyFactor(aScaleFactor);
    fSilkScreenBottom->ApplyFactor(aScaleFactor);
}

void TIdfPartPlacementObject::ApplyScaleFactorToObject(double aScaleFactor) {
    ApplyScaleFactor(aScaleFactor);
    ApplyScaleFactorToOutline(aScaleFactor);
}

void TIdfPartPlacementObject::ApplyScaleFactorToBodies(double aScaleFactor) {
    TBoardOutlineObjectList::ApplyFactorToObjectLists(*fBodies, aScaleFactor);
}

void TIdfPartPlacementObject::ApplyScaleFactorToStepModelOffsets(double aScaleFactor) {
    FXOffset *= aScaleFactor;
    FYOffset *= aScaleFactor;
    FZOffset *= aScaleFactor;
}

void TIdfPartPlacementObject::NormaliseRotation() {
    // Only exactly 360 or -360 become 0; 720 or 359.999 stay as they are.
    if (FRotation == 360 || FRotation == -360) FRotation = 0;
}

void TIdfPartPlacementObject::UpdateRotationForAltiumBottomPlacement() {
    // Mirrors the angle about 90 degrees: 30 becomes 150, 90 stays 90, and 270 becomes -90.
    FRotation = 180 - FRotation;
}

void TIdfPartPlacementObject::AssignPlacementCoords(double aConductorThickness, double& aX, double& aY,
                                                    double& aZ) const {
    aX = FX;
    aY = FY;
    // An IDF offset within 1e-6 counts as zero. With a thickness of 1.6, an offset of 2 gives 3.6
    // and an offset of -2 gives -0.4.
    aZ = std::fabs(FIdfOffset) > 1e-6 ? aConductorThickness + FIdfOffset : aConductorThickness;
}

void TIdfPartPlacementObject::AssignZVal(double aConductorThickness) {
    double x = 0, y = 0;
    // The x and y results are thrown away; only FZ is set.
    AssignPlacementCoords(aConductorThickness, x, y, FZ);
}
