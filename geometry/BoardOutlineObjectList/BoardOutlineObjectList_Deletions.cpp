// Deletions by index from lists and lists of lists, and of zero-length
// elements.

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

namespace {

// Takes the items named by the index lines out of aList, last line first.
template <class T> void ExtractItemsByIndex(const TStringList& aDeleteList, TObjectList<T>& aList) {
    // Works from the last index line back, so with the lines in ascending order each removal
    // leaves the indices still to come unchanged. The extracted items are dropped here, unlike the
    // Delete call in DeleteAndFreeElementsByIndexFromLists.
    for (int i = aDeleteList.Count() - 1; i >= 0; --i)
        aList.ExtractAt(StrToInt(aDeleteList[i]));
}

} // namespace

void TBoardOutlineObjectList::DeleteElementsByIndex(const TStringList& aDeleteList) {
    ExtractItemsByIndex(aDeleteList, *this);
}

void TBoardOutlineObjectList::DeleteElementsByIndexFromLists(const TStringList& aDeleteList,
                                                             TOutlineLists& aLists) {
    ExtractItemsByIndex(aDeleteList, aLists);
}

void TBoardOutlineObjectList::DeleteElementsByIndexFromLists(const TStringList& aDeleteList,
                                                             TOutlineListGroups& aLists) {
    ExtractItemsByIndex(aDeleteList, aLists);
}

void TBoardOutlineObjectList::DeleteAndFreeElementsByIndexFromLists(const TStringList& aDeleteList,
                                                                    TOutlineLists& aLists) {
    for (int i = aDeleteList.Count() - 1; i >= 0; --i)
        aLists.Delete(StrToInt(aDeleteList[i]));
}

// Each list applies its own DeleteZeroLengthLines; the container of lists itself is not changed.
void TBoardOutlineObjectList::DeleteZeroLengthLinesFromLists(double aMaxLength, const TOutlineLists& Lists) {
    for (const auto& list : Lists)
        list->DeleteZeroLengthLines(aMaxLength);
}

int TBoardOutlineObjectList::DeleteZeroLengthArcs(double aMaxLength) {
    TStringList toDelete;
    for (int i = 0; i < Count(); ++i) {
        const TOutlineObject& o = *GetRecord(i);
        if (o.Element != etArc) continue;
        // An arc counts as zero length by the straight chord between its end points, not by its
        // sweep.
        const TOutlineObject chord(etLine, o.X1, o.Y1, o.X2, o.Y2, 0, 0, 0, 0, 0, false);
        if (chord.ZeroLengthCheck(aMaxLength)) toDelete.Add(IntToStr(i));
    }
    DeleteElementsByIndexExt(toDelete);
    // The count is the number of indices collected, read after the deletion.
    return toDelete.Count();
}

int TBoardOutlineObjectList::FindZeroLengthLines(double MaxLength) {
    int found = 0;
    for (int i = 0; i < Count(); ++i) {
        TOutlineObject& o = *GetRecord(i);
        if (!o.ZeroLengthCheck(MaxLength)) continue;
        // Nothing is deleted here. Each element of any type that passes ZeroLengthCheck is flagged
        // with IsMountingHole and counted.
        o.IsMountingHole = true;
        ++found;
    }
    return found;
}
