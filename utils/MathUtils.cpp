/*
 * Stateless plane geometry and unit conversion on doubles. Distances, unit vectors and dot and
 * cross products feed the included-angle functions. The arc and circle routines derive centres,
 * radii, angles and intersection points from end points. Angles are in radians for
 * ArcCentreFromEndPoints and in degrees everywhere else, and every unit conversion passes the
 * length through metres.
 */
#include "utils/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/SysUtils.h"

const char* const TUnitsTypeNames[7] = {"utNONE", "utMM", "utTHOU", "utTNM", "utINCH", "utMETRE", "utCM"};

std::string UnitsTypeName(TUnitsType units) {
    if (units > utCM) return "";
    // Adding 2 skips the two-character "ut" prefix of the stored name, so utINCH gives "INCH"; the
    // test above keeps the index within the seven names.
    return TUnitsTypeNames[units] + 2;
}

double DegreesToRadians(double angle) {
    return angle * 6.283185307179586 / 360;
}

double PointDistance(const TRealPoint& P1, const TRealPoint& P2) {
    return DistanceBetweenPoints(P1.X, P1.Y, P2.X, P2.Y);
}

double DistanceBetweenPoints(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

void ArcCentreFromEndPoints(TRealPoint& Centre, const TRealPoint& P1, const TRealPoint& P2, double a) {
    constexpr double Pi = 3.141592653589793;
    const double d = PointDistance(P1, P2);
    // The centre lies (π - a)/2 to the left of the chord direction P1→P2, at distance
    // (d/2)/sin(a/2) from P1. Example: P1 (0,0), P2 (2,0) and a = π/2 give theta = π/4 and k ≈
    // 1.414, so the centre is (1, 1).
    const double theta = (Pi - a) / 2 + std::atan2(P2.Y - P1.Y, P2.X - P1.X);
    // Floating-point traps are off: a zero or full-turn angle (or a non-finite
    // input) is reported as the exception the division would have raised.
    const double s = std::sin(a / 2);
    if (s == 0) {
        if (d == 0 || !std::isfinite(d)) throw EInvalidOp();
        throw EZeroDivide();
    }
    const double k = d / 2 / s;
    const double x = P1.X + k * std::cos(theta);
    const double y = P1.Y + k * std::sin(theta);
    if (!std::isfinite(x) || !std::isfinite(y)) throw EInvalidOp();
    Centre.X = x;
    Centre.Y = y;
}

// Example: 1000 thou is 0.0254 m, and converting that to utINCH gives 0.0254 × 1000 / 25.4 = 1.
double ConvertUnits(TUnitsType From, TUnitsType To, double Value) {
    double m;
    switch (From) {
    case utMM:
        m = Value / 1000;
        break;
    case utTHOU:
        m = Value * 2.54e-5;
        break;
    case utINCH:
        m = Value * 0.0254;
        break;
    case utMETRE:
        m = Value;
        break;
    case utCM:
        m = Value / 100;
        break;
    default:
        m = 1.0;
        break;
    }
    switch (To) {
    case utMM:
        return m * 1000;
    case utTHOU:
        return m * 1000000 / 25.4;
    case utINCH:
        return m * 1000 / 25.4;
    case utMETRE:
        return m;
    case utCM:
        return m * 100;
    default:
        return 1.0;
    }
}

double AngleAboutCentre(double x, double y, double xc, double yc) {
    if (x == xc) {
        if (y > yc) return 90;
        if (y < yc) return 270;
    }
    const double base = (x == xc) ? 0.0 : std::atan((y - yc) / (x - xc)) * 180 / 3.141592653589793;
    int quadrant;
    if (x < xc && y > yc)
        quadrant = 4;
    else if (x <= xc && y <= yc)
        quadrant = 3;
    else if (x > xc && y < yc)
        quadrant = 2;
    else
        quadrant = 1;
    // atan alone covers only (-90, 90), so points left of the centre get 180 added. Example: (-1,
    // -1) about (0, 0) gives atan(1) = 45 in quadrant 3, so 225. The centre itself gets base 0 and
    // quadrant 3, so 180.
    return (quadrant == 3 || quadrant == 4) ? base + 180 : base;
}

void RadiusAndAnglesFromCentre(double xc, double yc, double x1, double y1, double x2, double y2, double& Rad,
                               double& StartAngle, double& EndAngle) {
    Rad = DistanceBetweenPoints(xc, yc, x1, y1);
    StartAngle = AngleAboutCentre(x1, y1, xc, yc);
    EndAngle = AngleAboutCentre(x2, y2, xc, yc);
}

void CircleCircleIntersection(double x1, double y1, double r1, double x2, double y2, double r2, double& xa,
                              double& ya, double& xb, double& yb) {
    const double d = DistanceBetweenPoints(x1, y1, x2, y2);
    if (d == 0) return;
    // l is the distance from the first centre along the centre line to the foot of the common
    // chord, and h is half that chord's length. Example: centres (0,0) and (8,0) with radii 5 give
    // l = 4 and h = 3, so the points are (4,-3) and (4,3).
    const double l = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    double h;
    // When r1 is not clearly above l, or l lies beyond -r1, there is no chord, so h is 0.
    if (CompareValue(r1, l, 1e-6) <= 0 || l * l > r1 * r1)
        h = 0;
    else
        h = std::sqrt(r1 * r1 - l * l);
    const double bx = x1 + l * (x2 - x1) / d;
    const double by = y1 + l * (y2 - y1) / d;
    xa = bx + h * (y2 - y1) / d;
    ya = by - h * (x2 - x1) / d;
    xb = bx - h * (y2 - y1) / d;
    yb = by + h * (x2 - x1) / d;
}

TRealPoint UnitVector(const TRealPoint& P1, const TRealPoint& P2) {
    const double d = PointDistance(P1, P2);
    if (d == 0) return {0, 0};
    return {(P2.X - P1.X) / d, (P2.Y - P1.Y) / d};
}

double DotProduct(const TRealPoint& u, const TRealPoint& v) {
    return u.X * v.X + u.Y * v.Y;
}

double CrossProduct(const TRealPoint& u, const TRealPoint& v) {
    return u.X * v.Y - u.Y * v.X;
}

double CosAngleBetween(const TRealPoint& P1, const TRealPoint& P2, const TRealPoint& P3,
                       const TRealPoint& P4) {
    return DotProduct(UnitVector(P1, P2), UnitVector(P3, P4));
}

double AngleBetweenDirections(const TRealPoint& P1, const TRealPoint& P2, const TRealPoint& P3,
                              const TRealPoint& P4) {
    // The dot product of two unit vectors may come out a little beyond 1.
    const double c = std::clamp(CosAngleBetween(P1, P2, P3, P4), -1.0, 1.0);
    // Opposite directions return exactly 180 instead of going through acos near -1. A zero-length
    // direction gives a unit vector of (0, 0), a cosine of 0 and so 90.
    if (c + 1 < 1e-7) return 180;
    return std::acos(c) * 180 / 3.141592653589793;
}

double SignedIncludedAngle(const TRealPoint& StartPt, const TRealPoint& Centre, const TRealPoint& EndPt,
                           int Direction) {
    const double b = AngleBetweenDirections(StartPt, Centre, EndPt, Centre);
    // s is +1 when turning from the start direction to the end direction is counter-clockwise or
    // no turn. Example: StartPt (1,0), Centre (0,0) and EndPt (0,1) give b = 90 and s = 1, so
    // Direction 1 returns 90 and Direction -1 returns -270.
    const int s = CrossProduct(UnitVector(StartPt, Centre), UnitVector(EndPt, Centre)) < 0 ? -1 : 1;
    return Direction == s ? Direction * b : Direction * (360 - b);
}

int SignOf(double x) {
    return x < 0 ? -1 : 1;
}

bool SamePoint(double x1, double y1, double x2, double y2, double Tolerance) {
    return CompareValue(x1, x2, Tolerance) == 0 && CompareValue(y1, y2, Tolerance) == 0;
}
