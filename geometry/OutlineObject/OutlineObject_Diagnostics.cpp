// Developer diagnostics of an element: one-line dumps, its bounding box, a
// copy to the clipboard and the source line that rebuilds it in a test.

#include <algorithm>
#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// Three decimals, used by ShowAll.
std::string F3(double v) {
    return FormatFloat("0.000", v);
}
// Four decimals, used by FormattedOutput.
std::string F4(double v) {
    return FormatFloat("0.0000", v);
}

// Degrees of (x, y) about (cx, cy) in [0, 360).
double DirectionOf(double x, double y, double cx, double cy) {
    double a = std::atan2(y - cy, x - cx) * 180 / GeomPi;
    // atan2 gives values in (-180, 180], and negatives gain 360; for example, a point straight
    // below the centre gives -90 and then 270.
    if (a < 0) a += 360;
    return a;
}

std::string JoinNumbers(std::initializer_list<double> values) {
    std::string s;
    for (double v : values) {
        if (!s.empty()) s += ", ";
        // Values are joined by ", " with no separator at either end.
        s += FloatToStr(v);
    }
    return s;
}

} // namespace

// Any type not listed gives an empty word.
std::string IdfHoleTypeWord(TIdfHoleType t) {
    switch (t) {
    case htIdfPin:
        return "Pin";
    case htIdfVia:
        return "Via";
    case htIdfMounting:
        return "Mtg";
    case htIdfTooling:
        return "Tooling";
    case htIdfOther:
        return "Other";
    default:
        return "";
    }
}

std::string TOutlineObject::ShowAll() const {
    std::string s = GetElementName() + " " + F3(X1) + " " + F3(Y1) + " " + F3(X2) + " " + F3(Y2) + " " +
                    F3(xc) + " " + F3(yc) + " | " + F3(Rad) + " " + F3(StartAngle) + " " + F3(EndAngle) +
                    " | " + KeepoutType + " | " + LayerName + " | " + NetName;
    // Comment and IdxId are added only when set; a text element also adds its font and size
    // factors.
    if (!Comment.empty()) s += " " + Comment;
    if (!IdxId.empty()) s += " " + IdxId;
    if (Element == etText) s += " | " + FontName + " : " + F3(TextWidthFactor) + ", " + F3(TextHeightFactor);
    return s;
}

std::string TOutlineObject::FormattedOutput() const {
    // Twelve numbers follow the loop label and the name, each with four decimals and separated by
    // bars.
    std::string s = " : " + IntToStr(LoopLabel) + "|" + GetElementName() + "|";
    bool first = true;
    for (double v :
         {X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle, WidthOrHeight, HoleSize, TextHeight}) {
        if (!first) s += "|";
        s += F4(v);
        first = false;
    }
    s += "|" + Comment + "|" + KeepoutType + "|" + IdfHoleTypeWord(IdfHoleType) + "|";
    // Arcs add their direction, and holes their plating, after the hole type word.
    if (Element == etArc) s += IsCW ? "Cw" : "Counter_Cw";
    if (Element == etHole) s += Plated ? "|Plated" : "|Non-Plated";
    return s;
}

// Kinds not handled here leave the four outputs as the caller set them.
void TOutlineObject::GetElementBoundingRectangle(double& xl, double& yl, double& xh, double& yh) const {
    const double w = WidthOrHeight;
    switch (Element) {
    case etRectangle:
    case etSquare:
        // Rectangles and squares use their stored corners, neither grown by the width nor turned.
        xl = X1, yl = Y1, xh = X2, yh = Y2;
        break;
    case etLine:
        // A line's end points are grown by the full WidthOrHeight on every side.
        xl = std::min(X1, X2) - w, yl = std::min(Y1, Y2) - w;
        xh = std::max(X1, X2) + w, yh = std::max(Y1, Y2) + w;
        break;
    case etCircle:
    case etCircularPad:
    case etHole:
        xl = xc - (Rad + w), yl = yc - (Rad + w);
        xh = xc + (Rad + w), yh = yc + (Rad + w);
        break;
    case etArc: {
        double lx = std::min(X1, X2), ly = std::min(Y1, Y2);
        double hx = std::max(X1, X2), hy = std::max(Y1, Y2);
        // The counter-clockwise sweep from s to s + sweep covers the arc.
        double s = DirectionOf(X1, Y1, xc, yc);
        double e = DirectionOf(X2, Y2, xc, yc);
        // For a clockwise arc the swap makes the counter-clockwise sweep run from its end to its
        // start.
        if (IsCW) std::swap(s, e);
        double sweep = e - s;
        // When the two directions are equal, the sweep is a full 360.
        if (sweep <= 0) sweep += 360;
        const double extremes[4][2] = {{xc + Rad, yc}, {xc, yc + Rad}, {xc - Rad, yc}, {xc, yc - Rad}};
        for (int k = 0; k < 4; ++k) {
            // d is how far axis direction k*90 lies counter-clockwise past s, and that extreme
            // counts when d is within the sweep. For example, s 350 and e 10 give a sweep of 20:
            // for k 0, d is 10, so (xc + Rad, yc) widens the box; for k 1, d is 100 and it is
            // skipped.
            double d = k * 90 - s;
            if (d < 0) d += 360;
            if (d > sweep) continue;
            lx = std::min(lx, extremes[k][0]), hx = std::max(hx, extremes[k][0]);
            ly = std::min(ly, extremes[k][1]), hy = std::max(hy, extremes[k][1]);
        }
        // Last, the box is grown by the width on every side.
        xl = lx - w, yl = ly - w, xh = hx + w, yh = hy + w;
        break;
    }
    default:
        break;
    }
}

void TOutlineObject::CopyToClipboard() const {
    // A temporary owning list holds the element, is scaled by the fixed factor and is then shown.
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.AddFromRecord(*this);
    list.ApplyFactor(393700787.4015748);
    list.ShowOutlineObjects();
}

std::string TOutlineObject::ElementToTestDataLine(bool aSimple, int aListIndex) const {
    // Index -1 names the list "List"; any other index gives "List_" plus the index.
    const std::string var = aListIndex == -1 ? std::string("List") : "List_" + IntToStr(aListIndex);
    // aSimple writes any element as a line through its end points. For example, index 3 and a line
    // (0, 0) to (1, 2) give List_3.AddLine(0, 0, 1, 2);
    if (aSimple || Element == etLine) return var + ".AddLine(" + JoinNumbers({X1, Y1, X2, Y2}) + ");";
    switch (Element) {
    case etArc:
        return var + ".AddArcExt(" + JoinNumbers({X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle}) + ", " +
               BoolToTrueFalseStr(IsCW) + ");";
    case etCircle:
    case etCircularPad:
    case etHole:
        return var + ".AddCircle(" + JoinNumbers({xc, yc, Rad}) + ");";
    // Other kinds give an empty line.
    default:
        return "";
    }
}
