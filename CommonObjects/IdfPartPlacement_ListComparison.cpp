// Comparing the placement list with another one (an IDF file's placements
// against an assembly's), marking the differences and taking values over.
#include "CommonObjects/IdfPartPlacement.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

// aTarget's package outline becomes a copy of aSource's (elements and list
// properties); a placement given its own outline keeps it.
void ReplaceOutlineWithCopy(TPlacement& aTarget, const TPlacement& aSource) {
    // The elements go through a local list first, so clearing the target's outline cannot empty
    // the source when both refer to one list.
    if (&aTarget == &aSource) return;
    TBoardOutlineObjectList copy;
    copy.AddFromList(*aSource.FOutlineList);
    aTarget.FOutlineList->Clear();
    aTarget.FOutlineList->AddFromList(copy);
}

// The position, height, offset, rotation and side of aSource.
void TakePlacementValues(TPlacement& aTarget, const TPlacement& aSource) {
    // FZ is not taken here. ComparePlacementLists copies it separately for moves.
    aTarget.FX = aSource.FX;
    aTarget.FY = aSource.FY;
    aTarget.FHeight = aSource.FHeight;
    aTarget.FIdfOffset = aSource.FIdfOffset;
    aTarget.FRotation = aSource.FRotation;
    aTarget.FTop = aSource.FTop;
}

} // namespace

bool TIdfPartPlacementObjectList::CompareObjects(int aIndex, const TIdfPartPlacementObject& aPlacementObject,
                                                 double aTolerance) {
    // CompareWithObject appends change notes to this list's placement, not to aPlacementObject.
    return Items(aIndex)->CompareWithObject(aPlacementObject, aTolerance);
}

bool TIdfPartPlacementObjectList::CompareDesAndPackageName(
    int index, const TIdfPartPlacementObject& PlacementObject) const {
    const TPlacement& p = *Items(index);
    // Both comparisons are exact and case-sensitive.
    return p.FDes == PlacementObject.FDes && p.FPackageName == PlacementObject.FPackageName;
}

bool TIdfPartPlacementObjectList::CompareDesAndFootprint(
    int index, const TIdfPartPlacementObject& PlacementObject) const {
    const TPlacement& p = *Items(index);
    return p.FDes == PlacementObject.FDes && p.fFootprint == PlacementObject.fFootprint;
}

void TIdfPartPlacementObjectList::UpdateFromObject(int index,
                                                   const TIdfPartPlacementObject& PlacementObject) {
    // The designator, package name and footprint are kept; position, side and part identity come
    // from PlacementObject.
    TPlacement& p = *Items(index);
    const TPlacement& o = PlacementObject;
    TakePlacementValues(p, o);
    p.FComment = o.FComment;
    p.FIsElectrical = o.FIsElectrical;
    p.FAutoPart = o.FAutoPart;
    p.FPartName = o.FPartName;
    p.FPartFolder = o.FPartFolder;
    p.FPartExt = o.FPartExt;
    p.FPartConfig = o.FPartConfig;
    p.FActualPart = o.FActualPart;
    p.FAttributeName = o.FAttributeName;
    p.FPdmKey = o.FPdmKey;
    ReplaceOutlineWithCopy(p, o);
}

// Placements are paired by exact designator, and a duplicate in OtherList pairs with its first
// occurrence. For each pair only the first difference in the order package, side, position is
// recorded.
void TIdfPartPlacementObjectList::ComparePlacementLists(const TIdfPartPlacementObjectList& OtherList,
                                                        double Tolerance) {
    const int ownCount = Count();
    for (int i = 0; i < ownCount; ++i) {
        TPlacement& p = *Items(i);
        const int j = OtherList.GetIndexOfDes(p.FDes);
        if (j < 0) {
            // A placement missing from OtherList is marked for deletion but stays in this list.
            p.FUpdateAction = uaDELETE;
            p.FCompareStatus = csMISSINGFROMOTHERLIST;
            continue;
        }
        const TPlacement& o = *OtherList.Items(j);
        p.FUpdateAction = uaNONE;
        p.FCompareStatus = csNONE;
        // A package change takes only the new package name; the position is not compared.
        if (!CompareDesAndPackageName(i, o)) {
            p.FUpdateAction = uaCHANGEPART;
            p.FPackageName = o.FPackageName;
            p.FCompareStatus = csCHANGEDINOTHERLIST;
        } else if (p.ChangeSideTest(o, Tolerance)) {
            p.FUpdateAction = uaCHANGESIDE;
            p.FTop = o.FTop;
        } else if (!CompareObjects(i, o, Tolerance)) {
            p.FUpdateAction = uaMOVE;
            TakePlacementValues(p, o);
            p.FZ = o.FZ;
            p.FCompareStatus = csMOVEDINOTHERLIST;
        }
    }
    const int otherCount = OtherList.Count();
    // This runs after the loop above, so appended placements are never compared against
    // themselves.
    for (int j = 0; j < otherCount; ++j) {
        const TPlacement& o = *OtherList.Items(j);
        if (GetIndexOfDes(o.FDes) >= 0) continue;
        TPlacement& added = *Items(AddFromRecord(o));
        added.FUpdateAction = uaPLACE;
        added.FCompareStatus = csMISSINGFROMTHISLIST;
    }
}

// Pairs are matched by designator and footprint, not package name. No compare status is set.
// Values are copied into this list only when aUpdatePcbFromAssembly is true, and a side change
// never copies FTop.
bool TIdfPartPlacementObjectList::ComparePlacementListsForAltium(
    const TIdfPartPlacementObjectList& aAssemblyList, double aTolerance, bool aUpdatePcbFromAssembly,
    bool aHaveSelectedComponents) {
    bool differences = false;
    const int ownCount = Count();
    for (int i = 0; i < ownCount; ++i) {
        TPlacement& p = *Items(i);
        const int j = aAssemblyList.GetIndexOfDes(p.FDes);
        if (j < 0) {
            // A missing part is removed from this list when updating from the assembly, otherwise
            // it is to be placed in the assembly.
            p.FUpdateAction = aUpdatePcbFromAssembly ? uaDELETE : uaPLACE;
            differences = true;
            continue;
        }
        const TPlacement& a = *aAssemblyList.Items(j);
        p.FUpdateAction = uaNONE;
        if (!CompareDesAndFootprint(i, a)) {
            p.FUpdateAction = uaCHANGEPART;
            if (aUpdatePcbFromAssembly) {
                p.FPackageName = a.FPackageName;
                p.FActualPart = a.FActualPart;
            }
        } else if (p.ChangeSideTest(a, aTolerance)) {
            p.FUpdateAction = uaCHANGESIDE;
        } else if (!CompareObjects(i, a, aTolerance)) {
            p.FUpdateAction = uaMOVE;
            if (aUpdatePcbFromAssembly) {
                TakePlacementValues(p, a);
                ReplaceOutlineWithCopy(p, a);
            }
        }
        if (p.FUpdateAction != uaNONE) differences = true;
    }
    // With selected components and no update from the assembly, parts found only in the assembly
    // are neither added nor counted.
    if (aHaveSelectedComponents && !aUpdatePcbFromAssembly) return differences;
    const int assemblyCount = aAssemblyList.Count();
    for (int j = 0; j < assemblyCount; ++j) {
        const TPlacement& a = *aAssemblyList.Items(j);
        if (GetIndexOfDes(a.FDes) >= 0) continue;
        // Parts only in the assembly are added in either direction. Their action is to place them
        // here or to delete them from the assembly.
        Items(AddFromRecord(a))->FUpdateAction = aUpdatePcbFromAssembly ? uaPLACE : uaDELETE;
        differences = true;
    }
    return differences;
}

void TIdfPartPlacementObjectList::GetDifferenceReport(const TIdfPartPlacementObjectList& OtherList,
                                                      double Tolerance, TStringList& ReportList) {
    // The comparison changes this list, and the report is written from the result.
    ComparePlacementLists(OtherList, Tolerance);
    ReportDifferences(ReportList);
}
