// Loops: the outer loop of a set, loops ordered outer first with consistent
// directions, loops read and deleted by label, the direction of a loop, and
// transforms applied to every list of a list of lists.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

namespace {

bool IsCircleLike(TElementType e) {
    return e == etCircle || e == etHole || e == etCircularPad;
}

} // namespace

// ---------------------------------------------------------------------------
// Extreme points and the outer loop

void TBoardOutlineObjectList::GetExtremePoint(const TOutlineObject& o, double& x, double& y) {
    if (o.Element == etCircle) {
        x = o.xc + o.Rad, y = o.yc + o.Rad;
        return;
    }
    if (o.Element == etArc) {
        if (o.X1 == o.X2) {
            x = o.xc + o.Rad, y = std::max(o.Y1, o.Y2);
            return;
        }
        if (o.Y1 == o.Y2) {
            x = std::max(o.X1, o.X2), y = o.yc + o.Rad;
            return;
        }
        const bool right = o.X1 > o.xc, above = o.Y1 > o.yc;
        const bool toCorner = (right && above && o.IsCW) || (!right && above && !o.IsCW) ||
                              (!right && !above && !o.IsCW) || (right && !above && !o.IsCW);
        if (toCorner) {
            x = o.xc + o.Rad, y = o.yc + o.Rad;
            return;
        }
    } else if (o.X1 == o.X2) {
        if (o.Y1 > o.Y2)
            x = o.X1, y = o.Y1;
        else
            x = o.X2, y = o.Y2;
        return;
    } else if (o.Y1 == o.Y2) {
        x = o.X2, y = o.Y2;
        return;
    }
    if (o.X1 > o.X2)
        x = o.X1, y = o.Y1;
    else
        x = o.X2, y = o.Y2;
}

void TBoardOutlineObjectList::GetLoopExtreme(const TBoardOutlineObjectList& aLoop, double& x, double& y) {
    x = y = -std::numeric_limits<double>::infinity();
    for (const TOutlineObjectPtr& o : aLoop) {
        double ex, ey;
        GetExtremePoint(*o, ex, ey);
        x = std::max(x, ex);
        y = std::max(y, ey);
    }
}

int TBoardOutlineObjectList::GetOuterLoopIndex(const TOutlineLists& Loops) {
    if (Loops.IsEmpty()) return -1;
    int best = 0;
    double bx, by;
    GetLoopExtreme(*Loops[0], bx, by);
    for (int i = 1; i < Loops.Count(); ++i) {
        double x, y;
        GetLoopExtreme(*Loops[i], x, y);
        if (x > bx && y > by) {
            best = i;
            bx = x, by = y;
        }
    }
    return best;
}

void TBoardOutlineObjectList::OuterShapeToStartOfList(TOutlineLists& aLists) {
    const int i = GetOuterLoopIndex(aLists);
    if (i > 0) aLists.Move(i, 0);
}

void TBoardOutlineObjectList::MoveLargestShapeToTopOfList(TOutlineLists& aLists) {
    OuterShapeToStartOfList(aLists);
}

int TBoardOutlineObjectList::GetLargestShapeIndexUsingArea(const TOutlineLists& aLists) {
    if (aLists.IsEmpty()) return -1;
    int best = 0;
    for (int i = 1; i < aLists.Count(); ++i)
        if (aLists[i]->Area > aLists[best]->Area) best = i;
    return best;
}

void TBoardOutlineObjectList::MoveLargestShapeToTopOfListUsingAreaProperty(TOutlineLists& aLists) {
    const int i = GetLargestShapeIndexUsingArea(aLists);
    if (i > 0) aLists.Move(i, 0);
}

bool TBoardOutlineObjectList::MakeLargestShapeLoopZero(double aTol) {
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTol, shapes)) return false;
    // More than one open chain: shape building dropped one, so the list
    // stays as it was.
    if (CountElementsinLists(shapes) != Count()) return false;
    MoveLargestShapeToTopOfList(shapes);
    // Shape building chains from the first element on, so with the outer
    // loop's elements first the outer loop becomes loop 0. The chain that did
    // not close comes last, so that the rebuilding reports it again.
    Clear();
    for (const TBoardOutlineObjectListPtr& shape : shapes)
        for (const TOutlineObjectPtr& o : *shape)
            Add(o);
    return MakeIdfShapes(aTol);
}

// ---------------------------------------------------------------------------
// Direction of a loop

TOutlineObjectPtr TBoardOutlineObjectList::GetExtremeElement(const TBoardOutlineObjectList& aList) {
    if (aList.IsEmpty()) return nullptr;
    TOutlineObjectPtr chosen = aList.GetRecord(0);
    double cx, cy;
    GetExtremePoint(*chosen, cx, cy);
    for (int i = 1; i < aList.Count(); ++i) {
        double x, y;
        GetExtremePoint(*aList.GetRecord(i), x, y);
        if (x > cx || y > cy) {
            chosen = aList.GetRecord(i);
            cx = x, cy = y;
        }
    }
    return chosen;
}

namespace {
// The line rule at the extreme element: a vertical line running down and a
// horizontal line running right go clockwise; a slanted line does when its
// start lies farther than its end from the low corner of the loop's box (the
// original measured from the origin, which turns the answer round for a loop
// that does not lie in the first quadrant).
bool LineRunsClockwise(const TOutlineObject& e, const TBoardOutlineObjectList& aLoop) {
    if (e.X1 == e.X2) return e.Y1 > e.Y2;
    if (e.Y1 == e.Y2) return e.X1 < e.X2;
    double xl, yl, xh, yh;
    aLoop.GetBoundingRectangle(xl, yl, xh, yh);
    return std::hypot(e.X1 - xl, e.Y1 - yl) > std::hypot(e.X2 - xl, e.Y2 - yl);
}
} // namespace

bool TBoardOutlineObjectList::ShapeInListIsClockwiseTest(const TBoardOutlineObjectList& aList,
                                                         bool aCircleResult) {
    const TOutlineObjectPtr e = GetExtremeElement(aList);
    if (!e) return false;
    if (e->Element == etCircle) return aCircleResult;
    if (e->Element == etArc) return e->IsCW;
    return LineRunsClockwise(*e, aList);
}

bool TBoardOutlineObjectList::ShapeIsClockwiseTest() const {
    if (Count() <= 1) return false;
    const TOutlineObjectPtr e = GetExtremeElement(*this);
    if (e->Element == etArc) return e->IsCW;
    return LineRunsClockwise(*e, *this);
}

// ---------------------------------------------------------------------------
// Loops outer first

void TBoardOutlineObjectList::AppendLoopsOuterFirst(TOutlineLists& aLists) {
    OuterShapeToStartOfList(aLists);
    for (int k = 0; k < aLists.Count(); ++k) {
        const TBoardOutlineObjectList& loop = *aLists[k];
        const bool wantClockwise = k > 0;
        if (loop.Count() == 1 && IsCircleLike(loop.GetRecord(0)->Element)) {
            // A circle-like loop turns by its direction flag alone: its box
            // corners and its angles 0 and 360 stay.
            TOutlineObject& c = *loop.GetRecord(0);
            if (c.IsCW != wantClockwise) c.IsCW = !c.IsCW;
            c.LoopLabel = k;
            Add(loop.GetRecord(0));
            continue;
        }
        const bool clockwise = ShapeInListIsClockwiseTest(loop, false);
        if (clockwise != wantClockwise) {
            for (int i = loop.Count() - 1; i >= 0; --i) {
                loop.GetRecord(i)->SwapPoints();
                loop.GetRecord(i)->LoopLabel = k;
                Add(loop.GetRecord(i));
            }
        } else {
            for (const TOutlineObjectPtr& o : loop) {
                o->LoopLabel = k;
                Add(o);
            }
        }
    }
}

void TBoardOutlineObjectList::SortShapes(TOutlineLists& aShapes) {
    Clear();
    AppendLoopsOuterFirst(aShapes);
}

void TBoardOutlineObjectList::AssignLoopLabels(const TOutlineLists& Loops) {
    for (int k = 0; k < Loops.Count(); ++k)
        for (const TOutlineObjectPtr& o : *Loops[k]) {
            o->LoopLabel = k;
            Add(o);
        }
}

// ---------------------------------------------------------------------------
// Loops by label

int TBoardOutlineObjectList::GetStartIndexOfLoop(int LoopNum) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->LoopLabel == LoopNum) return i;
    return -1;
}

std::vector<int> TBoardOutlineObjectList::LoopLabelsInUse() const {
    std::vector<int> labels;
    for (const TOutlineObjectPtr& o : *this)
        labels.push_back(o->LoopLabel);
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    return labels;
}

bool TBoardOutlineObjectList::GetLoopByIndex(int index, TBoardOutlineObjectList& OutList) const {
    // Lists from files, clipping and other members need not hold their loops
    // in rising label order: the whole list is scanned.
    bool any = false;
    for (const TOutlineObjectPtr& o : *this) {
        if (o->LoopLabel != index) continue;
        const int k = OutList.AddFromRecord(*o);
        OutList.GetRecord(k)->LoopLabel = 0;
        any = true;
    }
    OutList.BodyHeight = BodyHeight;
    OutList.Colour = Colour;
    OutList.Offset = Offset;
    OutList.BodyBasePlaneId = BodyBasePlaneId;
    OutList.Opacity = Opacity;
    OutList.Top = Top;
    return any;
}

bool TBoardOutlineObjectList::GetLoopZero(TBoardOutlineObjectList& OutList) const {
    return GetLoopByIndex(0, OutList);
}

bool TBoardOutlineObjectList::IgnoreLoopZero(TBoardOutlineObjectList& OutList) const {
    bool any = false;
    for (const TOutlineObjectPtr& o : *this)
        if (o->LoopLabel > 0) {
            OutList.AddFromRecord(*o);
            any = true;
        }
    return any;
}

void TBoardOutlineObjectList::DeleteLoopZero() {
    DeleteLoopByIndex(0);
}

void TBoardOutlineObjectList::DeleteLoopByIndex(int index) {
    TBoardOutlineObjectList kept;
    kept.SetOwnsObjects(true);
    kept.NumLoops = NumLoops;
    kept.LineCount = LineCount;
    kept.ArcCount = ArcCount;
    kept.BodyHeight = BodyHeight;
    kept.Offset = Offset;
    kept.ListName = ListName;
    kept.AttributeName = AttributeName;
    kept.Top = Top;
    for (const TOutlineObjectPtr& o : *this)
        if (o->LoopLabel != index) kept.AddFromRecord(*o);
    // AddFromList carries kept's properties over: every one not set above
    // returns to its default.
    Clear();
    AddFromList(kept);
}

// ---------------------------------------------------------------------------
// Points

void TBoardOutlineObjectList::RotatePoint(double xi, double yi, double xo, double yo, double angle,
                                          bool offset, double& x, double& y) {
    TOutlineObject::RotatePoint(xi, yi, xo, yo, angle, offset, x, y);
}

void TBoardOutlineObjectList::RotatePointForBottom(double xi, double yi, double xo, double yo, double angle,
                                                   double& x, double& y) {
    RotatePoint(xi, yi, xo, yo, -angle, true, x, y);
    x = -x;
    RotatePoint(x, y, 0, 0, GeomPi, false, x, y);
}

int TBoardOutlineObjectList::GetQuadrant(double xp, double yp, double xc, double yc) {
    if (xp < xc && yp > yc) return 2;
    if (xp <= xc && yp <= yc) return 3;
    if (xp > xc && yp < yc) return 4;
    return 1;
}

double TBoardOutlineObjectList::CalculateAngle(double xp, double yp, double xc, double yc, double tol) {
    return TOutlineObject::CalculateAngle(xp, yp, xc, yc, tol);
}

// ---------------------------------------------------------------------------
// Every list of a list of lists

void TBoardOutlineObjectList::AddOffsetToListsInObjectList(double x, double y, const TOutlineLists& aList) {
    for (const TBoardOutlineObjectListPtr& l : aList)
        l->AddOffsetToList(x, y);
}

void TBoardOutlineObjectList::RotateListsInObjectList(double angle, double xo, double yo,
                                                      const TOutlineLists& aList) {
    for (const TBoardOutlineObjectListPtr& l : aList)
        l->RotateAroundPoint(angle, xo, yo);
}

void TBoardOutlineObjectList::MirrorListsInObjectList(bool AroundX, bool AroundY, bool ReverseArcs,
                                                      const TOutlineLists& aList) {
    for (const TBoardOutlineObjectListPtr& l : aList)
        l->Mirror(AroundX, AroundY, ReverseArcs);
}

void TBoardOutlineObjectList::ReverseArcsInObjectLists(const TOutlineLists& aLists) {
    for (const TBoardOutlineObjectListPtr& l : aLists)
        l->ReverseArcs();
}
