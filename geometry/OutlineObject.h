#pragma once

// One element of a two-dimensional outline (line, arc, circle, hole, text,
// pads and body kinds) with its geometry, angles and attributes.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Graphics.h"

class TBoardOutlineObjectList;
template <class T> class TObjectList;

// Kinds of outline element. Stored in one byte; ordinals in this order.
enum TElementType : std::uint8_t {
    etLine,
    etArc,
    etCircle,
    etRectangle,
    etSquare,
    etOval,
    etSlot,
    etCircularPad,
    etRectangularPad,
    etOctagonalPad,
    etText,
    etHole,
    etCylinder,
    etSphere,
    etRoundedRectangle,
    etChampheredRectangle
};

// IDF hole class of an etHole element.
enum TIdfHoleType : std::uint8_t { htIdfNONE, htIdfPin, htIdfVia, htIdfMounting, htIdfTooling, htIdfOther };
// The short word of a hole type ("Pin", "Via", "Mtg", "Tooling", "Other"); empty for none.
std::string IdfHoleTypeWord(TIdfHoleType aType);

// Text justification.
enum THorJust : std::uint8_t { hjLeft, hjCenter, hjRight };
enum TVerJust : std::uint8_t { vjUpper, vjMiddle, vjLower };

class TOutlineObject;
using TOutlineObjectPtr = std::shared_ptr<TOutlineObject>;

class TOutlineObject {
  public:
    // An element with every field zero, False or empty (kind etLine).
    TOutlineObject();
    // The main constructor: stores the geometry and sets the attribute defaults;
    // an arc without radius and angles gets them from its centre and end points,
    // a circle gets its bounding box in X1..Y2 and the angles 0 and 360.
    TOutlineObject(TElementType aElement, double aX1, double aY1, double aX2, double aY2, double aXC,
                   double aYC, double aRad, double aStartAngle, double aEndAngle, bool aIsCw);

    TOutlineObject(const TOutlineObject&) = delete;
    TOutlineObject& operator=(const TOutlineObject&) = delete;

    // A new element with aRec's geometry and properties (TextHeightFactor 1.0).
    static TOutlineObjectPtr CreateFromRecord(const TOutlineObject& aRec);

    // ---- properties ----
    TElementType Element = etLine;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double xc = 0, yc = 0;
    double Rad = 0;
    double StartAngle = 0, EndAngle = 0;
    int LoopLabel = 0;
    bool IsCW = false;
    bool IsMountingHole = false, IsVia = false, IsKeepout = false;
    std::string KeepoutType;
    std::string Comment;
    std::string FontName;
    std::string LayerName, NetName;
    TIdfHoleType IdfHoleType = htIdfNONE;
    bool Plated = false;
    double WidthOrHeight = 0;
    double HoleSize = 0;
    double TextHeight = 0;
    bool IsTtFont = false, TextIsBold = false, TextIsItalic = false;
    double TextWidthFactor = 0, TextHeightFactor = 0;
    THorJust TextHorizontalJustification = hjLeft;
    TVerJust TextVerticleJustification = vjUpper;
    bool TextIsMirrored = false;
    std::string PadDes, ComponentDes, IdxId;
    TColor Colour = 0;
    std::string UniqueId;

    // -1 for a clockwise element, else 1.
    int SwArcDir() const { return IsCW ? -1 : 1; }

    // ---- copies of properties ----
    // Every field except the kind, the nine geometry values and TextHeightFactor.
    void AddProperties(const TOutlineObject& aRec);
    // The nine geometry values X1..EndAngle only.
    void UpdateFromObject(const TOutlineObject& aObj);
    // The kind, the nine geometry values and AddProperties.
    void AsssignFromObject(const TOutlineObject& aRec);

    // ---- transforms ----
    void SwapPoints();
    void ReversePointsWithTolerance(double aTol);
    void ReversePoints();
    static void RotatePoint(double xi, double yi, double xo, double yo, double AngleInRadians, bool offset,
                            double& x, double& y);
    void RotateObjectWithToleranceExt(double axo, double ayo, double aAngleInDegrees, double aTol,
                                      bool aOffset);
    void RotateObjectWithTolerance(double axo, double ayo, double aAngleInDegrees, double aTol);
    void RotateObject(double xo, double yo, double AngleInDegrees);
    void MirrorObject(bool AroundX, bool AroundY, bool ReverseArcs);
    void OffsetObject(double x, double y);
    // Scales coordinates, radius, width, hole size and text height; a
    // floating-point error is shown in a message box and scaling stops there.
    void ScaleObject(double aFactor);
    // The same multiplications; errors pass to the caller.
    void ScaleObjectExtended(double aFactor);

    // ---- queries ----
    bool IsCircleTest() const;
    bool ZeroLengthCheck(double aTol) const;
    void SetLoopLabelToZero() { LoopLabel = 0; }
    bool HoleFilterTest(bool aIsGreaterThan, double aHoleFilerDiameterValue, double aTolerance) const;

    // ---- angles and line measures ----
    static double CalculateAngle(double xp, double yp, double xc, double yc, double tol);
    static double CalculateAngleExt(double xp, double yp, double xc, double yc, double tol);
    double CalculateAngleOfLine() const;
    double CalculateAngleOfLineExt(double aTolerance) const;
    void CalculateArcAnglesUsingEndPointsWithTolerance(double aTol);
    void CalculateArcAnglesUsingEndPoints();
    void CalculateAltiumArcAnglesUsingEndPoints();
    void CalculateArcEndPointsUsingAngles();
    double CalcLineLength() const;
    void CalcCenterPointOfLine(double& axc, double& ayc) const;
    double CalcGradient() const;
    bool CalcEquationOfLine(double& m, double& c) const;
    bool CalcEquationOfLineAtRightAngleThroughPoint(double px, double py, double& m, double& c) const;
    bool CalcEquationOfBisector(double& m, double& c) const;
    void CalcRadius();
    double CalcSweepAngle() const;
    int GetQuadrantOfLine() const;

    // ---- verify-log texts ----
    std::string GetElementName() const;
    std::string InfoByElement() const;
    std::string GetInfo() const;

    // ---- CSV line ----
    // The element as one line of 32 comma-separated fields (numbers with ".",
    // texts with blanks or commas in double quotes); on an error a message box
    // shows it and the line is empty.
    std::string DumpToCsvLine() const;
    // Sets the fields from such a line; a missing field or a text that does not
    // convert raises (the fields set before keep their new values).
    void ElementFromCsvLine(const std::string& aLine);
    // The kind named by the text ("LINE" ... "CHAMPHERED RECTANGLE", ASCII case
    // ignored); etLine for any other text.
    static TElementType StringToElement(const std::string& aEleStr);

    // ---- text sizing and justification ----
    // The "FontData" value written when the settings hold none: items
    // name=height,width joined by "|".
    static const char* const DefaultFontData;
    // TextHeightFactor and TextWidthFactor from the "FontData" value under
    // aRegKey (items matched without regard to ASCII case, numbers with ".";
    // 1.0 for a number that does not convert). Writes the default data when
    // there is none, and appends FontName=1.0,1.0 for a font not yet listed.
    void SetTextScaleFactors(const std::string& aRegKey);
    void SetTextWidthFactor();
    void SetAltiumTextHeightAndWidthFactors(double& HeightFactor, double& WidthFactor) const;
    // Sizes of Comment in FontName (metres unless said otherwise), from the
    // number of its characters (not bytes).
    double CalcTextLineLength(double aHeightInThou) const;
    void GetSwTextSize(double& aTextHeight, double& aTextLength, double& aWidthFactor) const;
    void GetTextSizeUsingTextMetric(int aTextSizeInThou, double& aTextHeight, double& aTextLength) const;
    void GetAltiumTtTextSize(double& aTextHeight, double& aTextLength) const;
    void GetAltiumStrokeTextSize(double& aTextHeight, double& aTextLength) const;
    // The base line from (aX1, aY1) to (aX2, aY2) and the flips (1 = flip) of
    // the text placed on the top or bottom side.
    void GetSwTextParams(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2, double& SwTextHeight,
                         int& VerticalFlip, int& HorizontalFlip) const;
    // A StartAngle of exactly 360 becomes 0.
    void GetSwBoardsmithTextParams(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2,
                                   double& SwTextHeight, int& VerticalFlip, int& HorizontalFlip);
    void GetSwTextParamsExt(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2, double& Xt,
                            double& Yt, double& SwTextHeight, int& HJust, int& VerticalFlip,
                            int& HorizontalFlip) const;
    // Snaps StartAngle to a quarter turn.
    void AdjustInventorTextBox(bool aTop, bool& JustifyLeft);
    // "LU" ... "RL": horizontal letter L, C, R then vertical U, M, L.
    std::string BuildSketchTextJustificationStr() const;
    void DecodeJustificationStr(const std::string& aJustificationStr);
    void AssignTextJustificationFromPADS(const std::string& aHJustStr, const std::string& aVjustStr);
    // Comment|aId|FontName|StartAngle ("0.00")|LayerName.
    void FormatSketchTextComment(const std::string& aId);

    // ---- arc to chords ----
    // Appends to List a new owning list of counter-clockwise chords of at most
    // aSweepAngle (+1) degrees on the radius Rad + WidthOrHeight / 2 and
    // returns its index; -1 (List unchanged) when no chord was made or the
    // sweep is not positive. A sweep finer than the element's / 10,000 is
    // taken as that. A clockwise element is left reversed.
    int ArcObjectToListInObjectList(double aTol, double aSweepAngle,
                                    TObjectList<TBoardOutlineObjectList>& List);

    // ---- element to polygon ----
    // Appends the closed outline(s) of this element to List as new owning
    // lists; only the lists appended by the call are named or turned, and the
    // element is left as it was.
    bool ElementToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    // A line of width WidthOrHeight with half-circle ends (15-degree chords);
    // width 0 appends an empty list commented "Zero width line cannot be
    // expanded" and gives False.
    bool LineToPolygonWithRoundEnds(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    // A wide arc as its band; a narrow one as a pie (the chord as a wide line
    // when the pie will not close).
    bool ArcToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool WideArcToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool CircleToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool CircularPadToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool RectangleToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool RectangularPadToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool OvalPadToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool OvalToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool ChampheredRectangleToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    bool RoundedRectangleToPolygon(double aTol, TObjectList<TBoardOutlineObjectList>& List);
    // A rectangle of the line's width whose far end is cut at aEndAngle degrees.
    bool LineToPolygonWithEndAngle(double aTolerance, double aEndAngle,
                                   TObjectList<TBoardOutlineObjectList>& List);

    // ---- checks and comparisons (points coincide under SamePoint) ----
    // aObj's ends coincide with this element's, in either order.
    bool CompareEndPoints(const TOutlineObject& aObj, double aTol) const;
    // Same kind and the same line, arc (ends, centre, direction) or circle.
    bool DuplicateObjectCheck(const TOutlineObject& aObj, double aTol) const;
    // aObj's start (aP1) or end coincides with either end of this element.
    bool FloatingCheck(const TOutlineObject& aObj, double aTol, bool aP1) const;
    bool CoordsMatch(const TOutlineObject& aObj, double aTol) const;
    bool ZeroLengthArcCheck(double aTol) const;
    bool IsVerticleLine(double aTol) const;
    bool IsKlipperVerticlePixelLine(double aPixelSize, double aTol) const;
    // Always False.
    bool ArcIsClockwiseTestUsingRotation() const;

    // ---- corrections ----
    // A clockwise arc turned counter-clockwise; False when its new start
    // angle is not its old end angle (within 0.1).
    bool SetArcObjectToCcw();
    void SetArcDirection();
    void MakeAnglesPositive();
    void CorrectAltiumArcAngles();
    void CalcaluateArcCenterPointFromEndPointsFor180Arcs();
    void CalculateCircleData();
    void CalculateCircleCentreFromBoundingRect();
    void GetRectangleVertices(double& ax1, double& ay1, double& ax2, double& ay2, double& ax3, double& ay3,
                              double& ax4, double& ay4) const;
    // Coordinates, radius and sizes rounded to integers, halves to even.
    void ApplyRoundingToObject();
    void ApplyPrecisionToObject(const std::string& aFormat);
    void ExpandCircularHole(double aExpansion);
    void ExpandPadsCircularCopperPad(double aGap);
    void ExpandPadsRectangularPadPad(double aGap);
    void ExpandPadsOvalPad(double aGap);
    void PadsLineToCircle(double x, double y);

    // ---- diagnostics and test data ----
    // Kind, geometry ("0.000"), keep-out type, layer, net, comment, index id
    // and, for a text, font and factors.
    std::string ShowAll() const;
    // " : label|name|" then the geometry and sizes ("0.0000") separated by "|",
    // comment, keep-out type, hole word and direction word.
    std::string FormattedOutput() const;
    // The box the element covers: lines and arcs (end points and the axis
    // extremes they sweep through) grown by WidthOrHeight, circle-like kinds
    // their centre plus and minus Rad + WidthOrHeight, rectangles and squares
    // their corners; other kinds leave the outputs unchanged.
    void GetElementBoundingRectangle(double& xl, double& yl, double& xh, double& yh) const;
    // A copy scaled from metres into ten-thousandths of a thou, shown as its
    // report with the offer to copy it.
    void CopyToClipboard() const;
    // The source line that adds this element to "List" (aListIndex -1) or
    // "List_<index>"; "" for kinds without one unless aSimple.
    std::string ElementToTestDataLine(bool aSimple, int aListIndex) const;

  private:
    // The chords of a copy in a new list named aName.
    bool CircleLikeToPolygon(double aTol, const std::string& aName,
                             TObjectList<TBoardOutlineObjectList>& List) const;
    // The line from (xc, yc) of aLength at aAngle degrees.
    void BaseLineAtAngle(double aLength, double aAngle, double& aX1, double& aY1, double& aX2,
                         double& aY2) const;
};

// The gradient value that marks a vertical line in the element's line
// equations (compared exactly).
constexpr double VerticalGradient = 999999;
// The gradient that the list's point gradients give a vertical line (used as
// a number).
constexpr double VerticalGradientOfPoints = 100000000;
