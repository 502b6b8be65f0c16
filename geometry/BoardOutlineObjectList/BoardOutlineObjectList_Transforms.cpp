// Transforms, copies, ownership moves, measures and deletions of whole
// outline lists.

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

// ---------------------------------------------------------------- transforms

void TBoardOutlineObjectList::ApplyFactor(double aFactor) {
    // Every element is scaled first; only then are the list-level lengths scaled.
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->ScaleObject(aFactor);
    // A failed multiplication is reported in a message and not passed on; by then every element is
    // already scaled, and the fields after the failing one keep their old values.
    try {
        Offset = CheckedMultiply(Offset, aFactor);
        BodyHeight = CheckedMultiply(BodyHeight, aFactor);
        SolderMaskExpansion = CheckedMultiply(SolderMaskExpansion, aFactor);
    } catch (const Exception& e) {
        Prompts().ShowMessage(e.Message());
    }
}

// Scales each list in aLists by the same factor, with the same message-on-failure behaviour per
// list.
void TBoardOutlineObjectList::ApplyFactorToObjectLists(const TOutlineLists& aList, double aFactor) {
    for (int i = 0; i < aList.Count(); ++i)
        aList[i]->ApplyFactor(aFactor);
}

// Each element mirrors itself with the same three flags; the list adds no shared centre of its
// own.
void TBoardOutlineObjectList::Mirror(bool AroundX, bool AroundY, bool ReverseArcs) {
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->MirrorObject(AroundX, AroundY, ReverseArcs);
}

// Every element turns about the same point (axo, ayo); note the element method takes the centre
// before the angle.
void TBoardOutlineObjectList::RotateAroundPointWithToleranceExt(double aAngleInDegress, double axo,
                                                                double ayo, double aTol, bool aOffset) {
    for (int i = 0; i < Count(); ++i)
        GetRecord(i)->RotateObjectWithToleranceExt(axo, ayo, aAngleInDegress, aTol, aOffset);
}

// Same as the Ext form with aOffset fixed to true.
void TBoardOutlineObjectList::RotateAroundPointWithTolerance(double aAngleInDegress, double axo, double ayo,
                                                             double aTol) {
    RotateAroundPointWithToleranceExt(aAngleInDegress, axo, ayo, aTol, true);
}

// Rotation with tolerance 0 and aOffset true.
void TBoardOutlineObjectList::RotateAroundPoint(double AngleInDegress, double xo, double yo) {
    RotateAroundPointWithToleranceExt(AngleInDegress, xo, yo, 0, true);
}

// ------------------------------------------------------- measures and tests

void TBoardOutlineObjectList::GetBoundingRectangle(double& xl, double& yl, double& xh, double& yh) const {
    // An empty list gives the degenerate rectangle at the origin rather than the infinities below.
    if (Count() == 0) {
        xl = yl = xh = yh = 0;
        return;
    }
    // Starting from the infinities lets the first element set all four bounds.
    const double inf = std::numeric_limits<double>::infinity();
    xl = inf;
    yl = inf;
    xh = -inf;
    yh = -inf;
    // Start points give the minima, end points the maxima.
    for (int i = 0; i < Count(); ++i) {
        // In a closed chain every vertex is some element's start and another's end, so each vertex
        // reaches both tests; e.g. lines (0,0)-(10,5) and (10,5)-(0,0) give (0,0) to (10,5).
        const TOutlineObject& o = *GetRecord(i);
        if (o.X1 < xl) xl = o.X1;
        if (o.Y1 < yl) yl = o.Y1;
        if (o.X2 > xh) xh = o.X2;
        if (o.Y2 > yh) yh = o.Y2;
    }
}

void TBoardOutlineObjectList::GetCentroid(double& axc, double& ayc) const {
    if (Count() == 0) {
        axc = 0;
        ayc = 0;
        return;
    }
    // A lone circle uses its stored centre instead of the bounding rectangle.
    if (Count() == 1 && GetRecord(0)->Element == etCircle) {
        axc = GetRecord(0)->xc;
        ayc = GetRecord(0)->yc;
        return;
    }
    double xl = 0, yl = 0, xh = 0, yh = 0;
    GetBoundingRectangle(xl, yl, xh, yh);
    // Midpoint of the bounding rectangle, e.g. a box from (0,0) to (10,4) gives (5,2).
    axc = (xl + xh) / 2.0;
    ayc = (yl + yh) / 2.0;
}

// Loop labels are taken to start at 0, so the count is the highest label plus one: labels 0 and 2
// give 3, and an empty list gives 1.
int TBoardOutlineObjectList::CountLoops() {
    int highest = 0;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, GetRecord(i)->LoopLabel);
    NumLoops = highest + 1;
    return NumLoops;
}

bool TBoardOutlineObjectList::ContainsElementOnlyTest(TElementType aElement) const {
    // An empty list is reported as not consisting of aElement.
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Element != aElement) return false;
    return true;
}

bool TBoardOutlineObjectList::ContainsLinesOnly() const {
    return ContainsElementOnlyTest(etLine);
}

// Unlike ContainsLinesOnly, an empty list passes this test.
bool TBoardOutlineObjectList::ContainsLinesAndArcsOnly() const {
    for (int i = 0; i < Count(); ++i) {
        const TElementType e = GetRecord(i)->Element;
        if (e != etLine && e != etArc) return false;
    }
    return true;
}

int TBoardOutlineObjectList::GetIndexOfLongestLine(double aTol) const {
    int index = -1;
    double best = 0;
    for (int i = 0; i < Count(); ++i) {
        const TOutlineObject& o = *GetRecord(i);
        if (o.Element != etLine) continue;
        const double len = o.CalcLineLength();
        // A line must beat the best so far by more than aTol, so ties keep the earlier index and
        // -1 is returned when there is no line longer than zero by more than aTol.
        if (CompareValue(len, best, aTol) > 0) {
            best = len;
            index = i;
        }
    }
    return index;
}

// -------------------------------------------------------------------- copies

int TBoardOutlineObjectList::AddFromRecord(const TOutlineObject& aRec) {
    // Adds a new object made from aRec and returns the index Add gives it.
    return Add(TOutlineObject::CreateFromRecord(aRec));
}

void TBoardOutlineObjectList::AddDataFromList(const TBoardOutlineObjectList& aList) {
    // Count taken first, so copying a list into itself doubles it once.
    const int n = aList.Count();
    for (int i = 0; i < n; ++i)
        AddFromRecord(*aList.GetRecord(i));
}

// Elements first, then the list-level fields of aList.
void TBoardOutlineObjectList::AddFromList(const TBoardOutlineObjectList& aList) {
    AddDataFromList(aList);
    AddListProperties(aList);
}

// Copies only the list-level fields; the elements and the ownership setting are left as they are,
// and copying from itself does nothing.
void TBoardOutlineObjectList::AddListProperties(const TBoardOutlineObjectList& aList) {
    if (&aList == this) return;
    ListName = aList.ListName;
    NumLoops = aList.NumLoops;
    LineCount = aList.LineCount;
    ArcCount = aList.ArcCount;
    BodyHeight = aList.BodyHeight;
    Offset = aList.Offset;
    AttributeName = aList.AttributeName;
    ParameterValue = aList.ParameterValue;
    MlBaseFeatureAttributeName = aList.MlBaseFeatureAttributeName;
    Top = aList.Top;
    Colour = aList.Colour;
    Opacity = aList.Opacity;
    OutlineType = aList.OutlineType;
    ExtrudeSingleDir = aList.ExtrudeSingleDir;
    ReverseExtrudeDir = aList.ReverseExtrudeDir;
    LogStr = aList.LogStr;
    CylRx = aList.CylRx;
    CylRy = aList.CylRy;
    CylRz = aList.CylRz;
    BodyBasePlaneId = aList.BodyBasePlaneId;
    FolderName = aList.FolderName;
    LayerName = aList.LayerName;
    ListNetName = aList.ListNetName;
    ListComment = aList.ListComment;
    Priority = aList.Priority;
    IsAltiumPolygon = aList.IsAltiumPolygon;
    IsAltiumPolygonHole = aList.IsAltiumPolygonHole;
    SketchRefIsPlane = aList.SketchRefIsPlane;
    MergeExtrusion = aList.MergeExtrusion;
    RigidFlexPartName = aList.RigidFlexPartName;
    IsAltiumTearDropElement = aList.IsAltiumTearDropElement;
    ExtrudeThicknessD2 = aList.ExtrudeThicknessD2;
    SolderMaskExpansion = aList.SolderMaskExpansion;
    Area = aList.Area;
}

void TBoardOutlineObjectList::AddRectangleAsLines(double X1, double Y1, double X2, double Y2,
                                                  double RotInDegrees) {
    TBoardOutlineObjectList tmp;
    tmp.SetOwnsObjects(true);
    // Edges run (X1,Y1) to (X2,Y1) to (X2,Y2) to (X1,Y2) and back, so each edge starts where the
    // previous one ends.
    tmp.AddLine(X1, Y1, X2, Y1);
    tmp.AddLine(X2, Y1, X2, Y2);
    tmp.AddLine(X2, Y2, X1, Y2);
    tmp.AddLine(X1, Y2, X1, Y1);
    double cx = 0, cy = 0;
    // The rectangle turns about its own centre, e.g. corners (0,0) and (4,2) turn about (2,1),
    // before its copies are added here.
    tmp.GetCentroid(cx, cy);
    tmp.RotateAroundPoint(RotInDegrees, cx, cy);
    AddDataFromList(tmp);
}

void TBoardOutlineObjectList::AssignAsGapErrorList() {
    ListName = GapErrorsListName;
}

// ----------------------------------------------------------- ownership moves

void TBoardOutlineObjectList::MoveObjectsFromList(TBoardOutlineObjectList& aList) {
    // Moving a list into itself would empty it.
    if (&aList == this) return;
    // The same element objects are added here, not copies; ExtractObjectsFromObjectList then takes
    // them out of aList.
    for (int i = 0; i < aList.Count(); ++i)
        Add(aList.GetRecord(i));
    ExtractObjectsFromObjectList(aList);
}

void TBoardOutlineObjectList::MoveObjectsFromLists(const TOutlineLists& aLists) {
    if (aLists.Count() == 0) return;
    // List-level fields come from the first list only.
    AddListProperties(*aLists[0]);
    // Loop labels are assigned while the elements still sit in their own lists; after the move the
    // list boundaries are gone, and NumLoops is recounted from those labels.
    AssignLoopLabelsExt(aLists);
    for (int i = 0; i < aLists.Count(); ++i)
        MoveObjectsFromList(*aLists[i]);
    CountLoops();
}

// ----------------------------------------------------------------- deletions

void TBoardOutlineObjectList::DeleteElementsByIndexExt(const TStringList& aDeleteList) {
    // Deleting from the last entry backwards keeps the indices still to come valid, which needs
    // aDeleteList in ascending order.
    for (int i = aDeleteList.Count() - 1; i >= 0; --i)
        Delete(StrToInt(aDeleteList[i]));
}

int TBoardOutlineObjectList::DeleteZeroLengthLines(double aMaxLength) {
    TStringList toDelete;
    // Indices are collected in ascending order and deleted afterwards, so the scan is not
    // disturbed by its own deletions; the return value is the number removed.
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->ZeroLengthCheck(aMaxLength)) toDelete.Add(IntToStr(i));
    DeleteElementsByIndexExt(toDelete);
    return toDelete.Count();
}
