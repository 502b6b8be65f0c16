// Shape building: chaining loose elements into closed loops and closing the
// gaps between them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Rounded rectangle 10 x 6 with corner radius 1, counter-clockwise.
void AddRoundedRectangle(TBoardOutlineObjectList& l) {
    // Each line ends where the next quarter arc begins: the unit circle about (9, 1) passes
    // through (9, 0) at 270 degrees and through (10, 1) at 360, so the eight elements join end to
    // end with no gap.
    l.AddLine(1, 0, 9, 0);
    AddArcByAngles(l, 9, 1, 1, 270, 360);
    l.AddLine(10, 1, 10, 5);
    AddArcByAngles(l, 9, 5, 1, 0, 90);
    l.AddLine(9, 6, 1, 6);
    AddArcByAngles(l, 1, 5, 1, 90, 180);
    l.AddLine(0, 5, 0, 1);
    AddArcByAngles(l, 1, 1, 1, 180, 270);
}

// The rounded rectangle run clockwise (as a cut-out), with every line
// shortened by `gap` at both ends so that each joint has to be closed.
void AddClockwiseRoundedRectangleWithGaps(TBoardOutlineObjectList& l, double gap) {
    // ccw owns the records it builds. Its elements are reversed in place here, then handed to l
    // through AddFromRecord.
    TBoardOutlineObjectList ccw;
    ccw.SetOwnsObjects(true);
    AddRoundedRectangle(ccw);
    // Walking backwards and reversing each element turns the counter-clockwise loop into a
    // clockwise one: the last element, reversed, becomes the first.
    for (int i = ccw.Count() - 1; i >= 0; --i) {
        TOutlineObject& e = *ccw.GetRecord(i);
        e.SwapPoints();
        if (e.Element == etLine) {
            // Lines only: arcs keep their ends. The unit vector is taken after SwapPoints, so it
            // points along the new direction.
            const double len = e.CalcLineLength();
            const double ux = (e.X2 - e.X1) / len, uy = (e.Y2 - e.Y1) / len;
            // Moving the start forward and the end back by gap opens a gap of that size at both
            // joints of each line. For example, with gap 0.0005 the bottom line, reversed to (9,
            // 0) to (1, 0), becomes (8.9995, 0) to (1.0005, 0).
            e.X1 += gap * ux;
            e.Y1 += gap * uy;
            e.X2 -= gap * ux;
            e.Y2 -= gap * uy;
        }
        l.AddFromRecord(e);
    }
}

// A slot: two straight sides and two half circles.
void AddSlot(TBoardOutlineObjectList& l) {
    l.AddLine(0, -1, 4, -1);
    AddArcByAngles(l, 4, 0, 1, 270, 450);
    l.AddLine(4, 1, 0, 1);
    AddArcByAngles(l, 0, 0, 1, 90, 270);
}

// Reverses every second element and shuffles the order, keeping the first.
void Scramble(TBoardOutlineObjectList& l, unsigned seed) {
    // The vector holds the list's own element pointers, so SwapPoints below changes the elements
    // that are put back into l.
    std::vector<TOutlineObjectPtr> items(l.begin(), l.end());
    // Reversing the elements at odd positions makes the chain builder accept elements that point
    // the wrong way, not just elements out of order.
    for (size_t i = 1; i < items.size(); i += 2)
        items[i]->SwapPoints();
    std::mt19937 rng(seed);
    // Index 0 is left out of the shuffle, so the first element stays first. The fixed seed makes
    // each scrambled case repeat the same way on every run.
    std::shuffle(items.begin() + 1, items.end(), rng);
    // The list is emptied and refilled with the same elements in their new order.
    l.Clear();
    for (auto& e : items)
        l.Add(e);
}

// True when every element starts where the previous one ends (within tol)
// and the last ends where the first starts.
bool IsClosedChain(const TBoardOutlineObjectList& l, double tol) {
    // An empty list never counts as a closed chain.
    if (l.Count() == 0) return false;
    // A lone element other than a line or an arc, such as a circle, has no joints to compare and
    // counts as closed by itself.
    if (l.Count() == 1 && l.GetRecord(0)->Element != etLine && l.GetRecord(0)->Element != etArc) return true;
    for (int i = 0; i < l.Count(); ++i) {
        const TOutlineObject& a = *l.GetRecord(i);
        // The modulo wraps the last element round to the first, so the closing joint is checked
        // too.
        const TOutlineObject& b = *l.GetRecord((i + 1) % l.Count());
        // Each axis is compared on its own, so a joint passes when both the x and y differences
        // are within tol. This is a square test, not a distance test.
        if (std::fabs(a.X2 - b.X1) > tol || std::fabs(a.Y2 - b.Y1) > tol) return false;
    }
    return true;
}

// One table row: fill builds the input, tol goes to CreateShapesWithErrorList, result is its
// expected return value, closedShapes is how many closed lists are expected, and gapList says
// whether one more list, named "GapErrors", is expected after them.
struct ShapeCase {
    const char* name;
    std::function<void(TBoardOutlineObjectList&)> fill;
    double tol;
    bool result;
    int closedShapes;
    bool gapList;
};

} // namespace

TEST(ShapeBuilding, TableOfShapes) {
    const ShapeCase cases[] = {
        {"rectangle", [](auto& l) { AddSquare(l, 0, 0, 10); }, 1e-6, true, 1, false},
        {"clockwise rectangle", [](auto& l) { AddSquare(l, 0, 0, 10, true); }, 1e-6, true, 1, false},
        {"scrambled rectangle",
         [](auto& l) {
             // The square is scrambled with a fixed seed, so the builder has to reorder it and
             // reverse half of it.
             AddSquare(l, 0, 0, 10);
             Scramble(l, 3);
         },
         1e-6, true, 1, false},
        {"rounded rectangle", [](auto& l) { AddRoundedRectangle(l); }, 1e-6, true, 1, false},
        {"scrambled rounded rectangle",
         [](auto& l) {
             AddRoundedRectangle(l);
             Scramble(l, 7);
         },
         1e-6, true, 1, false},
        {"circle", [](auto& l) { l.AddCircle(5, 5, 2); }, 1e-6, true, 1, false},
        {"ring of arcs",
         [](auto& l) {
             // Two half circles of radius 3 about the origin, (3, 0) to (-3, 0) and back again,
             // form one ring.
             AddArcByAngles(l, 0, 0, 3, 0, 180);
             AddArcByAngles(l, 0, 0, 3, 180, 360);
         },
         1e-6, true, 1, false},
        {"clockwise ring of arcs",
         [](auto& l) {
             // The same ring given clockwise, with falling angles.
             AddArcByAngles(l, 0, 0, 3, 360, 180, true);
             AddArcByAngles(l, 0, 0, 3, 180, 0, true);
         },
         1e-6, true, 1, false},
        {"slot", [](auto& l) { AddSlot(l); }, 1e-6, true, 1, false},
        {"clockwise rounded rectangle with gaps",
         [](auto& l) { AddClockwiseRoundedRectangleWithGaps(l, 0.0005); }, 0.001, true, 1, false},
        {"clockwise rounded rectangle, gaps beyond the tolerance",
         [](auto& l) { AddClockwiseRoundedRectangleWithGaps(l, 0.002); }, 0.001, false, 0, false},
        {"gaps inside the tolerance",
         [](auto& l) {
             // Each line starts 0.0005 away from where the previous one ends. That is inside the
             // tolerance of 0.001 used for this case, but outside the 0.0001 used for the next
             // one.
             l.AddLine(0.0005, 0, 10, 0);
             l.AddLine(10, 0.0005, 10, 10);
             l.AddLine(10.0005, 10, 0, 10);
             l.AddLine(0, 10.0005, 0, 0);
         },
         0.001, true, 1, false},
        {"gaps beyond the tolerance",
         [](auto& l) {
             l.AddLine(0.0005, 0, 10, 0);
             l.AddLine(10, 0.0005, 10, 10);
             l.AddLine(10.0005, 10, 0, 10);
             l.AddLine(0, 10.0005, 0, 0);
         },
         0.0001, false, 0, false},
        {"two squares and two circles",
         [](auto& l) {
             // The circle and the hole form shapes of their own next to the two squares, four in
             // all. The inner square is clockwise.
             AddSquare(l, 0, 0, 10);
             l.AddCircle(2, 2, 0.5);
             AddSquare(l, 3, 3, 2, true);
             l.AddHole(7, 7, 0.5, true, htIdfPin);
         },
         1e-6, true, 4, false},
        {"square then open pair",
         [](auto& l) {
             // The open pair comes after the closed square, so it comes back as the trailing
             // "GapErrors" list.
             AddSquare(l, 0, 0, 10);
             l.AddLine(20, 0, 25, 0);
             l.AddLine(25, 0, 25, 5);
         },
         1e-6, true, 1, true},
        {"open pair then square",
         [](auto& l) {
             // With the open pair placed first, the table expects only the square and no gap list.
             l.AddLine(20, 0, 25, 0);
             l.AddLine(25, 0, 25, 5);
             AddSquare(l, 0, 0, 10);
         },
         1e-6, true, 1, false},
        {"empty", [](auto&) {}, 1e-6, false, 0, false},
    };

    for (const ShapeCase& c : cases) {
        // Each case gets a fresh list that owns what fill adds to it.
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        c.fill(l);
        // The name is set after filling so that each closed shape can be checked to carry it over.
        l.ListName = "Outline";
        // Shape building must not add or remove elements of the source list.
        const int before = l.Count();
        TOutlineLists shapes;
        EXPECT_EQ(l.CreateShapesWithErrorList(c.tol, shapes), c.result) << c.name;
        EXPECT_EQ(l.Count(), before) << c.name;
        EXPECT_EQ(shapes.Count(), c.closedShapes + (c.gapList ? 1 : 0)) << c.name;
        for (int i = 0; i < shapes.Count(); ++i) {
            const TBoardOutlineObjectList& s = *shapes[i];
            // When a gap list is expected, it is always the last list.
            const bool isGap = c.gapList && i == shapes.Count() - 1;
            EXPECT_EQ(s.Closed, !isGap) << c.name << " " << i;
            EXPECT_EQ(s.ListName, isGap ? "GapErrors" : "Outline") << c.name << " " << i;
            EXPECT_TRUE(s.OwnsObjects()) << c.name;
            if (!isGap) {
                // The strict 1e-9 tolerance means each joint has really been snapped shut, not
                // just brought within c.tol. This matters for the cases whose gaps are 0.0005.
                EXPECT_TRUE(IsClosedChain(s, 1e-9)) << c.name << " " << i;
            }
        }
    }
}

TEST(ShapeBuilding, WrongWayLinesAreReversedIntoOrder) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 10, 0);   // bottom
    l.AddLine(0, 10, 10, 10); // top, wrong way
    l.AddLine(10, 0, 10, 10); // right
    l.AddLine(0, 0, 0, 10);   // left, wrong way
    TOutlineLists shapes;
    ASSERT_TRUE(l.CreateShapesWithErrorList(1e-6, shapes));
    ASSERT_EQ(shapes.Count(), 1);
    const TBoardOutlineObjectList& s = *shapes[0];
    ASSERT_EQ(s.Count(), 4);
    // The chain starts with the first element and follows the ends, so the top and left lines come
    // out reversed: the top line now runs from (10, 10) to (0, 10).
    const double expected[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.GetRecord(i)->X1, expected[i][0]) << i;
        EXPECT_EQ(s.GetRecord(i)->Y1, expected[i][1]) << i;
        EXPECT_EQ(s.GetRecord(i)->X2, expected[i][2]) << i;
        EXPECT_EQ(s.GetRecord(i)->Y2, expected[i][3]) << i;
    }
    EXPECT_TRUE(s.GetRecord(2)->IsCW); // reversed elements carry the flag
    // The source list keeps its own elements unchanged.
    EXPECT_EQ(l.GetRecord(1)->X1, 0);
    EXPECT_FALSE(l.GetRecord(1)->IsCW);
}

TEST(ShapeBuilding, SmallGapsAreClosedByMovingLineEnds) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0.0005, 0, 10, 0);
    l.AddLine(10, 0.0005, 10, 10);
    l.AddLine(10.0005, 10, 0, 10);
    l.AddLine(0, 10.0005, 0, 0);
    TOutlineLists shapes;
    ASSERT_TRUE(l.CreateShapesWithErrorList(0.001, shapes));
    const TBoardOutlineObjectList& s = *shapes[0];
    EXPECT_EQ(s.GetRecord(1)->Y1, 0);
    EXPECT_EQ(s.GetRecord(2)->X1, 10);
    EXPECT_EQ(s.GetRecord(3)->Y1, 10);
    EXPECT_EQ(s.GetRecord(0)->X1, 0); // the closing gap moves the first start
    EXPECT_EQ(s.GetRecord(0)->Y1, 0);
}

TEST(ShapeBuilding, ResultCountsOnlyWhatThisCallAppended) {
    // The shapes list already holds a list when the call is made. The false result and unchanged
    // count show that the result depends only on what this call appends, and that a call which
    // closes nothing appends no gap list.
    TOutlineLists shapes;
    auto earlier = std::make_shared<TBoardOutlineObjectList>();
    shapes.Add(earlier);
    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    open.AddLine(0, 0, 1, 0);
    open.AddLine(1, 0, 1, 1);
    EXPECT_FALSE(open.CreateShapesWithErrorList(1e-6, shapes));
    EXPECT_EQ(shapes.Count(), 1); // no gap list when nothing closed
}

TEST(ShapeBuilding, CirclesAreNeverChainedIntoALoop) {
    // The circle's stored corner (4, 0) coincides with the first line's end.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 4, 0);
    l.AddCircle(5, 1, 1);
    l.AddLine(4, 0, 4, 4);
    l.AddLine(4, 4, 0, 4);
    l.AddLine(0, 4, 0, 0);
    TOutlineLists shapes;
    // If the circle's corner at (4, 0) had been taken as a joint, the square would have broken
    // apart. The expected result is the four lines as one shape and the circle as a second.
    ASSERT_TRUE(l.CreateShapesWithErrorList(1e-6, shapes));
    ASSERT_EQ(shapes.Count(), 2);
    EXPECT_EQ(shapes[0]->Count(), 4);
    EXPECT_TRUE(shapes[0]->ContainsLinesOnly());
    EXPECT_EQ(shapes[1]->Count(), 1);
    EXPECT_EQ(shapes[1]->GetRecord(0)->Element, etCircle);
}

TEST(ShapeBuilding, FailedClosingJoinKeepsTheLastElementInItsShape) {
    // The last arc ends within the tolerance of the first arc's start, but
    // the two circles lie 0.1 apart, so the closing join fails.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 1, 180, 270); // (-1, 0) -> (0, -1)
    l.AddLine(0, -1, 2, -1);
    l.AddLine(2, -1, 2, 2);
    l.AddLine(2, 2, -2.5, 1.4);
    l.AddArcExt(-2.5, 1.4, -1, 0.0005, -2.5, 0, 1.4, 90, 0, true);
    TOutlineLists shapes;
    // Shape building still reports success even though a join failed. The failure shows up only in
    // the last element's Comment.
    ASSERT_TRUE(l.CreateShapesWithErrorList(0.001, shapes));
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes[0]->Count(), 5); // nothing is lost
    EXPECT_TRUE(shapes[0]->Closed);
    // The message names the two circle centres, with the last arc's centre first.
    EXPECT_EQ(shapes[0]->GetRecord(4)->Comment, "Arcs do not intersect : -2.5,0 | 0,0");
}

TEST(ShapeBuilding, MakeIdfShapesLabelsLoops) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Board";
    AddSquare(l, 0, 0, 10);
    AddSquare(l, 2, 2, 2, true);
    l.AddCircle(7, 7, 1);
    ASSERT_TRUE(l.MakeIdfShapes(1e-6));
    // The outer square, the inner square and the circle take loop labels 0, 1 and 2 in that order.
    ASSERT_EQ(l.Count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(l.GetRecord(i)->LoopLabel, i < 4 ? 0 : (i < 8 ? 1 : 2)) << i;
    EXPECT_EQ(l.NumLoops, 3);
    EXPECT_EQ(l.ListName, "Board");

    TBoardOutlineObjectList empty;
    // An empty list fails and stays empty.
    EXPECT_FALSE(empty.MakeIdfShapes(1e-6));
    EXPECT_EQ(empty.Count(), 0);

    // A failure leaves the list unchanged.
    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    open.AddLine(0, 0, 1, 0);
    // This line starts 0.5 away from where the first line ends, far beyond 1e-6, so no shape can
    // be closed.
    open.AddLine(1, 0.5, 1, 1);
    EXPECT_FALSE(open.MakeIdfShapes(1e-6));
    EXPECT_EQ(open.Count(), 2);
    // Y1 is still 0.5, so the failed call did not move the line's start.
    EXPECT_EQ(open.GetRecord(1)->Y1, 0.5);
}

TEST(ShapeBuilding, MakeIdfShapesKeepsTheGapListAsLastLoop) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 10);
    l.AddLine(20, 0, 25, 0);
    l.AddLine(25, 0, 25, 5);
    // The open pair is kept as the last loop: element 4 is its first line, labelled 1, next to the
    // square's loop 0.
    ASSERT_TRUE(l.MakeIdfShapes(1e-6));
    ASSERT_EQ(l.Count(), 6);
    EXPECT_EQ(l.GetRecord(4)->LoopLabel, 1);
    EXPECT_EQ(l.NumLoops, 2);
}

TEST(ShapeBuilding, AnOpenChainBeforeAClosedShapeIsNeverDropped) {
    // Shape building keeps only the last open chain (as its gap list): a
    // member that rebuilds the list from the shapes must not lose the others.
    struct Case {
        const char* name;
        std::function<void(TBoardOutlineObjectList&)> build;
        std::function<bool(TBoardOutlineObjectList&)> run;
    };
    auto openPair = [](TBoardOutlineObjectList& l, double x) {
        l.AddLine(x, 0, x + 1, 0);
        l.AddLine(x + 1, 0, x + 1, 1);
    };
    const std::vector<Case> cases = {
        {"MakeIdfShapes",
         [&](auto& l) {
             openPair(l, 20);
             // An open pair placed before a closed square is the chain that the builder does not
             // keep.
             AddSquare(l, 0, 0, 10);
         },
         [](auto& l) { return l.MakeIdfShapes(1e-6); }},
        {"MakeLargestShapeLoopZero, two open chains",
         [&](auto& l) {
             openPair(l, 20);
             AddSquare(l, 0, 0, 10);
             // Here the open chains lie on both sides of the square, so one of them is not the
             // last open chain.
             openPair(l, 30);
         },
         [](auto& l) { return l.MakeLargestShapeLoopZero(1e-6); }},
        {"StrokeArcsWithSweepAngle",
         [](auto& l) {
             // A lone quarter arc cannot close, and it comes before the square.
             AddArcByAngles(l, 30, 0, 2, 0, 90);
             AddSquare(l, 0, 0, 10);
         },
         [](auto& l) { return l.StrokeArcsWithSweepAngle(1e-6, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        c.build(l);
        // The coordinates are taken before the call and compared after it, so a failed call must
        // leave every element exactly where it was.
        const auto before = Coordinates(l);
        EXPECT_FALSE(c.run(l));
        EXPECT_EQ(Coordinates(l), before);
    }
}

TEST(ShapeBuilding, MakeShapeExtKeepsTheFirstShapeOnly) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Holes";
    AddSquare(l, 5, 5, 2);
    AddSquare(l, 0, 0, 1);
    // A label of 7 on the first record checks that MakeShapeExt sets the labels of the kept shape
    // to 0 and does not keep old values.
    l.GetRecord(0)->LoopLabel = 7;
    ASSERT_TRUE(l.MakeShapeExt(1e-6));
    ASSERT_EQ(l.Count(), 4);
    // The kept shape is the square at (5, 5), which is first in the input. The later unit square
    // is dropped.
    EXPECT_EQ(l.GetRecord(0)->X1, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.GetRecord(i)->LoopLabel, 0);
    EXPECT_EQ(l.ListName, "Holes");
}

TEST(ShapeBuilding, ArcsWhoseCirclesMissByHalfTheToleranceGrowAndJoin) {
    const double t = 0.001;
    const double g = 0.5 * t;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 1, 270, 360);     // ends at (1, 0)
    AddArcByAngles(l, 2 + g, 0, 1, 180, 270); // starts at (1 + g, 0)
    // The later element is passed first. The circles have centres 2 + g apart and radii adding up
    // to 2, so they miss each other by g = 0.0005. The join is expected to grow A's radius to 1 +
    // g, which moves A's end to (1 + g, 0), onto B's start, and leaves no comment.
    ASSERT_TRUE(TBoardOutlineObjectList::CloseGapBetweenElements(l.GetRecord(1), l.GetRecord(0), t));
    const TOutlineObject& A = *l.GetRecord(0);
    const TOutlineObject& B = *l.GetRecord(1);
    EXPECT_NEAR(A.Rad, 1 + g, 1e-12);
    EXPECT_NEAR(A.X2, 1 + g, 1e-9);
    EXPECT_NEAR(A.Y2, 0, 1e-9);
    EXPECT_NEAR(B.X1, A.X2, 1e-12);
    EXPECT_NEAR(B.Y1, A.Y2, 1e-12);
    EXPECT_EQ(A.Comment, "");
}

TEST(ShapeBuilding, OverlappingArcsJoinAtTheirIntersection) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 1, 0, 40);
    AddArcByAngles(l, 1.5, 0, 1, 140, 180);
    // Both circles have radius 1, and their centres are 1.5 apart, so they cross at x = 0.75, y =
    // sqrt(1 - 0.5625) ≈ 0.661. Both ends move to that point and the radius stays 1.
    ASSERT_TRUE(TBoardOutlineObjectList::CloseGapBetweenElements(l.GetRecord(1), l.GetRecord(0), 0.05));
    EXPECT_NEAR(l.GetRecord(0)->X2, 0.75, 1e-9);
    EXPECT_NEAR(l.GetRecord(0)->Y2, std::sqrt(1 - 0.75 * 0.75), 1e-9);
    EXPECT_NEAR(l.GetRecord(1)->X1, 0.75, 1e-9);
    EXPECT_EQ(l.GetRecord(0)->Rad, 1);
}

TEST(ShapeBuilding, ArcsApartByMoreThanTheToleranceRetryWithTenTimesIt) {
    const double t = 0.001;
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 1, 270, 360); // ends at (1, 0)
    // Starts within t of (1, 0) while its circle lies 1.2 t away.
    l.AddArcExt(1 + 0.5 * t, 0, 2 + 1.2 * t, -1, 2 + 1.2 * t, 0, 1, 180, 270, false);
    bool closed = true;
    // The call returns true but sets closed to false. The comment records that the arcs do not
    // intersect at tolerance t. The expected radius of 1 + 1.2 t then shows that the join was
    // still made once the wider tolerance was allowed.
    ASSERT_TRUE(TBoardOutlineObjectList::MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(
        l.GetRecord(1), l.GetRecord(0), l.GetRecord(0), t, closed));
    EXPECT_FALSE(closed);
    const TOutlineObject& A = *l.GetRecord(0);
    EXPECT_EQ(A.Comment, "Arcs do not intersect : 0,0 | 2.0012,0");
    EXPECT_NEAR(A.Rad, 1 + 1.2 * t, 1e-12);
    EXPECT_NEAR(l.GetRecord(1)->X1, A.X2, 1e-12);
}

TEST(ShapeBuilding, ArcTouchTestAndCentreDistance) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 1, 0, 90);
    AddArcByAngles(l, 3, 4, 4, 0, 90);
    // The centres (0, 0) and (3, 4) are 5 apart, and the radii 1 and 4 add up to 5, so the circles
    // touch even at tolerance 0.
    EXPECT_EQ(l.CalcCenterToCenterForTwoArcs(0, 1), 5);
    EXPECT_TRUE(l.ArcTouchTest(0, 1, 0));
    // With radius 4.1 the radii add up to 5.1, which is 0.1 off. A tolerance of 0.05 fails, while
    // 0.1000001 passes with a small margin over 0.1.
    l.GetRecord(1)->Rad = 4.1;
    EXPECT_FALSE(l.ArcTouchTest(0, 1, 0.05));
    EXPECT_TRUE(l.ArcTouchTest(0, 1, 0.1000001));
}

TEST(ShapeBuilding, PointComparisons) {
    // Each coordinate may differ by up to the tolerance. A y difference of 0.002 fails against
    // 0.001.
    EXPECT_TRUE(TBoardOutlineObjectList::PointsEqualExt(1, 2, 1.0005, 2.0005, 0.001));
    EXPECT_FALSE(TBoardOutlineObjectList::PointsEqualExt(1, 2, 1.0005, 2.002, 0.001));
    // With a tolerance of 0, a difference of 1e-7 at 1e6 still counts as equal while 1e-9 at 1
    // does not, so this is not a plain absolute comparison.
    EXPECT_TRUE(TBoardOutlineObjectList::PointEqual(1e6, 1e6 + 1e-7, 0));
    EXPECT_FALSE(TBoardOutlineObjectList::PointEqual(1, 1 + 1e-9, 0));
}

TEST(ShapeBuilding, LengthAndGapMeasures) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 2, 0);
    l.AddCircle(5, 5, 1);
    l.AddLine(0, 0, 4, 0);
    // The circle of radius 1 counts as 2 in the average of the three elements.
    EXPECT_DOUBLE_EQ(l.GetAverageLength(), (2 + 2 + 4) / 3.0);
    double len = -1, gap = -1;
    int idx = 99, gapIdx = 99;
    l.GetMinLengthLine(len, idx);
    EXPECT_EQ(len, 2);
    EXPECT_EQ(idx, 0);
    // No gap is reported for this list: gap is set to 0 and the index is left as it was.
    l.GetMaxGap(gap, gapIdx);
    EXPECT_EQ(gap, 0);
    EXPECT_EQ(gapIdx, 99);

    TBoardOutlineObjectList c;
    c.SetOwnsObjects(true);
    c.AddCircle(5, 5, 1);
    c.AddLine(0, 0, 4, 0);
    c.GetMinLengthLine(len, idx);
    // With the circle placed first, the shortest length is 0, at index 0.
    EXPECT_EQ(len, 0);
    EXPECT_EQ(idx, 0);

    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    open.AddLine(0, 0, 1, 0);
    open.AddLine(1.5, 0, 2, 0);
    AddArcByAngles(open, 2, 1, 1, 270, 360);
    gapIdx = -1;
    open.GetMaxGap(gap, gapIdx);
    // The first line ends at (1, 0) and the second starts at (1.5, 0). The gap of 0.5 is reported
    // at the index of the element before it. The arc about (2, 1) starts at (2, 0), exactly where
    // the second line ends.
    EXPECT_EQ(gap, 0.5);
    EXPECT_EQ(gapIdx, 0);
    open.GetMinLengthLine(len, idx);
    EXPECT_EQ(len, 0.5);
    EXPECT_EQ(idx, 1);

    TBoardOutlineObjectList empty;
    EXPECT_EQ(empty.GetAverageLength(), 0);
    idx = 42;
    empty.GetMinLengthLine(len, idx);
    // For an empty list the minimum stays at 2147483647 and the index is not touched.
    EXPECT_EQ(len, 2147483647.0);
    EXPECT_EQ(idx, 42);
}
