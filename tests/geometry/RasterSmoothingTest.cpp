// Smoothing outlines traced from pixels: straight runs become one line,
// one-pixel vertical steps go.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/geometry/OutlineTestShapes.h"

namespace {

// n alternating horizontal and vertical steps of size s from (x, y), rising
// to the right.
void AddStaircase(TBoardOutlineObjectList& l, int n, double x, double y, double s) {
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0) {
            l.AddLine(x, y, x + s, y);
            x += s;
        } else {
            l.AddLine(x, y, x, y + s);
            y += s;
        }
    }
}

} // namespace

TEST(SmoothingTest, StraightRunsPassBentRunsDoNot) {
    TBoardOutlineObjectList straight;
    straight.SetOwnsObjects(true);
    for (int k = 0; k < 8; ++k)
        straight.AddLine(k, 2 * k, k + 1, 2 * k + 2);
    EXPECT_TRUE(TBoardOutlineObjectList::SmoothingTest(1e-9, straight));
    EXPECT_EQ(straight.GetRecord(3)->X1, 3) << "the run itself is not moved";

    TBoardOutlineObjectList stairs;
    stairs.SetOwnsObjects(true);
    AddStaircase(stairs, 8, 0, 0, 1);
    EXPECT_TRUE(TBoardOutlineObjectList::SmoothingTest(2, stairs));
    EXPECT_FALSE(TBoardOutlineObjectList::SmoothingTest(0.5, stairs));

    TBoardOutlineObjectList empty;
    EXPECT_FALSE(TBoardOutlineObjectList::SmoothingTest(1, empty));
}

TEST(SmoothClosedShape, StaircaseBecomesOneLineASquareKeepsItsSides) {
    auto stairs = NewList();
    AddStaircase(*stairs, 8, 0, 0, 1);
    EXPECT_FALSE(stairs->SmoothKlipperGraphicShape(1, 0.001));
    ASSERT_EQ(stairs->Count(), 1);
    const TOutlineObject& line = *stairs->GetRecord(0);
    EXPECT_EQ(line.Element, etLine);
    EXPECT_EQ(line.X1, 0);
    EXPECT_EQ(line.Y1, 0);
    EXPECT_EQ(line.X2, 4);
    EXPECT_EQ(line.Y2, 4);

    auto square = NewList();
    AddSquare(*square, 0, 0, 10);
    EXPECT_FALSE(square->SmoothClosedShape(5));
    EXPECT_EQ(square->Count(), 4);

    // Windows of eight: sixteen steps then a bend give two lines and the bend.
    auto longer = NewList();
    AddStaircase(*longer, 16, 0, 0, 1);
    longer->AddLine(8, 8, 8, 100);
    TOutlineLists lists;
    lists.Add(longer);
    TBoardOutlineObjectList::SmoothKlipperLists(1, 0.001, lists);
    ASSERT_EQ(longer->Count(), 3);
    EXPECT_EQ(longer->GetRecord(1)->X1, 4);
    EXPECT_EQ(longer->GetRecord(1)->X2, 8);
    EXPECT_EQ(longer->GetRecord(2)->Y2, 100);
}

TEST(SmoothClosedShape, SmallClosedShapesNeverCollapse) {
    struct Case {
        const char* name;
        std::function<void(TBoardOutlineObjectList&)> build;
        std::function<void(TBoardOutlineObjectList&)> smooth;
        int expectedCount; // -1: the shape stays exactly as it was
    };
    const std::vector<Case> cases = {
        // One window that ends where it starts: no joining line of length 0.
        {"1 x 1 square, pixel size 1", [](auto& l) { AddSquare(l, 0, 0, 1); },
         [](auto& l) { l.SmoothKlipperGraphicShape(1, 0.001); }, -1},
        // Two windows that would give two lines lying on each other.
        {"12-gon of radius 0.5, band 2", [](auto& l) { AddRegularPolygon(l, 12, 0, 0, 0.5); },
         [](auto& l) { l.SmoothClosedShape(2); }, -1},
        {"9-gon of radius 0.5, band 2", [](auto& l) { AddRegularPolygon(l, 9, 3, 3, 0.5); },
         [](auto& l) { l.SmoothClosedShape(2); }, -1},
        // Three windows still enclose something: smoothed to a triangle.
        {"24-gon of radius 0.5, band 2", [](auto& l) { AddRegularPolygon(l, 24, 0, 0, 0.5); },
         [](auto& l) { l.SmoothClosedShape(2); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = NewList();
        c.build(*shape);
        const std::vector<double> before = Coordinates(*shape);
        c.smooth(*shape);
        if (c.expectedCount < 0) {
            EXPECT_EQ(Coordinates(*shape), before);
            continue;
        }
        EXPECT_EQ(shape->Count(), c.expectedCount);
        ExpectClosedChainOfLines(*shape, 1e-9);
        for (const auto& o : *shape)
            EXPECT_GT(o->CalcLineLength(), 0.1);
    }
}

TEST(KlipperPixelLines, VerticalPixelStepsGoTheirNeighboursMeetHalfWay) {
    auto list = NewList();
    list->AddLine(0, 0, 5, 0);
    list->AddLine(5, 0, 5, 1); // a one-pixel step
    list->AddLine(5, 1, 10, 1);
    list->AddLine(10, 1, 10, 5); // taller: stays
    list->AddLine(10, 5, 0, 5);
    EXPECT_TRUE(list->KlipperRemoveVerticlePixelLines(1, 0.001));
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetRecord(0)->Y2, 0.5);
    EXPECT_EQ(list->GetRecord(1)->Y1, 0.5);
    EXPECT_EQ(list->GetRecord(2)->Y2, 5);
    EXPECT_FALSE(list->KlipperRemoveVerticlePixelLines(1, 0.001));

    TOutlineLists lists;
    auto stairs = NewList();
    AddStaircase(*stairs, 7, 0, 0, 1);
    lists.Add(stairs);
    TBoardOutlineObjectList::KlipperRemoveVerticlePixelLinesForLists(1, 0.001, lists);
    EXPECT_EQ(stairs->Count(), 4);
}

TEST(KlipperPixelLines, ByStartPointTheLowerStepReachesTheUpperOne) {
    auto list = NewList();
    list->AddLine(0, 0, 1, 0);
    list->AddLine(1, 0, 1, 1); // i
    list->AddLine(1, 1, 2, 1); // i + 1: goes
    list->AddLine(2, 1, 2, 2); // i + 2
    list->AddLine(2, 2, 5, 2);
    EXPECT_TRUE(list->KlipperRemoveVerticlePixelLinesByStartPoint(1, 0.001));
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetRecord(1)->Y2, 2);
    EXPECT_EQ(list->GetRecord(2)->X1, 2);
}

TEST(SmoothBitMapShape, NarrowStepsAfterVerticalsMergeAndEveryElementIsAtFullScale) {
    auto list = NewList();
    // At the working scale of 1e-4: a vertical of 5, a step of 10 wide, a long
    // run, a wide step after a vertical, and a last line.
    list->AddLine(0, 0, 0, 50000);
    list->AddLine(0, 50000, 100000, 50000);
    list->AddLine(100000, 50000, 2000000, 50000);
    list->AddLine(2000000, 50000, 2000000, 100000);
    list->AddLine(2000000, 100000, 3000000, 100000);
    list->AddLine(3000000, 100000, 0, 0);
    EXPECT_FALSE(list->SmoothBitMapShape());

    ASSERT_EQ(list->Count(), 5);
    const double expected[][4] = {{0, 0, 100000, 50000},
                                  {100000, 50000, 2000000, 50000},
                                  {2000000, 50000, 2000000, 100000},
                                  {2000000, 100000, 3000000, 100000},
                                  {3000000, 100000, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        const TOutlineObject& e = *list->GetRecord(i);
        EXPECT_NEAR(e.X1, expected[i][0], 1e-6) << i;
        EXPECT_NEAR(e.Y1, expected[i][1], 1e-6) << i;
        EXPECT_NEAR(e.X2, expected[i][2], 1e-6) << i;
        EXPECT_NEAR(e.Y2, expected[i][3], 1e-6) << i;
    }

    // The last comparison merges the last element into the vertical before
    // it: that element is in the merged line and is not added again.
    auto mergedLast = NewList();
    mergedLast->AddLine(0, 0, 1000000, 0);
    mergedLast->AddLine(1000000, 0, 1000000, 50000);
    mergedLast->AddLine(1000000, 50000, 1100000, 50000);
    mergedLast->SmoothBitMapShape();
    ASSERT_EQ(mergedLast->Count(), 2);
    EXPECT_NEAR(mergedLast->GetRecord(0)->X2, 1000000, 1e-6);
    EXPECT_NEAR(mergedLast->GetRecord(1)->X1, 1000000, 1e-6);
    EXPECT_NEAR(mergedLast->GetRecord(1)->Y1, 0, 1e-6);
    EXPECT_NEAR(mergedLast->GetRecord(1)->X2, 1100000, 1e-6);
    EXPECT_NEAR(mergedLast->GetRecord(1)->Y2, 50000, 1e-6);

    TBoardOutlineObjectList empty;
    EXPECT_FALSE(empty.SmoothBitMapShape());
    EXPECT_EQ(empty.Count(), 0);
}
