// The STEP model of a placement's part: its lines, offsets and rotations, and
// the program that produced them.
#include <array>
#include <cmath>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

// For example, a top placement of package P gives "P=TOP,x,y,z,rx,ry,rz,source". Parsed back, the
// first comma field is "P=TOP", which the loader skips, reading fields 1 to 7.
std::string TIdfPartPlacementObject::GetStepData(const std::string& aSource) const {
    TStringList items;
    items.Add(UpperCase(TopAsString()));
    for (double v : {FXOffset, FYOffset, FZOffset, FXRot, FYRot, FZRot})
        items.Add(FloatToStr(v));
    items.Add(aSource);
    return ReplaceInvalidFileNameChars(FPackageName) + "=" + items.CommaText();
}

bool TIdfPartPlacementObject::LoadStepRotationAndOffsetData(const std::string& aData) {
    TStringList items;
    items.SetCommaText(aData);
    // Data with fewer than eight comma fields returns false and leaves every offset, rotation and
    // the source unchanged.
    if (items.Count() < 8) return false;
    std::array<double, 6> values{};
    // All six numbers are read into the array before any field is set.
    for (int i = 0; i < 6; ++i)
        values[static_cast<size_t>(i)] = StrToFloat(items[i + 1]);
    FXOffset = values[0];
    FYOffset = values[1];
    FZOffset = values[2];
    FXRot = values[3];
    FYRot = values[4];
    FZRot = values[5];
    const std::string& source = items[7];
    // The source name is matched ignoring case; any other text counts as unknown.
    if (SameText(source, "OPENCASCADE"))
        fStepModelSource = ssOPENCASCADE;
    else if (SameText(source, "EWDRAW"))
        fStepModelSource = ssEWDRAW;
    else
        fStepModelSource = ssUNKNOWN;
    // The flag is worked out again from the values just loaded.
    fHasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations();
    return true;
}

bool TIdfPartPlacementObject::AddStepData(const std::string& aData, const std::string& aStepFileName) {
    // The parse result is ignored, and the value returned is the stored fHasStepModel flag rather
    // than a check of the lines loaded.
    LoadStepRotationAndOffsetData(aData);
    if (FileExists(aStepFileName)) fStepModel->LoadFromFile(aStepFileName);
    return fHasStepModel;
}

bool TIdfPartPlacementObject::AddStepDataExt(const std::string& aStepModelTransformData,
                                             const TStringList& aStepFile) {
    LoadStepRotationAndOffsetData(aStepModelTransformData);
    if (!fStepModel) fStepModel = std::make_shared<TStringList>();
    // An empty aStepFile keeps whatever model lines the placement already held.
    if (aStepFile.Count() > 0) fStepModel->Assign(aStepFile);
    return fStepModel->Count() > 0;
}

bool TIdfPartPlacementObject::CheckForStepModelRotations() const {
    // Rotations must be exactly zero, while offsets are given a 1e-4 tolerance. So an FXRot of
    // 1e-9 counts as a rotation, but an FXOffset of 5e-5 does not count as an offset.
    return FXRot != 0 || FYRot != 0 || FZRot != 0;
}

bool TIdfPartPlacementObject::CheckForStepModelOffsets() const {
    return !IsZero(FXOffset, 1e-4) || !IsZero(FYOffset, 1e-4) || !IsZero(FZOffset, 1e-4);
}

bool TIdfPartPlacementObject::CheckStepModelForOffsetsAndRotations() const {
    return CheckForStepModelOffsets() || CheckForStepModelRotations();
}

bool TIdfPartPlacementObject::Adjust3dPartToMatchEcadOriginAndOrientation(double aTol, bool& NoOffsets,
                                                                          bool& NoRotations) const {
    // Any offset beyond aTol decides the result on its own. In that case NoRotations is left as
    // the caller set it.
    if (!IsZero(FXOffset, aTol) || !IsZero(FYOffset, aTol) || !IsZero(FZOffset, aTol)) {
        NoOffsets = false;
        return true;
    }
    NoOffsets = true;
    // Rotations within 0.1 degree of zero count as none. The result is true only when some
    // rotation remains.
    NoRotations = IsZero(FXRot, 0.1) && IsZero(FYRot, 0.1) && IsZero(FZRot, 0.1);
    return !NoRotations;
}

bool TIdfPartPlacementObject::CheckFor90DegreeIncrementRotations() const {
    const auto onQuarterTurn = [](double rotation) {
        // The absolute value is used, so negative turns match too. For example, -89.95 is within
        // 0.1 of 90 and passes, while 45 fails.
        const double a = std::fabs(rotation);
        for (double k : {0.0, 90.0, 180.0, 270.0, 360.0})
            if (std::fabs(a - k) <= 0.1) return true;
        return false;
    };
    return onQuarterTurn(FXRot) && onQuarterTurn(FYRot) && onQuarterTurn(FZRot);
}
