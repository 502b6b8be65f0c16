// Removing dangling lines, duplicates and zero-length elements, and turning
// wide graphic rectangles into lines with a width.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry/OutlineTestShapes.h"

TEST(RemoveFloatingLines, AClosedLoopKeepsEverythingADanglingLineGoes) {
    auto list = NewList();
    AddSquare(*list, 0, 0, 10);
    TOutlineObjectList removed;
    // The square's four lines meet end to end within 0.001, so nothing is floating: the call
    // removes nothing and returns false.
    EXPECT_FALSE(list->RemoveFloatingLines(0.001, removed));
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(removed.Count(), 0);

    // Touching the loop at a corner, and touching nothing at all.
    list->AddLine(10, 10, 20, 20);
    list->AddLine(50, 50, 60, 60);
    // The records are taken before the call so that the test can compare the pointers moved into
    // removed; indices 4 and 5 are the two lines just added.
    const auto corner = list->GetRecord(4), loose = list->GetRecord(5);
    // The corner line meets the square only at (10,10), and its far end (20,20) meets nothing, so
    // it goes just as the loose line does.
    EXPECT_TRUE(list->RemoveFloatingLines(0.001, removed));
    EXPECT_EQ(list->Count(), 4);
    ASSERT_EQ(removed.Count(), 2);
    EXPECT_EQ(removed[0], loose); // highest index first
    EXPECT_EQ(removed[1], corner);
}

TEST(RemoveFloatingLines, EndsMatchWithinTheToleranceAndOnlyLinesAreJudged) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    // This start point is 0.0005 from the first line's end at (10,0), inside the tolerance of
    // 0.001.
    list->AddLine(10.0005, 0, 10, 10);
    // The end (0,0.0005) is 0.0005 from the first line's start at (0,0), which closes the triangle
    // at 0.001.
    list->AddLine(10, 10, 0, 0.0005);
    list->AddCircle(100, 100, 1);
    TOutlineObjectList removed;
    EXPECT_FALSE(list->RemoveFloatingLines(0.001, removed));
    EXPECT_EQ(list->Count(), 4);
    // Tighter, each line has a gap at one end at least; the circle is not judged.
    EXPECT_TRUE(list->RemoveFloatingLines(0.0001, removed));
    // With 0.0001 every 0.0005 gap counts as open, so all three lines go.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->GetRecord(0)->Element, etCircle);
}

TEST(RemoveDuplicateLinesAndArcs, LaterCopiesGoTheFirstStays) {
    auto list = NewList();
    list->AddLine(0, 0, 10, 0);
    list->AddLine(10, 0, 0, 0); // reversed duplicate
    AddArcByAngles(*list, 0, 0, 5, 0, 90);
    AddArcByAngles(*list, 0, 0, 5, 0, 90);       // duplicate
    AddArcByAngles(*list, 0, 0, 5, 0, 90, true); // other direction: kept
    // The end differs from the first line's by 0.5 in y, far outside 0.001, so this line is not a
    // duplicate.
    list->AddLine(0, 0, 10, 0.5);                // another line
    const auto first = list->GetRecord(0), secondLine = list->GetRecord(1), secondArc = list->GetRecord(3);
    TOutlineObjectList dups;
    // Two copies go, the reversed line at index 1 and the second arc at index 3, so six elements
    // become four.
    EXPECT_TRUE(list->RemoveDuplicateLinesAndArcs(0.001, dups));
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetRecord(0), first);
    ASSERT_EQ(dups.Count(), 2);
    // The removed copies arrive highest index first: the arc at 3 comes before the line at 1.
    EXPECT_EQ(dups[0], secondArc);
    EXPECT_EQ(dups[1], secondLine);
    // A second pass finds no copies left and returns false.
    EXPECT_FALSE(list->RemoveDuplicateLinesAndArcs(0.001, dups));
}

TEST(RemoveZeroLengthLinesAndArcs, ExactlyTheZeroLengthElementsGoHighestFirst) {
    auto list = NewList();
    for (int k = 0; k < 12; ++k)
        list->AddLine(k, 0, (k == 2 || k == 10) ? k + 0.0001 : k + 1, 0);
    const auto two = list->GetRecord(2), ten = list->GetRecord(10);
    TOutlineObjectList removed;
    EXPECT_TRUE(list->RemoveZeroLengthLinesAndArcs(0.001, removed));
    EXPECT_EQ(list->Count(), 10);
    ASSERT_EQ(removed.Count(), 2);
    // Removed elements are listed from the highest index down, so index 10 comes before index 2.
    EXPECT_EQ(removed[0], ten);
    EXPECT_EQ(removed[1], two);

    auto arcs = NewList();
    AddArcByAngles(*arcs, 0, 0, 5, 0, 0.00001); // its chord is 0 within the tolerance
    AddArcByAngles(*arcs, 0, 0, 5, 0, 90);
    // The circle and the quarter arc both stay, so three elements become two.
    arcs->AddCircle(0, 0, 5);
    TOutlineObjectList gone;
    EXPECT_TRUE(arcs->RemoveZeroLengthLinesAndArcs(0.001, gone));
    EXPECT_EQ(arcs->Count(), 2);
    EXPECT_EQ(gone.Count(), 1);
    // Once the short arc is gone, a second pass finds nothing and returns false.
    EXPECT_FALSE(arcs->RemoveZeroLengthLinesAndArcs(0.001, gone));
}

TEST(GraphicRectanglesToLines, TallerRectanglesBecomeWideLinesOthersStay) {
    auto list = NewList();
    list->AddLine(0, 0, 1, 1);
    // This rectangle is 2 high and 10 wide. The height 2 exceeds the limit of 1 passed below, so
    // it turns into a line.
    list->AddFromRecord(TOutlineObject(etRectangle, 0, 0, 10, 2, 0, 0, 0, 0, 0, false));
    list->GetRecord(1)->LayerName = "Top Layer";
    // At 0.5 high this rectangle is under the limit and stays a rectangle.
    list->AddFromRecord(TOutlineObject(etRectangle, 0, 0, 10, 0.5, 0, 0, 0, 0, 0, false));
    // Corners named high first: the same line as from the low corner.
    list->AddFromRecord(TOutlineObject(etRectangle, 10, 12, 0, 10, 0, 0, 0, 0, 0, false));
    list->GraphicRectanglesToLines(1);

    // The count is unchanged, but the converted rectangles end up after the elements that stay, in
    // their old order. The short rectangle moves to index 1 and the two new lines take indices 2
    // and 3.
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->GetRecord(0)->Element, etLine);
    EXPECT_EQ(list->GetRecord(1)->Element, etRectangle);
    EXPECT_EQ(list->GetRecord(1)->Y2, 0.5);
    const TOutlineObject& a = *list->GetRecord(2);
    EXPECT_EQ(a.Element, etLine);
    // The line runs along the middle, y = 1. Its ends are pulled in from 0 and 10 by half the
    // height, 1, and its width is the height, 2.
    EXPECT_DOUBLE_EQ(a.X1, 1);
    EXPECT_DOUBLE_EQ(a.Y1, 1);
    EXPECT_DOUBLE_EQ(a.X2, 9);
    EXPECT_DOUBLE_EQ(a.Y2, 1);
    EXPECT_DOUBLE_EQ(a.WidthOrHeight, 2);
    EXPECT_EQ(a.LayerName, "Top Layer");
    const TOutlineObject& b = *list->GetRecord(3);
    EXPECT_DOUBLE_EQ(b.X1, 1);
    EXPECT_DOUBLE_EQ(b.Y1, 11);
    EXPECT_DOUBLE_EQ(b.X2, 9);
    EXPECT_DOUBLE_EQ(b.Y2, 11);

    // Only the short rectangle is left as a rectangle, and OverlapRectangles leaves the count at
    // four.
    list->OverlapRectangles();
    EXPECT_EQ(list->Count(), 4);
}
