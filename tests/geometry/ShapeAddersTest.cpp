// Ready-made shapes appended to outline lists.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// Every element starts where the one before it ends, the first where the last ends.
void ExpectClosedChain(const TBoardOutlineObjectList& l, int from = 0, double tol = 1e-9) {
    // Elements before from are skipped. The wrap (i + 1) % n links the last element back to
    // element from, and at least two elements are required.
    const int n = l.Count() - from;
    ASSERT_GT(n, 1);
    for (int i = 0; i < n; ++i) {
        const auto& a = l.GetRecord(from + i);
        const auto& b = l.GetRecord(from + (i + 1) % n);
        EXPECT_NEAR(a->X2, b->X1, tol) << i;
        EXPECT_NEAR(a->Y2, b->Y1, tol) << i;
    }
}

// The expected kind and end points of one element. The centre and radius are compared only for
// arcs.
struct Seg {
    TElementType kind;
    double x1, y1, x2, y2;
    double xc = 0, yc = 0, rad = 0;
};

void ExpectElements(const TBoardOutlineObjectList& l, const std::vector<Seg>& want, const std::string& what,
                    double tol = 1e-9) {
    ASSERT_EQ(l.Count(), static_cast<int>(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        const TOutlineObject& o = *l.GetRecord(i);
        const Seg& w = want[i];
        EXPECT_EQ(o.Element, w.kind) << what << " " << i;
        EXPECT_NEAR(o.X1, w.x1, tol) << what << " " << i;
        EXPECT_NEAR(o.Y1, w.y1, tol) << what << " " << i;
        EXPECT_NEAR(o.X2, w.x2, tol) << what << " " << i;
        EXPECT_NEAR(o.Y2, w.y2, tol) << what << " " << i;
        // Every expected arc must also be counter-clockwise.
        if (w.kind == etArc) {
            EXPECT_NEAR(o.xc, w.xc, tol) << what << " " << i;
            EXPECT_NEAR(o.yc, w.yc, tol) << what << " " << i;
            EXPECT_NEAR(o.Rad, w.rad, tol) << what << " " << i;
            EXPECT_FALSE(o.IsCW) << what << " " << i;
        }
    }
}

} // namespace

TEST(ShapeAdders, BoundingRectangles) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 1, 2, 3);
    l.AddCircle(2, 3, 0.5);
    // The circle at (2, 3) with radius 0.5 lies inside the square's box (1, 2)–(4, 5). All five
    // elements become the box's four lines, counter-clockwise from the low corner.
    l.ListToBoundingRectangle();
    ExpectElements(l,
                   {{etLine, 1, 2, 4, 2}, {etLine, 4, 2, 4, 5}, {etLine, 4, 5, 1, 5}, {etLine, 1, 5, 1, 2}},
                   "ListToBoundingRectangle");

    // The four lines collapse into one etRectangle holding the low corner in X1, Y1 and the high
    // corner in X2, Y2.
    l.MakeBoundingRectangle();
    ExpectElements(l, {{etRectangle, 1, 2, 4, 5}}, "MakeBoundingRectangle");

    TBoardOutlineObjectList empty;
    empty.SetOwnsObjects(true);
    empty.MakeBoundingRectangle();
    ExpectElements(empty, {{etRectangle, 0, 0, 0, 0}}, "empty list");

    // The return value is the index of the new element.
    EXPECT_EQ(l.AddBoundingRectangle(-1, -2, 1, 2), 1);
    ExpectElements(l, {{etRectangle, 1, 2, 4, 5}, {etRectangle, -1, -2, 1, 2}}, "AddBoundingRectangle");

    TBoardOutlineObjectList source;
    source.SetOwnsObjects(true);
    source.ListName = "U3";
    source.BodyHeight = 4;
    AddSquare(source, 5, 5, 2);
    TBoardOutlineObjectList box;
    box.SetOwnsObjects(true);
    // Besides the box of the square (5, 5)–(7, 7), ListName and BodyHeight are taken from the
    // source.
    box.AddFromBoundingRectangle(source);
    ExpectElements(box, {{etRectangle, 5, 5, 7, 7}}, "AddFromBoundingRectangle");
    EXPECT_EQ(box.ListName, "U3");
    EXPECT_EQ(box.BodyHeight, 4);

    TBoardOutlineObjectList rect;
    rect.SetOwnsObjects(true);
    // A 10 by 4 rectangle is built from the origin, counter-clockwise.
    rect.AddRectangle(10, 4);
    ExpectElements(
        rect, {{etLine, 0, 0, 10, 0}, {etLine, 10, 0, 10, 4}, {etLine, 10, 4, 0, 4}, {etLine, 0, 4, 0, 0}},
        "AddRectangle");
}

TEST(ShapeAdders, OutlineFromListsEnclosesEveryBox) {
    TOutlineLists lists;
    TBoardOutlineObjectList out;
    out.SetOwnsObjects(true);
    out.OutlineFromLists(lists);
    EXPECT_EQ(out.Count(), 0);

    lists.Add(NewList());
    lists.Add(NewList());
    // The boxes (2, 3)–(3, 4) and (5, 4)–(7, 6) join into (2, 3)–(7, 6).
    AddSquare(*lists[0], 2, 3, 1);
    AddSquare(*lists[1], 5, 4, 2);
    out.OutlineFromLists(lists);
    ExpectElements(out,
                   {{etLine, 2, 3, 7, 3}, {etLine, 7, 3, 7, 6}, {etLine, 7, 6, 2, 6}, {etLine, 2, 6, 2, 3}},
                   "two lists");

    // An empty list counts with the box (0, 0, 0, 0).
    lists.Add(NewList());
    // The list is cleared first, so record 0 is the first line of the new outline. The empty
    // list's box pulls the low corner to (0, 0).
    out.Clear();
    out.OutlineFromLists(lists);
    EXPECT_EQ(out.GetRecord(0)->X1, 0);
    EXPECT_EQ(out.GetRecord(0)->Y1, 0);
    EXPECT_EQ(out.GetRecord(1)->Y2, 6);
}

TEST(ShapeAdders, Octagon) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // An 8 by 8 octagon at the origin has its corners cut 2 back, so each flat is 4 long. It
    // starts on the right flat going up.
    l.AddOctagon(0, 0, 8, 8, 0);
    ExpectElements(l,
                   {{etLine, 4, -2, 4, 2},
                    {etLine, 4, 2, 2, 4},
                    {etLine, 2, 4, -2, 4},
                    {etLine, -2, 4, -4, 2},
                    {etLine, -4, 2, -4, -2},
                    {etLine, -4, -2, -2, -4},
                    {etLine, -2, -4, 2, -4},
                    {etLine, 2, -4, 4, -2}},
                   "octagon");

    // Rotated by 90 degrees about its centre (1, 1): the right flat faces up.
    TBoardOutlineObjectList r;
    r.SetOwnsObjects(true);
    // The unturned right flat would run from (5, -1) to (5, 3). A quarter turn about (1, 1) takes
    // these to (3, 5) and (-1, 5): the top flat, drawn leftwards.
    r.AddOctagon(1, 1, 8, 8, 90);
    ExpectClosedChainOfLines(r, 1e-9);
    EXPECT_NEAR(r.GetRecord(0)->X1, 3, 1e-9);
    EXPECT_NEAR(r.GetRecord(0)->Y1, 5, 1e-9);
    EXPECT_NEAR(r.GetRecord(0)->X2, -1, 1e-9);

    // A zero width or height adds nothing.
    r.AddOctagon(0, 0, 0, 8, 0);
    r.AddOctagon(0, 0, 8, 0, 0);
    EXPECT_EQ(r.Count(), 8);
}

TEST(ShapeAdders, PadsPadShape) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // The shape is 6 wide and 2 high. A corner of 0.5 puts arcs of radius 0.5 with centres 0.5 in
    // from each corner, starting on the top side going left.
    l.AddPadsPadShape(0, 0, 2, 6, 0.5);
    ExpectElements(l,
                   {{etLine, 2.5, 1, -2.5, 1},
                    {etArc, -2.5, 1, -3, 0.5, -2.5, 0.5, 0.5},
                    {etLine, -3, 0.5, -3, -0.5},
                    {etArc, -3, -0.5, -2.5, -1, -2.5, -0.5, 0.5},
                    {etLine, -2.5, -1, 2.5, -1},
                    {etArc, 2.5, -1, 3, -0.5, 2.5, -0.5, 0.5},
                    {etLine, 3, -0.5, 3, 0.5},
                    {etArc, 3, 0.5, 2.5, 1, 2.5, 0.5, 0.5}},
                   "rounded corners");
    // Angles are in degrees. The bottom-right arc runs from 270 to 0, through zero.
    EXPECT_EQ(l.GetRecord(1)->StartAngle, 90);
    EXPECT_EQ(l.GetRecord(5)->StartAngle, 270);
    EXPECT_EQ(l.GetRecord(5)->EndAngle, 0);
    ExpectClosedChain(l);

    TBoardOutlineObjectList c;
    c.SetOwnsObjects(true);
    // A negative corner cuts each corner with a straight line between the same end points the arcs
    // use.
    c.AddPadsPadShape(0, 0, 2, 6, -0.5);
    ASSERT_EQ(c.Count(), 8);
    EXPECT_TRUE(c.ContainsLinesOnly());
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(c.GetRecord(i)->X1, l.GetRecord(i)->X1, 1e-12) << i;
        EXPECT_NEAR(c.GetRecord(i)->Y2, l.GetRecord(i)->Y2, 1e-12) << i;
    }

    // A corner of 0 adds no elements.
    c.AddPadsPadShape(0, 0, 2, 6, 0);
    EXPECT_EQ(c.Count(), 8);
}

TEST(ShapeAdders, PadsOvalShape) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // In a 6 by 2 oval the ends are half circles of radius 1 (half the height), centred at x = ±(3
    // − 1).
    l.AddPadsOvalShape(0, 0, 2, 6);
    ExpectElements(l,
                   {{etLine, 2, 1, -2, 1},
                    {etArc, -2, 1, -2, -1, -2, 0, 1},
                    {etLine, -2, -1, 2, -1},
                    {etArc, 2, -1, 2, 1, 2, 0, 1}},
                   "oval");
    EXPECT_EQ(l.GetRecord(1)->StartAngle, 90);
    EXPECT_EQ(l.GetRecord(1)->EndAngle, 270);
    EXPECT_EQ(l.GetRecord(3)->StartAngle, 270);
    EXPECT_EQ(l.GetRecord(3)->EndAngle, 90);
    ExpectClosedChain(l);
}

TEST(ShapeAdders, TextElementsAreCopied) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 0);
    l.AddText(1, 2, 90, 1.5, "Arial", "R1", true, false, false);
    l.AddCircle(0, 0, 1);
    l.AddText(3, 4, 0, 1, "", "R2", false, false, false);
    TBoardOutlineObjectList texts;
    texts.SetOwnsObjects(true);
    // Only the two text elements are copied, each as a new object, with the rotation in
    // StartAngle.
    l.AddTextToList(texts);
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.GetRecord(0)->Comment, "R1");
    EXPECT_EQ(texts.GetRecord(0)->StartAngle, 90);
    EXPECT_EQ(texts.GetRecord(1)->Comment, "R2");
    EXPECT_NE(texts.GetRecord(0), l.GetRecord(1));

    // Copying the list's texts into itself appends two more: 4 + 2 = 6.
    l.TextElementsToList(l);
    EXPECT_EQ(l.Count(), 6);
    EXPECT_EQ(l.GetRecord(5)->Comment, "R2");
}

TEST(ShapeAdders, TextObjectAsIdfSketchText) {
    // The decimal separator is fixed to '.', so the rotation formats as "90.00".
    ScopedDecimalSeparator guard('.');
    TOutlineObject text(etText, 0, 0, 0, 0, 3, 4, 0, 90, 0, false);
    text.FontName = "Arial";
    text.LayerName = "TOP";
    text.Comment = "U1";
    text.TextHorizontalJustification = hjCenter;
    text.TextVerticleJustification = vjMiddle;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 0);
    // The call returns the new element's index. The text position goes to xc and yc, the rotation
    // to Rad, and StartAngle is 0. Comment joins text, "RefDes", font, rotation with two decimals,
    // layer and justification with '|'.
    EXPECT_EQ(l.AddTextObjectToListAsIdfSketchText(text), 1);
    const TOutlineObject& t = *l.GetRecord(1);
    EXPECT_EQ(t.Element, etText);
    EXPECT_EQ(t.xc, 3);
    EXPECT_EQ(t.yc, 4);
    EXPECT_EQ(t.Rad, 90) << "the rotation";
    EXPECT_EQ(t.StartAngle, 0);
    EXPECT_EQ(t.LayerName, "TOP");
    EXPECT_EQ(t.Comment, "U1|RefDes|Arial|90.00|TOP|" + text.BuildSketchTextJustificationStr());
    EXPECT_EQ(t.Comment, "U1|RefDes|Arial|90.00|TOP|CM");

    TOutlineObject noFont(etText, 0, 0, 0, 0, 0, 0, 0, 12.5, 0, false);
    noFont.Comment = "R7";
    // With no font name, the call sets the passed object's FontName to "Arial". An empty layer
    // leaves an empty field, and 12.5 formats as "12.50".
    EXPECT_EQ(l.AddTextObjectToListAsIdfSketchText(noFont), 2);
    EXPECT_EQ(noFont.FontName, "Arial");
    EXPECT_EQ(l.GetRecord(2)->Comment, "R7|RefDes|Arial|12.50||" + noFont.BuildSketchTextJustificationStr());
}

TEST(ShapeAdders, RoundedRectangle) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // For 10 by 4, 50 percent gives corners of radius 1 here. The outline starts on the right side
    // going up.
    l.AddRoundedRectangle(0, 0, 10, 4, 0, 50, true);
    ExpectElements(l,
                   {{etLine, 5, -1, 5, 1},
                    {etArc, 5, 1, 4, 2, 4, 1, 1},
                    {etLine, 4, 2, -4, 2},
                    {etArc, -4, 2, -5, 1, -4, 1, 1},
                    {etLine, -5, 1, -5, -1},
                    {etArc, -5, -1, -4, -2, -4, -1, 1},
                    {etLine, -4, -2, 4, -2},
                    {etArc, 4, -2, 5, -1, 4, -1, 1}},
                   "50 percent");
    ExpectClosedChain(l);

    TBoardOutlineObjectList plain;
    plain.SetOwnsObjects(true);
    // Without rounding there are four lines, and they start at the top-right going left.
    plain.AddRoundedRectangle(0, 0, 10, 4, 0, 0, false);
    ExpectElements(
        plain,
        {{etLine, 5, 2, -5, 2}, {etLine, -5, 2, -5, -2}, {etLine, -5, -2, 5, -2}, {etLine, 5, -2, 5, 2}},
        "no rounding");

    // 4 by 10 is 10 by 4 turned a quarter.
    TBoardOutlineObjectList tall, turned;
    tall.SetOwnsObjects(true);
    turned.SetOwnsObjects(true);
    // Element by element, 4 by 10 at 0 degrees must equal 10 by 4 turned 90 degrees.
    tall.AddRoundedRectangle(1, 2, 4, 10, 0, 30, true);
    turned.AddRoundedRectangle(1, 2, 10, 4, 90, 30, true);
    ASSERT_EQ(tall.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(tall.GetRecord(i)->X1, turned.GetRecord(i)->X1, 1e-12) << i;
        EXPECT_NEAR(tall.GetRecord(i)->Y2, turned.GetRecord(i)->Y2, 1e-12) << i;
        EXPECT_NEAR(tall.GetRecord(i)->yc, turned.GetRecord(i)->yc, 1e-12) << i;
    }
    ExpectClosedChain(tall);

    // On the bottom side: turned by the angle, then mirrored in the vertical
    // line through the centre with the arcs reversed.
    TBoardOutlineObjectList top, bottom;
    top.SetOwnsObjects(true);
    bottom.SetOwnsObjects(true);
    top.AddRoundedRectangle(0, 0, 10, 4, 30, 50, true);
    top.Mirror(true, false, true);
    bottom.AddRoundedRectangle(0, 0, 10, 4, 30, 50, false);
    ASSERT_EQ(bottom.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(bottom.GetRecord(i)->X1, top.GetRecord(i)->X1, 1e-9) << i;
        EXPECT_NEAR(bottom.GetRecord(i)->Y1, top.GetRecord(i)->Y1, 1e-9) << i;
        EXPECT_EQ(bottom.GetRecord(i)->IsCW, top.GetRecord(i)->IsCW) << i;
    }
    // On the bottom side the arcs come out clockwise.
    EXPECT_TRUE(bottom.GetRecord(1)->IsCW);

    // A zero width or height adds nothing, so the count stays 8.
    l.AddRoundedRectangle(0, 0, 0, 4, 0, 50, true);
    l.AddRoundedRectangle(0, 0, 4, 0, 0, 50, true);
    EXPECT_EQ(l.Count(), 8);
}
