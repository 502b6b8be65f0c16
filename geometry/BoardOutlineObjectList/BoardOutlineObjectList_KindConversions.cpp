// Special element kinds turned into plain lines and arcs.

#include "geometry/BoardOutlineObjectList.h"

namespace {

// Every element of aKind in aList becomes the four lines of its corners
// rotated by its StartAngle; the others stay as they are.
void ConvertKindToLines(TBoardOutlineObjectList& aList, TElementType aKind) {
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    tmp.AddListProperties(aList);
    for (int i = 0; i < aList.Count(); ++i) {
        const TOutlineObject& o = *aList.GetRecord(i);
        if (o.Element == aKind)
            tmp.AddRectangleAsLines(o.X1, o.Y1, o.X2, o.Y2, o.StartAngle);
        else
            tmp.AddFromRecord(o);
    }
    aList.Clear();
    aList.AddFromList(tmp);
}

} // namespace

void TBoardOutlineObjectList::ConvertRectanglesToLines() {
    ConvertKindToLines(*this, etRectangle);
}

void TBoardOutlineObjectList::ConvertRoundedRectanglesToLines() {
    ConvertKindToLines(*this, etRoundedRectangle);
}

void TBoardOutlineObjectList::ConvertRectanglesToLinesInLists(const TOutlineLists& aLists) {
    for (const auto& list : aLists)
        list->ConvertRectanglesToLines();
}

bool TBoardOutlineObjectList::ConvertSphereToElements() {
    if (Count() == 0) return false;
    TOutlineObject& s = *GetRecord(0);
    s.Element = etArc;
    s.StartAngle = 0;
    s.EndAngle = 180;
    s.CalculateArcEndPointsUsingAngles();
    return AddLine(s.xc - s.Rad, s.yc, s.xc + s.Rad, s.yc) == 1;
}
