// Joining runs of collinear lines and adjacent arcs of one circle, and the
// arc joint chosen by side.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Each segment runs from (k,2k) to (k+1,2k+2) on y=2x. All five join into one line from (0,0) to
// (5,10), and the return value 4 counts the joins. The first record survives, since its LayerName
// is kept.
TEST(JoinAdjacentLinesWithSameGradientExt, FiveSegmentsBecomeOneLine) {
    auto l = NewList();
    for (int k = 0; k < 5; ++k)
        l->AddLine(k, 2 * k, k + 1, 2 * (k + 1));
    l->GetRecord(0)->LayerName = "Top";
    EXPECT_EQ(l->JoinAdjacentLinesWithSameGradientExt(0.001), 4);
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->GetRecord(0)->X2, 5);
    EXPECT_EQ(l->GetRecord(0)->Y2, 10);
    EXPECT_EQ(l->GetRecord(0)->LayerName, "Top");

    // A square's neighbours are perpendicular, so nothing joins. A line followed by an arc is not
    // joined either.
    auto square = NewList();
    AddSquare(*square, 0, 0, 1);
    EXPECT_EQ(square->JoinAdjacentLinesWithSameGradientExt(0.001), 0);
    EXPECT_EQ(square->Count(), 4);
    auto withArc = NewList();
    withArc->AddLine(0, 0, 1, 0);
    AddArcByAngles(*withArc, 0, 0, 1, 0, 90);
    EXPECT_EQ(withArc->JoinAdjacentLinesWithSameGradientExt(0.001), 0);
    EXPECT_EQ(withArc->Count(), 2);
}

TEST(JoinLinesWithSameGradient, PassesAndRuns) {
    auto l = NewList();
    // The slopes are 0, 0.01, -0.01 and vertical. JoinLinesWithSameGradient merges the three
    // near-horizontal lines into one and keeps the vertical line, leaving two.
    l->AddLine(0, 0, 1, 0);
    l->AddLine(1, 0, 2, 0.01);
    l->AddLine(2, 0.01, 3, 0);
    l->AddLine(3, 0, 3, 4);
    l->JoinLinesWithSameGradient();
    EXPECT_EQ(l->Count(), 2);
    auto plain = NewList();
    // Slopes 0 and 0.02 join into one line now ending at x=2, and the call returns 1. The lists
    // version then leaves the remaining horizontal and vertical lines alone.
    plain->AddLine(0, 0, 1, 0);
    plain->AddLine(1, 0, 2, 0.02);
    plain->AddLine(2, 0.02, 2, 1);
    EXPECT_EQ(plain->JoinAdjacentLinesWithSameGradient(), 1);
    EXPECT_EQ(plain->GetRecord(0)->X2, 2);
    TOutlineLists lists;
    lists.Add(plain);
    TBoardOutlineObjectList::JoinAdjacentLinesWithSameGradientForLists(lists);
    EXPECT_EQ(plain->Count(), 2);
}

TEST(JoinAdjacentArcsWithSameRadius, PairsOfOneCircleOnly) {
    auto three = NewList();
    // Three 60-degree arcs of radius 2 about the origin. One call joins the first pair into 0–120
    // degrees and leaves the third arc, giving 2 elements. The joined arc ends at 120 degrees,
    // where x = 2·cos120 = -1.
    AddArcByAngles(*three, 0, 0, 2, 0, 60);
    AddArcByAngles(*three, 0, 0, 2, 60, 120);
    AddArcByAngles(*three, 0, 0, 2, 120, 180);
    three->JoinAdjacentArcsWithSameRadius(0.001);
    ASSERT_EQ(three->Count(), 2);
    EXPECT_EQ(three->GetRecord(0)->EndAngle, 120);
    EXPECT_NEAR(three->GetRecord(0)->X2, -1, 1e-12);

    auto sBend = NewList();
    // The arcs of the S-bend have equal radii but different centres and run opposite ways, so they
    // stay apart.
    AddArcByAngles(*sBend, 0, 0, 2, 90, 0, true);
    AddArcByAngles(*sBend, 4, 0, 2, 180, 270);
    sBend->JoinAdjacentArcsWithSameRadius(0.001);
    EXPECT_EQ(sBend->Count(), 2);
    // Equal radii running the same way about different centres: no joining.
    auto apart = NewList();
    AddArcByAngles(*apart, 0, 0, 2, 0, 60);
    AddArcByAngles(*apart, 5, 0, 2, 60, 120);
    apart->JoinAdjacentArcsWithSameRadius(0.001);
    EXPECT_EQ(apart->Count(), 2);
    // With the same centre and radius but the trailing flag set on the second arc, the two run
    // opposite ways and stay apart.
    auto opposite = NewList();
    AddArcByAngles(*opposite, 0, 0, 2, 0, 60);
    AddArcByAngles(*opposite, 0, 0, 2, 60, 120, true);
    opposite->JoinAdjacentArcsWithSameRadius(0.001);
    EXPECT_EQ(opposite->Count(), 2);
}

TEST(JointArcsAtIntersectionPoint, MeetAboveTheCentreLine) {
    // Circles of radius 5 about (0,0) and (8,0) meet at (4,±3). The joint takes (4,3), above the
    // centre line, and moves the first arc's start and the second arc's end there.
    auto l = NewList();
    AddArcByAngles(*l, 0, 0, 5, 0, 60);
    AddArcByAngles(*l, 8, 0, 5, 120, 180);
    ASSERT_TRUE(l->JointArcsAtIntersectionPoint(0, 1));
    EXPECT_NEAR(l->GetRecord(0)->X1, 4, 1e-9);
    EXPECT_NEAR(l->GetRecord(0)->Y1, 3, 1e-9);
    EXPECT_NEAR(l->GetRecord(1)->X2, 4, 1e-9) << "the second arc's end with the smaller x";
    EXPECT_NEAR(l->GetRecord(1)->Y2, 3, 1e-9);
    // Index 2 names a line, so the call returns false.
    l->AddLine(0, 0, 1, 1);
    EXPECT_FALSE(l->JointArcsAtIntersectionPoint(0, 2));
}

} // namespace
