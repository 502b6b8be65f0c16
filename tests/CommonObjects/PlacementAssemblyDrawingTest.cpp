// The designator text fitted to a part, and the assembly-drawing elements.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/FixedFontMetrics.h"

namespace {

// A designator text of two characters: with the fixed metrics its length is
// about 1.5 times its height.
TOutlineObjectPtr ShortText() {
    // Only the Comment "R1" feeds the fitting, so every coordinate, radius and angle of the text
    // element is left at zero.
    auto text = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    text->Comment = "R1";
    return text;
}

// Builds a closed outline of four lines, w wide and h tall, with a corner at the origin, and marks
// the list as owning its lines.
std::shared_ptr<TBoardOutlineObjectList> Rectangle(double w, double h) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    list->AddLine(0, 0, w, 0);
    list->AddLine(w, 0, w, h);
    list->AddLine(w, h, 0, h);
    list->AddLine(0, h, 0, 0);
    return list;
}

} // namespace

// Each row gives the two extents a and b and the height expected back, and 1.5, 1 and 0.5 are
// passed as the sizes to choose from. With a = 0.9 the result is 0.54, which is 0.6 × 0.9, but
// with a = 0.8 that would be 0.48, so the least size 0.5 is returned instead. The last three rows
// show b limiting the length: at 1.5 the two characters run to 2.25, which is more than b = 2, so
// 1 is taken.
TEST(PlacementAssemblyDrawing, DesignatorTextHeightTakesTheLargestSizeThatFits) {
    ScopedFontMetrics metrics;
    const TOutlineObjectPtr text = ShortText();
    struct Case {
        double a, b, size;
    };
    const std::vector<Case> cases = {
        {2, 100, 1.5},   {1.5, 100, 1.5}, {1.2, 100, 1}, {0.9, 100, 0.54},
        {0.8, 100, 0.5}, {1, 100, 0.6},   {2, 2, 1}, // 1.5 gives a text of 2.25
        {1.2, 1.4, 0.5},                             // 1 gives 1.5
        {0.9, 0.8, 0.5},                             // 0.54 gives 0.81
    };
    // The message names both extents, so a failing row can be found among the others.
    for (const Case& c : cases)
        EXPECT_NEAR(TIdfPartPlacementObject::FitDesignatorTextHeight(*text, c.a, c.b, 1.5, 1, 0.5), c.size,
                    1e-12)
            << "A " << c.a << " B " << c.b;
}

// A Cadence drawing copies the outline as it stands, without turning it or moving it to the
// placement at (50, 50), and then adds one designator text at the centre of the outline's box.
TEST(PlacementAssemblyDrawing, CadenceElementsGetACentredDesignatorText) {
    ScopedFontMetrics metrics;
    TIdfPartPlacementObject p("U7", "SOIC8", "", 50, 50, 90, true);
    // An empty font name in the template comes back as Arial at the check below.
    p.fDesText->FontName = "";
    auto tall = Rectangle(1, 4);
    TBoardOutlineObjectList drawing;
    p.AddCadenceAssemblyDrawingElements(*tall, 1.5, 1, 0.5, drawing);
    ASSERT_EQ(drawing.Count(), 5);
    EXPECT_EQ(tall->Count(), 4); // the given elements stay
    // The drawing holds new records rather than the outline's own, so it can be changed without
    // touching the given list.
    EXPECT_NE(drawing.GetRecord(0), tall->GetRecord(0));
    EXPECT_EQ(drawing.GetRecord(2)->X1, 1); // not moved to the placement
    const TOutlineObject& text = *drawing.GetRecord(4);
    EXPECT_EQ(text.Element, etText);
    EXPECT_EQ(text.Comment, "U7");
    EXPECT_EQ(text.FontName, "Arial");
    EXPECT_EQ(text.xc, 0.5);
    EXPECT_EQ(text.yc, 2);
    EXPECT_EQ(text.StartAngle, 90); // a tall outline
    // The outline is 1 wide and 4 tall, so 1 is the short extent, and it matches the fit row {1,
    // 100, 0.6}.
    EXPECT_NEAR(text.TextHeight, 0.6, 1e-12);
    EXPECT_EQ(text.TextWidthFactor, 1.0);
    EXPECT_EQ(p.fDesText->Comment, ""); // the template stays

    auto wide = Rectangle(4, 2);
    p.fDesText->FontName = "Courier";
    TBoardOutlineObjectList flat;
    // On a 4 by 2 outline the short extent 2 takes the full 1.5, since its length of 2.25 still
    // fits within 4. The text is not turned, and the Courier font set on the template is kept.
    p.AddCadenceAssemblyDrawingElements(*wide, 1.5, 1, 0.5, flat);
    const TOutlineObject& wideText = *flat.GetRecord(4);
    EXPECT_EQ(wideText.FontName, "Courier");
    EXPECT_EQ(wideText.StartAngle, 0);
    EXPECT_EQ(wideText.TextHeight, 1.5);
}

// A Pads drawing turns each element by the placement's rotation and moves it to the placement's
// position; the last argument is the scale factor.
TEST(PlacementAssemblyDrawing, PadsElementsTurnedAndMovedToThePlacement) {
    ScopedFontMetrics metrics;
    TIdfPartPlacementObject top("U1", "SOIC8", "", 10, 20, 90, true);
    auto wide = Rectangle(4, 0.9);
    TBoardOutlineObjectList drawing;
    top.AddPadsAssemblyDrawingElements(*wide, 1.5, 1, 0.5, drawing, 1);
    ASSERT_EQ(drawing.Count(), 5);
    double xl = 0, yl = 0, xh = 0, yh = 0;
    // Only the four lines are copied out, so the bounding box is measured without the text.
    TBoardOutlineObjectList lines;
    for (int i = 0; i < 4; ++i)
        lines.AddFromRecord(*drawing.GetRecord(i));
    lines.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_NEAR(xl, 9.1, 1e-9); // turned a quarter: 0.9 wide, 4 tall, at (10, 20)
    EXPECT_NEAR(xh, 10, 1e-9);
    EXPECT_NEAR(yl, 20, 1e-9);
    EXPECT_NEAR(yh, 24, 1e-9);
    const TOutlineObject& text = *drawing.GetRecord(4);
    EXPECT_EQ(text.Comment, "U1");
    EXPECT_EQ(text.xc, 10);
    EXPECT_EQ(text.yc, 20);
    EXPECT_EQ(text.StartAngle, 90);
    // The short extent is 0.9, the same as the fit row that gives 0.54.
    EXPECT_NEAR(text.TextHeight, 0.54, 1e-12);
    EXPECT_EQ(wide->GetRecord(1)->X1, 4); // the given elements stay

    // A bottom placement mirrors in x; the scale factor divides the position.
    TIdfPartPlacementObject bottom("U2", "SOIC8", "", 10, 20, 0, false);
    auto arc = std::make_shared<TBoardOutlineObjectList>();
    arc->AddArc(1, 0, 0, 1, 0, 0, 1, 0, 90);
    TBoardOutlineObjectList mirrored;
    // With scale 2 the position (10, 20) becomes (5, 10). The arc's start (1, 0) is mirrored to
    // (-1, 0) and then lands at x = 4, and its end (0, 1) lands at y = 11.
    bottom.AddPadsAssemblyDrawingElements(*arc, 1.5, 1, 0.5, mirrored, 2);
    EXPECT_NEAR(mirrored.GetRecord(0)->X1, -1 + 5, 1e-9);
    EXPECT_NEAR(mirrored.GetRecord(0)->Y2, 1 + 10, 1e-9);
    EXPECT_FALSE(mirrored.GetRecord(0)->IsCW); // mirroring keeps the direction
    // The same arc, now marked as a bottom drawing, is placed on a top part and comes back
    // clockwise.
    arc->Top = false;                          // a bottom drawing has its arcs reversed
    TBoardOutlineObjectList reversed;
    top.AddPadsAssemblyDrawingElements(*arc, 1.5, 1, 0.5, reversed, 1);
    EXPECT_TRUE(reversed.GetRecord(0)->IsCW);
}

// With elements to place, a zero scale factor throws EZeroDivide before anything is added to the
// drawing.
TEST(PlacementAssemblyDrawing, PadsScaleFactorZeroRaisesAndAddsNothing) {
    ScopedFontMetrics metrics;
    TIdfPartPlacementObject p("U1", "SOIC8", "", 10, 20, 0, true);
    TBoardOutlineObjectList drawing;
    EXPECT_THROW(p.AddPadsAssemblyDrawingElements(*Rectangle(4, 1), 1.5, 1, 0.5, drawing, 0), EZeroDivide);
    EXPECT_EQ(drawing.Count(), 0);
    TBoardOutlineObjectList empty;
    p.AddPadsAssemblyDrawingElements(empty, 1.5, 1, 0.5, drawing, 0); // nothing to draw, nothing to divide
    EXPECT_EQ(drawing.Count(), 0);
}
