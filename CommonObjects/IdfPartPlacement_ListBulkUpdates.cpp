// One change applied to many placements of the list.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

void TIdfPartPlacementObjectList::ApplyFactor(double aFactor) {
    // Each placement scales itself in list order. The other bulk methods here forward one call to
    // every placement the same way.
    for (const auto& p : *this)
        p->ApplyScaleFactor(aFactor);
}

void TIdfPartPlacementObjectList::ApplyScaleFactorToOutlines(double aFactor) {
    for (const auto& p : *this)
        p->ApplyScaleFactorToOutline(aFactor);
}

void TIdfPartPlacementObjectList::ApplyFactorToObjects(double aFactor) {
    for (const auto& p : *this)
        p->ApplyScaleFactorToObject(aFactor);
}

void TIdfPartPlacementObjectList::ApplyScaleFactorToStepModelOffsetsForList(double aFactor) {
    for (const auto& p : *this)
        p->ApplyScaleFactorToStepModelOffsets(aFactor);
}

void TIdfPartPlacementObjectList::ApplyOffset(double aXOffset, double aYOffset) {
    // Each placement receives the same offset.
    for (const auto& p : *this)
        p->OffsetToObject(aXOffset, aYOffset);
}

void TIdfPartPlacementObjectList::ApplyOffsetToOutlines(double aXOffset, double aYOffset) {
    for (const auto& p : *this)
        p->OffsetToObjectOutlines(aXOffset, aYOffset);
}

void TIdfPartPlacementObjectList::ExchangePackageNameAndPartNumbers() {
    for (const auto& p : *this)
        p->ExchangePackageNameAndPartNumber();
}

void TIdfPartPlacementObjectList::NormaliseRotations() {
    for (const auto& p : *this)
        p->NormaliseRotation();
}

void TIdfPartPlacementObjectList::AssignZValForUpdatePlacement(double aConductorThickness) {
    for (const auto& p : *this)
        p->AssignZVal(aConductorThickness);
}

void TIdfPartPlacementObjectList::ApplyScaleFactorToPartBodies(double aFactor) {
    for (int i = 0; i < Count(); ++i)
        if (GetIndexOfPackageName(Items(i)->FPackageName) == i) Items(i)->ApplyScaleFactorToBodies(aFactor);
}

void TIdfPartPlacementObjectList::AssignAllAsAutoParts() {
    for (const auto& p : *this)
        p->FAutoPart = true;
}

void TIdfPartPlacementObjectList::SetTopPartsToMove() {
    // Only the update action changes; positions stay as they are.
    for (const auto& p : *this)
        if (p->FTop) p->FUpdateAction = uaMOVE;
}

void TIdfPartPlacementObjectList::SetBottomPartsToMove() {
    for (const auto& p : *this)
        if (!p->FTop) p->FUpdateAction = uaMOVE;
}

void TIdfPartPlacementObjectList::UpdateForAltiumBottomPlacement() {
    // Only bottom placements are changed.
    for (const auto& p : *this)
        if (!p->FTop) p->UpdateRotationForAltiumBottomPlacement();
}

void TIdfPartPlacementObjectList::FreeObjectsInList() {
    // The list holds shared pointers, so clearing drops its references to the placements.
    Clear();
}

void TIdfPartPlacementObjectList::XformOutline(int index, double xo, double yo) {
    // The index is used unchecked.
    TIdfPartPlacementObject& p = *Items(index);
    // Bottom outlines are first brought back from the bottom side. Every outline then has its
    // rotation undone about (xo, yo).
    if (!p.FTop) p.FOutlineList->TransformFromBottom(-p.FRotation, xo, yo);
    p.FOutlineList->RotateAroundPoint(-p.FRotation, xo, yo);
}

void TIdfPartPlacementObjectList::PostStepModelSaveActions(int aPlaceIndex,
                                                           const std::string& aActualPartName) {
    // The actual part name is set first, because UpdateOtherFootprintsWithActualPart works from
    // this placement.
    Items(aPlaceIndex)->FActualPart = aActualPartName;
    UpdateOtherFootprintsWithActualPart(aPlaceIndex);
}

void TIdfPartPlacementObjectList::CheckPackagesNamesForCommentCharAndFix(TStringList& Log) {
    for (const auto& p : *this) {
        // Empty names are skipped, and only the first character is replaced. For example, "#SOT23"
        // becomes "_SOT23" and is logged.
        if (p->FPackageName.empty() || p->FPackageName[0] != '#') continue;
        p->FPackageName[0] = '_';
        Log.Add("Re-named package name for " + p->FDes + " to : " + p->FPackageName +
                " | Starts with IDF comment Character - #");
    }
}
