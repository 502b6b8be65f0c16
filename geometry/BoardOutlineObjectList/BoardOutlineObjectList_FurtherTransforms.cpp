// Transforms of every element or of one element by index: scaling,
// precision, arc directions, mirroring, reversing, and moving a list
// between the top and the bottom side of a board.

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------------------
// Scaling, precision and direction

void TBoardOutlineObjectList::ApplyFactorExtended(double aFactor) {
    for (const TOutlineObjectPtr& o : *this)
        o->ScaleObjectExtended(aFactor);
    // Besides each element, the list's Offset and BodyHeight are scaled as well, through
    // CheckedMultiply.
    Offset = CheckedMultiply(Offset, aFactor);
    BodyHeight = CheckedMultiply(BodyHeight, aFactor);
}

void TBoardOutlineObjectList::ScaleLists(const TOutlineLists& aLists, double aFactor) {
    ApplyFactorToObjectLists(aLists, aFactor);
}

void TBoardOutlineObjectList::ApplyPrecision(const std::string& aFormat) {
    for (const TOutlineObjectPtr& o : *this)
        o->ApplyPrecisionToObject(aFormat);
    // Rounded by formatting to text and reading it back; for example, the format "0.00" turns
    // 1.2345 into 1.23.
    Offset = StrToFloat(FormatFloat(aFormat, Offset));
    BodyHeight = StrToFloat(FormatFloat(aFormat, BodyHeight));
}

void TBoardOutlineObjectList::ApplyRounding() {
    for (const TOutlineObjectPtr& o : *this)
        o->ApplyRoundingToObject();
    Offset = static_cast<double>(Round(Offset));
    BodyHeight = static_cast<double>(Round(BodyHeight));
}

void TBoardOutlineObjectList::ReverseArcs() {
    // Only the direction flag flips; end points and angles stay as they are.
    for (const TOutlineObjectPtr& o : *this)
        if (o->Element == etArc) o->IsCW = !o->IsCW;
}

void TBoardOutlineObjectList::MakeAllArcsCcw() {
    for (const TOutlineObjectPtr& o : *this)
        if (o->Element == etArc) o->SetArcObjectToCcw();
}

void TBoardOutlineObjectList::ReverseDirection() {
    // Only the arcs' start and end angles swap. Lines, end points and IsCW are untouched.
    for (const TOutlineObjectPtr& o : *this)
        if (o->Element == etArc) std::swap(o->StartAngle, o->EndAngle);
}

void TBoardOutlineObjectList::MakeAllAnglesPositive() {
    for (const TOutlineObjectPtr& o : *this)
        o->MakeAnglesPositive();
}

void TBoardOutlineObjectList::MirrorAlt(int Xm, int Ym) {
    // One sign flip mirrors (directions invert); two make a half turn.
    const bool mirrored = (Xm == -1) != (Ym == -1);
    for (const TOutlineObjectPtr& o : *this) {
        o->X1 *= Xm, o->X2 *= Xm, o->xc *= Xm;
        o->Y1 *= Ym, o->Y2 *= Ym, o->yc *= Ym;
        if (mirrored) o->IsCW = !o->IsCW;
    }
}

void TBoardOutlineObjectList::ApplyWidth(double aWidth) {
    for (const TOutlineObjectPtr& o : *this)
        o->WidthOrHeight = aWidth;
}

void TBoardOutlineObjectList::ReverseDirectionOfShape() {
    for (const TOutlineObjectPtr& o : *this)
        o->ReversePoints();
    // Each element's points are reversed first, then the order is reversed by swapping from both
    // ends inward. The middle element of an odd count stays put.
    for (int i = 0, j = Count() - 1; i < j; ++i, --j)
        Exchange(i, j);
}

void TBoardOutlineObjectList::ReverseDirectionOfList() {
    // Loops come out one after another in the order of LoopLabelsInUse. Each loop has its elements
    // in reverse order, their points reversed and their label set again.
    CountLoops();
    TBoardOutlineObjectList reversed;
    reversed.SetOwnsObjects(true);
    // Every label the elements carry, so that none is left behind.
    for (int label : LoopLabelsInUse()) {
        TBoardOutlineObjectList loop;
        loop.SetOwnsObjects(true);
        GetLoopByIndex(label, loop);
        for (int i = loop.Count() - 1; i >= 0; --i) {
            const TOutlineObjectPtr& o = loop.GetRecord(i);
            o->ReversePoints();
            o->LoopLabel = label;
            reversed.Add(o);
        }
    }
    Clear();
    for (const TOutlineObjectPtr& o : reversed)
        Add(o);
}

// ---------------------------------------------------------------------------
// Arc and circle data by index

void TBoardOutlineObjectList::CalcArcEndPoints(int index) {
    GetRecord(index)->CalculateArcEndPointsUsingAngles();
}

void TBoardOutlineObjectList::UpdateArcEndPoints() {
    // Runs on every element, whatever its type.
    for (int i = 0; i < Count(); ++i)
        CalcArcEndPoints(i);
}

void TBoardOutlineObjectList::CalculateArcEndPointsUsingAngles() {
    UpdateArcEndPoints();
}

void TBoardOutlineObjectList::CalcArcAnglesFromEndPoints(int index) {
    GetRecord(index)->CalculateArcAnglesUsingEndPoints();
}

void TBoardOutlineObjectList::CalcArcAnglesUsingEndPoints() {
    for (int i = 0; i < Count(); ++i)
        CalcArcAnglesFromEndPoints(i);
}

void TBoardOutlineObjectList::CalcCircleData(int index) {
    GetRecord(index)->CalculateCircleData();
}

void TBoardOutlineObjectList::ExpandCirclesByWidth() {
    // Only the first min(loop count, element count) elements are examined; for example, 10
    // elements in 3 loops checks indices 0 to 2.
    const int n = std::min(CountLoops(), Count());
    for (int i = 0; i < n; ++i) {
        TOutlineObject& o = *GetRecord(i);
        if (o.Element == etCircle && o.WidthOrHeight > 0) {
            // Half the width is added to the radius, so radius 1 with width 0.2 gives 1.1. The
            // circle's derived data is then recomputed.
            o.Rad += o.WidthOrHeight / 2;
            CalcCircleData(i);
        }
    }
}

// ---------------------------------------------------------------------------
// One element by index

void TBoardOutlineObjectList::RotateRecord(int index, double xp, double yp, double rotangle) {
    TOutlineObject& o = *GetRecord(index);
    RotatePoint(o.X1, o.Y1, xp, yp, rotangle, true, o.X1, o.Y1);
    RotatePoint(o.X2, o.Y2, xp, yp, rotangle, true, o.X2, o.Y2);
    RotatePoint(o.xc, o.yc, xp, yp, rotangle, true, o.xc, o.yc);
    // Start, end and centre are turned; an arc's angles are then rebuilt from its new end points.
    if (o.Element == etArc) CalcArcAnglesFromEndPoints(index);
}

void TBoardOutlineObjectList::TransformRecordFromBottom(int index, double xp, double yp,
                                                        double AngleInRadians) {
    TOutlineObject& o = *GetRecord(index);
    RotatePointForBottom(o.X1, o.Y1, xp, yp, AngleInRadians, o.X1, o.Y1);
    RotatePointForBottom(o.X2, o.Y2, xp, yp, AngleInRadians, o.X2, o.Y2);
    // Unlike RotateRecord, arc angles are not recomputed here.
    RotatePointForBottom(o.xc, o.yc, xp, yp, AngleInRadians, o.xc, o.yc);
}

// ---------------------------------------------------------------------------
// Between board sides

void TBoardOutlineObjectList::TransformFromBottom(double AngleInDegress, double xo, double yo) {
    // The order matters: (xo, yo) is first brought to the origin, the rotation is undone, the list
    // is mirrored, and then it is given a half turn. The offset is not added back.
    AddOffsetToList(-xo, -yo);
    RotateAroundPoint(-AngleInDegress, 0, 0);
    Mirror(true, false, false);
    RotateAroundPoint(180, 0, 0);
}

// xo and yo are not used: the list is rotated about the origin and then mirrored.
void TBoardOutlineObjectList::TransformToBottom(double AngleInDegress, double /*xo*/, double /*yo*/) {
    RotateAroundPoint(AngleInDegress, 0, 0);
    Mirror(true, false, false);
}

void TBoardOutlineObjectList::TransformFromBottomForAltiumAscii(double AngleInDegress, double xo, double yo) {
    AddOffsetToList(-xo, -yo);
    RotateAroundPoint(-AngleInDegress, 0, 0);
    Mirror(true, false, true);
    // Unlike TransformFromBottom, there is no half turn, and the offset is added back at the end.
    AddOffsetToList(xo, yo);
}
