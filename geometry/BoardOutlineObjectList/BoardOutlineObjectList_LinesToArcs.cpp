// Rebuilding arcs and circles from closed outlines of straight lines (such as
// the polygons the clipping returns), and gathering lists of loops into one
// outline list.

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

namespace {

// Two points are equal when both coordinate differences are within aTol.
bool PointsWithin(double x1, double y1, double x2, double y2, double aTol) {
    return SameValue(x1, x2, aTol) && SameValue(y1, y2, aTol);
}

// Gradients that differ by no more than this are parallel.
constexpr double ParallelGradientTolerance = 1e-4;

// A corner whose interior angle is below this many degrees ends a run of chords.
constexpr double MinimumArcAngle = 120;

// The perpendicular bisectors of the lines of one list, each worked out once
// (a scan asks for most of them twice). A vertical bisector carries the x of
// its line's midpoint as its intercept.
class TBisectors {
  public:
    // The cache is indexed by position, so one TBisectors serves one list in one order;
    // LinesToArcs builds it only after shifting the longest line to the front.
    explicit TBisectors(const TBoardOutlineObjectList& aList)
        : FList(aList), FItems(static_cast<size_t>(aList.Count())) {}

    bool Intersection(int index1, int index2, double& x, double& y) {
        const TItem& a = Of(index1);
        const TItem& b = Of(index2);
        // Arcs and other non-line elements have no bisector here, so any pair with one fails.
        if (!a.line || !b.line) return false;
        // Bisectors of collinear or parallel chords never meet at one centre.
        if (SameValue(a.m, b.m, ParallelGradientTolerance)) return false;
        return TBoardOutlineObjectList::LocalCalcIntersectionPointOfLines(a.m, a.c, b.m, b.c, x, y);
    }

  private:
    struct TItem {
        bool known = false, line = false;
        double m = 0, c = 0;
    };
    const TBoardOutlineObjectList& FList;
    std::vector<TItem> FItems;

    const TItem& Of(int index) {
        const auto& rec = FList.GetRecord(index); // raises for a bad index
        TItem& item = FItems[static_cast<size_t>(index)];
        if (!item.known) {
            item.known = true;
            item.line = rec->Element == etLine;
            if (item.line) {
                rec->CalcEquationOfBisector(item.m, item.c);
                double my = 0;
                // For a vertical bisector the intercept is replaced by the midpoint's x, which
                // LocalCalcIntersectionPointOfLines reads as x = c.
                if (item.m == VerticalGradient) rec->CalcCenterPointOfLine(item.c, my);
            }
        }
        return item;
    }
};

bool NextTwoLinesOnOneArc(const TBoardOutlineObjectList& aList, TBisectors& aBisectors, int aIndex,
                          double aArcCenterTol, double& xc, double& yc) {
    // A failed test leaves the centre at -1, -1.
    xc = -1;
    yc = -1;
    // Three lines aIndex..aIndex+2 are needed: with 5 lines, aIndex 2 is the last accepted (2 + 2
    // = 4 = Count - 1).
    if (aIndex + 2 > aList.Count() - 1) return false;
    double px = 0, py = 0, qx = 0, qy = 0;
    if (!aBisectors.Intersection(aIndex, aIndex + 1, px, py) ||
        !aBisectors.Intersection(aIndex + 1, aIndex + 2, qx, qy))
        return false;
    // The centres from chord pairs (0,1) and (1,2) must agree in both coordinates within the
    // tolerance; the first pair's centre is reported.
    if (!PointsWithin(px, py, qx, qy, aArcCenterTol)) return false;
    xc = px;
    yc = py;
    return true;
}

bool ArcStartsAt(const TBoardOutlineObjectList& aList, TBisectors& aBisectors, int aIndex,
                 double aArcCenterTol, double& xc, double& yc) {
    xc = -1;
    yc = -1;
    // Only the second and third lines are compared by length; the first line of the run is not.
    return aList.LinesEqualLengthTest(aIndex, aArcCenterTol) &&
           NextTwoLinesOnOneArc(aList, aBisectors, aIndex, aArcCenterTol, xc, yc);
}

bool LineContinuesArc(const TBoardOutlineObjectList& aList, TBisectors& aBisectors, int aIndex,
                      double aArcCenterTol, double aXC, double aYC) {
    // aIndex must be at least 1, as the line is paired with the one before it; the last line is
    // refused here and left to LastLineContinuesArc.
    if (aIndex >= aList.Count() - 1) return false;
    double x = 0, y = 0;
    return aBisectors.Intersection(aIndex - 1, aIndex, x, y) && PointsWithin(x, y, aXC, aYC, aArcCenterTol);
}

bool LastLineContinuesArc(const TBoardOutlineObjectList& aList, TBisectors& aBisectors, double aArcCenterTol,
                          double aXC, double aYC) {
    if (aList.Count() < 2) return false;
    double x = 0, y = 0;
    return aBisectors.Intersection(aList.Count() - 2, aList.Count() - 1, x, y) &&
           PointsWithin(x, y, aXC, aYC, aArcCenterTol);
}

} // namespace

void TBoardOutlineObjectList::ShiftUp() {
    // Rotates the list left by one: [a, b, c] becomes [b, c, a].
    if (Count() > 1) Move(0, Count() - 1);
}

// aIndex single shifts bring the element at aIndex to the front, keeping the cyclic order.
void TBoardOutlineObjectList::ShiftToIndex(int aIndex) {
    for (int i = 0; i < aIndex; ++i)
        ShiftUp();
}

void TBoardOutlineObjectList::ShiftLongestLineToStartOfList(double aTol) {
    const int index = GetIndexOfLongestLine(aTol);
    // An index of 0 or -1 (no longest line) leaves the list as it is.
    if (index > 0) ShiftToIndex(index);
}

bool TBoardOutlineObjectList::LocalCalcIntersectionPointOfLines(double m1, double c1, double m2, double c2,
                                                                double& x, double& y) {
    // Near-parallel lines return false and leave x and y untouched.
    if (SameValue(m1, m2, ParallelGradientTolerance)) return false;
    // A vertical line's c is its x: m1 vertical with c1 3, m2 2 and c2 1 give (3, 7).
    if (m1 == VerticalGradient) {
        x = c1;
        y = m2 * c1 + c2;
    } else if (m2 == VerticalGradient) {
        x = c2;
        y = m1 * c2 + c1;
    } else {
        x = (c2 - c1) / (m1 - m2);
        y = m1 * x + c1;
    }
    return true;
}

bool TBoardOutlineObjectList::CalcInterSectionOfBiSectors(int index1, int index2, double& x,
                                                          double& y) const {
    TBisectors bisectors(*this);
    return bisectors.Intersection(index1, index2, x, y);
}

bool TBoardOutlineObjectList::IsRectExt(double aTolerance) const {
    if (Count() != 4 || !ContainsLinesOnly()) return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // In a rectangle the bisectors of two adjacent sides meet at its centre: for (0,0)-(4,2),
    // sides 0 and 1 give x = 2 and y = 1, i.e. (2,1), and sides 2 and 3 give the same point.
    if (!CalcInterSectionOfBiSectors(0, 1, x1, y1) || !CalcInterSectionOfBiSectors(2, 3, x2, y2))
        return false;
    return std::fabs(x1 - x2) <= aTolerance && std::fabs(y1 - y2) <= aTolerance;
}

bool TBoardOutlineObjectList::NextLineIsAtLessThanMinimumAngle(int aCurrentIndex, double aTolerance) const {
    // Working copies of the two lines, turned so that the first runs along +x.
    TOutlineObject first(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    TOutlineObject next(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    first.AsssignFromObject(*GetRecord(aCurrentIndex));
    next.AsssignFromObject(*GetRecord(aCurrentIndex + 1));
    const double alpha = first.CalculateAngleOfLineExt(aTolerance);
    const double x0 = first.X1, y0 = first.Y1;
    first.RotateObjectWithTolerance(x0, y0, -alpha, aTolerance);
    next.RotateObjectWithTolerance(x0, y0, -alpha, aTolerance);
    const double beta = next.CalculateAngleOfLineExt(aTolerance);
    const int quadrant = next.GetQuadrantOfLine();
    // With the first line along +x from its start, the next line's angle beta gives the corner: in
    // quadrant 1 or 2 the interior is 180 - beta, so beta 30 gives 150 (may join an arc) and beta
    // 90 gives 90 (ends a run).
    const double interior = (quadrant == 1 || quadrant == 2) ? 180 - beta : beta - 180;
    return interior < MinimumArcAngle;
}

bool TBoardOutlineObjectList::LinesEqualLengthTest(int aIndex, double aArcCenterTol) const {
    if (aIndex + 2 > Count() - 1) return false;
    return SameValue(GetRecord(aIndex + 1)->CalcLineLength(), GetRecord(aIndex + 2)->CalcLineLength(),
                     aArcCenterTol);
}

bool TBoardOutlineObjectList::NextTwoLinesArePartOfArcTest(int aIndex, double aArcCenterTol, double& xc,
                                                           double& yc) const {
    // Each public test builds its own cache, so bisectors are worked out anew per call; the scan
    // shares one cache.
    TBisectors bisectors(*this);
    return NextTwoLinesOnOneArc(*this, bisectors, aIndex, aArcCenterTol, xc, yc);
}

bool TBoardOutlineObjectList::StartOfArcTest(int aIndex, double aArcCenterTol, double& xc, double& yc) const {
    TBisectors bisectors(*this);
    return ArcStartsAt(*this, bisectors, aIndex, aArcCenterTol, xc, yc);
}

bool TBoardOutlineObjectList::NextLineIsPartOfArcTest(int aIndex, double aArcCenterTol, double aXC,
                                                      double aYC) const {
    TBisectors bisectors(*this);
    return LineContinuesArc(*this, bisectors, aIndex, aArcCenterTol, aXC, aYC);
}

bool TBoardOutlineObjectList::LastLineIsPartOfArcTest(double aArcCenterTol, double aXC, double aYC) const {
    TBisectors bisectors(*this);
    return LastLineContinuesArc(*this, bisectors, aArcCenterTol, aXC, aYC);
}

bool TBoardOutlineObjectList::StartArcIsClockWiseUsingLines(int aCurrentLine, double aTolerance) const {
    TOutlineObject first(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    TOutlineObject next(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    first.AsssignFromObject(*GetRecord(aCurrentLine));
    next.AsssignFromObject(*GetRecord(aCurrentLine + 1));
    const double alpha = first.CalculateAngleOfLineExt(aTolerance / 10);
    const double x0 = first.X1, y0 = first.Y1;
    first.RotateObject(x0, y0, -alpha);
    next.RotateObject(x0, y0, -alpha);
    // After the turn, a next line that drops or stays level counts as clockwise, so a straight
    // continuation reads as clockwise.
    return next.Y2 <= next.Y1;
}

namespace {

// The state of one scan of chords into arcs.
struct TChordScan {
    // True while Arc is still being extended by further chords.
    bool InArc = false;
    // Set once any arc is created; LinesToArcs rebuilds the list only then.
    bool ArcFound = false;
    double xc = 0, yc = 0;
    // Points at the record in the output list, so extending it changes the output directly.
    TOutlineObjectPtr Arc;
    // The angles of an arc follow from its end points alone; while a run of
    // chords extends it they are worked out once, when the run ends.
    bool AnglesPending = false;

    void Extend(const TOutlineObject& line) {
        Arc->X2 = line.X2;
        Arc->Y2 = line.Y2;
        AnglesPending = true;
    }
    void Settle(double aTolerance) {
        if (AnglesPending) Arc->CalculateArcAnglesUsingEndPointsWithTolerance(aTolerance);
        AnglesPending = false;
    }
};

// The scan of aSource's lines from the first while an index before the last
// remains: copies of the lines that start no arc and the arcs of the runs of
// chords are appended to aOutput. Returns the index where it stopped.
int ScanChordsIntoArcs(const TBoardOutlineObjectList& aSource, TBisectors& aBisectors,
                       TBoardOutlineObjectList& aOutput, double aTolerance, bool aIsCircle, TChordScan& st) {
    const int n = aSource.Count();
    int i = 0;
    // i ends at n - 1 or n: an arc start is accepted only when i + 2 <= n - 1, so i += 3 reaches
    // at most n, and the other steps stop at n - 1. At n - 1 the last line is left to the caller.
    while (i < n - 1) {
        const auto& line = aSource.GetRecord(i);
        // The corner test runs only outside an arc and not for a circle, so a sharp corner emits
        // its line as it is.
        if (!st.InArc && !aIsCircle && aSource.NextLineIsAtLessThanMinimumAngle(i, aTolerance)) {
            aOutput.AddFromRecord(*line);
            ++i;
        } else if (st.InArc) {
            if (LineContinuesArc(aSource, aBisectors, i, aTolerance, st.xc, st.yc)) {
                st.Extend(*line);
            } else {
                // Angles are settled before the breaking line is appended, as the run ends here.
                st.Settle(aTolerance);
                aOutput.AddFromRecord(*line);
                st.InArc = false;
            }
            ++i;
        } else if (ArcStartsAt(aSource, aBisectors, i, aTolerance, st.xc, st.yc)) {
            st.ArcFound = true;
            // The direction comes from the first two chords of the source, before the first line's
            // record in the output is turned into the arc.
            const bool clockwise = aSource.StartArcIsClockWiseUsingLines(i, aTolerance);
            st.Arc = aOutput.GetRecord(aOutput.AddFromRecord(*line));
            const auto& last = aSource.GetRecord(i + 2);
            st.Arc->Element = etArc;
            st.Arc->xc = st.xc;
            st.Arc->yc = st.yc;
            st.Arc->X2 = last->X2;
            st.Arc->Y2 = last->Y2;
            st.Arc->CalcRadius();
            st.Arc->CalculateArcAnglesUsingEndPointsWithTolerance(aTolerance);
            st.Arc->IsCW = clockwise;
            st.InArc = true;
            i += 3;
        } else {
            aOutput.AddFromRecord(*line);
            ++i;
        }
    }
    return i;
}

} // namespace

bool TBoardOutlineObjectList::LinesToArcs(double aTolerance, bool aIsCircle) {
    // A single element, any non-line element, or a rectangle as IsRectExt sees it is left
    // unchanged and counts as success.
    if (Count() == 1 || !ContainsLinesOnly() || IsRectExt(aTolerance)) return true;

    TBoardOutlineObjectList output;
    output.SetOwnsObjects(true);
    output.AddListProperties(*this);

    // Must come before the bisector cache is built, whose entries follow the list's order.
    ShiftLongestLineToStartOfList(aTolerance);

    const int n = Count();
    TBisectors bisectors(*this);
    TChordScan st;
    const int i = ScanChordsIntoArcs(*this, bisectors, output, aTolerance, aIsCircle, st);
    const bool inArc = st.InArc;
    const bool arcFound = st.ArcFound;
    const double xc = st.xc, yc = st.yc;
    TOutlineObjectPtr& arc = st.Arc;
    const auto makeCircle = [&]() {
        arc->Element = etCircle;
        arc->StartAngle = 0;
        arc->EndAngle = 360;
    };

    // The last line is still unhandled. In a long outline (more than 11 lines) whose output so far
    // is one arc, it joins that arc even without the bisector test.
    if (i == n - 1) {
        const auto& line = GetRecord(n - 1);
        const bool onlyOneArcSoFar = output.Count() == 1 && output.GetRecord(0)->Element == etArc;
        if (inArc &&
            (LastLineContinuesArc(*this, bisectors, aTolerance, xc, yc) || (n > 11 && onlyOneArcSoFar))) {
            st.Extend(*line);
            st.Settle(aTolerance);
            // The arc being the first output record means the whole outline became one arc, hence
            // a circle.
            if (output.GetRecord(0) == arc) makeCircle();
        } else {
            st.Settle(aTolerance);
            output.AddFromRecord(*line);
        }
    } else {
        st.Settle(aTolerance);
        // Three lines consumed by the first arc test: the arc runs all the way
        // round from its start back to it, so it is a circle.
        if (inArc && output.Count() == 1 && output.GetRecord(0) == arc) makeCircle();
    }

    // Without any arc the list stays as it is apart from the shift to the longest line.
    if (!arcFound) return true;
    // If the rebuilt shape fails, the list keeps its shifted lines and the call fails.
    if (!output.MakeShapeExt(aTolerance)) return false;
    Clear();
    AddDataFromList(output);

    // One arc that the start of the list split in two becomes one element.
    if (Count() >= 2) {
        const auto& first = GetRecord(0);
        const auto& last = GetRecord(Count() - 1);
        // The start of the list can fall inside an arc, leaving one piece at each end; same centre
        // and radius, with the first starting where the last ends, make it one arc that starts at
        // the last piece's start.
        if (first->Element == etArc && last->Element == etArc &&
            SameValue(first->Rad, last->Rad, aTolerance) && SameValue(first->xc, last->xc, aTolerance) &&
            SameValue(first->yc, last->yc, aTolerance) &&
            PointsWithin(first->X1, first->Y1, last->X2, last->Y2, aTolerance)) {
            first->X1 = last->X1;
            first->Y1 = last->Y1;
            first->CalculateArcAnglesUsingEndPoints();
            Delete(Count() - 1);
        }
    }
    return true;
}

bool TBoardOutlineObjectList::PopulateFromObjectListsExt(const TOutlineLists& aLists, double aTol) {
    // No lists means nothing to do, and counts as success.
    if (aLists.Count() == 0) return true;
    for (const auto& list : aLists)
        if (!list->MakeShapeExt(aTol)) return false;
    MoveObjectsFromLists(aLists);
    return true;
}

bool TBoardOutlineObjectList::ListHasSlots() const {
    for (const auto& rec : *this)
        if (rec->Element == etSlot) return true;
    return false;
}

// Appends the scan's output to aList and reports in BuildingAnArc whether a run was still open
// when the scan stopped; the return value is always false.
bool TBoardOutlineObjectList::CreateArcsFromList(TBoardOutlineObjectList& aList, double aTolerance,
                                                 bool& BuildingAnArc) {
    ShiftLongestLineToStartOfList(aTolerance);
    TBisectors bisectors(*this);
    TChordScan st;
    ScanChordsIntoArcs(*this, bisectors, aList, aTolerance, false, st);
    st.Settle(aTolerance);
    BuildingAnArc = st.InArc;
    return false;
}
