// Joining two arcs of an outline list at one common point.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

namespace {

// Moves an arc's centre onto the perpendicular bisector of its chord (the
// nearest point there), so that both its ends lie on its circle again.
void CentreArcOnItsEnds(TOutlineObject& Arc) {
    const double dx = Arc.X2 - Arc.X1, dy = Arc.Y2 - Arc.Y1;
    const double chord = std::sqrt(dx * dx + dy * dy);
    if (!(chord > 0)) return;
    const double ux = dx / chord, uy = dy / chord;
    const double mx = (Arc.X1 + Arc.X2) / 2.0, my = (Arc.Y1 + Arc.Y2) / 2.0;
    const double along = (Arc.xc - mx) * ux + (Arc.yc - my) * uy;
    Arc.xc -= along * ux;
    Arc.yc -= along * uy;
    Arc.Rad = DistanceBetweenPoints(Arc.xc, Arc.yc, Arc.X1, Arc.Y1);
}

} // namespace

bool TBoardOutlineObjectList::JoinArcsAtIntersectionPointExt(int aIndex1, int aIndex2, double aTol,
                                                             bool aTouching) {
    const TOutlineObjectPtr& E1 = GetRecord(aIndex1);
    const TOutlineObjectPtr& E2 = GetRecord(aIndex2);

    // Work on copies in a frame where the first centre is the origin and the
    // second centre lies on the +x axis.
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    tmp.AddFromRecord(*E1);
    tmp.AddFromRecord(*E2);
    TOutlineObject& A = *tmp.GetRecord(0);
    TOutlineObject& B = *tmp.GetRecord(1);
    if (A.Element != etArc || B.Element != etArc) return false;

    const double xc1 = A.xc;
    const double yc1 = A.yc;
    tmp.AddOffsetToList(-xc1, -yc1);
    double theta = TOutlineObject::CalculateAngle(B.xc, B.yc, A.xc, A.yc, aTol);
    if (theta < 0) theta = 0;
    tmp.RotateAroundPoint(-theta, A.xc, A.yc);

    const double R1 = A.Rad;
    const double R2 = B.Rad;
    const double d = DistanceBetweenPoints(A.xc, A.yc, B.xc, B.yc);

    double jx = 0, jy = 0;
    if (d == 0) {
        // Concentric arcs: only arcs on one circle have a joint, the point of
        // the circle towards the middle of the gap.
        if (!SameValue(R1, R2, aTol)) return false;
        const double mx = (A.X2 + B.X1) / 2.0 - A.xc;
        const double my = (A.Y2 + B.Y1) / 2.0 - A.yc;
        const double m = std::sqrt(mx * mx + my * my);
        if (m == 0) {
            jx = A.X2;
            jy = A.Y2;
        } else {
            jx = A.xc + R1 * mx / m;
            jy = A.yc + R1 * my / m;
        }
    } else if (aTouching) {
        jx = A.xc + R1;
        jy = A.yc;
    } else {
        // Of the two intersection points take the one nearest the gap, so that
        // clockwise chains (cut-outs) join as well as counter-clockwise ones.
        double xa = 0, ya = 0, xb = 0, yb = 0;
        CircleCircleIntersection(A.xc, A.yc, R1, B.xc, B.yc, R2, xa, ya, xb, yb);
        const double mx = (A.X2 + B.X1) / 2.0;
        const double my = (A.Y2 + B.Y1) / 2.0;
        const double da = DistanceBetweenPoints(xa, ya, mx, my);
        const double db = DistanceBetweenPoints(xb, yb, mx, my);
        if (db < da) {
            jx = xb;
            jy = yb;
        } else {
            jx = xa;
            jy = ya;
        }
    }

    // A joint can lie no farther from the gap than the gap is long: circles
    // that touch from inside or nearly share a centre meet, if at all, on
    // the far side, and joining there would turn the arcs across the circle.
    // Such arcs are joined in the middle of the gap, each arc's centre moved
    // by a fraction of the gap so that its circle passes through its ends.
    const double gx = (A.X2 + B.X1) / 2.0;
    const double gy = (A.Y2 + B.Y1) / 2.0;
    const double gap = DistanceBetweenPoints(A.X2, A.Y2, B.X1, B.Y1);
    const bool atGap = !(DistanceBetweenPoints(jx, jy, gx, gy) <= gap + aTol);
    if (atGap) {
        jx = gx;
        jy = gy;
    }

    A.X2 = jx;
    A.Y2 = jy;
    B.X1 = jx;
    B.Y1 = jy;
    if (atGap) {
        CentreArcOnItsEnds(A);
        CentreArcOnItsEnds(B);
    }

    tmp.AddOffsetToList(xc1, yc1);
    tmp.RotateAroundPoint(theta, xc1, yc1);

    E1->AsssignFromObject(A);
    E2->AsssignFromObject(B);
    return true;
}
