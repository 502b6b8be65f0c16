// Turning one element with an extent (a wide line or arc, a pad, a rectangle,
// a circle) into closed outline lists of lines. Every routine appends new
// owning lists to List and names or turns only the lists it appended; the
// element itself is never left changed.

#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

namespace {

// Each new list owns its elements and carries the name given.
std::shared_ptr<TBoardOutlineObjectList> NewPolygon(const std::string& aName) {
    auto polygon = std::make_shared<TBoardOutlineObjectList>();
    polygon->SetOwnsObjects(true);
    polygon->ListName = aName;
    return polygon;
}

// An angle brought into [0, 360).
double Normalised(double a) {
    // fmod keeps the sign, so -30 stays -30 and then becomes 330; 370 gives 10, and 360 gives 0.
    a = std::fmod(a, 360);
    if (a < 0) a += 360;
    return a;
}

// The point at aAngle degrees on the circle about (cx, cy) of radius r.
double PointX(double cx, double r, double aAngle) {
    return cx + r * std::cos(aAngle * GeomPi / 180);
}
double PointY(double cy, double r, double aAngle) {
    return cy + r * std::sin(aAngle * GeomPi / 180);
}

// Adds a counter-clockwise arc about (cx, cy) from angle a0 to angle a1.
void AddArcByAngles(TBoardOutlineObjectList& l, double cx, double cy, double r, double a0, double a1,
                    bool aIsCw = false) {
    // Both angles are normalised, so an end of 360 becomes 0. The end points are computed from
    // these angles rather than passed in.
    a0 = Normalised(a0);
    a1 = Normalised(a1);
    l.AddArcExt(PointX(cx, r, a0), PointY(cy, r, a0), PointX(cx, r, a1), PointY(cy, r, a1), cx, cy, r, a0, a1,
                aIsCw);
}

// Keeps an element's geometry and puts it back on every way out, so a
// routine that turns the element to work on it never leaves it turned.
class TGeometryRestorer {
  public:
    // The geometry is saved on construction and written back by the destructor, so it is restored
    // on a return and on an exception alike.
    explicit TGeometryRestorer(TOutlineObject& aObj) : FObj(aObj) { FSaved.UpdateFromObject(aObj); }
    ~TGeometryRestorer() { FObj.UpdateFromObject(FSaved); }
    // Copying is forbidden, so the saved geometry is written back only once.
    TGeometryRestorer(const TGeometryRestorer&) = delete;
    TGeometryRestorer& operator=(const TGeometryRestorer&) = delete;

  private:
    TOutlineObject& FObj;
    TOutlineObject FSaved;
};

} // namespace

// Picks the builder by kind. Text adds nothing and succeeds; squares, slots, octagonal pads,
// holes, cylinders and spheres add nothing and fail.
bool TOutlineObject::ElementToPolygon(double aTol, TOutlineLists& List) {
    switch (Element) {
    case etLine:
        return LineToPolygonWithRoundEnds(aTol, List);
    case etArc:
        return ArcToPolygon(aTol, List);
    case etCircle:
        return CircleToPolygon(aTol, List);
    case etRectangle:
        return RectangleToPolygon(aTol, List);
    case etOval:
        return OvalToPolygon(aTol, List);
    case etCircularPad:
        return CircularPadToPolygon(aTol, List);
    case etRectangularPad:
        return RectangularPadToPolygon(aTol, List);
    case etText:
        return true;
    case etRoundedRectangle:
        return RoundedRectangleToPolygon(aTol, List);
    case etChampheredRectangle:
        return ChampheredRectangleToPolygon(aTol, List);
    default:
        return false;
    }
}

bool TOutlineObject::LineToPolygonWithRoundEnds(double aTol, TOutlineLists& List) {
    // A line of zero width cannot be widened. An empty list with the reason in its comment is
    // still appended, so the caller can see why it failed.
    if (WidthOrHeight == 0) {
        auto empty = NewPolygon("");
        empty->ListComment = "Zero width line cannot be expanded";
        List.Add(empty);
        return false;
    }
    auto working = NewPolygon("Line");
    working->ListNetName = NetName;
    working->LayerName = LayerName;
    // The angle comes from the slope through atan, so it lies between -90 and 90, and a line
    // pointing left gets the same angle as one pointing right. The outline is symmetric, so min
    // and max are used below.
    const double a = std::atan(CalcGradient()) * 180 / GeomPi;
    const double sx = X1, sy = Y1;
    {
        // The line is laid along +x about its start while the outline is built.
        TGeometryRestorer restore(*this);
        // Turning about the start lays the line flat, with Y1 equal to Y2; the restorer turns it
        // back at the closing brace.
        RotateObject(sx, sy, -a);
        const double lo = std::min(X1, X2), hi = std::max(X1, X2);
        const double y = Y1, h = WidthOrHeight / 2;
        // For example, (0, 0) to (10, 0) with width 2 gives: top edge (10, 1) to (0, 1), a cap
        // about (0, 0) down to (0, -1), the bottom edge to (10, -1), and a cap back up to (10, 1).
        working->AddLine(hi, y + h, lo, y + h);
        working->AddArc(lo, y + h, lo, y - h, lo, y, h, 0, 0);
        working->AddLine(lo, y - h, hi, y - h);
        working->AddArc(hi, y - h, hi, y + h, hi, y, h, 0, 0);
    }
    // The caps become 15 degree chords before the outline is turned back to the line's direction
    // about its original start.
    working->StrokeArcsWithSweepAngle(aTol, 15);
    working->RotateAroundPoint(a, sx, sy);
    working->ListNetName = NetName;
    // On success, CreateShapesWithErrorList adds the shapes. On failure, the working list itself
    // is appended with a comment and false is returned.
    if (working->CreateShapesWithErrorList(aTol, List)) return true;
    working->ListComment = "Line expand failed";
    List.Add(working);
    return false;
}

bool TOutlineObject::ArcToPolygon(double aTol, TOutlineLists& List) {
    // Nothing is appended for an arc of zero width.
    if (WidthOrHeight == 0) return false;
    // A radius above half the width leaves a hole in the middle, which needs a band. Otherwise the
    // stroke reaches the centre and makes a pie.
    if (Rad > WidthOrHeight / 2) return WideArcToPolygon(aTol, List);

    // A pie: the outer arc and the two radii to its ends, made from a copy
    // turned counter-clockwise.
    TOutlineObject arc;
    arc.AsssignFromObject(*this);
    // Reversing makes the angles run counter-clockwise from StartAngle to EndAngle.
    if (arc.IsCW) arc.ReversePoints();
    const double r = Rad + WidthOrHeight / 2;
    auto pie = NewPolygon(NetName);
    pie->AddLine(xc, yc, PointX(xc, r, arc.StartAngle), PointY(yc, r, arc.StartAngle));
    AddArcByAngles(*pie, xc, yc, r, arc.StartAngle, arc.EndAngle);
    pie->AddLine(PointX(xc, r, arc.EndAngle), PointY(yc, r, arc.EndAngle), xc, yc);
    // The arc is stroked in 30 degree chords, and only a pie that strokes is appended.
    if (pie->StrokeArcsWithSweepAngle(aTol, 30)) {
        List.Add(pie);
        return true;
    }
    // The pie would not close: the arc's chord as a wide line instead.
    TOutlineObject line;
    line.AsssignFromObject(*this);
    line.Element = etLine;
    // The copy keeps the arc's end points and width, so the fallback is a round-ended line between
    // them, built with a tolerance of 100.
    return line.LineToPolygonWithRoundEnds(100.0, List);
}

bool TOutlineObject::WideArcToPolygon(double aTol, TOutlineLists& List) {
    if (Element != etArc) return false;
    TOutlineObject arc;
    arc.AsssignFromObject(*this);
    if (arc.IsCW) arc.ReversePoints();
    const double s = arc.StartAngle, e = arc.EndAngle;
    const double h = WidthOrHeight / 2;
    // For example, Rad 10 and width 2 give an outer radius of 11, an inner radius of 9, and caps
    // of radius 1 about the ends on the centre line.
    const double ro = Rad + h, ri = Rad - h;
    const double ex = PointX(xc, Rad, e), ey = PointY(yc, Rad, e);
    const double bx = PointX(xc, Rad, s), by = PointY(yc, Rad, s);
    auto band = NewPolygon(NetName);
    band->ListNetName = NetName;
    band->LayerName = LayerName;
    // The band runs in this order: the outer arc from start to end, a half-circle cap about the
    // end point, the inner arc back from end to start marked clockwise, and the cap about the
    // start point from s + 180 to s + 360.
    AddArcByAngles(*band, xc, yc, ro, s, e);
    AddArcByAngles(*band, ex, ey, h, e, e + 180);
    AddArcByAngles(*band, xc, yc, ri, e, s, true);
    AddArcByAngles(*band, bx, by, h, s + 180, s + 360);
    // Stroked in 5 degree chords; if stroking fails, nothing is appended.
    if (!band->StrokeArcsWithSweepAngle(aTol, 5)) return false;
    List.Add(band);
    return true;
}

bool TOutlineObject::CircleLikeToPolygon(double aTol, const std::string& aName, TOutlineLists& List) const {
    // The chords are made from a copy: stroking reverses a clockwise element.
    TOutlineObject copy;
    copy.AsssignFromObject(*this);
    // Chords of at most 10 degrees. The call returns the new list's index, or -1 when nothing was
    // added.
    const int index = copy.ArcObjectToListInObjectList(aTol, 10, List);
    if (index < 0) return false;
    // The index picks out the list just appended, so only that list is named.
    TBoardOutlineObjectList& polygon = *List[index];
    polygon.ListName = aName;
    polygon.ListNetName = NetName;
    polygon.LayerName = LayerName;
    return true;
}

bool TOutlineObject::CircleToPolygon(double aTol, TOutlineLists& List) {
    return CircleLikeToPolygon(aTol, "Circle", List);
}

bool TOutlineObject::CircularPadToPolygon(double aTol, TOutlineLists& List) {
    return CircleLikeToPolygon(aTol, "Circlular_Pad", List);
}

bool TOutlineObject::RectangleToPolygon(double /*aTol*/, TOutlineLists& List) {
    auto polygon = NewPolygon("Fill");
    // StartAngle is passed as the rectangle's turn; aTol is not needed.
    polygon->AddRectangleAsLines(X1, Y1, X2, Y2, StartAngle);
    polygon->ListNetName = NetName;
    polygon->LayerName = LayerName;
    List.Add(polygon);
    return true;
}

bool TOutlineObject::RectangularPadToPolygon(double /*aTol*/, TOutlineLists& List) {
    // WidthOrHeight is the full width and Rad the full height: width 4 and Rad 2 about (0, 0) give
    // corners (-2, -1) and (2, 1).
    const double w = WidthOrHeight / 2, h = Rad / 2;
    auto polygon = NewPolygon("Rectangular_Pad");
    polygon->AddRectangleAsLines(xc - w, yc - h, xc + w, yc + h, 0);
    polygon->ListName = NetName;
    polygon->LayerName = LayerName;
    // Turns smaller than 0.1 degree are ignored.
    if (CompareValue(StartAngle, 0, 0.1) != 0) polygon->RotateAroundPoint(StartAngle, xc, yc);
    List.Add(polygon);
    return true;
}

bool TOutlineObject::OvalPadToPolygon(double aTol, TOutlineLists& List) {
    // The end caps have a radius of half the height, and a is half the straight part. For example,
    // width 6 and Rad 2 give r 1 and a 2: straight edges from x -2 to 2 at y ±1, and caps about
    // (±2, 0).
    const double r = Rad / 2;
    const double a = WidthOrHeight / 2 - r;
    auto polygon = NewPolygon("Oval_Pad");
    polygon->AddLine(xc + a, yc + r, xc - a, yc + r);
    polygon->AddArc(0, 0, 0, 0, xc - a, yc, r, 90, 270);
    polygon->AddLine(xc - a, yc - r, xc + a, yc - r);
    // The right cap runs from 270 to 90, passing through 0.
    polygon->AddArc(0, 0, 0, 0, xc + a, yc, r, 270, 90);
    polygon->ListNetName = NetName;
    polygon->LayerName = LayerName;
    // The caps become 10 degree chords.
    polygon->StrokeArcsWithSweepAngle(aTol, 10);
    List.Add(polygon);
    return true;
}

bool TOutlineObject::OvalToPolygon(double aTol, TOutlineLists& List) {
    const int index = List.Count();
    const bool result = OvalPadToPolygon(aTol, List);
    // The oval just appended is turned, not whatever List held before it.
    if (result && CompareValue(StartAngle, 0, 0.1) != 0) List[index]->RotateAroundPoint(StartAngle, xc, yc);
    return result;
}

bool TOutlineObject::ChampheredRectangleToPolygon(double /*aTol*/, TOutlineLists& List) {
    // WidthOrHeight and Rad give the full width and height, |TextHeight| gives the corner cut, and
    // EndAngle gives a margin g that pushes each edge out. For example, width 10, Rad 6,
    // TextHeight 1 and EndAngle 0 give a top edge from (4, 3) to (-4, 3), then a cut to (-5, 2).
    const double hx = WidthOrHeight / 2, hy = Rad / 2, c = std::fabs(TextHeight), g = EndAngle;
    const double pts[8][2] = {
        {xc + hx - c, yc + hy + g}, {xc - hx + c, yc + hy + g}, // top edge
        {xc - hx - g, yc + hy - c}, {xc - hx - g, yc - hy + c}, // left edge
        {xc - hx + c, yc - hy - g}, {xc + hx - c, yc - hy - g}, // bottom edge
        {xc + hx + g, yc - hy + c}, {xc + hx + g, yc + hy - c}, // right edge
    };
    auto polygon = NewPolygon("ChampheredRectangle");
    // The modulo joins the eighth point back to the first, closing the shape.
    for (int k = 0; k < 8; ++k)
        polygon->AddLine(pts[k][0], pts[k][1], pts[(k + 1) % 8][0], pts[(k + 1) % 8][1]);
    if (CompareValue(StartAngle, 0, 0.1) != 0) polygon->RotateAroundPoint(StartAngle, xc, yc);
    List.Add(polygon);
    return true;
}

bool TOutlineObject::RoundedRectangleToPolygon(double aTol, TOutlineLists& List) {
    const double hx = WidthOrHeight / 2, hy = Rad / 2, c = std::fabs(TextHeight), g = EndAngle;
    // This is the corner radius. With EndAngle 0 and a positive TextHeight it equals the cut c, so
    // each quarter arc, centred c inside the corner, meets the edges. For example, width 10, Rad 6
    // and TextHeight 1 give the arc about (-4, 2) from (-4, 3) to (-5, 2).
    const double r = TextHeight + EndAngle;
    auto polygon = NewPolygon("RoundedRectangle");
    polygon->AddLine(xc + hx - c, yc + hy + g, xc - hx + c, yc + hy + g);
    AddArcByAngles(*polygon, xc - hx + c, yc + hy - c, r, 90, 180);
    polygon->AddLine(xc - hx - g, yc + hy - c, xc - hx - g, yc - hy + c);
    AddArcByAngles(*polygon, xc - hx + c, yc - hy + c, r, 180, 270);
    polygon->AddLine(xc - hx + c, yc - hy - g, xc + hx - c, yc - hy - g);
    // AddArcByAngles normalises 360 to 0.
    AddArcByAngles(*polygon, xc + hx - c, yc - hy + c, r, 270, 360);
    polygon->AddLine(xc + hx + g, yc - hy + c, xc + hx + g, yc + hy - c);
    AddArcByAngles(*polygon, xc + hx - c, yc + hy - c, r, 0, 90);
    // Each quarter corner becomes two 45 degree chords.
    polygon->StrokeArcsWithSweepAngle(aTol, 45);
    if (CompareValue(StartAngle, 0, 0.1) != 0) polygon->RotateAroundPoint(StartAngle, xc, yc);
    List.Add(polygon);
    return true;
}

bool TOutlineObject::LineToPolygonWithEndAngle(double aTolerance, double aEndAngle, TOutlineLists& List) {
    TOutlineObject line;
    line.AsssignFromObject(*this);
    // The angle is found with snapping within aTolerance. The copy, not the element, is then laid
    // flat about the start.
    const double a = line.CalculateAngleOfLineExt(aTolerance);
    const double sx = X1, sy = Y1;
    line.RotateObjectWithTolerance(sx, sy, -a, aTolerance);
    const double h = WidthOrHeight / 2;
    // After the turn, the line runs along +x from lo to hi at height y.
    const double lo = line.X1, hi = line.X2, y = line.Y1;
    // The far end: the cross segment at the end point turned by aEndAngle.
    double ax, ay, bx, by;
    // The far end's cross segment, h to each side, is turned by aEndAngle about the end point; the
    // start end stays square.
    RotatePoint(hi, y - h, hi, y, aEndAngle * GeomPi / 180, true, ax, ay);
    RotatePoint(hi, y + h, hi, y, aEndAngle * GeomPi / 180, true, bx, by);
    auto polygon = NewPolygon("Line");
    polygon->ListNetName = NetName;
    polygon->LayerName = LayerName;
    // Four lines close the outline: the bottom edge, the far end, the top edge and the start end.
    polygon->AddLine(lo, y - h, ax, ay);
    polygon->AddLine(ax, ay, bx, by);
    polygon->AddLine(bx, by, lo, y + h);
    polygon->AddLine(lo, y + h, lo, y - h);
    // The outline is turned back to the line's direction about the original start.
    polygon->RotateAroundPointWithTolerance(a, sx, sy, aTolerance);
    TOutlineObject& first = *polygon->GetRecord(0);
    // The first line carries the line's angle and start point in StartAngle, xc and yc.
    first.StartAngle = a;
    first.xc = sx;
    first.yc = sy;
    List.Add(polygon);
    return true;
}
