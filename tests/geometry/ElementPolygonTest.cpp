// Elements with an extent turned into closed outlines of lines.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// The distance of (px, py) from the segment (x1, y1)-(x2, y2).
double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    // The point is projected onto the segment, and t is clamped to [0,1] so that points beyond an
    // end measure to that end.
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero, so t is set to 0 and the distance is taken to
    // the point (x1, y1).
    double t = len2 == 0 ? 0 : ((px - x1) * dx + (py - y1) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

TEST(LineToPolygonWithRoundEnds, HorizontalLineOfWidthTwo) {
    TOutlineObject line(etLine, 0, 0, 10, 0, 0, 0, 0, 0, 0, false);
    line.WidthOrHeight = 2;
    line.NetName = "N1";
    TOutlineLists list;
    ASSERT_TRUE(line.ElementToPolygon(0.001, list));
    ASSERT_EQ(list.Count(), 1);
    const TBoardOutlineObjectList& shape = *list[0];
    ExpectClosedChainOfLines(shape, 1e-9);
    // The outline has 26 lines: the two 10-long edges at y = 1 and y = -1 and 12 chords for each
    // round end.
    EXPECT_EQ(shape.Count(), 2 + 2 * 12) << "two edges and two caps of 12 chords";
    int top = 0, bottom = 0;
    for (const auto& e : shape) {
        // A line counts as the top edge only if it lies on y = 1 and spans more than 9 in x, which
        // only the full 10-long edge does.
        if (std::fabs(e->Y1 - 1) < 1e-12 && std::fabs(e->Y2 - 1) < 1e-12 && std::fabs(e->X1 - e->X2) > 9)
            ++top;
        if (std::fabs(e->Y1 + 1) < 1e-12 && std::fabs(e->Y2 + 1) < 1e-12 && std::fabs(e->X1 - e->X2) > 9)
            ++bottom;
    }
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 1);
    // The element's own points are the same after the call.
    EXPECT_EQ(line.X2, 10) << "the element is back where it was";
    EXPECT_EQ(line.Y2, 0);
}

TEST(LineToPolygonWithRoundEnds, TurnedLinesStayWithinHalfTheWidth) {
    const double r30 = 30 * Deg;
    const struct {
        const char* Name;
        double X1, Y1, X2, Y2;
    } cases[] = {{"vertical", 1, 1, 1, 9}, {"30 degrees", 0, 0, 8 * std::cos(r30), 8 * std::sin(r30)}};
    for (const auto& c : cases) {
        TOutlineObject line(etLine, c.X1, c.Y1, c.X2, c.Y2, 0, 0, 0, 0, 0, false);
        line.WidthOrHeight = 1;
        TOutlineLists list;
        ASSERT_TRUE(line.LineToPolygonWithRoundEnds(0.001, list)) << c.Name;
        ASSERT_EQ(list.Count(), 1) << c.Name;
        ExpectClosedChainOfLines(*list[0], 1e-9);
        for (const auto& e : *list[0]) {
            // Every vertex of the outline lies half the width, 0.5, from the centre line, on both
            // the straight sides and the caps.
            const double d = DistanceToSegment(e->X1, e->Y1, c.X1, c.Y1, c.X2, c.Y2);
            EXPECT_NEAR(d, 0.5, 1e-5) << c.Name;
        }
        EXPECT_EQ(line.X1, c.X1);
        EXPECT_EQ(line.Y2, c.Y2);
    }
}

TEST(LineToPolygonWithRoundEnds, ZeroWidthAppendsACommentedEmptyList) {
    TOutlineObject line(etLine, 0, 0, 10, 0, 0, 0, 0, 0, 0, false);
    TOutlineLists list;
    EXPECT_FALSE(line.ElementToPolygon(0.001, list));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]->Count(), 0);
    // A line of zero width returns false but still appends one list. That list is empty and
    // carries this comment.
    EXPECT_EQ(list[0]->ListComment, "Zero width line cannot be expanded");
}

TEST(CircleToPolygon, NamesOnlyItsOwnList) {
    TOutlineLists list;
    auto earlier = NewList();
    earlier->ListName = "Earlier";
    AddSquare(*earlier, 0, 0, 1);
    list.Add(earlier);
    // The circle has centre (5,5) and radius 2 and is on layer Top.
    TOutlineObject circle(etCircle, 0, 0, 0, 0, 5, 5, 2, 0, 360, false);
    circle.LayerName = "Top";
    ASSERT_TRUE(circle.ElementToPolygon(0.001, list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0]->ListName, "Earlier");
    // The earlier list is left as it was: its second record still starts at x = 1.
    EXPECT_EQ(list[0]->GetRecord(1)->X1, 1);
    EXPECT_EQ(list[1]->ListName, "Circle");
    EXPECT_EQ(list[1]->LayerName, "Top");
    // At a tolerance of 0.001 this circle becomes 36 lines.
    EXPECT_EQ(list[1]->Count(), 36);
    TOutlineObject pad(etCircularPad, 0, 0, 0, 0, 0, 0, 1, 0, 360, false);
    ASSERT_TRUE(pad.ElementToPolygon(0.001, list));
    // The pad list gets this name, spelled as the code writes it, and the circle's list keeps its
    // own name.
    EXPECT_EQ(list[2]->ListName, "Circlular_Pad");
    EXPECT_EQ(list[1]->ListName, "Circle");
}

TEST(ArcToPolygon, WideArcBandAndNarrowPie) {
    // Radius 5 with width 1 must give a band whose points all lie between 4.5 and 5.5 from the
    // centre.
    TOutlineObject wide(etArc, 5, 0, 0, 5, 0, 0, 5, 0, 90, false);
    wide.WidthOrHeight = 1;
    TOutlineLists list;
    ASSERT_TRUE(wide.ElementToPolygon(0.001, list));
    ASSERT_EQ(list.Count(), 1);
    ExpectClosedChainOfLines(*list[0], 1e-6);
    for (const auto& e : *list[0]) {
        const double r = std::hypot(e->X1, e->Y1);
        EXPECT_GT(r, 4.5 - 1e-6);
        EXPECT_LT(r, 5.5 + 1e-6);
    }
    // A clockwise arc also expands, and the element itself keeps its direction and end points.
    TOutlineObject cw(etArc, 0, 5, 5, 0, 0, 0, 5, 90, 0, true);
    cw.WidthOrHeight = 1;
    TOutlineLists cwList;
    ASSERT_TRUE(cw.ElementToPolygon(0.001, cwList));
    EXPECT_TRUE(cw.IsCW) << "the element keeps its direction";
    EXPECT_EQ(cw.X1, 0);

    // Here half the width, 2, exceeds the radius, 1. The result is still one closed chain, named
    // after the net.
    TOutlineObject narrow(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    narrow.WidthOrHeight = 4;
    narrow.NetName = "N";
    TOutlineLists pie;
    ASSERT_TRUE(narrow.ElementToPolygon(0.001, pie));
    ASSERT_EQ(pie.Count(), 1);
    EXPECT_EQ(pie[0]->ListName, "N");
    ExpectClosedChainOfLines(*pie[0], 1e-6);
    EXPECT_EQ(narrow.Element, etArc);

    // An arc of zero width returns false and, unlike a line, appends no list.
    TOutlineObject zero(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false);
    TOutlineLists none;
    EXPECT_FALSE(zero.ElementToPolygon(0.001, none));
    EXPECT_EQ(none.Count(), 0);
}

TEST(ArcToPolygon, FallbackTurnsACopyIntoALine) {
    // A pie about a centre that is not a number cannot be stroked: the arc's
    // chord is expanded as a wide line instead, from a copy.
    TOutlineObject arc(etArc, 1, 0, 0, 1, NAN, 0, 1, 0, 90, false);
    arc.WidthOrHeight = 4;
    TOutlineLists list;
    // The fallback still returns true and gives one list named Line. The arc keeps its kind and
    // its end points.
    EXPECT_TRUE(arc.ArcToPolygon(0.001, list));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]->ListName, "Line");
    EXPECT_EQ(arc.Element, etArc);
    EXPECT_EQ(arc.X2, 0);
    EXPECT_EQ(arc.Y2, 1);
    // Stroking such an element gives nothing (it used to loop for ever).
    TOutlineLists chords;
    // Stroking an arc whose centre is NaN returns -1 and appends no chords.
    EXPECT_EQ(arc.ArcObjectToListInObjectList(0.001, 10, chords), -1);
    EXPECT_EQ(chords.Count(), 0);
}

TEST(PadPolygons, RectanglesOvalsAndCorners) {
    TOutlineLists list;
    // Rad acts as the height, 2, and WidthOrHeight as the width, 4, so the first vertex is at
    // (-2,-1) while the 0.05 turn is ignored.
    TOutlineObject pad(etRectangularPad, 0, 0, 0, 0, 0, 0, 2, 0.05, 0, false);
    pad.WidthOrHeight = 4;
    pad.NetName = "VCC";
    ASSERT_TRUE(pad.ElementToPolygon(0.001, list));
    EXPECT_EQ(list[0]->ListName, "VCC");
    EXPECT_NEAR(list[0]->GetRecord(0)->X1, -2, 1e-12) << "not turned below 0.1 degrees";
    EXPECT_NEAR(list[0]->GetRecord(0)->Y1, -1, 1e-12);
    pad.StartAngle = 0.2;
    // At 0.2 degrees the pad turns, so its first vertex moves off x = -2 by more than 1e-4. Each
    // call appends to the same lists, so this outline is list[1].
    ASSERT_TRUE(pad.ElementToPolygon(0.001, list));
    EXPECT_GT(std::fabs(list[1]->GetRecord(0)->X1 + 2), 1e-4);

    TOutlineObject rect(etRectangle, 0, 0, 4, 2, 0, 0, 0, 0, 0, false);
    // A rectangle becomes four lines in a list named Fill.
    ASSERT_TRUE(rect.ElementToPolygon(0.001, list));
    EXPECT_EQ(list[2]->ListName, "Fill");
    EXPECT_EQ(list[2]->Count(), 4);

    TOutlineObject oval(etOval, 0, 0, 0, 0, 0, 0, 2, 0, 0, false);
    oval.WidthOrHeight = 4;
    ASSERT_TRUE(oval.ElementToPolygon(0.001, list));
    const TBoardOutlineObjectList& o = *list[3];
    EXPECT_EQ(o.ListName, "Oval_Pad");
    double xl, yl, xh, yh;
    o.GetBoundingRectangle(xl, yl, xh, yh);
    // The oval with Rad 2 and width 4 fits a box 4 wide and 2 high.
    EXPECT_NEAR(xh - xl, 4, 1e-9);
    EXPECT_NEAR(yh - yl, 2, 1e-9);

    TOutlineObject chamfered(etChampheredRectangle, 0, 0, 0, 0, 0, 0, 4, 0, 0, false);
    chamfered.WidthOrHeight = 6;
    chamfered.TextHeight = -1;
    ASSERT_TRUE(chamfered.ElementToPolygon(0.001, list));
    ExpectClosedChainOfLines(*list[4]);
    // Width 6 and Rad 4 give a box from -3 to 3 and from -2 to 2. The outline has eight lines,
    // four edges and four chamfers.
    EXPECT_EQ(list[4]->Count(), 8);
    list[4]->GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(std::vector<double>({xl, yl, xh, yh}), std::vector<double>({-3, -2, 3, 2}));
    // Grown by EndAngle 0.5: every edge moves out, the left one too, and the
    // chamfers keep their corners (the left edge from (-3.5, 1) to (-3.5, -1)).
    chamfered.EndAngle = 0.5;
    TOutlineLists grownList;
    ASSERT_TRUE(chamfered.ElementToPolygon(0.001, grownList));
    const TBoardOutlineObjectList& grown = *grownList[0];
    ExpectClosedChainOfLines(grown);
    grown.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(std::vector<double>({xl, yl, xh, yh}), std::vector<double>({-3.5, -2.5, 3.5, 2.5}));
    // Record 2 is the left edge of the grown outline.
    const TOutlineObject& left = *grown.GetRecord(2);
    EXPECT_EQ(std::vector<double>({left.X1, left.Y1, left.X2, left.Y2}),
              std::vector<double>({-3.5, 1, -3.5, -1}));

    TOutlineObject rounded(etRoundedRectangle, 0, 0, 0, 0, 0, 0, 4, 0, 0.5, false);
    rounded.WidthOrHeight = 6;
    rounded.TextHeight = 1;
    ASSERT_TRUE(rounded.ElementToPolygon(0.001, list));
    ExpectClosedChainOfLines(*list[5], 1e-9);
    EXPECT_EQ(list[5]->ListName, "RoundedRectangle");
    list[5]->GetBoundingRectangle(xl, yl, xh, yh);
    // EndAngle 0.5 grows the rounded rectangle from 3 to 3.5 in x and from -2 to -2.5 in y.
    EXPECT_NEAR(xh, 3.5, 1e-9) << "grown by EndAngle";
    EXPECT_NEAR(yl, -2.5, 1e-9);

    TOutlineObject text(etText, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
    // Text returns true and adds no list. The sphere returns false, so the count stays at the six
    // lists made above.
    EXPECT_TRUE(text.ElementToPolygon(0.001, list));
    TOutlineObject sphere(etSphere, 0, 0, 0, 0, 0, 0, 1, 0, 0, false);
    EXPECT_FALSE(sphere.ElementToPolygon(0.001, list));
    EXPECT_EQ(list.Count(), 6);
}

TEST(LineToPolygonWithEndAngle, CutFarEnd) {
    TOutlineObject line(etLine, 0, 0, 0, 10, 0, 0, 0, 0, 0, false);
    line.WidthOrHeight = 2;
    TOutlineLists list;
    // The line runs straight up from (0,0) to (0,10), is 2 wide, and has its far end cut at 45
    // degrees.
    ASSERT_TRUE(line.LineToPolygonWithEndAngle(0.001, 45, list));
    const TBoardOutlineObjectList& p = *list[0];
    ExpectClosedChainOfLines(p, 1e-9);
    EXPECT_EQ(p.GetRecord(0)->StartAngle, 90);
    EXPECT_EQ(p.GetRecord(0)->xc, 0);
    // The far end is the cross segment turned by 45 degrees about (0, 10).
    const auto& cut = p.GetRecord(1);
    // The cut's first point is half the width, 1, from the end point (0,10).
    EXPECT_NEAR(std::hypot(cut->X1 - 0, cut->Y1 - 10), 1, 1e-9);
    // The cut spans √2 in x, because a cross segment 2 long turned by 45 degrees covers 2·cos 45°
    // = √2.
    EXPECT_NEAR(std::fabs(cut->X1 - cut->X2), std::sqrt(2.0), 1e-9);
    // The element's end point is the same after the call.
    EXPECT_EQ(line.Y2, 10);
}

} // namespace
