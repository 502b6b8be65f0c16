// Gradients, lengths and intersections of the list's lines by index, and
// searches of a list for an element or of lists for a list.

#include <cmath>
#include <limits>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

bool LinesAndArcsOnly(const TBoardOutlineObjectList& l) {
    return l.ContainsLinesAndArcsOnly();
}

// The index of the element, among those aTake admits, with the extreme X1 or
// X2 (aHighest: the largest, else the smallest); strict comparisons, X1
// before X2, so the first element to reach the extreme wins.
template <class TTake> int ExtremeX(const TBoardOutlineObjectList& l, bool aHighest, TTake aTake) {
    double best = aHighest ? -Infinity : Infinity;
    int index = -1;
    for (int i = 0; i < l.Count(); ++i) {
        const TOutlineObject& o = *l.GetRecord(i);
        if (!aTake(o)) continue;
        for (double x : {o.X1, o.X2})
            if (aHighest ? x > best : x < best) {
                best = x;
                index = i;
            }
    }
    return index;
}

// The chord of a line or an arc is vertical (gradient exactly the marker).
bool ChordIsVertical(const TOutlineObject& o) {
    TOutlineObject chord(etLine, o.X1, o.Y1, o.X2, o.Y2, 0, 0, 0, 0, 0, false);
    return chord.CalcGradient() == VerticalGradient;
}

} // namespace

double TBoardOutlineObjectList::CalcGradientOfPoints(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    if (CompareValue(dx, 0, 1e-6) == 0) dx = 0;
    if (CompareValue(dy, 0, 1e-6) == 0) dy = 0;
    if (dx == 0) return VerticalGradientOfPoints;
    return dy / dx;
}

double TBoardOutlineObjectList::CalcGradientOfLine(int index) const {
    const TOutlineObject& o = *GetRecord(index);
    if (o.Element != etLine) return VerticalGradientOfPoints;
    return CalcGradientOfPoints(o.X1, o.Y1, o.X2, o.Y2);
}

double TBoardOutlineObjectList::CalcLengthOfLine(int index) const {
    const TOutlineObject& o = *GetRecord(index);
    if (o.Element != etLine) return 0;
    return std::hypot(o.X2 - o.X1, o.Y2 - o.Y1);
}

void TBoardOutlineObjectList::CalcIntersectionOfTwoLines(double m1, double c1, double xval1, double m2,
                                                         double c2, double xval2, double& xi, double& yi) {
    if (m1 != VerticalGradient) {
        xi = (m2 == VerticalGradient) ? xval2 : (c2 - c1) / (m1 - m2);
        yi = c1 + m1 * xi;
    } else {
        xi = xval1;
        yi = c2 + m2 * xi;
    }
}

bool TBoardOutlineObjectList::GetIntersectionOfLinesByIndex(int i1, int i2, double& xi, double& yi) const {
    const TOutlineObject& a = *GetRecord(i1);
    const TOutlineObject& b = *GetRecord(i2);
    double m1, c1, m2, c2;
    a.CalcEquationOfLine(m1, c1);
    b.CalcEquationOfLine(m2, c2);
    if (m1 == m2) return false;
    CalcIntersectionOfTwoLines(m1, c1, a.X1, m2, c2, b.X1, xi, yi);
    return true;
}

void TBoardOutlineObjectList::GetIntersectionOfLineBiSectorsByIndex(int i1, int i2, double& xi,
                                                                    double& yi) const {
    // The perpendicular bisector of a line: its ends turned a quarter turn
    // about its midpoint; gradient from the turned end to the turned start,
    // intercept through the turned end.
    auto bisector = [this](int index, double& m, double& c) {
        const TOutlineObject& o = *GetRecord(index);
        const double mx = (o.X1 + o.X2) / 2, my = (o.Y1 + o.Y2) / 2;
        double sx, sy, ex, ey;
        TOutlineObject::RotatePoint(o.X1, o.Y1, mx, my, GeomPi / 2, true, sx, sy);
        TOutlineObject::RotatePoint(o.X2, o.Y2, mx, my, GeomPi / 2, true, ex, ey);
        m = CalcGradientOfPoints(ex, ey, sx, sy);
        c = ey - m * ex;
    };
    double P, Q, M, R;
    bisector(i1, P, Q);
    bisector(i2, M, R);
    if (P == M) return;
    xi = (R - Q) / (P - M);
    yi = P * xi + Q;
}

bool TBoardOutlineObjectList::ExtendTwoLinesToIntersectionPoint() {
    if (Count() != 2) return false;
    double m1, c1, m2, c2;
    GetRecord(0)->CalcEquationOfLine(m1, c1);
    GetRecord(1)->CalcEquationOfLine(m2, c2);
    if (m1 == m2) return false;

    // Work on copies: the list changes only when both ends can be moved.
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddFromList(*this);
    // Lays line `own` along +x about its start, moves its nearer end to
    // where line `other` crosses that height, and turns the list back.
    auto extend = [&work](int own, int other) {
        TOutlineObject& a = *work.GetRecord(own);
        const double alpha = a.CalculateAngleOfLine();
        const double px = a.X1, py = a.Y1;
        work.RotateAroundPoint(-alpha, px, py);
        const TOutlineObject& b = *work.GetRecord(other);
        double mo, co;
        b.CalcEquationOfLine(mo, co);
        double x;
        if (mo == VerticalGradient) {
            x = b.X1;
        } else {
            if (mo == 0) return false; // parallel once turned
            x = (a.Y1 - co) / mo;
        }
        if (!std::isfinite(x)) return false;
        if (x < a.X1)
            a.X1 = x;
        else if (x > a.X2)
            a.X2 = x;
        else if (x >= (a.X1 + a.X2) / 2)
            a.X2 = x;
        else
            a.X1 = x;
        work.RotateAroundPoint(alpha, px, py);
        return true;
    };
    if (!extend(0, 1) || !extend(1, 0)) return false;
    for (int i = 0; i < 2; ++i)
        GetRecord(i)->UpdateFromObject(*work.GetRecord(i));
    return true;
}

int TBoardOutlineObjectList::GetIndexOfFirstLine() const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Element == etLine) return i;
    return -1;
}

int TBoardOutlineObjectList::GetIndexOfElementWithHighestX() const {
    return ExtremeX(*this, true, [](const TOutlineObject&) { return true; });
}

int TBoardOutlineObjectList::GetIndexOfVerticalLineWithLowestXVal() const {
    if (!LinesAndArcsOnly(*this)) return -1;
    return ExtremeX(*this, false, [](const TOutlineObject& o) {
        return o.Element == etLine && std::fabs(o.CalcGradient()) >= 10;
    });
}

int TBoardOutlineObjectList::GetIndexOfVerticalLineWithHighestXVal() const {
    if (!LinesAndArcsOnly(*this)) return -1;
    return ExtremeX(*this, true, [](const TOutlineObject& o) {
        return o.Element == etLine && o.CalcGradient() == VerticalGradient;
    });
}

int TBoardOutlineObjectList::GetIndexOfVerticalArcWithLowestXVal() const {
    if (!LinesAndArcsOnly(*this)) return -1;
    return ExtremeX(*this, false, ChordIsVertical);
}

int TBoardOutlineObjectList::GetIndexOfVerticalArcWithHighestXVal() const {
    if (!LinesAndArcsOnly(*this)) return -1;
    return ExtremeX(*this, true, ChordIsVertical);
}

int TBoardOutlineObjectList::GetIndexOfComment(const std::string& aComment) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(GetRecord(i)->Comment, aComment)) return i;
    return -1;
}

int TBoardOutlineObjectList::GetIndexOfListByName(const std::string& aListName, const TOutlineLists& aLists) {
    for (int i = 0; i < aLists.Count(); ++i)
        if (SameText(aLists[i]->ListName, aListName)) return i;
    return -1;
}

bool TBoardOutlineObjectList::IsGapErrorList() const {
    return ListName.find(GapErrorsListName) != std::string::npos;
}
