// Chaining loose elements into loops without the gap closing of shape
// building, and the builders that keep open chains.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Record pointers in list order, used to show that the same objects come back in the same places.
std::vector<const TOutlineObject*> Elements(const TBoardOutlineObjectList& l) {
    std::vector<const TOutlineObject*> v;
    for (const auto& o : l)
        v.push_back(o.get());
    return v;
}

TEST(CreateLoops, ClosedLoopsFromLooseElements) {
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    l->AddLine(10, 10, 0, 10); // found later, reversed where needed
    l->AddLine(10, 0, 10, 10);
    // This start is 0.0005 from the first line's start, which lies within the 0.001 tolerance, so
    // the line still closes the square.
    l->AddLine(0, 0.0005, 0, 10);
    l->AddCircle(5, 5, 1);
    TOutlineLists loops;
    // The source is emptied into two loops: the four lines, with the later-found ones reversed as
    // needed, and the circle alone.
    ASSERT_TRUE(l->CreateLoops(*l, 0.001, 0.001, loops));
    EXPECT_EQ(l->Count(), 0);
    ASSERT_EQ(loops.Count(), 2);
    EXPECT_EQ(loops[0]->Count(), 4);
    EXPECT_EQ(loops[1]->Count(), 1);
    // The last line, reversed to run from (0,10), still ends at (0,0.0005): ends are matched
    // within tolerance but not moved.
    EXPECT_EQ(loops[0]->GetRecord(3)->X2, 0) << "no gap is closed";
    EXPECT_EQ(loops[0]->GetRecord(3)->Y2, 0.0005);

    // A text is chained by its ends like a line: it closes a triangle
    // rather than forming a loop of its own.
    auto withText = NewList();
    // The text record runs from (4,3) to (0,0), so it joins the two lines into the triangle
    // (0,0)→(4,0)→(4,3).
    withText->AddFromRecord(TOutlineObject(etText, 4, 3, 0, 0, 0, 0, 0, 0, 0, false));
    withText->AddLine(0, 0, 4, 0);
    withText->AddLine(4, 0, 4, 3);
    TOutlineLists triangle;
    ASSERT_TRUE(withText->CreateLoops(*withText, 0.001, 0.001, triangle));
    ASSERT_EQ(triangle.Count(), 1);
    ASSERT_EQ(triangle[0]->Count(), 3);
    EXPECT_EQ(triangle[0]->GetRecord(0)->Element, etText);
    ExpectClosedLoop(*triangle[0], 0, 3);
}

TEST(CreateLoops, OpenChainPutsEveryElementBackInOrder) {
    auto l = NewList();
    AddSquare(*l, 20, 20, 5); // closes first
    l->AddLine(0, 0, 1, 0);
    l->AddLine(1, 0, 1, 1);
    TOutlineObject text(etText, 1, 1, 3, 3, 0, 0, 0, 0, 0, false);
    l->AddFromRecord(text); // chained by its ends like a line
    const auto before = Elements(*l);
    TOutlineLists loops;
    // The open chain makes the call fail. The square's loop is taken back as well, and the source
    // regains every element object in its original order.
    EXPECT_FALSE(l->CreateLoops(*l, 0.001, 0.001, loops));
    EXPECT_EQ(loops.Count(), 0) << "the loops of this call are taken back";
    EXPECT_EQ(Elements(*l), before);
}

TEST(CreateShapes, SquareThenAnOpenPair) {
    auto l = NewList();
    l->ListName = "Outline";
    AddSquare(*l, 0, 0, 10);
    l->AddLine(20, 0, 21, 0);
    l->AddLine(21, 0, 21, 1);
    TOutlineLists shapes;
    // False because the pair does not close. Only the square is returned, under the list's name,
    // and it is built from copies, so the source keeps all six elements.
    EXPECT_FALSE(l->CreateShapes(0.001, 0.001, shapes));
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes[0]->Count(), 4);
    EXPECT_EQ(shapes[0]->ListName, "Outline");
    EXPECT_FALSE(shapes[0]->Closed);
    EXPECT_EQ(l->Count(), 6) << "built from copies";
    EXPECT_NE(shapes[0]->GetRecord(0).get(), l->GetRecord(0).get());
}

TEST(CloseGaps, StartsMovedOntoTheEndsBefore) {
    auto l = NewList();
    l->AddLine(0, 0.01, 10, 0);
    l->AddLine(10.01, 0, 5, 8);
    l->AddLine(5, 8.01, 0, 0);
    // Each start is moved onto the end of the element before it. The first start takes the last
    // end, (0,0), so the 0.01 gaps vanish.
    l->CloseGapsForShape();
    ExpectClosedChainOfLines(*l);
    EXPECT_EQ(l->GetRecord(0)->X1, 0);
    EXPECT_EQ(l->GetRecord(0)->Y1, 0);

    auto g = NewList();
    g->AddLine(0, 0.01, 10, 0);
    g->AddLine(10.01, 0, 5, 8);
    g->AddLine(5, 8.01, 0, 0);
    // CloseGapsSimple closes the same 0.01 gaps within 0.05.
    ASSERT_TRUE(g->CloseGapsSimple(0.05));
    ExpectClosedChainOfLines(*g);

    auto open = NewList();
    open->AddLine(0, 0, 1, 0);
    open->AddLine(1, 0, 2, 5);
    // The chain ends at (2,5), far beyond 0.05 from its start at (0,0), so the call fails and
    // keeps both lines.
    EXPECT_FALSE(open->CloseGapsSimple(0.05));
    EXPECT_EQ(open->Count(), 2);
}

TEST(CreateListsOfEndMatchingElements, OpenChainsKept) {
    auto l = NewList();
    AddSquare(*l, 0, 0, 1);
    l->AddLine(5, 5, 6, 5);
    l->AddLine(6, 5, 6, 9);
    TOutlineLists chains;
    // The open pair is kept as its own chain after the square, and it is not given the gap-error
    // list name.
    ASSERT_TRUE(l->CreateListsOfEndMatchingElements(0.001, chains));
    ASSERT_EQ(chains.Count(), 2);
    EXPECT_EQ(chains[1]->Count(), 2);
    EXPECT_NE(chains[1]->ListName, GapErrorsListName);
    // CloseGapsIgnoreShapes keeps all six elements, and the open pair becomes loop 1.
    ASSERT_TRUE(l->CloseGapsIgnoreShapes(0.001));
    EXPECT_EQ(l->Count(), 6);
    EXPECT_EQ(l->GetRecord(5)->LoopLabel, 1);
}

TEST(MakeShape, OnlyASingleShape) {
    auto one = NewList();
    AddSquare(*one, 0, 0, 1);
    one->ListName = "Kept";
    // MakeShape succeeds only for a list that is a single closed shape, and it keeps the name; two
    // squares fail and stay as eight elements.
    ASSERT_TRUE(one->MakeShape(0.001));
    EXPECT_EQ(one->Count(), 4);
    EXPECT_EQ(one->ListName, "Kept");
    auto two = NewList();
    AddSquare(*two, 0, 0, 1);
    AddSquare(*two, 5, 5, 1);
    EXPECT_FALSE(two->MakeShape(0.001));
    EXPECT_EQ(two->Count(), 8);
    // An open pair before a square: the shape building drops the pair and
    // hands back the square alone, which must not replace all six.
    auto dropped = NewList();
    dropped->AddLine(20, 0, 21, 0);
    dropped->AddLine(21, 0, 21, 1);
    AddSquare(*dropped, 0, 0, 1);
    const auto before = Coordinates(*dropped);
    EXPECT_FALSE(dropped->MakeShape(0.001));
    EXPECT_EQ(Coordinates(*dropped), before);
    TOutlineLists lists;
    lists.Add(one);
    lists.Add(two);
    // False here because the second list holds two shapes.
    EXPECT_FALSE(TBoardOutlineObjectList::MakeShapeForLists(0.001, lists));

    auto ext = NewList();
    AddSquare(*ext, 0, 0, 1);
    AddSquare(*ext, 5, 5, 1);
    ext->AddLine(9, 9, 10, 10);
    // The stray line is left out, leaving two squares of which the second is loop 1.
    ASSERT_TRUE(ext->MakeListExt(0.001));
    EXPECT_EQ(ext->Count(), 8) << "the gap list is left out";
    EXPECT_EQ(ext->GetRecord(7)->LoopLabel, 1);

    TStringList named;
    named.AddObject("a", two);
    // Both calls return true: one for a string list holding the two-square list, one for an empty
    // string list.
    EXPECT_TRUE(TBoardOutlineObjectList::MakeIdfShapesFromStringList(named, 0.001));
    EXPECT_TRUE(TBoardOutlineObjectList::MakeIdfShapesFromStringList(TStringList(), 0.001));
}

TEST(MakeListWithTolerance, OuterLoopFirst) {
    auto l = NewList();
    l->ListName = "Board";
    AddSquare(*l, 2, 2, 2);
    AddSquare(*l, 0, 0, 10, true);
    TBoardOutlineObjectList out;
    // The inner square comes first and the outer one is clockwise. The result carries the name,
    // puts the outer square first as loop zero and turns it counter-clockwise.
    ASSERT_TRUE(out.MakeListWithTolerance(*l, 0.001, 0.001));
    EXPECT_EQ(out.ListName, "Board");
    EXPECT_EQ(out.NumLoops, 2);
    TBoardOutlineObjectList zero;
    out.GetLoopZero(zero);
    double xl, yl, xh, yh;
    zero.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xh, 10);
    EXPECT_FALSE(zero.ShapeIsClockwiseTest());
}

TEST(MakeListForProtelAscii, OpenChainStillWritten) {
    TObjectList<TOutlineObject> loose;
    loose.Add(std::make_shared<TOutlineObject>(etLine, 0, 0, 1, 0, 0, 0, 0, 0, 0, false));
    loose.Add(std::make_shared<TOutlineObject>(etLine, 2, 1, 1, 0, 0, 0, 0, 0, 0, false));
    TBoardOutlineObjectList l;
    // The second line's end (1,0) meets the first line's end, so the two chain but do not close.
    // The result is 0 loops, both elements kept with label 0, and the source emptied.
    EXPECT_EQ(l.MakeListForProtelAscii(loose, 0.001), 0);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(l.GetRecord(1)->LoopLabel, 0);
    EXPECT_EQ(loose.Count(), 0);
    TObjectList<TOutlineObject> square;
    TBoardOutlineObjectList tmp;
    AddSquare(tmp, 0, 0, 1);
    for (const auto& o : tmp)
        square.Add(o);
    TBoardOutlineObjectList closed;
    // A closed square gives one loop.
    EXPECT_EQ(closed.MakeListForProtelAscii(square, 0.001), 1);
}

} // namespace
