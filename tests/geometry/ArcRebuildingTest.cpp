// Arcs grown from bisector intersections, arc recovery over shapes and
// lists, and measures of pairs of lines.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// A slot end: a long side, six chords of a half circle about (10, 1), the
// other side back, and a straight end.
TBoardOutlineObjectListPtr RoundedEnd() {
    // The list has nine elements: one side, six chords, the return side and the straight end.
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    for (int k = 0; k < 6; ++k) {
        // Each chord spans 30 degrees from -90 to +90, so the chords run from (10, 0) round to
        // (10, 2).
        const double a0 = (-90 + 30 * k) * Deg, a1 = (-90 + 30 * (k + 1)) * Deg;
        l->AddLine(10 + std::cos(a0), 1 + std::sin(a0), 10 + std::cos(a1), 1 + std::sin(a1));
    }
    l->AddLine(10, 2, 0, 2);
    l->AddLine(0, 2, 0, 0);
    return l;
}

// A 36-sided polygon of radius 5 about (3, -2) collapses to a single circle within 0.001.
TEST(InterpolatedLinesToArcs, StrokedCircleBecomesOneCircle) {
    auto l = NewList();
    AddRegularPolygon(*l, 36, 3, -2, 5);
    ASSERT_TRUE(l->InterpolatedLinesToArcs(0.001));
    ASSERT_EQ(l->Count(), 1);
    const TOutlineObject& c = *l->GetRecord(0);
    EXPECT_EQ(c.Element, etCircle);
    EXPECT_NEAR(c.xc, 3, 0.001);
    EXPECT_NEAR(c.yc, -2, 0.001);
    EXPECT_NEAR(c.Rad, 5, 0.001);
}

// A lone line and a square have nothing to merge; the call still returns true and leaves them as
// they were.
TEST(InterpolatedLinesToArcs, SingleElementsAndRectangles) {
    auto one = NewList();
    one->AddLine(0, 0, 1, 1);
    EXPECT_TRUE(one->InterpolatedLinesToArcs(0.001));
    EXPECT_EQ(one->GetRecord(0)->X2, 1);
    auto rect = NewList();
    AddSquare(*rect, 0, 0, 4);
    EXPECT_TRUE(rect->InterpolatedLinesToArcs(0.001));
    EXPECT_EQ(rect->Count(), 4);
}

// Only the six chords merge into one arc about (10, 1) with radius 1, so nine elements become
// four.
TEST(InterpolatedLinesToArcs, RoundedEndGrownFromItsChords) {
    auto l = RoundedEnd();
    ASSERT_TRUE(l->InterpolatedLinesToArcs(0.001));
    int arcs = 0;
    for (const auto& o : *l)
        if (o->Element == etArc) {
            ++arcs;
            EXPECT_NEAR(o->xc, 10, 1e-6);
            EXPECT_NEAR(o->yc, 1, 1e-6);
            EXPECT_NEAR(o->Rad, 1, 1e-6);
        }
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(l->Count(), 4) << "side, arc, side, end";
}

// An open two-line chain makes UnStrokeArcs return false with its coordinates unchanged. A closed
// 16-gon becomes one circle.
TEST(UnStrokeArcs, ListKeptWhenShapesCannotBeBuilt) {
    auto open = NewList();
    open->AddLine(0, 0, 1, 0);
    open->AddLine(1, 0, 2, 1);
    const auto before = Coordinates(*open);
    EXPECT_FALSE(open->UnStrokeArcs(0.001, false));
    EXPECT_EQ(Coordinates(*open), before);

    auto circle = NewList();
    AddRegularPolygon(*circle, 16, 0, 0, 2);
    ASSERT_TRUE(circle->UnStrokeArcs(0.001, false));
    ASSERT_EQ(circle->Count(), 1);
    EXPECT_EQ(circle->GetRecord(0)->Element, etCircle);

    // An empty collection of lists counts as success for both list-wide calls.
    TOutlineLists none;
    EXPECT_TRUE(TBoardOutlineObjectList::LinesToArcsForLists(none, 0.001, false));
    EXPECT_TRUE(TBoardOutlineObjectList::UnStrokeArcsInLists(none, 0.001));
    TOutlineLists lists;
    auto poly = NewList();
    AddRegularPolygon(*poly, 16, 0, 0, 2);
    lists.Add(poly);
    EXPECT_TRUE(TBoardOutlineObjectList::LinesToArcsForLists(lists, 0.001, true));
    EXPECT_EQ(poly->Count(), 1);
    // Once the polygon is a single circle, the trace pass returns false.
    EXPECT_FALSE(poly->LinesToArcsForTraces(0.001));
}

// The angle is 90 for horizontal and vertical lines and 45 against the diagonal; any pair with an
// arc gives 0.
TEST(LineMeasures, AnglesIntersectionsAndShifts) {
    auto l = NewList();
    l->AddLine(0, 0, 4, 0);
    l->AddLine(4, 0, 4, 3);
    l->AddLine(0, 0, 3, 3);
    AddArcByAngles(*l, 0, 0, 1, 0, 90);
    EXPECT_NEAR(l->CalcAngleBetweenLinesByIndex(0, 1), 90, 1e-4);
    EXPECT_NEAR(l->CalcAngleBetweenLinesByIndex(0, 2), 45, 1e-6);
    EXPECT_EQ(l->CalcAngleBetweenLinesByIndex(0, 3), 0) << "a line then an arc";
    EXPECT_EQ(l->CalcAngleBetweenLinesByIndex(3, 0), 0) << "an arc then a line";
    // After a vertical line, measuring an arc would give the small turn left
    // over from its gradient (999999) rather than 0.
    EXPECT_EQ(l->CalcAngleBetweenLinesByIndex(1, 3), 0) << "a vertical line then an arc";
    // The vertical x = 4 and the diagonal y = x meet at (4, 4), written into x and y.
    double x = 0, y = 0;
    ASSERT_TRUE(l->CalcInterSectionLinesByIndex(1, 2, x, y));
    EXPECT_NEAR(x, 4, 1e-9);
    EXPECT_NEAR(y, 4, 1e-9);
    // A line paired with an arc has no intersection and returns false.
    EXPECT_FALSE(l->CalcInterSectionLinesByIndex(0, 3, x, y));

    auto arcs = NewList();
    AddArcByAngles(*arcs, 0, 0, 1, 0, 90);
    AddArcByAngles(*arcs, 0, 0, 1, 90, 180);
    const TOutlineObject* first = arcs->GetRecord(0).get();
    // With only arcs in the list there is no line to move, so the first element stays put.
    EXPECT_FALSE(arcs->ShiftFirstLineToStartOfList());
    EXPECT_EQ(arcs->GetRecord(0).get(), first);
    arcs->AddLine(-1, 0, 1, 0);
    // Once a line is appended, it is moved to the front.
    EXPECT_TRUE(arcs->ShiftFirstLineToStartOfList());
    EXPECT_EQ(arcs->GetRecord(0)->Element, etLine);
}

TEST(LinesToArcsPreviousLineCheck, StartTakesTheRadialNeighbour) {
    // The line through the previous element crosses the arc's radial line
    // (end to centre) at the centre: the arc's start takes that element's start.
    auto l = NewList();
    l->AddLine(-5, 0, 1, 0);
    l->AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    l->AddLine(0, 1, -5, 0);
    // The call returns false, yet the arc's start becomes (-5, 0), the previous line's start.
    EXPECT_FALSE(l->LinesToArcsPreviousLineCheck(0.001));
    EXPECT_EQ(l->GetRecord(1)->X1, -5);
    EXPECT_EQ(l->GetRecord(1)->Y1, 0);
    // Here the previous line lies along the vertical radial itself.
    auto parallel = NewList();
    parallel->AddLine(0, 5, 0, 0);
    parallel->AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    parallel->AddLine(0, 1, 0, 5);
    parallel->LinesToArcsPreviousLineCheck(0.001);
    EXPECT_EQ(parallel->GetRecord(1)->X1, 1) << "lines along the radial never meet it";
}

} // namespace

namespace {

// The scan writes side, arc and side into the caller's list, clears the building flag and leaves
// the source's nine elements in place. The arc ends at y = 2.
TEST(CreateArcsFromList, ScanIntoTheCallersList) {
    auto l = RoundedEnd();
    TBoardOutlineObjectList out;
    bool building = true;
    EXPECT_FALSE(l->CreateArcsFromList(out, 0.001, building));
    EXPECT_FALSE(building);
    EXPECT_EQ(l->Count(), 9) << "this list keeps its elements";
    int arcs = 0;
    for (const auto& o : out)
        if (o->Element == etArc) {
            ++arcs;
            EXPECT_NEAR(o->xc, 10, 1e-6);
            EXPECT_NEAR(o->Y2, 2, 1e-9);
        }
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(out.Count(), 3) << "no last-line step: the closing line is not appended";
}

} // namespace
