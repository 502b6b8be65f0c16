// Lists of points turned into chains of lines.

#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

TEST(PointLists, PointsToLinesChainsTheCarriers) {
    for (auto convert : {&TBoardOutlineObjectList::PointsToLines, &TBoardOutlineObjectList::SeEdgesToLines}) {
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        l.AddPoint0(0, 0);
        l.AddPoint0(4, 0);
        l.AddPoint0(4, 3);
        l.AddPoint0(0, 0);
        (l.*convert)();
        ASSERT_EQ(l.Count(), 3);
        ExpectClosedChainOfLines(l);
        EXPECT_EQ(l.GetRecord(1)->X2, 4);
        EXPECT_EQ(l.GetRecord(1)->Y2, 3);
    }
    TBoardOutlineObjectList empty;
    empty.PointsToLines();
    EXPECT_EQ(empty.Count(), 0);
}

TEST(PointLists, PadsPourPoints) {
    // A square pour whose corner (10, 10) is rounded: the point before the
    // arc leaves, and the closing point back at the start is dropped.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddPoint0(0, 0);
    l.AddPoint0(10, 0);
    l.AddPoint0(10, 9);
    AddArcByAngles(l, 9, 9, 1, 0, 90);
    l.AddPoint0(9, 10);
    l.AddPoint0(0, 10);
    l.AddPoint0(0.2, -0.3);
    EXPECT_FALSE(l.PadsPourPointsToNormalList());
    ASSERT_EQ(l.Count(), 5);
    // (10, 0) runs to where the arc starts: the point (10, 9) before it is gone.
    EXPECT_EQ(l.GetRecord(1)->X2, 10);
    EXPECT_EQ(l.GetRecord(1)->Y2, 9);
    EXPECT_EQ(l.GetRecord(2)->Element, etArc);
    EXPECT_EQ(l.GetRecord(2)->X2, 9);
    EXPECT_EQ(l.GetRecord(2)->Y2, 10);
    EXPECT_EQ(l.GetRecord(4)->X1, 0);
    EXPECT_EQ(l.GetRecord(4)->Y1, 10);
    EXPECT_EQ(l.GetRecord(4)->X2, 0.2) << "chained to the dropped closing point";
    EXPECT_EQ(l.GetRecord(4)->Y2, -0.3);

    TBoardOutlineObjectList empty;
    EXPECT_FALSE(empty.PadsPourPointsToNormalList());
}
