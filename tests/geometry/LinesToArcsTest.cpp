// Lines to arcs, and gathering lists of loops into one outline list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"

namespace {

// Literal pi, used to turn degrees into radians for the points on a circle.
constexpr double Pi = 3.141592653589793;
using Point = std::pair<double, double>;

// A closed chain of lines through the points, in order.
std::shared_ptr<TBoardOutlineObjectList> Chain(const std::vector<Point>& points) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        // The modulo joins the last point back to the first, so n points give n lines in a closed
        // chain.
        const Point& b = points[(i + 1) % points.size()];
        list->AddLine(a.first, a.second, b.first, b.second);
    }
    return list;
}

// Points on a circle at the given angles in degrees.
std::vector<Point> OnCircle(double cx, double cy, double r, const std::vector<double>& degrees) {
    std::vector<Point> points;
    for (double d : degrees)
        points.push_back({cx + r * std::cos(d * Pi / 180), cy + r * std::sin(d * Pi / 180)});
    return points;
}

std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> v;
    // The 1e-9 slack keeps the end value despite rounding as the steps add up: Steps(0, 120, 10)
    // gives 13 angles, including 120.
    for (double a = from; a <= to + 1e-9; a += step)
        v.push_back(a);
    return v;
}

std::vector<Point> RegularPolygon(int n, double cx, double cy, double r) {
    std::vector<double> degrees;
    for (int i = 0; i < n; ++i)
        degrees.push_back(360.0 * i / n);
    return OnCircle(cx, cy, r, degrees);
}

std::vector<Point> Reversed(std::vector<Point> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

// Raw pointers let the tests check that a call kept the very same records in the same order,
// rather than copies.
std::vector<const TOutlineObject*> Elements(const TBoardOutlineObjectList& list) {
    std::vector<const TOutlineObject*> v;
    for (const auto& rec : list)
        v.push_back(rec.get());
    return v;
}

} // namespace

TEST(LinesToArcs, IsRectExtRecognisesRectanglesOnly) {
    const std::vector<Point> rect{{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (int start = 0; start < 4; ++start) {
        std::vector<Point> rotated(rect.begin() + start, rect.end());
        rotated.insert(rotated.end(), rect.begin(), rect.begin() + start);
        // The rectangle is accepted from each of its four starting corners and in both directions.
        EXPECT_TRUE(Chain(rotated)->IsRectExt(1e-6)) << start;
        EXPECT_TRUE(Chain(Reversed(rotated))->IsRectExt(1e-6)) << start;
    }
    // The vertices at 0, 90, 180 and 270 degrees form a square that is not aligned with the axes.
    EXPECT_TRUE(Chain(RegularPolygon(4, 3, 3, 5))->IsRectExt(1e-6)); // a square on its corner
    EXPECT_FALSE(Chain({{0, 0}, {10, 0}, {5, 8}})->IsRectExt(1e-6));
    EXPECT_FALSE(Chain({{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}})->IsRectExt(1e-6));
    // All four sides have length 5, but no corner is a right angle.
    EXPECT_FALSE(Chain({{0, 0}, {4, 3}, {4, 8}, {0, 5}})->IsRectExt(1e-6));  // rhombus
    EXPECT_FALSE(Chain({{0, 0}, {5, 0}, {10, 0}, {5, 5}})->IsRectExt(1e-6)); // first two collinear
}

TEST(LinesToArcs, RegularPolygonsWithoutCornersBecomeOneCircle) {
    struct Case {
        int sides;
        bool isCircle;
    };
    // Every case becomes one circle. The 8-gon does so with the flag on or off, while the pentagon
    // needs the flag (compare the next test, where it keeps its lines).
    for (const Case c : {Case{16, false}, Case{8, false}, Case{8, true}, Case{5, true}, Case{72, false}}) {
        SCOPED_TRACE(c.sides);
        auto list = Chain(RegularPolygon(c.sides, 3, -2, 7));
        ASSERT_TRUE(list->LinesToArcs(1e-6, c.isCircle));
        ASSERT_EQ(list->Count(), 1);
        const auto& circle = list->GetRecord(0);
        EXPECT_EQ(circle->Element, etCircle);
        EXPECT_NEAR(circle->xc, 3, 1e-9);
        EXPECT_NEAR(circle->yc, -2, 1e-9);
        EXPECT_NEAR(circle->Rad, 7, 1e-9);
        EXPECT_DOUBLE_EQ(circle->StartAngle, 0);
        EXPECT_DOUBLE_EQ(circle->EndAngle, 360);
    }
}

TEST(LinesToArcs, OutlinesWithCornersOnlyKeepTheirLines) {
    // A pentagon has interior angles of 108 degrees: corners, no arc.
    auto pentagon = Chain(RegularPolygon(5, 0, 0, 4));
    const auto before = Elements(*pentagon);
    // True is returned even when nothing changes, and the records are the same objects.
    ASSERT_TRUE(pentagon->LinesToArcs(1e-6, false));
    EXPECT_EQ(Elements(*pentagon), before);

    auto square = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto squareBefore = Elements(*square);
    ASSERT_TRUE(square->LinesToArcs(1e-6, false));
    EXPECT_EQ(Elements(*square), squareBefore);

    // A triangle keeps its lines, turned so that the longest comes first.
    auto triangle = Chain({{0, 0}, {3, 0}, {0, 8}});
    const auto triangleBefore = Elements(*triangle);
    ASSERT_TRUE(triangle->LinesToArcs(1e-6, false));
    // The side lengths are 3, about 8.54 and 8, so the second line, from (3, 0) to (0, 8), is
    // turned to the front.
    const std::vector<const TOutlineObject*> turned{triangleBefore[1], triangleBefore[2], triangleBefore[0]};
    EXPECT_EQ(Elements(*triangle), turned);
}

TEST(LinesToArcs, SingleElementsEmptyListsAndArcsAreLeftAlone) {
    TBoardOutlineObjectList empty;
    // An empty list counts as a success.
    EXPECT_TRUE(empty.LinesToArcs(1e-6, false));
    EXPECT_EQ(empty.Count(), 0);

    TBoardOutlineObjectList one;
    one.SetOwnsObjects(true);
    one.AddLine(0, 0, 1, 1);
    EXPECT_TRUE(one.LinesToArcs(1e-6, true));
    EXPECT_EQ(one.Count(), 1);

    auto withArc = Chain(RegularPolygon(16, 0, 0, 5));
    withArc->AddArc(1, 0, 0, 1, 0, 0, 0, 0, 0);
    const auto before = Elements(*withArc);
    // With an arc in the list, even the 16-gon's chords are left as they are.
    EXPECT_TRUE(withArc->LinesToArcs(1e-6, false));
    EXPECT_EQ(Elements(*withArc), before);
}

namespace {

// A 20 by 10 rectangle whose corners are quarter circles of radius 2, each
// made of four equal chords, listed counter-clockwise from the bottom edge.
std::vector<Point> RoundedRectangle() {
    std::vector<Point> points;
    const Point centres[] = {{18, 2}, {18, 8}, {2, 8}, {2, 2}};
    const double starts[] = {270, 0, 90, 180};
    for (int c = 0; c < 4; ++c) {
        const auto corner =
            OnCircle(centres[c].first, centres[c].second, 2, Steps(starts[c], starts[c] + 90, 22.5));
        points.insert(points.end(), corner.begin(), corner.end());
    }
    return points;
}

} // namespace

TEST(LinesToArcs, RoundedCornersBecomeArcsOnTheirCentres) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        const auto points = clockwise ? Reversed(RoundedRectangle()) : RoundedRectangle();
        auto list = Chain(points);
        ASSERT_EQ(list->Count(), 20);
        ASSERT_TRUE(list->LinesToArcs(1e-6, false));
        // The 20 lines become 8 elements: four straight sides and four corner arcs.
        ASSERT_EQ(list->Count(), 8);
        int lines = 0, arcs = 0;
        for (int i = 0; i < list->Count(); ++i) {
            const auto& rec = list->GetRecord(i);
            const auto& next = list->GetRecord((i + 1) % list->Count());
            // The chain stays closed: each element ends where the next one begins.
            EXPECT_NEAR(rec->X2, next->X1, 1e-9);
            EXPECT_NEAR(rec->Y2, next->Y1, 1e-9);
            if (rec->Element == etLine) {
                ++lines;
                continue;
            }
            ASSERT_EQ(rec->Element, etArc);
            ++arcs;
            EXPECT_NEAR(rec->Rad, 2, 1e-9);
            EXPECT_TRUE(std::fabs(rec->xc - 2) < 1e-9 || std::fabs(rec->xc - 18) < 1e-9) << rec->xc;
            EXPECT_TRUE(std::fabs(rec->yc - 2) < 1e-9 || std::fabs(rec->yc - 8) < 1e-9) << rec->yc;
            // The arc's direction follows the direction of the chain.
            EXPECT_EQ(rec->IsCW, clockwise);
            EXPECT_NEAR(std::hypot(rec->X1 - rec->xc, rec->Y1 - rec->yc), 2, 1e-9);
            EXPECT_NEAR(std::hypot(rec->X2 - rec->xc, rec->Y2 - rec->yc), 2, 1e-9);
        }
        EXPECT_EQ(lines, 4);
        EXPECT_EQ(arcs, 4);
    }
}

TEST(LinesToArcs, ArcSplitByTheStartOfTheListBecomesOneElement) {
    // Three quarters of a circle of radius 100 in 10-degree chords, with one
    // 40-degree chord between 120 and 160 degrees (the longest line, so the
    // list starts in the middle of the run), closed by a staircase of lines.
    std::vector<double> degrees = Steps(0, 120, 10);
    const auto rest = Steps(160, 270, 10);
    degrees.insert(degrees.end(), rest.begin(), rest.end());
    auto points = OnCircle(0, 0, 100, degrees);
    // The first and last points are set exactly, since the cosine of 270 degrees computed in
    // floating point is not exactly 0.
    points.back() = {0, -100};
    points.front() = {100, 0};
    // The staircase adds four lines of length 50. The 40-degree chord, 2 * 100 * sin(20 degrees),
    // about 68.4, is longer than all of them, so it becomes the list start.
    for (Point p : {Point{0, -50}, Point{50, -50}, Point{50, 0}})
        points.push_back(p);
    auto list = Chain(points);
    ASSERT_TRUE(list->LinesToArcs(1e-6, false));
    ASSERT_EQ(list->Count(), 5);
    const auto& arc = list->GetRecord(0);
    ASSERT_EQ(arc->Element, etArc);
    EXPECT_NEAR(arc->X1, 100, 1e-9);
    EXPECT_NEAR(arc->Y1, 0, 1e-9);
    EXPECT_NEAR(arc->X2, 0, 1e-9);
    EXPECT_NEAR(arc->Y2, -100, 1e-9);
    EXPECT_NEAR(arc->Rad, 100, 1e-9);
    EXPECT_NEAR(arc->StartAngle, 0, 1e-9);
    EXPECT_NEAR(arc->EndAngle, 270, 1e-9);
    // One counter-clockwise arc from 0 to 270 degrees absorbs all 24 chords, including the long
    // one, and the four staircase lines remain as lines.
    EXPECT_FALSE(arc->IsCW);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(list->GetRecord(i)->Element, etLine);
}

TEST(LinesToArcs, ParallelChordsNeverStartAnArc) {
    double x = 0, y = 0;
    auto list = Chain({{0, 0}, {10, 0}, {10, 1}, {0, 1}});
    // Opposite sides of a rectangle have parallel bisectors.
    EXPECT_FALSE(list->CalcInterSectionOfBiSectors(0, 2, x, y));
    EXPECT_TRUE(list->CalcInterSectionOfBiSectors(0, 1, x, y));
    EXPECT_NEAR(x, 5, 1e-12);
    // The bottom side's bisector, x = 5, meets the right side's bisector, y = 0.5.
    EXPECT_NEAR(y, 0.5, 1e-12);
    EXPECT_FALSE(TBoardOutlineObjectList::LocalCalcIntersectionPointOfLines(1, 0, 1.00005, 3, x, y));
}

TEST(LinesToArcs, LongestLineByRunningMaximumWithTolerance) {
    auto list = Chain({{0, 0}, {3, 0}, {3, 3.5}, {-2, 3.5}});
    // Lengths 3, 3.5, 5, and the closing line; with tolerance 1 the earliest of
    // lines within 1 of each other wins.
    list->ShiftLongestLineToStartOfList(1);
    EXPECT_DOUBLE_EQ(list->GetRecord(0)->X1, 3);
    EXPECT_DOUBLE_EQ(list->GetRecord(0)->Y1, 3.5);
    list->ShiftToIndex(0);
    list->ShiftToIndex(-3);
    // Shifting to 0 or to a negative index leaves the order as it is.
    EXPECT_DOUBLE_EQ(list->GetRecord(0)->X1, 3);
}

// ---- shapes from lists of lists ----

TEST(PopulateFromObjectLists, EmptyListOfListsChangesNothing) {
    TBoardOutlineObjectList target;
    target.ListName = "Target";
    target.NumLoops = 5;
    TOutlineLists none;
    // An empty input returns true and leaves the name, the loop count and the contents untouched.
    EXPECT_TRUE(target.PopulateFromObjectListsExt(none, 1e-5));
    EXPECT_EQ(target.ListName, "Target");
    EXPECT_EQ(target.NumLoops, 5);
    EXPECT_EQ(target.Count(), 0);
}

TEST(PopulateFromObjectLists, LoopsAreGatheredWithTheirLabels) {
    TOutlineLists lists;
    lists.Add(Chain({{0, 0}, {1, 0}, {1, 1}}));
    lists.Add(Chain({{5, 0}, {6, 0}, {6, 1}, {5, 1}}));
    auto circle = std::make_shared<TBoardOutlineObjectList>();
    circle->SetOwnsObjects(true);
    circle->AddCircle(10, 10, 1);
    lists.Add(circle);
    lists[0]->ListName = "First";
    lists[0]->BodyHeight = 1.6;
    lists[1]->ListName = "Second";
    TBoardOutlineObjectList target;
    target.SetOwnsObjects(true);
    ASSERT_TRUE(target.PopulateFromObjectListsExt(lists, 1e-5));
    // The lists give 3 + 4 + 1 elements, each labelled with the position of its source list.
    ASSERT_EQ(target.Count(), 8);
    const int labels[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(target.GetRecord(i)->LoopLabel, labels[i]) << i;
    EXPECT_EQ(target.NumLoops, 3);
    // The name and body height are taken from the first list.
    EXPECT_EQ(target.ListName, "First");
    EXPECT_DOUBLE_EQ(target.BodyHeight, 1.6);
    // The elements are moved out, so every source list ends up empty.
    for (const auto& list : lists)
        EXPECT_EQ(list->Count(), 0);
}

TEST(PopulateFromObjectLists, StopsAtTheFirstListThatDoesNotClose) {
    TOutlineLists lists;
    // The first triangle is given with its last line reversed: it is rechained.
    lists.Add(Chain({{0, 0}, {1, 0}, {1, 1}}));
    // Reversing the last line breaks the head-to-tail chain, and the gathering rechains it in
    // place.
    lists[0]->GetRecord(2)->ReversePoints();
    auto open = std::make_shared<TBoardOutlineObjectList>();
    open->SetOwnsObjects(true);
    open->AddLine(5, 0, 6, 0);
    open->AddLine(6, 0, 6, 1);
    open->AddLine(6, 1.5, 5, 0); // a gap of 0.5
    lists.Add(open);
    lists.Add(Chain({{10, 0}, {11, 0}, {11, 1}}));
    lists[2]->GetRecord(2)->ReversePoints();
    TBoardOutlineObjectList target;
    // The 0.5 gap exceeds 1e-5, so the call fails and the target stays empty. List 0 keeps its
    // rechaining, list 1 is not emptied, and list 2 is never reached.
    EXPECT_FALSE(target.PopulateFromObjectListsExt(lists, 1e-5));
    EXPECT_EQ(target.Count(), 0);
    ASSERT_EQ(lists[0]->Count(), 3);
    EXPECT_DOUBLE_EQ(lists[0]->GetRecord(2)->X1, 1); // rechained
    EXPECT_DOUBLE_EQ(lists[0]->GetRecord(2)->Y1, 1);
    EXPECT_EQ(lists[1]->Count(), 3);
    EXPECT_DOUBLE_EQ(lists[2]->GetRecord(2)->X1, 10); // untouched, still reversed
}

TEST(PopulateFromObjectLists, OnlyTheFirstLoopOfAListIsKept) {
    auto twoLoops = Chain({{0, 0}, {1, 0}, {1, 1}});
    twoLoops->AddDataFromList(*Chain({{5, 5}, {6, 5}, {6, 6}}));
    TOutlineLists lists;
    lists.Add(twoLoops);
    TBoardOutlineObjectList target;
    target.SetOwnsObjects(true);
    // Only the first triangle's loop is copied, which is why every start x is below 2.
    ASSERT_TRUE(target.PopulateFromObjectListsExt(lists, 1e-5));
    ASSERT_EQ(target.Count(), 3);
    for (const auto& rec : target)
        EXPECT_LT(rec->X1, 2);
}

TEST(PopulateFromObjectLists, ListHasSlots) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    EXPECT_FALSE(list.ListHasSlots());
    list.AddHole(0, 0, 1, true, htIdfPin);
    // A hole alone does not count as a slot.
    EXPECT_FALSE(list.ListHasSlots());
    list.AddLine(0, 0, 1, 0);
    list.Add(std::make_shared<TOutlineObject>(etSlot, 0, 0, 1, 0, 0, 0, 0.5, 0, 0, false));
    EXPECT_TRUE(list.ListHasSlots());
}
