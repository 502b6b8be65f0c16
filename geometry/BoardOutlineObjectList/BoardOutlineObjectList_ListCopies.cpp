// Copies and moves between outline lists and lists of lists.

#include <memory>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

namespace {

// Builds a new list that owns its objects and fills it through AddFromList from aList; aList is
// taken by const reference, so the caller's list stays as it was.
TBoardOutlineObjectListPtr NewCopyOf(const TBoardOutlineObjectList& aList) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    list->AddFromList(aList);
    return list;
}

} // namespace

// ------------------------------------------------------------------- copies

int TBoardOutlineObjectList::AddListToObjectList(const TBoardOutlineObjectList& aList,
                                                 TOutlineLists& TargetLists) {
    // Returns the index that TargetLists.Add reports for the new copy, so callers can find it
    // again.
    return TargetLists.Add(NewCopyOf(aList));
}

// Appends a copy and then moves it from the end to index 0. For example, with 3 lists already
// present, Add returns 3 and the copy moves from 3 to 0, so the old lists shift to 1..3. If Add
// reports any index other than the last one, nothing is moved and the result is false.
bool TBoardOutlineObjectList::AddListToPosZeroOfObjectList(const TBoardOutlineObjectList& aList,
                                                           TOutlineLists& TargetLists) {
    const int index = AddListToObjectList(aList, TargetLists);
    if (index != TargetLists.Count() - 1) return false;
    TargetLists.Move(index, 0);
    return true;
}

// The bool from AddListToPosZeroOfObjectList is dropped, so when the copy cannot be moved it stays
// wherever Add put it and the caller is not told.
void TBoardOutlineObjectList::InsertListIntoObjectLists(const TBoardOutlineObjectList& aListToInsert,
                                                        TOutlineLists& TargetObjectList) {
    AddListToPosZeroOfObjectList(aListToInsert, TargetObjectList);
}

void TBoardOutlineObjectList::AddListsToObjectListFromObjectList(const TOutlineLists& aLists,
                                                                 TOutlineLists& TargetLists) {
    // Count taken first, so copying a list of lists into itself doubles it once.
    const int n = aLists.Count();
    // Each list is copied through AddListToObjectList, so the copies land at the end of
    // TargetLists in aLists' order. For example, 2 lists copied into the same list of lists gives
    // 4: the originals first, then a copy of index 0 and a copy of index 1.
    for (int i = 0; i < n; ++i)
        AddListToObjectList(*aLists[i], TargetLists);
}

// A copy of this list is added at the end of Lists; this list itself is not placed there.
void TBoardOutlineObjectList::CopyListToLists(TOutlineLists& Lists) const {
    AddListToObjectList(*this, Lists);
}

// Same result as AddListsToObjectListFromObjectList: copies of every list in aFromLists are
// appended to ToLists.
void TBoardOutlineObjectList::CopyObjectsFromListsToLists(const TOutlineLists& aFromLists,
                                                          TOutlineLists& ToLists) {
    AddListsToObjectListFromObjectList(aFromLists, ToLists);
}

// Wraps a single object in a new owning list through AddFromRecord and appends that list,
// returning its index in aLists.
int TBoardOutlineObjectList::AddObjectInListToListsFromSelf(const TOutlineObject& aObj,
                                                            TOutlineLists& aLists) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    list->AddFromRecord(aObj);
    return aLists.Add(list);
}

// Appends the objects of every list in aLists, in order, through AddFromList; aLists is only read
// here.
void TBoardOutlineObjectList::AddObjectListsToList(const TOutlineLists& aLists) {
    for (const auto& list : aLists)
        AddFromList(*list);
}

// Only list properties pass to aList, through its AddListProperties; no objects are added to it.
void TBoardOutlineObjectList::CopyPropertiesToList(TBoardOutlineObjectList& aList) const {
    aList.AddListProperties(*this);
}

// -------------------------------------------------------------------- moves

void TBoardOutlineObjectList::ExtractObjectListsToList(const TOutlineLists& aLists) {
    // The lists are moved one after another, so the objects end up here in the order of aLists and
    // then of each list.
    for (const auto& list : aLists)
        ExtractObjectsFromList(*list);
}

// With an empty aLists nothing changes. The properties come from the first list only, and they are
// read before its objects are moved out.
void TBoardOutlineObjectList::ExtractObjectListsToListWithProperties(const TOutlineLists& aLists) {
    if (aLists.Count() == 0) return;
    AddListProperties(*aLists[0]);
    ExtractObjectListsToList(aLists);
}

// Forwards directly to AssignLoopLabelsExt with the same lists.
void TBoardOutlineObjectList::AssignIdfLoopNumberToLists(const TOutlineLists& aLists) {
    AssignLoopLabelsExt(aLists);
}

// The new owning list takes this list's properties before its objects, then goes at the end of
// aLists. This list keeps its own properties.
void TBoardOutlineObjectList::MoveSelfToLists(TOutlineLists& aLists) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    list->AddListProperties(*this);
    list->MoveObjectsFromList(*this);
    aLists.Add(list);
}

// Each object of this list becomes its own single-object list at the end of aLists, in this list's
// order; only afterwards is this list passed to ExtractObjectsFromObjectList.
void TBoardOutlineObjectList::MoveObjectsToListsExt(TOutlineLists& aLists) {
    for (int i = 0; i < Count(); ++i)
        AddObjectInListToListsFromSelf(*GetRecord(i), aLists);
    ExtractObjectsFromObjectList(*this);
}

// Properties are taken first, so they come from aList before its objects are moved out.
void TBoardOutlineObjectList::MoveObjectsFromListWithProperties(TBoardOutlineObjectList& aList) {
    AddListProperties(aList);
    MoveObjectsFromList(aList);
}

// After the objects are moved here, every entry of aLists is deleted from last to first, so aLists
// ends with no entries.
void TBoardOutlineObjectList::MoveObjectsFromListsExt(TOutlineLists& aLists) {
    MoveObjectsFromLists(aLists);
    DeleteObjectsFromObjectList(aLists);
}

void TBoardOutlineObjectList::MoveObjectsFromListsToLists(TOutlineLists& aFromLists, TOutlineLists& ToLists) {
    // Moving a list of lists onto itself would empty it.
    if (&aFromLists == &ToLists) return;
    // The same list pointers are appended to ToLists, so no list is copied; ToLists then holds the
    // very lists aFromLists held.
    for (const auto& list : aFromLists)
        ToLists.Add(list);
    ExtractObjectsFromObjectList(aFromLists);
}

void TBoardOutlineObjectList::MoveListByIndexFromListsToLists(int aIndex, TOutlineLists& aFromLists,
                                                              TOutlineLists& ToLists) {
    // Holding the pointer keeps the list alive across ExtractAt. aIndex must be a valid index of
    // aFromLists.
    TBoardOutlineObjectListPtr list = aFromLists[aIndex];
    ToLists.Add(list);
    // Still at aIndex when both are one list of lists: the list ends last.
    aFromLists.ExtractAt(aIndex);
}

// The object is taken out of this list at aIndex and appended to the end of aList.
void TBoardOutlineObjectList::MoveObjectFromList(int aIndex, TBoardOutlineObjectList& aList) {
    TOutlineObjectPtr element = ExtractAt(aIndex);
    aList.Add(element);
}

void TBoardOutlineObjectList::SeparateShapesAndPolygonHoles(TOutlineLists& AllLists, TOutlineLists& Shapes,
                                                            TOutlineLists& Holes) {
    // Taken out first, so no list is lost when a target is AllLists itself.
    std::vector<TBoardOutlineObjectListPtr> all(AllLists.begin(), AllLists.end());
    ExtractObjectsFromObjectList(AllLists);
    // A list goes to Holes when its IsAltiumPolygonHole flag is set and to Shapes otherwise; each
    // target keeps the order the lists had in AllLists.
    for (const auto& list : all)
        (list->IsAltiumPolygonHole ? Holes : Shapes).Add(list);
}

// Properties always come from the first list, and the name becomes "GapErrors_" plus that list's
// name, for example "Board" gives "GapErrors_Board". Only when the last list's name matches
// GapErrorsListName (SameText) are its objects moved here and the list removed. A false result can
// still come with this list's properties and name already changed. With one list, first and last
// are that same list.
bool TBoardOutlineObjectList::GetGapElements(TOutlineLists& aLists) {
    if (aLists.Count() == 0) return false;
    const TBoardOutlineObjectListPtr first = aLists.First();
    const TBoardOutlineObjectListPtr last = aLists.Last();
    AddListProperties(*first);
    ListName = std::string("GapErrors_") + first->ListName;
    if (!SameText(last->ListName, GapErrorsListName)) return false;
    MoveObjectsFromList(*last);
    // The gap list is removed only after its objects have moved into this list.
    aLists.Delete(aLists.Count() - 1);
    return true;
}

// ---------------------------------------------------------------- deletions

void TBoardOutlineObjectList::DeleteObjectsFromObjectList(TOutlineLists& aLists) {
    // Deleting from the end means no remaining index shifts while the loop runs.
    for (int i = aLists.Count() - 1; i >= 0; --i)
        aLists.Delete(i);
}

// Same as ClearList: every object is deleted, and this list stays in place, empty.
void TBoardOutlineObjectList::FreeListObjects() {
    ClearList();
}

// Empties each list through FreeListObjects, but the lists themselves remain in aLists.
void TBoardOutlineObjectList::FreeObjectListObjects(const TOutlineLists& aLists) {
    for (const auto& list : aLists)
        list->FreeListObjects();
}
