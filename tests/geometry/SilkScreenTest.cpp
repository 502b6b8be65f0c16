// Loose silk-screen elements chained into lists.

#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

TEST(SilkScreen, RectangleInAnyOrderAndDirectionIsOneChain) {
    TBoardOutlineObjectList silk;
    silk.SetOwnsObjects(true);
    silk.AddLine(10, 0, 10, 5);     // right side, upward
    silk.AddLine(0, 0, 0, 5);       // left side, pointing the wrong way
    silk.AddLine(10.0005, 5, 0, 5); // top side, a small gap at its start
    silk.AddLine(10, 0, 0, 0);      // bottom side, pointing the wrong way
    TOutlineLists lists;
    silk.CreateSilkScreenOutline(lists, 0.001);
    ASSERT_EQ(lists.Count(), 1);
    const TBoardOutlineObjectList& chain = *lists[0];
    EXPECT_TRUE(chain.Closed);
    EXPECT_TRUE(chain.OwnsObjects());
    ExpectClosedChainOfLines(chain, 0.001);
    EXPECT_EQ(silk.GetRecord(1)->X1, 0) << "the list itself is not changed";
    EXPECT_EQ(silk.GetRecord(1)->Y1, 0);
}

TEST(SilkScreen, CirclesAndOpenLinesAreListsOfTheirOwn) {
    TBoardOutlineObjectList silk;
    silk.SetOwnsObjects(true);
    silk.AddLine(20, 0, 30, 0); // an open line
    AddSquare(silk, 0, 0, 5);   // a square starting where the open line ends would not matter
    silk.AddCircle(40, 40, 2);
    silk.AddLine(50, 0, 51, 0); // an open pair
    silk.AddLine(51, 0, 51, 1);
    TOutlineLists lists;
    silk.CreateSilkScreenOutline(lists, 0.001);
    ASSERT_EQ(lists.Count(), 4);

    EXPECT_EQ(lists[0]->Count(), 1);
    EXPECT_FALSE(lists[0]->Closed);
    EXPECT_EQ(lists[0]->GetRecord(0)->X1, 20);

    EXPECT_EQ(lists[1]->Count(), 4) << "the open line never joins the next chain";
    EXPECT_TRUE(lists[1]->Closed);

    ASSERT_EQ(lists[2]->Count(), 1);
    EXPECT_EQ(lists[2]->GetRecord(0)->Element, etCircle);
    EXPECT_TRUE(lists[2]->Closed);

    EXPECT_EQ(lists[3]->Count(), 2);
    EXPECT_FALSE(lists[3]->Closed);
}

TEST(SilkScreen, ACircleIsNeverChainedIntoALine) {
    // The circle's stored corner (1, -1) lies where the line ends.
    TBoardOutlineObjectList silk;
    silk.SetOwnsObjects(true);
    silk.AddLine(0, 0, 1, -1);
    silk.AddCircle(2, 0, 1);
    TOutlineLists lists;
    silk.CreateSilkScreenOutline(lists, 0.001);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->Count(), 1);
    EXPECT_EQ(lists[1]->GetRecord(0)->Element, etCircle);

    TBoardOutlineObjectList empty;
    empty.CreateSilkScreenOutline(lists, 0.001);
    EXPECT_EQ(lists.Count(), 2);
}
