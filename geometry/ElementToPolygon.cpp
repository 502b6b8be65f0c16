// Turning one element with an extent into a closed outline list of lines.

#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

// Only ovals produce a polygon. A text answers True and appends nothing, and every other kind
// answers False.
bool TOutlineObject::ElementToPolygon(double aTol, TOutlineLists& List) {
    switch (Element) {
    case etOval:
        return OvalToPolygon(aTol, List);
    case etText:
        return true;
    default:
        return false;
    }
}

bool TOutlineObject::OvalPadToPolygon(double aTol, TOutlineLists& List) {
    // r is half of Rad and a is the half-length of the straight edges. For example, Rad 2 and
    // WidthOrHeight 6 give r 1 and a 2, so the edges run from xc-2 to xc+2 at yc±1 and the caps
    // are centred at xc±2.
    const double r = Rad / 2;
    const double a = WidthOrHeight / 2 - r;
    auto polygon = std::make_shared<TBoardOutlineObjectList>();
    polygon->SetOwnsObjects(true);
    polygon->AddLine(xc + a, yc + r, xc - a, yc + r);
    polygon->AddArc(0, 0, 0, 0, xc - a, yc, r, 90, 270);
    polygon->AddLine(xc - a, yc - r, xc + a, yc - r);
    polygon->AddArc(0, 0, 0, 0, xc + a, yc, r, 270, 90);
    polygon->ListName = "Oval_Pad";
    polygon->ListNetName = NetName;
    polygon->LayerName = LayerName;
    // Arcs become chords of at most 10 degrees, so the list holds lines only.
    polygon->StrokeArcsWithSweepAngle(aTol, 10);
    List.Add(polygon);
    return true;
}

bool TOutlineObject::OvalToPolygon(double aTol, TOutlineLists& List) {
    // The index is taken before the append, so it points at the new oval.
    const int index = List.Count();
    const bool result = OvalPadToPolygon(aTol, List);
    // The oval just appended is turned, not whatever List held before it.
    if (result && CompareValue(StartAngle, 0, 0.1) != 0) List[index]->RotateAroundPoint(StartAngle, xc, yc);
    return result;
}
