// Outer loops, loops outer first, loops by label, loop directions, and
// transforms of every list of a list of lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// A list holding one square, clockwise when `cw` is set.
TBoardOutlineObjectListPtr Square(double x, double y, double s, bool cw) {
    auto l = NewList();
    AddSquare(*l, x, y, s, cw);
    return l;
}

// Checks that in the range [from, to) each element ends where the next starts, with the last
// wrapping back to `from`.
void ExpectChained(const TBoardOutlineObjectList& l, int from, int to) {
    for (int i = from; i < to; ++i) {
        const auto& a = l.GetRecord(i);
        const auto& b = l.GetRecord(i + 1 < to ? i + 1 : from);
        EXPECT_NEAR(a->X2, b->X1, 1e-12) << i;
        EXPECT_NEAR(a->Y2, b->Y1, 1e-12) << i;
    }
}

TEST(GetOuterLoopIndex, EnclosingLoopAndTies) {
    TOutlineLists loops;
    loops.Add(Square(2, 2, 2, false));
    loops.Add(Square(0, 0, 10, false));
    // The 10 × 10 square encloses the small one, so its index, 1, is returned.
    EXPECT_EQ(TBoardOutlineObjectList::GetOuterLoopIndex(loops), 1);
    TOutlineLists apart;
    apart.Add(Square(0, 5, 2, false));  // higher
    apart.Add(Square(10, 0, 2, false)); // further right
    // Neither square encloses the other, and the higher one at index 0 is chosen over the one
    // further right.
    EXPECT_EQ(TBoardOutlineObjectList::GetOuterLoopIndex(apart), 0);
    TOutlineLists none;
    // An empty list of lists gives -1.
    EXPECT_EQ(TBoardOutlineObjectList::GetOuterLoopIndex(none), -1);
}

TEST(GetLargestShapeIndexUsingArea, FirstOfTheLargest) {
    TOutlineLists lists;
    for (double a : {5.0, 9.0, 7.0}) {
        auto l = NewList();
        l->Area = a;
        lists.Add(l);
    }
    // Index 1 holds the largest Area, 9. Moving it to the top puts 9 at index 0, and between equal
    // areas the first, index 0, wins.
    EXPECT_EQ(TBoardOutlineObjectList::GetLargestShapeIndexUsingArea(lists), 1);
    TBoardOutlineObjectList::MoveLargestShapeToTopOfListUsingAreaProperty(lists);
    EXPECT_EQ(lists[0]->Area, 9);
    TOutlineLists ties;
    for (double a : {5.0, 5.0}) {
        auto l = NewList();
        l->Area = a;
        ties.Add(l);
    }
    EXPECT_EQ(TBoardOutlineObjectList::GetLargestShapeIndexUsingArea(ties), 0);
}

TEST(ShapeIsClockwiseTest, TellsTheTwoDirectionsApart) {
    EXPECT_TRUE(Square(0, 0, 10, true)->ShapeIsClockwiseTest());
    EXPECT_FALSE(Square(0, 0, 10, false)->ShapeIsClockwiseTest());
    EXPECT_TRUE(Square(-20, -20, 10, true)->ShapeIsClockwiseTest());
    EXPECT_FALSE(Square(-20, -20, 10, false)->ShapeIsClockwiseTest());
    // A clockwise triangle whose extreme element is slanted: its ends are
    // measured from the low corner of the loop's box, so that the answer
    // does not change with where the loop lies (from the origin, the
    // triangle near (-100, -100) would be taken as counter-clockwise).
    for (double at : {0.0, -100.0, 100.0}) {
        auto triangle = NewList();
        triangle->AddLine(at, at, at + 5, at + 10);
        triangle->AddLine(at + 5, at + 10, at + 10, at);
        triangle->AddLine(at + 10, at, at, at);
        EXPECT_TRUE(triangle->ShapeIsClockwiseTest()) << at;
        EXPECT_TRUE(TBoardOutlineObjectList::ShapeInListIsClockwiseTest(*triangle, false)) << at;
    }
    auto one = NewList();
    one->AddLine(0, 0, 1, 0);
    // A single line is not taken as clockwise.
    EXPECT_FALSE(one->ShapeIsClockwiseTest());
    auto circle = NewList();
    circle->AddCircle(0, 0, 1);
    // A lone circle's direction comes from the flag that is passed in.
    EXPECT_TRUE(TBoardOutlineObjectList::ShapeInListIsClockwiseTest(*circle, true));
    EXPECT_FALSE(TBoardOutlineObjectList::ShapeInListIsClockwiseTest(*circle, false));
    auto arcs = NewList();
    // The clockwise upper half arc, closed by a line along the x axis, makes the shape clockwise.
    AddArcByAngles(*arcs, 0, 0, 1, 0, 180, true);
    arcs->AddLine(-1, 0, 1, 0);
    EXPECT_TRUE(TBoardOutlineObjectList::ShapeInListIsClockwiseTest(*arcs, false))
        << "the extreme arc decides";
    TBoardOutlineObjectList empty;
    // An empty list has no extreme element and gives nullptr.
    EXPECT_EQ(TBoardOutlineObjectList::GetExtremeElement(empty), nullptr);
}

TEST(AppendLoopsOuterFirst, OuterCounterClockwiseInnerClockwise) {
    TOutlineLists loops;
    auto inner = Square(2, 2, 2, false);
    auto outer = Square(0, 0, 10, true);
    loops.Add(inner);
    loops.Add(outer);
    TBoardOutlineObjectList l;
    // The outer square comes out first as loop 0, turned counter-clockwise, and the inner one
    // follows as loop 1, turned clockwise.
    l.AppendLoopsOuterFirst(loops);
    ASSERT_EQ(l.Count(), 8);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.GetRecord(i)->LoopLabel, 0);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(l.GetRecord(i)->LoopLabel, 1);
    TBoardOutlineObjectList first, second;
    l.GetLoopByIndex(0, first);
    l.GetLoopByIndex(1, second);
    EXPECT_FALSE(first.ShapeIsClockwiseTest());
    EXPECT_TRUE(second.ShapeIsClockwiseTest());
    EXPECT_NEAR(first.GetRecord(0)->X2, 10, 1e-12) << "outer square first";
    ExpectChained(l, 0, 4);
    ExpectChained(l, 4, 8);
    // The elements are the very objects of the input loops. The outer square's fourth element
    // comes first after the reversal.
    EXPECT_EQ(l.GetRecord(0).get(), outer->GetRecord(3).get()) << "references, not copies";
}

TEST(AppendLoopsOuterFirst, InnerCircleTurnsByItsFlagOnly) {
    TOutlineLists loops;
    loops.Add(Square(0, 0, 10, false));
    auto circle = NewList();
    circle->AddCircle(5, 5, 1);
    loops.Add(circle);
    const TOutlineObject& c = *circle->GetRecord(0);
    const std::vector<double> before = {c.X1, c.Y1, c.X2, c.Y2, c.StartAngle, c.EndAngle};
    TBoardOutlineObjectList l;
    // The circle becomes loop 1 after the square. Only its IsCW flag changes; its points and
    // angles are kept.
    l.SortShapes(loops);
    ASSERT_EQ(l.Count(), 5);
    const TOutlineObject& after = *l.GetRecord(4);
    EXPECT_TRUE(after.IsCW);
    EXPECT_EQ(after.LoopLabel, 1);
    EXPECT_EQ(std::vector<double>({after.X1, after.Y1, after.X2, after.Y2, after.StartAngle, after.EndAngle}),
              before);
}

TEST(LoopsByLabel, CopiesAndDeletions) {
    auto l = NewList();
    // Lines start at x = label, with labels 0, 0, 1, 1, 2, so loop 1 is elements 2 and 3, starting
    // at x = 1.
    for (int label : {0, 0, 1, 1, 2}) {
        const int i = l->AddLine(label, 0, label + 1, 0);
        l->GetRecord(i)->LoopLabel = label;
    }
    l->BodyHeight = 3;
    l->Top = false;
    TBoardOutlineObjectList out;
    // GetLoopByIndex copies loop 1's two elements, relabels them 0 and carries BodyHeight and Top;
    // changing a copy leaves the source alone.
    ASSERT_TRUE(l->GetLoopByIndex(1, out));
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(out.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(out.BodyHeight, 3);
    EXPECT_FALSE(out.Top);
    out.GetRecord(0)->X1 = 99;
    EXPECT_EQ(l->GetRecord(2)->X1, 1) << "copies: the source stays";
    // Loop 2 starts at element 4, and a label not in use gives -1.
    EXPECT_EQ(l->GetStartIndexOfLoop(2), 4);
    EXPECT_EQ(l->GetStartIndexOfLoop(7), -1);
    TBoardOutlineObjectList none;
    EXPECT_FALSE(l->GetLoopByIndex(5, none));
    TBoardOutlineObjectList rest;
    // IgnoreLoopZero copies the three elements of loops 1 and 2.
    EXPECT_TRUE(l->IgnoreLoopZero(rest));
    EXPECT_EQ(rest.Count(), 3);

    auto d = NewList();
    for (int label : {0, 1, 1, 2}) {
        const int i = d->AddLine(0, 0, 1, 1);
        d->GetRecord(i)->LoopLabel = label;
    }
    d->ListName = "Board";
    d->LayerName = "Top layer";
    // Deleting loop 1 removes both of its elements and leaves the remaining labels as they were,
    // so 2 is not renumbered. The name is kept and the layer name is cleared.
    d->DeleteLoopByIndex(1);
    ASSERT_EQ(d->Count(), 2);
    EXPECT_EQ(d->GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(d->GetRecord(1)->LoopLabel, 2);
    EXPECT_EQ(d->ListName, "Board");
    EXPECT_EQ(d->LayerName, "") << "other properties return to their defaults";
    d->DeleteLoopZero();
    ASSERT_EQ(d->Count(), 1);
    EXPECT_EQ(d->GetRecord(0)->LoopLabel, 2);
}

TEST(LoopPoints, RotationsAndQuadrants) {
    double x, y;
    TBoardOutlineObjectList::RotatePointForBottom(2, 1, 0, 0, M_PI / 2, x, y);
    // Turned by -90 degrees to (1, -2), then y negated.
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    // About the origin, (-1,1) is quadrant 2, the centre itself counts as 3, (1,-1) is 4 and a
    // point on the +x axis is 1.
    EXPECT_EQ(TBoardOutlineObjectList::GetQuadrant(-1, 1, 0, 0), 2);
    EXPECT_EQ(TBoardOutlineObjectList::GetQuadrant(0, 0, 0, 0), 3);
    EXPECT_EQ(TBoardOutlineObjectList::GetQuadrant(1, -1, 0, 0), 4);
    EXPECT_EQ(TBoardOutlineObjectList::GetQuadrant(1, 0, 0, 0), 1);
    // (-1,-1) seen from the origin lies at 225 degrees.
    EXPECT_EQ(TBoardOutlineObjectList::CalculateAngle(-1, -1, 0, 0, 0), 225);
}

TEST(ListsOfLists, TransformsOnEveryList) {
    TOutlineLists lists;
    lists.Add(Square(0, 0, 1, false));
    auto arcs = NewList();
    AddArcByAngles(*arcs, 0, 0, 1, 0, 90);
    lists.Add(arcs);
    // The offset moves the square's first start x from 0 to 1 and the arc centre's y from 0 to 2.
    TBoardOutlineObjectList::AddOffsetToListsInObjectList(1, 2, lists);
    EXPECT_EQ(lists[0]->GetRecord(0)->X1, 1);
    EXPECT_EQ(lists[1]->GetRecord(0)->yc, 2);
    TBoardOutlineObjectList::RotateListsInObjectList(180, 1, 2, lists);
    EXPECT_NEAR(lists[0]->GetRecord(0)->X2, 0, 1e-12);
    TBoardOutlineObjectList::MirrorListsInObjectList(true, false, false, lists);
    EXPECT_NEAR(lists[0]->GetRecord(0)->X2, 0, 1e-12);
    // Reversing the counter-clockwise arc sets its IsCW flag.
    TBoardOutlineObjectList::ReverseArcsInObjectLists(lists);
    EXPECT_TRUE(lists[1]->GetRecord(0)->IsCW);
}

TEST(MakeLargestShapeLoopZero, OuterLoopBecomesLoopZero) {
    auto l = NewList();
    AddSquare(*l, 2, 2, 2);
    AddSquare(*l, 0, 0, 10);
    // The 10 × 10 square, added after the small one, becomes loop zero; its box reaches x = 10.
    ASSERT_TRUE(l->MakeLargestShapeLoopZero(0.001));
    ASSERT_EQ(l->Count(), 8);
    TBoardOutlineObjectList zero;
    l->GetLoopZero(zero);
    double xl, yl, xh, yh;
    zero.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xh, 10);

    // The chain that does not close is kept, as the last loop.
    auto open = NewList();
    AddSquare(*open, 2, 2, 2);
    AddSquare(*open, 0, 0, 10);
    open->AddLine(20, 0, 21, 0);
    open->AddLine(21, 0, 21, 1);
    // The open pair survives as loop 2, at elements 8 and 9, with its last end still at x = 21.
    ASSERT_TRUE(open->MakeLargestShapeLoopZero(0.001));
    ASSERT_EQ(open->Count(), 10);
    EXPECT_EQ(open->GetRecord(9)->LoopLabel, 2);
    EXPECT_EQ(open->GetRecord(9)->X2, 21);
}

// ---------------------------------------------------------------------------
// Loops whose labels do not come in rising order

// One loop of a test list: a square of four lines or a circle of two half
// arcs (exact end points), labelled `label`, placed by its position.
struct LoopSpec {
    // The label given to every element of this loop.
    int label;
    // True for a circle of two half arcs, false for a square of four lines.
    bool arcs;
};

// Loop k is placed at x = 20k so that no two loops overlap. A circle has centre (x+10, 5) and
// radius 2, running from (x+12, 5) to (x+8, 5) and back.
TBoardOutlineObjectListPtr ListOfLoops(const std::vector<LoopSpec>& loops) {
    auto l = NewList();
    for (std::size_t k = 0; k < loops.size(); ++k) {
        const int first = l->Count();
        const double x = 20.0 * static_cast<double>(k);
        if (loops[k].arcs) {
            l->AddArcExt(x + 12, 5, x + 8, 5, x + 10, 5, 2, 0, 180, false);
            l->AddArcExt(x + 8, 5, x + 12, 5, x + 10, 5, 2, 180, 360, false);
        } else {
            AddSquare(*l, x, 0, 10);
        }
        for (int i = first; i < l->Count(); ++i)
            l->GetRecord(i)->LoopLabel = loops[k].label;
    }
    return l;
}

// Each line as its two end points in a fixed order, sorted: the lines a list
// holds whatever their direction and place in the list.
std::vector<std::array<double, 4>> LinesOf(const TBoardOutlineObjectList& l) {
    std::vector<std::array<double, 4>> lines;
    for (const auto& o : l) {
        if (o->Element != etLine) continue;
        std::array<double, 4> v = {o->X1, o->Y1, o->X2, o->Y2};
        // The ends are swapped when the end point sorts before the start point. Together with the
        // sort, this makes the comparison ignore both direction and position in the list; arcs and
        // circles are skipped.
        if (std::make_pair(v[2], v[3]) < std::make_pair(v[0], v[1])) v = {v[2], v[3], v[0], v[1]};
        lines.push_back(v);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

int CountKind(const TBoardOutlineObjectList& l, TElementType e) {
    return static_cast<int>(
        std::count_if(l.begin(), l.end(), [e](const auto& o) { return o->Element == e; }));
}

TEST(LoopsOutOfOrder, EveryMemberThatGathersLoopsKeepsEveryElement) {
    // Each case orders the labels differently from rising order, including a skipped label and a
    // negative one.
    const std::vector<std::pair<std::string, std::vector<LoopSpec>>> cases = {
        {"rising 0, 1", {{0, false}, {1, true}}},
        {"falling 1, 0 (1,1,1,1,0,0,0,0)", {{1, false}, {0, false}}},
        {"falling with arcs 1, 0", {{1, false}, {0, true}}},
        {"shuffled 2, 0, 1", {{2, true}, {0, false}, {1, false}}},
        {"a gap in the labels 3, 0", {{3, false}, {0, false}}},
        {"a negative label", {{0, false}, {-1, false}}},
    };
    // Each member run on a fresh list; it answers the list it leaves (or the
    // copies it makes) and its Boolean result.
    struct Member {
        std::string name;
        std::function<bool(TBoardOutlineObjectList&, TBoardOutlineObjectList&)> run;
    };
    const std::vector<Member> members = {
        {"GetLoopByIndex",
         [](TBoardOutlineObjectList& l, TBoardOutlineObjectList& out) {
             // Each label in use is fetched in turn into the same `out`. The call comes before
             // `&&`, so it still runs after an earlier failure.
             bool every = true;
             for (int label : l.LoopLabelsInUse())
                 every = l.GetLoopByIndex(label, out) && every;
             return every;
         }},
        {"GroupByLoopLabel",
         [](TBoardOutlineObjectList& l, TBoardOutlineObjectList& out) {
             TOutlineLists loops;
             const bool r = l.GroupByLoopLabel(loops);
             for (const auto& loop : loops)
                 out.AddFromList(*loop);
             return r;
         }},
        {"CorrectEndPoints",
         [](TBoardOutlineObjectList& l, TBoardOutlineObjectList& out) {
             const bool r = l.CorrectEndPoints(0.01);
             out.AddFromList(l);
             return r;
         }},
        {"ReverseDirectionOfList",
         [](TBoardOutlineObjectList& l, TBoardOutlineObjectList& out) {
             l.ReverseDirectionOfList();
             out.AddFromList(l);
             return true;
         }},
        {"ConvertMultiArcShapesToCircles",
         [](TBoardOutlineObjectList& l, TBoardOutlineObjectList& out) {
             const bool hadArcs = CountKind(l, etArc) > 0;
             const bool r = l.ConvertMultiArcShapesToCircles();
             out.AddFromList(l);
             // The member passes only when its result is true exactly when the list held arcs.
             return r == hadArcs;
         }},
    };
    for (const auto& [caseName, loops] : cases) {
        const auto original = ListOfLoops(loops);
        const int arcs = CountKind(*original, etArc);
        for (const auto& m : members) {
            SCOPED_TRACE(caseName + " / " + m.name);
            auto l = ListOfLoops(loops);
            TBoardOutlineObjectList out;
            out.SetOwnsObjects(true);
            EXPECT_TRUE(m.run(*l, out));
            EXPECT_EQ(LinesOf(out), LinesOf(*original)) << "every line kept";
            if (m.name == "ConvertMultiArcShapesToCircles") {
                // Each arc loop has two half arcs and becomes one circle. For "shuffled 2, 0, 1"
                // that means 2 arcs become 1 circle, and the count drops from 10 to 9.
                EXPECT_EQ(CountKind(out, etCircle), arcs / 2) << "each loop of arcs one circle";
                EXPECT_EQ(out.Count(), original->Count() - arcs / 2);
            } else {
                EXPECT_EQ(CountKind(out, etArc), arcs);
                EXPECT_EQ(out.Count(), original->Count());
            }
            // Reversal may reorder elements, so the labels are compared as sorted lists.
            if (m.name == "ReverseDirectionOfList") {
                std::vector<int> before, after;
                for (const auto& o : *original)
                    before.push_back(o->LoopLabel);
                for (const auto& o : out)
                    after.push_back(o->LoopLabel);
                std::sort(before.begin(), before.end());
                std::sort(after.begin(), after.end());
                EXPECT_EQ(after, before) << "every element keeps its label";
            }
        }
    }
}

TEST(LoopsOutOfOrder, GatheringKeepsTheLoopsOfEachLabelTogether) {
    // Labels 1,1,1,1,0,0,0,0: loop 0 is the second square.
    const auto l = ListOfLoops({{1, false}, {0, false}});
    // The labels in use come back sorted and distinct, {0, 1}, even though label 1 comes first in
    // the list.
    EXPECT_EQ(l->LoopLabelsInUse(), (std::vector<int>{0, 1}));
    TBoardOutlineObjectList zero;
    ASSERT_TRUE(l->GetLoopZero(zero));
    ASSERT_EQ(zero.Count(), 4);
    // Loop zero is the second square, at x 20..30, and only its four elements are gathered.
    for (const auto& o : zero) {
        EXPECT_GE(o->X1, 20) << "only the elements labelled 0";
        EXPECT_EQ(o->LoopLabel, 0);
    }
    // A list with no elements uses no labels.
    EXPECT_TRUE(TBoardOutlineObjectList().LoopLabelsInUse().empty());
}

} // namespace
