// Outline list basics: defaults, typed element access, adders, loop labels.

#include "geometry/BoardOutlineObjectList.h"

#include "platform/SysUtils.h"

// The ownership flag is turned off here; elements are held through shared pointers, so each one
// lives as long as some pointer to it does.
TBoardOutlineObjectList::TBoardOutlineObjectList() {
    SetOwnsObjects(false);
}

const TOutlineObjectPtr& TBoardOutlineObjectList::GetRecord(int index) const {
    return Items(index);
}

int TBoardOutlineObjectList::AddLine(double X1, double Y1, double X2, double Y2) {
    return Add(std::make_shared<TOutlineObject>(etLine, X1, Y1, X2, Y2, 0, 0, 0, 0, 0, false));
}

// A point is stored as a line element whose second end is (0,0), with the given coordinates in
// X1/Y1.
int TBoardOutlineObjectList::AddPoint0(double x, double y) {
    return AddLine(x, y, 0, 0);
}

int TBoardOutlineObjectList::AddArc(double X1, double Y1, double X2, double Y2, double xc, double yc,
                                    double Rad, double StartAngle, double EndAngle) {
    const int idx = Add(
        std::make_shared<TOutlineObject>(etArc, X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle, false));
    // A negative index from Add is passed back as -1, and the record is then left as it is.
    if (idx < 0) return -1;
    TOutlineObject& o = *GetRecord(idx);
    // Angles within 0.01 of 0 and 360 count as a full turn; for example, 0.005 and 359.995 give a
    // circle, while 0 and 359.9 stay an arc.
    if (SameValue(StartAngle, 0, 0.01) && SameValue(EndAngle, 360, 0.01)) {
        // A full turn is stored as a circle; centre, radius and angles as passed.
        o.Element = etCircle;
        o.X1 = 0;
        o.Y1 = 0;
        o.X2 = 0;
        o.Y2 = 0;
    } else {
        // Angles given as exactly 0 and 0 mean "not given", so they are derived from the end
        // points.
        if (StartAngle == 0 && EndAngle == 0) o.CalculateArcAnglesUsingEndPoints();
        // All four end coordinates exactly zero mean "not given", so they are derived from centre,
        // radius and angles; callers may pass either set.
        if (X1 == 0 && Y1 == 0 && X2 == 0 && Y2 == 0) o.CalculateArcEndPointsUsingAngles();
    }
    return idx;
}

int TBoardOutlineObjectList::AddArcExt(double X1, double Y1, double X2, double Y2, double xc, double yc,
                                       double Rad, double StartAngle, double EndAngle, bool aIsCw) {
    const int idx = AddArc(X1, Y1, X2, Y2, xc, yc, Rad, StartAngle, EndAngle);
    // Direction is set after AddArc, so an arc that AddArc turned into a circle still gets IsCW.
    if (idx >= 0) GetRecord(idx)->IsCW = aIsCw;
    return idx;
}

int TBoardOutlineObjectList::AddCircle(double xc, double yc, double Rad) {
    // A zero, negative or NaN radius fails the comparison and is rejected with -1.
    if (!(Rad > 0)) return -1;
    return Add(std::make_shared<TOutlineObject>(etCircle, 0, 0, 0, 0, xc, yc, Rad, 0, 360, false));
}

int TBoardOutlineObjectList::AddHole(double xc, double yc, double Rad, bool aPlated, TIdfHoleType aHoleType) {
    auto o = std::make_shared<TOutlineObject>(etHole, 0, 0, 0, 0, xc, yc, Rad, 0, 360, false);
    o->Plated = aPlated;
    o->IdfHoleType = aHoleType;
    return Add(o);
}

int TBoardOutlineObjectList::AddText(double x, double y, double aRotation, double aHeight,
                                     const std::string& aFontName, const std::string& aText, bool aIsTtFont,
                                     bool aIsBold, bool aIsItalic) {
    // Text keeps its position in the centre fields, its rotation in the start-angle slot and its
    // string in Comment.
    auto o = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, x, y, 0, aRotation, 0, false);
    o->FontName = aFontName;
    o->TextHeight = aHeight;
    o->Comment = aText;
    o->IsTtFont = aIsTtFont;
    o->TextIsBold = aIsBold;
    o->TextIsItalic = aIsItalic;
    return Add(o);
}

int TBoardOutlineObjectList::AddThenRemoveObject(const TOutlineObjectPtr& aObj,
                                                 TBoardOutlineObjectList& ToList,
                                                 TBoardOutlineObjectList& FromList) {
    // Keep the element alive while it changes lists.
    TOutlineObjectPtr keep = aObj;
    // Within one list, the element is extracted before it is added, so it is never listed twice.
    if (&FromList == &ToList) {
        // Moving within one list: the element goes to its end.
        if (ToList.IndexOf(keep) >= 0) ToList.Extract(keep);
        return ToList.Add(keep);
    }
    // Across lists, the element is added before it is extracted; one that is absent from FromList
    // is simply added.
    const int idx = ToList.Add(keep);
    if (FromList.IndexOf(keep) >= 0) FromList.Extract(keep);
    return idx;
}

void TBoardOutlineObjectList::AssignLoopLabelForList(int aLoopNum) {
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->LoopLabel = aLoopNum;
}

void TBoardOutlineObjectList::AssignLoopLabelsExt(const TOutlineLists& aLists) {
    // Each list is labelled with its position in aLists, so the first list gets 0 and the second
    // gets 1.
    for (int i = 0; i < aLists.Count(); ++i)
        aLists[i]->AssignLoopLabelForList(i);
}

void TBoardOutlineObjectList::SetLoopLabelsToZero() {
    // This resets to a single loop, with every element labelled 0.
    NumLoops = 1;
    AssignLoopLabelForList(0);
}

void TBoardOutlineObjectList::AddOffsetToList(double x, double y) {
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->OffsetObject(x, y);
}
