// Element comparisons, arc direction and angle corrections, pad and hole
// growth, rounding, and the adaptations of data from other ECAD tools.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

// ---------------------------------------------------------------------------
// Comparisons

bool TOutlineObject::CompareEndPoints(const TOutlineObject& aObj, double aTol) const {
    // The ends may match in the same order or swapped, so a line and its reverse count as the
    // same.
    const bool same = SamePoint(aObj.X1, aObj.Y1, X1, Y1, aTol) && SamePoint(aObj.X2, aObj.Y2, X2, Y2, aTol);
    const bool swapped =
        SamePoint(aObj.X1, aObj.Y1, X2, Y2, aTol) && SamePoint(aObj.X2, aObj.Y2, X1, Y1, aTol);
    return same || swapped;
}

bool TOutlineObject::DuplicateObjectCheck(const TOutlineObject& aObj, double aTol) const {
    // Elements of different kinds are never duplicates.
    if (aObj.Element != Element) return false;
    switch (Element) {
    case etLine:
        return CompareEndPoints(aObj, aTol);
    case etArc:
        // Arcs must also share centre and direction; circles compare centre and radius within
        // aTol; all other kinds report false.
        return CompareEndPoints(aObj, aTol) && CoordsMatch(aObj, aTol) && IsCW == aObj.IsCW;
    case etCircle:
        return CoordsMatch(aObj, aTol) && CompareValue(Rad, aObj.Rad, aTol) == 0;
    default:
        return false;
    }
}

// Tells whether the chosen end of aObj (its start when aP1, else its end) lies within aTol of
// either end of this element.
bool TOutlineObject::FloatingCheck(const TOutlineObject& aObj, double aTol, bool aP1) const {
    const double x = aP1 ? aObj.X1 : aObj.X2;
    const double y = aP1 ? aObj.Y1 : aObj.Y2;
    return SamePoint(x, y, X1, Y1, aTol) || SamePoint(x, y, X2, Y2, aTol);
}

bool TOutlineObject::CoordsMatch(const TOutlineObject& aObj, double aTol) const {
    return SamePoint(xc, yc, aObj.xc, aObj.yc, aTol);
}

// A full-circle arc, whose ends meet, also counts as zero length here.
bool TOutlineObject::ZeroLengthArcCheck(double aTol) const {
    if (Element != etArc) return false;
    return CompareValue(DistanceBetweenPoints(X1, Y1, X2, Y2), 0, aTol) == 0;
}

bool TOutlineObject::IsVerticleLine(double aTol) const {
    return Element == etLine && CompareValue(X1, X2, aTol) == 0;
}

// True for a vertical line whose length equals aPixelSize within aTol.
bool TOutlineObject::IsKlipperVerticlePixelLine(double aPixelSize, double aTol) const {
    return IsVerticleLine(aTol) && CompareValue(CalcLineLength(), aPixelSize, aTol) == 0;
}

bool TOutlineObject::ArcIsClockwiseTestUsingRotation() const {
    return false;
}

// ---------------------------------------------------------------------------
// Arc directions and angles

bool TOutlineObject::SetArcObjectToCcw() {
    // Elements that are not arcs, and arcs already counter-clockwise, are left alone and report
    // success.
    if (Element != etArc || !IsCW) return true;
    double e = EndAngle;
    // Keeps the old end angle, brought into [0, 360); for example, -90 becomes 270. After the swap
    // the old end point is the new start, so the new start angle should equal this value.
    if (e < 0) e = 360 - std::fabs(e);
    std::swap(X1, X2);
    std::swap(Y1, Y2);
    IsCW = false;
    // Both angles are recomputed from the swapped end points with no snapping.
    CalculateArcAnglesUsingEndPoints();
    // Returns false when the recomputed start angle is more than 0.1 degrees from the expected
    // one.
    return CompareValue(StartAngle, e, 0.1) == 0;
}

void TOutlineObject::SetArcDirection() {
    if (Element != etArc) return;
    // The work is done on a copy, so the element itself is not moved or turned.
    TOutlineObject copy;
    copy.AsssignFromObject(*this);
    copy.OffsetObject(-xc, -yc);
    // With the centre at the origin and the start laid on the +x axis, an end below the axis means
    // clockwise. For example, start (10, 0) and end (0, -10) set IsCW.
    copy.RotateObject(0, 0, -StartAngle);
    IsCW = copy.Y1 > copy.Y2;
}

void TOutlineObject::MakeAnglesPositive() {
    if (Element != etArc) return;
    // Adds 360 once, so -30 becomes 330.
    if (StartAngle < 0) StartAngle = 360 - std::fabs(StartAngle);
    if (EndAngle < 0) EndAngle = 360 - std::fabs(EndAngle);
}

void TOutlineObject::CorrectAltiumArcAngles() {
    for (double* a : {&StartAngle, &EndAngle}) {
        // Values within 0.01 of 0 or 360 snap to exactly 0 or 360.
        if (CompareValue(*a, 0, 0.01) == 0)
            *a = 0;
        else if (CompareValue(*a, 360, 0.01) == 0)
            *a = 360;
    }
    // An end of 0 after a non-negative start becomes 360, so the sweep runs upward; for example,
    // start 90 and end 0.004 give end 360. A negative end gains 360, so -90 becomes 270.
    if (EndAngle == 0 && StartAngle >= 0) EndAngle = 360;
    if (EndAngle < 0) EndAngle = 360 + EndAngle;
}

void TOutlineObject::CalcaluateArcCenterPointFromEndPointsFor180Arcs() {
    if (Element != etArc) return;
    // Only arcs sweeping 180 degrees within 0.1 are changed; their centre becomes the midpoint of
    // the two ends.
    if (CompareValue(std::fabs(EndAngle - StartAngle), 180, 0.1) != 0) return;
    xc = (X1 + X2) / 2;
    yc = (Y1 + Y2) / 2;
}

// ---------------------------------------------------------------------------
// Circles and rectangles

void TOutlineObject::CalculateCircleData() {
    // Stores the circle's bounding square: centre (5, 5) and Rad 2 give (3, 3) to (7, 7).
    X1 = xc - Rad;
    Y1 = yc - Rad;
    X2 = xc + Rad;
    Y2 = yc + Rad;
}

// Does the inverse of CalculateCircleData.
void TOutlineObject::CalculateCircleCentreFromBoundingRect() {
    xc = (X1 + X2) / 2;
    yc = (Y1 + Y2) / 2;
}

void TOutlineObject::GetRectangleVertices(double& ax1, double& ay1, double& ax2, double& ay2, double& ax3,
                                          double& ay3, double& ax4, double& ay4) const {
    // StartAngle holds the turn in degrees. The corners are taken in order round the box, then
    // turned about the centre.
    const double a = StartAngle * GeomPi / 180;
    RotatePoint(X1, Y1, xc, yc, a, true, ax1, ay1);
    RotatePoint(X2, Y1, xc, yc, a, true, ax2, ay2);
    RotatePoint(X2, Y2, xc, yc, a, true, ax3, ay3);
    RotatePoint(X1, Y2, xc, yc, a, true, ax4, ay4);
}

// ---------------------------------------------------------------------------
// Rounding and growth

void TOutlineObject::ApplyRoundingToObject() {
    // The angles are not in this list, so they keep their fractions.
    for (double* v : {&X1, &Y1, &X2, &Y2, &xc, &yc, &Rad, &WidthOrHeight, &HoleSize, &TextHeight})
        *v = static_cast<double>(Round(*v));
}

void TOutlineObject::ApplyPrecisionToObject(const std::string& aFormat) {
    // Each value is written with aFormat and read back, so it keeps only the digits the format
    // shows.
    for (double* v : {&X1, &Y1, &X2, &Y2, &xc, &yc, &Rad, &WidthOrHeight, &HoleSize, &TextHeight})
        *v = StrToFloat(FormatFloat(aFormat, *v));
}

void TOutlineObject::ExpandCircularHole(double aExpansion) {
    // Elements of other kinds are left alone.
    if (Element == etCircle || Element == etSquare) Rad += aExpansion;
}

void TOutlineObject::ExpandPadsCircularCopperPad(double aGap) {
    if (Element == etCircle || Element == etCircularPad) Rad += aGap;
}

void TOutlineObject::ExpandPadsRectangularPadPad(double aGap) {
    // Here Rad holds the pad's full height (RectangularPadToPolygon halves it), so growing each
    // side by aGap adds twice the gap.
    if (Element == etRectangle || Element == etRectangularPad) Rad += 2 * aGap;
}

void TOutlineObject::ExpandPadsOvalPad(double aGap) {
    // Likewise, Rad is the full height of an oval; OvalPadToPolygon halves it.
    if (Element == etOval) Rad += 2 * aGap;
}

void TOutlineObject::PadsLineToCircle(double x, double y) {
    if (Element != etLine) return;
    // The start point and (x, y) are the ends of a diameter. The x distance is used unless x
    // equals X1; for example, X1 0 and x 4 give Rad 2 and centre x 2. X2 and Y2 are left as they
    // were.
    Rad = (x != X1) ? std::fabs(x - X1) / 2 : std::fabs(y - Y1) / 2;
    xc = (x + X1) / 2;
    yc = (y + Y1) / 2;
    Element = etCircle;
}

// ---------------------------------------------------------------------------
// List members: Altium and PADS data

int TBoardOutlineObjectList::AddAltiumAsciiArc(double X1, double Y1, double /*X2*/, double /*Y2*/, double xc,
                                               double yc, double Rad, double StartAngle, double EndAngle) {
    // The record is made as a line from the start point and then turned into an arc; the end point
    // passed in is not used.
    const int idx = AddLine(X1, Y1, 0, 0);
    TOutlineObject& arc = *GetRecord(idx);
    arc.Element = etArc;
    arc.xc = xc;
    arc.yc = yc;
    arc.Rad = Rad;
    arc.StartAngle = StartAngle;
    arc.EndAngle = EndAngle;
    TOutlineObject copy;
    copy.AsssignFromObject(arc);
    copy.CalculateArcEndPointsUsingAngles();
    // If the end point that the angles give lies within 100 units of the given start point, the
    // arc is marked as clockwise.
    if (CompareValue(copy.X2, X1, 100.0) == 0 && CompareValue(copy.Y2, Y1, 100.0) == 0) arc.IsCW = true;
    return idx;
}

void TBoardOutlineObjectList::AssignPadsListNameForNetColour() {
    // For example, list "Top" with net "GND" becomes "Top|GND"; without a net the name stays as it
    // is.
    if (!ListNetName.empty()) ListName = ListName + "|" + ListNetName;
}

void TBoardOutlineObjectList::SetAltiumBodyCylinderOrigin() {
    if (IsEmpty()) return;
    TOutlineObject& first = *GetRecord(0);
    // The first element's centre moves half its WidthOrHeight along y when CylRx is near 90 or 270
    // degrees, otherwise along x when CylRy is; any other turn leaves it in place.
    if (CompareValue(CylRx, 90, 0.1) == 0 || CompareValue(CylRx, 270, 0.1) == 0)
        first.yc += first.WidthOrHeight / 2;
    else if (CompareValue(CylRy, 90, 0.1) == 0 || CompareValue(CylRy, 270, 0.1) == 0)
        first.xc += first.WidthOrHeight / 2;
}
