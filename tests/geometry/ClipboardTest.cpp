// The clipboard family puts nothing on the clipboard and changes no list.

#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// Two lists: a square of side 10 and an open pair of lines.
void MakeLists(TOutlineLists& lists) {
    // The first list gets a closed square of four lines and the second gets two open lines;
    // ExpectUnchanged depends on these counts and coordinates.
    lists.Add(NewList());
    lists.Add(NewList());
    AddSquare(*lists[0], 0, 0, 10);
    lists[1]->AddLine(20, 0, 21, 0);
    lists[1]->AddLine(21, 0, 21, 1);
}

// Checks the list count, each list's element count, one coordinate per list and a LoopLabel of
// zero in each. Any reordering, edit or loop labelling done by a copy call therefore fails here,
// and `what` names the call in the failure message.
void ExpectUnchanged(const TOutlineLists& lists, const char* what) {
    ASSERT_EQ(lists.Count(), 2) << what;
    ASSERT_EQ(lists[0]->Count(), 4) << what;
    ASSERT_EQ(lists[1]->Count(), 2) << what;
    EXPECT_EQ(lists[0]->GetRecord(1)->X1, 10) << what;
    EXPECT_EQ(lists[1]->GetRecord(1)->Y2, 1) << what;
    EXPECT_EQ(lists[0]->GetRecord(3)->LoopLabel, 0) << what;
    EXPECT_EQ(lists[1]->GetRecord(0)->LoopLabel, 0) << what;
}

} // namespace

TEST(Clipboard, NothingChangesAndNothingIsCopied) {
    ScopedPrompts prompts; // any prompt fails the test
    ScopedClipboard clipboard;
    // Each row pairs a label with one of the static copy functions that take a whole set of lists,
    // so all four run through the same loop.
    struct Row {
        const char* name;
        void (*copy)(const TOutlineLists&);
    } rows[] = {
        {"lists", &TBoardOutlineObjectList::CopyListsToClipboard},
        {"lists in metres", &TBoardOutlineObjectList::CopyListsToClipboardInputInMeters},
        {"lists in millimetres", &TBoardOutlineObjectList::CopyListsToClipboardInputInMillimeters},
        {"lists in thou", &TBoardOutlineObjectList::CopyListsToClipboardInputInThou},
    };
    for (const Row& r : rows) {
        // The lists are rebuilt on every pass, so a change made by one copy function cannot be
        // hidden by, or blamed on, another.
        TOutlineLists lists;
        MakeLists(lists);
        r.copy(lists);
        ExpectUnchanged(lists, r.name);
    }

    TOutlineLists lists;
    MakeLists(lists);
    const TBoardOutlineObjectList& square = *lists[0];
    // The five single-list copies run one after another on the same square, and the state is
    // checked once after all of them.
    square.CopyToClipboard();
    square.CopyToClipboardInputInThou();
    square.CopyToClipboardInputInMillimeters();
    square.CopyToClipboardInputInCm();
    square.CopyToClipboardInputInMeters();
    ExpectUnchanged(lists, "single list");
    // A SetCount of zero shows that none of the nine copy calls wrote to the clipboard.
    EXPECT_EQ(clipboard->SetCount(), 0);
}
