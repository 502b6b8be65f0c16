// Further measures of a list, hole data, layer names, and the body settings
// of a cylinder body.

#include <cmath>
#include <limits>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------------------
// Measures

void TBoardOutlineObjectList::GetBoundingRectangleComplex(double& xl, double& yl, double& xh,
                                                          double& yh) const {
    // An empty list reports a zero box at the origin instead of the infinities the scan starts
    // from.
    if (IsEmpty()) {
        xl = yl = xh = yh = 0;
        return;
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    xl = yl = inf;
    xh = yh = -inf;
    for (const TOutlineObjectPtr& o : *this) {
        // Kinds without a box of their own count as the point (X1, Y1).
        double a = o->X1, b = o->Y1, c = o->X1, d = o->Y1;
        o->GetElementBoundingRectangle(a, b, c, d);
        // Both corners go into each min and max, so the box holds whichever corner an element
        // reports as low.
        xl = std::min({xl, a, c});
        yl = std::min({yl, b, d});
        xh = std::max({xh, a, c});
        yh = std::max({yh, b, d});
    }
}

// The centroid measured from the low corner of the bounding box: a centroid at (5, 3) in a box
// from (2, 1) gives (3, 2).
void TBoardOutlineObjectList::GetCentroidLocal(double& xc, double& yc) const {
    double cx, cy, xl, yl, xh, yh;
    GetCentroid(cx, cy);
    GetBoundingRectangle(xl, yl, xh, yh);
    xc = cx - xl;
    yc = cy - yl;
}

// Gives centroid minus point, the opposite sense to GetOffsetFromBottomLeft, which gives point
// minus corner.
void TBoardOutlineObjectList::GetOffsetFromCentroid(double x, double y, double& xo, double& yo) const {
    double cx, cy;
    GetCentroid(cx, cy);
    xo = cx - x;
    yo = cy - y;
}

void TBoardOutlineObjectList::GetOffsetFromBottomLeft(double x, double y, double& xo, double& yo) const {
    double xl, yl, xh, yh;
    GetBoundingRectangle(xl, yl, xh, yh);
    xo = x - xl;
    yo = y - yl;
}

// The tallest BodyHeight among the lists, never below 0, so an empty set gives 0.
double TBoardOutlineObjectList::HeightFromLists(const TOutlineLists& aLists) {
    double h = 0;
    for (const TBoardOutlineObjectListPtr& l : aLists)
        h = std::max(h, l->BodyHeight);
    return h;
}

void TBoardOutlineObjectList::CountHoles() {
    NumLoops = 0;
    for (const TOutlineObjectPtr& o : *this)
        if (o->Element == etHole) ++NumLoops;
}

// Mounting wins over via, and a hole that is neither becomes a pin.
void TBoardOutlineObjectList::UpdateIdfDrilledHoleData() {
    for (const TOutlineObjectPtr& o : *this)
        o->IdfHoleType = o->IsMountingHole ? htIdfMounting : (o->IsVia ? htIdfVia : htIdfPin);
}

// Names already in List stay, and each new name is added once, in the order first met.
void TBoardOutlineObjectList::GetLayerList(TStringList& List) const {
    for (const TOutlineObjectPtr& o : *this)
        if (List.IndexOf(o->LayerName) < 0) List.Add(o->LayerName);
}

// ---------------------------------------------------------------------------
// Cylinder bodies

void TBoardOutlineObjectList::SetAltiumBodyCylinderBasePlaneId(double CompRotationInDegrees, bool aTop) {
    BodyBasePlaneId = "xy";
    ReverseExtrudeDir = false;
    // A rotation of 360 counts as 0, and a bottom body is turned a further half turn: 90 on the
    // bottom gives r = -90.
    double r = CompRotationInDegrees == 360 ? 0 : CompRotationInDegrees;
    if (!aTop) r -= 180;
    // CylRz changes in place, so each call subtracts again.
    CylRz -= r;
    if (CylRz == -180) CylRz = 180;
    // Rounded to whole degrees so that 89.9999 matches 90; CylRx 90 with rz 0, for example, gives
    // "xz" with the extrude direction reversed.
    const int64_t rx = Round(CylRx), ry = Round(CylRy), rz = Round(CylRz);
    if (rx == 90) {
        if (rz == 90) {
            BodyBasePlaneId = "yz";
        } else {
            BodyBasePlaneId = "xz";
            ReverseExtrudeDir = true;
        }
    } else if (rx == 0 && ry == 90) {
        BodyBasePlaneId = (rz == 90 || rz == 270) ? "xz" : "yz";
        ReverseExtrudeDir = true;
    }
    // Every other combination (0/0, 180/0, 0/180 among them) stays "xy".
}

void TBoardOutlineObjectList::SetCylinderCenterHeightAndPlaneOffset(bool aOrientationIsFront,
                                                                    double& PlaneOffset) {
    // Works on the first element only, so the list must not be empty and BodyBasePlaneId must
    // already be set.
    TOutlineObject& e = *GetRecord(0);
    if (BodyBasePlaneId == "xy") {
        if (aOrientationIsFront) {
            PlaneOffset = Offset;
        } else {
            PlaneOffset = -Offset;
            // The element is mirrored only when the offset differs from 0 by more than 1e-6.
            if (CompareValue(PlaneOffset, 0, 1e-6) != 0) e.MirrorObject(true, true, false);
        }
    } else if (BodyBasePlaneId == "xz") {
        PlaneOffset = e.yc + e.WidthOrHeight / 2;
        e.yc = Offset;
        if (aOrientationIsFront) e.xc = -e.xc;
    } else if (BodyBasePlaneId == "yz") {
        if (aOrientationIsFront) {
            PlaneOffset = e.xc + e.WidthOrHeight / 2;
            e.xc = -Offset;
        } else {
            PlaneOffset = -(e.xc + e.WidthOrHeight / 2);
            e.xc = e.yc;
            e.yc = Offset;
        }
    }
    // For a plane id other than the three, PlaneOffset is left as passed in, but BodyHeight is
    // still set.
    BodyHeight = e.WidthOrHeight;
}
