// Finding and closing small gaps between consecutive elements of closed
// outlines: a loop-by-loop end-point correction, wrappers around the pair
// gap closing of shape building, and gap counters.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

namespace {

// |dx| and |dy| at most t.
bool Within(double xa, double ya, double xb, double yb, double t) {
    return std::fabs(xa - xb) <= t && std::fabs(ya - yb) <= t;
}

// The joint of two arcs a then b whose ends lie within t of each other:
// their circles' touching point or the intersection near a's end. False (the
// pair left open) when the circles do not meet: apart, one inside the other,
// or concentric.
bool CorrectArcPair(TOutlineObject& a, TOutlineObject& b, double t) {
    const double d = DistanceBetweenPoints(a.xc, a.yc, b.xc, b.yc);
    if (d > a.Rad + b.Rad) {
        a.Comment = "Arcs do not intersect : " + FloatToStr(a.xc) + "," + FloatToStr(a.yc) + " | " +
                    FloatToStr(b.xc) + "," + FloatToStr(b.yc);
        return false;
    }
    if (d == 0 || d < std::fabs(a.Rad - b.Rad)) return false;
    double jx, jy;
    if (CompareValue(d, a.Rad + b.Rad, t) == 0) {
        const double ang = TOutlineObject::CalculateAngle(a.xc, a.yc, b.xc, b.yc, 0) * GeomPi / 180;
        jx = static_cast<double>(Round(b.xc + b.Rad * std::cos(ang)));
        jy = static_cast<double>(Round(b.yc + b.Rad * std::sin(ang)));
        if (!Within(a.X2, a.Y2, jx, jy, t)) return false;
    } else {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        CircleCircleIntersection(a.xc, a.yc, a.Rad, b.xc, b.yc, b.Rad, x1, y1, x2, y2);
        if (Within(a.X2, a.Y2, x1, y1, t))
            jx = x1, jy = y1;
        else if (Within(a.X2, a.Y2, x2, y2, t))
            jx = x2, jy = y2;
        else
            return false;
    }
    a.X2 = b.X1 = jx;
    a.Y2 = b.Y1 = jy;
    return true;
}

// The end-point correction of one pair; True when a's end and b's start are
// now the same point.
bool CorrectPair(TOutlineObject& a, TOutlineObject& b, double t) {
    if (!Within(a.X2, a.Y2, b.X1, b.Y1, t)) return false;
    if (b.Element == etLine && (a.Element == etLine || a.Element == etArc)) {
        b.X1 = a.X2;
        b.Y1 = a.Y2;
    } else if (a.Element == etLine && b.Element == etArc) {
        a.X2 = b.X1;
        a.Y2 = b.Y1;
    } else {
        CorrectArcPair(a, b, t);
    }
    return a.X2 == b.X1 && a.Y2 == b.Y1;
}

} // namespace

bool TBoardOutlineObjectList::CorrectEndPoints(double tolerance) {
    CountLoops();
    const std::string name = ListName;
    TBoardOutlineObjectList collected;
    collected.SetOwnsObjects(true);
    // Loop by loop over the labels the elements carry, so that no element is
    // left behind whatever order or labels the loops come in.
    for (int label : LoopLabelsInUse()) {
        TBoardOutlineObjectList loop;
        loop.SetOwnsObjects(true);
        GetLoopByIndex(label, loop);
        const int n = loop.Count();
        if (n >= 2)
            for (int k = 0; k < n; ++k)
                CorrectPair(*loop.GetRecord(k), *loop.GetRecord((k + 1) % n), tolerance);
        collected.AddFromList(loop);
    }
    Clear();
    AddListProperties(collected);
    for (const TOutlineObjectPtr& o : collected)
        Add(o);
    ListName = name;
    return MakeListWithTolerance(*this, 0, 0);
}

int TBoardOutlineObjectList::CloseGapsInSingleShapeList(TBoardOutlineObjectList& aList, double aTolerance) {
    const int n = aList.Count();
    if (n < 2) return 0;
    int open = 0;
    for (int k = 0; k < n; ++k)
        if (!CloseGapBetweenAdjacentElements(k, (k + 1) % n, aTolerance, aList)) ++open;
    return open;
}

int TBoardOutlineObjectList::FixSingleShape(double aTol) {
    TBoardOutlineObjectList copy;
    copy.SetOwnsObjects(true);
    copy.AddDataFromList(*this);
    const int open = CloseGapsInSingleShapeList(copy, aTol);
    if (open == 0) {
        Clear();
        for (const TOutlineObjectPtr& o : copy)
            Add(o);
    }
    return open;
}

bool TBoardOutlineObjectList::ReCalculateEndPoints(double aTolerance) {
    TOutlineLists shapes;
    if (!CreateShapes(aTolerance, aTolerance, shapes)) return false;
    int open = 0;
    for (const TBoardOutlineObjectListPtr& shape : shapes)
        open += CloseGapsInSingleShapeList(*shape, aTolerance);
    if (open > 0) return false;
    Clear();
    for (const TBoardOutlineObjectListPtr& shape : shapes)
        AddDataFromList(*shape);
    return true;
}

int TBoardOutlineObjectList::CheckForGapsSimple(double aTol) {
    const int n = Count();
    if (n < 2) return 0;
    int gaps = 0;
    for (int k = 0; k < n; ++k) {
        TOutlineObject& a = *GetRecord(k);
        const TOutlineObject& b = *GetRecord((k + 1) % n);
        if (!Within(a.X2, a.Y2, b.X1, b.Y1, aTol)) {
            a.IsVia = true;
            ++gaps;
        }
    }
    return gaps;
}

int TBoardOutlineObjectList::CheckForGapsExtended(double aTolerance) const {
    const int n = Count();
    if (n < 2) return 0;
    int gaps = 0;
    for (int k = 0; k < n; ++k) {
        const TOutlineObject& a = *GetRecord(k);
        const TOutlineObject& b = *GetRecord((k + 1) % n);
        if (CompareValue(a.X2, b.X1, aTolerance) != 0 || CompareValue(a.Y2, b.Y1, aTolerance) != 0) {
            Prompts().ShowMessage(FloatToStr(std::fabs(a.X2 - b.X1)) + " ; " +
                                  FloatToStr(std::fabs(a.Y2 - b.Y1)));
            ++gaps;
        }
    }
    return gaps;
}
