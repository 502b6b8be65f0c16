// Queries over the model's sections and the units the model speaks of.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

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
