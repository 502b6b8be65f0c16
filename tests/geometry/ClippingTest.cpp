// The clipping layer: grid conversion, union and intersection of outline
// lists, and rebuilding closed chains from polygon points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Clipper4Connector.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "platform/Prompts.h"

namespace {

using Point = std::pair<double, double>;

// With ccw true the lines run (x0,y0), (x1,y0), (x1,y1), (x0,y1), which is counter-clockwise when
// x0<x1 and y0<y1. With ccw false the same corners are traced in reverse. The list owns its
// elements.
std::shared_ptr<TBoardOutlineObjectList> Square(double x0, double y0, double x1, double y1, bool ccw = true) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    if (ccw) {
        list->AddLine(x0, y0, x1, y0);
        list->AddLine(x1, y0, x1, y1);
        list->AddLine(x1, y1, x0, y1);
        list->AddLine(x0, y1, x0, y0);
    } else {
        list->AddLine(x0, y0, x0, y1);
        list->AddLine(x0, y1, x1, y1);
        list->AddLine(x1, y1, x1, y0);
        list->AddLine(x1, y0, x0, y0);
    }
    return list;
}

// Collects each element's start point into a set, so the order and starting corner of a chain do
// not matter. For example, Square(0,0,10,10) gives {(0,0),(10,0),(10,10),(0,10)}.
std::set<Point> Corners(const TBoardOutlineObjectList& list) {
    std::set<Point> corners;
    for (const auto& rec : list)
        corners.insert({rec->X1, rec->Y1});
    return corners;
}

// Answers every message box with No and counts them.
class CountingPrompts : public IPrompts {
  public:
    // Counts MessageDlg and ShowMessage calls alike.
    int Boxes = 0;
    TModalResult MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons, const std::string&) override {
        ++Boxes;
        // Answering mrNo declines every question that a refusal path might ask.
        return mrNo;
    }
    void ShowMessage(const std::string&) override { ++Boxes; }
    // The input, file, folder and colour dialogs all report nothing chosen.
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::string SelectFolder(const std::string&, const std::string&) override { return ""; }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
};

class PromptsGuard {
  public:
    // Installs p as the global prompts for the guard's lifetime; the destructor clears it so later
    // tests do not see the counting prompts.
    explicit PromptsGuard(std::shared_ptr<IPrompts> p) { SetPrompts(std::move(p)); }
    ~PromptsGuard() { SetPrompts(nullptr); }
};

} // namespace

// ---- the grid ----

TEST(ClippingGrid, RoundsTiesToEven) {
    // Ties at .5 go to the even neighbour: 2.5→2, 3.5→4, -2.5→-2, -3.5→-4, 0.5→0. 1.4999999 lies
    // below the tie and goes down. 1e15+0.5 is exactly representable as a double, so it is a true
    // tie and goes to the even 1e15.
    const std::pair<double, ClipperLib::cInt> cases[] = {
        {2.5, 2}, {3.5, 4},       {-2.5, -2}, {-3.5, -4},
        {0.5, 0}, {1.4999999, 1}, {-0.0, 0},  {1e15 + 0.5, 1000000000000000},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ClipperGridValue(value), expected) << value;
}

TEST(ClippingGrid, RefusesWhatClipperCannotTake) {
    // 4.0e18 converts unchanged while 5.0e18 throws, so the accepted range ends somewhere between
    // the two. NaN and both infinities throw EInvalidOp as well.
    const double inRange = 4.0e18;
    EXPECT_EQ(ClipperGridValue(inRange), static_cast<ClipperLib::cInt>(inRange));
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e19, -1e19, 5.0e18, -5.0e18})
        EXPECT_THROW(ClipperGridValue(bad), EInvalidOp) << bad;
}

TEST(ClippingGrid, PolygonTakesEachElementsStartPoint) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    // Only X1,Y1 of each element become a vertex, and the end points (100,100) and (-50,-50) are
    // ignored. The coordinates round half to even: 2.5→2, 3.5→4, -2.5→-2, 7.2→7.
    list.AddLine(2.5, 3.5, 100, 100);
    list.AddLine(-2.5, 7.2, -50, -50);
    const ClipperLib::Path polygon = ListToPolygon(list);
    ASSERT_EQ(polygon.size(), 2u);
    EXPECT_EQ(polygon[0], ClipperLib::IntPoint(2, 4));
    EXPECT_EQ(polygon[1], ClipperLib::IntPoint(-2, 7));
}

TEST(ClippingGrid, OrientationIsNormalisedToClockwise) {
    // The counter-clockwise path comes back reversed as a whole, starting from its last point:
    // (0,10),(10,10),(10,0),(0,0). The clockwise path is returned as it is.
    const ClipperLib::Path ccw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const ClipperLib::Path cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const ClipperLib::Path reversed{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(NormalisePolygonOrientation(ccw), reversed);
    EXPECT_EQ(NormalisePolygonOrientation(cw), cw);
    // The plural form applies the same normalisation in place to each path.
    ClipperLib::Paths both{ccw, cw};
    NormalisePolygonsOrientation(both);
    EXPECT_EQ(both[0], reversed);
    EXPECT_EQ(both[1], cw);
}

// ---- union and intersection ----

TEST(ClipOutlineLists, UnionOfOverlappingSquaresIsOneOutlineWithEightCorners) {
    TOutlineLists lists;
    auto first = Square(0, 0, 10, 10);
    // The first list's name, body height and side are made to differ from the second's, so the
    // merged result can be shown to inherit the first list's properties.
    first->ListName = "First";
    first->BodyHeight = 2;
    first->Top = false;
    auto second = Square(5, 5, 15, 15);
    second->ListName = "Second";
    lists.Add(first);
    lists.Add(second);
    // The overlap joins both squares into one outline whose corners are the outer corners plus the
    // two crossing points (10,5) and (5,10).
    ASSERT_TRUE(UnionOutlineLists(lists));
    ASSERT_EQ(lists.Count(), 1);
    const auto& merged = *lists[0];
    EXPECT_EQ(merged.Count(), 8);
    ExpectClosedChainOfLines(merged);
    const std::set<Point> expected{{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}};
    EXPECT_EQ(Corners(merged), expected);
    EXPECT_EQ(merged.ListName, "First");
    EXPECT_DOUBLE_EQ(merged.BodyHeight, 2);
    EXPECT_FALSE(merged.Top);
    // The merged list owns the elements it was rebuilt with.
    EXPECT_TRUE(merged.OwnsObjects());
}

TEST(ClipOutlineLists, SeparateAndTouchingOutlines) {
    TOutlineLists apart;
    // Disjoint squares remain two outlines under union, and intersecting them leaves no lists at
    // all.
    apart.Add(Square(0, 0, 10, 10));
    apart.Add(Square(20, 0, 30, 10));
    ASSERT_TRUE(UnionOutlineLists(apart));
    EXPECT_EQ(apart.Count(), 2);

    TOutlineLists noOverlap;
    noOverlap.Add(Square(0, 0, 10, 10));
    noOverlap.Add(Square(20, 0, 30, 10));
    ASSERT_TRUE(IntersectOutlineLists(noOverlap));
    EXPECT_EQ(noOverlap.Count(), 0);

    // Squares sharing one edge have no area in common.
    TOutlineLists touching;
    touching.Add(Square(0, 0, 10, 10));
    touching.Add(Square(10, 0, 20, 10));
    ASSERT_TRUE(IntersectOutlineLists(touching));
    EXPECT_EQ(touching.Count(), 0);
}

// The third square covers (0,0)–(2,2) of the first and the second covers (5,5)–(10,10). Each
// covered part becomes its own list. The regions are compared as a set of corner sets because the
// test does not fix their order.
TEST(ClipOutlineLists, IntersectionIsThePartOfTheFirstThatOthersCover) {
    TOutlineLists lists;
    lists.Add(Square(0, 0, 10, 10));
    lists.Add(Square(5, 5, 15, 15));
    lists.Add(Square(-5, -5, 2, 2));
    ASSERT_TRUE(IntersectOutlineLists(lists));
    ASSERT_EQ(lists.Count(), 2);
    std::set<std::set<Point>> regions{Corners(*lists[0]), Corners(*lists[1])};
    const std::set<std::set<Point>> expected{{{5, 5}, {10, 5}, {10, 10}, {5, 10}},
                                             {{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
    EXPECT_EQ(regions, expected);
}

TEST(ClipOutlineLists, SingleListUnionGivesItBackAndIntersectionGivesNothing) {
    TOutlineLists unionLists;
    // On the grid 0.4 rounds to 0 and 0.6 to 1, which is why the expected corners sit at y=1 and
    // not at the input's 0.6.
    unionLists.Add(Square(0.4, 0.6, 10, 10)); // rebuilt from its rounded corners
    ASSERT_TRUE(UnionOutlineLists(unionLists));
    ASSERT_EQ(unionLists.Count(), 1);
    EXPECT_EQ(Corners(*unionLists[0]), (std::set<Point>{{0, 1}, {10, 1}, {10, 10}, {0, 10}}));

    TOutlineLists intersectLists;
    intersectLists.Add(Square(0, 0, 10, 10));
    // A lone list has no other list covering it, so intersection leaves zero lists.
    ASSERT_TRUE(IntersectOutlineLists(intersectLists));
    EXPECT_EQ(intersectLists.Count(), 0);
}

TEST(ClipOutlineLists, SubjectDirectionDoesNotChangeTheUnion) {
    TOutlineLists ccw, cw;
    ccw.Add(Square(0, 0, 10, 10));
    // The second argument true builds counter-clockwise subjects here and false builds clockwise
    // ones below. The union must give the same corners either way.
    ccw.Add(Square(5, 5, 15, 15, true));
    ccw.Add(Square(12, 0, 20, 8, true));
    cw.Add(Square(0, 0, 10, 10));
    cw.Add(Square(5, 5, 15, 15, false));
    cw.Add(Square(12, 0, 20, 8, false));
    ASSERT_TRUE(UnionOutlineLists(ccw));
    ASSERT_TRUE(UnionOutlineLists(cw));
    ASSERT_EQ(ccw.Count(), cw.Count());
    ASSERT_EQ(ccw.Count(), 1);
    EXPECT_EQ(Corners(*ccw[0]), Corners(*cw[0]));
}

// The empty list in the middle does not make the union fail, and the result holds only the two
// separate squares.
TEST(ClipOutlineLists, EmptyListInsideIsAccepted) {
    TOutlineLists lists;
    lists.Add(Square(0, 0, 10, 10));
    auto empty = std::make_shared<TBoardOutlineObjectList>();
    lists.Add(empty);
    lists.Add(Square(20, 0, 30, 10));
    ASSERT_TRUE(UnionOutlineLists(lists));
    EXPECT_EQ(lists.Count(), 2);
}

TEST(ClipOutlineLists, RefusalsLeaveTheListsAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void(TOutlineLists&)> spoil;
    };
    // Each case spoils the second list after it is built: an appended arc, a NaN start x, or a
    // start y of 6e18, which lies past the grid's range.
    const Case cases[] = {
        {"an arc in a list", [](TOutlineLists& l) { l[1]->AddArc(15, 10, 10, 15, 10, 10, 0, 0, 0); }},
        {"not a number in a subject",
         [](TOutlineLists& l) { l[1]->GetRecord(2)->X1 = std::numeric_limits<double>::quiet_NaN(); }},
        {"beyond the grid's range in a subject", [](TOutlineLists& l) { l[1]->GetRecord(0)->Y1 = 6e18; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool intersect : {false, true}) {
            TOutlineLists lists;
            lists.Add(Square(0, 0, 10, 10));
            lists.Add(Square(5, 5, 15, 15));
            c.spoil(lists);
            // The raw pointers let the test confirm that the same list objects are still in place
            // afterwards, not replacements.
            const auto* first = lists[0].get();
            const auto* second = lists[1].get();
            const int secondCount = second->Count();
            // Both union and intersection must refuse every spoiled input and leave the lists,
            // their order and their element counts untouched.
            EXPECT_FALSE(intersect ? IntersectOutlineLists(lists) : UnionOutlineLists(lists));
            ASSERT_EQ(lists.Count(), 2);
            EXPECT_EQ(lists[0].get(), first);
            EXPECT_EQ(lists[1].get(), second);
            EXPECT_EQ(lists[0]->Count(), 4);
            EXPECT_EQ(lists[1]->Count(), secondCount);
        }
    }
    // Union also refuses an empty set of lists.
    TOutlineLists none;
    EXPECT_FALSE(UnionOutlineLists(none));
}

TEST(ClipOutlineLists, FirstListThatCannotBeConvertedIsShownToTheUser) {
    auto prompts = std::make_shared<CountingPrompts>();
    // The guard installs the counting prompts only for this test.
    PromptsGuard guard(prompts);
    TOutlineLists lists;
    lists.Add(Square(0, 0, 10, 10));
    lists.Add(Square(5, 5, 15, 15));
    // This time the first list, not a subject, is corrupted. UnionOutlineLists answers false and
    // shows exactly one message box, while the lists keep their count and elements.
    lists[0]->GetRecord(1)->X1 = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(UnionOutlineLists(lists));
    EXPECT_EQ(prompts->Boxes, 1);
    EXPECT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->Count(), 4);
}

TEST(ClipOutlineLists, ListsContainLinesOnlyLetsEmptyListsPass) {
    TOutlineLists lists;
    // No lists at all, and an empty list, both pass the check; adding one circle to any list fails
    // it.
    EXPECT_TRUE(ListsContainLinesOnly(lists));
    lists.Add(std::make_shared<TBoardOutlineObjectList>());
    lists.Add(Square(0, 0, 1, 1));
    EXPECT_TRUE(ListsContainLinesOnly(lists));
    lists[1]->AddCircle(0, 0, 1);
    EXPECT_FALSE(ListsContainLinesOnly(lists));
}

// ---- polygon points to a closed chain ----

TEST(PolygonPointsToNormalList, RepeatedFirstPointIsDropped) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.ListName = "Hole";
    // Each point is stored as a line start with a placeholder end of (0,0).
    // PolygonPointsToNormalList(0) rebuilds the lines from the start points alone.
    for (Point p : {Point{0, 0}, Point{10, 0}, Point{10, 10}, Point{0, 10}, Point{0, 0}})
        list.AddLine(p.first, p.second, 0, 0);
    // The fifth point repeats the first, so five points give four lines, and the list keeps its
    // ListName.
    ASSERT_TRUE(list.PolygonPointsToNormalList(0));
    ASSERT_EQ(list.Count(), 4);
    const Point expected[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.GetRecord(i)->X1, expected[i].first);
        EXPECT_EQ(list.GetRecord(i)->Y1, expected[i].second);
    }
    ExpectClosedChainOfLines(list);
    EXPECT_EQ(list.ListName, "Hole");
}

TEST(PolygonPointsToNormalList, ChainClosesBackToTheFirstPoint) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    for (Point p : {Point{0, 0}, Point{10, 0}, Point{10, 10}})
        list.AddLine(p.first, p.second, 0, 0);
    // Three points give three lines, and the last line is closed back to the first point (0,0).
    ASSERT_TRUE(list.PolygonPointsToNormalList(0));
    ASSERT_EQ(list.Count(), 3);
    ExpectClosedChainOfLines(list);
    EXPECT_EQ(list.GetRecord(2)->X2, 0);
    EXPECT_EQ(list.GetRecord(2)->Y2, 0);

    TBoardOutlineObjectList empty;
    // An empty list returns false.
    EXPECT_FALSE(empty.PolygonPointsToNormalList(0));
}

TEST(PolygonPointsToNormalList, RepeatedPointsInsideAreDroppedAsZeroLengthLines) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    for (Point p : {Point{0, 0}, Point{10, 0}, Point{10, 0}, Point{10, 10}, Point{0, 10}})
        list.AddLine(p.first, p.second, 0, 0);
    ASSERT_TRUE(list.PolygonPointsToNormalList(0));
    EXPECT_EQ(list.Count(), 4);
    ExpectClosedChainOfLines(list);
}

TEST(PolygonPointsToNormalList, PolygonThroughItsStartTwiceKeepsItsFirstLoop) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    // The path is back at (0,0) by the fourth point. Only the loop up to there is kept, and
    // (-10,0) and (-10,-10) are discarded.
    for (Point p : {Point{0, 0}, Point{10, 0}, Point{10, 10}, Point{0, 0}, Point{-10, 0}, Point{-10, -10}})
        list.AddLine(p.first, p.second, 0, 0);
    ASSERT_TRUE(list.PolygonPointsToNormalList(0));
    ASSERT_EQ(list.Count(), 3);
    ExpectClosedChainOfLines(list);
    EXPECT_EQ(Corners(list), (std::set<Point>{{0, 0}, {10, 0}, {10, 10}}));
}

// ---- clipping into a second list ----

TEST(ClipOutlineListsToLists, UnionAndIntersectionLandInOutListsTheInputsKeepTheirElements) {
    // Union and intersection run on identical inputs, so they share every check except the
    // expected corners.
    for (bool intersect : {false, true}) {
        SCOPED_TRACE(intersect ? "intersection" : "union");
        TOutlineLists lists;
        auto first = Square(0, 0, 10, 10);
        first->ListName = "First";
        first->BodyHeight = 2;
        first->Top = false;
        auto second = Square(5, 5, 15, 15);
        second->ListName = "Second";
        lists.Add(first);
        lists.Add(second);
        TOutlineLists out;
        out.Add(Square(100, 100, 101, 101)); // already there: stays first
        // Results are appended after the lists already in out, so the new outline is out[1].
        ASSERT_TRUE(intersect ? IntersectOutlineListsToLists(lists, out)
                              : ClipOutlineListsToLists(lists, ClipperLib::ctUnion, out));
        ASSERT_EQ(out.Count(), 2);
        EXPECT_EQ(Corners(*out[0]), (std::set<Point>{{100, 100}, {101, 100}, {101, 101}, {100, 101}}));
        const auto& result = *out[1];
        ExpectClosedChainOfLines(result);
        const std::set<Point> expected = intersect ? std::set<Point>{{5, 5}, {10, 5}, {10, 10}, {5, 10}}
                                                   : std::set<Point>{{0, 0},   {10, 0}, {10, 5}, {15, 5},
                                                                     {15, 15}, {5, 15}, {5, 10}, {0, 10}};
        EXPECT_EQ(Corners(result), expected);
        // The result takes the first input's name, body height and side, as the in-place union
        // does.
        EXPECT_EQ(result.ListName, "First");
        EXPECT_DOUBLE_EQ(result.BodyHeight, 2);
        EXPECT_FALSE(result.Top);
        // The inputs are where they were, with their own elements.
        ASSERT_EQ(lists.Count(), 2);
        EXPECT_EQ(lists[0], first);
        EXPECT_EQ(lists[1], second);
        EXPECT_EQ(Corners(*first), (std::set<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        EXPECT_EQ(Corners(*second), (std::set<Point>{{5, 5}, {15, 5}, {15, 15}, {5, 15}}));
        // No result element appears in either input, so the result holds elements of its own and
        // the inputs keep theirs.
        for (const auto& rec : result)
            for (const auto& input : {first, second})
                EXPECT_EQ(input->IndexOf(rec), -1);
    }
}

TEST(ClipOutlineListsToLists, RefusalsLeaveOutListsUnchanged) {
    TOutlineLists out;
    // out starts with one square. Each refused call must leave it with that single four-element
    // list.
    out.Add(Square(100, 100, 101, 101));
    TOutlineLists none;
    // An empty set of lists, an arc in any list, or a NaN in a subject all make the call return
    // false.
    EXPECT_FALSE(ClipOutlineListsToLists(none, ClipperLib::ctUnion, out));

    TOutlineLists withArc;
    withArc.Add(Square(0, 0, 10, 10));
    withArc.Add(Square(5, 5, 15, 15));
    withArc[1]->AddArc(15, 10, 10, 15, 10, 10, 0, 0, 0);
    EXPECT_FALSE(ClipOutlineListsToLists(withArc, ClipperLib::ctUnion, out));
    EXPECT_FALSE(IntersectOutlineListsToLists(withArc, out));

    TOutlineLists badSubject;
    badSubject.Add(Square(0, 0, 10, 10));
    badSubject.Add(Square(5, 5, 15, 15));
    badSubject[1]->GetRecord(0)->Y1 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ClipOutlineListsToLists(badSubject, ClipperLib::ctUnion, out));
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0]->Count(), 4);
}

TEST(ClipOutlineListsToLists, AFirstListOffTheGridRaisesToTheCaller) {
    TOutlineLists lists;
    lists.Add(Square(0, 0, 10, 10));
    lists.Add(Square(5, 5, 15, 15));
    // An infinity in the first list makes ClipOutlineListsToLists throw EInvalidOp instead of
    // returning false as a faulty subject does, and out stays empty.
    lists[0]->GetRecord(1)->X1 = std::numeric_limits<double>::infinity();
    TOutlineLists out;
    EXPECT_THROW(ClipOutlineListsToLists(lists, ClipperLib::ctUnion, out), EInvalidOp);
    EXPECT_EQ(out.Count(), 0);
    // ListsToClipAndSubjectPolygons raises the same exception for this first list, even with both
    // path sets already filled.
    ClipperLib::Paths subjects{{{1, 1}}}, clip{{{2, 2}}};
    EXPECT_THROW(ListsToClipAndSubjectPolygons(lists, subjects, clip), EInvalidOp);
}

TEST(ListsToClipAndSubjectPolygons, FirstListIsTheClipTheOthersNormalisedSubjects) {
    // The first list becomes the only clip path with its points unchanged. The counter-clockwise
    // second list becomes a subject, and the empty third list adds no path.
    TOutlineLists lists;
    lists.Add(Square(0, 0, 10, 10));
    lists.Add(Square(5, 5, 15, 15)); // counter-clockwise
    lists.Add(std::make_shared<TBoardOutlineObjectList>());
    ClipperLib::Paths subjects, clip;
    ASSERT_TRUE(ListsToClipAndSubjectPolygons(lists, subjects, clip));
    ASSERT_EQ(clip.size(), 1u);
    EXPECT_EQ(clip[0], (ClipperLib::Path{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    ASSERT_EQ(subjects.size(), 1u);
    // Orientation false shows the subject was reversed to clockwise, while the clip kept its
    // counter-clockwise order.
    EXPECT_FALSE(ClipperLib::Orientation(subjects[0]));

    // An arc in any list makes the call fail and empties both path sets, even though the previous
    // call had filled them.
    lists[2]->AddArc(0, 0, 1, 1, 0, 1, 1, 0, 90);
    EXPECT_FALSE(ListsToClipAndSubjectPolygons(lists, subjects, clip));
    EXPECT_TRUE(subjects.empty());
    EXPECT_TRUE(clip.empty());
}
