#pragma once
// Length units and the plane geometry the IDF reader and the outline
// geometry need. Pure functions; nothing keeps state.
#include <cstdint>
#include <string>

enum TUnitsType : uint8_t { utNONE, utMM, utTHOU, utTNM, utINCH, utMETRE, utCM };

// Member names in declaration order ("utNONE" ... "utCM").
extern const char* const TUnitsTypeNames[7];
// The member's name without "ut" ("MM", "THOU", "METRE", "CM"); "" when out of range.
std::string UnitsTypeName(TUnitsType units);

struct TRealPoint {
    double X = 0;
    double Y = 0;
};

// angle x 6.283185307179586 / 360
double DegreesToRadians(double angle);
double PointDistance(const TRealPoint& P1, const TRealPoint& P2);
double DistanceBetweenPoints(double x1, double y1, double x2, double y2);
// Centre of the arc from P1 to P2 with the included angle `a` in radians
// (positive counter-clockwise). For a = 0 (no arc) it throws EZeroDivide,
// for a result that is not a finite number EInvalidOp; Centre is then unchanged.
void ArcCentreFromEndPoints(TRealPoint& Centre, const TRealPoint& P1, const TRealPoint& P2, double a);
// A length converted between units, through metres. utNONE and utTNM are
// taken as one metre when converted from and give 1.0 when converted to.
double ConvertUnits(TUnitsType From, TUnitsType To, double Value);
// The direction of (x, y) seen from (xc, yc) in degrees, in (-90, 270].
double AngleAboutCentre(double x, double y, double xc, double yc);
// Radius from the centre to (x1, y1); the angles of both points about it.
void RadiusAndAnglesFromCentre(double xc, double yc, double x1, double y1, double x2, double y2, double& Rad,
                               double& StartAngle, double& EndAngle);
// The two intersection points of two circles; with circles that touch, miss
// or nest, both are the base point on the centre line; concentric circles
// leave the outputs untouched.
void CircleCircleIntersection(double x1, double y1, double r1, double x2, double y2, double r2, double& xa,
                              double& ya, double& xb, double& yb);

// ---- vectors and included angles ----
// (P2 - P1) divided by the distance of the points; (0, 0) when they coincide.
TRealPoint UnitVector(const TRealPoint& P1, const TRealPoint& P2);
double DotProduct(const TRealPoint& u, const TRealPoint& v);
double CrossProduct(const TRealPoint& u, const TRealPoint& v);
// The cosine of the angle between the directions P1->P2 and P3->P4.
double CosAngleBetween(const TRealPoint& P1, const TRealPoint& P2, const TRealPoint& P3,
                       const TRealPoint& P4);
// That angle in degrees, 0..180 (the cosine clamped to [-1, 1], so parallel
// directions give 0).
double AngleBetweenDirections(const TRealPoint& P1, const TRealPoint& P2, const TRealPoint& P3,
                              const TRealPoint& P4);
// The sweep from StartPt to EndPt about Centre in the direction Direction
// (+1 counter-clockwise, -1 clockwise), signed by the direction.
double SignedIncludedAngle(const TRealPoint& StartPt, const TRealPoint& Centre, const TRealPoint& EndPt,
                           int Direction);
// -1 when x < 0, else 1.
int SignOf(double x);
// Both coordinates equal within the tolerance (CompareValue).
bool SamePoint(double x1, double y1, double x2, double y2, double Tolerance);
