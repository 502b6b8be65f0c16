// Further ways to turn chords back into arcs: arcs grown from bisector
// intersections, arc recovery over shapes and lists, radial start-point
// checks, and two measures of pairs of lines.

#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

bool TBoardOutlineObjectList::InterpolatedLinesToArcs(double aTolerance) {
    // A list with a single element is taken as already done and succeeds unchanged.
    if (Count() == 1) return true;
    DeleteZeroLengthLines(aTolerance);
    ReCalculateEndPoints(aTolerance);
    if (IsRectExt(aTolerance)) return true;
    if (IsCircleTestUsingAverageCenterPoint(aTolerance)) {
        LinesToCircle();
        return true;
    }
    // Two points match when both coordinates agree within aTolerance.
    auto same = [aTolerance](double x1, double y1, double x2, double y2) {
        return CompareValue(x1, x2, aTolerance) == 0 && CompareValue(y1, y2, aTolerance) == 0;
    };
    std::vector<int> marked;
    int i = 0;
    while (i < Count() - 1) {
        double ax, ay, bx, by;
        // A run of chords starts at i only when the bisectors of i with i+1 and of i with i+2 meet
        // at the same point, and i+2 lies before the last index; so at i=0 the list needs at least
        // four elements.
        const bool starts = i + 2 < Count() - 1 && CalcInterSectionOfBiSectors(i, i + 1, ax, ay) &&
                            CalcInterSectionOfBiSectors(i, i + 2, bx, by) && same(ax, ay, bx, by);
        if (!starts) {
            ++i;
            continue;
        }
        const int s = i;
        int k = i;
        double cx = 0, cy = 0;
        TOutlineObject& arc = *GetRecord(s);
        while (k < Count() - 1) {
            double px, py;
            // A failed intersection gives a fixed sentinel point, which then goes through the same
            // centre comparison.
            if (!CalcInterSectionOfBiSectors(k, k + 1, px, py)) px = py = -2147483647;
            if (k == s) cx = px, cy = py;
            // When the centre moves, the run ends, and k steps past the element that broke it
            // before the scan resumes there.
            if (!same(px, py, cx, cy)) {
                ++k;
                break;
            }
            // On the first step, the first line of the run becomes the arc, centred on the common
            // point, with its radius measured from its start point.
            if (k == s) {
                arc.Element = etArc;
                arc.xc = cx;
                arc.yc = cy;
                arc.Rad = DistanceBetweenPoints(arc.X1, arc.Y1, cx, cy);
                arc.CalculateArcAnglesUsingEndPointsWithTolerance(aTolerance);
                arc.SetArcDirection();
            }
            // Each absorbed line is marked for deletion and stretches the arc's end to that line's
            // end.
            marked.push_back(k + 1);
            arc.X2 = GetRecord(k + 1)->X2;
            arc.Y2 = GetRecord(k + 1)->Y2;
            ++k;
        }
        arc.CalculateArcAnglesUsingEndPointsWithTolerance(aTolerance);
        i = k;
    }
    // Deleting from the highest index down keeps the lower marked indices valid.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        Delete(*it);
    return MakeShape(aTolerance);
}

bool TBoardOutlineObjectList::UnStrokeArcs(double aTol, bool aForTraces) {
    TOutlineLists shapes;
    // If the split into shapes fails, the list is left unchanged and false is returned.
    if (!CreateShapes(aTol, aTol, shapes)) return false;
    for (const TBoardOutlineObjectListPtr& shape : shapes)
        shape->LinesToArcs(aTol, aForTraces);
    // The list is rebuilt from the converted shapes in their order.
    Clear();
    for (const TBoardOutlineObjectListPtr& shape : shapes)
        AddDataFromList(*shape);
    return true;
}

bool TBoardOutlineObjectList::UnStrokeArcsInLists(const TOutlineLists& List, double aTol) {
    bool result = true;
    // Every list is processed; one failure makes the result false without stopping the loop.
    for (const TBoardOutlineObjectListPtr& l : List)
        if (!l->InterpolatedLinesToArcs(aTol)) result = false;
    return result;
}

bool TBoardOutlineObjectList::LinesToArcsForLists(const TOutlineLists& aLists, double aTolerance,
                                                  bool /*aTraces*/) {
    bool result = true;
    for (const TBoardOutlineObjectListPtr& l : aLists)
        if (!l->LinesToArcs(aTolerance, false)) result = false;
    return result;
}

bool TBoardOutlineObjectList::LinesToArcsForTraces(double /*aTolerance*/) {
    return false; // nothing is done
}

// For each arc, a radial line from its end point to its centre is tested against the element
// before and the element after it; when they meet near the centre, the arc's start moves to that
// neighbour's start. The result is always false.
bool TBoardOutlineObjectList::LinesToArcsPreviousLineCheck(double aTol) {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TOutlineObject& arc = *GetRecord(i);
        if (arc.Element != etArc) continue;
        TOutlineObject radial(etLine, arc.X2, arc.Y2, arc.xc, arc.yc, 0, 0, 0, 0, 0, false);
        double rm, rc;
        radial.CalcEquationOfLine(rm, rc);
        // For a vertical line, its x position replaces the intercept before the intersection is
        // computed.
        if (rm == VerticalGradient) rc = radial.X1;
        for (int side : {-1, 1}) {
            // Indices wrap, so for i=0 the previous element is n-1.
            const TOutlineObject& other = *GetRecord((i + side + n) % n);
            TOutlineObject line(etLine, other.X1, other.Y1, other.X2, other.Y2, 0, 0, 0, 0, 0, false);
            double m, c;
            line.CalcEquationOfLine(m, c);
            if (m == VerticalGradient) c = line.X1;
            double x, y;
            if (LocalCalcIntersectionPointOfLines(rm, rc, m, c, x, y) &&
                SamePoint(x, y, arc.xc, arc.yc, aTol)) {
                arc.X1 = other.X1;
                arc.Y1 = other.Y1;
            }
        }
    }
    return false;
}

bool TBoardOutlineObjectList::ShiftFirstLineToStartOfList() {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Element == etLine) {
            ShiftToIndex(i);
            return true;
        }
    return false;
}

bool TBoardOutlineObjectList::CalcInterSectionLinesByIndex(int index1, int index2, double& x,
                                                           double& y) const {
    const TOutlineObject& a = *GetRecord(index1);
    const TOutlineObject& b = *GetRecord(index2);
    if (a.Element != etLine || b.Element != etLine) return false;
    double m1, c1, m2, c2;
    a.CalcEquationOfLine(m1, c1);
    b.CalcEquationOfLine(m2, c2);
    // Gradients within 1e-4 of each other count as parallel, so no intersection is reported.
    if (CompareValue(m1, m2, 1e-4) == 0) return false;
    if (m1 == VerticalGradient) c1 = a.X1;
    if (m2 == VerticalGradient) c2 = b.X1;
    return LocalCalcIntersectionPointOfLines(m1, c1, m2, c2, x, y);
}

double TBoardOutlineObjectList::CalcAngleBetweenLinesByIndex(int index1, int index2) const {
    const TOutlineObject& a = *GetRecord(index1);
    const TOutlineObject& b = *GetRecord(index2);
    if (a.Element != etLine || b.Element != etLine) return 0;
    // For example, a gradient of 1 is 45 degrees, which gives a turn of 45; both copies are
    // rotated about a's start by this angle.
    const double turn = 90 - std::atan(a.CalcGradient()) * 180 / GeomPi;
    TOutlineObject ca, cb;
    ca.AsssignFromObject(a);
    cb.AsssignFromObject(b);
    ca.RotateObject(a.X1, a.Y1, turn);
    cb.RotateObject(a.X1, a.Y1, turn);
    double ma = 0, mb = 0, c = 0;
    ca.CalcEquationOfBisector(ma, c);
    cb.CalcEquationOfBisector(mb, c);
    // The result is the absolute difference, in degrees, between the bisector angles of the two
    // rotated copies.
    return std::fabs(std::atan(ma) * 180 / GeomPi - std::atan(mb) * 180 / GeomPi);
}
