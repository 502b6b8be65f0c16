// Ovals recognised among stroked outlines and rebuilt from two lines and two
// arcs, and arcs from other tools repaired: runs collapsed, centres snapped,
// half circles centred on their chords, short continuing lines absorbed.

#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

namespace {

// Element `index` turned into an arc about (cx, cy) from its start to (ex, ey).
void MakeArc(TOutlineObject& o, double cx, double cy, double ex, double ey) {
    o.Element = etArc;
    o.xc = cx;
    o.yc = cy;
    o.X2 = ex;
    o.Y2 = ey;
    // The radius is measured to the start point, and the angles follow from the end points just
    // set, so the end and the centre are assigned first.
    o.Rad = DistanceBetweenPoints(o.X1, o.Y1, cx, cy);
    o.CalculateArcAnglesUsingEndPoints();
    o.SetArcDirection();
}

void DeleteMarked(TBoardOutlineObjectList& l, const std::vector<int>& marked) {
    // Deleting from the back keeps the lower indices valid; marked must rise, so {3, 7} removes 7
    // before 3.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        l.Delete(*it);
}

} // namespace

// ---------------------------------------------------------------------------
// Ovals

bool TBoardOutlineObjectList::IsOvalShapeTestExt(double aTol) {
    if (Count() < 8) return false;
    // Worked on a copy: the list changes only when the oval is rebuilt.
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddDataFromList(*this);
    // With the longest line first, element 0 is one straight side and the opposite side is
    // expected halfway round: with 12 elements, sides at 0 and 6.
    work.ShiftLongestLineToStartOfList(aTol);
    const int n = work.Count() / 2;
    const TOutlineObject& side0 = *work.GetRecord(0);
    const TOutlineObject& sideN = *work.GetRecord(n);
    if (side0.Element != etLine || sideN.Element != etLine) return false;
    // Parallel whichever side has the smaller gradient.
    if (std::fabs(side0.CalcGradient() - sideN.CalcGradient()) > 0.001) return false;
    double c1x, c1y, c2x, c2y;
    if (!work.StartOfArcTest(1, aTol, c1x, c1y) || !work.StartOfArcTest(n + 1, aTol, c2x, c2y)) return false;
    // Element 1 becomes the arc that runs to the start of side n, and element n+1 the arc back to
    // the start of side 0.
    MakeArc(*work.GetRecord(1), c1x, c1y, work.GetRecord(n)->X1, work.GetRecord(n)->Y1);
    MakeArc(*work.GetRecord(n + 1), c2x, c2y, work.GetRecord(0)->X1, work.GetRecord(0)->Y1);
    // The rest of each run is deleted back to front: with 12 elements, 11 to 8 and then 5 to 2 go,
    // leaving 0, 1, 6 and 7.
    for (int i = work.Count() - 1; i >= n + 2; --i)
        work.Delete(i);
    for (int i = n - 1; i >= 2; --i)
        work.Delete(i);
    Clear();
    for (const TOutlineObjectPtr& o : work)
        Add(o);
    return true;
}

bool TBoardOutlineObjectList::IsOvalShapeTest(int& aLineIndex1, int& aLineIndex2, double aTol,
                                              int aElementCount) const {
    if (Count() != aElementCount) return false;
    // The first pair in index order whose bisector slope and intercept agree within aTol is
    // reported.
    std::vector<double> m(Count()), c(Count());
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->CalcEquationOfBisector(m[i], c[i]);
    for (int i = 0; i < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (CompareValue(m[i], m[j], aTol) == 0 && CompareValue(c[i], c[j], aTol) == 0) {
                aLineIndex1 = i;
                aLineIndex2 = j;
                return true;
            }
    return false;
}

bool TBoardOutlineObjectList::OvalShapeLinesToArcs(int aLineIndex1, int aLineIndex2, double aTolerance) {
    if (!Top) return false;
    TBoardOutlineObjectList four;
    four.SetOwnsObjects(true);
    // Each line is copied twice: entries 1 and 3 become the end arcs.
    for (int index : {aLineIndex1, aLineIndex1, aLineIndex2, aLineIndex2})
        four.AddFromRecord(*GetRecord(index));
    const double g = four.GetRecord(0)->CalcGradient();
    const double alpha = g == VerticalGradient ? 90 : (g == 0 ? 0 : std::atan(g) * 180 / GeomPi);
    double cx, cy;
    four.GetCentroid(cx, cy);
    // Turning by minus the line's angle about the centroid lays both lines horizontal.
    four.RotateAroundPoint(-alpha, cx, cy);
    TOutlineObject& a = *four.GetRecord(0);
    TOutlineObject& b = *four.GetRecord(2);
    // a becomes the upper line and runs right to left; b gets the same span running left to right.
    if (b.Y1 > a.Y1) {
        std::swap(a.Y1, b.Y1);
        std::swap(a.Y2, b.Y2);
    }
    if (a.X1 < a.X2) a.ReversePoints();
    const double left = a.X2, right = a.X1;
    b.X1 = left;
    b.X2 = right;
    // Lines at y = 2 and y = -2 give midY 0 and r 2.
    const double midY = (a.Y1 + b.Y1) / 2, r = std::fabs(a.Y1 - b.Y1) / 2;
    // Each arc is a counterclockwise half circle about one end of the span: 90 to 270 on the left,
    // 270 to 90 on the right.
    for (int k : {1, 3}) {
        TOutlineObject& arc = *four.GetRecord(k);
        arc.Element = etArc;
        arc.IsCW = false;
        arc.xc = k == 1 ? left : right;
        arc.yc = midY;
        arc.Rad = r;
        arc.StartAngle = k == 1 ? 90 : 270;
        arc.EndAngle = k == 1 ? 270 : 90;
        arc.CalculateArcEndPointsUsingAngles();
    }
    four.RotateAroundPoint(alpha, cx, cy);
    TBoardOutlineObjectList chained;
    chained.SetOwnsObjects(true);
    // If the pieces do not chain within aTolerance the list stays as it was.
    if (!chained.MakeListWithTolerance(four, aTolerance, aTolerance)) return false;
    Clear();
    AddDataFromList(chained);
    return true;
}

// ---------------------------------------------------------------------------
// Arc repair

bool TBoardOutlineObjectList::ConsolidateArcsAndReCalcCenterPoints(double aTolerance) {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    // Each run of consecutive arcs keeps only its first arc: L A A A L becomes L A L.
    for (int i = 0; i < Count(); ++i) {
        work.AddFromRecord(*GetRecord(i));
        if (GetRecord(i)->Element == etArc)
            while (i + 1 < Count() && GetRecord(i + 1)->Element == etArc)
                ++i;
    }
    const int n = work.Count();
    for (int k = 0; k < n; ++k) {
        TOutlineObject& arc = *work.GetRecord(k);
        if (arc.Element != etArc) continue;
        // Neighbours wrap round, so the first element's predecessor is the last; each arc then
        // spans from the end of the element before to the start of the one after.
        const TOutlineObject& before = *work.GetRecord((k + n - 1) % n);
        const TOutlineObject& after = *work.GetRecord((k + 1) % n);
        arc.X1 = before.X2, arc.Y1 = before.Y2;
        arc.X2 = after.X1, arc.Y2 = after.Y1;
        arc.CalculateArcAnglesUsingEndPointsWithTolerance(aTolerance);
    }
    TOutlineLists shapes;
    // The list is replaced only when the repaired elements form shapes.
    if (!work.CreateShapes(aTolerance, aTolerance, shapes)) return false;
    Clear();
    AddDataFromList(work);
    return true;
}

bool TBoardOutlineObjectList::CorrectArcCentrePoint(int index, double tol) {
    TOutlineObject& arc = *GetRecord(index);
    if (arc.Element != etArc) return false;
    int next = index + 1;
    // The arc ends its loop when the next element belongs to another loop,
    // whichever way the labels run.
    if (index == Count() - 1 || GetRecord(next)->LoopLabel != arc.LoopLabel)
        next = GetStartIndexOfLoop(arc.LoopLabel);
    const TOutlineObject& following = *GetRecord(next);
    // An arc that forms its loop alone gives two equal circles: no centre.
    if (arc.X1 == following.X1 && arc.Y1 == following.Y1) return false;
    double x1 = NAN, y1 = NAN, x2 = NAN, y2 = NAN;
    // Circles of the arc's radius about its start and its end meet at the two possible centres;
    // the one within tol of the present centre replaces it.
    CircleCircleIntersection(arc.X1, arc.Y1, arc.Rad, following.X1, following.Y1, arc.Rad, x1, y1, x2, y2);
    if (SamePoint(x1, y1, arc.xc, arc.yc, tol)) {
        arc.xc = x1, arc.yc = y1;
        return true;
    }
    if (SamePoint(x2, y2, arc.xc, arc.yc, tol)) {
        arc.xc = x2, arc.yc = y2;
        return true;
    }
    return false;
}

void TBoardOutlineObjectList::CorrectArcCentrePoints(double tol) {
    // Each arc is corrected on its own; an arc with no matching candidate keeps its centre.
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Element == etArc) CorrectArcCentrePoint(i, tol);
}

bool TBoardOutlineObjectList::FixAltiumLineNextToArcProblem() {
    std::vector<int> marked;
    for (int i = 1; i <= Count() - 3; ++i) {
        TOutlineObject& arc = *GetRecord(i);
        const TOutlineObject& line = *GetRecord(i + 1);
        if (arc.Element != etArc || line.Element != etLine || GetRecord(i + 2)->Element != etLine) continue;
        // Only lines no longer than a fifth of the radius qualify: with Rad 10, up to 2.
        if (line.CalcLineLength() > 0.2 * arc.Rad) continue;
        TOutlineObject turned;
        turned.AsssignFromObject(line);
        // A copy is turned so the arc's end lies at angle 0; the line qualifies when its direction
        // there is between 95 and 105 degrees.
        turned.RotateObject(arc.xc, arc.yc, -arc.EndAngle);
        const double direction = turned.CalculateAngleOfLine();
        if (!(direction > 95 && direction < 105)) continue;
        // The arc is stretched to the line's end, and the line is deleted after the scan so
        // indices hold while scanning.
        arc.EndAngle = TOutlineObject::CalculateAngle(line.X2, line.Y2, arc.xc, arc.yc, 0);
        arc.CalculateArcEndPointsUsingAngles();
        marked.push_back(i + 1);
    }
    DeleteMarked(*this, marked);
    return false;
}

void TBoardOutlineObjectList::Fix180DegreeArcs() {
    for (const TOutlineObjectPtr& o : *this)
        o->CalcaluateArcCenterPointFromEndPointsFor180Arcs();
}

void TBoardOutlineObjectList::SetArcDirectionForAllArcs() {
    for (const TOutlineObjectPtr& o : *this)
        o->SetArcDirection();
}

void TBoardOutlineObjectList::CorrectSeUsbCutOutArcs(double aTol) {
    std::vector<int> marked;
    for (int i = 0; i + 1 < Count(); ++i) {
        TOutlineObject& arc = *GetRecord(i);
        if (arc.Element != etArc) continue;
        const double sweep = std::fabs(arc.StartAngle - arc.EndAngle);
        // Only sweeps within 2 degrees of 180 but not within 0.1 of it are treated: 178.5 is,
        // 179.95 and 183 are not.
        if (CompareValue(sweep, 180, 0.1) == 0 || !(std::fabs(sweep - 180) < 2)) continue;
        const double sa = arc.StartAngle, cx = arc.xc, cy = arc.yc;
        // The whole list turns by minus the start angle about the arc's centre, so a following
        // line with equal X within aTol is absorbed; then it turns back.
        RotateAroundPointWithTolerance(-sa, cx, cy, aTol);
        const TOutlineObject& next = *GetRecord(i + 1);
        if (next.Element == etLine && CompareValue(next.X1, next.X2, aTol) == 0) {
            arc.X2 = next.X2;
            arc.Y2 = next.Y2;
            marked.push_back(i + 1);
        }
        RotateAroundPointWithTolerance(sa, cx, cy, aTol);
    }
    DeleteMarked(*this, marked);
}
