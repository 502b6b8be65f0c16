// Line gradients, lengths, intersections and index queries of a list.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

TEST(LineMath, GradientsAndLengths) {
    // A run of 5e-7 yields the VerticalGradientOfPoints value. A rise of 1e-7 over 2 is snapped to
    // exactly 0, not to 5e-8.
    EXPECT_EQ(TBoardOutlineObjectList::CalcGradientOfPoints(0, 0, 0.0000005, 5), VerticalGradientOfPoints);
    EXPECT_EQ(TBoardOutlineObjectList::CalcGradientOfPoints(0, 0, 2, 1), 0.5);
    EXPECT_EQ(TBoardOutlineObjectList::CalcGradientOfPoints(0, 0, 2, 0.0000001), 0);
    auto l = NewList();
    l->AddLine(0, 0, 3, 4);
    AddArcByAngles(*l, 0, 0, 1, 0, 90);
    // The 3-4-5 line has length 5. For the arc at index 1, the length is 0 and the gradient is the
    // vertical value, so both results come only from lines.
    EXPECT_EQ(l->CalcLengthOfLine(0), 5);
    EXPECT_EQ(l->CalcLengthOfLine(1), 0);
    EXPECT_EQ(l->CalcGradientOfLine(1), VerticalGradientOfPoints);
    // There are two distinct vertical values, so a caller must compare against the one its method
    // returns.
    EXPECT_NE(VerticalGradient, VerticalGradientOfPoints);
}

TEST(LineMath, Intersections) {
    auto l = NewList();
    l->AddLine(0, 0, 2, 2);
    l->AddLine(0, 2, 2, 0);
    l->AddLine(0, 1, 2, 3);
    l->AddLine(1.5, -5, 1.5, 5);
    double x = 7, y = 7;
    // The two diagonals of the 2 by 2 square cross at (1, 1).
    EXPECT_TRUE(l->GetIntersectionOfLinesByIndex(0, 1, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    x = y = 7;
    EXPECT_FALSE(l->GetIntersectionOfLinesByIndex(0, 2, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_TRUE(l->GetIntersectionOfLinesByIndex(3, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 1.5);
    EXPECT_DOUBLE_EQ(y, 1.5);
    EXPECT_TRUE(l->GetIntersectionOfLinesByIndex(0, 3, x, y));
    EXPECT_DOUBLE_EQ(y, 1.5);

    // Two chords of the circle of radius 5 about (1, 2): their bisectors meet
    // at the centre.
    auto c = NewList();
    // Both chords lie on the circle of radius 5 about (1, 2); for example, (6, 2) is 5 to the
    // right of the centre.
    c->AddLine(6, 2, 1, 7);
    c->AddLine(1, 7, -4, 2);
    x = y = 0;
    // Nothing is returned; only the outputs are set.
    c->GetIntersectionOfLineBiSectorsByIndex(0, 1, x, y);
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, 2, 1e-9);
    auto parallel = NewList();
    parallel->AddLine(0, 0, 1, 1);
    parallel->AddLine(0, 1, 1, 2);
    x = y = 9;
    // Parallel chords have parallel bisectors, so the outputs keep their old values of 9.
    parallel->GetIntersectionOfLineBiSectorsByIndex(0, 1, x, y);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
}

TEST(ExtendTwoLinesToIntersectionPoint, MovesTheNearerEnds) {
    // Each line: x1, y1, x2, y2, before and after.
    struct Case {
        const char* name;
        double l0[4], l1[4], want0[4], want1[4];
    };
    const Case cases[] = {
        {"both lengthened", {0, 0, 4, 0}, {5, 1, 5, 3}, {0, 0, 5, 0}, {5, 0, 5, 3}},
        // The crossing lies inside line 0: its nearer end is cut back to it.
        {"start cut back", {0, 0, 10, 0}, {3, -1, 3, -5}, {3, 0, 10, 0}, {3, 0, 3, -5}},
        {"end cut back", {0, 0, 10, 0}, {7, 1, 7, 5}, {0, 0, 7, 0}, {7, 0, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = NewList();
        l->AddLine(c.l0[0], c.l0[1], c.l0[2], c.l0[3]);
        l->AddLine(c.l1[0], c.l1[1], c.l1[2], c.l1[3]);
        // The call needs a list of exactly two lines.
        ASSERT_TRUE(l->ExtendTwoLinesToIntersectionPoint());
        for (int k = 0; k < 2; ++k) {
            const TOutlineObject& e = *l->GetRecord(k);
            const double* want = k == 0 ? c.want0 : c.want1;
            EXPECT_NEAR(e.X1, want[0], 1e-12) << k;
            EXPECT_NEAR(e.Y1, want[1], 1e-12) << k;
            EXPECT_NEAR(e.X2, want[2], 1e-12) << k;
            EXPECT_NEAR(e.Y2, want[3], 1e-12) << k;
        }
    }
}

TEST(ExtendTwoLinesToIntersectionPoint, NearlyParallelAndWrongCountsLeaveTheList) {
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    l->AddLine(0, 1, 10, 1.00000001); // gradients differ by 1e-9
    // Gradients of 0 and 1e-9 are treated as parallel: false is returned and both lines keep their
    // points.
    EXPECT_FALSE(l->ExtendTwoLinesToIntersectionPoint());
    EXPECT_EQ(l->GetRecord(0)->X2, 10);
    EXPECT_EQ(l->GetRecord(1)->X1, 0);
    EXPECT_EQ(l->GetRecord(1)->Y2, 1.00000001);
    auto parallel = NewList();
    parallel->AddLine(0, 0, 1, 1);
    parallel->AddLine(0, 1, 1, 2);
    EXPECT_FALSE(parallel->ExtendTwoLinesToIntersectionPoint());
    auto three = NewList();
    AddSquare(*three, 0, 0, 1);
    three->Delete(3);
    // Three lines are refused just like parallel ones.
    EXPECT_FALSE(three->ExtendTwoLinesToIntersectionPoint());
}

TEST(IndexQueries, ExtremesBeyondTheIntegerRange) {
    const double far = 1e10;
    auto l = NewList();
    // These x values lie far outside the 32-bit integer range, and the expected indices show the
    // queries still order them correctly.
    l->AddLine(-far - 5, 0, -far - 1, 0);
    l->AddLine(-far - 1, 0, -far - 1, 3);
    l->AddLine(-far - 1, 3, -far - 5, 3);
    l->AddLine(-far - 5, 3, -far - 5, 0);
    EXPECT_EQ(l->GetIndexOfElementWithHighestX(), 0) << "first element reaching the maximum";
    EXPECT_EQ(l->GetIndexOfVerticalLineWithHighestXVal(), 1);
    EXPECT_EQ(l->GetIndexOfVerticalArcWithHighestXVal(), 1);
    auto r = NewList();
    AddSquare(*r, far, 0, 5);
    // AddSquare's fourth line is the left edge, at x = far.
    EXPECT_EQ(r->GetIndexOfVerticalLineWithLowestXVal(), 3);
    EXPECT_EQ(r->GetIndexOfVerticalArcWithLowestXVal(), 3);
    TBoardOutlineObjectList empty;
    EXPECT_EQ(empty.GetIndexOfElementWithHighestX(), -1);
    EXPECT_EQ(empty.GetIndexOfFirstLine(), -1);
}

TEST(IndexQueries, VerticalLinesAndArcs) {
    auto rect = NewList();
    rect->AddLine(0, 0, 10, 0);
    rect->AddLine(10, 0, 10, 5);
    rect->AddLine(10, 5, 0, 5);
    rect->AddLine(0, 5, 0, 0);
    EXPECT_EQ(rect->GetIndexOfVerticalLineWithHighestXVal(), 1);
    EXPECT_EQ(rect->GetIndexOfVerticalLineWithLowestXVal(), 3);
    auto steep = NewList();
    // The lowest-x query returns index 0, so a gradient of 20 counts as vertical there.
    steep->AddLine(2, 0, 2.5, 10); // gradient 20: steep enough for the lowest-x query only
    steep->AddLine(3, 0, 3, 10);
    EXPECT_EQ(steep->GetIndexOfVerticalLineWithLowestXVal(), 0);
    EXPECT_EQ(steep->GetIndexOfVerticalLineWithHighestXVal(), 1);
    auto arcs = NewList();
    // Counter-clockwise from 270 to 90 degrees passes through 0, from (0, -1) to (0, 1): a
    // vertical chord at x = 0.
    AddArcByAngles(*arcs, 0, 0, 1, 270, 90); // chord x = 0
    AddArcByAngles(*arcs, 5, 0, 1, 90, 270); // chord x = 5
    AddArcByAngles(*arcs, 9, 0, 1, 0, 90);   // not vertical
    EXPECT_EQ(arcs->GetIndexOfVerticalArcWithLowestXVal(), 0);
    EXPECT_EQ(arcs->GetIndexOfVerticalArcWithHighestXVal(), 1);
    EXPECT_EQ(arcs->GetIndexOfVerticalLineWithHighestXVal(), -1);
    arcs->AddCircle(0, 0, 1);
    // Once a circle is in the list, the query returns -1, even though the vertical arcs are still
    // present.
    EXPECT_EQ(arcs->GetIndexOfVerticalArcWithLowestXVal(), -1) << "lines and arcs only";
    EXPECT_EQ(arcs->GetIndexOfFirstLine(), -1);
    arcs->AddLine(0, 0, 1, 0);
    EXPECT_EQ(arcs->GetIndexOfFirstLine(), 4);
}

TEST(IndexQueries, CommentsListNamesAndGapLists) {
    auto l = NewList();
    AddSquare(*l, 0, 0, 1);
    l->GetRecord(2)->Comment = "PIN1";
    // Comments match regardless of case.
    EXPECT_EQ(l->GetIndexOfComment("pin1"), 2);
    EXPECT_EQ(l->GetIndexOfComment("pin2"), -1);
    TOutlineLists lists;
    for (const char* name : {"Board", "GapErrors", "GapErrors_Board", "gaperrors"}) {
        auto x = NewList();
        x->ListName = name;
        lists.Add(x);
    }
    // List names also match regardless of case, and the first hit wins: index 1 rather than
    // "gaperrors" at 3.
    EXPECT_EQ(TBoardOutlineObjectList::GetIndexOfListByName("GAPERRORS", lists), 1);
    EXPECT_EQ(TBoardOutlineObjectList::GetIndexOfListByName("none", lists), -1);
    // "GapErrors" and names starting with "GapErrors_" qualify, but the lower-case "gaperrors"
    // does not. This test is case-sensitive, unlike the name lookup.
    EXPECT_FALSE(lists[0]->IsGapErrorList());
    EXPECT_TRUE(lists[1]->IsGapErrorList());
    EXPECT_TRUE(lists[2]->IsGapErrorList());
    EXPECT_FALSE(lists[3]->IsGapErrorList());
}

} // namespace
