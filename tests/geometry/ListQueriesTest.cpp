// What kinds of element a list holds, loop counts and centre look-ups.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

// Each row names a query, the element kinds to put in a list and the expected answer. The rows
// show several rules: ContainsCircles also counts circular pads and holes. An empty list fails the
// "only" queries but passes ContainsDrilledHolesOnly. Drilled holes accept circles but not
// circular pads.
TEST(ListQueries, KindTable) {
    using Q = bool (TBoardOutlineObjectList::*)() const;
    struct Row {
        const char* name;
        Q query;
        std::vector<TElementType> kinds;
        bool expected;
    } rows[] = {
        {"arcs", &TBoardOutlineObjectList::ContainsArcs, {etLine, etArc}, true},
        {"arcs", &TBoardOutlineObjectList::ContainsArcs, {etLine, etCircle}, false},
        {"rectangles", &TBoardOutlineObjectList::ContainsRectangles, {etLine, etRectangle}, true},
        {"rectangles", &TBoardOutlineObjectList::ContainsRectangles, {etRoundedRectangle}, false},
        {"rounded", &TBoardOutlineObjectList::ContainsRoundedRectangles, {etRoundedRectangle}, true},
        {"champhered",
         &TBoardOutlineObjectList::ContainsChampheredRectangles,
         {etLine, etChampheredRectangle},
         true},
        {"champhered", &TBoardOutlineObjectList::ContainsChampheredRectangles, {}, false},
        {"circles", &TBoardOutlineObjectList::ContainsCircles, {etLine, etCircularPad}, true},
        {"circles", &TBoardOutlineObjectList::ContainsCircles, {etHole}, true},
        {"circles", &TBoardOutlineObjectList::ContainsCircles, {etArc, etOval}, false},
        {"arcs only", &TBoardOutlineObjectList::ContainsArcsOnly, {etArc, etArc}, true},
        {"arcs only", &TBoardOutlineObjectList::ContainsArcsOnly, {etArc, etLine}, false},
        {"arcs only", &TBoardOutlineObjectList::ContainsArcsOnly, {}, false},
        {"rectangles only", &TBoardOutlineObjectList::ContainsRectanglesOnly, {etRectangle}, true},
        {"rectangles only", &TBoardOutlineObjectList::ContainsRectanglesOnly, {}, false},
        {"circles only", &TBoardOutlineObjectList::ContainsCirclesOnly, {etCircle, etCircle}, true},
        {"circles only", &TBoardOutlineObjectList::ContainsCirclesOnly, {etCircle, etHole}, false},
        {"drilled holes only", &TBoardOutlineObjectList::ContainsDrilledHolesOnly, {etCircle, etHole}, true},
        {"drilled holes only",
         &TBoardOutlineObjectList::ContainsDrilledHolesOnly,
         {etHole, etCircularPad},
         false},
        {"drilled holes only", &TBoardOutlineObjectList::ContainsDrilledHolesOnly, {}, true},
    };
    for (const Row& r : rows) {
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        // Every element gets the same coordinates and only its kind changes, so each answer
        // depends on the kinds alone.
        for (TElementType k : r.kinds)
            l.Add(std::make_shared<TOutlineObject>(k, 0, 0, 1, 1, 0, 0, 1, 0, 90, false));
        // Calls the row's query through its member-function pointer.
        EXPECT_EQ((l.*r.query)(), r.expected) << r.name << " with " << r.kinds.size() << " elements";
    }
}

TEST(ListQueries, FirstArcDirectionLoopCountsAndCentres) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // An empty list gives false. After that, the line is skipped and the first arc, at index 1,
    // decides whatever the later arc says.
    EXPECT_FALSE(l.FirstArcIsClockwise());
    l.AddLine(0, 0, 1, 0);
    AddArcByAngles(l, 0, 0, 1, 0, 90, true);
    AddArcByAngles(l, 5, 5, 1, 0, 90, false);
    EXPECT_TRUE(l.FirstArcIsClockwise());
    l.GetRecord(1)->IsCW = false;
    l.GetRecord(2)->IsCW = true;
    EXPECT_FALSE(l.FirstArcIsClockwise());

    // GetLoopPointCount counts the elements with a given label. Labels 1 and 0 give 2 and 1, and a
    // label no element has gives 0.
    l.GetRecord(0)->LoopLabel = 1;
    l.GetRecord(2)->LoopLabel = 1;
    EXPECT_EQ(l.GetLoopPointCount(1), 2);
    EXPECT_EQ(l.GetLoopPointCount(0), 1);
    EXPECT_EQ(l.GetLoopPointCount(7), 0);

    // The result is the index of an element whose centre matches exactly. The arc at (5, 5) is
    // index 2, and the line at index 0 matches (0, 0). A 0.001 difference gives -1.
    EXPECT_EQ(l.CenterCoordExists(5, 5), 2);
    EXPECT_EQ(l.CenterCoordExists(0, 0), 0) << "a line's centre fields are (0, 0)";
    EXPECT_EQ(l.CenterCoordExists(5, 5.001), -1);
}
