// Smoothing outlines traced from a bitmap: one-pixel vertical steps are
// removed and runs of elements that stay within a narrow band become one line.

#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

namespace {

constexpr int SmoothingWindow = 8;
// SmoothBitMapShape works at this fraction of the list's size.
constexpr double BitMapWorkingScale = 1e-4;
// At the working scale: start heights this close count as one row, and a
// step this narrow is merged into the vertical before it.
constexpr double BitMapRowTolerance = 10;
constexpr double BitMapMaxMergeSpan = 20;

// A line from aFirst's start to aLast's end carrying aFirst's properties.
void AddJoiningLine(const TOutlineObject& aFirst, const TOutlineObject& aLast,
                    TBoardOutlineObjectList& aTarget) {
    const int k = aTarget.AddLine(aFirst.X1, aFirst.Y1, aLast.X2, aLast.Y2);
    aTarget.GetRecord(k)->AddProperties(aFirst);
}

// The last element of aList ends where its first starts.
bool EndsWhereItStarts(const TBoardOutlineObjectList& aList) {
    if (aList.Count() == 0) return false;
    const TOutlineObject& first = *aList.GetRecord(0);
    const TOutlineObject& last = *aList.GetRecord(aList.Count() - 1);
    return SamePoint(first.X1, first.Y1, last.X2, last.Y2, 0);
}

// Deletes the marked elements of aList; True when any went.
bool DeleteMarked(TBoardOutlineObjectList& aList, const std::vector<bool>& aMarked) {
    bool any = false;
    for (int i = aList.Count() - 1; i >= 0; --i)
        if (aMarked[static_cast<size_t>(i)]) {
            aList.Delete(i);
            any = true;
        }
    return any;
}

} // namespace

bool TBoardOutlineObjectList::SmoothingTest(double aBendTol, const TBoardOutlineObjectList& aList) {
    if (aList.Count() == 0) return false;
    const TOutlineObject& first = *aList.GetRecord(0);
    const TOutlineObject& last = *aList.GetRecord(aList.Count() - 1);
    const TOutlineObject chord(etLine, first.X1, first.Y1, last.X2, last.Y2, 0, 0, 0, 0, 0, false);
    double alpha = chord.CalculateAngleOfLine();
    if (alpha < 0) alpha = 0; // a run that ends where it starts has no direction
    // Measured on a copy, so the run is not moved by the turn there and back.
    TBoardOutlineObjectList turned;
    turned.SetOwnsObjects(true);
    turned.AddDataFromList(aList);
    turned.RotateAroundPoint(-alpha, first.X1, first.Y1);
    double xl = 0, yl = 0, xh = 0, yh = 0;
    turned.GetBoundingRectangle(xl, yl, xh, yh);
    return yh - yl < aBendTol;
}

bool TBoardOutlineObjectList::SmoothClosedShape(double aTol) {
    TBoardOutlineObjectList result;
    result.SetOwnsObjects(true);
    for (int start = 0; start < Count(); start += SmoothingWindow) {
        TBoardOutlineObjectList run;
        run.SetOwnsObjects(true);
        for (int i = start; i < Count() && i < start + SmoothingWindow; ++i)
            run.AddFromRecord(*GetRecord(i));
        // A window that ends where it starts is a small shape of its own, not
        // a run: its joining line would have no length.
        if (!EndsWhereItStarts(run) && SmoothingTest(aTol, run))
            AddJoiningLine(*run.GetRecord(0), *run.GetRecord(run.Count() - 1), result);
        else
            result.MoveObjectsFromList(run);
    }
    // Fewer than three elements enclose nothing (two lines lying on each
    // other): a closed shape that would collapse so stays as it was.
    if (result.Count() < 3 && result.Count() < Count() && EndsWhereItStarts(*this)) return false;
    Clear();
    MoveObjectsFromList(result);
    return false;
}

bool TBoardOutlineObjectList::SmoothKlipperGraphicShape(double aPixelSize, double /*aTol*/) {
    return SmoothClosedShape(2 * aPixelSize);
}

bool TBoardOutlineObjectList::SmoothClosedShapes(double aTol, const TOutlineLists& aLists) {
    for (const auto& list : aLists)
        list->SmoothClosedShape(aTol);
    return false;
}

bool TBoardOutlineObjectList::SmoothKlipperLists(double aPixelSize, double aTol,
                                                 const TOutlineLists& aLists) {
    for (const auto& list : aLists)
        list->SmoothKlipperGraphicShape(aPixelSize, aTol);
    return false;
}

bool TBoardOutlineObjectList::KlipperRemoveVerticlePixelLines(double aPixelSize, double aTol) {
    std::vector<bool> marked(static_cast<size_t>(Count()), false);
    for (int i = 1; i <= Count() - 2; ++i) {
        TOutlineObject& step = *GetRecord(i);
        TOutlineObject& before = *GetRecord(i - 1);
        if (!step.IsKlipperVerticlePixelLine(aPixelSize, aTol)) continue;
        if (!SamePoint(before.X2, before.Y2, step.X1, step.Y1, aTol)) continue;
        const double mid = (step.Y1 + step.Y2) / 2;
        before.Y2 = mid;
        GetRecord(i + 1)->Y1 = mid;
        marked[static_cast<size_t>(i)] = true;
    }
    return DeleteMarked(*this, marked);
}

bool TBoardOutlineObjectList::KlipperRemoveVerticlePixelLinesForLists(double aPixelSize, double aTol,
                                                                      const TOutlineLists& Lists) {
    bool any = false;
    for (const auto& list : Lists)
        any = list->KlipperRemoveVerticlePixelLines(aPixelSize, aTol) || any;
    return any;
}

bool TBoardOutlineObjectList::KlipperRemoveVerticlePixelLinesByStartPoint(double aPixelSize, double aTol) {
    std::vector<bool> marked(static_cast<size_t>(Count()), false);
    for (int i = 1; i <= Count() - 3; ++i) {
        TOutlineObject& lower = *GetRecord(i);
        const TOutlineObject& upper = *GetRecord(i + 2);
        if (!lower.IsKlipperVerticlePixelLine(aPixelSize, aTol) ||
            !upper.IsKlipperVerticlePixelLine(aPixelSize, aTol))
            continue;
        lower.Y2 = upper.Y2;
        marked[static_cast<size_t>(i + 1)] = true;
    }
    return DeleteMarked(*this, marked);
}

bool TBoardOutlineObjectList::KlipperRemoveVerticlePixelLinesByStartPointForLists(
    double aPixelSize, double aTol, const TOutlineLists& Lists) {
    bool any = false;
    for (const auto& list : Lists)
        any = list->KlipperRemoveVerticlePixelLinesByStartPoint(aPixelSize, aTol) || any;
    return any;
}

bool TBoardOutlineObjectList::SmoothBitMapShape() {
    if (Count() == 0) return false;
    ApplyFactor(BitMapWorkingScale);
    TBoardOutlineObjectList result;
    result.SetOwnsObjects(true);
    // What the previous comparison decided for the element now under test.
    bool mergedIntoPrevious = false, copyNext = false;
    for (int i = 0; i <= Count() - 2; ++i) {
        const TOutlineObject& cur = *GetRecord(i);
        const TOutlineObject& next = *GetRecord(i + 1);
        if (mergedIntoPrevious) {
            mergedIntoPrevious = false;
            continue;
        }
        if (copyNext) {
            copyNext = false;
            result.AddFromRecord(cur);
            continue;
        }
        if (std::fabs(cur.Y1 - next.Y1) > BitMapRowTolerance || cur.X1 != cur.X2) {
            result.AddFromRecord(cur);
        } else if (std::fabs(next.X2 - next.X1) <= BitMapMaxMergeSpan) {
            AddJoiningLine(cur, next, result);
            mergedIntoPrevious = true;
        } else {
            result.AddFromRecord(cur);
            copyNext = true;
        }
    }
    // The last element, unless the last comparison merged it already.
    if (!mergedIntoPrevious) {
        const TOutlineObject& last = *GetRecord(Count() - 1);
        AddJoiningLine(last, last, result);
    }
    result.ApplyFactor(1 / BitMapWorkingScale);
    Clear();
    MoveObjectsFromList(result);
    return false;
}
