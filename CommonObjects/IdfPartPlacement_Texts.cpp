// A placement described as text: one-line summaries, a multi-line report and
// the reports of the shapes it carries.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"

namespace {

std::string F2(double v) {
    return FormatFloat("0.00", v);
}

} // namespace

std::string TIdfPartPlacementObject::ShowFields() {
    // This header names fewer columns than DisplayObject writes; the offsets and board region that
    // follow have no heading.
    return "Des | PackageName | Comment | PartFolder/PartName/PartExt | ActualPart > Config | X, Y, Rot, "
           "Hgt)| "
           "Layer | Footprint | PartConfig | ElecStr |  AutoPartStr | SubAssyIndex | SchParms";
}

std::string TIdfPartPlacementObject::DisplayObject() const {
    // FPartConfig is written twice, once after ">" and again in the PartConfig column.
    std::string s = FDes + " | " + FPackageName + " | " + FComment + " | " + FPartFolder + FPartName +
                    FPartExt + " | " + FActualPart + " > " + FPartConfig + " | " + FloatToStr(FX) + ", " +
                    FloatToStr(FY) + ", " + FloatToStr(FRotation) + ", " + FloatToStr(FHeight) + " | " +
                    TopAsString() + " | " + fFootprint + " | " + FPartConfig + " | " +
                    IsElectricalAsString() + " | " + (FAutoPart ? "Auto Part" : "Existing Part") + " | " +
                    IntToStr(fSubAssyIndex) + " | " + fSchParams + " | " +
                    "Offsets : " + FloatToStr(FXOffset) + " " + FloatToStr(FYOffset) + " " +
                    FloatToStr(FZOffset) + " " + FloatToStr(FXRot) + " " + " " + FloatToStr(FYRot) + " " +
                    " " + FloatToStr(FZRot) + " | " + fBoardRegion;
    if (fHasCoordSys) s += " | Has Coord Sys";
    // When the placement has outlines, their count is appended in brackets, e.g. " [3]".
    if (FOutlineList->Count() > 0) s += " [" + IntToStr(FOutlineList->Count()) + "]";
    return s;
}

std::string TIdfPartPlacementObject::ObjectDataToString() const {
    std::string s = "Des: " + FDes + " | " + " PackageName : " + FPackageName + " | " +
                    " PartNumber : " + FComment + " | " + IsElectricalAsString();
    if (FIsOffset) s += " | Has UCS";
    return s;
}

std::string TIdfPartPlacementObject::ObjectCoordsToString() const {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    // The corners start at zero and are then filled from the outlines' bounding rectangle.
    FOutlineList->GetBoundingRectangle(xl, yl, xh, yh);
    return "xyz : " + F2(FX) + ", " + F2(FY) + ", " + F2(FZ) + " | " +
           "Rot : " + FormatFloat("0.0", FRotation) + " | " + TopAsString() + " | " +
           " Height : " + F2(FHeight) + " | " + "Bounding Rect : " + F2(xl) + ", " + F2(yl) + ", " + F2(xh) +
           ", " + F2(yh);
}

std::string TIdfPartPlacementObject::DisplayStepModelRotations() const {
    return "Rot : " + FloatToStr(FXRot) + " | " + FloatToStr(FYRot) + " | " + FloatToStr(FZRot);
}

std::string TIdfPartPlacementObject::DisplayStepModelOffsets() const {
    return "Offsets : " + FloatToStr(FXOffset) + " | " + FloatToStr(FYOffset) + " | " + FloatToStr(FZOffset);
}

std::string TIdfPartPlacementObject::ReportAxisRotations() const {
    return "Rx = " + FormatFloat("0.0", FXRot) + " | " + "Ry = " + FormatFloat("0.0", FYRot) + " | " +
           "Rz = " + FormatFloat("0.0", FZRot);
}

void TIdfPartPlacementObject::DisplayObjectInList(TStringList& aList) const {
    aList.Add(ShowFields());
    aList.Add(DisplayObject());
}

void TIdfPartPlacementObject::ReportObjectToList(TStringList& List) const {
    List.Add("Designator : " + FDes);
    // The footprint line is written only when a footprint is set; every other line is always
    // written.
    if (!fFootprint.empty()) List.Add("Footprint : " + fFootprint);
    List.Add("Package Name : " + FPackageName);
    List.Add("Part Number : " + FComment);
    List.Add("IDF Type : " + IsElectricalAsString());
    List.Add("x : " + F2(FX));
    List.Add("y : " + F2(FY));
    List.Add("z : " + F2(FZ));
    List.Add("Rotation : " + F2(FRotation));
    List.Add("Layer : " + TopAsString());
    List.Add("Height : " + F2(FHeight));
    List.Add("Offset : " + F2(FIdfOffset));
    double xl = 0, yl = 0, xh = 0, yh = 0;
    FOutlineList->GetBoundingRectangle(xl, yl, xh, yh);
    List.Add("xl : " + F2(xl));
    List.Add("yl : " + F2(yl));
    List.Add("xh : " + F2(xh));
    List.Add("yh : " + F2(yh));
}

void TIdfPartPlacementObject::DisplayPartOutline(TStringList& aList) const {
    if (FOutlineList->Count() > 0) FOutlineList->ShowOutlineObjectsToList(aList);
}

void TIdfPartPlacementObject::DisplayBodies(TStringList& aList) const {
    for (const auto& body : *fBodies)
        body->ShowOutlineObjectsToList(aList);
}

void TIdfPartPlacementObject::DisplayAssemblyData(TStringList& aList) const {
    // Each entry's text is written first, followed by its outlines when the entry carries a
    // TBoardOutlineObjectList.
    for (int i = 0; i < fAssemblyData->Count(); ++i) {
        aList.Add(fAssemblyData->Strings(i));
        if (auto outline = fAssemblyData->ObjectAs<TBoardOutlineObjectList>(i))
            outline->ShowOutlineObjectsToList(aList);
    }
}

// The shapes go out in a fixed order: part outline, then bodies, then assembly data.
void TIdfPartPlacementObject::DisplayObjectShapesToList(TStringList& aList) const {
    DisplayPartOutline(aList);
    DisplayBodies(aList);
    DisplayAssemblyData(aList);
}

void TIdfPartPlacementObject::ShowObjectShapes() const {
    TStringList shapes;
    DisplayObjectShapesToList(shapes);
    ShowDataAndOfferCopy(FPackageName, shapes);
}
