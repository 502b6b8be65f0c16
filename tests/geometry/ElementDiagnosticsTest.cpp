// One-line dumps, bounding rectangles, the clipboard copy and test-data lines.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

TEST(FormattedOutput, PlatedPinHole) {
    TOutlineObject h(etHole, 0, 0, 0, 0, 1, 2, 0.5, 0, 0, false);
    h.IdfHoleType = htIdfPin;
    h.Plated = true;
    h.LoopLabel = 4;
    h.Comment = "c";
    // Each field is printed with four decimals, separated by |. The hole type appears as Pin and
    // the plating as Plated at the end.
    EXPECT_EQ(h.FormattedOutput(), " : 4|Hole|0.0000|0.0000|0.0000|0.0000|1.0000|2.0000|0.5000|0.0000|0.0000|"
                                   "0.0000|0.0000|0.0000|c||Pin||Plated");
    TOutlineObject a(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    const std::string s = a.FormattedOutput();
    // An arc that is not a hole ends with Other for its hole type and Cw for its direction.
    EXPECT_EQ(s.substr(s.size() - 9), "|Other|Cw");
}

TEST(ShowAll, TextAddsFontAndFactors) {
    TOutlineObject t(etText, 0, 0, 0, 0, 1, 2, 0, 45, 0, false);
    t.Comment = "R1";
    t.FontName = "Arial";
    t.LayerName = "Top";
    // ShowAll prints three decimals. For text it appends the font name and the two factors, which
    // are 1 by default.
    EXPECT_EQ(t.ShowAll(), "Text 0.000 0.000 0.000 0.000 1.000 2.000 | 0.000 45.000 0.000 |  | Top |  R1 | "
                           "Arial : 1.000, 1.000");
    TOutlineObject l(etLine, 0, 0, 1, 1, 0, 0, 0, 0, 0, false);
    // A line gets no font part, so the text ends after the separator.
    EXPECT_EQ(l.ShowAll(), "Line 0.000 0.000 1.000 1.000 0.000 0.000 | 0.000 0.000 0.000 |  |  | ");
}

// TBoxCase holds one element's constructor arguments, its WidthOrHeight and the box expected as
// xl, yl, xh, yh.
struct TBoxCase {
    const char* Name;
    TElementType Kind;
    double X1, Y1, X2, Y2, xc, yc, Rad, Sa, Ea;
    bool Cw;
    double W;
    double Box[4];
};

TEST(GetElementBoundingRectangle, EveryKindItCovers) {
    // Lines, circles and arcs grow by the full WidthOrHeight: the 0.5 line runs from -0.5 to 4.5.
    // The rectangle ignores its width of 3. Pads and holes give the centre plus or minus Rad. A
    // counter-clockwise arc from 90 to 0 passes 180 and 270 and fills the whole circle's box,
    // while the clockwise one stays in the first quadrant. The half arc from 0 to 180 reaches y =
    // 1 only at the top.
    const TBoxCase cases[] = {
        {"rectangle", etRectangle, 1, 2, 5, 6, 0, 0, 0, 0, 0, false, 3, {1, 2, 5, 6}},
        {"wide line", etLine, 4, 1, 0, 3, 0, 0, 0, 0, 0, false, 0.5, {-0.5, 0.5, 4.5, 3.5}},
        {"circle", etCircle, 0, 0, 0, 0, 1, 1, 2, 0, 360, false, 0.25, {-1.25, -1.25, 3.25, 3.25}},
        {"circular pad", etCircularPad, 0, 0, 0, 0, 1, 1, 2, 0, 0, false, 0, {-1, -1, 3, 3}},
        {"hole", etHole, 0, 0, 0, 0, -1, 0, 0.5, 0, 0, false, 0, {-1.5, -0.5, -0.5, 0.5}},
        {"quarter arc", etArc, 2, 0, 0, 2, 0, 0, 2, 0, 90, false, 0.1, {-0.1, -0.1, 2.1, 2.1}},
        {"three-quarter arc", etArc, 0, 2, 2, 0, 0, 0, 2, 90, 0, false, 0, {-2, -2, 2, 2}},
        {"clockwise quarter", etArc, 0, 2, 2, 0, 0, 0, 2, 90, 0, true, 0, {0, 0, 2, 2}},
        {"half arc over the top", etArc, 1, 0, -1, 0, 0, 0, 1, 0, 180, false, 0, {-1, 0, 1, 1}},
    };
    for (const TBoxCase& c : cases) {
        TOutlineObject o(c.Kind, c.X1, c.Y1, c.X2, c.Y2, c.xc, c.yc, c.Rad, c.Sa, c.Ea, c.Cw);
        o.WidthOrHeight = c.W;
        // The outputs start at 99, so a kind that fails to write one of them is caught.
        double xl = 99, yl = 99, xh = 99, yh = 99;
        o.GetElementBoundingRectangle(xl, yl, xh, yh);
        EXPECT_NEAR(xl, c.Box[0], 1e-12) << c.Name;
        EXPECT_NEAR(yl, c.Box[1], 1e-12) << c.Name;
        EXPECT_NEAR(xh, c.Box[2], 1e-12) << c.Name;
        EXPECT_NEAR(yh, c.Box[3], 1e-12) << c.Name;
    }
    TOutlineObject text(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    double xl = 7, yl = 7, xh = 7, yh = 7;
    text.GetElementBoundingRectangle(xl, yl, xh, yh);
    // Four outputs of 7 sum to 28 only if the text element wrote none of them.
    EXPECT_EQ(xl + yl + xh + yh, 28) << "other kinds leave the outputs alone";
}

TEST(CopyToClipboard, ScaledReportOffered) {
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    TOutlineObject l(etLine, 0, 0, 0.001, 0, 0, 0, 0, 0, 0, false);
    // The prompt must contain 393700.787 and is answered Yes, which puts the scaled report on the
    // clipboard.
    prompts->ExpectMessage(mrYes, "393700.787");
    l.CopyToClipboard();
    EXPECT_NE(clipboard->GetText().find("393700.787"), std::string::npos);
    EXPECT_EQ(l.X2, 0.001) << "the element itself is not scaled";
}

TEST(TestData, SourceLines) {
    TOutlineObject arc(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    // Without the line flag an arc is written as AddArcExt with all ten values. A list index of -1
    // gives the plain name List.
    EXPECT_EQ(arc.ElementToTestDataLine(false, -1), "List.AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, True);");
    // With the line flag the arc is written as AddLine between its end points, and index 3 names
    // List_3.
    EXPECT_EQ(arc.ElementToTestDataLine(true, 3), "List_3.AddLine(1, 0, 0, 1);");
    TOutlineObject text(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    // Text gives an empty line unless the line flag is set, and then it is written as AddLine of
    // its points.
    EXPECT_EQ(text.ElementToTestDataLine(false, -1), "");
    EXPECT_EQ(text.ElementToTestDataLine(true, -1), "List.AddLine(0, 0, 0, 0);");
    TOutlineObject hole(etHole, 0, 0, 0, 0, 1.5, 2, 0.25, 0, 0, false);
    // A hole is written as AddCircle of its centre and radius.
    EXPECT_EQ(hole.ElementToTestDataLine(false, 0), "List_0.AddCircle(1.5, 2, 0.25);");

    auto list = NewList();
    list->ListName = "Board";
    list->AddLine(0, 0, 1, 0);
    list->GetRecord(0)->WidthOrHeight = 0.5;
    list->AddCircle(2, 2, 1);
    TStringList lines;
    // The output starts with two header comments, the list name and the first element's width,
    // then one line for each element.
    list->TestDataToStringList(false, -1, lines);
    EXPECT_EQ(lines.ToVector(),
              (std::vector<std::string>{"// List Name : Board", "// Width : 0.5", "List.AddLine(0, 0, 1, 0);",
                                        "List.AddCircle(2, 2, 1);"}));
    TBoardOutlineObjectList empty;
    TStringList none;
    // An empty list raises EListError and gives no lines.
    EXPECT_THROW(empty.TestDataToStringList(false, -1, none), EListError);

    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    TOutlineLists lists;
    lists.Add(list);
    // A list is named by its position in lists, so the first one is List_0.
    prompts->ExpectMessage(mrYes, "List_0.AddCircle(2, 2, 1);");
    TBoardOutlineObjectList::CreateTestDataFromLists(lists);
    EXPECT_NE(clipboard->GetText().find("List_0.AddLine(0, 0, 1, 0);"), std::string::npos);
    list->CreateTestDataSimple(false, true);
    // Only the prompt from CreateTestDataFromLists is recorded. CreateTestDataSimple with false as
    // its first argument shows none.
    EXPECT_EQ(prompts->History().size(), 1u) << "nothing shown without aShow";
}

} // namespace
