// Polygons for every element of a list, and tangent arcs for routed traces
// whose 45-degree corners were drawn as runs of short chords.

#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

// ---------------------------------------------------------------------------
// Polygons

bool TBoardOutlineObjectList::ElementsToPolygons(double aTol, TOutlineLists& Lists) const {
    for (const auto& rec : *this)
        if (!rec->ElementToPolygon(aTol, Lists)) return false;
    return true;
}

bool TBoardOutlineObjectList::LineToPolygon(int aIndex, double aTol, TOutlineLists& Lists) const {
    if (aIndex <= 0 || aIndex >= Count() - 1) return false;
    const auto& rec = GetRecord(aIndex);
    if (rec->Element != etLine) return false;
    return rec->LineToPolygonWithEndAngle(aTol, CalcAngleBetweenLinesByIndex(aIndex, aIndex + 1), Lists);
}

bool TBoardOutlineObjectList::ElementsToPolygonsWithSmoothing(double aTol, TOutlineLists& Lists) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& rec = GetRecord(i);
        if (rec->Element == etLine && LineToPolygon(i, aTol, Lists)) continue;
        if (!rec->ElementToPolygon(aTol, Lists)) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Tangent arcs for 45-degree trace corners

namespace {

constexpr double MinTraceSegmentLength = 500000;
constexpr int ChordsPerCorner = 6;

// The direction rounded to a whole degree (ties to even) is a multiple of 45.
bool OnA45DegreeGrid(double aAngle) {
    return std::fmod(std::nearbyint(aAngle), 45.0) == 0;
}

// What the corner test found: the circle of the tangent arc and its turn.
struct TTraceCorner {
    double xc = 0, yc = 0, Rad = 0;
    bool Clockwise = false;
};

// Lines i and j (j = i + 7, or 0 across the start of the list) are long
// straight segments at 45 degrees to each other, and the six elements between
// them are unused lines whose ends lie on the circle tangent to both.
bool TraceCornerTest(const TBoardOutlineObjectList& aList, int i, int j, double aTol,
                     const std::vector<bool>& aUsed, TTraceCorner& aCorner) {
    const int n = aList.Count();
    if (i < 0 || j >= n || i + ChordsPerCorner >= n) return false;
    if (aUsed[i] || aUsed[j]) return false;
    for (int k = i + 1; k <= i + ChordsPerCorner; ++k)
        if (aUsed[k] || aList.GetRecord(k)->Element != etLine) return false;

    const TOutlineObject& a = *aList.GetRecord(i);
    const TOutlineObject& b = *aList.GetRecord(j);
    if (a.Element != etLine || b.Element != etLine) return false;
    const double alpha = a.CalculateAngleOfLineExt(aTol);
    const double beta = b.CalculateAngleOfLineExt(aTol);
    if (!OnA45DegreeGrid(alpha) || !OnA45DegreeGrid(beta)) return false;
    if (a.CalcLineLength() < MinTraceSegmentLength || b.CalcLineLength() < MinTraceSegmentLength)
        return false;
    const double delta = beta - alpha;
    if (!SameValue(std::fabs(delta), 45, 0.1) && !SameValue(std::fabs(delta), 315, 0.1)) return false;

    // The centre: where the perpendicular to line i through its end meets the
    // perpendicular to line j through its start. A vertical perpendicular is
    // x = the point it passes through.
    double m1 = 0, c1 = 0, m2 = 0, c2 = 0;
    a.CalcEquationOfLineAtRightAngleThroughPoint(a.X2, a.Y2, m1, c1);
    b.CalcEquationOfLineAtRightAngleThroughPoint(b.X1, b.Y1, m2, c2);
    double xc = 0, yc = 0;
    TBoardOutlineObjectList::CalcIntersectionOfTwoLines(m1, c1, a.X2, m2, c2, b.X1, xc, yc);
    const double r = DistanceBetweenPoints(xc, yc, a.X2, a.Y2);
    if (!std::isfinite(r)) return false;
    for (int k : {i + 2, i + 4}) {
        const TOutlineObject& chord = *aList.GetRecord(k);
        if (!SameValue(DistanceBetweenPoints(xc, yc, chord.X2, chord.Y2), r, aTol)) return false;
    }
    aCorner.xc = xc;
    aCorner.yc = yc;
    aCorner.Rad = r;
    // A turn of +45 (or -315) is to the left.
    double turn = delta;
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    aCorner.Clockwise = turn < 0;
    return true;
}

// Element i + 1 becomes the tangent arc from its start to the start of line
// j; the other five chords are listed for deletion.
void ReplaceChordsByArc(TBoardOutlineObjectList& aList, int i, int j, const TTraceCorner& aCorner,
                        std::vector<bool>& aUsed, TStringList& aDelete) {
    TOutlineObject& arc = *aList.GetRecord(i + 1);
    const TOutlineObject& next = *aList.GetRecord(j);
    arc.Element = etArc;
    arc.X2 = next.X1;
    arc.Y2 = next.Y1;
    arc.xc = aCorner.xc;
    arc.yc = aCorner.yc;
    arc.Rad = aCorner.Rad;
    arc.IsCW = aCorner.Clockwise;
    arc.CalculateArcAnglesUsingEndPoints();
    for (int k = i + 1; k <= i + ChordsPerCorner; ++k)
        aUsed[k] = true;
    for (int k = i + 2; k <= i + ChordsPerCorner; ++k)
        aDelete.Add(IntToStr(k));
}

} // namespace

bool TBoardOutlineObjectList::AddTangentArcsFor45DegreeTraces(double aTol) {
    if (Count() < 8) return false;
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddDataFromList(*this);

    const int n = work.Count();
    std::vector<bool> used(static_cast<size_t>(n), false);
    TStringList toDelete;
    TTraceCorner corner;
    int k = 0;
    while (k <= n - 7) {
        if (TraceCornerTest(work, k, k + 7, aTol, used, corner)) {
            ReplaceChordsByArc(work, k, k + 7, corner, used, toDelete);
            k += 7;
        } else {
            ++k;
        }
    }
    // The corner across the start of the list.
    if (TraceCornerTest(work, n - 7, 0, aTol, used, corner))
        ReplaceChordsByArc(work, n - 7, 0, corner, used, toDelete);

    work.DeleteElementsByIndexExt(toDelete);
    if (!work.MakeShape(aTol)) return false;
    Clear();
    MoveObjectsFromList(work);
    return true;
}
