// Joining two arcs of an outline list at one common point.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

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
        const double gx = (A.X2 + B.X1) / 2.0;
        const double gy = (A.Y2 + B.Y1) / 2.0;
        const double da = DistanceBetweenPoints(xa, ya, gx, gy);
        const double db = DistanceBetweenPoints(xb, yb, gx, gy);
        if (db < da) {
            jx = xb;
            jy = yb;
        } else {
            jx = xa;
            jy = ya;
        }
    }

    A.X2 = jx;
    A.Y2 = jy;
    B.X1 = jx;
    B.Y1 = jy;

    tmp.AddOffsetToList(xc1, yc1);
    tmp.RotateAroundPoint(theta, xc1, yc1);

    E1->AsssignFromObject(A);
    E2->AsssignFromObject(B);
    return true;
}
