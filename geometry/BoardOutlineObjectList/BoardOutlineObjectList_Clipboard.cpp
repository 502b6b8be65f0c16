// The clipboard family: kept for callers that offer an outline as a picture;
// nothing is put on the clipboard, and no list given is changed.

#include <initializer_list>

#include "geometry/BoardOutlineObjectList.h"

namespace {

constexpr double MmToInch = 0.03937007874015748;

// A temporary copy of aList scaled by each factor in turn, then offered.
void CopyScaled(const TBoardOutlineObjectList& aList, std::initializer_list<double> aFactors) {
    TBoardOutlineObjectList copy;
    copy.SetOwnsObjects(true);
    copy.AddFromList(aList);
    for (double f : aFactors)
        copy.ApplyFactor(f);
    copy.CopyToClipboard();
}

// A temporary list with copies of every element of aLists.
void Gather(const TOutlineLists& aLists, TBoardOutlineObjectList& aTemp) {
    aTemp.SetOwnsObjects(true);
    aTemp.AddObjectListsToList(aLists);
}

} // namespace

void TBoardOutlineObjectList::CopyToClipboard() const {}

void TBoardOutlineObjectList::CopyToClipboardInputInThou() const {
    CopyScaled(*this, {10000});
}

void TBoardOutlineObjectList::CopyToClipboardInputInMillimeters() const {
    CopyScaled(*this, {MmToInch, 1000, 10000});
}

void TBoardOutlineObjectList::CopyToClipboardInputInCm() const {
    CopyScaled(*this, {100, MmToInch, 1000, 10000});
}

void TBoardOutlineObjectList::CopyToClipboardInputInMeters() const {
    CopyScaled(*this, {1000, MmToInch, 1000, 10000});
}

void TBoardOutlineObjectList::CopyListsToClipboard(const TOutlineLists& aLists) {
    TBoardOutlineObjectList temp;
    Gather(aLists, temp);
    temp.CopyToClipboard();
}

void TBoardOutlineObjectList::CopyListsToClipboardInputInMeters(const TOutlineLists& aLists) {
    TBoardOutlineObjectList temp;
    Gather(aLists, temp);
    temp.CopyToClipboardInputInMeters();
}

void TBoardOutlineObjectList::CopyListsToClipboardInputInMillimeters(const TOutlineLists& aLists) {
    TBoardOutlineObjectList temp;
    Gather(aLists, temp);
    temp.CopyToClipboardInputInMillimeters();
}

void TBoardOutlineObjectList::CopyListsToClipboardInputInThou(const TOutlineLists& aList) {
    // Gathering reshapes and empties the lists it is given: give it copies.
    TOutlineLists copies;
    AddListsToObjectListFromObjectList(aList, copies);
    TBoardOutlineObjectList temp;
    temp.SetOwnsObjects(true);
    temp.PopulateFromObjectListsExt(copies, 0);
    temp.CopyToClipboardInputInThou();
}
