// Rectangle, rounded-rectangle and sphere elements turned into lines and arcs.

#include <gtest/gtest.h>

#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Builds a record of the given kind from two corners, with the rotation in the ninth constructor
// argument and the rest of the geometry zero, and appends it to the list.
void AddKind(TBoardOutlineObjectList& l, TElementType kind, double x1, double y1, double x2, double y2,
             double angle) {
    auto o = std::make_shared<TOutlineObject>(kind, x1, y1, x2, y2, 0, 0, 0, angle, 0, false);
    l.Add(o);
}

} // namespace

TEST(KindConversions, RectanglesBecomeFourRotatedLines) {
    struct Row {
        const char* name;
        TElementType kind;
        // A pointer to a member function lets both conversions run through the same checks.
        void (TBoardOutlineObjectList::*convert)();
        TElementType untouched;
    } rows[] = {
        {"rectangles", etRectangle, &TBoardOutlineObjectList::ConvertRectanglesToLines, etRoundedRectangle},
        {"rounded rectangles", etRoundedRectangle, &TBoardOutlineObjectList::ConvertRoundedRectanglesToLines,
         etRectangle},
    };
    for (const Row& r : rows) {
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        l.ListName = "Pads";
        l.BodyHeight = 0.2;
        // The circle added first and the other kind added last show that the conversion replaces
        // only its own kind, in place. The circle stays at index 0, the four lines fill indices 1
        // to 4, and the untouched element moves to index 5.
        l.AddCircle(9, 9, 1);
        AddKind(l, r.kind, 0, 0, 4, 2, 90);
        AddKind(l, r.untouched, 0, 0, 1, 1, 0);
        (l.*r.convert)();
        ASSERT_EQ(l.Count(), 6) << r.name;
        EXPECT_EQ(l.GetRecord(0)->Element, etCircle) << r.name;
        EXPECT_EQ(l.GetRecord(5)->Element, r.untouched) << r.name;
        // Rotated by 90 degrees about the rectangle's centre (2, 1).
        const double corners[4][2] = {{3, -1}, {3, 3}, {1, 3}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            const TOutlineObject& e = *l.GetRecord(1 + i);
            EXPECT_EQ(e.Element, etLine) << r.name;
            EXPECT_NEAR(e.X1, corners[i][0], 1e-9) << r.name << i;
            EXPECT_NEAR(e.Y1, corners[i][1], 1e-9) << r.name << i;
        }
        // The list's name and body height survive the conversion.
        EXPECT_EQ(l.ListName, "Pads") << r.name;
        EXPECT_EQ(l.BodyHeight, 0.2) << r.name;
    }
}

TEST(KindConversions, RectanglesInEveryList) {
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    AddKind(*lists[1], etRectangle, 0, 0, 2, 2, 0);
    // The static form converts every list. An empty list stays empty, and a 2 by 2 rectangle
    // becomes four lines that close head to tail.
    TBoardOutlineObjectList::ConvertRectanglesToLinesInLists(lists);
    EXPECT_EQ(lists[0]->Count(), 0);
    EXPECT_EQ(lists[1]->Count(), 4);
    ExpectClosedChainOfLines(*lists[1]);
}

TEST(KindConversions, SphereBecomesHalfDisc) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // A sphere with its centre at (2, 3) and radius 1.5 in the sixth to eighth arguments.
    l.Add(std::make_shared<TOutlineObject>(etSphere, 0, 0, 0, 0, 2, 3, 1.5, 0, 0, false));
    EXPECT_TRUE(l.ConvertSphereToElements());
    ASSERT_EQ(l.Count(), 2);
    const TOutlineObject& arc = *l.GetRecord(0);
    EXPECT_EQ(arc.Element, etArc);
    EXPECT_EQ(arc.StartAngle, 0);
    EXPECT_EQ(arc.EndAngle, 180);
    // The arc runs from 0 to 180 degrees, from (xc + r, yc) = (3.5, 3) to (0.5, 3). The line then
    // closes the half disc back across the diameter.
    EXPECT_NEAR(arc.X1, 3.5, 1e-12);
    EXPECT_NEAR(arc.Y1, 3, 1e-12);
    EXPECT_NEAR(arc.X2, 0.5, 1e-12);
    EXPECT_NEAR(arc.Y2, 3, 1e-12);
    const TOutlineObject& line = *l.GetRecord(1);
    EXPECT_EQ(line.Element, etLine);
    EXPECT_EQ(line.X1, 0.5);
    EXPECT_EQ(line.X2, 3.5);
    EXPECT_EQ(line.Y1, 3);

    // Not just the sphere: the line lands elsewhere.
    EXPECT_FALSE(l.ConvertSphereToElements());
    EXPECT_EQ(l.Count(), 3);

    TBoardOutlineObjectList empty;
    // An empty list reports false and gains nothing.
    EXPECT_FALSE(empty.ConvertSphereToElements());
    EXPECT_EQ(empty.Count(), 0);
}
