// What kinds of element a list holds, and small look-ups by loop and centre.

#include "geometry/BoardOutlineObjectList.h"

namespace {

// Answers true at the first element of kind aKind and false for an empty list.
bool ContainsKind(const TBoardOutlineObjectList& aList, TElementType aKind) {
    for (const auto& e : aList)
        if (e->Element == aKind) return true;
    return false;
}

} // namespace

bool TBoardOutlineObjectList::ContainsArcs() const {
    return ContainsKind(*this, etArc);
}

bool TBoardOutlineObjectList::ContainsRectangles() const {
    return ContainsKind(*this, etRectangle);
}

bool TBoardOutlineObjectList::ContainsRoundedRectangles() const {
    return ContainsKind(*this, etRoundedRectangle);
}

bool TBoardOutlineObjectList::ContainsChampheredRectangles() const {
    return ContainsKind(*this, etChampheredRectangle);
}

// Goes by each element's own IsCircleTest rather than its kind, unlike the checks above.
bool TBoardOutlineObjectList::ContainsCircles() const {
    for (const auto& e : *this)
        if (e->IsCircleTest()) return true;
    return false;
}

bool TBoardOutlineObjectList::ContainsArcsOnly() const {
    return ContainsElementOnlyTest(etArc);
}

bool TBoardOutlineObjectList::ContainsRectanglesOnly() const {
    return ContainsElementOnlyTest(etRectangle);
}

bool TBoardOutlineObjectList::ContainsCirclesOnly() const {
    return ContainsElementOnlyTest(etCircle);
}

// Holes and circles both count as drilled; an empty list answers true.
bool TBoardOutlineObjectList::ContainsDrilledHolesOnly() const {
    for (const auto& e : *this)
        if (e->Element != etHole && e->Element != etCircle) return false;
    return true;
}

// Only the first arc decides; a list without arcs answers false.
bool TBoardOutlineObjectList::FirstArcIsClockwise() const {
    for (const auto& e : *this)
        if (e->Element == etArc) return e->IsCW;
    return false;
}

// Counts elements of any kind whose LoopLabel equals index, so arcs and lines each add one.
int TBoardOutlineObjectList::GetLoopPointCount(int index) const {
    int n = 0;
    for (const auto& e : *this)
        if (e->LoopLabel == index) ++n;
    return n;
}

// Index of the first element whose centre matches (NewXc, NewYc) with a tolerance of 0, or -1 when
// none does; every element is compared, whatever its kind.
int TBoardOutlineObjectList::CenterCoordExists(double NewXc, double NewYc) const {
    for (int i = 0; i < Count(); ++i)
        if (PointsEqualExt(GetRecord(i)->xc, GetRecord(i)->yc, NewXc, NewYc, 0)) return i;
    return -1;
}
