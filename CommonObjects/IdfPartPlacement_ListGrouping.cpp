// Placements grouped by package, comment, footprint and sub-assembly.
#include <map>
#include <vector>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"

void TIdfPartPlacementObjectList::AssignUniquePackageNames() {
    // The counter is shared by names that differ only in case, while each result keeps its own
    // spelling. For example, R0603, r0603, R0603 become R0603_0, r0603_1 and R0603_2.
    std::map<std::string, int> used; // upper-cased package -> placements so far
    for (const auto& p : *this) {
        int& n = used[UpperCase(p->FPackageName)];
        p->fUniquePackageName = p->FPackageName + "_" + IntToStr(n);
        ++n;
    }
}

namespace {

using TPlacement = TIdfPartPlacementObject;

// Designators gathered under the first placement of each key (ASCII case
// ignored), then that list appended to the later placements with exactly the
// first one's key.
void PopulateDesLists(const TIdfPartPlacementObjectList& list, std::string TPlacement::*key,
                      int (TIdfPartPlacementObjectList::*firstWithKey)(const std::string&) const,
                      std::shared_ptr<TStringList> TPlacement::*desList) {
    // Designators collect under the first placement of each key, found ignoring case, and empty
    // keys are skipped. That list is then copied to later placements with exactly the same key.
    // For example, C1 and C2 with "10uF" and C3 with "10UF" give C1 and C2 the list C1, C2, C3,
    // and C3 nothing.
    std::vector<int> firsts;
    for (int i = 0; i < list.Count(); ++i) {
        const TPlacement& p = *list.Items(i);
        if ((p.*key).empty()) continue;
        const int first = (list.*firstWithKey)(p.*key);
        if (first == i) firsts.push_back(i);
        (list.Items(first).get()->*desList)->Add(p.FDes);
    }
    for (int first : firsts) {
        const TPlacement& f = *list.Items(first);
        const TStringList designators = *(f.*desList);
        for (int j = first + 1; j < list.Count(); ++j) {
            TPlacement& other = *list.Items(j);
            // Lists are appended, so running this again repeats the designators.
            if (other.*key == f.*key) (other.*desList)->AddStrings(designators);
        }
    }
}

} // namespace

void TIdfPartPlacementObjectList::PopulateDesListsByComment() {
    PopulateDesLists(*this, &TPlacement::FComment, &TIdfPartPlacementObjectList::GetIndexOfComment,
                     &TPlacement::fDesListByComment);
}

void TIdfPartPlacementObjectList::PopulateDesListsByFootprint() {
    PopulateDesLists(*this, &TPlacement::fFootprint, &TIdfPartPlacementObjectList::GetIndexOfFootprint,
                     &TPlacement::fDesListByFootprint);
}

void TIdfPartPlacementObjectList::GetPlaceListOfParts(TStringList& List) const {
    // Entries already in List are kept, and each new package is added once, carrying its first
    // placement.
    for (const auto& p : *this)
        if (List.IndexOf(p->FPackageName) < 0) List.AddObject(p->FPackageName, p);
}

// Groups follow list order and are numbered from 1. A new one starts when the upper-cased first
// letter of the designator changes or the group holds fPartsPerSubAssembly parts (when that is
// positive). With a limit of 2, R1, R2, R3 give R_SubAssy_1 and R_SubAssy_2, and R1, C1, R2 give
// three groups.
void TIdfPartPlacementObjectList::AssignObjectsToSubAssemblies() {
    int group = 0;
    int inGroup = 0;
    std::string groupPrefix;
    for (int i = 0; i < Count(); ++i) {
        TPlacement& p = *Items(i);
        const std::string prefix = UpperCase(p.FDes.substr(0, 1));
        const bool groupFull = fPartsPerSubAssembly > 0 && inGroup >= fPartsPerSubAssembly;
        if (i == 0 || groupFull || prefix != groupPrefix) {
            ++group;
            inGroup = 0;
            groupPrefix = prefix;
            // Names are appended to what fSubAssemblyNameList already holds.
            fSubAssemblyNameList.Add(prefix + "_SubAssy_" + IntToStr(group));
        }
        ++inGroup;
        p.fSubAssyIndex = group;
    }
}

void TIdfPartPlacementObjectList::GetPartsForSubAssy(int aSubAssyindex) {
    // Indices are stored as strings and replace the previous result.
    fSubAssemblyPartIndexList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->fSubAssyIndex == aSubAssyindex) fSubAssemblyPartIndexList.Add(IntToStr(i));
}

void TIdfPartPlacementObjectList::TestPlaceBySubAssy() {
    TStringList text;
    for (int g = 0; g < fSubAssemblyNameList.Count(); ++g) {
        text.Add(fSubAssemblyNameList[g]);
        for (const auto& p : *this)
            if (p->fSubAssyIndex == g + 1) text.Add(p->FActualPart);
    }
    ShowMessage(text.Text());
}
