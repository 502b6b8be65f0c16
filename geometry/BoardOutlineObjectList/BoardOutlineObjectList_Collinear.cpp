// Fewer elements for the same outline: runs of lines in one direction become
// one line, adjacent arcs of one circle become one arc, and two arcs are made
// to meet at the circle intersection on the side where they lie.

#include <cmath>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

// Both lines are copied and the copies are turned about aLine1's start by minus aLine1's angle, so
// the gradients are compared relative to aLine1's direction rather than the axes. Neither input is
// changed, and the result is true when CompareValue finds the two gradients within
// aGradientTolerance.
bool TBoardOutlineObjectList::CompareLineGradients(const TOutlineObject& aLine1, const TOutlineObject& aLine2,
                                                   double aGradientTolerance) {
    const double a = aLine1.CalculateAngleOfLineExt(0);
    TOutlineObject c1, c2;
    c1.AsssignFromObject(aLine1);
    c2.AsssignFromObject(aLine2);
    c1.RotateObject(aLine1.X1, aLine1.Y1, -a);
    c2.RotateObject(aLine1.X1, aLine1.Y1, -a);
    return CompareValue(c1.CalcGradient(), c2.CalcGradient(), aGradientTolerance) == 0;
}

int TBoardOutlineObjectList::JoinAdjacentLinesWithSameGradientExt(double aGradTolerance) {
    if (Count() < 2 || !ContainsLinesOnly()) return 0;
    TBoardOutlineObjectList joined;
    joined.SetOwnsObjects(true);
    joined.AddFromRecord(*GetRecord(0));
    int merged = 0;
    // Each line is compared with the last line of the joined list as it has grown so far, not with
    // its own predecessor. A match moves that line's end to this line's end, so a run of n lines
    // in one direction becomes one line and counts n - 1 merges.
    for (int i = 1; i < Count(); ++i) {
        const TOutlineObject& line = *GetRecord(i);
        TOutlineObject& last = *joined.GetRecord(joined.Count() - 1);
        if (CompareLineGradients(last, line, aGradTolerance)) {
            last.X2 = line.X2;
            last.Y2 = line.Y2;
            ++merged;
        } else {
            joined.AddLine(line.X1, line.Y1, line.X2, line.Y2);
        }
    }
    // The joined list replaces the contents only after the whole walk, so GetRecord(i) reads the
    // original lines throughout.
    Clear();
    MoveObjectsFromList(joined);
    return merged;
}

void TBoardOutlineObjectList::JoinLinesWithSameGradient() {
    // At most four passes at tolerance 0.05. A pass that merges nothing ends the loop early.
    for (int pass = 0; pass < 4; ++pass)
        if (JoinAdjacentLinesWithSameGradientExt(0.05) == 0) break;
}

// Unlike the Ext form, the raw gradient of each run's first line is taken once and every following
// line is compared with it. The list is changed in place, and the last line is never joined to the
// first.
int TBoardOutlineObjectList::JoinAdjacentLinesWithSameGradient() {
    if (!ContainsLinesOnly()) return 0;
    int removed = 0;
    int i = 0;
    while (i < Count()) {
        TOutlineObject& first = *GetRecord(i);
        const double g = first.CalcGradient();
        while (i + 1 < Count() && CompareValue(GetRecord(i + 1)->CalcGradient(), g, 0.05) == 0) {
            first.X2 = GetRecord(i + 1)->X2;
            first.Y2 = GetRecord(i + 1)->Y2;
            Delete(i + 1);
            ++removed;
        }
        ++i;
    }
    return removed;
}

void TBoardOutlineObjectList::JoinAdjacentLinesWithSameGradientForLists(const TOutlineLists& Lists) {
    for (const TBoardOutlineObjectListPtr& l : Lists)
        l->JoinAdjacentLinesWithSameGradient();
}

void TBoardOutlineObjectList::JoinAdjacentArcsWithSameRadius(double aTol) {
    if (!ContainsArcs()) return;
    std::vector<int> removed;
    for (int i = 0; i + 1 < Count(); ++i) {
        TOutlineObject& a = *GetRecord(i);
        const TOutlineObject& b = *GetRecord(i + 1);
        // One arc only when both lie on one circle and run the same way (two
        // equal radii about different centres are an S-bend).
        if (a.Element != etArc || b.Element != etArc) continue;
        if (CompareValue(a.Rad, b.Rad, aTol) != 0 || !SamePoint(a.xc, a.yc, b.xc, b.yc, aTol) ||
            a.IsCW != b.IsCW)
            continue;
        a.X2 = b.X2;
        a.Y2 = b.Y2;
        a.EndAngle = b.EndAngle;
        removed.push_back(i + 1);
        // Stepping past b means three arcs in a row on one circle end as two: the first pair
        // joins, and the third is next compared with the fourth.
        ++i; // joined in pairs
    }
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        Delete(*it);
}

// Works on copies of the two elements in a scratch list and writes them back only at the end.
// Returns false, leaving both unchanged, when either element is not an arc.
bool TBoardOutlineObjectList::JointArcsAtIntersectionPoint(int aIndex1, int aIndex2) {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddFromRecord(*GetRecord(aIndex1));
    work.AddFromRecord(*GetRecord(aIndex2));
    TOutlineObject& A = *work.GetRecord(0);
    TOutlineObject& B = *work.GetRecord(1);
    if (A.Element != etArc || B.Element != etArc) return false;
    // A's centre is taken before the scratch list is moved. Turning about that centre and then
    // shifting by -cy puts the centre at height 0, so the sign of a y value tells the side of the
    // horizontal line through it.
    const double cx = A.xc, cy = A.yc;
    const double theta = TOutlineObject::CalculateAngle(B.xc, B.yc, cx, cy, 0);
    work.RotateAroundPoint(-theta, cx, cy);
    work.AddOffsetToList(0, -cy);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CircleCircleIntersection(A.xc, A.yc, A.Rad, B.xc, B.yc, B.Rad, x1, y1, x2, y2);
    // w is the mean height of the four end points in that frame. Ends at heights 2, 3, 1 and 2
    // give w = 2, which picks the intersection with y > 0; a w of zero or below picks the one with
    // y < 0.
    const double w = (A.Y1 + A.Y2 + B.Y1 + B.Y2) / 4;
    double jx, jy;
    if (w > 0) {
        if (y1 > 0)
            jx = x1, jy = y1;
        else
            jx = x2, jy = y2;
    } else {
        if (y1 < 0)
            jx = x1, jy = y1;
        else
            jx = x2, jy = y2;
    }
    // A's end with the larger x and B's end with the smaller x move to the joint. On a tie, X2/Y2
    // is the point moved for either arc.
    if (A.X1 > A.X2)
        A.X1 = jx, A.Y1 = jy;
    else
        A.X2 = jx, A.Y2 = jy;
    if (B.X2 > B.X1)
        B.X1 = jx, B.Y1 = jy;
    else
        B.X2 = jx, B.Y2 = jy;
    work.AddOffsetToList(0, cy);
    work.RotateAroundPoint(theta, cx, cy);
    GetRecord(aIndex1)->AsssignFromObject(A);
    GetRecord(aIndex2)->AsssignFromObject(B);
    return true;
}
