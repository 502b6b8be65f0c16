/*
 * Builds placements with their owned lists, and the list that owns them. Both constructors go
 * through InitObject, which resets the numeric defaults and creates fresh outline, silk-screen,
 * body, STEP and designator-list containers. Calling it again on a live placement therefore
 * replaces those containers. The text forms of side and kind map any word other than Top or
 * Electrical to bottom or mechanical.
 */
#include "CommonObjects/IdfPartPlacement.h"

#include <cmath>

#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// Every outline list made here owns its elements, so they are freed with the list.
std::shared_ptr<TBoardOutlineObjectList> OwningList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

} // namespace

TIdfPartPlacementObject::TIdfPartPlacementObject() {
    InitObject();
}

TIdfPartPlacementObject::TIdfPartPlacementObject(const std::string& aDes, const std::string& aPackageName,
                                                 const std::string& aComment, double aX, double aY,
                                                 double aRot, bool aTop)
    : FDes(aDes), FPackageName(aPackageName), FComment(aComment), FX(aX), FY(aY) {
    // Only one turn is folded: -450 gives -90, 720 stays 720.
    if (aRot < 0)
        FRotation = 360 - std::fabs(aRot);
    else if (aRot == 360)
        FRotation = 0;
    else
        FRotation = aRot;
    FTop = aTop;
    // InitObject leaves position, rotation and side alone, so the values set above survive. It
    // copies the package name just stored into the footprint.
    InitObject();
}

TIdfPartPlacementObject::~TIdfPartPlacementObject() = default;

void TIdfPartPlacementObject::InitObject() {
    FZ = 0;
    FHeight = 0;
    FAutoPart = false;
    FIsElectrical = true;
    FIsOffset = false;
    FOutlineList = OwningList();
    FIdfOffset = 0;
    fFootprint = FPackageName;
    fSubAssyIndex = 0;
    fDesListByComment = std::make_shared<TStringList>();
    fDesListByFootprint = std::make_shared<TStringList>();
    fDesListByParameter = std::make_shared<TStringList>();
    fBodies = std::make_shared<TOutlineLists>(true);
    fSilkScreen = OwningList();
    fSilkScreen->ListName = "SilkScreen";
    fSilkScreen->Top = true;
    fSilkScreenBottom = OwningList();
    fSilkScreenBottom->ListName = "BottomSilkScreen";
    fSilkScreenBottom->Top = false;
    fAssemblyData = std::make_shared<TStringList>();
    FUpdateAction = uaNONE;
    fStepModel = std::make_shared<TStringList>();
    fStepModelSource = ssUNKNOWN;
    fHasCoordSys = false;
    fHasStepModel = false;
    fHasRotationsOrOffsets = false;
    FXOffset = FYOffset = FZOffset = 0;
    FXRot = FYRot = FZRot = 0;
    fTopAssemblyElements = OwningList();
    fBottomAssemblyElements = OwningList();
    fDesText = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
}

std::string TIdfPartPlacementObject::TopAsString() const {
    return TopOrBottomStr(FTop);
}

void TIdfPartPlacementObject::SetTopAsString(const std::string& Value) {
    // Any other text, an empty one included, gives the bottom side.
    FTop = SameText(Value, "Top");
}

std::string TIdfPartPlacementObject::IsElectricalAsString() const {
    return FIsElectrical ? "Electrical" : "Mechanical";
}

void TIdfPartPlacementObject::SetIsElectricalAsString(const std::string& Value) {
    FIsElectrical = SameText(Value, "Electrical");
}

// ---- the list ----

TIdfPartPlacementObjectList::TIdfPartPlacementObjectList() : TObjectList<TIdfPartPlacementObject>(true) {
    // Sorted with duplicates ignored, the auto-part log keeps each entry once, in sorted order,
    // however often it is added.
    fAutoPartLog.SetSorted(true);
    fAutoPartLog.SetDuplicates(dupIgnore);
}

TIdfPartPlacementObjectList::~TIdfPartPlacementObjectList() = default;

TIdfPartPlacementObject* TIdfPartPlacementObjectList::GetPartRecord(int index) const {
    return Items(index).get();
}

void TIdfPartPlacementObjectList::SetAsMechPart(const std::string& PackageName) {
    // Placements of other packages keep their kind; none is set back to electrical here.
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->FPackageName, PackageName)) Items(i)->FIsElectrical = false;
}
