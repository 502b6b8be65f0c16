// Copies and moves between outline lists and lists of lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

TBoardOutlineObjectListPtr Named(const std::string& name, int lines, bool polygonHole = false) {
    auto l = NewList();
    l->ListName = name;
    l->BodyHeight = lines;
    l->IsAltiumPolygonHole = polygonHole;
    for (int i = 0; i < lines; ++i)
        l->AddLine(i, 0, i + 1, 0);
    return l;
}

std::vector<std::string> Names(const TOutlineLists& lists) {
    std::vector<std::string> names;
    for (const auto& l : lists)
        names.push_back(l->ListName);
    return names;
}

using Names_t = std::vector<std::string>;

} // namespace

TEST(ListCopies, CopiesIntoListsOfLists) {
    auto a = Named("A", 2);
    TOutlineLists target;
    target.Add(Named("X", 1));

    // AddListToObjectList returns the index of the new entry. target already holds X at index 0,
    // so the copy of A lands at index 1.
    EXPECT_EQ(TBoardOutlineObjectList::AddListToObjectList(*a, target), 1);
    const auto& copy = target[1];
    // The new entry is a separate list that owns its own elements and carries A's name and height.
    // Changing its first element leaves A's X1 at 0.
    EXPECT_NE(copy, a);
    EXPECT_TRUE(copy->OwnsObjects());
    EXPECT_EQ(copy->ListName, "A");
    EXPECT_EQ(copy->BodyHeight, 2);
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_NE(copy->GetRecord(0), a->GetRecord(0));
    copy->GetRecord(0)->X1 = 99;
    EXPECT_EQ(a->GetRecord(0)->X1, 0) << "the copy has elements of its own";

    // AddListToPosZeroOfObjectList puts B in front. InsertListIntoObjectLists also puts C at the
    // front, so the order reads C, B, X, A.
    EXPECT_TRUE(TBoardOutlineObjectList::AddListToPosZeroOfObjectList(*Named("B", 1), target));
    TBoardOutlineObjectList::InsertListIntoObjectLists(*Named("C", 1), target);
    EXPECT_EQ(Names(target), (Names_t{"C", "B", "X", "A"}));

    // Copying a list of lists onto itself appends one copy of each of the four entries present at
    // the start, so the count stops at eight.
    TBoardOutlineObjectList::AddListsToObjectListFromObjectList(target, target);
    EXPECT_EQ(Names(target), (Names_t{"C", "B", "X", "A", "C", "B", "X", "A"}));

    TOutlineLists more;
    // more starts with one copy of A, which has two elements. CopyObjectsFromListsToLists then
    // appends copies of the eight target lists, giving nine, with A's copy still at index 0.
    a->CopyListToLists(more);
    TBoardOutlineObjectList::CopyObjectsFromListsToLists(target, more);
    EXPECT_EQ(more.Count(), 9);
    EXPECT_EQ(more[0]->Count(), 2);

    TOutlineLists singles;
    // A copy of A's second element, whose X1 is 1, is wrapped in a new owning list. The call
    // returns that list's index, which is 0 in the empty singles.
    EXPECT_EQ(TBoardOutlineObjectList::AddObjectInListToListsFromSelf(*a->GetRecord(1), singles), 0);
    ASSERT_EQ(singles[0]->Count(), 1);
    EXPECT_EQ(singles[0]->GetRecord(0)->X1, 1);
    EXPECT_TRUE(singles[0]->OwnsObjects());
}

TEST(ListCopies, GatheringCopiesAndMoves) {
    TOutlineLists lists;
    lists.Add(Named("A", 2));
    lists.Add(Named("B", 1));

    TBoardOutlineObjectList copied;
    copied.SetOwnsObjects(true);
    // The elements of every list are copied in: 2 + 1 = 3. The list properties come from the last
    // list, B, and the source lists keep their elements.
    copied.AddObjectListsToList(lists);
    EXPECT_EQ(copied.Count(), 3);
    EXPECT_EQ(copied.ListName, "B") << "the properties of the last list";
    EXPECT_EQ(lists[0]->Count(), 2);

    TBoardOutlineObjectList moved;
    moved.SetOwnsObjects(true);
    moved.ListName = "kept";
    // The first element's address is saved so the move can be told apart from a copy.
    const TOutlineObject* first = lists[0]->GetRecord(0).get();
    // The same element objects end up in moved, which keeps its own name. Both source lists stay
    // in lists but are left empty.
    moved.ExtractObjectListsToList(lists);
    EXPECT_EQ(moved.Count(), 3);
    EXPECT_EQ(moved.GetRecord(0).get(), first);
    EXPECT_EQ(moved.ListName, "kept");
    EXPECT_EQ(lists[0]->Count(), 0);
    EXPECT_EQ(lists.Count(), 2);

    TOutlineLists more;
    more.Add(Named("C", 1));
    more.Add(Named("D", 1));
    TBoardOutlineObjectList withProps;
    // This variant takes its properties from the first list, C. Given no lists at all, it leaves
    // the properties as they were.
    withProps.ExtractObjectListsToListWithProperties(more);
    EXPECT_EQ(withProps.ListName, "C");
    EXPECT_EQ(withProps.Count(), 2);
    TOutlineLists none;
    withProps.ExtractObjectListsToListWithProperties(none);
    EXPECT_EQ(withProps.ListName, "C");

    TOutlineLists labelled;
    labelled.Add(Named("E", 2));
    labelled.Add(Named("F", 1));
    // Each list's elements get that list's index as LoopLabel: E's elements get 0 and F's get 1.
    TBoardOutlineObjectList::AssignIdfLoopNumberToLists(labelled);
    EXPECT_EQ(labelled[0]->GetRecord(1)->LoopLabel, 0);
    EXPECT_EQ(labelled[1]->GetRecord(0)->LoopLabel, 1);
}

TEST(ListCopies, MovesOutOfAList) {
    auto self = Named("S", 3);
    const TOutlineObject* e0 = self->GetRecord(0).get();
    TOutlineLists lists;
    // One new owning list is appended. It takes S's name and holds the very same element objects,
    // leaving self empty.
    self->MoveSelfToLists(lists);
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_EQ(lists[0]->ListName, "S");
    EXPECT_EQ(lists[0]->GetRecord(0).get(), e0);
    EXPECT_TRUE(lists[0]->OwnsObjects());
    EXPECT_EQ(self->Count(), 0);

    auto other = Named("T", 2);
    TOutlineLists singles;
    // Each element gets a list of its own, in order, so singles[1] holds the segment with X1 = 1.
    // other ends up empty.
    other->MoveObjectsToListsExt(singles);
    ASSERT_EQ(singles.Count(), 2);
    EXPECT_EQ(singles[1]->GetRecord(0)->X1, 1);
    EXPECT_EQ(other->Count(), 0);

    TBoardOutlineObjectList target;
    auto source = Named("U", 2);
    // The elements are moved and the properties copied from source, so target is named U and
    // source is emptied.
    target.MoveObjectsFromListWithProperties(*source);
    EXPECT_EQ(target.ListName, "U");
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(source->Count(), 0);

    auto m = Named("M", 3);
    TBoardOutlineObjectList dest;
    dest.SetOwnsObjects(true);
    const TOutlineObject* e1 = m->GetRecord(1).get();
    // Index 1 of three is the middle element object. It is taken out and appended to dest, leaving
    // two in m.
    m->MoveObjectFromList(1, dest);
    EXPECT_EQ(m->Count(), 2);
    ASSERT_EQ(dest.Count(), 1);
    EXPECT_EQ(dest.GetRecord(0).get(), e1);
    // When the source and destination are the same list, the element at 0 (X1 = 0) is removed and
    // appended, so it ends up last. An index past the end raises EListError.
    m->MoveObjectFromList(0, *m);
    EXPECT_EQ(m->GetRecord(1)->X1, 0) << "within one list the element goes last";
    EXPECT_THROW(m->MoveObjectFromList(5, dest), EListError);
}

TEST(ListCopies, MovesBetweenListsOfLists) {
    TOutlineLists from, to;
    from.Add(Named("A", 1));
    from.Add(Named("B", 1));
    to.Add(Named("X", 1));
    // The list objects themselves are appended after X, and from is cleared.
    TBoardOutlineObjectList::MoveObjectsFromListsToLists(from, to);
    EXPECT_EQ(Names(to), (Names_t{"X", "A", "B"}));
    EXPECT_EQ(from.Count(), 0);
    // Moving a list of lists onto itself keeps all three lists in their order.
    TBoardOutlineObjectList::MoveObjectsFromListsToLists(to, to);
    EXPECT_EQ(Names(to), (Names_t{"X", "A", "B"})) << "nothing lost moving onto itself";

    // Index 1 of X, A, B is A, which goes to from. Moving index 0 onto the same list then takes X
    // out and appends it, giving B, X.
    TBoardOutlineObjectList::MoveListByIndexFromListsToLists(1, to, from);
    EXPECT_EQ(Names(to), (Names_t{"X", "B"}));
    EXPECT_EQ(Names(from), (Names_t{"A"}));
    TBoardOutlineObjectList::MoveListByIndexFromListsToLists(0, to, to);
    EXPECT_EQ(Names(to), (Names_t{"B", "X"}));
    // With two entries, index 2 is out of range, and from still holds its single list afterwards.
    EXPECT_THROW(TBoardOutlineObjectList::MoveListByIndexFromListsToLists(2, to, from), EListError);
    EXPECT_EQ(from.Count(), 1);

    TBoardOutlineObjectList gathered;
    TOutlineLists parts;
    parts.Add(Named("P", 2));
    parts.Add(Named("Q", 1));
    // All elements are gathered and the properties are taken from the first list, P. Each element
    // is labelled with its source list's index, so Q's element at position 2 gets 1, and parts
    // loses its lists.
    gathered.MoveObjectsFromListsExt(parts);
    EXPECT_EQ(gathered.Count(), 3);
    EXPECT_EQ(gathered.ListName, "P");
    EXPECT_EQ(gathered.GetRecord(2)->LoopLabel, 1);
    EXPECT_EQ(parts.Count(), 0);
}

TEST(ListCopies, SeparateShapesAndPolygonHoles) {
    TOutlineLists all, shapes, holes;
    auto a = Named("A", 1), b = Named("B", 1, true), c = Named("C", 1);
    all.Add(a);
    all.Add(b);
    all.Add(c);
    // Lists with IsAltiumPolygonHole set go to holes and the others to shapes, keeping their
    // order. all is emptied, and the entries are the same pointers, not copies.
    TBoardOutlineObjectList::SeparateShapesAndPolygonHoles(all, shapes, holes);
    EXPECT_EQ(Names(shapes), (Names_t{"A", "C"}));
    EXPECT_EQ(Names(holes), (Names_t{"B"}));
    EXPECT_EQ(all.Count(), 0);
    EXPECT_EQ(shapes[1], c) << "the lists themselves, not copies";

    TOutlineLists again;
    again.Add(a);
    again.Add(b);
    // again is both the source and the shape target. A stays, and B joins holes, which still held
    // B from the first split, so holes counts two.
    TBoardOutlineObjectList::SeparateShapesAndPolygonHoles(again, again, holes);
    EXPECT_EQ(Names(again), (Names_t{"A"})) << "no list lost when a target is the source";
    EXPECT_EQ(holes.Count(), 2);
}

TEST(ListCopies, GetGapElements) {
    // Each row gives the names of lists with two elements each, the expected result, the number of
    // elements gathered and the names left in lists. The rows show that GapErrors is matched
    // regardless of letter case and is taken out of lists.
    struct Row {
        Names_t lists;
        bool result;
        int elements;
        Names_t left;
    } rows[] = {
        {{"Board", "GapErrors"}, true, 2, {"Board"}},
        {{"Board", "gaperrors"}, true, 2, {"Board"}},
        {{"Board", "Cut"}, false, 0, {"Board", "Cut"}},
        {{"GapErrors"}, true, 2, {}},
    };
    for (const Row& r : rows) {
        TOutlineLists lists;
        for (const auto& n : r.lists)
            lists.Add(Named(n, 2));
        // The first list's colour is set so the test can see it carried to the gap list. The gap
        // list's name is GapErrors_ plus the first list's name, even when no gap list is found.
        lists[0]->Colour = 0x123;
        TBoardOutlineObjectList gaps;
        gaps.SetOwnsObjects(true);
        EXPECT_EQ(gaps.GetGapElements(lists), r.result) << r.lists.back();
        EXPECT_EQ(gaps.ListName, "GapErrors_" + r.lists[0]) << r.lists.back();
        EXPECT_EQ(gaps.Colour, 0x123u);
        EXPECT_EQ(gaps.Count(), r.elements) << r.lists.back();
        EXPECT_EQ(Names(lists), r.left) << r.lists.back();
    }
    // With no lists, the call returns false and the name stays empty.
    TOutlineLists none;
    TBoardOutlineObjectList gaps;
    EXPECT_FALSE(gaps.GetGapElements(none));
    EXPECT_EQ(gaps.ListName, "");
}

TEST(ListCopies, PropertiesAndFreeing) {
    auto from = Named("From", 2);
    from->Colour = 0xFF;
    auto to = Named("To", 3);
    // The name and colour are copied into to, while its three elements are left untouched.
    from->CopyPropertiesToList(*to);
    EXPECT_EQ(to->ListName, "From");
    EXPECT_EQ(to->Colour, 0xFFu);
    EXPECT_EQ(to->Count(), 3);
    EXPECT_EQ(to->GetRecord(2)->X1, 2);

    to->FreeListObjects();
    EXPECT_EQ(to->Count(), 0);

    TOutlineLists lists;
    lists.Add(Named("A", 2));
    lists.Add(Named("B", 1));
    // Every list is emptied but kept. DeleteObjectsFromObjectList then removes the lists
    // themselves.
    TBoardOutlineObjectList::FreeObjectListObjects(lists);
    EXPECT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->Count() + lists[1]->Count(), 0);
    TBoardOutlineObjectList::DeleteObjectsFromObjectList(lists);
    EXPECT_EQ(lists.Count(), 0);
}
