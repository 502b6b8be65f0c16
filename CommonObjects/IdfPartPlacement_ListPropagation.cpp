// Handing one placement's data on to the later placements that share its key.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

namespace {

using TPlacement = TIdfPartPlacementObject;

// update(source, other) for every placement after index whose key field
// equals the source's exactly.
template <class Update>
void UpdateLaterWithSameKey(const TIdfPartPlacementObjectList& list, int index, std::string TPlacement::*key,
                            Update update) {
    // The source is read once and compared by exact, case-sensitive string equality. Only
    // placements after index are updated, so earlier placements with the same key keep their own
    // values. index must be a valid position in the list.
    const TPlacement& source = *list.Items(index);
    for (int i = index + 1; i < list.Count(); ++i) {
        TPlacement& other = *list.Items(i);
        if (other.*key == source.*key) update(source, other);
    }
}

} // namespace

// For example, with packages A, B, A, A at positions 0 to 3, index 0 copies the height of 0 into 2
// and 3, while index 2 copies it into 3 only.
void TIdfPartPlacementObjectList::UpdateOtherPackageNamesWithHeight(int index) {
    UpdateLaterWithSameKey(*this, index, &TPlacement::FPackageName,
                           [](const TPlacement& s, TPlacement& o) { o.FHeight = s.FHeight; });
}

void TIdfPartPlacementObjectList::UpdateOtherCommentsWithHeight(int index) {
    UpdateLaterWithSameKey(*this, index, &TPlacement::FComment,
                           [](const TPlacement& s, TPlacement& o) { o.FHeight = s.FHeight; });
}

// The key is the footprint name, and the value handed on is the resolved part file path.
void TIdfPartPlacementObjectList::UpdateOtherFootprintsWithActualPart(int index) {
    UpdateLaterWithSameKey(*this, index, &TPlacement::fFootprint,
                           [](const TPlacement& s, TPlacement& o) { o.FActualPart = s.FActualPart; });
}

// The copying of the STEP data is left to UpdateStepDataFromObject on the receiving placement.
void TIdfPartPlacementObjectList::UpdateOtherPackageNamesWithStepData(int index) {
    UpdateLaterWithSameKey(*this, index, &TPlacement::FPackageName,
                           [](const TPlacement& s, TPlacement& o) { o.UpdateStepDataFromObject(s); });
}

void TIdfPartPlacementObjectList::UpdateOtherPartsWithOriginAdjustment(int index) {
    // The key here is the full FActualPart path, so two placements match only when they resolve to
    // exactly the same file string.
    UpdateLaterWithSameKey(*this, index, &TPlacement::FActualPart, [](const TPlacement& s, TPlacement& o) {
        o.UpdateRotationsAndOffsetsFromObject(s);
    });
}

void TIdfPartPlacementObjectList::UpdateOtherEntriesWithOutlinesByPartName() {
    for (int i = 0; i < Count(); ++i) {
        const TPlacement& first = *Items(i);
        // A placement acts as the source only when GetIndexOfPartName gives back its own position.
        // Later placements with that part name are then filled from it rather than from one
        // another.
        if (GetIndexOfPartName(first.FPartName) != i) continue;
        for (int j = i + 1; j < Count(); ++j) {
            TPlacement& other = *Items(j);
            if (other.FPartName != first.FPartName) continue;
            // Outlines are appended to the later placement, not swapped for the source's. Bodies
            // are passed to AddCopiesOfBodies even when the source has none.
            if (first.FOutlineList->Count() > 0) other.FOutlineList->AddFromList(*first.FOutlineList);
            other.AddCopiesOfBodies(*first.fBodies);
        }
    }
}
