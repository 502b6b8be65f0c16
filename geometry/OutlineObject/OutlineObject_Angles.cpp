// Angles and line measures of outline elements.

#include <cmath>

#include "geometry/GeometryMath.h"
#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

// Gives the direction in degrees, in [0, 360), of point (xp, yp) seen from centre (xc, yc). A
// point within tol of the horizontal or vertical through the centre snaps to exactly 0, 90, 180 or
// 270. For example, (1, 1) about (0, 0) gives 45, (-1, -1) gives 225 and (1, -1) gives 315.
double TOutlineObject::CalculateAngle(double xp, double yp, double xc, double yc, double tol) {
    // Snap to the axes through the centre.
    if (SameValue(xp, 0, tol) && SameValue(yp, 0, tol) && SameValue(xc, 0, tol) && SameValue(yc, 0, tol))
        return 0;
    if (SameValue(yp, yc, tol) && xp > xc) return 0;
    if (SameValue(xp, xc, tol) && yp > yc) return 90;
    if (SameValue(yp, yc, tol) && xp < xc) return 180;
    if (SameValue(xp, xc, tol) && yp < yc) return 270;
    // The point lies on the centre: no direction.
    if (xp == xc) return -1;

    // Here xp differs from xc, so the division is defined. e is the acute angle to the horizontal,
    // and the tests below place it in its quadrant.
    const double e = std::atan(std::fabs(yp - yc) / std::fabs(xp - xc)) * 180.0 / GeomPi;
    if (xp < xc && yp > yc) return 180.0 - e;
    if (xp <= xc && yp <= yc) return 180.0 + e;
    if (xp > xc && yp < yc) return 360.0 - e;
    // The only case left is xp > xc and yp > yc, the first quadrant.
    return e;
}

double TOutlineObject::CalculateAngleExt(double xp, double yp, double xc, double yc, double tol) {
    return CalculateAngle(xp, yp, xc, yc, tol);
}

// Direction of the end point seen from the start point, with no snapping to the axes.
double TOutlineObject::CalculateAngleOfLine() const {
    return CalculateAngle(X2, Y2, X1, Y1, 0);
}

double TOutlineObject::CalculateAngleOfLineExt(double aTolerance) const {
    return CalculateAngle(X2, Y2, X1, Y1, aTolerance);
}

void TOutlineObject::CalculateArcAnglesUsingEndPointsWithTolerance(double aTol) {
    // Both angles are measured about the arc's centre, each from its own end point.
    StartAngle = CalculateAngle(X1, Y1, xc, yc, aTol);
    EndAngle = CalculateAngle(X2, Y2, xc, yc, aTol);
}

void TOutlineObject::CalculateArcAnglesUsingEndPoints() {
    CalculateArcAnglesUsingEndPointsWithTolerance(0);
}

// Same as the plain form, but end points snap to the axes within 100 units.
void TOutlineObject::CalculateAltiumArcAnglesUsingEndPoints() {
    CalculateArcAnglesUsingEndPointsWithTolerance(100.0);
}

// Elements other than arcs are left alone. For example, centre (0, 0), Rad 10 and StartAngle 90
// put the start at about (0, 10).
void TOutlineObject::CalculateArcEndPointsUsingAngles() {
    if (Element != etArc) return;
    const double s = StartAngle * GeomPi / 180.0;
    const double e = EndAngle * GeomPi / 180.0;
    X1 = xc + Rad * std::cos(s);
    Y1 = yc + Rad * std::sin(s);
    X2 = xc + Rad * std::cos(e);
    Y2 = yc + Rad * std::sin(e);
}

double TOutlineObject::CalcLineLength() const {
    // -1 marks an element that is not a line, so callers can tell it apart from any real length.
    if (Element != etLine) return -1;
    return DistanceBetweenPoints(X1, Y1, X2, Y2);
}

void TOutlineObject::CalcCenterPointOfLine(double& axc, double& ayc) const {
    axc = (X1 + X2) / 2.0;
    ayc = (Y1 + Y2) / 2.0;
}

// Differences within 1e-6 of zero count as zero, so a nearly vertical line gives VerticalGradient
// rather than a huge slope. For example, (0, 0) to (2, 1) gives 0.5.
double TOutlineObject::CalcGradient() const {
    double dx = X2 - X1;
    double dy = Y2 - Y1;
    if (SameValue(dx, 0, 1e-6)) dx = 0;
    if (SameValue(dy, 0, 1e-6)) dy = 0;
    if (dx == 0) return VerticalGradient;
    return dy / dx;
}

// Gives y = m x + c through the start point; for example, (0, 1) to (2, 2) gives m 0.5 and c 1. A
// vertical line returns false with c 0 and m left as VerticalGradient.
bool TOutlineObject::CalcEquationOfLine(double& m, double& c) const {
    m = CalcGradient();
    if (m == VerticalGradient) {
        c = 0;
        return false;
    }
    c = Y1 - m * X1;
    return true;
}

bool TOutlineObject::CalcEquationOfLineAtRightAngleThroughPoint(double px, double py, double& m,
                                                                double& c) const {
    if (Element != etLine) return false;
    // Only the end points of this temporary are set; it is there so CalcEquationOfLine can be
    // reused.
    TOutlineObject rotated(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    const double halfPi = 1.5707963267948966;
    // Both ends turn a quarter turn about (px, py). The turned line is perpendicular to this one
    // and keeps its distance from (px, py), so it passes through that point when the point lies on
    // the line, as the midpoint used by CalcEquationOfBisector does.
    RotatePoint(X1, Y1, px, py, halfPi, true, rotated.X1, rotated.Y1);
    RotatePoint(X2, Y2, px, py, halfPi, true, rotated.X2, rotated.Y2);
    return rotated.CalcEquationOfLine(m, c);
}

bool TOutlineObject::CalcEquationOfBisector(double& m, double& c) const {
    if (Element != etLine) return false;
    double mx = 0, my = 0;
    CalcCenterPointOfLine(mx, my);
    return CalcEquationOfLineAtRightAngleThroughPoint(mx, my, m, c);
}

void TOutlineObject::CalcRadius() {
    // The radius is taken from the centre to the start point only.
    if (Element == etArc) Rad = DistanceBetweenPoints(xc, yc, X1, Y1);
}

double TOutlineObject::CalcSweepAngle() const {
    // The result does not wrap past 360: start 350 and end 10 give 340.
    return std::fabs(EndAngle - StartAngle);
}

// Returns the quadrant of the direction from start to end. A direction along an axis goes to
// whichever test it meets first, so (0, 0) to (0, 5) gives 1 and (0, 0) to (-5, 0) gives 3.
int TOutlineObject::GetQuadrantOfLine() const {
    if (X2 >= X1 && Y2 >= Y1) return 1;
    if (X2 < X1 && Y2 > Y1) return 2;
    if (X2 <= X1 && Y2 <= Y1) return 3;
    if (X2 > X1 && Y2 < Y1) return 4;
    // Reached only when a coordinate is NaN, since every ordered pair meets one of the four tests.
    return 1;
}
