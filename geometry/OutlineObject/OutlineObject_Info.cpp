// Texts of an outline element for the verify log.

#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

namespace {
// Nine decimals, for coordinates, radii and lengths.
std::string N9(double v) {
    return FormatFloat("0.000000000", v);
}
// Two decimals, for angles.
std::string A2(double v) {
    return FormatFloat("0.00", v);
}
} // namespace

// DumpToCsvLine writes these names as the first field, and StringToElement matches them ignoring
// case.
std::string TOutlineObject::GetElementName() const {
    switch (Element) {
    case etLine:
        return "Line";
    case etArc:
        return "Arc";
    case etCircle:
        return "Circle";
    case etRectangle:
        return "Rectangle";
    case etSquare:
        return "Square";
    case etOval:
        return "Oval";
    case etSlot:
        return "Slot";
    case etCircularPad:
        return "Circular Pad";
    case etRectangularPad:
        return "Rectangular Pad";
    case etOctagonalPad:
        return "Octagonal Pad";
    case etText:
        return "Text";
    case etHole:
        return "Hole";
    case etCylinder:
        return "Cylinder";
    case etSphere:
        return "Sphere";
    case etRoundedRectangle:
        return "Rounded Rectangle";
    case etChampheredRectangle:
        return "Champhered Rectangle";
    }
    // Reached only for a value outside the listed kinds.
    return "Unknown";
}

std::string TOutlineObject::InfoByElement() const {
    // The building blocks are P (the end points), C (the centre and radius), A (the angles) and W
    // (the layer and width). Each case picks some of them, and W always ends the text.
    const std::string P = N9(X1) + " , " + N9(Y1) + " ; " + N9(X2) + " , " + N9(Y2);
    const std::string C = " | " + N9(xc) + " , " + N9(yc) + " | " + N9(Rad);
    const std::string A = " | " + A2(StartAngle) + " , " + A2(EndAngle);
    const std::string W = " | " + LayerName + " ; w=" + N9(WidthOrHeight);

    std::string s;
    switch (Element) {
    case etLine:
        s = P + " | " + LayerName + " | " + NetName + " | " + " l=" + N9(CalcLineLength());
        break;
    case etArc: {
        // The chord between the end points that the centre, radius and angles
        // give; the element itself is left as it is.
        TOutlineObject copy(etArc, X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle, IsCW);
        // The copy's ends are recomputed from the centre, radius and angles, so l= is the chord
        // those give, which can differ from the stored ends.
        copy.CalculateArcEndPointsUsingAngles();
        const double chord = DistanceBetweenPoints(copy.X1, copy.Y1, copy.X2, copy.Y2);
        s = P + C + A + " | " + " l=" + N9(chord);
        break;
    }
    case etCircle:
    case etCircularPad:
    case etHole:
        s = C;
        break;
    case etRectangle:
    case etSquare:
    case etRectangularPad:
    case etOctagonalPad:
    case etCylinder:
    case etSphere:
        // These kinds show only their end points.
        s = P;
        break;
    case etOval:
    case etSlot:
        s = P + C;
        break;
    case etText:
        s = C + " | " + Comment + " | " + FontName + " | " + N9(TextHeight) + " | " + N9(TextWidthFactor);
        if (TextIsBold) s += " | Bold";
        if (TextIsItalic) s += " | Italic";
        break;
    // Other kinds show only W.
    default:
        break;
    }
    return s + W;
}

std::string TOutlineObject::GetInfo() const {
    std::string s = " : " + IntToStr(LoopLabel) + " | " + GetElementName() + " > " + InfoByElement();
    // Hole plating, the pad name when set, and the arc direction come first. The comment,
    // component, net and IdxId follow and are always written, even when empty.
    if (Element == etHole) s += Plated ? " ; Plated" : " ; Non-Plated";
    if (!PadDes.empty()) s += " | " + PadDes;
    if (Element == etArc) s += IsCW ? " | Cw" : " | Counter_Cw";
    s += " | " + Comment + " | " + ComponentDes + " | " + NetName + " | " + IdxId;
    return s;
}
