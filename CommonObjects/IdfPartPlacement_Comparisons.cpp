// Comparing two placements, and the placement's schematic parameters.
#include <cmath>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

bool TIdfPartPlacementObject::CompareTop(const TIdfPartPlacementObject& aObject) const {
    return FTop == aObject.FTop;
}

bool TIdfPartPlacementObject::ComparePosition(const TIdfPartPlacementObject& aObject,
                                              double aTolerance) const {
    // Both axes must be within aTolerance. The side, rotation and offset are not looked at here.
    return SameValue(FX, aObject.FX, aTolerance) && SameValue(FY, aObject.FY, aTolerance);
}

bool TIdfPartPlacementObject::CompareOffset(const TIdfPartPlacementObject& aObject, double aTolerance) const {
    return SameValue(FIdfOffset, aObject.FIdfOffset, aTolerance);
}

// Only 360 and negative angles change, and nothing is reduced modulo 360. For example, -90 gives
// 270, 360 gives 0, 450 stays 450 and -450 gives -90.
double TIdfPartPlacementObject::FoldRotation(double aRotation) {
    if (aRotation == 360) return 0;
    if (aRotation < 0) return 360 - std::fabs(aRotation);
    return aRotation;
}

bool TIdfPartPlacementObject::CompareRotation(const TIdfPartPlacementObject& aObject) const {
    // Rotations are folded first and compared with a fixed tolerance of 0.01, so -90 and 270 count
    // as equal.
    return SameValue(FoldRotation(FRotation), FoldRotation(aObject.FRotation), 0.01);
}

bool TIdfPartPlacementObject::ChangeSideTest(const TIdfPartPlacementObject& aObject,
                                             double aTolerance) const {
    // True only for the same position on different sides. A part that moved as well as flipped
    // fails this test.
    return ComparePosition(aObject, aTolerance) && !CompareTop(aObject);
}

// A position mismatch makes the result false without a note. Each other mismatch appends a note to
// this placement's FComment, so repeated calls add up. FComment is also the part number matched by
// MatchByPackageNameAndPartNumber.
bool TIdfPartPlacementObject::CompareWithObject(const TIdfPartPlacementObject& aObject, double aTolerance) {
    bool same = ComparePosition(aObject, aTolerance);
    if (!CompareOffset(aObject, aTolerance)) {
        same = false;
        FComment += " | Offset Changed";
    }
    if (!CompareRotation(aObject)) {
        same = false;
        FComment += " | Rotation Changed " + FloatToStr(FRotation) + " > " + FloatToStr(aObject.FRotation);
    }
    if (!CompareTop(aObject)) {
        same = false;
        FComment += " | Changed Sides";
    }
    return same;
}

bool TIdfPartPlacementObject::MatchByPackageNameAndPartNumber(const std::string& aPackageName,
                                                              const std::string& aPartNumber) const {
    return SameText(FPackageName, aPackageName) && SameText(FComment, aPartNumber);
}

namespace {

TStringList SchParamList(const std::string& aSchParams) {
    TStringList params;
    // Each call parses fSchParams again; entries are separated by '|' and looked up by name
    // through IndexOfName and Values.
    params.SetDelimiter('|');
    params.SetDelimitedText(aSchParams);
    return params;
}

} // namespace

bool TIdfPartPlacementObject::CheckForParameter(const std::string& aParameterName,
                                                const std::string& aParameterValue) const {
    const TStringList params = SchParamList(fSchParams);
    // The name must be present, so a missing parameter never matches, whatever Values gives for
    // it.
    return params.IndexOfName(aParameterName) >= 0 &&
           SameText(params.Values(aParameterName), aParameterValue);
}

std::string TIdfPartPlacementObject::GetParamValue(const std::string& aParameterName) const {
    // Unlike CheckForParameter, this does not test whether the name is present.
    return SchParamList(fSchParams).Values(aParameterName);
}
