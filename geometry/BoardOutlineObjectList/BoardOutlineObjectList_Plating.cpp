// Hole outlines grown or shrunk by a distance (the copper thickness of a
// plating, or a clearance), and plating rings made from hole shapes. Each
// shape is recognised by its element count; the grown outline is built in
// the shape's own axis-parallel frame and turned back.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

namespace {

// An owning copy of aList's elements.
void CopyElements(const TBoardOutlineObjectList& aList, TBoardOutlineObjectList& aCopy) {
    aCopy.SetOwnsObjects(true);
    aCopy.AddDataFromList(aList);
}

// The elements of aShape from index aFrom on take the properties of aSource
// (layer, net, loop label, ...), each keeping its own direction.
void TakeProperties(TBoardOutlineObjectList& aShape, int aFrom, const TOutlineObject& aSource) {
    for (int i = aFrom; i < aShape.Count(); ++i) {
        TOutlineObject& o = *aShape.GetRecord(i);
        const bool cw = o.IsCW;
        o.AddProperties(aSource);
        o.IsCW = cw;
    }
}

// aList's elements replaced by those of aNew (moved).
void TakeElements(TBoardOutlineObjectList& aList, TBoardOutlineObjectList& aNew) {
    aList.Clear();
    aList.MoveObjectsFromList(aNew);
}

// The same, the new elements taking the properties of aList's first element.
void ReplaceElements(TBoardOutlineObjectList& aList, TBoardOutlineObjectList& aNew) {
    if (aList.Count() > 0) TakeProperties(aNew, 0, *aList.GetRecord(0));
    TakeElements(aList, aNew);
}

// A circle of radius aRad about the element's centre, with the box and the
// angles of a circle.
void BecomeCircle(TOutlineObject& o, double aRad) {
    o.Element = etCircle;
    o.Rad = aRad;
    o.CalculateCircleData();
    o.StartAngle = 0;
    o.EndAngle = 360;
}

// Each expansion below leaves the list as it was and answers False when the
// shape is not the one it expects or would collapse (a size or radius of zero
// or less).

// The centroid (cx, cy) of aList, and the box of its elements turned by
// -alpha about it: the shape's box in its own frame.
void BoxInOwnFrame(const TBoardOutlineObjectList& aList, double alpha, double& cx, double& cy, double& xl,
                   double& yl, double& xh, double& yh) {
    aList.GetCentroid(cx, cy);
    TBoardOutlineObjectList work;
    CopyElements(aList, work);
    work.RotateAroundPoint(-alpha, cx, cy);
    work.GetBoundingRectangle(xl, yl, xh, yh);
}

bool GrowRectangle(TBoardOutlineObjectList& aList, double e) {
    if (aList.Count() == 0) return false;
    const TOutlineObject& first = *aList.GetRecord(0);
    // A line carries no turn in its angle fields (a reversed line holds the
    // angles of its end points there).
    const double alpha = first.Element == etLine ? 0 : first.StartAngle;
    double cx = 0, cy = 0, xl = 0, yl = 0, xh = 0, yh = 0;
    BoxInOwnFrame(aList, alpha, cx, cy, xl, yl, xh, yh);
    if (!(xh - xl + 2 * e > 0 && yh - yl + 2 * e > 0)) return false;
    TBoardOutlineObjectList grown;
    grown.SetOwnsObjects(true);
    grown.AddRectangleAsLines(xl - e, yl - e, xh + e, yh + e, 0);
    grown.RotateAroundPoint(alpha, cx, cy);
    ReplaceElements(aList, grown);
    return true;
}

bool GrowEightSided(TBoardOutlineObjectList& aList, double e) {
    const int longest = aList.GetIndexOfLongestLine(0);
    if (longest < 0) return false;
    const TOutlineObject& line = *aList.GetRecord(longest);
    const double alpha = TBoardOutlineObjectList::CalculateAngle(line.X1, line.Y1, line.X2, line.Y2, 0);
    const double c = line.CalcLineLength() + e * std::sqrt(2.0);
    double cx = 0, cy = 0, xl = 0, yl = 0, xh = 0, yh = 0;
    BoxInOwnFrame(aList, alpha, cx, cy, xl, yl, xh, yh);
    xl -= e;
    yl -= e;
    xh += e;
    yh += e;
    const double g = yh - yl;
    if (!(c > 0 && g > 0 && xh - xl > 0)) return false;
    TBoardOutlineObjectList grown;
    grown.SetOwnsObjects(true);
    const double pts[9][2] = {{cx + c / 2, yh}, {cx - c / 2, yh}, {xl, cy + g / 4},
                              {xl, cy - g / 4}, {cx - c / 2, yl}, {cx + c / 2, yl},
                              {xh, cy - g / 4}, {xh, cy + g / 4}, {cx + c / 2, yh}};
    for (int i = 0; i < 8; ++i)
        grown.AddLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
    grown.RotateAroundPoint(alpha, cx, cy);
    ReplaceElements(aList, grown);
    return true;
}

// Outward from the x axis by e: down below it, up otherwise.
double Outward(double y, double e) {
    return y < 0 ? y - e : y + e;
}

bool GrowOval(TBoardOutlineObjectList& aList, double e) {
    const int firstArc = aList.GetIndexOfFirstArc();
    const double rad = firstArc < 0 ? 0 : aList.GetRecord(firstArc)->Rad + e;
    if (firstArc >= 0 && !(rad > 0)) return false;
    const double alpha = aList.GetAngleOfFirstLine();
    double cx = 0, cy = 0;
    aList.GetCentroid(cx, cy);
    TBoardOutlineObjectList work;
    CopyElements(aList, work);
    work.RotateAroundPoint(-alpha, cx, cy);
    work.AddOffsetToList(-cx, -cy);
    for (const TOutlineObjectPtr& o : work) {
        if (o->Element == etLine) {
            const bool below = o->Y1 < 0;
            o->Y1 = below ? o->Y1 - e : o->Y1 + e;
            o->Y2 = below ? o->Y2 - e : o->Y2 + e;
        } else if (o->Element == etArc) {
            o->Rad = rad;
            o->Y1 = Outward(o->Y1, e);
            o->Y2 = Outward(o->Y2, e);
        }
    }
    work.AddOffsetToList(cx, cy);
    work.RotateAroundPoint(alpha, cx, cy);
    for (int i = 0; i < aList.Count(); ++i)
        aList.GetRecord(i)->UpdateFromObject(*work.GetRecord(i));
    return true;
}

bool GrowRoundedRectangle(TBoardOutlineObjectList& aList, double e) {
    const int firstArc = aList.GetIndexOfFirstArc();
    if (firstArc < 0) return false;
    const double R = aList.GetRecord(firstArc)->Rad;
    if (!(R + e > 0)) return false;
    const double alpha = aList.GetAngleOfFirstLine();
    double cx = 0, cy = 0, xl = 0, yl = 0, xh = 0, yh = 0;
    BoxInOwnFrame(aList, alpha, cx, cy, xl, yl, xh, yh);
    // The straight lengths between the corner arcs.
    const double d = (xh - xl) - 2 * R, g = (yh - yl) - 2 * R;
    xl -= e;
    yl -= e;
    xh += e;
    yh += e;
    const double r = R + e;
    TBoardOutlineObjectList grown;
    grown.SetOwnsObjects(true);
    grown.AddLine(cx + d / 2, yh, cx - d / 2, yh);
    grown.AddArc(0, 0, 0, 0, cx - d / 2, cy + g / 2, r, 90, 180);
    grown.AddLine(xl, cy + g / 2, xl, cy - g / 2);
    grown.AddArc(0, 0, 0, 0, cx - d / 2, cy - g / 2, r, 180, 270);
    grown.AddLine(cx - d / 2, yl, cx + d / 2, yl);
    grown.AddArc(0, 0, 0, 0, cx + d / 2, cy - g / 2, r, 270, 0);
    grown.AddLine(xh, cy - g / 2, xh, cy + g / 2);
    grown.AddArc(0, 0, 0, 0, cx + d / 2, cy + g / 2, r, 0, 90);
    grown.RotateAroundPoint(alpha, cx, cy);
    ReplaceElements(aList, grown);
    return true;
}

// The point at distance aRad from (xc, yc) in the direction of (x, y).
void OnRadius(double x, double y, double xc, double yc, double r, double aRad, double& ox, double& oy) {
    ox = xc + (x - xc) * aRad / r;
    oy = yc + (y - yc) * aRad / r;
}

bool GrowCastellatedRoundHole(TBoardOutlineObjectList& aList, double e) {
    // A half hole: one arc closed by one line.
    if (aList.Count() != 2) return false;
    const int lineIndex = aList.GetIndexOfFirstElementByType(etLine);
    const int arcIndex = aList.GetIndexOfFirstArc();
    if (lineIndex < 0 || arcIndex < 0) return false;
    const TOutlineObjectPtr arc = aList.GetRecord(arcIndex);
    const double r = arc->Rad, big = r + e;
    if (!(r > 0 && big > 0)) return false;
    // The ends of the arc moved along their radii to the grown circle: for a
    // half hole, outward by e along its diameter.
    double ex, ey, sx, sy;
    OnRadius(arc->X2, arc->Y2, arc->xc, arc->yc, r, big, ex, ey);
    OnRadius(arc->X1, arc->Y1, arc->xc, arc->yc, r, big, sx, sy);
    aList.Delete(lineIndex);
    aList.AddLine(arc->X2, arc->Y2, ex, ey);
    aList.AddArcExt(ex, ey, sx, sy, arc->xc, arc->yc, big, 0, 0, !arc->IsCW);
    aList.AddLine(sx, sy, arc->X1, arc->Y1);
    TakeProperties(aList, 1, *arc);
    return true;
}

bool GrowCastellatedSlot(TBoardOutlineObjectList& aList, double e, double aTol) {
    // A half slot: one arc, its two parallel sides and the line that closes it.
    const int arcIndex = aList.GetIndexOfFirstArc();
    if (arcIndex < 0) return false;
    const TOutlineObject& arc = *aList.GetRecord(arcIndex);
    const double big = arc.Rad + e;
    if (!(arc.Rad > 0 && big > 0)) return false;
    // In the arc's frame the centre is the origin and the start lies right of the end.
    const double xc = arc.xc, yc = arc.yc;
    const double turn = TBoardOutlineObjectList::CalculateAngle(arc.X1, arc.Y1, arc.X2, arc.Y2, 0);
    TBoardOutlineObjectList work;
    CopyElements(aList, work);
    work.RotateAroundPoint(-turn, xc, yc);
    work.AddOffsetToList(-xc, -yc);

    auto horizontal = [&](const TOutlineObject& o) {
        return TBoardOutlineObjectList::PointEqual(o.Y1, o.Y2, aTol);
    };
    int closing = -1, left = -1, right = -1;
    for (int i = 0; i < work.Count(); ++i)
        if (work.GetRecord(i)->Element == etLine && horizontal(*work.GetRecord(i))) {
            closing = i;
            break;
        }
    for (int i = 0; i < work.Count(); ++i) {
        const TOutlineObject& o = *work.GetRecord(i);
        if (i == closing || o.Element != etLine || horizontal(o)) continue;
        const double mid = (o.X1 + o.X2) / 2;
        if (mid < 0 && left < 0) left = i;
        if (mid > 0 && right < 0) right = i;
    }
    if (closing < 0 || left < 0 || right < 0) return false;

    const TOutlineObjectPtr L = work.GetRecord(left), R = work.GetRecord(right);
    const TOutlineObjectPtr workArc = work.GetRecord(arcIndex);
    work.Delete(closing);
    const int added = work.Count();
    work.AddLine(L->X2, L->Y2, L->X2 - e, L->Y2);
    work.AddLine(L->X2 - e, L->Y2, L->X1 - e, L->Y1);
    work.AddArcExt(L->X1 - e, L->Y1, R->X2 + e, R->Y2, 0, 0, big, 0, 0, !workArc->IsCW);
    work.AddLine(R->X2 + e, R->Y2, R->X1 + e, R->Y1);
    work.AddLine(R->X1 + e, R->Y1, R->X1, R->Y1);
    TakeProperties(work, added, *workArc);
    work.AddOffsetToList(xc, yc);
    work.RotateAroundPoint(turn, xc, yc);
    TakeElements(aList, work);
    return true;
}

} // namespace

int TBoardOutlineObjectList::GetIndexOfFirstElementByType(TElementType aElementType) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Element == aElementType) return i;
    return -1;
}

int TBoardOutlineObjectList::GetIndexOfFirstArc() const {
    return GetIndexOfFirstElementByType(etArc);
}

double TBoardOutlineObjectList::GetAngleOfFirstLine() const {
    const int i = GetIndexOfFirstElementByType(etLine);
    if (i < 0) return 0;
    const TOutlineObject& line = *GetRecord(i);
    return CalculateAngle(line.X1, line.Y1, line.X2, line.Y2, 0);
}

void TBoardOutlineObjectList::ExpandRectangularShape(double aExpansion) {
    GrowRectangle(*this, aExpansion);
}

void TBoardOutlineObjectList::ExpandSquareShape(double aExpansion) {
    ExpandRectangularShape(aExpansion);
}

void TBoardOutlineObjectList::ExpandEightSidedShape(double aExpansion) {
    GrowEightSided(*this, aExpansion);
}

void TBoardOutlineObjectList::ExpandOctagonalShape(double aExpansion) {
    ExpandEightSidedShape(aExpansion);
}

void TBoardOutlineObjectList::ExpandOvalShape(double aExpansion) {
    GrowOval(*this, aExpansion);
}

void TBoardOutlineObjectList::ExpandRoundedRectangleShape(double aExpansion) {
    GrowRoundedRectangle(*this, aExpansion);
}

void TBoardOutlineObjectList::ExpandCastellatedRoundHole(double aExpansion) {
    GrowCastellatedRoundHole(*this, aExpansion);
}

void TBoardOutlineObjectList::ExpandCastellatedSlot(double aExpansion, double aTol) {
    GrowCastellatedSlot(*this, aExpansion, aTol);
}

namespace {

bool IsOval(TBoardOutlineObjectList& aShape) {
    aShape.CountElements();
    return aShape.Count() == 4 && aShape.ArcCount == 2 && aShape.LineCount == 2;
}

} // namespace

void TBoardOutlineObjectList::ExpandHolesByCopperThickness(double aCopperThickness) {
    TOutlineLists shapes;
    shapes.SetOwnsObjects(true);
    CreateShapesWithErrorList(0, shapes);
    if (shapes.Count() == 0) return;
    // An open chain among closed ones is dropped by the shape building: the
    // list then stays as it was rather than lose it.
    if (CountElementsinLists(shapes) != Count()) return;
    for (int i = 0; i < shapes.Count(); ++i) {
        TBoardOutlineObjectList& shape = *shapes[i];
        if (shape.Count() == 1 && shape.GetRecord(0)->Element == etHole) {
            TOutlineObject& hole = *shape.GetRecord(0);
            const double rad = hole.Rad + aCopperThickness;
            if (rad > 0) BecomeCircle(hole, rad);
        } else if (shape.Count() == 4) {
            if (IsOval(shape))
                GrowOval(shape, aCopperThickness);
            else if (shape.ContainsLinesOnly())
                GrowRectangle(shape, aCopperThickness);
        }
    }
    TBoardOutlineObjectList own;
    own.AddListProperties(*this);
    Clear();
    MoveObjectsFromLists(shapes);
    AddListProperties(own);
    CountLoops();
}

void TBoardOutlineObjectList::CreatePlatingInserts(double aCopperThickness, double aTol,
                                                   TOutlineLists& Lists) const {
    const double t = aCopperThickness;
    // Only the shapes this call appends: lists already in Lists stay as they are.
    const int first = Lists.Count();
    CreateShapesWithErrorList(aTol, Lists);
    for (int i = first; i < Lists.Count(); ++i) {
        TBoardOutlineObjectList& shape = *Lists[i];
        const int n = shape.Count();
        // The shrunken copy of a closed outline is its second loop.
        auto appendInner = [&shape](TBoardOutlineObjectList& inner) {
            const int label = shape.GetRecord(0)->LoopLabel + 1;
            for (const TOutlineObjectPtr& o : inner)
                o->LoopLabel = label;
            shape.AddDataFromList(inner);
        };
        TBoardOutlineObjectList copy;
        CopyElements(shape, copy);
        if (n == 1) {
            TOutlineObject& hole = *shape.GetRecord(0);
            if (hole.Element != etCircle && hole.Element != etHole) continue;
            BecomeCircle(hole, hole.Rad);
            // No ring when the plating fills the hole.
            if (!(t < hole.Rad)) continue;
            BecomeCircle(*copy.GetRecord(0), hole.Rad - t);
            appendInner(copy);
        } else if (n == 4) {
            shape.CountElements();
            if (shape.ArcCount == 2) {
                shape.ReverseArcs();
                copy.ReverseArcs();
                if (GrowOval(copy, -t)) appendInner(copy);
            } else if (shape.ContainsLinesOnly()) {
                if (GrowRectangle(copy, -t)) appendInner(copy);
            } else if (shape.ArcCount == 1) {
                shape.ReverseArcs();
                copy.ReverseArcs();
                if (GrowCastellatedSlot(copy, -t, aTol)) TakeElements(shape, copy);
            }
        } else if (n == 2 && shape.GetIndexOfFirstArc() >= 0) {
            shape.ReverseArcs();
            copy.ReverseArcs();
            if (GrowCastellatedRoundHole(copy, -t)) TakeElements(shape, copy);
        }
    }
}
