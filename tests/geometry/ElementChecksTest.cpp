// Element comparisons, arc corrections, growth, rounding and the Altium and
// PADS adaptations.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Elements are made through shared pointers, matching TOutlineObjectPtr.
TOutlineObjectPtr Line(double x1, double y1, double x2, double y2) {
    return std::make_shared<TOutlineObject>(etLine, x1, y1, x2, y2, 0, 0, 0, 0, 0, false);
}

TEST(DuplicateObjectCheck, KindsAndDirections) {
    TOutlineObject a(etLine, 0, 0, 1, 1, 0, 0, 0, 0, 0, false);
    // b is a reversed with one end off by 0.0005. It counts as a duplicate within 0.001 but not
    // within 0.0001.
    TOutlineObject b(etLine, 1, 1.0005, 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_TRUE(a.DuplicateObjectCheck(b, 0.001)) << "reversed line";
    EXPECT_FALSE(a.DuplicateObjectCheck(b, 0.0001));
    // The three arcs are identical apart from arc2's direction flag.
    TOutlineObject arc1(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    TOutlineObject arc2(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    TOutlineObject arc3(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    EXPECT_FALSE(arc1.DuplicateObjectCheck(arc2, 0.001)) << "opposite directions";
    EXPECT_TRUE(arc1.DuplicateObjectCheck(arc3, 0.001));
    TOutlineObject circle(etCircle, 0, 0, 0, 0, 2, 2, 1, 0, 360, false);
    TOutlineObject hole(etHole, 0, 0, 0, 0, 2, 2, 1, 0, 360, false);
    TOutlineObject bigger(etCircle, 0, 0, 0, 0, 2, 2, 1.5, 0, 360, false);
    // A circle and a hole with the same geometry differ in kind, and a larger radius also breaks
    // the match; an identical circle matches even at zero tolerance.
    EXPECT_FALSE(circle.DuplicateObjectCheck(hole, 0.001));
    EXPECT_FALSE(circle.DuplicateObjectCheck(bigger, 0.001));
    EXPECT_TRUE(circle.DuplicateObjectCheck(circle, 0));
    EXPECT_FALSE(hole.DuplicateObjectCheck(hole, 0)) << "other kinds are never duplicates";
}

TEST(ElementChecks, FloatingZeroLengthAndVertical) {
    const auto ap = Line(0, 0, 5, 0);
    TOutlineObject& a = *ap;
    // a ends at (5,0) and the other line starts 0.0001 away. With tolerance 0.001 the check
    // answers true when the last argument is true and false when it is false.
    EXPECT_TRUE(a.FloatingCheck(*Line(5, 0.0001, 9, 9), 0.001, true));
    EXPECT_FALSE(a.FloatingCheck(*Line(5, 0.0001, 9, 9), 0.001, false));
    // The end points are 1e-5 apart over a 0.001-degree sweep, which counts as zero length within
    // 0.001. The element stays an arc after the check.
    TOutlineObject tiny(etArc, 1, 0, 1, 0.00001, 0, 0, 1, 0, 0.001, false);
    EXPECT_TRUE(tiny.ZeroLengthArcCheck(0.001));
    EXPECT_EQ(tiny.Element, etArc);
    EXPECT_FALSE(a.ZeroLengthArcCheck(10)) << "lines are not arcs";
    // An x-difference of 0.0001 makes the line vertical within 0.001 but not at zero tolerance.
    const auto vp = Line(2, 0, 2.0001, 1);
    TOutlineObject& v = *vp;
    EXPECT_TRUE(v.IsVerticleLine(0.001));
    EXPECT_FALSE(v.IsVerticleLine(0));
    // With tolerance 0.001 the pixel-line check is true for the first argument 1 and false for 2.
    EXPECT_TRUE(v.IsKlipperVerticlePixelLine(1, 0.001));
    EXPECT_FALSE(v.IsKlipperVerticlePixelLine(2, 0.001));
    EXPECT_FALSE(v.ArcIsClockwiseTestUsingRotation());
}

TEST(ArcCorrections, DirectionsAndAngles) {
    // The clockwise arc from 90 to 0 becomes counter-clockwise from 0 to 90, its ends swapping so
    // that the start is now (1,0).
    TOutlineObject cw(etArc, 0, 1, 1, 0, 0, 0, 1, 90, 0, true);
    EXPECT_TRUE(cw.SetArcObjectToCcw());
    EXPECT_FALSE(cw.IsCW);
    EXPECT_EQ(cw.StartAngle, 0);
    EXPECT_EQ(cw.EndAngle, 90);
    EXPECT_EQ(cw.X1, 1);
    const auto lp = Line(0, 0, 1, 1);
    TOutlineObject& line = *lp;
    // A line also returns true and keeps its coordinates.
    EXPECT_TRUE(line.SetArcObjectToCcw());
    EXPECT_EQ(line.X1, 0);

    TOutlineObject dir(etArc, 1, 0, 0, -1, 0, 0, 1, 0, 270, false);
    dir.SetArcDirection();
    EXPECT_TRUE(dir.IsCW) << "from 0 to 270 the short way is clockwise";
    // SetArcDirection clears the wrong clockwise flag on this 0-to-90 arc.
    TOutlineObject ccw(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    ccw.SetArcDirection();
    EXPECT_FALSE(ccw.IsCW);

    const struct {
        double Sa, Ea, Sa2, Ea2;
    } altium[] = {{359.995, -30, 360, 330}, {10, 0, 10, 360}, {0.004, 90, 0, 90}, {-10, 0, -10, 0}};
    for (const auto& c : altium) {
        TOutlineObject a(etArc, 1, 0, 0, 1, 0, 0, 1, c.Sa, c.Ea, false);
        a.CorrectAltiumArcAngles();
        EXPECT_EQ(a.StartAngle, c.Sa2) << c.Sa << " " << c.Ea;
        EXPECT_EQ(a.EndAngle, c.Ea2) << c.Sa << " " << c.Ea;
    }
    TOutlineObject neg(etArc, 1, 0, 0, 1, 0, 0, 1, -90, -30, false);
    // Adding 360 turns -90 and -30 into 270 and 330.
    neg.MakeAnglesPositive();
    EXPECT_EQ(neg.StartAngle, 270);
    EXPECT_EQ(neg.EndAngle, 330);

    // The ends (1,0) and (-1,0) are a diameter apart. At 180.05 degrees the centre is reset to
    // their midpoint (0,0); at 180.2 it stays (5,5).
    TOutlineObject half(etArc, 1, 0, -1, 0, 5, 5, 1, 0, 180.05, false);
    half.CalcaluateArcCenterPointFromEndPointsFor180Arcs();
    EXPECT_EQ(half.xc, 0);
    EXPECT_EQ(half.yc, 0);
    TOutlineObject notHalf(etArc, 1, 0, -1, 0, 5, 5, 1, 0, 180.2, false);
    notHalf.CalcaluateArcCenterPointFromEndPointsFor180Arcs();
    EXPECT_EQ(notHalf.xc, 5);
}

TEST(ElementCorrections, CirclesRectanglesRoundingAndGrowth) {
    // Centre (1,2) and radius 3 give the bounding rectangle (-2,-1)–(4,5). The centre is then
    // recovered from that rectangle after being zeroed.
    TOutlineObject c(etCircle, 0, 0, 0, 0, 1, 2, 3, 0, 360, false);
    c.X1 = c.Y1 = c.X2 = c.Y2 = 0;
    c.CalculateCircleData();
    EXPECT_EQ(std::vector<double>({c.X1, c.Y1, c.X2, c.Y2}), std::vector<double>({-2, -1, 4, 5}));
    c.xc = c.yc = 0;
    c.CalculateCircleCentreFromBoundingRect();
    EXPECT_EQ(c.xc, 1);
    EXPECT_EQ(c.yc, 2);

    // For the rectangle (0,0)–(2,2) about (1,1) with start angle 90, the vertices come out
    // starting at (2,0).
    TOutlineObject r(etRectangle, 0, 0, 2, 2, 1, 1, 0, 90, 0, false);
    double v[8];
    r.GetRectangleVertices(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    const double expected[8] = {2, 0, 2, 2, 0, 2, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(v[k], expected[k], 1e-12) << k;

    // Every coordinate, the radius and WidthOrHeight round to whole numbers, with ties going to
    // the even neighbour: 2.5→2, -2.5→-2, 3.5→4, 1.5→2, -1.5→-2, 0.5→0.
    TOutlineObject round(etLine, 2.5, -2.5, 3.5, 0.4, 1.6, -1.5, 0.5, 0, 0, false);
    round.WidthOrHeight = 1.5;
    round.ApplyRoundingToObject();
    EXPECT_EQ(std::vector<double>({round.X1, round.Y1, round.X2, round.Y2, round.xc, round.yc, round.Rad,
                                   round.WidthOrHeight}),
              std::vector<double>({2, -2, 4, 0, 2, -2, 0, 2}));
    TOutlineObject precise(etLine, 1.23456, 0, 0, 0, 0, 0, 0, 0, 0, false);
    // The format "0.00" keeps two decimals: 1.23456 becomes 1.23.
    precise.ApplyPrecisionToObject("0.00");
    EXPECT_EQ(precise.X1, 1.23);

    // Each row gives the radius after each expansion, starting from 1. ExpandCircularHole adds its
    // 0.5 to circles and squares. The circular pad call adds 0.25 to circles and circular pads.
    // The rectangular and oval calls turn 0.25 into +0.5 for their own kinds. Every other kind
    // keeps 1.
    const struct {
        TElementType Kind;
        double Hole, Circular, Rect, Oval;
    } growth[] = {
        {etCircle, 1.5, 1.25, 1, 1},    {etSquare, 1.5, 1, 1, 1},    {etHole, 1, 1, 1, 1},
        {etCircularPad, 1, 1.25, 1, 1}, {etRectangle, 1, 1, 1.5, 1}, {etRectangularPad, 1, 1, 1.5, 1},
        {etOval, 1, 1, 1, 1.5},
    };
    for (const auto& g : growth) {
        TOutlineObject o(g.Kind, 0, 0, 0, 0, 0, 0, 1, 0, 0, false);
        o.ExpandCircularHole(0.5);
        EXPECT_EQ(o.Rad, g.Hole) << g.Kind;
        // The radius is reset before each call so that every growth is measured alone.
        o.Rad = 1;
        o.ExpandPadsCircularCopperPad(0.25);
        EXPECT_EQ(o.Rad, g.Circular) << g.Kind;
        o.Rad = 1;
        o.ExpandPadsRectangularPadPad(0.25);
        EXPECT_EQ(o.Rad, g.Rect) << g.Kind;
        o.Rad = 1;
        o.ExpandPadsOvalPad(0.25);
        EXPECT_EQ(o.Rad, g.Oval) << g.Kind;
    }

    const auto pp = Line(0, 0, 9, 9);
    TOutlineObject& pads = *pp;
    // The line becomes a circle of radius 1, half the first argument 2, centred at (1,0).
    pads.PadsLineToCircle(2, 0);
    EXPECT_EQ(pads.Element, etCircle);
    EXPECT_EQ(pads.Rad, 1);
    EXPECT_EQ(pads.xc, 1);
    EXPECT_EQ(pads.yc, 0);
}

TEST(EcadAdaptations, AltiumArcPadsNameAndCylinderOrigin) {
    auto list = NewList();
    // AddAltiumAsciiArc returns the new record's index. This call yields a counter-clockwise arc;
    // the following call, with other end values, yields a clockwise one.
    const int ccw = list->AddAltiumAsciiArc(1000, 0, 99, 99, 0, 0, 1000, 0, 90);
    EXPECT_EQ(list->GetRecord(ccw)->Element, etArc);
    EXPECT_FALSE(list->GetRecord(ccw)->IsCW);
    EXPECT_EQ(list->GetRecord(ccw)->X2, 0) << "the end stays (0, 0)";
    const int cw = list->AddAltiumAsciiArc(0, 1000, 0, 0, 0, 0, 1000, 0, 90);
    EXPECT_TRUE(list->GetRecord(cw)->IsCW);

    list->ListName = "Pads";
    // Without a net name ListName stays "Pads"; with net "GND" it becomes "Pads|GND".
    list->AssignPadsListNameForNetColour();
    EXPECT_EQ(list->ListName, "Pads");
    list->ListNetName = "GND";
    list->AssignPadsListNameForNetColour();
    EXPECT_EQ(list->ListName, "Pads|GND");

    const struct {
        double Rx, Ry, Dx, Dy;
    } cylinders[] = {{90, 0, 0, 1}, {270.05, 90, 0, 1}, {0, 269.95, 1, 0}, {45, 45, 0, 0}};
    for (const auto& c : cylinders) {
        auto body = NewList();
        body->AddCircle(5, 5, 1);
        body->GetRecord(0)->WidthOrHeight = 2;
        body->CylRx = c.Rx;
        body->CylRy = c.Ry;
        body->SetAltiumBodyCylinderOrigin();
        EXPECT_EQ(body->GetRecord(0)->xc, 5 + c.Dx) << c.Rx << " " << c.Ry;
        EXPECT_EQ(body->GetRecord(0)->yc, 5 + c.Dy) << c.Rx << " " << c.Ry;
    }
    // A list with no elements accepts the call without throwing.
    TBoardOutlineObjectList empty;
    empty.CylRx = 90;
    EXPECT_NO_THROW(empty.SetAltiumBodyCylinderOrigin());
}

} // namespace
