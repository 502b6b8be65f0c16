// Ovals recognised and rebuilt, and arc repairs.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// An oval: side (0,0)-(20,0), six chords about (20, 5), the side back at
// y = 10 (or tilted by `tilt`), six chords about (0, 5).
TBoardOutlineObjectListPtr StrokedOval(double tilt = 0, bool leftSideFirst = false) {
    auto l = NewList();
    // Each call adds six 30-degree chords of radius 5 about (cx, 5), covering half a turn. On the
    // right they start at -90 (the bottom); on the left they start at 90 (the top).
    auto chords = [&](double cx, double a0) {
        for (int k = 0; k < 6; ++k) {
            const double s = (a0 + 30 * k) * Deg, e = (a0 + 30 * (k + 1)) * Deg;
            l->AddLine(cx + 5 * std::cos(s), 5 + 5 * std::sin(s), cx + 5 * std::cos(e), 5 + 5 * std::sin(e));
        }
    };
    // Index 0 is the bottom side, 1 to 6 the right chords, 7 the top side, and 8 to 13 the left
    // chords.
    l->AddLine(0, 0, 20, 0);
    chords(20, -90);
    l->AddLine(20, 10, 0, 10 + tilt);
    chords(0, 90);
    // The tilt moves the top side's end to y = 10 + tilt. The first left chord must start there
    // too, or the loop would open.
    if (tilt != 0) l->GetRecord(8)->Y1 = 10 + tilt;
    // The list then no longer starts with the bottom side, and the test below expects the same
    // result in either order.
    if (leftSideFirst) l->ShiftToIndex(7);
    return l;
}

TEST(IsOvalShapeTestExt, FourteenElementsBecomeLineArcLineArc) {
    auto l = StrokedOval();
    // The 14 elements are replaced in place by line, arc, line, arc, with arcs of radius 5 about x
    // = 20 and x = 0. The check below shows each element still ends where the next one starts,
    // including from the last back to the first.
    ASSERT_TRUE(l->IsOvalShapeTestExt(0.001));
    ASSERT_EQ(l->Count(), 4);
    const TElementType kinds[] = {etLine, etArc, etLine, etArc};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l->GetRecord(i)->Element, kinds[i]) << i;
    EXPECT_NEAR(l->GetRecord(1)->xc, 20, 1e-6);
    EXPECT_NEAR(l->GetRecord(1)->Rad, 5, 1e-6);
    EXPECT_NEAR(l->GetRecord(3)->xc, 0, 1e-6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(l->GetRecord(i)->X2, l->GetRecord((i + 1) % 4)->X1, 1e-9);
        EXPECT_NEAR(l->GetRecord(i)->Y2, l->GetRecord((i + 1) % 4)->Y1, 1e-9);
    }
}

TEST(IsOvalShapeTestExt, NotParallelSidesLeaveTheListWhicheverComesFirst) {
    for (bool leftFirst : {false, true}) {
        auto l = StrokedOval(0.5, leftFirst);
        // A shape that is turned down must come back coordinate for coordinate unchanged.
        const auto before = Coordinates(*l);
        EXPECT_FALSE(l->IsOvalShapeTestExt(0.001)) << leftFirst;
        EXPECT_EQ(Coordinates(*l), before) << leftFirst;
    }
    // Sides that are not parallel (gradients 0 and +-0.1) between half
    // circles of radii 5 and 4: both arcs are found, and the parallel test
    // alone turns the shape down, whichever side has the larger gradient.
    for (double sign : {1.0, -1.0}) {
        auto l = NewList();
        auto chords = [&](double cx, double cy, double r, double a0) {
            for (int k = 0; k < 6; ++k) {
                const double s = (a0 + 30 * k) * Deg, e = (a0 + 30 * (k + 1)) * Deg;
                l->AddLine(cx + r * std::cos(s), sign * (cy + r * std::sin(s)), cx + r * std::cos(e),
                           sign * (cy + r * std::sin(e)));
            }
        };
        l->AddLine(0, 0, 20, 0);
        chords(20, 5, 5, -90);
        // This top side runs from (20, 10) to (0, 8), a gradient of 0.1 against the flat bottom.
        // The left chords of radius 4 about (0, 4) then run from y = 8 down to 0, so the loop
        // still closes. A sign of -1 mirrors every y.
        l->AddLine(20, sign * 10, 0, sign * 8);
        chords(0, 4, 4, 90);
        const auto before = Coordinates(*l);
        EXPECT_FALSE(l->IsOvalShapeTestExt(0.001)) << sign;
        EXPECT_EQ(Coordinates(*l), before) << sign;
    }

    auto seven = NewList();
    for (int k = 0; k < 7; ++k)
        seven->AddLine(k, 0, k + 1, 0);
    // Seven collinear lines are turned down, and all seven are kept.
    EXPECT_FALSE(seven->IsOvalShapeTestExt(0.001));
    EXPECT_EQ(seven->Count(), 7);
}

TEST(IsOvalShapeTest, PairsWithOneBisector) {
    auto l = NewList();
    l->AddLine(0, 0, 4, 0);
    l->AddLine(4, 0, 4, 2);
    l->AddLine(4, 2, 0, 2);
    l->AddLine(0, 2, 0, 0);
    int a = -1, b = -1;
    // In the 4 by 2 rectangle, the long sides 0 and 2 are the parallel pair reported. The last
    // argument, 4, matches their length, while 5 matches no pair.
    ASSERT_TRUE(l->IsOvalShapeTest(a, b, 0.001, 4));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(l->IsOvalShapeTest(a, b, 0.001, 5));
}

TEST(OvalShapeLinesToArcs, TwoSidesBecomeAnOval) {
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    l->AddLine(10, 4, 0, 4);
    l->RotateAroundPoint(30, 0, 0);
    l->Top = false;
    // The two lines are 4 apart and turned 30 degrees. With Top false the call refuses and leaves
    // both lines.
    EXPECT_FALSE(l->OvalShapeLinesToArcs(0, 1, 0.001));
    EXPECT_EQ(l->Count(), 2);
    l->Top = true;
    // With Top true, two arcs of radius 2 (half the spacing) join the line ends, giving four
    // elements.
    ASSERT_TRUE(l->OvalShapeLinesToArcs(0, 1, 0.001));
    ASSERT_EQ(l->Count(), 4);
    int arcs = 0;
    for (const auto& o : *l)
        if (o->Element == etArc) {
            ++arcs;
            EXPECT_NEAR(o->Rad, 2, 1e-9);
        }
    EXPECT_EQ(arcs, 2);
}

TEST(ArcRepair, CentresSnappedAndHalfCircles) {
    auto l = NewList();
    l->AddArcExt(5, 0, -5, 0, 0.0004, 0.0003, 5, 0, 180, false);
    l->AddLine(-5, 0, 5, 0);
    // The centre is 0.0005 from the true centre (0,0) of the ends (5,0) and (-5,0). That is inside
    // 0.001, so it is snapped there.
    EXPECT_TRUE(l->CorrectArcCentrePoint(0, 0.001));
    EXPECT_NEAR(l->GetRecord(0)->xc, 0, 1e-12);
    EXPECT_NEAR(l->GetRecord(0)->yc, 0, 1e-12);
    l->GetRecord(0)->xc = 0.5;
    // A centre 0.5 off lies beyond the tolerance, so the call returns false and leaves it alone.
    EXPECT_FALSE(l->CorrectArcCentrePoint(0, 0.001));
    EXPECT_EQ(l->GetRecord(0)->xc, 0.5);
    EXPECT_FALSE(l->CorrectArcCentrePoint(1, 0.001)) << "not an arc";
    // The arc ends its loop (label 1) although the loop after it carries the
    // lower label 0: it closes onto its own loop's first element.
    auto falling = NewList();
    falling->AddLine(-5, 0, 5, 0);
    falling->AddArcExt(5, 0, -5, 0, 0.0004, 0.0003, 5, 0, 180, false);
    AddSquare(*falling, 100, 100, 1);
    for (int i = 0; i < falling->Count(); ++i)
        falling->GetRecord(i)->LoopLabel = i < 2 ? 1 : 0;
    EXPECT_TRUE(falling->CorrectArcCentrePoint(1, 0.001));
    EXPECT_NEAR(falling->GetRecord(1)->xc, 0, 1e-12);
    EXPECT_NEAR(falling->GetRecord(1)->yc, 0, 1e-12);
    auto alone = NewList();
    AddArcByAngles(*alone, 0, 0, 1, 0, 359.9);
    // Setting the end onto the start makes the arc close on itself.
    alone->GetRecord(0)->X2 = alone->GetRecord(0)->X1;
    alone->GetRecord(0)->Y2 = alone->GetRecord(0)->Y1;
    EXPECT_FALSE(alone->CorrectArcCentrePoint(0, 0.001)) << "its own loop: the circles coincide";

    auto half = NewList();
    half->AddArcExt(1, 0, -1, 0, 0.2, 0.3, 1, 0, 179.8, false);
    half->AddArcExt(1, 0, -1, 0, 0.2, 0.3, 1, 0, 180.05, false);
    // The 179.8-degree arc keeps its centre at 0.2. The 180.05-degree arc is treated as a half
    // circle, and its centre moves to (0,0), the midpoint of its ends.
    half->Fix180DegreeArcs();
    EXPECT_EQ(half->GetRecord(0)->xc, 0.2);
    EXPECT_EQ(half->GetRecord(1)->xc, 0);
    EXPECT_EQ(half->GetRecord(1)->yc, 0);

    auto dirs = NewList();
    dirs->AddArcExt(1, 0, 0, -1, 0, 0, 1, 0, 270, false);
    // The arc from (1,0) to (0,-1) was stored counter-clockwise over 270 degrees, and it comes out
    // marked clockwise.
    dirs->SetArcDirectionForAllArcs();
    EXPECT_TRUE(dirs->GetRecord(0)->IsCW);
}

TEST(ArcRepair, RunsOfArcsCollapse) {
    auto l = NewList();
    l->AddLine(-5, -5, 5, -5);
    AddArcByAngles(*l, 5, 0, 5, 270, 0);
    AddArcByAngles(*l, 5, 0, 5, 0, 90);
    l->AddLine(5, 5, -5, 5);
    l->AddLine(-5, 5, -5, -5);
    // The quarter arcs 270 to 0 and 0 to 90 about (5,0) meet at (10,0) and merge into one arc from
    // (5,-5) to (5,5). This brings the count from 5 down to 4.
    ASSERT_TRUE(l->ConsolidateArcsAndReCalcCenterPoints(0.001));
    ASSERT_EQ(l->Count(), 4);
    EXPECT_EQ(l->GetRecord(1)->Element, etArc);
    EXPECT_EQ(l->GetRecord(1)->X2, 5);
    EXPECT_EQ(l->GetRecord(1)->Y2, 5);
    EXPECT_NEAR(l->GetRecord(1)->EndAngle, 90, 1e-9);
}

TEST(ArcRepair, AltiumLineNextToArc) {
    auto l = NewList();
    l->AddLine(-10, 0, 0, -10);
    AddArcByAngles(*l, 0, 0, 10, 270, 0);
    // A short line that leaves the arc's end nearly along the tangent.
    const double a = 8 * Deg;
    l->AddLine(10, 0, 10 - 1 * std::sin(a), 1 * std::cos(a));
    l->AddLine(10 - std::sin(a), std::cos(a), -10, 0);
    // The call returns false, yet it still absorbs the short line into the arc, bringing the count
    // from 4 down to 3.
    EXPECT_FALSE(l->FixAltiumLineNextToArcProblem());
    ASSERT_EQ(l->Count(), 3);
    // The arc now ends in the direction of the absorbed line's end.
    EXPECT_NEAR(l->GetRecord(1)->EndAngle, std::atan2(std::cos(a), 10 - std::sin(a)) / Deg, 1e-9);
    EXPECT_NEAR(l->GetRecord(1)->X2, 10 * std::cos(l->GetRecord(1)->EndAngle * Deg), 1e-9);
}

TEST(ArcRepair, NearlyHalfCutOutArcsTakeTheVerticalLinesEnd) {
    auto l = NewList();
    AddArcByAngles(*l, 0, 0, 1, 0, 178.5);
    const double ex = std::cos(178.5 * Deg), ey = std::sin(178.5 * Deg);
    l->AddLine(ex, ey, ex, -1);
    l->AddLine(ex, -1, 1, 0);
    // The arc stops 1.5 degrees short of a half turn. The vertical line is dropped, and the arc
    // now ends at that line's far end, (ex, -1).
    l->CorrectSeUsbCutOutArcs(0.001);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_NEAR(l->GetRecord(0)->X2, ex, 1e-9);
    EXPECT_NEAR(l->GetRecord(0)->Y2, -1, 1e-9);
    auto half = NewList();
    AddArcByAngles(*half, 0, 0, 1, 0, 180);
    half->AddLine(-1, 0, -1, -1);
    // With an exact half turn, the call changes nothing.
    half->CorrectSeUsbCutOutArcs(0.001);
    EXPECT_EQ(half->Count(), 2) << "a true half circle is left alone";
}

} // namespace
