// Outlines of pad and hole shapes given by their sizes: ovals, slots and
// thermal reliefs; parabolas as chords.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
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

namespace {

// The loop label that follows every loop already in the list (0 for an empty
// list).
int NextLoopLabel(const TBoardOutlineObjectList& aList) {
    if (aList.Count() == 0) return 0;
    int highest = 0;
    for (const TOutlineObjectPtr& o : aList)
        highest = std::max(highest, o->LoopLabel);
    return highest + 1;
}

// Copies of aShape's elements appended to aTarget, all labelled aLabel.
void AppendAsLoop(const TBoardOutlineObjectList& aShape, int aLabel, TBoardOutlineObjectList& aTarget) {
    for (const TOutlineObjectPtr& o : aShape)
        aTarget.GetRecord(aTarget.AddFromRecord(*o))->LoopLabel = aLabel;
}

} // namespace

void TBoardOutlineObjectList::AddSlotsFromListAsShapes(const TBoardOutlineObjectList& List) {
    // The count is taken first: when List is this list, the outlines appended
    // here are not scanned again.
    const int n = List.Count();
    int label = NextLoopLabel(*this);
    double a = 0;
    bool added = false;
    for (int i = 0; i < n; ++i) {
        const TOutlineObject& slot = *List.GetRecord(i);
        if (slot.Element != etSlot) continue;
        const double xc = slot.xc, yc = slot.yc, r = slot.Rad;
        // A slot without a width keeps the straight length of the slot before it.
        if (2 * r > 0) a = slot.WidthOrHeight - 2 * r;
        TBoardOutlineObjectList tmp;
        tmp.SetOwnsObjects(true);
        tmp.AddLine(xc + a / 2, yc + r, xc - a / 2, yc + r);
        tmp.AddArc(xc - a / 2, yc + r, xc - a / 2, yc - r, xc - a / 2, yc, r, 0, 0);
        tmp.AddLine(xc - a / 2, yc - r, xc + a / 2, yc - r);
        tmp.AddArc(xc + a / 2, yc - r, xc + a / 2, yc + r, xc + a / 2, yc, r, 0, 0);
        if (slot.StartAngle != 0) tmp.RotateAroundPoint(slot.StartAngle, xc, yc);
        AppendAsLoop(tmp, label++, *this);
        added = true;
    }
    if (added) CountLoops();
}

void TBoardOutlineObjectList::AddPadsRoundThermalShape(double aXC, double aYC, int aSpokeOri, double aPadSize,
                                                       double aOutsize, double aSpokeWidth, int aSpokeNum) {
    const char* const unsupported = "Thermal Pad configuration not supported";
    if (aSpokeNum != 2 && aSpokeNum != 4) {
        Prompts().ShowMessage(unsupported);
        return;
    }
    // The sector between the spoke along +x and the next spoke, s degrees on.
    // Its edges run parallel to the two spoke axes at h from them; theta and
    // phi are where those edges meet the inner and the outer circle.
    const double s = 360.0 / aSpokeNum;
    const double h = aSpokeWidth / 2, ri = aPadSize, ro = aOutsize;
    const bool sizesValid =
        std::isfinite(h) && std::isfinite(ri) && std::isfinite(ro) && h >= 0 && ri > h && ro > ri;
    const double theta = sizesValid ? std::asin(h / ri) * 180 / GeomPi : 0;
    // Spokes so wide that they close the gap between them leave nothing to build.
    if (!sizesValid || !(s - 2 * theta > 0)) {
        Prompts().ShowMessage(unsupported);
        return;
    }
    const double phi = std::asin(h / ro) * 180 / GeomPi;
    auto at = [](double r, double angle, double& x, double& y) {
        x = r * std::cos(angle * GeomPi / 180);
        y = r * std::sin(angle * GeomPi / 180);
    };
    double ix1, iy1, ox1, oy1, ox2, oy2, ix2, iy2;
    at(ri, theta, ix1, iy1);
    at(ro, phi, ox1, oy1);
    at(ro, s - phi, ox2, oy2);
    at(ri, s - theta, ix2, iy2);

    TBoardOutlineObjectList sector;
    sector.SetOwnsObjects(true);
    sector.AddLine(ix1, iy1, ox1, oy1);
    sector.AddArcExt(ox1, oy1, ox2, oy2, 0, 0, ro, phi, s - phi, false);
    sector.AddLine(ox2, oy2, ix2, iy2);
    sector.AddArcExt(ix2, iy2, ix1, iy1, 0, 0, ri, s - theta, theta, true);

    TBoardOutlineObjectList relief;
    relief.SetOwnsObjects(true);
    int label = NextLoopLabel(*this);
    for (int k = 0; k < aSpokeNum; ++k) {
        AppendAsLoop(sector, label++, relief);
        sector.RotateAroundPoint(s, 0, 0);
    }
    relief.RotateAroundPoint(-aSpokeOri, 0, 0);
    relief.AddOffsetToList(aXC, aYC);
    AddDataFromList(relief);
    CountLoops();
}

void TBoardOutlineObjectList::SwParabolaToLines(int aIndex, double aTol) {
    const TOutlineObjectPtr parabola = GetRecord(aIndex);
    if (!(aTol > 0)) return;
    const TOutlineObject& p = *parabola;
    const double vx = p.xc, vy = p.yc;
    // The axis point is kept in the angle fields.
    const double theta = TOutlineObject::CalculateAngle(p.StartAngle, p.EndAngle, vx, vy, 0);
    const double turn = 90 - theta;
    // In the parabola's own frame the vertex is the origin and the axis runs along +y.
    double x1, y1, x2, y2;
    TOutlineObject::RotatePoint(p.X1 - vx, p.Y1 - vy, 0, 0, turn * GeomPi / 180, true, x1, y1);
    TOutlineObject::RotatePoint(p.X2 - vx, p.Y2 - vy, 0, 0, turn * GeomPi / 180, true, x2, y2);
    // A start on the axis gives no curvature to follow.
    if (SameValue(x1, 0, 0)) return;
    const double k = y1 / (x1 * x1);
    if (!std::isfinite(k)) return;
    const double span = std::fabs(x2 - x1);
    const double tol = std::max(aTol, span / MaxChordsPerElement);
    const int64_t n = std::max<int64_t>(1, Round(span / tol));

    TBoardOutlineObjectList lines;
    lines.SetOwnsObjects(true);
    if (n == 1) {
        lines.AddLine(x1, y1, x2, y2);
    } else {
        const double step = (x2 - x1) / static_cast<double>(n);
        double px = x1, py = y1;
        for (int64_t i = 1; i < n; ++i) {
            const double x = x1 + static_cast<double>(i) * step;
            const double y = k * x * x;
            lines.AddLine(px, py, x, y);
            px = x;
            py = y;
        }
        lines.AddLine(px, py, x2, y2);
    }
    for (const TOutlineObjectPtr& line : lines)
        line->AddProperties(p);
    lines.RotateAroundPoint(-turn, 0, 0);
    lines.AddOffsetToList(vx, vy);
    Delete(aIndex);
    AddDataFromList(lines);
}
