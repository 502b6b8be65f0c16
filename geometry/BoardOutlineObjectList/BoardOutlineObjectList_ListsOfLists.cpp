// Lists of lists: clearing, numbered batches, gathering lists back into one,
// and the list properties kept in the first element.

#include <memory>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

namespace {

// Gives a new empty list that owns its objects, for batches and new entries.
TBoardOutlineObjectListPtr NewOwningList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

// True when shape building with aTol takes every element of aList into a
// closed shape (no chain left open, nothing dropped).
bool EveryElementCloses(const TBoardOutlineObjectList& aList, double aTol) {
    TOutlineLists shapes;
    if (!aList.CreateShapesWithErrorList(aTol, shapes)) return false;
    int taken = 0;
    for (const auto& shape : shapes) {
        if (!shape->Closed) return false;
        taken += shape->Count();
    }
    // Counting the elements taken catches elements that shape building left out. For example, 5
    // elements of which 4 form one closed shape gives 4, which is not 5, so the result is false.
    return taken == aList.Count();
}

} // namespace

// Deleting from last to first means each Delete uses an index that is still valid.
void TBoardOutlineObjectList::ClearList() {
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TBoardOutlineObjectList::InsertList(const TBoardOutlineObjectList& aList) {
    // Copies first, so inserting a list into itself doubles it once.
    std::vector<TOutlineObjectPtr> copies;
    for (int i = 0; i < aList.Count(); ++i)
        copies.push_back(TOutlineObject::CreateFromRecord(*aList.GetRecord(i)));
    // Insert at i puts the copies at the front in their original order. For example, inserting
    // [a,b] into [x] gives [a,b,x].
    for (int i = 0; i < static_cast<int>(copies.size()); ++i)
        Insert(i, copies[i]);
}

// Groups consecutive lists into batches of aShapesPerList. For example, 5 lists with 2 per batch
// give batches of 2, 2 and 1, named Name_1, Name_2, Name_3 after the first list's name. With 0 or
// a negative count, inBatch never matches it, so all lists form one batch that closes at the last
// list.
void TBoardOutlineObjectList::ListsToMultipleLists(int aShapesPerList, const TOutlineLists& aLists,
                                                   TOutlineLists& OutputLists) {
    if (aLists.Count() == 0) return;
    // Batches take these properties even when OutputLists is aLists itself.
    TBoardOutlineObjectList first;
    first.AddListProperties(*aLists[0]);
    // The count is fixed before the loop, so batches added to aLists itself are never read back as
    // input.
    const int n = aLists.Count();
    TBoardOutlineObjectListPtr batch;
    int inBatch = 0, batchNo = 0;
    for (int i = 0; i < n; ++i) {
        if (!batch) batch = NewOwningList();
        batch->AddDataFromList(*aLists[i]);
        ++inBatch;
        if (inBatch == aShapesPerList || i == n - 1) {
            // Properties are applied after the data, and then the numbered name replaces whatever
            // name AddListProperties set.
            batch->AddListProperties(first);
            batch->ListName = first.ListName + "_" + IntToStr(++batchNo);
            OutputLists.Add(batch);
            batch.reset();
            inBatch = 0;
        }
    }
}

// Batches are built in a separate list first, and only then do they replace the contents of Lists;
// an empty Lists ends empty.
void TBoardOutlineObjectList::ListsToMultipleListsAlt(int aShapesPerList, TOutlineLists& Lists) {
    TOutlineLists batches;
    ListsToMultipleLists(aShapesPerList, Lists, batches);
    Lists.Clear();
    for (const auto& batch : batches)
        Lists.Add(batch);
}

// If shape building fails, Lists is left untouched and the result is false. Otherwise the shapes
// are batched and added after Lists' existing entries.
bool TBoardOutlineObjectList::CreateMultipleListsExt(int aShapesPerList, double aTol,
                                                     TOutlineLists& Lists) const {
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTol, shapes)) return false;
    ListsToMultipleLists(aShapesPerList, shapes, Lists);
    return true;
}

// Splits this list's objects into numbered batches of NumPerList. For example, 7 objects with 3
// per batch give 3, 3 and 1, named ListName_1 to ListName_3. Unlike ListsToMultipleLists, these
// batches get no SetOwnsObjects call and no list properties other than the name.
void TBoardOutlineObjectList::CreateMultipleLists(int NumPerList, TOutlineLists& Lists) const {
    const int n = Count();
    std::shared_ptr<TBoardOutlineObjectList> batch;
    int inBatch = 0, batchNo = 0;
    for (int i = 0; i < n; ++i) {
        if (!batch) batch = std::make_shared<TBoardOutlineObjectList>();
        batch->AddFromRecord(*GetRecord(i));
        ++inBatch;
        if (inBatch == NumPerList || i == n - 1) {
            batch->ListName = ListName + "_" + IntToStr(++batchNo);
            Lists.Add(batch);
            batch.reset();
            inBatch = 0;
        }
    }
}

// Appends a new empty owning list and returns its index in Lists.
int TBoardOutlineObjectList::CreateListInLists(TOutlineLists& Lists) {
    return Lists.Add(NewOwningList());
}

void TBoardOutlineObjectList::ExtractObjectsFromList(TBoardOutlineObjectList& aList) {
    MoveObjectsFromList(aList);
}

// All lists are moved in first and then shaped once; the result is that of MakeIdfShapes alone.
bool TBoardOutlineObjectList::ExtractObjectsFromObjectLists(const TOutlineLists& aLists, double aTol) {
    for (const auto& list : aLists)
        MoveObjectsFromList(*list);
    return MakeIdfShapes(aTol);
}

bool TBoardOutlineObjectList::MoveCutOutsToBoardOrPanelOutline(const TOutlineLists& aLists, double aTol) {
    if (aLists.Count() == 0) return true;
    // Try the joined outline on copies first: a cut-out that does not close
    // must neither end in the board as a loose loop nor be lost, so on
    // failure nothing of the caller's is touched.
    TBoardOutlineObjectList trial;
    trial.SetOwnsObjects(true);
    trial.AddFromList(*this);
    for (const auto& list : aLists)
        trial.AddDataFromList(*list);
    if (!EveryElementCloses(trial, aTol)) return false;
    // Only after the trial closes every element are the caller's lists moved into this list and
    // shaped.
    return ExtractObjectsFromObjectLists(aLists, aTol);
}

// Calls ShowOutlineObjects on each list in order.
void TBoardOutlineObjectList::ShowShapes(const TOutlineLists& aList) {
    for (const auto& list : aList)
        list->ShowOutlineObjects();
}

// Keeps BodyHeight in the first element's WidthOrHeight and ListName in its Comment.
// RestoreListPropertiesFromFirstElement reads these same two fields back, so a round trip keeps
// both as long as the first element stays first. An empty list stores nothing.
void TBoardOutlineObjectList::SaveListPropertiesInFirstElement() {
    if (Count() == 0) return;
    GetRecord(0)->WidthOrHeight = BodyHeight;
    GetRecord(0)->Comment = ListName;
}

void TBoardOutlineObjectList::SavePropertiesOfListsInFirstElement(const TOutlineLists& Lists) {
    for (const auto& list : Lists)
        list->SaveListPropertiesInFirstElement();
}

// Reverse of SaveListPropertiesInFirstElement; an empty list keeps its current name and height.
void TBoardOutlineObjectList::RestoreListPropertiesFromFirstElement() {
    if (Count() == 0) return;
    ListName = GetRecord(0)->Comment;
    BodyHeight = GetRecord(0)->WidthOrHeight;
}

// The same aTol serves as both chaining and closing tolerance when the joined data is rebuilt into
// loops.
bool TBoardOutlineObjectList::PopulateFromObjectLists(const TOutlineLists& aLists, double aTol) {
    for (const auto& list : aLists)
        AddDataFromList(*list);
    return MakeListWithTolerance(*this, aTol, aTol);
}

// An empty aList gives false and adds nothing to this list.
bool TBoardOutlineObjectList::AppendFromList(const TBoardOutlineObjectList& aList, double aTol) {
    if (aList.Count() == 0) return false;
    AddDataFromList(aList);
    return MakeListWithTolerance(*this, aTol, aTol);
}

// If shape building fails, the list is unchanged. Otherwise the list is cleared, so the first
// shape, the outline, is dropped for good.
bool TBoardOutlineObjectList::ConvertShapesToDrilledHoleElements(double aTol) {
    TOutlineLists shapes;
    if (!CreateShapes(aTol, aTol, shapes)) return false;
    ClearList();
    // The first shape is the outer outline; each further one is a hole.
    bool every = true;
    // Each further shape is run through LinesToCircle and kept only if it comes down to one
    // element. Shapes that do not are left out, and the result turns false, but the holes that did
    // convert stay added.
    for (int i = 1; i < shapes.Count(); ++i) {
        shapes[i]->LinesToCircle();
        if (shapes[i]->Count() == 1)
            AddFromRecord(*shapes[i]->GetRecord(0));
        else
            every = false;
    }
    return every;
}

// Like ConvertShapesToDrilledHoleElements, the outline (shape 0) is dropped, but every element of
// each other shape is kept, and the result is rechained with aTol.
bool TBoardOutlineObjectList::ConvertShapesToCutOutElements(double aTol) {
    TOutlineLists shapes;
    if (!CreateShapes(aTol, aTol, shapes)) return false;
    ClearList();
    for (int i = 1; i < shapes.Count(); ++i)
        AddFromList(*shapes[i]);
    return MakeListWithTolerance(*this, aTol, aTol);
}
