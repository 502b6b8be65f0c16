// Element angles and line measures.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/OutlineObject.h"

namespace {
// Builds a line element with every centre, radius and angle field zero.
TOutlineObject Line(double x1, double y1, double x2, double y2) {
    return TOutlineObject(etLine, x1, y1, x2, y2, 0, 0, 0, 0, 0, false);
}
} // namespace

TEST(ElementAngles, CalculateAngleTable) {
    struct Case {
        // Each case gives a point, a centre, a tolerance and the expected angle in degrees.
        double xp, yp, xc, yc, tol, expected;
    } cases[] = {
        {1, 1e-7, 0, 0, 1e-6, 0},
        {-1, -1, 0, 0, 0, 225},
        {1, -1, 0, 0, 0, 315},
        {0, -2, 0, 0, 0, 270},
        {0, 0, 0, 0, 0, 0},
        {3, 4, 3, 4, 0, -1},
        {-1, 1, 0, 0, 0, 135},
        {1, 1, 0, 0, 0, 45},
        {0, 5, 0, 0, 0, 90},
        {-3, 0, 0, 0, 0, 180},
        {5, 2, 3, 2, 0, 0},
        {4, 2.0000001, 3, 2, 1e-6, 0},
        {2.9999999, 5, 3, 2, 1e-6, 90},
        {3.0000001, -5, 3, 2, 1e-6, 270},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TOutlineObject::CalculateAngle(c.xp, c.yp, c.xc, c.yc, c.tol), c.expected)
            << c.xp << "," << c.yp << " about " << c.xc << "," << c.yc;
    // With zero tolerance the same point gives a small positive angle: 1e-7 radians in degrees,
    // about 5.7e-6.
    const double small = TOutlineObject::CalculateAngle(1, 1e-7, 0, 0, 0);
    EXPECT_NEAR(small, 1e-7 * 180 / M_PI, 1e-15);
    EXPECT_GT(small, 0);
}

TEST(ElementAngles, ArcAnglesFromEndPointsAndBack) {
    // For the arc from (0,1) to (-1,0) about the origin, the angles are read back from the end
    // points as 90 and 180.
    TOutlineObject a(etArc, 0, 1, -1, 0, 0, 0, 1, 0, 0, false);
    a.CalculateArcAnglesUsingEndPoints();
    EXPECT_EQ(a.StartAngle, 90);
    EXPECT_EQ(a.EndAngle, 180);

    // Centre (5,5), radius 2, from 90 to 180 degrees gives start (5,7) and end (3,5). The near
    // checks absorb the cosine's rounding at 90 and 180.
    TOutlineObject b(etArc, 0, 0, 0, 0, 5, 5, 2, 90, 180, false);
    b.CalculateArcEndPointsUsingAngles();
    EXPECT_NEAR(b.X1, 5, 1e-15);
    EXPECT_DOUBLE_EQ(b.Y1, 7);
    EXPECT_DOUBLE_EQ(b.X2, 3);
    EXPECT_NEAR(b.Y2, 5, 1e-15);

    // For a circle about (1,1) of radius 1 the call gives X1 = 1-1 and Y2 = 1+1, the corners of
    // its bounding square.
    TOutlineObject c(etCircle, 0, 0, 0, 0, 1, 1, 1, 0, 360, false);
    c.CalculateArcEndPointsUsingAngles();
    EXPECT_EQ(c.X1, 0);
    EXPECT_EQ(c.Y2, 2);

    TOutlineObject d(etArc, 0, 0, 0, 0, 0, 0, 1, 0, 0, false);
    d.X1 = 3;
    d.Y1 = 4;
    // The radius is the distance from start (3,4) to centre (0,0): 5.
    d.CalcRadius();
    EXPECT_EQ(d.Rad, 5);
}

TEST(ElementAngles, LineMeasures) {
    // A 3-4-5 line has length 5; an arc has no line length and gives -1.
    EXPECT_EQ(Line(0, 0, 3, 4).CalcLineLength(), 5);
    EXPECT_EQ(TOutlineObject(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false).CalcLineLength(), -1);
    double mx = 0, my = 0;
    // The midpoint of (1,2)–(3,6) is (2,4).
    Line(1, 2, 3, 6).CalcCenterPointOfLine(mx, my);
    EXPECT_EQ(mx, 2);
    EXPECT_EQ(my, 4);
    // A run of 5e-7 over a rise of 1 already counts as vertical, and a rise of 1e-7 over a run of
    // 1 counts as gradient 0.
    EXPECT_EQ(Line(0, 0, 0.0000005, 1).CalcGradient(), VerticalGradient);
    EXPECT_EQ(Line(0, 0, 0, -1).CalcGradient(), VerticalGradient);
    EXPECT_EQ(Line(0, 0, 2, 1).CalcGradient(), 0.5);
    EXPECT_EQ(Line(0, 0, 1, 0.0000001).CalcGradient(), 0);
    // The angle follows the direction from start to end: (1,1) to (0,1) points along -x, giving
    // 180.
    EXPECT_DOUBLE_EQ(Line(0, 0, 1, 1).CalculateAngleOfLine(), 45);
    EXPECT_DOUBLE_EQ(Line(1, 1, 0, 1).CalculateAngleOfLine(), 180);
}

TEST(ElementAngles, EquationsOfLinesAndBisectors) {
    // m and c start at 7 so that the test sees them overwritten. The line through (0,1) and (2,5)
    // is y = 2x + 1.
    double m = 7, c = 7;
    EXPECT_TRUE(Line(0, 1, 2, 5).CalcEquationOfLine(m, c));
    EXPECT_EQ(m, 2);
    EXPECT_EQ(c, 1);
    // A vertical line returns false with m set to VerticalGradient and c to 0.
    EXPECT_FALSE(Line(1, 0, 1, 5).CalcEquationOfLine(m, c));
    EXPECT_EQ(m, VerticalGradient);
    EXPECT_EQ(c, 0);

    // The bisector of (0,0)–(2,2) passes through (1,1) with slope -1, giving y = -x + 2.
    EXPECT_TRUE(Line(0, 0, 2, 2).CalcEquationOfBisector(m, c));
    EXPECT_NEAR(m, -1, 1e-12);
    EXPECT_NEAR(c, 2, 1e-12);
    c = 5;
    // The bisector of a horizontal line is vertical, so the call returns false and sets c to 0.
    EXPECT_FALSE(Line(0, 0, 2, 0).CalcEquationOfBisector(m, c));
    EXPECT_EQ(c, 0);

    m = 3;
    c = 4;
    // For an arc the call returns false and leaves the preset m and c untouched.
    TOutlineObject arc(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    EXPECT_FALSE(arc.CalcEquationOfBisector(m, c));
    EXPECT_EQ(m, 3);
    EXPECT_EQ(c, 4);
}

TEST(ElementAngles, SweepAndQuadrant) {
    TOutlineObject a(etArc, 0, 0, 0, 0, 0, 0, 1, 300, 30, false);
    EXPECT_EQ(a.CalcSweepAngle(), 270);
    // The quadrant comes from the direction from start to end. A zero-length line gives 1 and a
    // direction along -x gives 3.
    EXPECT_EQ(Line(0, 0, 1, 1).GetQuadrantOfLine(), 1);
    EXPECT_EQ(Line(0, 0, -1, 1).GetQuadrantOfLine(), 2);
    EXPECT_EQ(Line(0, 0, -1, -1).GetQuadrantOfLine(), 3);
    EXPECT_EQ(Line(0, 0, 1, -1).GetQuadrantOfLine(), 4);
    EXPECT_EQ(Line(0, 0, 0, 0).GetQuadrantOfLine(), 1);
    EXPECT_EQ(Line(0, 0, -1, 0).GetQuadrantOfLine(), 3);
}
