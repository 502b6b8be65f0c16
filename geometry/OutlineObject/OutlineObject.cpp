/*
 * Builds, copies and transforms outline elements in place. The main constructor stores the
 * geometry and then completes it by kind. Copies are split into attributes (AddProperties) and
 * geometry (UpdateFromObject), and AsssignFromObject runs both. Point moves recompute arc angles
 * from the new end points, and scaling either passes errors to the caller or shows them in a
 * message box.
 */
#include "geometry/OutlineObject.h"

#include <cmath>

#include "geometry/GeometryMath.h"
#include "platform/Exceptions.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

TOutlineObject::TOutlineObject() = default;

TOutlineObject::TOutlineObject(TElementType aElement, double aX1, double aY1, double aX2, double aY2,
                               double aXC, double aYC, double aRad, double aStartAngle, double aEndAngle,
                               bool aIsCw)
    : Element(aElement), X1(aX1), Y1(aY1), X2(aX2), Y2(aY2), xc(aXC), yc(aYC), Rad(aRad),
      StartAngle(aStartAngle), EndAngle(aEndAngle), IsCW(aIsCw) {
    // These defaults differ from the all-zero constructor: hole type other, text factors 1.0, and
    // left/lower justification.
    IdfHoleType = htIdfOther;
    TextWidthFactor = 1.0;
    TextHeightFactor = 1.0;
    TextHorizontalJustification = hjLeft;
    TextVerticleJustification = vjLower;
    Colour = 0;

    switch (Element) {
    case etArc:
        // An arc given by its centre and end points only: derive the radius and
        // the end angles (range (-90, 270], as the IDF record gives them).
        if (Rad == 0 && StartAngle == 0 && EndAngle == 0)
            RadiusAndAnglesFromCentre(xc, yc, X1, Y1, X2, Y2, Rad, StartAngle, EndAngle);
        break;
    case etCircle:
        // A circle gets its bounding box; for example, centre (5,5) and Rad 2 give (3,3)-(7,7).
        X1 = xc - Rad;
        Y1 = yc - Rad;
        X2 = xc + Rad;
        Y2 = yc + Rad;
        StartAngle = 0;
        EndAngle = 360;
        break;
    default:
        break;
    }
}

TOutlineObjectPtr TOutlineObject::CreateFromRecord(const TOutlineObject& aRec) {
    // The geometry goes through the constructor, so arc derivation and the circle box run again.
    // TextHeightFactor stays 1.0 because AddProperties does not copy it.
    auto obj = std::make_shared<TOutlineObject>(aRec.Element, aRec.X1, aRec.Y1, aRec.X2, aRec.Y2, aRec.xc,
                                                aRec.yc, aRec.Rad, aRec.StartAngle, aRec.EndAngle, aRec.IsCW);
    obj->AddProperties(aRec);
    return obj;
}

void TOutlineObject::AddProperties(const TOutlineObject& aRec) {
    if (&aRec == this) return;
    LoopLabel = aRec.LoopLabel;
    // The direction is copied with the attributes, so it overwrites any direction the geometry
    // carried.
    IsCW = aRec.IsCW;
    IsMountingHole = aRec.IsMountingHole;
    IsVia = aRec.IsVia;
    IsKeepout = aRec.IsKeepout;
    KeepoutType = aRec.KeepoutType;
    Comment = aRec.Comment;
    FontName = aRec.FontName;
    LayerName = aRec.LayerName;
    NetName = aRec.NetName;
    IdfHoleType = aRec.IdfHoleType;
    Plated = aRec.Plated;
    WidthOrHeight = aRec.WidthOrHeight;
    HoleSize = aRec.HoleSize;
    TextHeight = aRec.TextHeight;
    IsTtFont = aRec.IsTtFont;
    TextIsBold = aRec.TextIsBold;
    TextIsItalic = aRec.TextIsItalic;
    TextWidthFactor = aRec.TextWidthFactor;
    TextHorizontalJustification = aRec.TextHorizontalJustification;
    TextVerticleJustification = aRec.TextVerticleJustification;
    TextIsMirrored = aRec.TextIsMirrored;
    PadDes = aRec.PadDes;
    ComponentDes = aRec.ComponentDes;
    IdxId = aRec.IdxId;
    Colour = aRec.Colour;
    UniqueId = aRec.UniqueId;
}

// Only the nine geometry values change; the kind, direction and attributes stay.
void TOutlineObject::UpdateFromObject(const TOutlineObject& aObj) {
    X1 = aObj.X1;
    Y1 = aObj.Y1;
    X2 = aObj.X2;
    Y2 = aObj.Y2;
    xc = aObj.xc;
    yc = aObj.yc;
    Rad = aObj.Rad;
    StartAngle = aObj.StartAngle;
    EndAngle = aObj.EndAngle;
}

void TOutlineObject::AsssignFromObject(const TOutlineObject& aRec) {
    Element = aRec.Element;
    UpdateFromObject(aRec);
    AddProperties(aRec);
}

// ---------------------------------------------------------------- transforms

void TOutlineObject::SwapPoints() {
    std::swap(X1, X2);
    std::swap(Y1, Y2);
    IsCW = !IsCW;
    // Unlike ReversePointsWithTolerance, this recomputes angles for every kind, not just arcs.
    CalculateArcAnglesUsingEndPointsWithTolerance(0);
}

void TOutlineObject::ReversePointsWithTolerance(double aTol) {
    std::swap(X1, X2);
    std::swap(Y1, Y2);
    IsCW = !IsCW;
    if (Element == etArc) CalculateArcAnglesUsingEndPointsWithTolerance(aTol);
}

void TOutlineObject::ReversePoints() {
    ReversePointsWithTolerance(0);
}

void TOutlineObject::RotatePoint(double xi, double yi, double xo, double yo, double AngleInRadians,
                                 bool offset, double& x, double& y) {
    // Rotates about (xo,yo). For example, (1,0) about the origin by pi/2 gives about (0,1). When
    // offset is False, the result stays relative to (xo,yo).
    const double c = std::cos(AngleInRadians);
    const double s = std::sin(AngleInRadians);
    double rx = (xi - xo) * c - (yi - yo) * s;
    double ry = (xi - xo) * s + (yi - yo) * c;
    if (offset) {
        rx = rx + xo;
        ry = ry + yo;
    }
    x = rx;
    y = ry;
}

void TOutlineObject::RotateObjectWithToleranceExt(double axo, double ayo, double aAngleInDegrees, double aTol,
                                                  bool aOffset) {
    // Degrees are converted to radians. The centre turns with both end points, then arc angles are
    // rebuilt from the moved ends.
    const double a = aAngleInDegrees * GeomPi / 180.0;
    RotatePoint(X1, Y1, axo, ayo, a, aOffset, X1, Y1);
    RotatePoint(X2, Y2, axo, ayo, a, aOffset, X2, Y2);
    RotatePoint(xc, yc, axo, ayo, a, aOffset, xc, yc);
    if (Element == etArc) CalculateArcAnglesUsingEndPointsWithTolerance(aTol);
}

void TOutlineObject::RotateObjectWithTolerance(double axo, double ayo, double aAngleInDegrees, double aTol) {
    RotateObjectWithToleranceExt(axo, ayo, aAngleInDegrees, aTol, true);
}

void TOutlineObject::RotateObject(double xo, double yo, double AngleInDegrees) {
    RotateObjectWithTolerance(xo, yo, AngleInDegrees, 0);
}

void TOutlineObject::MirrorObject(bool AroundX, bool AroundY, bool ReverseArcs) {
    if (AroundX) {
        X1 = -X1;
        X2 = -X2;
        xc = -xc;
    }
    if (AroundY) {
        Y1 = -Y1;
        Y2 = -Y2;
        yc = -yc;
    }
    // Whether one or both axes are mirrored, an arc's direction flips once, and only when
    // ReverseArcs is set.
    if ((AroundX || AroundY) && ReverseArcs && Element == etArc) IsCW = !IsCW;
}

void TOutlineObject::OffsetObject(double x, double y) {
    X1 += x;
    X2 += x;
    xc += x;
    Y1 += y;
    Y2 += y;
    yc += y;
}

void TOutlineObject::ScaleObjectExtended(double aFactor) {
    // Each field keeps its value when its own multiplication fails.
    X1 = CheckedMultiply(X1, aFactor);
    Y1 = CheckedMultiply(Y1, aFactor);
    X2 = CheckedMultiply(X2, aFactor);
    Y2 = CheckedMultiply(Y2, aFactor);
    xc = CheckedMultiply(xc, aFactor);
    yc = CheckedMultiply(yc, aFactor);
    Rad = CheckedMultiply(Rad, aFactor);
    WidthOrHeight = CheckedMultiply(WidthOrHeight, aFactor);
    HoleSize = CheckedMultiply(HoleSize, aFactor);
    TextHeight = CheckedMultiply(TextHeight, aFactor);
}

void TOutlineObject::ScaleObject(double aFactor) {
    // Errors are shown, not passed on, and the fields already scaled stay scaled.
    try {
        ScaleObjectExtended(aFactor);
    } catch (const Exception& e) {
        Prompts().ShowMessage(e.Message());
    }
}

// ------------------------------------------------------------------- queries

bool TOutlineObject::IsCircleTest() const {
    // These are the kinds treated as a circle: circle, hole and circular pad.
    return Element == etCircle || Element == etHole || Element == etCircularPad;
}

bool TOutlineObject::ZeroLengthCheck(double aTol) const {
    // Only lines can be zero-length; every other kind gives False.
    if (Element != etLine) return false;
    return SameValue(CalcLineLength(), 0.0, aTol);
}

bool TOutlineObject::HoleFilterTest(bool aIsGreaterThan, double aHoleFilerDiameterValue,
                                    double aTolerance) const {
    // The radius is compared with half the filter diameter. For example, diameter 2, Rad 0.8 and
    // tolerance 0.01 give cmp -1, which answers True when aIsGreaterThan is set.
    const int cmp = CompareValue(Rad, aHoleFilerDiameterValue / 2.0, aTolerance);
    if (aIsGreaterThan) return cmp <= 0;
    return cmp >= 0;
}
