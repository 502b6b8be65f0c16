// Lists of lists: clearing, batches, gathering and the properties kept in
// the first element.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// Lists named by the letters of `names`, list i holding i + 1 lines and
// properties that tell them apart.
void AddNamedLists(TOutlineLists& lists, const std::string& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        auto l = NewList();
        l->ListName = std::string(1, names[i]);
        l->BodyHeight = 1.0 + i;
        l->Colour = 0x100 * (i + 1);
        l->Top = i % 2 == 0;
        for (size_t k = 0; k <= i; ++k)
            l->AddLine(i, k, i, k + 1);
        lists.Add(l);
    }
}

std::vector<double> StartXs(const TBoardOutlineObjectList& l) {
    std::vector<double> xs;
    for (int i = 0; i < l.Count(); ++i)
        xs.push_back(l.GetRecord(i)->X1);
    return xs;
}

} // namespace

// InsertList puts copies of the given list's elements ahead of the existing ones. Here {-2, -1}
// goes before {1, 2}, and the source list keeps its own two elements.
TEST(ListsOfLists, ClearListAndInsertList) {
    auto l = NewList();
    l->AddLine(1, 0, 2, 0);
    l->AddLine(2, 0, 3, 0);
    auto front = NewList();
    front->AddLine(-2, 0, -1, 0);
    front->AddLine(-1, 0, 1, 0);

    l->InsertList(*front);
    EXPECT_EQ(StartXs(*l), (std::vector<double>{-2, -1, 1, 2}));
    // Comparing the record pointers shows that the inserted elements are new objects, not shared
    // with `front`.
    EXPECT_NE(l->GetRecord(0), front->GetRecord(0)) << "copies, not the same elements";
    EXPECT_EQ(front->Count(), 2);

    // Inserting a list into itself adds one copy of each of its four current elements at the
    // front, so the count ends at eight in the order shown.
    l->InsertList(*l);
    EXPECT_EQ(StartXs(*l), (std::vector<double>{-2, -1, 1, 2, -2, -1, 1, 2}));

    // ClearList on an already empty list leaves the count at zero.
    l->ClearList();
    EXPECT_EQ(l->Count(), 0);
    l->ClearList();
    EXPECT_EQ(l->Count(), 0);
}

// Each row gives a batch size and the element count of each batch it should produce.
TEST(ListsOfLists, ListsToMultipleListsBatchesWithFirstListsProperties) {
    struct Row {
        int perBatch;
        // Lists A..E hold 1..5 lines, 15 in all. With a batch size of 2 the batches are {A,B} = 3,
        // {C,D} = 7 and {E} = 5. With 3 they are {A,B,C} = 6 and {D,E} = 9. Sizes 5, 9 and 0 each
        // give a single batch of all 15.
        std::vector<int> elementsPerBatch; // lists A..E hold 1..5 lines
    } rows[] = {
        {2, {1 + 2, 3 + 4, 5}}, {3, {1 + 2 + 3, 4 + 5}}, {5, {15}}, {9, {15}}, {0, {15}},
    };
    for (const Row& r : rows) {
        TOutlineLists input;
        AddNamedLists(input, "ABCDE");
        TOutlineLists out;
        // `out` already holds one list, so the batches are appended after it and start at out[1].
        out.Add(NewList()); // kept
        TBoardOutlineObjectList::ListsToMultipleLists(r.perBatch, input, out);
        ASSERT_EQ(out.Count(), 1 + static_cast<int>(r.elementsPerBatch.size())) << r.perBatch;
        for (size_t b = 0; b < r.elementsPerBatch.size(); ++b) {
            const auto& batch = out[1 + b];
            // Every batch is named after the first input list with a 1-based suffix. It also takes
            // BodyHeight 1.0, Colour 0x100 and Top true from list A, even when its other lists
            // differ.
            EXPECT_EQ(batch->ListName, "A_" + std::to_string(b + 1)) << r.perBatch;
            EXPECT_EQ(batch->Count(), r.elementsPerBatch[b]) << r.perBatch;
            EXPECT_EQ(batch->BodyHeight, 1.0) << r.perBatch;
            EXPECT_EQ(batch->Colour, 0x100u) << r.perBatch;
            EXPECT_TRUE(batch->Top) << r.perBatch;
            EXPECT_TRUE(batch->OwnsObjects());
        }
        // The input lists are left as they were: five lists, the last still holding its five
        // lines.
        EXPECT_EQ(input.Count(), 5) << "the input lists stay";
        EXPECT_EQ(input[4]->Count(), 5);
    }

    // The first batch holds copies of A then B, in order.
    TOutlineLists input, out;
    AddNamedLists(input, "ABCDE");
    TBoardOutlineObjectList::ListsToMultipleLists(2, input, out);
    // With batches of 2, the first batch holds A's single line at x = 0 and then B's two lines at
    // x = 1, which gives start xs {0, 1, 1}.
    EXPECT_EQ(StartXs(*out[0]), (std::vector<double>{0, 1, 1}));
    EXPECT_NE(out[0]->GetRecord(0), input[0]->GetRecord(0));

    // An empty input appends nothing, so `out` keeps the three batches made from five lists in
    // twos.
    TOutlineLists none;
    TBoardOutlineObjectList::ListsToMultipleLists(2, none, out);
    EXPECT_EQ(out.Count(), 3);
}

TEST(ListsOfLists, ListsToMultipleListsAltReplacesTheLists) {
    TOutlineLists lists;
    AddNamedLists(lists, "ABCDE");
    // The Alt form replaces the contents of `lists` itself with the batches: five lists in twos
    // give three, and the last holds only E's five lines.
    TBoardOutlineObjectList::ListsToMultipleListsAlt(2, lists);
    ASSERT_EQ(lists.Count(), 3);
    EXPECT_EQ(lists[0]->ListName, "A_1");
    EXPECT_EQ(lists[2]->ListName, "A_3");
    EXPECT_EQ(lists[2]->Count(), 5);
}

// Seven elements in batches of 3 give sizes 3, 3 and 1. The second batch starts at the fourth
// element, so its xs are 3, 4, 5.
TEST(ListsOfLists, CreateMultipleListsMakesNonOwningBatchesOfCopies) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Pads";
    l.BodyHeight = 5;
    for (int i = 0; i < 7; ++i)
        l.AddLine(i, 0, i + 1, 0);
    TOutlineLists lists;
    l.CreateMultipleLists(3, lists);
    ASSERT_EQ(lists.Count(), 3);
    const int sizes[] = {3, 3, 1};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(lists[b]->ListName, "Pads_" + std::to_string(b + 1));
        EXPECT_EQ(lists[b]->Count(), sizes[b]);
        // The batches do not own their elements, yet the records differ from the source's, and no
        // property except the name is carried over.
        EXPECT_FALSE(lists[b]->OwnsObjects());
        EXPECT_EQ(lists[b]->BodyHeight, 0) << "default properties";
    }
    EXPECT_EQ(StartXs(*lists[1]), (std::vector<double>{3, 4, 5}));
    EXPECT_NE(lists[0]->GetRecord(0), l.GetRecord(0));
    EXPECT_EQ(l.Count(), 7);
}

// Three squares of four lines each, one of them clockwise, are batched two shapes at a time into 8
// and 4 elements; the source keeps all 12.
TEST(ListsOfLists, CreateMultipleListsExtBatchesTheShapes) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Cuts";
    AddSquare(l, 0, 0, 1);
    AddSquare(l, 5, 0, 1, true);
    AddSquare(l, 10, 0, 1);
    TOutlineLists lists;
    EXPECT_TRUE(l.CreateMultipleListsExt(2, 0.001, lists));
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->ListName, "Cuts_1");
    EXPECT_EQ(lists[0]->Count(), 8);
    EXPECT_EQ(lists[1]->Count(), 4);
    EXPECT_EQ(l.Count(), 12);

    TBoardOutlineObjectList empty;
    // An empty list returns false and leaves the earlier result in `lists` unchanged.
    EXPECT_FALSE(empty.CreateMultipleListsExt(2, 0.001, lists));
    EXPECT_EQ(lists.Count(), 2);
}

TEST(ListsOfLists, CreateListInLists) {
    TOutlineLists lists;
    lists.Add(NewList());
    // CreateListInLists appends a new empty, owning list and returns its index, here 1 after the
    // one list already present.
    EXPECT_EQ(TBoardOutlineObjectList::CreateListInLists(lists), 1);
    EXPECT_EQ(lists[1]->Count(), 0);
    EXPECT_TRUE(lists[1]->OwnsObjects());
}

TEST(ListsOfLists, ExtractObjectsFromObjectListsMovesAndBuildsShapes) {
    TBoardOutlineObjectList target;
    target.SetOwnsObjects(true);
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    AddSquare(*lists[0], 0, 0, 10);
    AddSquare(*lists[1], 2, 2, 1);
    // Elements are moved rather than copied: both source lists end empty, and the target holds two
    // loops. The inner square's first element, at index 4, is labelled 1.
    EXPECT_TRUE(target.ExtractObjectsFromObjectLists(lists, 0.001));
    EXPECT_EQ(target.Count(), 8);
    EXPECT_EQ(target.NumLoops, 2);
    EXPECT_EQ(lists[0]->Count(), 0);
    EXPECT_EQ(lists[1]->Count(), 0);
    EXPECT_EQ(target.GetRecord(4)->LoopLabel, 1);

    TBoardOutlineObjectList a;
    a.SetOwnsObjects(true);
    a.AddLine(0, 0, 1, 0);
    // Extracting a list into itself keeps its one element.
    a.ExtractObjectsFromList(a);
    EXPECT_EQ(a.Count(), 1) << "moving a list into itself keeps it";
}

TEST(ListsOfLists, MoveCutOutsToBoardOrPanelOutline) {
    struct Row {
        const char* name;
        void (*cutOuts)(TOutlineLists&);
        bool result;
        int boardCount;
        // A value of -1 means the row adds no cut-out list, so none is checked.
        int cutOutCount; // elements left in the first cut-out list
    } rows[] = {
        {"no cut-outs", [](TOutlineLists&) {}, true, 4, -1},
        {"a closed cut-out",
         [](TOutlineLists& c) {
             c.Add(NewList());
             AddSquare(*c[0], 2, 2, 1, true);
         },
         true, 8, 0},
        {"an open cut-out",
         [](TOutlineLists& c) {
             c.Add(NewList());
             c[0]->AddLine(2, 2, 3, 2);
             c[0]->AddLine(3, 2, 3, 3);
         },
         false, 4, 2},
        {"a closed and then an open cut-out",
         [](TOutlineLists& c) {
             c.Add(NewList());
             AddSquare(*c[0], 2, 2, 1);
             c.Add(NewList());
             c[1]->AddLine(5, 5, 6, 5);
         },
         false, 4, 4},
    };
    for (const Row& r : rows) {
        TBoardOutlineObjectList board;
        board.SetOwnsObjects(true);
        board.ListName = "Board";
        board.NumLoops = 1;
        AddSquare(board, 0, 0, 10);
        // The board's element pointers are recorded so that a failed call can be shown to leave
        // the very same objects in place.
        std::vector<const TOutlineObject*> before;
        for (const auto& e : board)
            before.push_back(e.get());
        TOutlineLists cutOuts;
        r.cutOuts(cutOuts);

        // A closed cut-out joins the board as loop 1 and its list is emptied. An open cut-out
        // makes the call fail. In the last row the closed square before the open line is not moved
        // either, so the board keeps 4 elements and that list keeps 4.
        EXPECT_EQ(board.MoveCutOutsToBoardOrPanelOutline(cutOuts, 0.001), r.result) << r.name;
        ASSERT_EQ(board.Count(), r.boardCount) << r.name;
        EXPECT_EQ(board.ListName, "Board") << r.name;
        if (r.cutOutCount >= 0) {
            EXPECT_EQ(cutOuts[0]->Count(), r.cutOutCount) << r.name;
        }
        // The joined cut-out takes elements 4..7 after the board square, and the last of them
        // carries loop label 1.
        if (r.result && r.boardCount == 8) {
            EXPECT_EQ(board.NumLoops, 2) << r.name;
            EXPECT_EQ(board.GetRecord(7)->LoopLabel, 1) << r.name;
        }
        if (!r.result) {
            // Exactly as it was: the same elements with the same points.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(board.GetRecord(i).get(), before[i]) << r.name;
            // After a failure the board's points, its loop count and the cut-out's first start
            // point (x = 2) are all unchanged.
            EXPECT_EQ(board.GetRecord(1)->X1, 10) << r.name;
            EXPECT_EQ(board.NumLoops, 1) << r.name;
            EXPECT_EQ(cutOuts[0]->GetRecord(0)->X1, 2) << r.name;
        }
    }
}

TEST(ListsOfLists, PropertiesTravelInTheFirstElement) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "U7 body";
    l.BodyHeight = 2.5;
    l.AddLine(0, 0, 1, 0);
    l.AddLine(1, 0, 1, 1);
    // The list name goes into the first element's Comment and BodyHeight into its WidthOrHeight;
    // the second element's Comment stays empty.
    l.SaveListPropertiesInFirstElement();
    EXPECT_EQ(l.GetRecord(0)->Comment, "U7 body");
    EXPECT_EQ(l.GetRecord(0)->WidthOrHeight, 2.5);
    EXPECT_EQ(l.GetRecord(1)->Comment, "");

    TBoardOutlineObjectList travelled;
    travelled.SetOwnsObjects(true);
    // The properties survive a copy of the elements into another list and are read back from the
    // first element.
    travelled.AddDataFromList(l);
    travelled.RestoreListPropertiesFromFirstElement();
    EXPECT_EQ(travelled.ListName, "U7 body");
    EXPECT_EQ(travelled.BodyHeight, 2.5);

    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    lists[1]->ListName = "second";
    lists[1]->AddCircle(0, 0, 1);
    // The static form saves the properties for each list, so the second list's circle carries its
    // name "second".
    TBoardOutlineObjectList::SavePropertiesOfListsInFirstElement(lists);
    EXPECT_EQ(lists[1]->GetRecord(0)->Comment, "second");

    TBoardOutlineObjectList empty;
    empty.ListName = "kept";
    // Restoring from an empty list has no first element to read, so the current name is kept.
    empty.RestoreListPropertiesFromFirstElement();
    EXPECT_EQ(empty.ListName, "kept");
}

TEST(ListsOfLists, ShowShapesShowsEveryList) {
    ScopedPrompts prompts;
    // ShowShapes is expected to put up one information message per list, "Name : " followed by the
    // list name; zero remaining means both messages were used.
    prompts->ExpectMessage(mrNo, "Name : first", mtInformation);
    prompts->ExpectMessage(mrNo, "Name : second", mtInformation);
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    lists[0]->ListName = "first";
    lists[1]->ListName = "second";
    TBoardOutlineObjectList::ShowShapes(lists);
    EXPECT_EQ(prompts->Remaining(), 0);
}

TEST(ListsOfLists, PopulateAndAppendRebuildTheLoops) {
    // A square split over two lists, one side pointing the wrong way.
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    // The chain (0,0)→(4,0) continues only through (4,4)→(4,0) taken in reverse, so rebuilding the
    // loop has to turn that line round.
    lists[0]->AddLine(0, 0, 4, 0);
    lists[0]->AddLine(4, 4, 0, 4);
    lists[1]->AddLine(4, 4, 4, 0);
    lists[1]->AddLine(0, 4, 0, 0);
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    // PopulateFromObjectLists chains copies of all four lines into one closed loop and leaves the
    // source lists intact.
    EXPECT_TRUE(l.PopulateFromObjectLists(lists, 0.001));
    EXPECT_EQ(l.Count(), 4);
    ExpectClosedChainOfLines(l, 0.001);
    EXPECT_EQ(lists[0]->Count(), 2) << "copies are taken";

    TBoardOutlineObjectList half;
    half.SetOwnsObjects(true);
    half.AddDataFromList(*lists[0]);
    TBoardOutlineObjectList empty;
    // Appending from an empty list returns false and adds nothing. Appending the other half then
    // closes the square while the source keeps its two lines.
    EXPECT_FALSE(half.AppendFromList(empty, 0.001));
    EXPECT_EQ(half.Count(), 2);
    EXPECT_TRUE(half.AppendFromList(*lists[1], 0.001));
    EXPECT_EQ(half.Count(), 4);
    ExpectClosedChainOfLines(half, 0.001);
    EXPECT_EQ(lists[1]->Count(), 2);
}

TEST(ListsOfLists, InnerShapesToDrilledHolesAndCutOuts) {
    // Builds a 20 × 20 outline holding a 2 × 2 square at (2,2) and a 4 × 4 square at (10,10).
    auto board = [] {
        auto l = NewList();
        AddSquare(*l, 0, 0, 20);
        AddSquare(*l, 2, 2, 2);
        AddSquare(*l, 10, 10, 4);
        return l;
    };
    auto holes = board();
    // Each inner square becomes one circle at its centre, (3,3) and (12,12), and the outer outline
    // is dropped, leaving two elements.
    EXPECT_TRUE(holes->ConvertShapesToDrilledHoleElements(0.001));
    ASSERT_EQ(holes->Count(), 2);
    EXPECT_EQ(holes->GetRecord(0)->Element, etCircle);
    EXPECT_NEAR(holes->GetRecord(0)->xc, 3, 1e-9);
    EXPECT_NEAR(holes->GetRecord(0)->yc, 3, 1e-9);
    EXPECT_NEAR(holes->GetRecord(1)->xc, 12, 1e-9);

    // An inner triangle whose first two sides are collinear gives no circle.
    auto partly = NewList();
    // With collinear first sides no circle is made. The call returns false and leaves the list
    // empty, unlike the open case below.
    AddSquare(*partly, 0, 0, 20);
    partly->AddLine(2, 2, 3, 2);
    partly->AddLine(3, 2, 4, 2);
    partly->AddLine(4, 2, 3, 3);
    partly->AddLine(3, 3, 2, 2);
    EXPECT_FALSE(partly->ConvertShapesToDrilledHoleElements(0.001));
    EXPECT_EQ(partly->Count(), 0);

    auto cuts = board();
    // For cut-outs the outer outline is removed and the two inner squares stay as two loops of
    // four lines, all with X1 below 20.
    EXPECT_TRUE(cuts->ConvertShapesToCutOutElements(0.001));
    EXPECT_EQ(cuts->Count(), 8);
    EXPECT_EQ(cuts->NumLoops, 2);
    for (const auto& e : *cuts)
        EXPECT_LT(e->X1, 20) << "the outer outline is gone";

    // A single loose inner line does not close, so both conversions fail and all five elements
    // remain.
    for (bool drilled : {true, false}) {
        auto open = NewList();
        AddSquare(*open, 0, 0, 20);
        open->AddLine(2, 2, 3, 2);
        const bool ok = drilled ? open->ConvertShapesToDrilledHoleElements(0.001)
                                : open->ConvertShapesToCutOutElements(0.001);
        EXPECT_FALSE(ok);
        EXPECT_EQ(open->Count(), 5) << "unchanged when the shapes do not close";
    }
}
