// Outlines of pad and hole shapes given by their sizes: ovals.

#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

void TBoardOutlineObjectList::CreateOvalShape(double x, double y, double Xsize, double Ysize, double aRot,
                                              bool /*aTop*/) {
    const double hx = Xsize / 2, hy = Ysize / 2;
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    tmp.AddLine(x + hx, y + hy, x - hx, y + hy);
    tmp.AddArc(0, 0, 0, 0, x - hx, y, hy, 90, 270);
    tmp.AddLine(x - hx, y - hy, x + hx, y - hy);
    tmp.AddArc(0, 0, 0, 0, x + hx, y, hy, 270, 90);
    tmp.RotateAroundPoint(aRot, x, y);
    AddDataFromList(tmp);
}

void TBoardOutlineObjectList::AddAltiumOvalShape(double x, double y, double Xsize, double Ysize, double aRot,
                                                 bool aTop) {
    if (Xsize == 0 || Ysize == 0) return;
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    if (Xsize > Ysize)
        tmp.CreateOvalShape(x, y, Xsize - Ysize, Ysize, 0, aTop);
    else
        tmp.CreateOvalShape(x, y, Ysize - Xsize, Xsize, 90, aTop);
    // The side is the list's own.
    if (Top)
        tmp.RotateAroundPoint(-aRot, x, y);
    else
        tmp.TransformFromBottomForAltiumAscii(-aRot, x, y);
    AddDataFromList(tmp);
}

void TBoardOutlineObjectList::AddOvalShape(double p1x, double p1y, double p2x, double p2y, double p3x,
                                           double p3y, double p4x, double p4y, double p5x, double p5y,
                                           double p6x, double p6y, double aTol) {
    // A half circle from (xs, ys) to (xe, ye) about (cx, cy).
    auto halfCircle = [&](double xs, double ys, double xe, double ye, double cx, double cy) {
        const double start = TOutlineObject::CalculateAngle(xs, ys, cx, cy, aTol);
        AddArc(xs, ys, xe, ye, cx, cy, DistanceBetweenPoints(xs, ys, cx, cy), start, start + 180);
    };
    halfCircle(p1x, p1y, p5x, p5y, p6x, p6y);
    AddLine(p5x, p5y, p4x, p4y);
    halfCircle(p4x, p4y, p2x, p2y, p3x, p3y);
    AddLine(p2x, p2y, p1x, p1y);
}
