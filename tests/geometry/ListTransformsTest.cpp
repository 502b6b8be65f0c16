// Transforms, copies, ownership moves, measures and deletions of outline
// lists.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "tests/geometry/OutlineTestShapes.h"

TEST(ListTransforms, ApplyFactorScalesElementsAndListValues) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.Offset = 1;
    l.BodyHeight = 3;
    l.SolderMaskExpansion = 0.5;
    l.AddArc(5, 0, 0, 5, 0, 0, 5, 0, 90);
    // A factor of 2 doubles the coordinates, the radius, Offset, BodyHeight and
    // SolderMaskExpansion, while the angles stay 0 and 90.
    l.ApplyFactor(2);
    EXPECT_EQ(l.Offset, 2);
    EXPECT_EQ(l.BodyHeight, 6);
    EXPECT_EQ(l.SolderMaskExpansion, 1);
    const TOutlineObject& a = *l.GetRecord(0);
    EXPECT_EQ(a.X1, 10);
    EXPECT_EQ(a.Y2, 10);
    EXPECT_EQ(a.Rad, 10);
    EXPECT_EQ(a.StartAngle, 0);
    EXPECT_EQ(a.EndAngle, 90);
}

TEST(ListTransforms, ApplyFactorToObjectLists) {
    TOutlineLists lists;
    for (int i = 1; i <= 2; ++i) {
        auto l = NewList();
        l->AddCircle(i, i, i);
        l->BodyHeight = i;
        lists.Add(l);
    }
    // Each list and its elements are scaled by 10: circle 1's radius becomes 10, circle 2's centre
    // 20 and its height 20.
    TBoardOutlineObjectList::ApplyFactorToObjectLists(lists, 10);
    EXPECT_EQ(lists[0]->GetRecord(0)->Rad, 10);
    EXPECT_EQ(lists[1]->GetRecord(0)->xc, 20);
    EXPECT_EQ(lists[1]->BodyHeight, 20);
}

// Mirror, rotate and move keep arc directions and angles right: each row
// gives the arc after the transform.
TEST(ListTransforms, TransformTableForArcs) {
    // Each row holds a name, the transform and the expected end points, centre, angles and
    // direction.
    struct Row {
        const char* name;
        void (*apply)(TBoardOutlineObjectList&);
        double x1, y1, x2, y2, xc, yc, start, end;
        bool cw;
    } rows[] = {
        {"mirror x, reverse", [](TBoardOutlineObjectList& l) { l.Mirror(true, false, true); }, -1, 0, 0, 1, 0,
         0, 0, 90, true},
        {"mirror x, keep", [](TBoardOutlineObjectList& l) { l.Mirror(true, false, false); }, -1, 0, 0, 1, 0,
         0, 0, 90, false},
        {"mirror y, reverse", [](TBoardOutlineObjectList& l) { l.Mirror(false, true, true); }, 1, 0, 0, -1, 0,
         0, 0, 90, true},
        {"mirror both", [](TBoardOutlineObjectList& l) { l.Mirror(true, true, true); }, -1, 0, 0, -1, 0, 0, 0,
         90, true},
        {"mirror none", [](TBoardOutlineObjectList& l) { l.Mirror(false, false, true); }, 1, 0, 0, 1, 0, 0, 0,
         90, false},
        {"rotate 90", [](TBoardOutlineObjectList& l) { l.RotateAroundPoint(90, 0, 0); }, 0, 1, -1, 0, 0, 0,
         90, 180, false},
        {"rotate 180 about (1,1)", [](TBoardOutlineObjectList& l) { l.RotateAroundPoint(180, 1, 1); }, 1, 2,
         2, 1, 2, 2, 180, 270, false},
        {"rotate -90", [](TBoardOutlineObjectList& l) { l.RotateAroundPointWithTolerance(-90, 0, 0, 1e-9); },
         0, -1, 1, 0, 0, 0, 270, 0, false},
        {"rotate 45", [](TBoardOutlineObjectList& l) { l.RotateAroundPoint(45, 0, 0); }, M_SQRT1_2, M_SQRT1_2,
         -M_SQRT1_2, M_SQRT1_2, 0, 0, 45, 135, false},
        {"offset", [](TBoardOutlineObjectList& l) { l.AddOffsetToList(2, 3); }, 3, 3, 2, 4, 2, 3, 0, 90,
         false},
    };
    for (const Row& r : rows) {
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        // Every row starts from a counter-clockwise quarter arc of radius 1 about the origin, from
        // (1, 0) to (0, 1). Mirroring flips IsCW only when the third argument is set and an axis
        // is mirrored. A -90 rotation gives angles 270 and 0, so angles wrap into the 0 to 360
        // range.
        l.AddArc(1, 0, 0, 1, 0, 0, 1, 0, 90);
        r.apply(l);
        const TOutlineObject& a = *l.GetRecord(0);
        EXPECT_NEAR(a.X1, r.x1, 1e-12) << r.name;
        EXPECT_NEAR(a.Y1, r.y1, 1e-12) << r.name;
        EXPECT_NEAR(a.X2, r.x2, 1e-12) << r.name;
        EXPECT_NEAR(a.Y2, r.y2, 1e-12) << r.name;
        EXPECT_NEAR(a.xc, r.xc, 1e-12) << r.name;
        EXPECT_NEAR(a.yc, r.yc, 1e-12) << r.name;
        EXPECT_NEAR(a.StartAngle, r.start, 1e-9) << r.name;
        EXPECT_NEAR(a.EndAngle, r.end, 1e-9) << r.name;
        EXPECT_EQ(a.IsCW, r.cw) << r.name;
        // No transform changes the radius.
        EXPECT_EQ(a.Rad, 1) << r.name;
    }
}

TEST(ListTransforms, RotateWithoutOffset) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(2, 1, 3, 1);
    // With the last argument false, the pivot is not added back. (2, 1) minus (1, 1) is (1, 0),
    // which rotates to (0, 1). (3, 1) becomes (2, 0), which rotates to (0, 2).
    l.RotateAroundPointWithToleranceExt(90, 1, 1, 0, false);
    EXPECT_NEAR(l.GetRecord(0)->X1, 0, 1e-15);
    EXPECT_DOUBLE_EQ(l.GetRecord(0)->Y1, 1);
    EXPECT_DOUBLE_EQ(l.GetRecord(0)->Y2, 2);
}

TEST(ListTransforms, BoundingRectangleAndCentroid) {
    // Outputs start at 9 so the test can see the empty list write zero into each of them.
    double xl = 9, yl = 9, xh = 9, yh = 9, cx = 9, cy = 9;
    TBoardOutlineObjectList empty;
    empty.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xl, 0);
    EXPECT_EQ(yl, 0);
    EXPECT_EQ(xh, 0);
    EXPECT_EQ(yh, 0);
    empty.GetCentroid(cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);

    TBoardOutlineObjectList sq;
    sq.SetOwnsObjects(true);
    AddSquare(sq, 0, 0, 10);
    sq.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xl, 0);
    EXPECT_EQ(yl, 0);
    EXPECT_EQ(xh, 10);
    EXPECT_EQ(yh, 10);

    // Coordinates beyond the old +-2147483647 start values.
    TBoardOutlineObjectList big;
    big.SetOwnsObjects(true);
    big.AddLine(3e9, 3e9, 4e9, 4e9);
    big.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xl, 3e9);
    EXPECT_EQ(yl, 3e9);
    EXPECT_EQ(xh, 4e9);
    TBoardOutlineObjectList neg;
    neg.SetOwnsObjects(true);
    neg.AddLine(-4e9, -4e9, -3e9, -3e9);
    neg.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xh, -3e9);
    EXPECT_EQ(yh, -3e9);

    TBoardOutlineObjectList arc;
    arc.SetOwnsObjects(true);
    arc.AddArc(10, 0, 0, 10, 0, 0, 10, 0, 90);
    arc.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xl, 10);
    EXPECT_EQ(yl, 0);
    EXPECT_EQ(xh, 0);
    EXPECT_EQ(yh, 10);
    arc.GetCentroid(cx, cy);
    // The centroid of the arc, (5, 5), lies midway between its end points (10, 0) and (0, 10).
    EXPECT_EQ(cx, 5);
    EXPECT_EQ(cy, 5);

    TBoardOutlineObjectList one;
    one.SetOwnsObjects(true);
    one.AddCircle(3, 4, 2);
    one.GetRecord(0)->X1 = 100; // corners do not matter for one circle
    one.GetCentroid(cx, cy);
    EXPECT_EQ(cx, 3);
    EXPECT_EQ(cy, 4);
    one.AddCircle(7, 4, 2);
    one.GetCentroid(cx, cy); // starts (100, 2), (5, 2); ends (5, 6), (9, 6)
    EXPECT_EQ(cx, 7);
    EXPECT_EQ(cy, 4);
}

TEST(ListTransforms, CountLoopsAndKindTests) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // An empty list counts one loop. ContainsLinesOnly is false for it, while
    // ContainsLinesAndArcsOnly is true.
    EXPECT_EQ(l.CountLoops(), 1);
    EXPECT_FALSE(l.ContainsLinesOnly());
    EXPECT_TRUE(l.ContainsLinesAndArcsOnly());
    for (int label : {0, 2, 1}) {
        // AddLine returns the new element's index, which is used to set labels 0, 2 and 1.
        // CountLoops also stores its result in NumLoops.
        l.GetRecord(l.AddLine(0, 0, 1, 1))->LoopLabel = label;
    }
    EXPECT_EQ(l.CountLoops(), 3);
    EXPECT_EQ(l.NumLoops, 3);
    EXPECT_TRUE(l.ContainsLinesOnly());
    l.AddArc(1, 0, 0, 1, 0, 0, 1, 0, 90);
    EXPECT_FALSE(l.ContainsLinesOnly());
    EXPECT_TRUE(l.ContainsLinesAndArcsOnly());
    l.AddCircle(0, 0, 1);
    EXPECT_FALSE(l.ContainsLinesAndArcsOnly());
    // With a circle among the lines and the arc, the test for circles only fails. A list holding
    // just one hole passes for etHole.
    EXPECT_FALSE(l.ContainsElementOnlyTest(etCircle));
    TBoardOutlineObjectList holes;
    holes.SetOwnsObjects(true);
    holes.AddHole(0, 0, 1, true, htIdfPin);
    EXPECT_TRUE(holes.ContainsElementOnlyTest(etHole));
}

TEST(ListTransforms, IndexOfLongestLine) {
    auto lines = [](std::initializer_list<double> lengths) {
        auto l = NewList();
        for (double len : lengths)
            l->AddLine(0, 0, len, 0);
        return l;
    };
    // Ties keep the first index. With argument 1, lengths 3, 3.5, 5 pick index 2 but 3, 3.5, 3.9
    // pick index 0. A single 0.5 line or a list with no lines gives -1.
    EXPECT_EQ(lines({3, 5, 5, 4})->GetIndexOfLongestLine(0), 1);
    EXPECT_EQ(lines({3, 3.5, 5})->GetIndexOfLongestLine(1), 2);
    EXPECT_EQ(lines({3, 3.5, 3.9})->GetIndexOfLongestLine(1), 0);
    EXPECT_EQ(lines({0.5})->GetIndexOfLongestLine(1), -1);
    auto arcsOnly = NewList();
    arcsOnly->AddArc(1, 0, 0, 1, 0, 0, 1, 0, 90);
    EXPECT_EQ(arcsOnly->GetIndexOfLongestLine(0), -1);
}

TEST(ListTransforms, CopiesLeaveTheSourceAndMakeNewElements) {
    auto src = NewList();
    AddSquare(*src, 0, 0, 1);
    src->GetRecord(2)->Comment = "top";
    src->GetRecord(2)->TextHeightFactor = 0.25;
    src->ListName = "Board";
    src->NumLoops = 4;
    src->CircleCount = 7;
    src->Closed = true;
    src->Top = false;
    src->Colour = 0xFF;
    src->Opacity = 0.5;
    src->OutlineType = otRouteKeepout;
    src->Area = 2.5;
    src->SolderMaskExpansion = 0.1;

    TBoardOutlineObjectList dst;
    dst.SetOwnsObjects(true);
    // New element objects are made. Most list properties are copied, but CircleCount and Closed
    // keep their defaults and TextHeightFactor comes out as 1.0. The source keeps its four
    // elements.
    dst.AddFromList(*src);
    ASSERT_EQ(dst.Count(), 4);
    EXPECT_NE(dst.GetRecord(2).get(), src->GetRecord(2).get());
    EXPECT_EQ(dst.GetRecord(2)->Comment, "top");
    EXPECT_EQ(dst.GetRecord(2)->TextHeightFactor, 1.0);
    EXPECT_EQ(dst.GetRecord(2)->X1, 1);
    EXPECT_EQ(dst.ListName, "Board");
    EXPECT_EQ(dst.NumLoops, 4);
    EXPECT_EQ(dst.CircleCount, 0); // not copied
    EXPECT_FALSE(dst.Closed);      // not copied
    EXPECT_FALSE(dst.Top);
    EXPECT_EQ(dst.Colour, 0xFF);
    EXPECT_EQ(dst.Opacity, 0.5);
    EXPECT_EQ(dst.OutlineType, otRouteKeepout);
    EXPECT_EQ(dst.Area, 2.5);
    EXPECT_EQ(dst.SolderMaskExpansion, 0.1);
    EXPECT_EQ(src->Count(), 4);

    dst.GetRecord(0)->X1 = 99;
    EXPECT_EQ(src->GetRecord(0)->X1, 0);

    // Copying into itself doubles the list once.
    dst.AddDataFromList(dst);
    // The four elements present at the start are appended once, giving 8.
    EXPECT_EQ(dst.Count(), 8);
}

TEST(ListTransforms, AddRectangleAsLinesRotatesAboutTheCentre) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // A 4 by 2 rectangle from (0, 0) is rotated 90 degrees about its centre (2, 1). Corner (0, 0)
    // is (-2, -1) from the centre, rotates to (1, -2) and lands at (3, -1). Each line runs to the
    // next corner, wrapping back to the first.
    l.AddRectangleAsLines(0, 0, 4, 2, 90);
    ASSERT_EQ(l.Count(), 4);
    const double corners[4][2] = {{3, -1}, {3, 3}, {1, 3}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(l.GetRecord(i)->X1, corners[i][0], 1e-12) << i;
        EXPECT_NEAR(l.GetRecord(i)->Y1, corners[i][1], 1e-12) << i;
        EXPECT_NEAR(l.GetRecord(i)->X2, corners[(i + 1) % 4][0], 1e-12) << i;
        EXPECT_NEAR(l.GetRecord(i)->Y2, corners[(i + 1) % 4][1], 1e-12) << i;
    }
    l.AssignAsGapErrorList();
    EXPECT_EQ(l.ListName, "GapErrors");
}

TEST(ListTransforms, MoveObjectsFromListsLabelsAndEmptiesSources) {
    TOutlineLists lists;
    // The middle list is empty. The element addresses are kept to prove the elements are moved.
    const int sizes[] = {2, 0, 1};
    std::vector<TOutlineObject*> elements;
    for (int n : sizes) {
        auto l = NewList();
        for (int k = 0; k < n; ++k)
            elements.push_back(l->GetRecord(l->AddLine(k, 0, k + 1, 0)).get());
        lists.Add(l);
    }
    lists[0]->ListName = "first";
    lists[0]->BodyHeight = 1.5;

    TBoardOutlineObjectList target;
    target.SetOwnsObjects(true);
    // Labels come from the source list's index, so the third list's element gets 2 even though the
    // second list was empty. NumLoops becomes 3, the properties come from the first list, and the
    // sources stay as empty lists.
    target.MoveObjectsFromLists(lists);
    ASSERT_EQ(target.Count(), 3);
    EXPECT_EQ(target.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(target.GetRecord(1)->LoopLabel, 0);
    EXPECT_EQ(target.GetRecord(2)->LoopLabel, 2);
    EXPECT_EQ(target.NumLoops, 3);
    EXPECT_EQ(target.ListName, "first");
    EXPECT_EQ(target.BodyHeight, 1.5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(target.GetRecord(i).get(), elements[i]); // moved, not copied
    ASSERT_EQ(lists.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lists[i]->Count(), 0);

    TOutlineLists none;
    target.ListName = "kept";
    // With no lists, nothing changes, not even the name.
    target.MoveObjectsFromLists(none);
    EXPECT_EQ(target.ListName, "kept");
    EXPECT_EQ(target.Count(), 3);
}

TEST(ListTransforms, MoveObjectsFromListIntoItselfKeepsEverything) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 1);
    // Moving a list into itself loses none of the four elements.
    l.MoveObjectsFromList(l);
    EXPECT_EQ(l.Count(), 4);
}

TEST(ListTransforms, DeleteZeroLengthLines) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 0.0005, 0);
    l.AddLine(0, 0, 2, 0);
    l.AddLine(0, 0, 0, 0.0009);
    l.AddArc(1, 0, 1, 0, 0, 0, 1, 0, 10);
    // The lines of 0.0005 and 0.0009 are under the limit and removed, so the count is 2. The
    // 2-long line and the arc stay.
    EXPECT_EQ(l.DeleteZeroLengthLines(0.001), 2);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetRecord(0)->X2, 2);
    EXPECT_EQ(l.GetRecord(1)->Element, etArc);
}

TEST(ListTransforms, DeleteElementsByIndexExtErrors) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 1);
    TStringList bad;
    bad.Add("1");
    bad.Add("x");
    // No element is removed when an entry fails. The count stays 4 for the bad string, and also
    // for 7 even though 0 was valid.
    EXPECT_THROW(l.DeleteElementsByIndexExt(bad), EConvertError);
    EXPECT_EQ(l.Count(), 4);
    TStringList out;
    out.Add("0");
    out.Add("7");
    EXPECT_THROW(l.DeleteElementsByIndexExt(out), EListError);
    EXPECT_EQ(l.Count(), 4);
    TStringList ok;
    ok.Add("0");
    ok.Add("2");
    // Removing 0 and 2 leaves the former elements 1 and 3, whose X1 values are 1 and 0.
    l.DeleteElementsByIndexExt(ok);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetRecord(0)->X1, 1);
    EXPECT_EQ(l.GetRecord(1)->X1, 0);
}
