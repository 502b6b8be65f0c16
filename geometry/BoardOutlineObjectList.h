#pragma once

// The outline list: an ordered list of outline elements together with the
// properties of the outline it stands for. Board outlines, cut-outs,
// keep-outs, package outlines and hole lists are all outline lists; a list of
// lists (TOutlineLists) holds one outline list per loop, shape or hole class.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
// Groups of outline lists (one group per conductor or layer).
using TOutlineListGroups = TObjectList<TOutlineLists>;
// Loose elements, for instance those a clean-up took out of a list.
using TOutlineObjectList = TObjectList<TOutlineObject>;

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
    // The list replaced by its shapes (loop label k for shape k), the gap
    // list last; False and the list unchanged when no shape closes or when
    // an open chain other than the last would be dropped.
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
    // The report of every list of aLists appended to List.
    static void ShowListsToList(const TOutlineLists& aLists, TStringList& List);
    // Shows the reports of aLists with the offer to copy them; a report that
    // raises becomes "Exception for index : " + its index. Without lists this
    // list's own report, or for an empty list the message
    // "No Objects in List for : " + ListName.
    void ShowLists(const TOutlineLists& aLists) const;
    // A compact report: "Name=", one "Attribute=...|Height=...|..." line, then
    // each element's index and FormattedOutput.
    void FormattedOutputToList(TStringList& List) const;

    // ---- CSV file ----
    // One element appended per line (ElementFromCsvLine); a line that does not
    // read raises and adds nothing.
    void LoadFromCsv(const TStringList& aList);
    // Each element's DumpToCsvLine appended to List.
    void DumpToCsv(TStringList& List) const;

    // ---- test data ----
    // "// List Name : ", "// Width : " + the first element's width (EListError
    // on an empty list), then one source line per element.
    void TestDataToStringList(bool aSimple, int aListIndex, TStringList& Slist) const;
    // The source lines of this list (variable "List"), shown with the offer to
    // copy them when aShow.
    void CreateTestDataSimple(bool aShow, bool aSimple) const;
    // The source lines of every list of aLists ("List_<index>"), shown with
    // the offer to copy them.
    static void CreateTestDataFromLists(const TOutlineLists& aLists);

    // ---- data from other ECAD tools ----
    // A line from (X1, Y1) to (0, 0) turned into an arc with the given centre,
    // radius and angles (X2, Y2 unused); clockwise when the end point of its
    // angles lies within 100 of (X1, Y1). Returns its index.
    int AddAltiumAsciiArc(double X1, double Y1, double X2, double Y2, double xc, double yc, double Rad,
                          double StartAngle, double EndAngle);
    void AssignPadsListNameForNetColour();
    void SetAltiumBodyCylinderOrigin();

    // ---- IDF loop-point lines ----
    // One line per point: loop label, x / IDFFactor, y / IDFFactor and the
    // included angle ("0.00000"); a circle is its centre and its rightmost
    // point with 360.
    void FormatForIDF(TStringList& IdfList, double IDFFactor, char sep) const;
    // The same with blanks between the fields.
    void FormatForIdfKeepout(TStringList& IdfList, double IDFFactor, char sep) const;

    // ---- line math and index queries ----
    // Delta y / delta x (deltas within 1e-6 of 0 count as 0), or
    // VerticalGradientOfPoints.
    static double CalcGradientOfPoints(double x1, double y1, double x2, double y2);
    double CalcGradientOfLine(int index) const;
    double CalcLengthOfLine(int index) const;
    // The crossing of y = m1 x + c1 and y = m2 x + c2; a line of gradient
    // VerticalGradient is x = xval.
    static void CalcIntersectionOfTwoLines(double m1, double c1, double xval1, double m2, double c2,
                                           double xval2, double& xi, double& yi);
    bool GetIntersectionOfLinesByIndex(int i1, int i2, double& xi, double& yi) const;
    // The crossing of the perpendicular bisectors of lines i1 and i2; xi and
    // yi unchanged when they are parallel.
    void GetIntersectionOfLineBiSectorsByIndex(int i1, int i2, double& xi, double& yi) const;
    // A list of two lines: one end of each moved to where they meet; False
    // (the list unchanged) for any other count and for parallel lines.
    bool ExtendTwoLinesToIntersectionPoint();
    int GetIndexOfFirstLine() const;
    int GetIndexOfElementWithHighestX() const;
    int GetIndexOfVerticalLineWithLowestXVal() const;
    int GetIndexOfVerticalLineWithHighestXVal() const;
    int GetIndexOfVerticalArcWithLowestXVal() const;
    int GetIndexOfVerticalArcWithHighestXVal() const;
    int GetIndexOfComment(const std::string& aComment) const;
    static int GetIndexOfListByName(const std::string& aListName, const TOutlineLists& aLists);
    bool IsGapErrorList() const;

    // ---- loops: outer loop, order and direction ----
    // Loops appended by AppendLoopsOuterFirst, SortShapes and AssignLoopLabels
    // are the same elements as those of the loop lists (shared, not copied):
    // an edit through one list shows in the other.
    // The extreme point of an element and of a loop (largest x and y).
    static void GetExtremePoint(const TOutlineObject& o, double& x, double& y);
    static void GetLoopExtreme(const TBoardOutlineObjectList& aLoop, double& x, double& y);
    // -1 for no loops; else the loop whose extreme lies beyond every earlier
    // candidate's in both x and y, starting with loop 0.
    static int GetOuterLoopIndex(const TOutlineLists& Loops);
    static void OuterShapeToStartOfList(TOutlineLists& aLists);
    static void MoveLargestShapeToTopOfList(TOutlineLists& aLists);
    static int GetLargestShapeIndexUsingArea(const TOutlineLists& aLists);
    static void MoveLargestShapeToTopOfListUsingAreaProperty(TOutlineLists& aLists);
    // The list rebuilt into shapes with the outer loop as loop 0; False and
    // the list unchanged when more than one chain stays open.
    bool MakeLargestShapeLoopZero(double aTol);
    // nullptr for an empty list.
    static TOutlineObjectPtr GetExtremeElement(const TBoardOutlineObjectList& aList);
    // The direction at the extreme element: a circle gives aCircleResult, an
    // arc its IsCW, a line the line rule.
    static bool ShapeInListIsClockwiseTest(const TBoardOutlineObjectList& aList, bool aCircleResult);
    // False for fewer than two elements.
    bool ShapeIsClockwiseTest() const;
    // aLists' elements appended outer loop first and counter-clockwise (label
    // 0), the others clockwise (labels 1, 2, ...); a loop of one circle-like
    // element turns by its IsCW alone.
    void AppendLoopsOuterFirst(TOutlineLists& aLists);
    void SortShapes(TOutlineLists& aShapes);
    void AssignLoopLabels(const TOutlineLists& Loops);

    // ---- loops by label ----
    int GetStartIndexOfLoop(int LoopNum) const;
    // The loop labels that elements carry, each once, in rising order.
    std::vector<int> LoopLabelsInUse() const;
    // Copies of loop `index` (label 0) appended to OutList, which takes the
    // body properties; True when any element was copied. Every element of
    // that label is copied, wherever it stands in the list.
    bool GetLoopByIndex(int index, TBoardOutlineObjectList& OutList) const;
    bool GetLoopZero(TBoardOutlineObjectList& OutList) const;
    bool IgnoreLoopZero(TBoardOutlineObjectList& OutList) const;
    void DeleteLoopZero();
    // Keeps NumLoops, LineCount, ArcCount, BodyHeight, Offset, ListName,
    // AttributeName and Top; every other list property returns to its default.
    void DeleteLoopByIndex(int index);
    static void RotatePoint(double xi, double yi, double xo, double yo, double angle, bool offset, double& x,
                            double& y);
    // Turned by -angle about (xo, yo), then y negated.
    static void RotatePointForBottom(double xi, double yi, double xo, double yo, double angle, double& x,
                                     double& y);
    static int GetQuadrant(double xp, double yp, double xc, double yc);
    static double CalculateAngle(double xp, double yp, double xc, double yc, double tol);
    static void AddOffsetToListsInObjectList(double x, double y, const TOutlineLists& aList);
    static void RotateListsInObjectList(double angle, double xo, double yo, const TOutlineLists& aList);
    static void MirrorListsInObjectList(bool AroundX, bool AroundY, bool ReverseArcs,
                                        const TOutlineLists& aList);
    static void ReverseArcsInObjectLists(const TOutlineLists& aLists);

    // ---- loop building outside shape building ----
    // Chaining without gap closing (|dx| and |dy| within the tolerance).
    static bool MatchObjectAtEitherEnd(const TOutlineObjectPtr& NextRec, const TOutlineObjectPtr& StartRec,
                                       const TOutlineObjectPtr& Rec, double tolerance, double closetolerance,
                                       bool& LoopClosed);
    static bool MatchObjectAtEitherEndAndClose(const TOutlineObjectPtr& NextRec, const TOutlineObjectPtr& Rec,
                                               double StartX, double StartY, double tolerance,
                                               double closetolerance, bool& LoopClosed);
    bool MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(const TOutlineObjectPtr& aNextRec,
                                                               const TOutlineObjectPtr& aRec, double aStartX,
                                                               double aStartY, double aTolerance,
                                                               double aClosetolerance, bool& LoopClosed);
    // theList's elements moved into closed loops appended to Temp_List; when a
    // loop does not close, every element this call took goes back to the
    // front of this list in order, its loops leave Temp_List, and the result
    // is False.
    bool CreateLoops(TBoardOutlineObjectList& theList, double tolerance, double closetolerance,
                     TOutlineLists& Temp_List);
    bool MakeListWithTolerance(TBoardOutlineObjectList& theList, double tolerance, double closetolerance);
    // Copies chained without gap closing; False at the first chain that does
    // not close (shapes appended before it stay in Lists).
    bool CreateShapes(double aTolerance, double aClosetolerance, TOutlineLists& Lists) const;
    void CloseGapsForShape();
    bool CloseGapsSimple(double aTolerance);
    // Every chain, closed or not, appended to Lists.
    bool CreateListsOfEndMatchingElements(double aTolerance, TOutlineLists& Lists) const;
    bool CloseGapsIgnoreShapes(double aTolerance);
    // The list becomes its one shape; False, the list unchanged, unless
    // exactly one list results and it holds every element (an open chain the
    // shape building dropped would otherwise be lost).
    bool MakeShape(double aTol);
    static bool MakeShapeForLists(double aTol, const TOutlineLists& aLists);
    bool MakeListExt(double aTolerance);
    // MakeIdfShapes on the outline list attached to every line.
    static bool MakeIdfShapesFromStringList(const TStringList& aLists, double aTol);
    // theList's elements chained into this list outer loop first; the number
    // of chains that closed.
    int MakeListForProtelAscii(TObjectList<TOutlineObject>& theList, double tolerance);

    // ---- shape recognisers ----
    // LineCount, ArcCount and CircleCount from the elements.
    void CountElements();
    bool IsRect(double tol, bool& DoSidesZeroAndTwo) const;
    void CalcRectangleDetails(bool DoSidesZeroAndTwo, double& xc, double& yc, double& Length1,
                              double& Length2, double& angle) const;
    bool RectangleTest(double tol, double& xc, double& yc, double& Length1, double& Length2,
                       double& angle) const;
    bool SquareTest(double tol, double& xc, double& yc, double& Size, double& angle) const;
    bool SlottedHoleTest(int tol, double& xc, double& yc, double& HoleSize, double& holelength,
                         double& angle);
    bool RoundedRectangleTest(int tol, double& xc, double& yc, double& Xsize, double& Ysize, double& angle,
                              double& CornerRad);
    bool CircleTest() const;
    // The mean of the start points; EInvalidOp for an empty list.
    void CalcCentroidByAverage(double& xc, double& yc) const;
    double CalcTotalLineLength() const;
    // The mean distance to the end points; EInvalidOp for an empty list.
    double CalcRadiusOfLinesMakingCircle(double x0, double y0) const;
    // Overwrites every WidthOrHeight with the element's line length.
    bool IsCircleTestUsingLength(double aTolerance);
    bool IsCircleTestUsingAverageCenterPoint(double aTol) const;
    bool IsCircleTestUsingCircumference(double aTolerance) const;
    bool IsCircleMadeFromLines(double aTolerance) const;
    void LinesToCircle();
    bool ConvertMultiArcShapesToCircles();
    void GetClosestEndPointsByIndex(int i1, int i2, bool& Ele1IsEnd2, bool& Ele2IsEnd2) const;

    // ---- further transforms ----
    void ApplyFactorExtended(double aFactor);
    static void ScaleLists(const TOutlineLists& aLists, double aFactor);
    void ApplyPrecision(const std::string& aFormat);
    void ApplyRounding();
    void ReverseArcs();
    void MakeAllArcsCcw();
    void ReverseDirection();
    void MakeAllAnglesPositive();
    // Multiplies x by Xm and y by Ym; directions invert when exactly one of
    // them is -1 (a mirror), not for a half turn.
    void MirrorAlt(int Xm, int Ym);
    void ApplyWidth(double aWidth);
    void ReverseDirectionOfShape();
    void ReverseDirectionOfList();
    void CalcArcEndPoints(int index);
    void UpdateArcEndPoints();
    void CalculateArcEndPointsUsingAngles();
    void CalcArcAnglesFromEndPoints(int index);
    void CalcArcAnglesUsingEndPoints();
    void CalcCircleData(int index);
    void ExpandCirclesByWidth();
    void RotateRecord(int index, double xp, double yp, double rotangle);
    void TransformRecordFromBottom(int index, double xp, double yp, double AngleInRadians);
    void TransformFromBottom(double AngleInDegress, double xo, double yo);
    void TransformToBottom(double AngleInDegress, double xo, double yo);
    void TransformFromBottomForAltiumAscii(double AngleInDegress, double xo, double yo);

    // ---- further measures and body settings ----
    // Over every element's own box; all 0 for an empty list.
    void GetBoundingRectangleComplex(double& xl, double& yl, double& xh, double& yh) const;
    void GetCentroidLocal(double& xc, double& yc) const;
    void GetOffsetFromCentroid(double x, double y, double& xo, double& yo) const;
    void GetOffsetFromBottomLeft(double x, double y, double& xo, double& yo) const;
    static double HeightFromLists(const TOutlineLists& aLists);
    void CountHoles();
    void UpdateIdfDrilledHoleData();
    void GetLayerList(TStringList& List) const;
    void SetAltiumBodyCylinderBasePlaneId(double CompRotationInDegrees, bool aTop);
    void SetCylinderCenterHeightAndPlaneOffset(bool aOrientationIsFront, double& PlaneOffset);

    // ---- gap repair ----
    // Every loop's consecutive ends corrected within the tolerance (lines
    // moved, arc pairs joined where their circles meet), then the loops
    // rebuilt outer loop first with tolerance 0.
    bool CorrectEndPoints(double tolerance);
    // The pair gap closing on every cyclic pair of aList; the pairs left open.
    static int CloseGapsInSingleShapeList(TBoardOutlineObjectList& aList, double aTolerance);
    // The gaps of a copy closed with aTol; the list takes the copy's elements
    // only when every pair closed. The pairs left open.
    int FixSingleShape(double aTol);
    // The list rebuilt from its shapes with every gap closed; False (the list
    // unchanged) when the shapes cannot be built or a pair stays open.
    bool ReCalculateEndPoints(double aTolerance);
    // Marks the element before every gap with IsVia; the number of gaps.
    int CheckForGapsSimple(double aTol);
    // Shows every gap's x and y difference in a message box; their number.
    int CheckForGapsExtended(double aTolerance) const;

    // ---- further arc rebuilding ----
    bool InterpolatedLinesToArcs(double aTolerance);
    // LinesToArcs on every shape; False (the list unchanged) when the shapes
    // cannot be built.
    bool UnStrokeArcs(double aTol, bool aForTraces);
    static bool UnStrokeArcsInLists(const TOutlineLists& List, double aTol);
    static bool LinesToArcsForLists(const TOutlineLists& aLists, double aTolerance, bool aTraces);
    // The chords-to-arcs scan of LinesToArcs (corner test on, no last-line
    // step) over this list, turned to start at its longest line, appending
    // to aList; BuildingAnArc tells whether an arc was under way at the end.
    // Always False.
    bool CreateArcsFromList(TBoardOutlineObjectList& aList, double aTolerance, bool& BuildingAnArc);
    // Does nothing; False.
    bool LinesToArcsForTraces(double aTolerance);
    bool LinesToArcsPreviousLineCheck(double aTol);
    bool ShiftFirstLineToStartOfList();
    bool CalcInterSectionLinesByIndex(int index1, int index2, double& x, double& y) const;
    // The angle between two lines, 0..90 degrees; 0 unless both are lines.
    double CalcAngleBetweenLinesByIndex(int index1, int index2) const;

    // ---- ovals and arc repair ----
    // A stroked oval (two parallel sides, two runs of chords) rebuilt as line,
    // arc, line, arc; the list unchanged when it is not one.
    bool IsOvalShapeTestExt(double aTol);
    bool IsOvalShapeTest(int& aLineIndex1, int& aLineIndex2, double aTol, int aElementCount) const;
    bool OvalShapeLinesToArcs(int aLineIndex1, int aLineIndex2, double aTolerance);
    bool ConsolidateArcsAndReCalcCenterPoints(double aTolerance);
    // The centre snapped onto the exact centre for the arc's start, the next
    // element's start and the radius; False (unchanged) when neither candidate
    // lies within tol, or none exists.
    bool CorrectArcCentrePoint(int index, double tol);
    void CorrectArcCentrePoints(double tol);
    bool FixAltiumLineNextToArcProblem();
    void Fix180DegreeArcs();
    void SetArcDirectionForAllArcs();
    void CorrectSeUsbCutOutArcs(double aTol);

    // ---- joining collinear lines and matching arcs ----
    static bool CompareLineGradients(const TOutlineObject& aLine1, const TOutlineObject& aLine2,
                                     double aGradientTolerance);
    // Runs of lines in one direction become one line; the number merged.
    int JoinAdjacentLinesWithSameGradientExt(double aGradTolerance);
    void JoinLinesWithSameGradient();
    int JoinAdjacentLinesWithSameGradient();
    static void JoinAdjacentLinesWithSameGradientForLists(const TOutlineLists& Lists);
    // Two adjacent arcs of one circle (same radius and centre within aTol) and
    // one direction become one arc; arcs are joined in pairs.
    void JoinAdjacentArcsWithSameRadius(double aTol);
    bool JointArcsAtIntersectionPoint(int aIndex1, int aIndex2);

    // ---- arc stroking ----
    // StrokeArcs on every list of aLists; False when any of them failed.
    static bool StrokeObjectLists(const TOutlineLists& aLists, double aTol);
    bool StrokeArcs(double aTol);
    // Replaces arcs, circle-like elements and ovals by chords and rechains the
    // list into closed shapes; False (and the list unchanged) when no shape
    // closes or an open chain other than the last would be dropped.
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
    static bool LocalCalcIntersectionPointOfLines(double m1, double c1, double m2, double c2, double& x,
                                                  double& y);

    // ---- shapes from lists of lists ----
    // Makes every list of aLists its first closed shape, then moves all their
    // elements here (loop label k for list k); False at the first list that
    // does not close.
    bool PopulateFromObjectListsExt(const TOutlineLists& aLists, double aTol);
    bool ListHasSlots() const;

    // ---- lists of lists: batches, gathering, properties kept in the first element ----
    // Deletes every element, last first.
    void ClearList();
    // Copies of aList's elements go to the front, in aList's order.
    void InsertList(const TBoardOutlineObjectList& aList);
    // Copies of the elements of aShapesPerList lists at a time go into new
    // owning lists appended to OutputLists; each batch takes the properties of
    // the first list and its name + "_" + the batch number from 1. Below 1
    // per batch every list goes into one batch.
    static void ListsToMultipleLists(int aShapesPerList, const TOutlineLists& aLists,
                                     TOutlineLists& OutputLists);
    // The same in place: Lists ends holding the batches.
    static void ListsToMultipleListsAlt(int aShapesPerList, TOutlineLists& Lists);
    // The list's shapes batched into Lists; False when no shape was built.
    bool CreateMultipleListsExt(int aShapesPerList, double aTol, TOutlineLists& Lists) const;
    // Copies of NumPerList consecutive elements at a time go into new lists
    // named ListName + "_" + the batch number from 1 (OwnsObjects off, other
    // properties at their defaults).
    void CreateMultipleLists(int NumPerList, TOutlineLists& Lists) const;
    // Appends a new empty owning list; returns its index.
    static int CreateListInLists(TOutlineLists& Lists);
    // Moves aList's elements to the end of this list.
    void ExtractObjectsFromList(TBoardOutlineObjectList& aList);
    // Moves the elements of every list here, then MakeIdfShapes.
    bool ExtractObjectsFromObjectLists(const TOutlineLists& aLists, double aTol);
    // Joins the cut-outs of aLists into this board or panel outline as further
    // loops. True (nothing changed) for an empty aLists. When not every
    // element ends in a closed loop the result is False and neither this list
    // nor the lists of aLists change.
    bool MoveCutOutsToBoardOrPanelOutline(const TOutlineLists& aLists, double aTol);
    // ShowOutlineObjects for every list.
    static void ShowShapes(const TOutlineLists& aList);
    // The first element carries the list's BodyHeight (WidthOrHeight) and
    // ListName (Comment) while the list travels without its properties.
    void SaveListPropertiesInFirstElement();
    static void SavePropertiesOfListsInFirstElement(const TOutlineLists& Lists);
    void RestoreListPropertiesFromFirstElement();
    // Copies of the elements of every list, then the loops rebuilt with aTol.
    bool PopulateFromObjectLists(const TOutlineLists& aLists, double aTol);
    // Copies of aList's elements appended, then the loops rebuilt with aTol;
    // False for an empty aList.
    bool AppendFromList(const TBoardOutlineObjectList& aList, double aTol);
    // The inner shapes (all but the first, the outer outline) become one
    // element each, circles where LinesToCircle finds one; True when every
    // inner shape did. False, and the list unchanged, when the shapes do not close.
    bool ConvertShapesToDrilledHoleElements(double aTol);
    // The list keeps only its inner shapes, as loops rebuilt with aTol.
    bool ConvertShapesToCutOutElements(double aTol);

    // ---- silk-screen chaining ----
    // Copies of the loose elements chained end to start into lists appended to
    // List: a closed chain (Closed True), a circle-like element alone, and a
    // chain that nothing continues as an open list of its own (Closed False).
    void CreateSilkScreenOutline(TOutlineLists& List, double tolerance) const;

    // ---- shape adders ----
    // The list becomes the four lines (rotation 0) of its former box.
    void ListToBoundingRectangle();
    // The list becomes one etRectangle with its former box's corners.
    void MakeBoundingRectangle();
    int AddBoundingRectangle(double xl, double yl, double xh, double yh);
    // An etRectangle of aList's box, and aList's properties.
    void AddFromBoundingRectangle(const TBoardOutlineObjectList& aList);
    // The four lines of the box enclosing the boxes of every list; nothing
    // for an empty aLists.
    void OutlineFromLists(const TOutlineLists& aLists);
    void AddRectangle(double length, double width);
    // Eight lines about (x, y): Xsize across the flats, Ysize / 2 the length
    // of each axis-parallel flat; rotated by the angle about (x, y).
    // A rectangle about (x, y) whose corners are quarter arcs of radius
    // CornerRadiusPercent of half the shorter side, as one closed chain; the
    // longer side along x turned by the angle (on the bottom side also
    // mirrored in the vertical line through (x, y)). Nothing for a zero size.
    void AddRoundedRectangle(double x, double y, double Xsize, double Ysize, double AngleInDegrees,
                             double CornerRadiusPercent, bool aTop);
    void AddOctagon(double x, double y, double Xsize, double Ysize, double AngleInDegrees);
    // PADS pad outlines, elements appended directly. A pad aLength by aWidth
    // whose corners are arcs (aCornerRadius > 0) or chamfers (< 0); nothing
    // for a corner radius of 0.
    void AddPadsPadShape(double aX, double aY, double aWidth, double aLength, double aCornerRadius);
    void AddPadsOvalShape(double aX, double aY, double aWidth, double aLength);
    // Copies of the etText elements appended to List.
    void AddTextToList(TBoardOutlineObjectList& List) const;
    void TextElementsToList(TBoardOutlineObjectList& List) const;
    // An etText at aObj's anchor with its rotation in Rad and the comment
    // Comment|RefDes|FontName|rotation ("0.00")|LayerName|justification code;
    // aObj's empty FontName becomes "Arial". Returns the new index.
    int AddTextObjectToListAsIdfSketchText(TOutlineObject& aObj);

    // ---- element-kind conversions ----
    // Each etRectangle becomes four lines rotated by its StartAngle.
    void ConvertRectanglesToLines();
    // Each etRoundedRectangle becomes four straight lines the same way.
    void ConvertRoundedRectanglesToLines();
    static void ConvertRectanglesToLinesInLists(const TOutlineLists& aLists);
    // A sphere body's element 0 becomes the half-disc outline (an arc from 0
    // to 180 degrees and its diameter); True when the list held exactly the
    // sphere. An empty list stays empty (False).
    bool ConvertSphereToElements();

    // ---- pad, slot and oval shapes ----
    // An oval about (x, y): arc centres Xsize apart, width Ysize, turned by
    // aRot degrees; aTop is not used.
    void CreateOvalShape(double x, double y, double Xsize, double Ysize, double aRot, bool aTop);
    // An Altium oval of outer size Xsize by Ysize turned by -aRot (on the
    // bottom side, as the list's Top says, also mirrored); nothing for a zero size.
    void AddAltiumOvalShape(double x, double y, double Xsize, double Ysize, double aRot, bool aTop);
    // Half circle p1 to p5 about p6, line p5 to p4, half circle p4 to p2 about
    // p3, line p2 to p1.
    void AddOvalShape(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y, double p4x,
                      double p4y, double p5x, double p5y, double p6x, double p6y, double aTol);
    // The outline (line, arc, line, arc) of every etSlot of List appended,
    // each with a loop label after those already here; List is not changed.
    void AddSlotsFromListAsShapes(const TBoardOutlineObjectList& List);
    // The closed sectors of a round pad's thermal relief between the radii
    // aPadSize and aOutsize, one per gap between 2 or 4 spokes of width
    // aSpokeWidth, each its own loop; turned by -aSpokeOri degrees and moved to
    // (aXC, aYC). Other spoke counts, and sizes that leave no gap, show
    // "Thermal Pad configuration not supported" and add nothing.
    void AddPadsRoundThermalShape(double aXC, double aYC, int aSpokeOri, double aPadSize, double aOutsize,
                                  double aSpokeWidth, int aSpokeNum);
    // The parabola element aIndex (vertex as centre, axis point in StartAngle
    // and EndAngle) replaced by chords appended at the end of the list, at
    // most 10,000 (a finer aTol is taken as the span / 10,000). The list
    // stays as it was for aTol <= 0 or a start point on the axis.
    void SwParabolaToLines(int aIndex, double aTol);

    // ---- hole expansion and plating inserts ----
    // e is the expansion (negative to shrink). A shape that would collapse
    // (a size or radius of zero or less) stays as it was, as does one that is
    // not the shape the member expects.
    // The index of the first element of that kind; -1 when there is none.
    int GetIndexOfFirstElementByType(TElementType aElementType) const;
    int GetIndexOfFirstArc() const;
    // The first line's start seen from its end (degrees); 0 without a line.
    double GetAngleOfFirstLine() const;
    // The four lines of the shape's box grown by e, in the frame of the first
    // element's StartAngle (0 for a line).
    void ExpandRectangularShape(double aExpansion);
    void ExpandSquareShape(double aExpansion);
    // Eight lines about the box grown by e, in the frame of the longest line.
    void ExpandEightSidedShape(double aExpansion);
    void ExpandOctagonalShape(double aExpansion);
    // Sides moved outward by e, arcs taking the first arc's radius + e.
    void ExpandOvalShape(double aExpansion);
    // Straights kept, corner radius + e, box grown by e.
    void ExpandRoundedRectangleShape(double aExpansion);
    // A half hole (one arc and one line) becomes the ring between the arc
    // and its copy of radius + e.
    void ExpandCastellatedRoundHole(double aExpansion);
    // A half slot (arc, two sides, closing line) becomes the band between it
    // and its outline offset by e; the closing line is the one level within
    // aTol in the arc's frame.
    void ExpandCastellatedSlot(double aExpansion, double aTol);
    // Round holes become circles of radius + e, ovals and four-line shapes
    // grow; the list is rebuilt from its shapes (loop label k for shape k)
    // and keeps its own properties. A list whose elements do not all come
    // back as shapes (an open chain among closed ones) stays as it was.
    void ExpandHolesByCopperThickness(double aCopperThickness);
    // The list's shapes appended to Lists, each with its plating: a hole or
    // circle becomes a circle plus a copy aCopperThickness smaller (none when
    // the plating fills the hole), ovals (arcs reversed) and four-line shapes
    // get a shrunken copy, castellated half holes and slots become their
    // rings. Lists already in Lists and the list itself stay as they were.
    void CreatePlatingInserts(double aCopperThickness, double aTol, TOutlineLists& Lists) const;

    // ---- hole grouping and list comparison ----
    // Copies of the circles and holes of aHoleType go into one owning list per
    // plating and size text (Rad formatted with aHoleSizeFormat), appended to
    // aLists plated first: "Plated" or "NonPlated", the type word, "_", the size.
    void GroupHolesByTypeSizeAndPlating(TOutlineLists& aLists, TIdfHoleType aHoleType,
                                        const std::string& aHoleSizeFormat) const;
    // The first element centred on aObj's centre within aTol; -1 when none.
    int GetIndexOfMatchingHoleCoords(const TOutlineObject& aObj, double aTol) const;
    static bool CompareHoleRad(const TOutlineObject& aHole1, const TOutlineObject& aHole2, double aTol);
    // Every hole of aList1 has a hole of aList2 with the same centre and radius.
    static bool CompareListsOfHoles(const TBoardOutlineObjectList& aList1,
                                    const TBoardOutlineObjectList& aList2, double aTol);
    // The bounding rectangles and their centres agree within aTol.
    static bool CompareListsSimple(const TBoardOutlineObjectList& aList1,
                                   const TBoardOutlineObjectList& aList2, double aTol);

    // ---- grouping outline lists ----
    // Texts that groups are made by (layer, colour, net) are taken in sorted
    // order, ASCII case ignored, and matched ignoring case.
    // The list's shapes (CreateShapesWithErrorList) copied aShapesPerGroup at
    // a time into new owning lists with this list's properties, named
    // ListName + "_" + n and AttributeName + "_" + n (n from 1), appended to
    // Lists. False, and nothing appended, unless 1 <= aShapesPerGroup < Count
    // and the shapes were built.
    bool GroupList(double aTolerance, int aShapesPerGroup, TOutlineLists& Lists) const;
    // The elements moved, in order, into new owning lists of aElementsPerGroup
    // (the last may hold fewer) named ListName + n (n from 1) with this Top;
    // this list ends empty. True when Lists holds any list afterwards.
    bool GroupListsSimple(int aElementsPerGroup, TOutlineLists& Lists);
    // Copies of aShapesPerGroup input lists at a time concatenated into new
    // owning lists with the first input list's properties, ParameterValue its
    // name, named name + "_" + n and AttributeName + "_" + n (n from 0).
    // True when any group was appended.
    static bool GroupListsInLists(int aShapesPerGroup, const TOutlineLists& aInputLists,
                                  TOutlineLists& Lists);
    // Trace and conductor lists (upper-cased name holding "TRA" or "COND")
    // split by GroupList into groups of aShapesPerFeature shapes, pad and via
    // lists ("PAD", "VIA") into groups of 50; the groups and owning copies of
    // every other list replace the content of Lists, in order.
    static void HandleIdfTraceOrConductorGrouping(double aTol, int aShapesPerFeature, TOutlineLists& Lists);
    // Owning copies replace the lists, each polygon (IsAltiumPolygon) followed
    // by the voids that followed it; lists before the first polygon are kept.
    static bool GroupPolygons(TOutlineLists& aPolygonLists);
    // One owning list per LayerName: copies of the elements of the layer's
    // k-th list with loop label k, the properties of its first list. True
    // when the new lists hold every element the lists held.
    static bool GroupListsByLayerName(TOutlineLists& Lists);
    // The lists move out of Lists into one group per ListComment (the
    // colour), last first; the group's first list takes the group's text.
    // True when every list was grouped.
    static bool GroupListsByColourStr(TOutlineLists& Lists, TOutlineListGroups& Groups);
    // The lists move out of aListOfLists into one group per ListNetName, in
    // their order; the group's outer shape is moved to its front and named
    // after the net (lists without a net keep their names). True when every
    // list was grouped.
    static bool GroupListsByNetName(TOutlineLists& aListOfLists, TOutlineListGroups& Groups);
    // The lists regrouped by net, each group's elements moved into one owning
    // list (loop label k for the group's list k) with the first list's
    // properties, named after the net (or, without a net, as its outer
    // shape). False for an empty Lists.
    static bool GroupListsByNetNameForExtrusion(TOutlineLists& Lists);
    // One owning list per element net name (copies; an empty net name joins
    // no list), appended to aLists. True when aLists then holds as many
    // elements as this list.
    bool GroupByNetName(TOutlineLists& aLists) const;
    // The elements of net aNetName move into a new owning list with this
    // list's properties and ListNetName aNetName, appended to aLists when it
    // is not empty. True when any element moved.
    bool ExtractElementsOfNet(const std::string& aNetName, TOutlineLists& aLists);
    bool ListsHoldAllElements(const TOutlineLists& aLists) const;
    // One new owning list per loop label the elements carry, in rising order,
    // holding copies of that loop (label 0, the body properties as
    // GetLoopByIndex gives them), appended to aLists. True when the new lists
    // hold every element of this list.
    bool GroupByLoopLabel(TOutlineLists& aLists);
    // Bodies (one outline list each) of one kind and look merged: extruded
    // bodies, or cylinders of the same axes, whose BodyHeight and Offset
    // agree within 100 and whose Colour and Opacity are the same; a sphere
    // stays alone. Bodies ends holding the groups in the order made.
    static void GroupBodies(TOutlineLists& Bodies);
    static int CountListsInLists(const TOutlineListGroups& aListOfLists);
    static int CountElementsInListsInLists(const TOutlineListGroups& aListOfLists);
    static int CountElementsinLists(const TOutlineLists& Lists);

    // ---- copies and moves between lists and lists of lists ----
    // A copy is made of new elements; a move hands over the same elements.
    // New lists made here own their elements.
    // A new list with a copy of aList (elements and properties) appended to
    // TargetLists; returns its index.
    static int AddListToObjectList(const TBoardOutlineObjectList& aList, TOutlineLists& TargetLists);
    // The same, the new list then moved to index 0; True when it was moved.
    static bool AddListToPosZeroOfObjectList(const TBoardOutlineObjectList& aList,
                                             TOutlineLists& TargetLists);
    static void InsertListIntoObjectLists(const TBoardOutlineObjectList& aListToInsert,
                                          TOutlineLists& TargetObjectList);
    static void AddListsToObjectListFromObjectList(const TOutlineLists& aLists, TOutlineLists& TargetLists);
    void CopyListToLists(TOutlineLists& Lists) const;
    static void CopyObjectsFromListsToLists(const TOutlineLists& aFromLists, TOutlineLists& ToLists);
    // A new list holding a copy of aObj appended to aLists; returns its index.
    static int AddObjectInListToListsFromSelf(const TOutlineObject& aObj, TOutlineLists& aLists);
    // Copies of the elements of every list; the properties end as the last list's.
    void AddObjectListsToList(const TOutlineLists& aLists);
    // Moves the elements of every list here.
    void ExtractObjectListsToList(const TOutlineLists& aLists);
    // The same after taking the first list's properties.
    void ExtractObjectListsToListWithProperties(const TOutlineLists& aLists);
    // Loop label i for every element of the i-th list.
    static void AssignIdfLoopNumberToLists(const TOutlineLists& aLists);
    // A new list takes this list's properties and elements (moved) and is
    // appended to aLists.
    void MoveSelfToLists(TOutlineLists& aLists);
    // A new list holding a copy of each element is appended to aLists; then
    // this list is emptied.
    void MoveObjectsToListsExt(TOutlineLists& aLists);
    void MoveObjectsFromListWithProperties(TBoardOutlineObjectList& aList);
    // MoveObjectsFromLists, then every list is taken out of aLists.
    void MoveObjectsFromListsExt(TOutlineLists& aLists);
    // The lists of aFromLists move to the end of ToLists (nothing moves when
    // both are one list).
    static void MoveObjectsFromListsToLists(TOutlineLists& aFromLists, TOutlineLists& ToLists);
    static void MoveListByIndexFromListsToLists(int aIndex, TOutlineLists& aFromLists,
                                                TOutlineLists& ToLists);
    // Element aIndex moves to the end of aList.
    void MoveObjectFromList(int aIndex, TBoardOutlineObjectList& aList);
    // aList takes this list's properties; its elements stay.
    void CopyPropertiesToList(TBoardOutlineObjectList& aList) const;
    // Every list of AllLists, in order, to Holes when IsAltiumPolygonHole,
    // else to Shapes; AllLists ends empty.
    static void SeparateShapesAndPolygonHoles(TOutlineLists& AllLists, TOutlineLists& Shapes,
                                              TOutlineLists& Holes);
    // Takes the first list's properties and the name "GapErrors_" + its name;
    // when the last list is the gap list, its elements move here, it leaves
    // aLists and the result is True.
    bool GetGapElements(TOutlineLists& aLists);
    static void DeleteObjectsFromObjectList(TOutlineLists& aLists);
    // Drops every element, last first: the list ends empty.
    void FreeListObjects();
    static void FreeObjectListObjects(const TOutlineLists& aLists);

    // ---- clipboard ----
    // Puts nothing on the clipboard; the unit variants scale a temporary copy
    // first. None of them changes a list it is given.
    void CopyToClipboard() const;
    void CopyToClipboardInputInThou() const;
    void CopyToClipboardInputInMillimeters() const;
    void CopyToClipboardInputInCm() const;
    void CopyToClipboardInputInMeters() const;
    static void CopyListsToClipboard(const TOutlineLists& aLists);
    static void CopyListsToClipboardInputInMeters(const TOutlineLists& aLists);
    static void CopyListsToClipboardInputInMillimeters(const TOutlineLists& aLists);
    // Copies of the lists gathered as closed loops first.
    static void CopyListsToClipboardInputInThou(const TOutlineLists& aList);

    // ---- deletions by index and of zero-length elements ----
    // The indices are lines of integers taken last to first, so ascending
    // indices stay valid; a line that is no integer raises EConvertError, an
    // index outside the list EListError.
    void DeleteElementsByIndex(const TStringList& aDeleteList);
    static void DeleteElementsByIndexFromLists(const TStringList& aDeleteList, TOutlineLists& aLists);
    // The same for groups of lists: the groups leave aLists unfreed.
    static void DeleteElementsByIndexFromLists(const TStringList& aDeleteList, TOutlineListGroups& aLists);
    static void DeleteAndFreeElementsByIndexFromLists(const TStringList& aDeleteList, TOutlineLists& aLists);
    static void DeleteZeroLengthLinesFromLists(double aMaxLength, const TOutlineLists& Lists);
    // Deletes every arc whose chord has a length within aMaxLength of 0;
    // returns their number.
    int DeleteZeroLengthArcs(double aMaxLength);
    // Marks every line of a length within MaxLength of 0 with IsMountingHole;
    // returns their number.
    int FindZeroLengthLines(double MaxLength);

    // ---- element-kind queries ----
    bool ContainsArcs() const;
    bool ContainsRectangles() const;
    bool ContainsRoundedRectangles() const;
    bool ContainsChampheredRectangles() const;
    // Any circle-like element (circle, hole, circular pad).
    bool ContainsCircles() const;
    bool ContainsArcsOnly() const;
    bool ContainsRectanglesOnly() const;
    bool ContainsCirclesOnly() const;
    // Every element a hole or a circle (True for an empty list).
    bool ContainsDrilledHolesOnly() const;
    // IsCW of the first arc; False without arcs.
    bool FirstArcIsClockwise() const;
    // The number of elements labelled index.
    int GetLoopPointCount(int index) const;
    // The first element centred on (NewXc, NewYc); -1 when none.
    int CenterCoordExists(double NewXc, double NewYc) const;

    // ---- point lists ----
    // Elements that carry one point each in their start become a chain: each
    // element ends where the next starts, the last element is dropped.
    void PointsToLines();
    void SeEdgesToLines();
    // A PADS copper-pour outline: the elements followed by an arc leave, the
    // rest are chained, and a last element back at the first point is
    // dropped. Always False.
    bool PadsPourPointsToNormalList();

    // ---- polygons of every element ----
    // ElementToPolygon for every element in order, each polygon a new list
    // appended to Lists; False at the first element that fails (the polygons
    // made so far stay). True for an empty list.
    bool ElementsToPolygons(double aTol, TOutlineLists& Lists) const;
    // The wide-line polygon of line aIndex with its far end cut at the angle
    // between it and the next line; False for a first or last element or an
    // element that is not a line.
    bool LineToPolygon(int aIndex, double aTol, TOutlineLists& Lists) const;
    // As ElementsToPolygons, a line first tried with LineToPolygon.
    bool ElementsToPolygonsWithSmoothing(double aTol, TOutlineLists& Lists) const;

    // ---- stroking variants ----
    // Every arc replaced by its chords (sweep first, then the tolerance),
    // every other element kept (circles too); the order stays and nothing is
    // re-chained. The list properties stay.
    void StrokeArcsOnly(double aSweepAngle, double aTol);
    // StrokeArcsWithSweepAngle on every list; the results are not reported.
    static void StrokeObjectListsWithSweepAngle(const TOutlineLists& aLists, double aTol, double aSweepAngle);
    // StrokeArcs on every list; the lists that failed move from aLists to the
    // end of Errors, highest index first. True when none failed.
    static bool StrokeObjectListsWithErrorLists(TOutlineLists& aLists, double aTol, TOutlineLists& Errors);

    // ---- tangent arcs for routed traces ----
    // In a closed outline of lines, every corner where two straight segments
    // (at multiples of 45 degrees, at least 500000 long, turning by 45
    // degrees) are joined by six chords of one circle gets one tangent arc in
    // place of the chords; then the outline is re-chained. Works on a copy:
    // False, the list as it was, for fewer than 8 elements or when the
    // re-chaining fails.
    bool AddTangentArcsFor45DegreeTraces(double aTol);

    // ---- conductor groups (a group: a list of outline lists) ----
    // Every non-empty group of aInputLists whose first list has Top equal to
    // aTop moves to the end of Lists; True when Lists holds any group then.
    static bool GetListsByLayer(bool aTop, TOutlineListGroups& aInputLists, TOutlineListGroups& Lists);
    // Copies of the lists of every non-empty group whose first list's name,
    // upper-cased, contains aId are appended to Elements; then the arcs of
    // every list of Elements are stroked (tolerance 2 x aTol, 15 degrees).
    static void GetConductorElementsByName(const TOutlineListGroups& Lists, const std::string& aId,
                                           double aTol, TOutlineLists& Elements);
    // "Lines : ", "Arcs : " and "Circles : " with their counts, shown with
    // the offer to copy them.
    void ReportElementCount();
    // One line per group that has a first list: its name, " | ", the number
    // of lists in the group.
    static void ReportConductorListsToStringList(const TOutlineListGroups& aLists, TStringList& List);
    static void ShowConductorLists(const TOutlineListGroups& aLists);
    // "Top" or "Bottom" followed by the list name.
    std::string BuildSpecialPcbFeatureName() const;

    // ---- element clean-up (removed elements are handed over, not freed) ----
    // Lines whose ends lack a successor or a predecessor; True when any went.
    bool RemoveFloatingLines(double aTol, TOutlineObjectList& aRemovedElements);
    // Later duplicates of a line or arc; True when any went.
    bool RemoveDuplicateLinesAndArcs(double aTol, TOutlineObjectList& aDupList);
    // Lines and arcs whose ends coincide within aTol; True when any went.
    bool RemoveZeroLengthLinesAndArcs(double aTol, TOutlineObjectList& aRemovedElements);
    // Every rectangle taller than aMinWidth becomes a line of that height as
    // width along its middle, shortened by half the height at each end.
    void GraphicRectanglesToLines(double aMinWidth);
    // Does nothing.
    void OverlapRectangles();

    // ---- smoothing outlines traced from pixels ----
    // True when the run aList is nearly straight: its height across the chord
    // from its first start to its last end is below aBendTol.
    static bool SmoothingTest(double aBendTol, const TBoardOutlineObjectList& aList);
    // Windows of 8 elements that pass SmoothingTest become one line each; a
    // window that ends where it starts stays, and a closed shape that would
    // be left with fewer than three elements stays as it was. Always False.
    bool SmoothClosedShape(double aTol);
    // SmoothClosedShape with a band of 2 x aPixelSize. Always False.
    bool SmoothKlipperGraphicShape(double aPixelSize, double aTol);
    static bool SmoothClosedShapes(double aTol, const TOutlineLists& aLists);
    static bool SmoothKlipperLists(double aPixelSize, double aTol, const TOutlineLists& aLists);
    // One-pixel vertical steps removed, their neighbours meeting at mid-height.
    // True when any step went.
    bool KlipperRemoveVerticlePixelLines(double aPixelSize, double aTol);
    static bool KlipperRemoveVerticlePixelLinesForLists(double aPixelSize, double aTol,
                                                        const TOutlineLists& Lists);
    // Where elements i and i + 2 are both vertical pixel lines, element i
    // reaches up to i + 2's end and i + 1 goes. True when any went.
    bool KlipperRemoveVerticlePixelLinesByStartPoint(double aPixelSize, double aTol);
    static bool KlipperRemoveVerticlePixelLinesByStartPointForLists(double aPixelSize, double aTol,
                                                                    const TOutlineLists& Lists);
    // Near-horizontal runs merged at a working scale of 1e-4; the list's
    // elements are replaced by the smoothed ones at full scale. Always False.
    bool SmoothBitMapShape();
};

// The name of the list that collects a chain shape building could not close.
inline constexpr const char* GapErrorsListName = "GapErrors";
