// Polygons for every element of a list, and the stroking variants: arcs only,
// a sweep for every list, failed lists handed over.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry/OutlineTestShapes.h"

namespace {

// The polygon's box lies around (x, y) within half-extents (hx, hy).
void ExpectBoxAbout(const TBoardOutlineObjectList& polygon, double x, double y, double hx, double hy) {
    // GetBoundingRectangle fills the low and high corners; the centre is their mean and each
    // half-extent half their span. The centre is held to 1e-6 and the extents only to 0.05.
    double xl, yl, xh, yh;
    polygon.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_NEAR((xl + xh) / 2, x, 1e-6);
    EXPECT_NEAR((yl + yh) / 2, y, 1e-6);
    EXPECT_NEAR((xh - xl) / 2, hx, 0.05);
    EXPECT_NEAR((yh - yl) / 2, hy, 0.05);
}

} // namespace

// The 10-long line of width 2 is expected to reach half a width past each end: half-extents 5 + 1
// = 6 by 1, about (5, 0). The pad's box is expected to be 4 by 2 about (100, -20).
TEST(ElementsToPolygons, OnePolygonPerElementEachPlacedForItsOwnElement) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    list->GetRecord(0)->WidthOrHeight = 2;
    list->AddCircle(50, 50, 3);
    TOutlineObject pad(etRectangularPad, 0, 0, 0, 0, 100, -20, 2, 0, 0, false);
    pad.WidthOrHeight = 4;
    pad.NetName = "VCC";
    list->AddFromRecord(pad);

    TOutlineLists polygons;
    ASSERT_TRUE(list->ElementsToPolygons(0.001, polygons));
    ASSERT_EQ(polygons.Count(), 3);
    // Each polygon is named after its element: "Line" and "Circle" by kind, and the pad by its
    // NetName.
    EXPECT_EQ(polygons[0]->ListName, "Line");
    EXPECT_EQ(polygons[1]->ListName, "Circle");
    EXPECT_EQ(polygons[2]->ListName, "VCC");
    ExpectBoxAbout(*polygons[0], 5, 0, 6, 1);
    ExpectBoxAbout(*polygons[1], 50, 50, 3, 3);
    ExpectBoxAbout(*polygons[2], 100, -20, 2, 1);
    for (const auto& polygon : polygons)
        ExpectClosedChainOfLines(*polygon, 1e-9);

    // An empty list succeeds and adds nothing, and the polygons already in the collection stay, so
    // the count is still 3.
    TBoardOutlineObjectList empty;
    EXPECT_TRUE(empty.ElementsToPolygons(0.001, polygons));
    EXPECT_EQ(polygons.Count(), 3);
}

// The zero-width line at index 1 makes the call return false. The first circle's polygon is kept,
// and the circle at (5, 5) is never reached.
TEST(ElementsToPolygons, StopsAtTheFirstElementThatFailsKeepingWhatWasMade) {
    auto list = NewList();
    list->AddCircle(0, 0, 1);
    list->AddLine(0, 0, 10, 0); // width 0: no polygon
    list->AddCircle(5, 5, 1);
    TOutlineLists polygons;
    EXPECT_FALSE(list->ElementsToPolygons(0.001, polygons));
    ASSERT_GE(polygons.Count(), 1);
    ExpectBoxAbout(*polygons[0], 0, 0, 1, 1);
    // The third circle would span x from 4 to 6, so any of its polygons would have xh of at least
    // 4.
    for (const auto& polygon : polygons) { // nothing of the third element
        double xl, yl, xh, yh;
        polygon->GetBoundingRectangle(xl, yl, xh, yh);
        EXPECT_LT(xh, 4);
    }
}

// Four elements of width 2 form a closed path: two lines, an arc, then a closing line.
TEST(LineToPolygon, RefusesFirstLastAndNonLinesElseCutsTheFarEnd) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    list->AddLine(10, 0, 20, 0);
    list->AddArc(20, 0, 0, 20, 0, 0, 20, 0, 90);
    list->AddLine(0, 20, 0, 0);
    for (const auto& rec : *list)
        rec->WidthOrHeight = 2;
    TOutlineLists polygons;
    // Only a line with a neighbour on both sides is accepted. Index 0 and index 3 are the ends, 2
    // is an arc, and 7 is out of range. The test expects none of these to add a polygon.
    EXPECT_FALSE(list->LineToPolygon(0, 0.001, polygons)); // first
    EXPECT_FALSE(list->LineToPolygon(3, 0.001, polygons)); // last
    EXPECT_FALSE(list->LineToPolygon(2, 0.001, polygons)); // an arc
    EXPECT_FALSE(list->LineToPolygon(7, 0.001, polygons)); // beyond the list
    EXPECT_EQ(polygons.Count(), 0);

    ASSERT_TRUE(list->LineToPolygon(1, 0.001, polygons));
    ASSERT_EQ(polygons.Count(), 1);
    double xl, yl, xh, yh;
    polygons[0]->GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_NEAR(xl, 10, 1e-6);
    EXPECT_NEAR(yh - yl, 2, 1e-6);
}

// For a list of one line, the smoothed result must match the plain polygon point by point.
TEST(ElementsToPolygonsWithSmoothing, ASingleLineFallsBackToThePlainPolygon) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    list->GetRecord(0)->WidthOrHeight = 2;
    TOutlineLists smoothed, plain;
    ASSERT_TRUE(list->ElementsToPolygonsWithSmoothing(0.001, smoothed));
    ASSERT_TRUE(list->ElementsToPolygons(0.001, plain));
    ASSERT_EQ(smoothed.Count(), 1);
    ASSERT_EQ(smoothed[0]->Count(), plain[0]->Count());
    for (int i = 0; i < plain[0]->Count(); ++i) {
        EXPECT_EQ(smoothed[0]->GetRecord(i)->X1, plain[0]->GetRecord(i)->X1);
        EXPECT_EQ(smoothed[0]->GetRecord(i)->Y1, plain[0]->GetRecord(i)->Y1);
    }
    TBoardOutlineObjectList empty;
    EXPECT_TRUE(empty.ElementsToPolygonsWithSmoothing(0.001, smoothed));
}

// In a list of three lines, the middle one (index 1) must come out identical to LineToPolygon(1)
// on the same list.
TEST(ElementsToPolygonsWithSmoothing, AMiddleLineTakesTheCutPolygon) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    list->AddLine(10, 0, 20, 0);
    list->AddLine(20, 0, 30, 10);
    for (const auto& rec : *list)
        rec->WidthOrHeight = 2;
    TOutlineLists smoothed;
    ASSERT_TRUE(list->ElementsToPolygonsWithSmoothing(0.001, smoothed));
    ASSERT_EQ(smoothed.Count(), 3);
    TOutlineLists cut;
    ASSERT_TRUE(list->LineToPolygon(1, 0.001, cut));
    ASSERT_EQ(smoothed[1]->Count(), cut[0]->Count());
    for (int i = 0; i < cut[0]->Count(); ++i)
        EXPECT_EQ(smoothed[1]->GetRecord(i)->X2, cut[0]->GetRecord(i)->X2);
}

// ---- stroking variants ----

TEST(StrokeArcsOnly, ArcsBecomeChordsInPlaceOtherElementsStayNothingRechained) {
    // The name and BodyHeight are set so the test can check that stroking leaves them alone.
    auto list = NewList();
    list->ListName = "Trace";
    list->BodyHeight = 3;
    list->AddLine(-10, 0, 10, 0);
    AddArcByAngles(*list, 0, 0, 10, 0, 90);
    list->AddCircle(100, 100, 5);
    list->StrokeArcsOnly(5, 0.001);

    // A 90-degree arc split into 5-degree steps gives 90 / 5 = 18 chords. They take the arc's
    // place, between the untouched line and circle.
    ASSERT_EQ(list->Count(), 1 + 18 + 1);
    EXPECT_EQ(list->GetRecord(0)->X1, -10);
    EXPECT_EQ(list->GetRecord(0)->X2, 10);
    for (int i = 1; i <= 18; ++i) {
        const TOutlineObject& chord = *list->GetRecord(i);
        EXPECT_EQ(chord.Element, etLine) << i;
        EXPECT_NEAR(std::hypot(chord.X1, chord.Y1), 10, 1e-9) << i;
        // Each chord lies on the radius-10 circle and sweeps exactly 5 degrees between its ends.
        EXPECT_NEAR(std::atan2(chord.Y2, chord.X2) - std::atan2(chord.Y1, chord.X1), 5 * Deg, 1e-9) << i;
    }
    // The chords run from the arc's start at (10, 0) to its end at (0, 10).
    EXPECT_NEAR(list->GetRecord(1)->X1, 10, 1e-9);
    EXPECT_NEAR(list->GetRecord(18)->Y2, 10, 1e-9);
    EXPECT_EQ(list->GetRecord(19)->Element, etCircle);
    EXPECT_EQ(list->ListName, "Trace");
    EXPECT_EQ(list->BodyHeight, 3);
}

// The first list is a closed half disc, the second is empty, the third a square, and the fourth an
// open quarter arc.
TEST(StrokeObjectLists, FailedListsMoveToErrorsHighestFirst) {
    TOutlineLists lists;
    auto first = NewList();
    AddArcByAngles(*first, 0, 0, 10, 0, 180); // a half disc
    first->AddLine(-10, 0, 10, 0);
    auto second = NewList();
    auto third = NewList();
    AddSquare(*third, 0, 0, 5);
    auto fourth = NewList();
    AddArcByAngles(*fourth, 0, 0, 10, 0, 90); // open: its chords close no shape
    for (const auto& l : {first, second, third, fourth})
        lists.Add(l);

    TOutlineLists errors;
    // The empty and open lists fail. They are moved to errors in reverse order, index 3 before
    // index 1, and the closed lists stay in their original order.
    EXPECT_FALSE(TBoardOutlineObjectList::StrokeObjectListsWithErrorLists(lists, 0.001, errors));
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0], first);
    EXPECT_EQ(lists[1], third);
    EXPECT_TRUE(first->ContainsLinesOnly());
    ExpectClosedChainOfLines(*first, 1e-9);
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors[0], fourth);
    EXPECT_EQ(errors[1], second);

    // When every list strokes, the call returns true and errors stays empty.
    TOutlineLists fine, none;
    fine.Add(third);
    EXPECT_TRUE(TBoardOutlineObjectList::StrokeObjectListsWithErrorLists(fine, 0.001, none));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(fine.Count(), 1);
}

TEST(StrokeObjectLists, SweepAngleReachesEveryList) {
    TOutlineLists lists;
    for (int k = 0; k < 2; ++k) {
        auto l = NewList();
        l->AddCircle(0, 0, 10);
        lists.Add(l);
    }
    // A 30-degree sweep turns each full circle into 360 / 30 = 12 chords, in both lists.
    TBoardOutlineObjectList::StrokeObjectListsWithSweepAngle(lists, 0.001, 30);
    for (const auto& l : lists) {
        EXPECT_TRUE(l->ContainsLinesOnly());
        EXPECT_EQ(l->Count(), 12);
    }
}
