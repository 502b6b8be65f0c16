// Recognising rectangles, squares, slots, rounded rectangles and circles.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Exceptions.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// The flag reports which elements form the parallel pairs. For a chained square it is true
// (elements 0 and 2 are opposite sides). For four lines given as two parallel pairs in a row it is
// false.
TEST(IsRect, ParallelPairs) {
    bool zeroAndTwo = false;
    auto chained = NewList();
    AddSquare(*chained, 0, 0, 4);
    EXPECT_TRUE(chained->IsRect(0.001, zeroAndTwo));
    EXPECT_TRUE(zeroAndTwo);
    auto pairs = NewList();
    pairs->AddLine(0, 0, 4, 0);
    pairs->AddLine(0, 2, 4, 2);
    pairs->AddLine(0, 0, 0, 2);
    pairs->AddLine(4, 0, 4, 2);
    EXPECT_TRUE(pairs->IsRect(0.001, zeroAndTwo));
    EXPECT_FALSE(zeroAndTwo);
    // Only the top and bottom of the trapezoid are parallel, so it is rejected.
    auto trapezoid = NewList();
    trapezoid->AddLine(0, 0, 4, 0);
    trapezoid->AddLine(4, 0, 3, 2);
    trapezoid->AddLine(3, 2, 1, 2);
    trapezoid->AddLine(1, 2, 0, 0);
    EXPECT_FALSE(trapezoid->IsRect(0.001, zeroAndTwo));
}

TEST(SquareTest, TurnedSquareGivesSizeCentreAndAngle) {
    auto l = NewList();
    AddSquare(*l, 0, 0, 10);
    // Turning the square about its own centre (5, 5) keeps the centre and size; the 30 degrees
    // come back as its angle.
    l->RotateAroundPoint(30, 5, 5);
    double xc, yc, size, angle;
    ASSERT_TRUE(l->SquareTest(0.001, xc, yc, size, angle));
    EXPECT_NEAR(size, 10, 1e-9);
    EXPECT_NEAR(xc, 5, 1e-9);
    EXPECT_NEAR(yc, 5, 1e-9);
    EXPECT_NEAR(angle, 30, 1e-9);
    double l1, l2;
    auto rect = NewList();
    rect->AddLine(0, 0, 8, 0);
    rect->AddLine(8, 0, 8, 2);
    rect->AddLine(8, 2, 0, 2);
    rect->AddLine(0, 2, 0, 0);
    // An 8 by 2 shape fails the square test but passes the rectangle test, with the longer side in
    // l1.
    EXPECT_FALSE(rect->SquareTest(0.001, xc, yc, size, angle));
    ASSERT_TRUE(rect->RectangleTest(0.001, xc, yc, l1, l2, angle));
    EXPECT_EQ(l1, 8);
    EXPECT_EQ(l2, 2);
    // The vertical bisector's gradient 1e8 is used as a number: close, not exact.
    EXPECT_NEAR(xc, 4, 1e-6);
    EXPECT_NEAR(yc, 1, 1e-6);
}

// The straight sides run from -4 to 4 at y = ±1, with end arcs of radius 1 about (±4, 0). This
// gives a size of 2 (the diameter) and a length of 8 + 1 + 1 = 10.
TEST(SlottedHoleTest, StraightLengthAndEndRadius) {
    auto l = NewList();
    l->AddLine(-4, -1, 4, -1);
    AddArcByAngles(*l, 4, 0, 1, 270, 90);
    l->AddLine(4, 1, -4, 1);
    AddArcByAngles(*l, -4, 0, 1, 90, 270);
    double xc, yc, size, length, angle;
    ASSERT_TRUE(l->SlottedHoleTest(0, xc, yc, size, length, angle));
    EXPECT_EQ(size, 2);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(xc, 0);
    EXPECT_NEAR(yc, 0, 1e-12);
    EXPECT_EQ(angle, 0);
    // The test also fills LineCount and ArcCount.
    EXPECT_EQ(l->LineCount, 2);
    EXPECT_EQ(l->ArcCount, 2);
    // Moving the top line's end to x = -5 opens a gap to the left arc, so the slot is no longer
    // recognised.
    l->GetRecord(2)->X2 = -5;
    EXPECT_FALSE(l->SlottedHoleTest(0, xc, yc, size, length, angle));
}

// The corner centres (-1, 3), (-1, 1), (3, 1) and (3, 3) with radius 2 give outer sides from x =
// -3 to 5 and y = -1 to 5. That is 8 by 6 about (1, 2).
TEST(RoundedRectangleTest, SizesFromSidesAndCorners) {
    // The rounded rectangle's outline before stroking: four lines, four arcs.
    auto l = NewList();
    l->AddLine(3, 5, -1, 5);
    AddArcByAngles(*l, -1, 3, 2, 90, 180);
    l->AddLine(-3, 3, -3, 1);
    AddArcByAngles(*l, -1, 1, 2, 180, 270);
    l->AddLine(-1, -1, 3, -1);
    AddArcByAngles(*l, 3, 1, 2, 270, 0);
    l->AddLine(5, 1, 5, 3);
    AddArcByAngles(*l, 3, 3, 2, 0, 90);
    double xc, yc, xs, ys, angle, corner;
    ASSERT_TRUE(l->RoundedRectangleTest(0, xc, yc, xs, ys, angle, corner));
    EXPECT_EQ(corner, 2);
    EXPECT_EQ(xs, 8);
    EXPECT_EQ(ys, 6);
    EXPECT_EQ(xc, 1);
    EXPECT_EQ(yc, 2);
}

TEST(CircleTests, ChordsLengthsAndCircumference) {
    auto twelve = NewList();
    AddRegularPolygon(*twelve, 12, 3, 4, 5);
    EXPECT_TRUE(twelve->IsCircleTestUsingLength(1e-6));
    // The length test is expected to store the chord length in each element's WidthOrHeight;
    // element 5 is compared with element 0's length.
    EXPECT_NEAR(twelve->GetRecord(5)->WidthOrHeight, twelve->GetRecord(0)->CalcLineLength(), 1e-12);
    EXPECT_TRUE(twelve->IsCircleTestUsingAverageCenterPoint(1e-6));
    EXPECT_TRUE(twelve->IsCircleMadeFromLines(1e-6));
    // Twelve chords of radius 5 give a perimeter of 12 × 10 × sin 15° ≈ 31.06, against 10π ≈
    // 31.42. The gap of about 0.36 fails a tolerance of 0.01 and passes the gap plus 0.2.
    const double perimeter = twelve->CalcTotalLineLength();
    EXPECT_FALSE(twelve->IsCircleTestUsingCircumference(0.01));
    EXPECT_TRUE(twelve->IsCircleTestUsingCircumference(std::fabs(perimeter - M_PI * 10) + 0.2));
    double cx, cy;
    twelve->CalcCentroidByAverage(cx, cy);
    EXPECT_NEAR(cx, 3, 1e-12);
    EXPECT_NEAR(twelve->CalcRadiusOfLinesMakingCircle(3, 4), 5, 1e-12);

    // The 11-sided polygon is expected to fail both the length test and the average-centre test.
    auto eleven = NewList();
    AddRegularPolygon(*eleven, 11, 0, 0, 5);
    EXPECT_FALSE(eleven->IsCircleTestUsingLength(1e-6));
    EXPECT_FALSE(eleven->IsCircleTestUsingAverageCenterPoint(1e-6));

    // Twelve collinear segments have parallel bisectors, so even a tolerance of 1e6 cannot pass.
    auto parallel = NewList();
    for (int k = 0; k < 12; ++k)
        parallel->AddLine(k, 0, k + 1, 0);
    EXPECT_FALSE(parallel->IsCircleTestUsingAverageCenterPoint(1e6)) << "parallel bisectors never meet";

    auto wide = NewList();
    AddSquare(*wide, 0, 0, 4);
    // Moving the right side to x = 8 makes the box 8 by 4.
    wide->GetRecord(1)->X1 = wide->GetRecord(1)->X2 = wide->GetRecord(0)->X2 = wide->GetRecord(2)->X1 = 8;
    EXPECT_FALSE(wide->IsCircleTestUsingCircumference(0.1)) << "its box is not square";

    // With no elements, the centroid and the radius both throw EInvalidOp.
    TBoardOutlineObjectList empty;
    EXPECT_THROW(empty.CalcCentroidByAverage(cx, cy), EInvalidOp);
    EXPECT_THROW(empty.CalcRadiusOfLinesMakingCircle(0, 0), EInvalidOp);
}

TEST(CircleTests, ArcsAndRebuilding) {
    auto circle = NewList();
    circle->AddCircle(0, 0, 1);
    EXPECT_TRUE(circle->CircleTest());
    auto four = NewList();
    // The end angles are (90 × (k + 1)) % 360, so the last quarter ends at 0 rather than 360.
    for (int k = 0; k < 4; ++k)
        AddArcByAngles(*four, 0, 0, 1, 90 * k, 90 * (k + 1) % 360);
    EXPECT_TRUE(four->CircleTest());
    // Deleting one quarter leaves a gap, so the test fails.
    four->Delete(3);
    EXPECT_FALSE(four->CircleTest());

    // The 12 chords about (2, 3) with radius 4 are replaced by one circle element.
    auto chords = NewList();
    AddRegularPolygon(*chords, 12, 2, 3, 4);
    chords->LinesToCircle();
    ASSERT_EQ(chords->Count(), 1);
    EXPECT_EQ(chords->GetRecord(0)->Element, etCircle);
    EXPECT_NEAR(chords->GetRecord(0)->xc, 2, 1e-9);
    EXPECT_NEAR(chords->GetRecord(0)->Rad, 4, 1e-9);

    // The two half arcs of loop 0 merge into one circle that keeps the first arc's width of 0.3.
    // X1 is 5 − 2 = 3. The square's four lines in loop 1 stay, for 1 + 4 = 5 elements.
    auto mixed = NewList();
    AddArcByAngles(*mixed, 5, 5, 2, 0, 180);
    AddArcByAngles(*mixed, 5, 5, 2, 180, 0);
    mixed->GetRecord(0)->WidthOrHeight = 0.3;
    const int first = mixed->Count();
    AddSquare(*mixed, 20, 20, 1);
    for (int i = first; i < mixed->Count(); ++i)
        mixed->GetRecord(i)->LoopLabel = 1;
    ASSERT_TRUE(mixed->ConvertMultiArcShapesToCircles());
    ASSERT_EQ(mixed->Count(), 5);
    const TOutlineObject& c = *mixed->GetRecord(0);
    EXPECT_EQ(c.Element, etCircle);
    EXPECT_EQ(c.LoopLabel, 0);
    EXPECT_EQ(c.Rad, 2);
    EXPECT_EQ(c.WidthOrHeight, 0.3);
    EXPECT_EQ(c.X1, 3);
    EXPECT_EQ(mixed->GetRecord(4)->LoopLabel, 1);
}

TEST(GetClosestEndPointsByIndex, WhichEndsMeet) {
    struct Case {
        const char* name;
        double a[4], b[4];
        bool ele1IsEnd2, ele2IsEnd2;
    };
    const Case cases[] = {
        {"end to start", {0, 0, 5, 0}, {5, 0, 5, 5}, true, false},
        {"start to end", {0, 0, 5, 0}, {9, 9, 0, 0}, false, true},
        {"start to end, nearest of four", {5, 0, 5, 5}, {9, 9, 0, 0}, false, true},
        {"end to end", {0, 0, 5, 0}, {9, 9, 5, 0}, true, true},
        {"start to start", {0, 0, 5, 0}, {0, 0, 0, 5}, false, false},
        // Within 0.01 of the least distance the first in order decides: the
        // starts 0.005 apart win over ends that meet exactly.
        {"start to start within 0.01", {0, 0, 5, 0}, {0.005, 0, 5, 0}, false, false},
    };
    // In "start to end, nearest of four", start (5, 0) to end (0, 0) is 5 apart. End (5, 5) to
    // start (9, 9) is about 5.66, end to end about 7.07, and start to start about 9.85.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = NewList();
        l->AddLine(c.a[0], c.a[1], c.a[2], c.a[3]);
        l->AddLine(c.b[0], c.b[1], c.b[2], c.b[3]);
        // The flags start opposite to the expected result, so each case proves the call writes
        // both.
        bool e1 = !c.ele1IsEnd2, e2 = !c.ele2IsEnd2;
        l->GetClosestEndPointsByIndex(0, 1, e1, e2);
        EXPECT_EQ(e1, c.ele1IsEnd2);
        EXPECT_EQ(e2, c.ele2IsEnd2);
    }
}

} // namespace
