// Outline lists split into groups, and lists of lists regrouped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// "name:count" for every list, to show the groups at a glance.
std::vector<std::string> Names(const TOutlineLists& lists) {
    std::vector<std::string> names;
    for (const auto& l : lists)
        names.push_back(l->ListName + ":" + std::to_string(l->Count()));
    return names;
}

// Squares of side 5, 10 apart along x, the k-th labelled labels[k].
void AddLabelledSquares(TBoardOutlineObjectList& l, std::vector<int> labels) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int first = l.Count();
        AddSquare(l, 10.0 * k, 0, 5);
        for (int i = first; i < l.Count(); ++i)
            l.GetRecord(i)->LoopLabel = labels[k];
    }
}

} // namespace

TEST(Grouping, ByLoopLabelCopiesEachLoop) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.BodyHeight = 1.6;
    list.Top = false;
    AddLabelledSquares(list, {0, 1, 2});

    TOutlineLists loops;
    EXPECT_TRUE(list.GroupByLoopLabel(loops));
    ASSERT_EQ(loops.Count(), 3);
    EXPECT_EQ(list.NumLoops, 3);
    for (int k = 0; k < 3; ++k) {
        const auto& loop = *loops[k];
        ASSERT_EQ(loop.Count(), 4) << k;
        EXPECT_TRUE(loop.OwnsObjects());
        EXPECT_EQ(loop.GetRecord(0)->X1, 10.0 * k) << "loop " << k << " in label order";
        EXPECT_EQ(loop.GetRecord(3)->LoopLabel, 0);
        EXPECT_NE(loop.GetRecord(0), list.GetRecord(4 * k)) << "copies, not the same elements";
        EXPECT_EQ(loop.BodyHeight, 1.6);
        EXPECT_FALSE(loop.Top);
    }
    EXPECT_EQ(list.Count(), 12);
    EXPECT_EQ(list.GetRecord(11)->LoopLabel, 2) << "the source keeps its labels";
}

TEST(Grouping, ByLoopLabelEdgeCases) {
    // A label without elements gives no (empty) list.
    TBoardOutlineObjectList gap;
    gap.SetOwnsObjects(true);
    AddLabelledSquares(gap, {0, 2});
    TOutlineLists loops;
    EXPECT_TRUE(gap.GroupByLoopLabel(loops));
    EXPECT_EQ(Names(loops), (std::vector<std::string>{":4", ":4"}));

    // Nothing to split: no list, False.
    TBoardOutlineObjectList empty;
    TOutlineLists none;
    EXPECT_FALSE(empty.GroupByLoopLabel(none));
    EXPECT_EQ(none.Count(), 0);

    // Loops out of label order: a loop is taken up to the first higher
    // label, and the result says that elements were left behind.
    TBoardOutlineObjectList unordered;
    unordered.SetOwnsObjects(true);
    AddLabelledSquares(unordered, {1, 0});
    TOutlineLists partial;
    EXPECT_FALSE(unordered.GroupByLoopLabel(partial));
}
