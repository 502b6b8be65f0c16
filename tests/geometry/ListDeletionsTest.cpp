// Deletions by index and of zero-length elements.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Builds the TStringList of index strings that the deletion methods take.
TStringList Indices(std::initializer_list<const char*> lines) {
    TStringList l;
    for (const char* s : lines)
        l.Add(s);
    return l;
}

} // namespace

TEST(ListDeletions, ByIndexTakesElementsOutLastFirst) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    for (int i = 0; i < 5; ++i)
        l.AddLine(i, 0, i + 1, 0);
    // Holding a shared pointer keeps element 3 alive after it leaves the list.
    TOutlineObjectPtr kept = l.GetRecord(3);
    // Removing indices 1 and 3 from X1 values 0 to 4 leaves 0, 2 and 4.
    l.DeleteElementsByIndex(Indices({"1", "3"}));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetRecord(0)->X1, 0);
    EXPECT_EQ(l.GetRecord(1)->X1, 2);
    EXPECT_EQ(l.GetRecord(2)->X1, 4);
    EXPECT_EQ(kept->X1, 3) << "a taken element lives on where it is held";

    // A non-numeric entry raises EConvertError and an index past the end raises EListError. The
    // count stays 3, so neither failing call removes anything, not even the valid "0".
    EXPECT_THROW(l.DeleteElementsByIndex(Indices({"0", "x"})), EConvertError);
    EXPECT_THROW(l.DeleteElementsByIndex(Indices({"7"})), EListError);
    EXPECT_EQ(l.Count(), 3);
}

TEST(ListDeletions, ByIndexFromListsOfLists) {
    using Remove = void (*)(const TStringList&, TOutlineLists&);
    // Both functions, called through one pointer type, must remove indices 0 and 2 from A, B, C,
    // D, leaving B and D.
    for (Remove remove : {Remove(&TBoardOutlineObjectList::DeleteElementsByIndexFromLists),
                          Remove(&TBoardOutlineObjectList::DeleteAndFreeElementsByIndexFromLists)}) {
        TOutlineLists lists;
        for (const char* n : {"A", "B", "C", "D"}) {
            lists.Add(NewList());
            lists.Last()->ListName = n;
        }
        remove(Indices({"0", "2"}), lists);
        ASSERT_EQ(lists.Count(), 2);
        EXPECT_EQ(lists[0]->ListName, "B");
        EXPECT_EQ(lists[1]->ListName, "D");
    }
}

TEST(ListDeletions, ZeroLengthElements) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 0.0005, 0); // zero-length line
    // A full turn drawn as an arc: its chord is shorter than the limit.
    l.Add(std::make_shared<TOutlineObject>(etArc, 1, 0, 1, 0.0002, 0, 0, 1, 0, 359.99, false));
    AddArcByAngles(l, 0, 0, 1, 0, 90); // a real arc
    l.AddLine(0, 0, 2, 0);
    // The 0.0005 line is the only one counted, and it is marked with IsMountingHole. The 2-long
    // line and the arc at index 1 are not marked.
    EXPECT_EQ(l.FindZeroLengthLines(0.001), 1);
    EXPECT_TRUE(l.GetRecord(0)->IsMountingHole);
    EXPECT_FALSE(l.GetRecord(3)->IsMountingHole);
    EXPECT_FALSE(l.GetRecord(1)->IsMountingHole) << "arcs are not marked";

    // Only the arc whose chord is under the limit is removed. Both lines stay, and the 90-degree
    // arc moves to index 1.
    EXPECT_EQ(l.DeleteZeroLengthArcs(0.001), 1);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.GetRecord(0)->Element, etLine) << "lines are kept, the short one too";
    EXPECT_EQ(l.GetRecord(1)->EndAngle, 90);

    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    lists[0]->AddLine(0, 0, 0, 0.0001);
    lists[1]->AddLine(0, 0, 3, 0);
    lists[1]->AddLine(3, 0, 3, 0);
    // Short lines go from every list: the 0.0001 line in the first list and the zero-length line
    // at (3, 0) in the second, which keeps its 3-long line.
    TBoardOutlineObjectList::DeleteZeroLengthLinesFromLists(0.001, lists);
    EXPECT_EQ(lists[0]->Count(), 0);
    EXPECT_EQ(lists[1]->Count(), 1);
}
