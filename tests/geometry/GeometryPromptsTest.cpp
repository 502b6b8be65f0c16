// Where the outline geometry talks to the user: floating-point errors while
// scaling, the gap test's arithmetic error, and the report box.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestServices.h"

// X1 is scaled to 1e10 before Y1 overflows. After the message, Y1 keeps 1e300 and X2 keeps 3, so
// scaling of this object stops at the failing coordinate.
TEST(GeometryPrompts, ScaleObjectShowsOverflowAndKeepsTheRest) {
    ScopedPrompts prompts;
    prompts->ExpectShowMessage("Floating point overflow");
    TOutlineObject o(etLine, 1, 1e300, 3, 4, 0, 0, 0, 0, 0, false);
    o.ScaleObject(1e10);
    EXPECT_EQ(o.X1, 1e10);
    EXPECT_EQ(o.Y1, 1e300);
    EXPECT_EQ(o.X2, 3);
}

// The record and Offset are scaled first: X2 becomes 1e10 and Offset becomes 2e10. BodyHeight then
// overflows and keeps 1e300, and the call returns normally after the message.
TEST(GeometryPrompts, ApplyFactorShowsListOverflowAndEndsNormally) {
    ScopedPrompts prompts;
    prompts->ExpectShowMessage("Floating point overflow");
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 1);
    l.Offset = 2;
    l.BodyHeight = 1e300;
    l.SolderMaskExpansion = 3;
    l.ApplyFactor(1e10);
    EXPECT_EQ(l.GetRecord(0)->X2, 1e10);
    EXPECT_EQ(l.Offset, 2e10);
    EXPECT_EQ(l.BodyHeight, 1e300);
    EXPECT_EQ(l.SolderMaskExpansion, 3);
}

// Under IEEE arithmetic, infinity times zero has no defined result. The message is shown, and X1
// is left infinite rather than set to NaN.
TEST(GeometryPrompts, InfinityTimesZeroIsAnInvalidOperation) {
    ScopedPrompts prompts;
    prompts->ExpectShowMessage("Invalid floating point operation");
    TOutlineObject o(etLine, 1, 2, 3, 4, 0, 0, 0, 0, 0, false);
    o.X1 = std::numeric_limits<double>::infinity();
    o.ScaleObject(0);
    EXPECT_TRUE(std::isinf(o.X1));
}

// Subtracting the two far x values, 1e308 and -1e308, overflows, so the gap cannot be measured and
// the call returns false.
TEST(GeometryPrompts, GapTestArithmeticErrorIsShownAndFails) {
    ScopedPrompts prompts;
    // Shown by the exact test and again by the test with the tolerance.
    prompts->ExpectShowMessage("1E308 -1E308");
    prompts->ExpectShowMessage("1E308 -1E308");
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1e308, 0);
    l.AddLine(-1e308, 0, 5, 5);
    EXPECT_FALSE(TBoardOutlineObjectList::CloseGapBetweenAdjacentElements(0, 1, 0.001, l));
}

// Answering yes copies the whole report, including the name and OutlineType lines, to the
// clipboard. Answering no leaves the clipboard's set count at 1.
TEST(GeometryPrompts, ShowOutlineObjectsOffersTheReportForCopying) {
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    TBoardOutlineObjectList l;
    l.ListName = "Cut";
    // For a list with no net and no comment, the report's first line keeps the empty fields
    // between the separators.
    prompts->ExpectMessage(mrYes, "Name : Cut | Net :  | Comment : ");
    l.ShowOutlineObjects();
    EXPECT_NE(clipboard->GetText().find("Name : Cut"), std::string::npos);
    EXPECT_NE(clipboard->GetText().find("OutlineType : 0"), std::string::npos);

    prompts->ExpectMessage(mrNo, "Copy to Clipboard?");
    l.ListName = "Other";
    l.ShowOutlineObjects();
    EXPECT_EQ(clipboard->SetCount(), 1);
}
