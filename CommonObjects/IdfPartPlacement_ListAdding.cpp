// Adding placements to the list, and silk screens to the placements of a package.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

int TIdfPartPlacementObjectList::AddFromRecord(const TIdfPartPlacementObject& Rec) {
    // The key fields go to the constructor and UpdateFromObject copies the rest. The returned
    // value is the index Add gives the new placement.
    auto placement = std::make_shared<TIdfPartPlacementObject>(Rec.FDes, Rec.FPackageName, Rec.FComment,
                                                               Rec.FX, Rec.FY, Rec.FRotation, Rec.FTop);
    placement->UpdateFromObject(Rec);
    return Add(placement);
}

void TIdfPartPlacementObjectList::AddFromList(const TIdfPartPlacementObjectList& List) {
    const int count = List.Count();
    // Each placement is copied, so the two lists do not share placement objects.
    for (int i = 0; i < count; ++i)
        AddFromRecord(*List.Items(i));
}

int TIdfPartPlacementObjectList::AddPartbyPackageName(const std::string& aPackageName) {
    // A blank placement carrying only the package name. AddPartbyDes below does the same with the
    // designator.
    auto placement = std::make_shared<TIdfPartPlacementObject>();
    placement->FPackageName = aPackageName;
    return Add(placement);
}

int TIdfPartPlacementObjectList::AddPartbyDes(const std::string& aDes) {
    auto placement = std::make_shared<TIdfPartPlacementObject>();
    placement->FDes = aDes;
    return Add(placement);
}

namespace {

// Copies of aList's elements appended to the chosen silk-screen list of the
// first placement of the package and of every later one with exactly its package.
void AddSilkScreen(const TIdfPartPlacementObjectList& placements, const std::string& aPackageName,
                   const TBoardOutlineObjectList& aList,
                   std::shared_ptr<TBoardOutlineObjectList> TIdfPartPlacementObject::*silkScreen) {
    // The first placement is found ignoring ASCII case. Later ones must match its spelling
    // exactly, so for a first name "SOIC8", a later "soic8" gets nothing.
    const int first = placements.GetIndexOfPackageName(aPackageName);
    if (first < 0) return;
    const std::string package = placements.Items(first)->FPackageName;
    for (int i = first; i < placements.Count(); ++i) {
        TIdfPartPlacementObject& p = *placements.Items(i);
        if (p.FPackageName != package) continue;
        // The member pointer picks the top or bottom silk-screen list.
        TBoardOutlineObjectList& silk = *(p.*silkScreen);
        // Elements are appended, so calling again for the same package adds them a second time.
        silk.AddDataFromList(aList);
        silk.AttributeName = p.FPackageName;
    }
}

} // namespace

void TIdfPartPlacementObjectList::AddSilkScreenByPackageName(const std::string& aPackageName,
                                                             const TBoardOutlineObjectList& aList) {
    // Copies go to each matching placement's top silk-screen list. The next method uses the bottom
    // list.
    AddSilkScreen(*this, aPackageName, aList, &TIdfPartPlacementObject::fSilkScreen);
}

void TIdfPartPlacementObjectList::AddBottomSilkScreenByPackageName(const std::string& aPackageName,
                                                                   const TBoardOutlineObjectList& aList) {
    AddSilkScreen(*this, aPackageName, aList, &TIdfPartPlacementObject::fSilkScreenBottom);
}
