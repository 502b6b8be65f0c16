#pragma once

// The outline list: an ordered list of outline elements together with the
// properties of the outline it stands for. Board outlines, cut-outs,
// keep-outs, package outlines and hole lists are all outline lists; a list of
// lists (TOutlineLists) holds one outline list per loop, shape or hole class.

#include <cstdint>
#include <memory>
#include <string>

#include "geometry/OutlineObject.h"
#include "platform/Classes.h"

// Kinds of outline a list stands for. Stored in one byte; ordinals 0..10.
enum TOutlineType : std::uint8_t {
    otBoardOutline,
    otBoardCutOut,
    otPlaceKeepout,
    otPlaceOutline,
    otRouteKeepout,
    otRouteOutline,
    otViaKeepout,
    otPlaceRegion,
    otBodyExtruded,
    otBodyCylinder,
    otBodySphere
};

class TBoardOutlineObjectList;
using TBoardOutlineObjectListPtr = std::shared_ptr<TBoardOutlineObjectList>;
// A list of outline lists.
using TOutlineLists = TObjectList<TBoardOutlineObjectList>;

class TStringList;

class TBoardOutlineObjectList : public TObjectList<TOutlineObject> {
  public:
    // An empty list with the default properties; OwnsObjects off.
    TBoardOutlineObjectList();
    TBoardOutlineObjectList(const TBoardOutlineObjectList&) = delete;
    TBoardOutlineObjectList& operator=(const TBoardOutlineObjectList&) = delete;

    // ---- properties ----
    int LineCount = 0, ArcCount = 0, CircleCount = 0;
    int NumLoops = 0;
    double Offset = 0;
    double BodyHeight = 0;
    std::string ListName;
    std::string AttributeName, ParameterValue, MlBaseFeatureAttributeName;
    bool Top = true;
    bool ExtrudeSingleDir = true;
    bool ReverseExtrudeDir = false;
    TColor Colour = 0;
    double Opacity = 1.0;
    TOutlineType OutlineType = otBoardOutline;
    std::string LogStr;
    double CylRx = 0, CylRy = 0, CylRz = 0;
    std::string BodyBasePlaneId;
    std::string FolderName;
    std::string LayerName, ListNetName, ListComment;
    int Priority = 0;
    bool Closed = false;
    std::string RigidFlexPartName;
    bool IsAltiumPolygon = false, IsAltiumPolygonHole = false, SketchRefIsPlane = false,
         MergeExtrusion = false, IsAltiumTearDropElement = false;
    double ExtrudeThicknessD2 = 0;
    double SolderMaskExpansion = 0;
    double Area = 0;

    // ---- element access and adders ----
    // The element at index; an index outside 0..Count-1 raises EListError.
    const TOutlineObjectPtr& GetRecord(int index) const;
    int AddLine(double X1, double Y1, double X2, double Y2);
    int AddPoint0(double x, double y);
    int AddArc(double X1, double Y1, double X2, double Y2, double xc, double yc, double Rad,
               double StartAngle, double EndAngle);
    int AddArcExt(double X1, double Y1, double X2, double Y2, double xc, double yc, double Rad,
                  double StartAngle, double EndAngle, bool aIsCw);
    int AddCircle(double xc, double yc, double Rad);
    int AddHole(double xc, double yc, double Rad, bool aPlated, TIdfHoleType aHoleType);
    int AddText(double x, double y, double aRotation, double aHeight, const std::string& aFontName,
                const std::string& aText, bool aIsTtFont, bool aIsBold, bool aIsItalic);
    // Adds aObj to ToList, then extracts it from FromList when FromList holds it.
    static int AddThenRemoveObject(const TOutlineObjectPtr& aObj, TBoardOutlineObjectList& ToList,
                                   TBoardOutlineObjectList& FromList);

    // ---- loop labels ----
    void AssignLoopLabelForList(int aLoopNum);
    // Labels the elements of the i-th list of aLists with i.
    static void AssignLoopLabelsExt(const TOutlineLists& aLists);
    void SetLoopLabelsToZero();
    void AddOffsetToList(double x, double y);

    // ---- transforms ----
    void ApplyFactor(double aFactor);
    static void ApplyFactorToObjectLists(const TOutlineLists& aList, double aFactor);
    void Mirror(bool AroundX, bool AroundY, bool ReverseArcs);
    void RotateAroundPointWithToleranceExt(double aAngleInDegress, double axo, double ayo, double aTol,
                                           bool aOffset);
    void RotateAroundPointWithTolerance(double aAngleInDegress, double axo, double ayo, double aTol);
    void RotateAroundPoint(double AngleInDegress, double xo, double yo);

    // ---- measures and tests ----
    void GetBoundingRectangle(double& xl, double& yl, double& xh, double& yh) const;
    void GetCentroid(double& axc, double& ayc) const;
    int CountLoops();
    bool ContainsElementOnlyTest(TElementType aElement) const;
    bool ContainsLinesOnly() const;
    bool ContainsLinesAndArcsOnly() const;
    int GetIndexOfLongestLine(double aTol) const;

    // ---- copies (the source is never changed) ----
    int AddFromRecord(const TOutlineObject& aRec);
    void AddDataFromList(const TBoardOutlineObjectList& aList);
    void AddFromList(const TBoardOutlineObjectList& aList);
    void AddListProperties(const TBoardOutlineObjectList& aList);
    void AddRectangleAsLines(double X1, double Y1, double X2, double Y2, double RotInDegrees);
    void AssignAsGapErrorList();

    // ---- ownership moves ----
    // Removes every item from aLists without freeing it, last item first.
    template <class T> static void ExtractObjectsFromObjectList(TObjectList<T>& aLists) {
        for (int i = aLists.Count() - 1; i >= 0; --i)
            aLists.ExtractAt(i);
    }
    void MoveObjectsFromList(TBoardOutlineObjectList& aList);
    void MoveObjectsFromLists(const TOutlineLists& aLists);

    // ---- deletions ----
    void DeleteElementsByIndexExt(const TStringList& aDeleteList);
    int DeleteZeroLengthLines(double aMaxLength);

    // ---- shape building and gap closing ----
    static bool PointEqual(double p1, double P2, double aTol);
    static bool PointsEqualExt(double X1, double Y1, double X2, double Y2, double aTol);
    double CalcCenterToCenterForTwoArcs(int i1, int i2) const;
    bool ArcTouchTest(int i1, int i2, double aTolerance) const;
    static bool CloseGapBetweenAdjacentElements(int i1, int i2, double aTolerance,
                                                TBoardOutlineObjectList& aList);
    static bool CloseGapBetweenElements(const TOutlineObjectPtr& aNextRec, const TOutlineObjectPtr& aRec,
                                        double aTolerance);
    static bool MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(
        const TOutlineObjectPtr& aNextRec, const TOutlineObjectPtr& aRec,
        const TOutlineObjectPtr& aStartObject, double aTolerance, bool& LoopClosed);
    static bool FindEndMatchedElements(TOutlineObjectPtr aCurrentObject, double aTolerance,
                                       TBoardOutlineObjectList& tmpList, TBoardOutlineObjectList& ThisShape);
    // Chains copies of the elements into closed shapes appended to Lists (the
    // last chain that cannot close as "GapErrors"); True when this call
    // appended at least one closed shape. The list itself is not changed.
    bool CreateShapesWithErrorList(double aTolerance, TOutlineLists& Lists) const;
    bool MakeIdfShapes(double aTol);
    bool MakeShapeExt(double aTol);
    void GetMinLengthLine(double& length, int& index) const;
    void GetMaxGap(double& Gap, int& index) const;
    double GetAverageLength() const;

    // ---- joining two arcs ----
    bool JoinArcsAtIntersectionPointExt(int aIndex1, int aIndex2, double aTol, bool aTouching);

    // ---- report ----
    void ShowOutlineObjectsToList(TStringList& List) const;
    void ShowOutlineObjects() const;
    std::string GetLayerStr() const;

    // ---- arc stroking ----
    // StrokeArcs on every list of aLists; False when any of them failed.
    static bool StrokeObjectLists(const TOutlineLists& aLists, double aTol);
    bool StrokeArcs(double aTol);
    // Replaces arcs, circle-like elements and ovals by chords and rechains the
    // list into closed shapes; False (and the list unchanged) when no shape closes.
    bool StrokeArcsWithSweepAngle(double aTol, double aSweepAngle);
    // Appends the chords of element aIndex to List; the element is not changed.
    void ArcObjectToLines(int aIndex, double aTol, double aSweepAngle, TBoardOutlineObjectList& List) const;

    // True when shape building with aTol would take these elements, lines
    // only, one after the other into a single closed shape without moving
    // any end: every line ends exactly where the next starts, the last where
    // the first starts, and no earlier line ends within aTol of that start.
    bool IsOneClosedChainAsItStands(double aTol) const;

    // ---- polygon points to a closed chain ----
    bool StartAndEndPointsEqualTest(double aTol) const;
    bool PolygonPointsToNormalList(double aTol);

    // ---- lines to arcs ----
    bool LinesToArcs(double aTolerance, bool aIsCircle);
    void ShiftUp();
    void ShiftToIndex(int aIndex);
    void ShiftLongestLineToStartOfList(double aTol);
    bool NextLineIsAtLessThanMinimumAngle(int aCurrentIndex, double aTolerance) const;
    bool LinesEqualLengthTest(int aIndex, double aArcCenterTol) const;
    bool NextTwoLinesArePartOfArcTest(int aIndex, double aArcCenterTol, double& xc, double& yc) const;
    bool StartOfArcTest(int aIndex, double aArcCenterTol, double& xc, double& yc) const;
    bool NextLineIsPartOfArcTest(int aIndex, double aArcCenterTol, double aXC, double aYC) const;
    bool LastLineIsPartOfArcTest(double aArcCenterTol, double aXC, double aYC) const;
    bool StartArcIsClockWiseUsingLines(int aCurrentLine, double aTolerance) const;
    bool CalcInterSectionOfBiSectors(int index1, int index2, double& x, double& y) const;
    bool IsRectExt(double aTolerance) const;
    static bool LocalCalcIntersectionPointOfLines(double m1, double c1, double m2, double c2, double& x, double& y);

    // ---- shapes from lists of lists ----
    // Makes every list of aLists its first closed shape, then moves all their
    // elements here (loop label k for list k); False at the first list that
    // does not close.
    bool PopulateFromObjectListsExt(const TOutlineLists& aLists, double aTol);
    bool ListHasSlots() const;
};

// The name of the list that collects a chain shape building could not close.
inline constexpr const char* GapErrorsListName = "GapErrors";
