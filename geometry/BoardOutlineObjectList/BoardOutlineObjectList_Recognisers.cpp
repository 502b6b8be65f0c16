// Recognising what a small list of elements stands for (rectangle, square,
// slotted hole, rounded rectangle, circle of chords or arcs), measuring it,
// and rebuilding it as one element.

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

namespace {

// The angle of a gradient in degrees (-90..90).
double AngleOfGradient(double g) {
    // atan gives -pi/2..pi/2 radians, scaled to degrees: a gradient of 1 gives 45, and -1 gives
    // -45.
    return std::atan(g) * 180 / GeomPi;
}

bool Same(double a, double b, double tol) {
    return CompareValue(a, b, tol) == 0;
}

} // namespace

void TBoardOutlineObjectList::CountElements() {
    // The counters are reset first, so repeated calls do not accumulate; text, holes and any other
    // kind count in none of them.
    LineCount = ArcCount = CircleCount = 0;
    for (const TOutlineObjectPtr& o : *this) {
        if (o->Element == etLine) ++LineCount;
        if (o->Element == etArc) ++ArcCount;
        if (o->Element == etCircle) ++CircleCount;
    }
}

// ---------------------------------------------------------------------------
// Rectangles and squares

bool TBoardOutlineObjectList::IsRect(double tol, bool& DoSidesZeroAndTwo) const {
    // Only gradients are compared. Either sides 0/2 and 1/3 are parallel, as in a chain going
    // round, or sides 0/1 and 2/3 are. DoSidesZeroAndTwo is written only on success and tells
    // CalcRectangleDetails which pairing held.
    if (Count() != 4 || !ContainsLinesOnly()) return false;
    const double g0 = CalcGradientOfLine(0), g1 = CalcGradientOfLine(1), g2 = CalcGradientOfLine(2),
                 g3 = CalcGradientOfLine(3);
    if (Same(g0, g2, tol) && Same(g1, g3, tol)) {
        DoSidesZeroAndTwo = true;
        return true;
    }
    if (Same(g0, g1, tol) && Same(g2, g3, tol)) {
        DoSidesZeroAndTwo = false;
        return true;
    }
    return false;
}

void TBoardOutlineObjectList::CalcRectangleDetails(bool DoSidesZeroAndTwo, double& xc, double& yc,
                                                   double& Length1, double& Length2, double& angle) const {
    Length1 = CalcLengthOfLine(0);
    Length2 = CalcLengthOfLine(1);
    angle = AngleOfGradient(CalcGradientOfLine(0));
    GetIntersectionOfLineBiSectorsByIndex(0, DoSidesZeroAndTwo ? 1 : 2, xc, yc);
}

bool TBoardOutlineObjectList::RectangleTest(double tol, double& xc, double& yc, double& Length1,
                                            double& Length2, double& angle) const {
    bool zeroAndTwo = false;
    if (!IsRect(tol, zeroAndTwo)) return false;
    CalcRectangleDetails(zeroAndTwo, xc, yc, Length1, Length2, angle);
    return true;
}

bool TBoardOutlineObjectList::SquareTest(double tol, double& xc, double& yc, double& Size,
                                         double& angle) const {
    if (Count() != 4 || !ContainsLinesOnly()) return false;
    // All four sides must match side 0's length within tol, and Size is that length.
    const double first = CalcLengthOfLine(0);
    for (int i = 1; i < 4; ++i)
        if (!Same(CalcLengthOfLine(i), first, tol)) return false;
    bool zeroAndTwo = false;
    if (!IsRect(tol, zeroAndTwo)) return false;
    double l1, l2;
    CalcRectangleDetails(zeroAndTwo, xc, yc, l1, l2, angle);
    Size = first;
    return true;
}

// ---------------------------------------------------------------------------
// Slots and rounded rectangles

bool TBoardOutlineObjectList::SlottedHoleTest(int tol, double& xc, double& yc, double& HoleSize,
                                              double& holelength, double& angle) {
    // Refreshes the LineCount and ArcCount fields, which stay updated whatever the result; the two
    // lines and two arcs may come in any order.
    CountElements();
    if (Count() != 4 || LineCount != 2 || ArcCount != 2) return false;
    std::vector<int> lines, arcs;
    for (int i = 0; i < Count(); ++i)
        (GetRecord(i)->Element == etLine ? lines : arcs).push_back(i);
    const double a = CalcGradientOfLine(lines[0]), c = CalcLengthOfLine(lines[0]);
    const double b = CalcGradientOfLine(lines[1]), d = CalcLengthOfLine(lines[1]);
    const TOutlineObject& arc1 = *GetRecord(arcs[0]);
    const TOutlineObject& arc2 = *GetRecord(arcs[1]);
    // This is the first arc's diameter. It is written before the side check, so HoleSize is set
    // even when the test fails.
    HoleSize = 2 * arc1.Rad;
    if (!Same(a, b, tol) || !Same(c, d, tol)) return false;
    xc = (arc1.xc + arc2.xc) / 2;
    yc = (arc1.yc + arc2.yc) / 2;
    angle = AngleOfGradient(a);
    // Straight sides of 10 with arcs of radius 1.5 give HoleSize 3 and holelength 13; the centre
    // is midway between the two arc centres.
    holelength = c + HoleSize;
    return true;
}

bool TBoardOutlineObjectList::RoundedRectangleTest(int tol, double& xc, double& yc, double& Xsize,
                                                   double& Ysize, double& angle, double& CornerRad) {
    CountElements();
    if (Count() != 8 || LineCount != 4 || ArcCount != 4) return false;
    std::vector<int> lines;
    int firstArc = -1;
    for (int i = 0; i < Count(); ++i) {
        if (GetRecord(i)->Element == etLine)
            lines.push_back(i);
        else if (firstArc < 0)
            firstArc = i;
    }
    CornerRad = GetRecord(firstArc)->Rad;
    double g[4], L[4];
    for (int k = 0; k < 4; ++k) {
        g[k] = CalcGradientOfLine(lines[k]);
        L[k] = CalcLengthOfLine(lines[k]);
    }
    if (!Same(g[0], g[2], tol) || !Same(L[0], L[2], tol) || !Same(g[1], g[3], tol) || !Same(L[1], L[3], tol))
        return false;
    if (g[0] >= 0) {
        Xsize = L[0] + 2 * CornerRad;
        Ysize = L[1] + 2 * CornerRad;
        angle = AngleOfGradient(g[0]);
    } else {
        Xsize = L[1] + 2 * CornerRad;
        Ysize = L[0] + 2 * CornerRad;
        angle = AngleOfGradient(g[1]);
    }
    const TOutlineObject& l0 = *GetRecord(lines[0]);
    const TOutlineObject& l2 = *GetRecord(lines[2]);
    xc = ((l0.X1 + l0.X2) / 2 + (l2.X1 + l2.X2) / 2) / 2;
    yc = ((l0.Y1 + l0.Y2) / 2 + (l2.Y1 + l2.Y2) / 2) / 2;
    return true;
}

// ---------------------------------------------------------------------------
// Circles

bool TBoardOutlineObjectList::CircleTest() const {
    // The test passes for one circle element, or for exactly four arcs whose radii and centres are
    // not compared.
    if (Count() == 1 && GetRecord(0)->Element == etCircle) return true;
    return Count() == 4 && ContainsArcsOnly();
}

void TBoardOutlineObjectList::CalcCentroidByAverage(double& xc, double& yc) const {
    // The mean over no elements is 0 / 0.
    if (IsEmpty()) throw EInvalidOp();
    double sx = 0, sy = 0;
    for (const TOutlineObjectPtr& o : *this) {
        sx += o->X1;
        sy += o->Y1;
    }
    xc = sx / Count();
    yc = sy / Count();
}

double TBoardOutlineObjectList::CalcTotalLineLength() const {
    double total = 0;
    for (const TOutlineObjectPtr& o : *this)
        total += o->CalcLineLength();
    return total;
}

double TBoardOutlineObjectList::CalcRadiusOfLinesMakingCircle(double x0, double y0) const {
    if (IsEmpty()) throw EInvalidOp();
    // This is the mean distance from (x0, y0) to each element's end point; for chords round that
    // centre, it is the radius.
    double sum = 0;
    for (const TOutlineObjectPtr& o : *this)
        sum += std::hypot(o->X2 - x0, o->Y2 - y0);
    return sum / Count();
}

bool TBoardOutlineObjectList::IsCircleTestUsingLength(double aTolerance) {
    // Each element's length overwrites its WidthOrHeight field, and every length must lie within
    // aTolerance of the mean: twelve chords of length 5 give a mean of 5 and pass.
    if (Count() < 12) return false;
    double sum = 0;
    for (const TOutlineObjectPtr& o : *this) {
        o->WidthOrHeight = o->CalcLineLength();
        sum += o->WidthOrHeight;
    }
    const double mean = sum / Count();
    for (const TOutlineObjectPtr& o : *this)
        if (!Same(o->WidthOrHeight, mean, aTolerance)) return false;
    return true;
}

bool TBoardOutlineObjectList::IsCircleTestUsingAverageCenterPoint(double aTol) const {
    if (Count() <= 11) return false;
    // Unset until the bisectors meet: parallel bisectors fail the test.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    double px = nan, py = nan, qx = nan, qy = nan;
    GetIntersectionOfLineBiSectorsByIndex(0, 1, px, py);
    // With twelve elements k is 6, so elements 6 and 7 give the second intersection; the
    // twelve-element minimum keeps k + 1 in range.
    const int k = static_cast<int>(Round(Count() / 2.0));
    GetIntersectionOfLineBiSectorsByIndex(k, k + 1, qx, qy);
    double cx, cy;
    CalcCentroidByAverage(cx, cy);
    // Both intersections must match the mean start point on each axis. The NaN checks fail
    // bisectors that never met, whatever Same answers for NaN.
    return Same(px, cx, aTol) && Same(py, cy, aTol) && Same(qx, cx, aTol) && Same(qy, cy, aTol) &&
           !std::isnan(px) && !std::isnan(qx);
}

bool TBoardOutlineObjectList::IsCircleTestUsingCircumference(double aTolerance) const {
    if (!ContainsLinesOnly()) return false;
    double xl, yl, xh, yh;
    GetBoundingRectangle(xl, yl, xh, yh);
    const double w = std::fabs(xh - xl), h = std::fabs(yh - yl);
    // Width and height must agree within ten times aTolerance, and the total length must match pi
    // times their mean: a 20 by 20 box expects about 62.83.
    if (std::fabs(w - h) > 10 * aTolerance) return false;
    return Same(CalcTotalLineLength(), (w + h) / 2 * GeomPi, aTolerance);
}

bool TBoardOutlineObjectList::IsCircleMadeFromLines(double aTolerance) const {
    if (Count() != 12 || !ContainsLinesOnly()) return false;
    double fx = 0, fy = 0;
    // The pairs are 0/1, 2/3 up to 10/11, giving six bisector intersections; each must exist and
    // lie within aTolerance of the first.
    for (int i = 0; i <= 10; i += 2) {
        double x, y;
        if (!CalcInterSectionOfBiSectors(i, i + 1, x, y)) return false;
        if (i == 0) {
            fx = x, fy = y;
        } else if (!Same(x, fx, aTolerance) || !Same(y, fy, aTolerance)) {
            return false;
        }
    }
    return true;
}

void TBoardOutlineObjectList::LinesToCircle() {
    if (IsEmpty()) return;
    double x, y;
    if (!CalcInterSectionOfBiSectors(0, 1, x, y)) return;
    const TOutlineObject& first = *GetRecord(0);
    // The radius runs from the centre to element 0's start, and it is taken before Clear removes
    // the element that first refers to.
    const double r = std::hypot(first.X1 - x, first.Y1 - y);
    Clear();
    AddCircle(x, y, r);
}

bool TBoardOutlineObjectList::ConvertMultiArcShapesToCircles() {
    CountLoops();
    TBoardOutlineObjectList result;
    result.SetOwnsObjects(true);
    bool made = false;
    // Every label the elements carry, so that none is left behind.
    for (int k : LoopLabelsInUse()) {
        TBoardOutlineObjectList loop;
        loop.SetOwnsObjects(true);
        GetLoopByIndex(k, loop);
        if (loop.IsEmpty()) continue;
        if (loop.ContainsArcsOnly()) {
            // An arcs-only loop becomes one circle from its first arc's centre and radius. The
            // circle keeps that arc's width and keepout type and takes the loop's label. It is
            // marked as no mounting hole and has CalcCircleData run on it.
            const TOutlineObject& arc = *loop.GetRecord(0);
            const int i = result.AddCircle(arc.xc, arc.yc, arc.Rad);
            if (i < 0) continue;
            TOutlineObject& c = *result.GetRecord(i);
            c.WidthOrHeight = arc.WidthOrHeight;
            c.KeepoutType = arc.KeepoutType;
            c.LoopLabel = k;
            c.IsMountingHole = false;
            result.CalcCircleData(i);
            made = true;
        } else {
            for (const TOutlineObjectPtr& o : loop) {
                o->LoopLabel = k;
                result.Add(o);
            }
        }
    }
    // The list is refilled from result, so elements end up grouped by loop label in
    // LoopLabelsInUse order; other loops keep their own elements, with the label set on each.
    ClearList();
    for (const TOutlineObjectPtr& o : result)
        Add(o);
    return made;
}

// ---------------------------------------------------------------------------
// Closest ends

void TBoardOutlineObjectList::GetClosestEndPointsByIndex(int i1, int i2, bool& Ele1IsEnd2,
                                                         bool& Ele2IsEnd2) const {
    const TOutlineObject& a = *GetRecord(i1);
    const TOutlineObject& b = *GetRecord(i2);
    const double d[4] = {std::hypot(a.X1 - b.X1, a.Y1 - b.Y1), std::hypot(a.X1 - b.X2, a.Y1 - b.Y2),
                         std::hypot(a.X2 - b.X1, a.Y2 - b.Y1), std::hypot(a.X2 - b.X2, a.Y2 - b.Y2)};
    const double m = std::min({d[0], d[1], d[2], d[3]});
    int k = 0;
    // k is the first distance, in start-start, start-end, end-start, end-end order, within 0.01 of
    // the minimum, so near ties go to the lower index. When a's end meets b's start, k is 2:
    // Ele1IsEnd2 is true and Ele2IsEnd2 false.
    while (k < 3 && !Same(d[k], m, 0.01))
        ++k;
    Ele1IsEnd2 = k >= 2;
    Ele2IsEnd2 = k == 1 || k == 3;
}
