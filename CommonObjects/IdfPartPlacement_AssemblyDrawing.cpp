// Assembly-drawing elements of a placement with a designator text sized to
// fit the part.
#include <algorithm>
#include <cmath>

#include "CommonObjects/IdfPartPlacement.h"
#include "platform/Exceptions.h"

namespace {

// The length of aText's text at aSize. Sizes here are lengths of the model in
// metres, the unit the text metrics convert; the metrics measure in thou.
double TextLengthAt(const TOutlineObject& aText, double aSize) {
    // A thou is 25.4 micrometres, so a metre is 1,000,000/25.4 (about 39,370) thou. A size of
    // 0.001 m is measured at about 39.37 thou, and the length that comes back is turned into
    // metres with the inverse factor.
    return aText.CalcTextLineLength(aSize * 1000000 / 25.4) * 25.4 / 1000000;
}

} // namespace

// aAvailableHeight limits the text height and aAvailableLength limits the measured line length.
// Only one size is tried against the length in each case. If it is too long, the returned fallback
// is not measured again, so the result can still overrun the length, and the minimum can exceed
// the available height.
double TIdfPartPlacementObject::FitDesignatorTextHeight(const TOutlineObject& aText, double aAvailableHeight,
                                                        double aAvailableLength, double aLargeSize,
                                                        double aSmallSize, double aMinimumSize) {
    const double a = aAvailableHeight;
    const double b = aAvailableLength;
    double size = 0;
    // Room for the large size: large is kept if the line fits, otherwise small. For example, with
    // large 0.002 and small 0.001, an available height of 0.0025 gives 0.002, or 0.001 when the
    // text at 0.002 is longer than the available length.
    if (a >= aLargeSize) {
        size = aLargeSize;
        if (TextLengthAt(aText, size) > b) size = aSmallSize;
    } else if (aSmallSize < a) {
        size = aSmallSize;
        if (TextLengthAt(aText, size) > b) size = aMinimumSize;
    } else {
        // Less room than the small size: 60% of the height, but not below the minimum. With a
        // height of 0.0008 and a minimum of 0.0005, 0.6 × 0.0008 = 0.00048, so 0.0005 is used.
        size = std::max(0.6 * a, aMinimumSize);
        if (TextLengthAt(aText, size) > b) size = aMinimumSize;
    }
    return size;
}

namespace {

// A copy of the placement's designator text template carrying its designator.
TOutlineObjectPtr DesignatorText(const TOutlineObject& aTemplate, const std::string& aDes) {
    TOutlineObjectPtr text = TOutlineObject::CreateFromRecord(aTemplate);
    text->Comment = aDes;
    // The angle starts horizontal; FitTextToBox turns it only for a tall box.
    text->StartAngle = 0;
    return text;
}

// The text's height (and a quarter turn when the box is taller than wide).
void FitTextToBox(TOutlineObject& aText, double aWidth, double aHeight, double aLargeSize, double aSmallSize,
                  double aMinimumSize) {
    // For a tall box the text runs along the height, so the box width becomes the limit on text
    // height and the box height the limit on line length. For example, a box 2 wide and 5 high
    // gives an angle of 90 with 2 and 5 as those limits.
    if (aHeight > aWidth) {
        aText.StartAngle = 90;
        aText.TextHeight = TIdfPartPlacementObject::FitDesignatorTextHeight(
            aText, aWidth, aHeight, aLargeSize, aSmallSize, aMinimumSize);
    } else {
        aText.TextHeight = TIdfPartPlacementObject::FitDesignatorTextHeight(
            aText, aHeight, aWidth, aLargeSize, aSmallSize, aMinimumSize);
    }
}

void BoxSize(const TBoardOutlineObjectList& aList, double& aWidth, double& aHeight) {
    double xl = 0, yl = 0, xh = 0, yh = 0;
    aList.GetBoundingRectangle(xl, yl, xh, yh);
    // fabs keeps both sizes non-negative whatever order the corners are reported in.
    aWidth = std::fabs(xh - xl);
    aHeight = std::fabs(yh - yl);
}

} // namespace

void TIdfPartPlacementObject::AddCadenceAssemblyDrawingElements(
    const TBoardOutlineObjectList& aAssemblyDrawingElements, double aLargeTextSize, double aSmalTextSize,
    double aMinimumTextSize, TBoardOutlineObjectList& List) const {
    double xc = 0, yc = 0;
    // The centroid comes from the given elements, so the text is centred on the drawing itself.
    aAssemblyDrawingElements.GetCentroid(xc, yc);
    TBoardOutlineObjectList drawing;
    drawing.SetOwnsObjects(true);
    drawing.AddDataFromList(aAssemblyDrawingElements);
    double width = 0, height = 0;
    // The box is measured before the text is added, so the text never enlarges the box it is
    // fitted to.
    BoxSize(drawing, width, height);

    TOutlineObjectPtr text = DesignatorText(*fDesText, FDes);
    text->TextHeight = aLargeTextSize;
    if (text->FontName.empty()) text->FontName = "Arial";
    text->xc = xc;
    text->yc = yc;
    drawing.Add(text);
    FitTextToBox(*text, width, height, aLargeTextSize, aSmalTextSize, aMinimumTextSize);
    text->TextWidthFactor = 1.0;
    List.MoveObjectsFromList(drawing);
}

void TIdfPartPlacementObject::AddPadsAssemblyDrawingElements(
    const TBoardOutlineObjectList& aAssemblyDrawingElements, double aLargeTextSize, double aSmalTextSize,
    double aMinimumTextSize, TBoardOutlineObjectList& List, double aScaleFactor) const {
    // With no elements nothing is added, not even the designator text.
    if (aAssemblyDrawingElements.Count() == 0) return;
    TBoardOutlineObjectList drawing;
    drawing.SetOwnsObjects(true);
    drawing.AddFromList(aAssemblyDrawingElements);
    double angle = FRotation;
    // Bottom parts are mirrored and turned the other way. For example, a rotation of 90 on the
    // bottom mirrors the elements and then rotates them by -90.
    if (!FTop) {
        angle = -FRotation;
        drawing.Mirror(true, false, false);
    }
    if (!drawing.Top) drawing.ReverseArcs();
    // The rotation is about the origin, so the elements must be in the part's own coordinates. The
    // box is measured after it, so the fit sees the part's orientation on the board.
    drawing.RotateAroundPoint(angle, 0, 0);
    double width = 0, height = 0;
    BoxSize(drawing, width, height);

    TOutlineObjectPtr text = DesignatorText(*fDesText, FDes);
    // The text is added after the rotation, so it is not turned with the outline, but it does take
    // the placement offset below.
    drawing.Add(text);
    if (aScaleFactor == 0) throw EZeroDivide();
    // The placement position is divided by aScaleFactor, and a zero factor throws before anything
    // is moved.
    drawing.AddOffsetToList(FX / aScaleFactor, FY / aScaleFactor);
    text->TextHeight = aLargeTextSize;
    FitTextToBox(*text, width, height, aLargeTextSize, aSmalTextSize, aMinimumTextSize);
    List.AddDataFromList(drawing);
}
