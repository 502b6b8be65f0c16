// Ready-made shapes appended to an outline list: rectangles from boxes,
// octagons, the pad outlines of the PADS board format, and text elements.

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

// ------------------------------------------------- rectangles from a box

void TBoardOutlineObjectList::ListToBoundingRectangle() {
    // The box is measured before ClearList empties the list, which is then replaced by the box as
    // a rectangle from AddRectangleAsLines at angle 0.
    double xl = 0, yl = 0, xh = 0, yh = 0;
    GetBoundingRectangle(xl, yl, xh, yh);
    ClearList();
    AddRectangleAsLines(xl, yl, xh, yh, 0);
}

// Unlike ListToBoundingRectangle, the box becomes a single etRectangle element, and the list is
// emptied with Clear.
void TBoardOutlineObjectList::MakeBoundingRectangle() {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    GetBoundingRectangle(xl, yl, xh, yh);
    Clear();
    AddBoundingRectangle(xl, yl, xh, yh);
}

int TBoardOutlineObjectList::AddBoundingRectangle(double xl, double yl, double xh, double yh) {
    // The corners go in X1, Y1 and X2, Y2; the index is whatever Add returns.
    return Add(std::make_shared<TOutlineObject>(etRectangle, xl, yl, xh, yh, 0, 0, 0, 0, 0, false));
}

void TBoardOutlineObjectList::AddFromBoundingRectangle(const TBoardOutlineObjectList& aList) {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    aList.GetBoundingRectangle(xl, yl, xh, yh);
    AddBoundingRectangle(xl, yl, xh, yh);
    AddListProperties(aList);
}

void TBoardOutlineObjectList::OutlineFromLists(const TOutlineLists& aLists) {
    // Nothing is added when there are no lists.
    if (aLists.Count() == 0) return;
    double xl = 0, yl = 0, xh = 0, yh = 0;
    for (int i = 0; i < aLists.Count(); ++i) {
        double lxl = 0, lyl = 0, lxh = 0, lyh = 0;
        aLists[i]->GetBoundingRectangle(lxl, lyl, lxh, lyh);
        // The first list's box seeds the union and later ones widen it: (0,0)-(2,2) and
        // (1,-1)-(5,1) give (0,-1)-(5,2).
        if (i == 0) {
            xl = lxl;
            yl = lyl;
            xh = lxh;
            yh = lyh;
            continue;
        }
        xl = std::min(xl, lxl);
        yl = std::min(yl, lyl);
        xh = std::max(xh, lxh);
        yh = std::max(yh, lyh);
    }
    AddRectangleAsLines(xl, yl, xh, yh, 0);
}

void TBoardOutlineObjectList::AddRectangle(double length, double width) {
    // Corner at the origin, with length along x and width along y.
    AddRectangleAsLines(0, 0, length, width, 0);
}

// --------------------------------------------- shapes about a centre

void TBoardOutlineObjectList::AddOctagon(double x, double y, double Xsize, double Ysize,
                                         double AngleInDegrees) {
    // Zero sizes add nothing. A 4 by 4 octagon at the origin has h = 2 and q = 1, so its first
    // line runs from (2,-1) to (2,1); the index wrap (i + 1) % 8 makes the eighth line close back
    // to the first corner.
    if (Xsize == 0 || Ysize == 0) return;
    const double h = Xsize / 2;
    const double q = Ysize / 4;
    // The corners counter-clockwise from the lower end of the right flat.
    const double px[8] = {x + h, x + h, x + q, x - q, x - h, x - h, x - q, x + q};
    const double py[8] = {y - q, y + q, y + h, y + h, y + q, y - q, y - h, y - h};
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    for (int i = 0; i < 8; ++i)
        tmp.AddLine(px[i], py[i], px[(i + 1) % 8], py[(i + 1) % 8]);
    // Built and rotated in a temporary list, so the list's existing elements do not turn with it.
    tmp.RotateAroundPoint(AngleInDegrees, x, y);
    AddDataFromList(tmp);
}

void TBoardOutlineObjectList::AddRoundedRectangle(double x, double y, double Xsize, double Ysize,
                                                  double AngleInDegrees, double CornerRadiusPercent,
                                                  bool aTop) {
    if (Xsize == 0 || Ysize == 0) return;
    // The longer side runs along x.
    double L = Xsize, S = Ysize, angle = AngleInDegrees;
    // Xsize 2 and Ysize 6 become L = 6 and S = 2, with 90 added to the angle. At 50 percent R is
    // 0.5, so a = 2.5 and b = 0.5; 100 percent makes b zero, leaving semicircular ends.
    if (Xsize < Ysize) {
        std::swap(L, S);
        angle += 90;
    }
    const double R = S / 2 * CornerRadiusPercent / 100;
    const double a = L / 2 - R, b = S / 2 - R;
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    // With no corner radius, the rectangle is built already turned by the angle. Otherwise the
    // chain is turned afterwards, and a bottom shape goes through
    // TransformFromBottomForAltiumAscii with the negated angle.
    if (R == 0) {
        tmp.AddRectangleAsLines(x + L / 2, y + S / 2, x - L / 2, y - S / 2, angle);
    } else {
        // One chain counter-clockwise from the right side; the arcs get their
        // end points from centre, radius and angles.
        tmp.AddLine(x + L / 2, y - b, x + L / 2, y + b);
        tmp.AddArc(0, 0, 0, 0, x + a, y + b, R, 0, 90);
        tmp.AddLine(x + a, y + S / 2, x - a, y + S / 2);
        tmp.AddArc(0, 0, 0, 0, x - a, y + b, R, 90, 180);
        tmp.AddLine(x - L / 2, y + b, x - L / 2, y - b);
        tmp.AddArc(0, 0, 0, 0, x - a, y - b, R, 180, 270);
        tmp.AddLine(x - a, y - S / 2, x + a, y - S / 2);
        tmp.AddArc(0, 0, 0, 0, x + a, y - b, R, 270, 0);
        if (aTop)
            tmp.RotateAroundPoint(angle, x, y);
        else
            tmp.TransformFromBottomForAltiumAscii(-angle, x, y);
    }
    AddDataFromList(tmp);
}

// -------------------------------------------------- PADS pad outlines

void TBoardOutlineObjectList::AddPadsPadShape(double aX, double aY, double aWidth, double aLength,
                                              double aCornerRadius) {
    // A zero radius adds nothing, and a negative one cuts the corners with straight lines of its
    // magnitude instead of arcs. aLength runs along x and aWidth along y, and the chain goes
    // counter-clockwise from the top edge's right end.
    if (aCornerRadius == 0) return;
    const double r = std::fabs(aCornerRadius);
    const double xr = aX + aLength / 2 - r, xl = aX - aLength / 2 + r;
    const double yu = aY + aWidth / 2 - r, yd = aY - aWidth / 2 + r;
    const double top = aY + aWidth / 2, bottom = aY - aWidth / 2;
    const double left = aX - aLength / 2, right = aX + aLength / 2;
    const bool arcs = aCornerRadius > 0;
    // A corner from (x1, y1) to (x2, y2) about (cx, cy), from angle a0 to a1.
    auto corner = [&](double x1, double y1, double x2, double y2, double cx, double cy, double a0,
                      double a1) {
        if (arcs)
            AddArc(x1, y1, x2, y2, cx, cy, r, a0, a1);
        else
            AddLine(x1, y1, x2, y2);
    };
    AddLine(xr, top, xl, top);
    corner(xl, top, left, yu, xl, yu, 90, 180);
    AddLine(left, yu, left, yd);
    corner(left, yd, xl, bottom, xl, yd, 180, 270);
    AddLine(xl, bottom, xr, bottom);
    // This corner's angles run from 270 to 0, wrapping through 360.
    corner(xr, bottom, right, yd, xr, yd, 270, 0);
    AddLine(right, yd, right, yu);
    corner(right, yu, xr, top, xr, yu, 0, 90);
}

void TBoardOutlineObjectList::AddPadsOvalShape(double aX, double aY, double aWidth, double aLength) {
    // The ends are semicircles of radius aWidth/2, joined by straight sides aLength - aWidth long:
    // length 10 and width 4 give sides from x = 3 to -3 at y = ±2, with arcs centred at (±3, 0).
    const double a = aLength / 2 - aWidth / 2;
    const double R = aWidth / 2;
    AddLine(aX + a, aY + R, aX - a, aY + R);
    AddArcExt(aX - a, aY + R, aX - a, aY - R, aX - a, aY, R, 90, 270, false);
    AddLine(aX - a, aY - R, aX + a, aY - R);
    AddArcExt(aX + a, aY - R, aX + a, aY + R, aX + a, aY, R, 270, 90, false);
}

// ---------------------------------------------------------------- text

void TBoardOutlineObjectList::AddTextToList(TBoardOutlineObjectList& List) const {
    // Count taken first, so copying into this list itself adds each text once.
    const int n = Count();
    // Only etText elements are copied, each through AddFromRecord.
    for (int i = 0; i < n; ++i)
        if (GetRecord(i)->Element == etText) List.AddFromRecord(*GetRecord(i));
}

void TBoardOutlineObjectList::TextElementsToList(TBoardOutlineObjectList& List) const {
    AddTextToList(List);
}

int TBoardOutlineObjectList::AddTextObjectToListAsIdfSketchText(TOutlineObject& aObj) {
    // The rotation travels in Rad; the anchor is the text's own.
    const int index = Add(
        std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, aObj.xc, aObj.yc, aObj.StartAngle, 0, 0, false));
    // Returns -1 when Add gives a negative index; nothing else is changed then.
    if (index < 0) return -1;
    TOutlineObject& text = *GetRecord(index);
    text.AddProperties(aObj);
    // The Arial default is written into aObj itself, after AddProperties has run. The comment then
    // reads Comment|RefDes|font|angle to two decimals|layer|justification, in that order.
    if (aObj.FontName.empty()) aObj.FontName = "Arial";
    text.Comment = aObj.Comment + "|RefDes|" + aObj.FontName + "|" + FormatFloat("0.00", aObj.StartAngle) +
                   "|" + aObj.LayerName + "|" + aObj.BuildSketchTextJustificationStr();
    return index;
}
