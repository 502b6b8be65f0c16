// Removing unwanted elements from an outline before its shapes are built:
// dangling lines, duplicates and zero-length lines and arcs. The removed
// elements are handed to the caller, not freed.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

namespace {

// Takes the marked elements out of aList, highest index first, and appends
// them to aRemoved in that order; True when any went.
bool TakeOutMarked(TBoardOutlineObjectList& aList, const std::vector<bool>& aMarked,
                   TOutlineObjectList& aRemoved) {
    bool any = false;
    for (int i = aList.Count() - 1; i >= 0; --i) {
        if (!aMarked[static_cast<size_t>(i)]) continue;
        aRemoved.Add(aList.ExtractAt(i));
        any = true;
    }
    return any;
}

} // namespace

bool TBoardOutlineObjectList::RemoveFloatingLines(double aTol, TOutlineObjectList& aRemovedElements) {
    const int n = Count();
    std::vector<bool> marked(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const TOutlineObject& line = *GetRecord(i);
        if (line.Element != etLine) continue;
        bool successor = false, predecessor = false;
        // Each end of the line must meet some other element's end as well: a
        // line that touches the outline at one end only dangles, even where
        // that end is a corner with both a successor and a predecessor.
        bool startMet = false, endMet = false;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const TOutlineObject& other = *GetRecord(j);
            successor = successor || line.FloatingCheck(other, aTol, true);
            predecessor = predecessor || line.FloatingCheck(other, aTol, false);
            startMet = startMet || SamePoint(line.X1, line.Y1, other.X1, other.Y1, aTol) ||
                       SamePoint(line.X1, line.Y1, other.X2, other.Y2, aTol);
            endMet = endMet || SamePoint(line.X2, line.Y2, other.X1, other.Y1, aTol) ||
                     SamePoint(line.X2, line.Y2, other.X2, other.Y2, aTol);
        }
        marked[static_cast<size_t>(i)] = !successor || !predecessor || !startMet || !endMet;
    }
    return TakeOutMarked(*this, marked, aRemovedElements);
}

bool TBoardOutlineObjectList::RemoveDuplicateLinesAndArcs(double aTol, TOutlineObjectList& aDupList) {
    const int n = Count();
    std::vector<bool> marked(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const TOutlineObject& rec = *GetRecord(i);
        if (rec.Element != etLine && rec.Element != etArc) continue;
        for (int j = i + 1; j < n; ++j)
            if (!marked[static_cast<size_t>(j)] && rec.DuplicateObjectCheck(*GetRecord(j), aTol))
                marked[static_cast<size_t>(j)] = true;
    }
    return TakeOutMarked(*this, marked, aDupList);
}

bool TBoardOutlineObjectList::RemoveZeroLengthLinesAndArcs(double aTol,
                                                           TOutlineObjectList& aRemovedElements) {
    const int n = Count();
    std::vector<bool> marked(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const TOutlineObject& rec = *GetRecord(i);
        marked[static_cast<size_t>(i)] = rec.ZeroLengthCheck(aTol) || rec.ZeroLengthArcCheck(aTol);
    }
    return TakeOutMarked(*this, marked, aRemovedElements);
}

void TBoardOutlineObjectList::GraphicRectanglesToLines(double aMinWidth) {
    const int n = Count();
    std::vector<bool> converted(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const TOutlineObject& rect = *GetRecord(i);
        if (rect.Element != etRectangle) continue;
        const double a = std::fabs(rect.Y2 - rect.Y1);
        if (!(a > aMinWidth)) continue;
        // Taken from the low corner, whichever corner the rectangle names first.
        const double xl = std::min(rect.X1, rect.X2), xh = std::max(rect.X1, rect.X2);
        const double yl = std::min(rect.Y1, rect.Y2);
        const int k = AddLine(xl + a / 2, yl + a / 2, xh - a / 2, yl + a / 2);
        TOutlineObject& line = *GetRecord(k);
        line.AddProperties(rect);
        line.WidthOrHeight = a;
        converted[static_cast<size_t>(i)] = true;
    }
    for (int i = n - 1; i >= 0; --i)
        if (converted[static_cast<size_t>(i)]) Delete(i);
}

void TBoardOutlineObjectList::OverlapRectangles() {}
