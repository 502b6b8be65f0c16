// The designator text fitted to a part, and the assembly-drawing elements.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/FixedFontMetrics.h"

namespace {

// A designator text of two characters: with the fixed metrics its length is
// about 1.5 times its height.
TOutlineObjectPtr ShortText() {
    auto text = std::make_shared<TOutlineObject>(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    text->Comment = "R1";
    return text;
}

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
    for (const Case& c : cases)
        EXPECT_NEAR(TIdfPartPlacementObject::FitDesignatorTextHeight(*text, c.a, c.b, 1.5, 1, 0.5), c.size,
                    1e-12)
            << "A " << c.a << " B " << c.b;
}

TEST(PlacementAssemblyDrawing, CadenceElementsGetACentredDesignatorText) {
    ScopedFontMetrics metrics;
    TIdfPartPlacementObject p("U7", "SOIC8", "", 50, 50, 90, true);
    p.fDesText->FontName = "";
    auto tall = Rectangle(1, 4);
    TBoardOutlineObjectList drawing;
    p.AddCadenceAssemblyDrawingElements(*tall, 1.5, 1, 0.5, drawing);
    ASSERT_EQ(drawing.Count(), 5);
    EXPECT_EQ(tall->Count(), 4); // the given elements stay
    EXPECT_NE(drawing.GetRecord(0), tall->GetRecord(0));
    EXPECT_EQ(drawing.GetRecord(2)->X1, 1); // not moved to the placement
    const TOutlineObject& text = *drawing.GetRecord(4);
    EXPECT_EQ(text.Element, etText);
    EXPECT_EQ(text.Comment, "U7");
    EXPECT_EQ(text.FontName, "Arial");
    EXPECT_EQ(text.xc, 0.5);
    EXPECT_EQ(text.yc, 2);
    EXPECT_EQ(text.StartAngle, 90); // a tall outline
    EXPECT_NEAR(text.TextHeight, 0.6, 1e-12);
    EXPECT_EQ(text.TextWidthFactor, 1.0);
    EXPECT_EQ(p.fDesText->Comment, ""); // the template stays

    auto wide = Rectangle(4, 2);
    p.fDesText->FontName = "Courier";
    TBoardOutlineObjectList flat;
    p.AddCadenceAssemblyDrawingElements(*wide, 1.5, 1, 0.5, flat);
    const TOutlineObject& wideText = *flat.GetRecord(4);
    EXPECT_EQ(wideText.FontName, "Courier");
    EXPECT_EQ(wideText.StartAngle, 0);
    EXPECT_EQ(wideText.TextHeight, 1.5);
}
