// Queries over the model's sections and the units the model speaks of.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// A placement rotation brought into range by one step: 360 gives 0, a
// negative one gets a turn added, one above 360 a turn taken off.
double NormalisedRotation(double aRotation) {
    // A single step only: 720 gives 360 and -400 gives -40.
    if (aRotation == 360) return 0;
    if (aRotation < 0) return aRotation + 360;
    if (aRotation > 360) return aRotation - 360;
    return aRotation;
}

// Compares X, Y and the normalised rotation within an absolute 1e-7, so 0 and 360, or -90 and 270,
// count as the same. The side must be equal; offset and status are not compared.
bool SamePlacement(const TDataRec& a, const TDataRec& b) {
    constexpr double Tolerance = 1e-7;
    return SameValue(a.X, b.X, Tolerance) && SameValue(a.Y, b.Y, Tolerance) &&
           SameValue(NormalisedRotation(a.Rotation), NormalisedRotation(b.Rotation), Tolerance) &&
           a.Side == b.Side;
}

} // namespace

TIdfHoleType IdfHoleClassAtPosition(THoleType aHoleType) {
    return aHoleType == htNONE ? htIdfNONE : HoleTypeToIdfHoleType(aHoleType);
}

// ---- sections ----

bool TSection::hasPackageName(const std::string& PackageName) const {
    // Only a PLACEMENT section can report a package, and the match ignores case.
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
    // Both rotations are zeroed on every path, while BasePlaneId is changed only on success.
    if (FCylOrSphereData.empty() || IsSphere()) return false;
    TStringList parts;
    // "1.5|2|P" gives RotX 1.5, RotY 2 and BasePlaneId "P"; two or four parts return false.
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
    // utNONE and any value not listed give an empty string.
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
    // No unit word is empty, so an empty or unknown word ends here.
    return utNONE;
}

TUnitsType TIdfFile::GetBoardFileUnits() const {
    // The first HEADER section decides. Without one the answer is utNONE, and GetBoardFileUnitStr
    // then gives an empty string.
    for (const auto& section : FSectionList)
        if (section->FType == stHEADER) return section->FUnits;
    return utNONE;
}

std::string TIdfFile::GetBoardFileUnitStr() const {
    return UnitsToStr(GetBoardFileUnits());
}

// ---- model queries ----

bool TIdfFile::LibrarySectionExists(const std::string& PackageName) {
    // Looks through electrical, mechanical and STEP model sections alike; the name match ignores
    // case.
    for (TSectionType type : {stELECTRICAL, stMECHANICAL, stSTEPMODEL})
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection())
            if (SameText(s->GeometryName(), PackageName)) return true;
    return false;
}

void TIdfFile::FindPartFromIDFPlacement(TSection& IdfPlaceSection, TSection& MCadPlaceSection,
                                        int MCadPlaceSectionIndex) {
    TDataRec& mcad = *MCadPlaceSection.Items(MCadPlaceSectionIndex);
    for (int i = 0; i < IdfPlaceSection.Count(); ++i) {
        TDataRec& idf = *IdfPlaceSection.Items(i);
        // Set on each pass before the designator test. If no designator matches, the MCAD record
        // stays marked for deletion, and with an empty IDF section it keeps its previous action.
        mcad.UpdatePlacementAction = upDELETE;
        // Designators must match exactly, case included, and only the first match is handled.
        if (mcad.Designator != idf.Designator) continue;
        if (SamePlacement(mcad, idf)) {
            mcad.UpdatePlacementAction = upNONE;
        } else {
            mcad.TakePlacementFrom(idf);
        }
        // Marks the IDF record as matched, so callers can tell which IDF parts had an MCAD
        // partner.
        idf.Tag = true;
        return;
    }
}

void TIdfFile::GetDesVsPackageName(TStringList& List) {
    TSection* placement = FindFirstSection(stPLACEMENT);
    if (!placement) return;
    for (int i = 0; i < placement->Count(); ++i) {
        const TDataRec& rec = *placement->Items(i);
        // Adds "package=designator" entries, keeping only the first designator seen for each
        // package.
        if (List.IndexOfName(rec.PackageName) < 0) List.Add(rec.PackageName + "=" + rec.Designator);
    }
}

void TIdfFile::GetDesVsPackageNameExt() {
    GetDesVsPackageName(FPackageNameVDesList);
}

void TIdfFile::GetPackageNameListFromIdfPlacementSection(TStringList& List) {
    TSection* placement = FindFirstSection(stPLACEMENT);
    if (!placement) return;
    for (int i = 0; i < placement->Count(); ++i) {
        const std::string& package = placement->Items(i)->PackageName;
        // Keeps each package name once, in order of first appearance.
        if (List.IndexOf(package) < 0) List.Add(package);
    }
}

void TIdfFile::GetPackageNameListFromIdfLibraryFile(TStringList& List) {
    // Unlike the placement variant, names are not filtered, so a package with several sections
    // appears several times.
    for (TSectionType type : {stELECTRICAL, stMECHANICAL})
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection())
            List.Add(s->GeometryName());
}

void TIdfFile::RoutOutlinesToList(TObjectList<TSection>& List) {
    // Appends to whatever List already holds, in FSectionList order.
    for (const TSectionPtr& s : FSectionList)
        if (s->SectType() == stROUTE_OUTLINE) List.Add(s);
}

void TIdfFile::RoutKeepoutsToList(TObjectList<TSection>& List) {
    for (const TSectionPtr& s : FSectionList)
        if (s->SectType() == stROUTE_KEEPOUT) List.Add(s);
}

void TIdfFile::AssignHoleData(TOutlineObject& aObj, THoleType aHoleType, TPlatingStyle aPlatingStyle) {
    // Only circles and holes become holes; any other element is left untouched. Every plating
    // style but psNPTH, psNONE included, marks the hole plated.
    if (aObj.Element != etCircle && aObj.Element != etHole) return;
    aObj.Element = etHole;
    aObj.IdfHoleType = IdfHoleClassAtPosition(aHoleType);
    aObj.Plated = aPlatingStyle != psNPTH;
}
