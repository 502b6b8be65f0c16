// Queries over the model's sections and the units the model speaks of.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

// ---- sections ----

bool TSection::hasPackageName(const std::string& PackageName) const {
    if (FType != stPLACEMENT) return false;
    for (int i = 0; i < Count(); ++i)
        if (SameText(Items(i)->PackageName, PackageName)) return true;
    return false;
}

std::string TSection::TypeName() const {
    return SectionTypeName(FType);
}

bool TSection::IsSphere() const {
    return UpperCase(FCylOrSphereData) == "SPHERE";
}

bool TSection::IsCyl(double& RotX, double& RotY, std::string& BasePlaneId) const {
    RotX = 0;
    RotY = 0;
    if (FCylOrSphereData.empty() || IsSphere()) return false;
    TStringList parts;
    SplitToStringList(FCylOrSphereData, '|', parts);
    if (parts.Count() != 3) return false;
    // A rotation that is not a number passes its conversion error to the caller.
    RotX = StrToFloat(LocaliseDecimalSeparator(parts[0]));
    RotY = StrToFloat(LocaliseDecimalSeparator(parts[1]));
    BasePlaneId = parts[2];
    return true;
}

// ---- units ----

std::string TIdfFile::UnitsToStr(TUnitsType aUnits) {
    switch (aUnits) {
    case utMM:
        return "mm";
    case utTHOU:
        return "thou";
    case utTNM:
        return "tnm";
    case utINCH:
        return "inch";
    case utMETRE:
        return "metre";
    case utCM:
        return "cm";
    default:
        return "";
    }
}

TUnitsType TIdfFile::StrToUnits(const std::string& aUnitStr) {
    // Every unit word ignores ASCII case, "mm" too: a stored "MM" must not
    // turn into no unit at all.
    for (TUnitsType u : {utMM, utTHOU, utTNM, utINCH, utMETRE, utCM})
        if (SameText(aUnitStr, UnitsToStr(u))) return u;
    return utNONE;
}

TUnitsType TIdfFile::GetBoardFileUnits() const {
    for (const auto& section : FSectionList)
        if (section->FType == stHEADER) return section->FUnits;
    return utNONE;
}

std::string TIdfFile::GetBoardFileUnitStr() const {
    return UnitsToStr(GetBoardFileUnits());
}
