// Hole outlines grown or shrunk by a distance, and plating rings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// The two lists hold the same elements within tol: ends, and for anything
// but a line also centre and radius.
void ExpectSameGeometry(const TBoardOutlineObjectList& got, const TBoardOutlineObjectList& want,
                        double tol = 1e-9) {
    // A fatal assertion here returns from this helper only, so lists of different lengths are
    // never indexed past the shorter one, and the calling test carries on.
    ASSERT_EQ(got.Count(), want.Count());
    for (int i = 0; i < got.Count(); ++i) {
        const TOutlineObject &g = *got.GetRecord(i), &w = *want.GetRecord(i);
        EXPECT_EQ(g.Element, w.Element) << i;
        std::vector<double> d = {g.X1 - w.X1, g.Y1 - w.Y1, g.X2 - w.X2, g.Y2 - w.Y2};
        // Lines are compared by their ends alone. Arcs, circles and other elements also compare
        // centre and radius. Start and end angles are never compared, so tests that care about
        // them check those fields on their own.
        if (w.Element != etLine) d.insert(d.end(), {g.xc - w.xc, g.yc - w.yc, g.Rad - w.Rad});
        // The index k in a failure message gives the value: 0 to 3 are the ends, and 4 to 6 are
        // the centre x, the centre y and the radius.
        for (size_t k = 0; k < d.size(); ++k)
            EXPECT_NEAR(d[k], 0, tol) << "element " << i << " value " << k;
    }
}

// The list turned by angle degrees about (xo, yo): the same outline seen in
// another position.
void Turn(TBoardOutlineObjectList& l, double angle, double xo, double yo) {
    // Tests build a shape about the origin, then turn both the result and the expected list by the
    // same angle. The expansion must therefore give the same outline whatever way the shape faces.
    l.RotateAroundPoint(angle, xo, yo);
}

// A half hole of radius r about (0, 0): the arc over the top from (r, 0) to
// (-r, 0) and the line closing it.
void AddHalfHole(TBoardOutlineObjectList& l, double r) {
    AddArcByAngles(l, 0, 0, r, 0, 180);
    // The line runs from the arc's end back to its start, so arc then line form one closed loop.
    l.AddLine(-r, 0, r, 0);
}

// A half slot of radius r about (0, 0) reaching down to y = -depth.
void AddHalfSlot(TBoardOutlineObjectList& l, double r, double depth) {
    // Arc first, then down the left side, across the bottom and up the right side, ending again at
    // (r, 0) where the arc began.
    AddArcByAngles(l, 0, 0, r, 0, 180);
    l.AddLine(-r, 0, -r, -depth);
    l.AddLine(-r, -depth, r, -depth);
    l.AddLine(r, -depth, r, 0);
}

// A circle keeps its bounding box in X1..Y2 and a full 0 to 360 sweep. For example, a circle of
// radius 0.6 about (20, 20) has X1 = 19.4 and X2 = 20.6.
void ExpectCircle(const TOutlineObject& c, double xc, double yc, double r) {
    EXPECT_EQ(c.Element, etCircle);
    EXPECT_NEAR(c.Rad, r, 1e-12);
    EXPECT_NEAR(c.X1, xc - r, 1e-12);
    EXPECT_NEAR(c.Y1, yc - r, 1e-12);
    EXPECT_NEAR(c.X2, xc + r, 1e-12);
    EXPECT_NEAR(c.Y2, yc + r, 1e-12);
    EXPECT_EQ(c.StartAngle, 0);
    EXPECT_EQ(c.EndAngle, 360);
}

} // namespace

TEST(Plating, FirstElementQueries) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // An empty list reports -1 for the arc index and 0 for the line angle.
    EXPECT_EQ(l.GetIndexOfFirstArc(), -1);
    EXPECT_EQ(l.GetAngleOfFirstLine(), 0);
    l.AddCircle(0, 0, 1);
    AddArcByAngles(l, 0, 0, 1, 0, 90);
    // From its end (0, 0), this line's start (3, 3) lies at atan2(3, 3) = 45 degrees. The later
    // line would give 0, so 45 shows that only the first line is used.
    l.AddLine(3, 3, 0, 0);
    l.AddLine(0, 0, 1, 0);
    // The circle at index 0 is not counted as an arc, so the first arc is found at 1.
    EXPECT_EQ(l.GetIndexOfFirstArc(), 1);
    EXPECT_EQ(l.GetIndexOfFirstElementByType(etCircle), 0);
    EXPECT_EQ(l.GetIndexOfFirstElementByType(etHole), -1);
    // The first line's start seen from its end.
    EXPECT_NEAR(l.GetAngleOfFirstLine(), 45, 1e-12);
}

TEST(Plating, RectanglesGrowOnEverySide) {
    TBoardOutlineObjectList want;
    want.SetOwnsObjects(true);
    // The square of side 10 from (1, 1) to (11, 11), grown by 1 on each side, gives this 0..12
    // rectangle.
    want.AddRectangleAsLines(0, 0, 12, 12, 0);

    TBoardOutlineObjectList square;
    square.SetOwnsObjects(true);
    AddSquare(square, 1, 1, 10);
    square.GetRecord(0)->LayerName = "Top";
    square.ExpandSquareShape(1);
    ExpectSameGeometry(square, want);
    // The layer is set on the first element only and is checked on the fourth, after the expansion
    // has rebuilt the outline.
    EXPECT_EQ(square.GetRecord(3)->LayerName, "Top");

    // A first line that was reversed holds angles of its end points; the
    // square is still grown in its own frame.
    TBoardOutlineObjectList reversed;
    reversed.SetOwnsObjects(true);
    AddSquare(reversed, 1, 1, 10);
    reversed.GetRecord(0)->SwapPoints();
    // Two swaps bring the points back to where they were. The assert below shows the angle fields
    // now hold 45, so the expansion must work from the coordinates and not from those angles.
    reversed.GetRecord(0)->SwapPoints();
    ASSERT_NEAR(reversed.GetRecord(0)->StartAngle, 45, 1e-9);
    reversed.ExpandRectangularShape(1);
    ExpectSameGeometry(reversed, want);

    // Shrunk to nothing, or empty: unchanged.
    TBoardOutlineObjectList small;
    small.SetOwnsObjects(true);
    AddSquare(small, 0, 0, 2);
    const std::vector<double> before = Coordinates(small);
    // A side of 2 shrunk by 1 on each side would leave no area, so the coordinates must come back
    // untouched.
    small.ExpandRectangularShape(-1);
    EXPECT_EQ(Coordinates(small), before);
    TBoardOutlineObjectList empty;
    // The empty list takes no ownership flag; the call only has to leave it with zero elements.
    empty.ExpandRectangularShape(1);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(Plating, EightSidedShapeGrowsInItsOwnFrame) {
    // Box 4 by 4, flats of 2, turned by 30 degrees about (5, 5).
    auto octagon = [](TBoardOutlineObjectList& l) {
        const double p[9][2] = {{1, 2},  {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2},
                                {1, -2}, {2, -1}, {2, 1},  {1, 2}};
        for (int i = 0; i < 8; ++i)
            l.AddLine(p[i][0] + 5, p[i][1] + 5, p[i + 1][0] + 5, p[i + 1][1] + 5);
        Turn(l, 30, 5, 5);
    };
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    octagon(l);
    l.ExpandOctagonalShape(1);

    // Top flat 2 + sqrt 2 long, box grown to 6 by 6, side flats 6 / 2 long.
    const double c = (2 + std::sqrt(2.0)) / 2;
    // The expected corners in the octagon's own frame. They are shifted by (5, 5) and turned like
    // the source, so a match needs the growth to be measured in the turned frame.
    const double p[9][2] = {{c, 3},  {-c, 3},   {-3, 1.5}, {-3, -1.5}, {-c, -3},
                            {c, -3}, {3, -1.5}, {3, 1.5},  {c, 3}};
    TBoardOutlineObjectList want;
    want.SetOwnsObjects(true);
    for (int i = 0; i < 8; ++i)
        want.AddLine(p[i][0] + 5, p[i][1] + 5, p[i + 1][0] + 5, p[i + 1][1] + 5);
    Turn(want, 30, 5, 5);
    ExpectSameGeometry(l, want);

    TBoardOutlineObjectList arcsOnly;
    arcsOnly.SetOwnsObjects(true);
    arcsOnly.AddCircle(0, 0, 1);
    // A single circle is not an eight-sided outline of lines, and the check is that its radius
    // stays 1.
    arcsOnly.ExpandEightSidedShape(1);
    EXPECT_EQ(arcsOnly.GetRecord(0)->Rad, 1);
}

TEST(Plating, OvalGrowsToTheWiderOval) {
    TBoardOutlineObjectList l, want;
    l.SetOwnsObjects(true);
    want.SetOwnsObjects(true);
    l.CreateOvalShape(3, 1, 10, 4, 30, true);
    // In CreateOvalShape the length is the distance between the arc centres (the first shape test
    // puts the arcs at x = plus and minus 5 with radius 2). Growing by 0.5 therefore keeps 10 and
    // widens 4 to 5.
    l.ExpandOvalShape(0.5);
    want.CreateOvalShape(3, 1, 10, 5, 30, true);
    ExpectSameGeometry(l, want);
    // ExpectSameGeometry skips angles, so the start angle of an arc is compared here.
    EXPECT_NEAR(l.GetRecord(1)->StartAngle, want.GetRecord(1)->StartAngle, 1e-9);

    // Shrinking by the whole half-width would leave arcs without a radius.
    const std::vector<double> before = Coordinates(want);
    // The half-width is 2.5, so shrinking by 2.5 would give radius 0; the oval must stay as it
    // was.
    want.ExpandOvalShape(-2.5);
    EXPECT_EQ(Coordinates(want), before);
}

TEST(Plating, RoundedRectangleKeepsItsStraightsAndGrowsItsCorners) {
    for (double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        l.AddRoundedRectangle(0, 0, 20, 10, angle, 40, true); // corner radius 2
        l.ExpandRoundedRectangleShape(0.5);
        // Four corner arcs and four straights.
        ASSERT_EQ(l.Count(), 8);
        std::vector<double> straights;
        for (const auto& o : l)
            if (o->Element == etLine)
                straights.push_back(o->CalcLineLength());
            else
                EXPECT_NEAR(o->Rad, 2.5, 1e-12);
        std::sort(straights.begin(), straights.end());
        ASSERT_EQ(straights.size(), 4u);
        // Straights keep their length: 10 - 2*2 = 6 and 20 - 2*2 = 16. Only the corners grow, from
        // radius 2 to 2.5.
        EXPECT_NEAR(straights[0], 6, 1e-9);
        EXPECT_NEAR(straights[1], 6, 1e-9);
        EXPECT_NEAR(straights[2], 16, 1e-9);
        EXPECT_NEAR(straights[3], 16, 1e-9);
        ExpectClosedLoop(l, 0, 8);
        // Turning back by -angle makes the box lie along the axes, so it measures 20 + 1 by 10 +
        // 1.
        Turn(l, -angle, 0, 0);
        double xl, yl, xh, yh;
        l.GetBoundingRectangle(xl, yl, xh, yh);
        EXPECT_NEAR(xh - xl, 21, 1e-9);
        EXPECT_NEAR(yh - yl, 11, 1e-9);
    }
    TBoardOutlineObjectList square;
    square.SetOwnsObjects(true);
    AddSquare(square, 0, 0, 1);
    square.ExpandRoundedRectangleShape(1);
    // A plain square has no corner arcs, and its first line keeps its end at x = 1.
    EXPECT_EQ(square.GetRecord(0)->X2, 1);
}

TEST(Plating, CastellatedHalfHoleBecomesItsRing) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddHalfHole(l, 1);
    Turn(l, 40, 3, 4);
    l.ExpandCastellatedRoundHole(0.5);

    TBoardOutlineObjectList want;
    want.SetOwnsObjects(true);
    AddArcByAngles(want, 0, 0, 1, 0, 180);
    want.AddLine(-1, 0, -1.5, 0);
    // The outer arc, radius 1 + 0.5, runs clockwise back from (-1.5, 0) to (1.5, 0). The last line
    // then returns to the inner arc's start, so the ring closes.
    AddArcByAngles(want, 0, 0, 1.5, 180, 0, true);
    want.AddLine(1.5, 0, 1, 0);
    Turn(want, 40, 3, 4);
    ExpectSameGeometry(l, want);
    EXPECT_TRUE(l.GetRecord(2)->IsCW);
    ExpectClosedLoop(l, 0, 4);

    // Without its line, with a second arc, or shrunk past its radius: unchanged.
    for (int k = 0; k < 3; ++k) {
        TBoardOutlineObjectList other;
        other.SetOwnsObjects(true);
        AddHalfHole(other, 1);
        // k = 0 drops the closing line, k = 1 adds a second arc, and k = 2 shrinks by the full
        // radius of 1.
        if (k == 0) other.Delete(1);
        if (k == 1) AddArcByAngles(other, 0, 0, 1, 180, 360);
        const std::vector<double> before = Coordinates(other);
        other.ExpandCastellatedRoundHole(k == 2 ? -1 : 0.5);
        EXPECT_EQ(Coordinates(other), before) << k;
    }
}

TEST(Plating, CastellatedHalfSlotBecomesItsU) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddHalfSlot(l, 1, 3);
    Turn(l, 90, 2, 2);
    l.ExpandCastellatedSlot(0.5, 1e-9);

    TBoardOutlineObjectList want;
    want.SetOwnsObjects(true);
    AddArcByAngles(want, 0, 0, 1, 0, 180);
    want.AddLine(-1, 0, -1, -3);
    want.AddLine(1, -3, 1, 0);
    // After the inner U with its bottom line removed, the outer U follows at half-width 1.5. It
    // joins the inner walls at y = -3 and has a clockwise arc.
    want.AddLine(-1, -3, -1.5, -3);
    want.AddLine(-1.5, -3, -1.5, 0);
    AddArcByAngles(want, 0, 0, 1.5, 180, 0, true);
    want.AddLine(1.5, 0, 1.5, -3);
    want.AddLine(1.5, -3, 1, -3);
    Turn(want, 90, 2, 2);
    ExpectSameGeometry(l, want);
    EXPECT_TRUE(l.GetRecord(5)->IsCW);

    // Without its closing line nothing changes.
    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    AddHalfSlot(open, 1, 3);
    // Index 2 is the bottom line from (-1, -3) to (1, -3).
    open.Delete(2);
    const std::vector<double> before = Coordinates(open);
    open.ExpandCastellatedSlot(0.5, 1e-9);
    EXPECT_EQ(Coordinates(open), before);
}

TEST(Plating, HolesGrowByTheCopperThickness) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Drills";
    l.Top = false;
    l.AddHole(20, 20, 0.5, true, htIdfPin);
    l.CreateOvalShape(0, 0, 10, 4, 0, true);
    AddSquare(l, 30, 30, 2);
    l.AddLine(40, 40, 41, 40);
    l.AddLine(41, 40, 40, 41);
    l.AddLine(40, 41, 40, 40);
    // The list holds four loops: a hole, an oval, a square and a triangle.
    l.ExpandHolesByCopperThickness(0.1);

    ASSERT_EQ(l.Count(), 12);
    EXPECT_EQ(l.ListName, "Drills");
    EXPECT_FALSE(l.Top);
    EXPECT_EQ(l.NumLoops, 4);
    // The hole becomes a plated circle of radius 0.5 + 0.1.
    ExpectCircle(*l.GetRecord(0), 20, 20, 0.6);
    EXPECT_TRUE(l.GetRecord(0)->Plated);

    TBoardOutlineObjectList want;
    want.SetOwnsObjects(true);
    want.CreateOvalShape(0, 0, 10, 4.2, 0, true);
    // The walls of a hole move outward by the thickness: the oval widens from 4 to 4.2 and the
    // square from 30..32 to 29.9..32.1. The triangle lines are expected unchanged.
    want.AddRectangleAsLines(29.9, 29.9, 32.1, 32.1, 0);
    want.AddLine(40, 40, 41, 40);
    want.AddLine(41, 40, 40, 41);
    want.AddLine(40, 41, 40, 40);
    for (int i = 1; i < 12; ++i) {
        const TOutlineObject &o = *l.GetRecord(i), &w = *want.GetRecord(i - 1);
        // The circle stays at index 0, and the loops after it are labelled 1, 2 and 3.
        EXPECT_EQ(o.LoopLabel, i < 5 ? 1 : i < 9 ? 2 : 3) << i;
        for (double d : {o.X1 - w.X1, o.Y1 - w.Y1, o.X2 - w.X2, o.Y2 - w.Y2, o.Rad - w.Rad})
            EXPECT_NEAR(d, 0, 1e-9) << i;
    }

    // A hole the shrinking would close stays as it was.
    TBoardOutlineObjectList small;
    small.SetOwnsObjects(true);
    small.AddHole(0, 0, 0.1, false, htIdfVia);
    // Radius 0.1 shrunk by 0.2 would be negative, so the element stays a hole of radius 0.1.
    small.ExpandHolesByCopperThickness(-0.2);
    EXPECT_EQ(small.GetRecord(0)->Element, etHole);
    EXPECT_EQ(small.GetRecord(0)->Rad, 0.1);

    // An open pair before a hole: the shape building would drop the pair, so
    // the list stays as it was.
    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    open.AddLine(0, 0, 1, 0);
    open.AddLine(1, 0, 1, 1);
    open.AddHole(20, 20, 0.5, true, htIdfPin);
    const auto before = Coordinates(open);
    open.ExpandHolesByCopperThickness(0.1);
    EXPECT_EQ(Coordinates(open), before);
    EXPECT_EQ(open.GetRecord(2)->Element, etHole);
}

TEST(Plating, RoundHolesBecomeRings) {
    struct Case {
        double t;
        int circles;
    };
    // With radius 0.5, thickness 0.1 leaves an inner circle of 0.4. A thickness of 0.5 or 0.6
    // leaves no positive inner radius, so only the outer circle is made.
    for (const Case c : {Case{0.1, 2}, Case{0.5, 1}, Case{0.6, 1}}) {
        SCOPED_TRACE(c.t);
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        l.AddHole(1, 2, 0.5, true, htIdfVia);
        TOutlineLists lists;
        lists.SetOwnsObjects(true);
        l.CreatePlatingInserts(c.t, 1e-6, lists);
        ASSERT_EQ(lists.Count(), 1);
        ASSERT_EQ(lists[0]->Count(), c.circles);
        ExpectCircle(*lists[0]->GetRecord(0), 1, 2, 0.5);
        if (c.circles == 2) {
            ExpectCircle(*lists[0]->GetRecord(1), 1, 2, 0.4);
            // The inner circle is its own loop, numbered right after the outer one.
            EXPECT_EQ(lists[0]->GetRecord(1)->LoopLabel, lists[0]->GetRecord(0)->LoopLabel + 1);
        }
        EXPECT_EQ(l.GetRecord(0)->Element, etHole); // the list itself is not changed
    }
}

TEST(Plating, ShapedHolesGetTheirInserts) {
    TOutlineLists lists;
    lists.SetOwnsObjects(true);
    auto earlier = NewList();
    AddHalfHole(*earlier, 1);
    lists.Add(earlier);

    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 2);
    l.CreateOvalShape(10, 0, 4, 2, 0, true);
    l.AddLine(20, 0, 21, 0);
    l.AddLine(21, 0, 20, 1);
    l.AddLine(20, 1, 20, 0);
    TBoardOutlineObjectList half;
    half.SetOwnsObjects(true);
    AddHalfHole(half, 1);
    half.AddOffsetToList(30, 0);
    l.AddDataFromList(half);
    TBoardOutlineObjectList slot;
    slot.SetOwnsObjects(true);
    AddHalfSlot(slot, 1, 3);
    slot.AddOffsetToList(40, 0);
    l.AddDataFromList(slot);
    // One list is added for each of the five shapes, after the one list already there: six in all.
    l.CreatePlatingInserts(0.1, 1e-6, lists);
    ASSERT_EQ(lists.Count(), 6);

    // The earlier list is left alone.
    EXPECT_EQ(lists[0]->Count(), 2);
    // The earlier half hole keeps its counter-clockwise arc.
    EXPECT_FALSE(lists[0]->GetRecord(0)->IsCW);

    // Square: itself and a copy shrunk by 0.1 on every side.
    const TBoardOutlineObjectList& square = *lists[1];
    ASSERT_EQ(square.Count(), 8);
    TBoardOutlineObjectList inner;
    inner.SetOwnsObjects(true);
    // Elements 4 to 7 are the shrunk copy of the square, following the square's own four lines.
    for (int i = 4; i < 8; ++i)
        inner.AddFromRecord(*square.GetRecord(i));
    double xl, yl, xh, yh;
    inner.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_NEAR(xl, 0.1, 1e-12);
    EXPECT_NEAR(yh, 1.9, 1e-12);
    ExpectClosedLoop(square, 4, 8);

    // Oval: its arcs turned round, then a copy 0.1 narrower on each side.
    const TBoardOutlineObjectList& oval = *lists[2];
    ASSERT_EQ(oval.Count(), 8);
    for (int i : {1, 3, 5, 7}) {
        EXPECT_TRUE(oval.GetRecord(i)->IsCW) << i;
        // The source oval has radius 1 (4 by 2). Its arcs are now clockwise, and the inner copy
        // has radius 0.9.
        EXPECT_NEAR(oval.GetRecord(i)->Rad, i < 4 ? 1 : 0.9, 1e-12) << i;
    }
    // The inner oval's straight lies at half-width 1 - 0.1.
    EXPECT_NEAR(oval.GetRecord(4)->Y1, 0.9, 1e-12);

    // Three elements: unchanged.
    EXPECT_EQ(lists[3]->Count(), 3);

    // Castellated hole and slot: their rings, 0.1 inside.
    const TBoardOutlineObjectList& ring = *lists[4];
    ASSERT_EQ(ring.Count(), 4);
    // In the insert for a castellated hole, the first arc is clockwise and the radius-0.9 arc at
    // index 2 lies 0.1 inside.
    EXPECT_TRUE(ring.GetRecord(0)->IsCW);
    EXPECT_NEAR(ring.GetRecord(2)->Rad, 0.9, 1e-12);
    ExpectClosedLoop(ring, 0, 4);
    const TBoardOutlineObjectList& u = *lists[5];
    ASSERT_EQ(u.Count(), 8);
    EXPECT_EQ(u.GetRecord(0)->Element, etArc);
    EXPECT_NEAR(u.GetRecord(5)->Rad, 0.9, 1e-12);
    // The slot was shifted by 40, so its left wall at -1 moved 0.1 inward gives 39.1.
    EXPECT_NEAR(u.GetRecord(4)->X1, 39.1, 1e-12);
}
