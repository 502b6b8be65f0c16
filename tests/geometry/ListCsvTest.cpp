// An outline list written to CSV lines and read back.

#include <gtest/gtest.h>

#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// Adds a line, an arc, a circle, a hole and a text, then sets extra fields: a comment containing a
// comma, a layer, a loop label, a width, a via flag, a hole size and the pad and component
// designators. Each of these must survive a round trip.
void FillSample(TBoardOutlineObjectList& l) {
    l.AddLine(0.5, -1.25, 10, 2.75);
    l.GetRecord(0)->Comment = "two words, one comma";
    l.GetRecord(0)->LayerName = "TOP";
    l.AddArcExt(4, 2.5, 1.5, 5, 1.5, 2.5, 2.5, 0, 90, true);
    l.GetRecord(1)->LoopLabel = 2;
    l.GetRecord(1)->WidthOrHeight = 0.2;
    l.AddCircle(-4, 4, 0.75);
    l.AddHole(3, 3, 0.4, true, htIdfPin);
    l.GetRecord(3)->IsVia = true;
    l.GetRecord(3)->HoleSize = 0.8;
    l.AddText(1, 2, 90, 1.5, "Arial", "R12", true, true, false);
    l.GetRecord(4)->PadDes = "1";
    l.GetRecord(4)->ComponentDes = "R12";
}

// Compares every stored field, tagging each failure with the element index i.
void ExpectSameElement(const TOutlineObject& a, const TOutlineObject& b, int i) {
    EXPECT_EQ(a.Element, b.Element) << i;
    EXPECT_EQ(a.X1, b.X1) << i;
    EXPECT_EQ(a.Y1, b.Y1) << i;
    EXPECT_EQ(a.X2, b.X2) << i;
    EXPECT_EQ(a.Y2, b.Y2) << i;
    EXPECT_EQ(a.xc, b.xc) << i;
    EXPECT_EQ(a.yc, b.yc) << i;
    EXPECT_EQ(a.Rad, b.Rad) << i;
    EXPECT_EQ(a.StartAngle, b.StartAngle) << i;
    EXPECT_EQ(a.EndAngle, b.EndAngle) << i;
    EXPECT_EQ(a.LoopLabel, b.LoopLabel) << i;
    EXPECT_EQ(a.IsCW, b.IsCW) << i;
    EXPECT_EQ(a.IsVia, b.IsVia) << i;
    EXPECT_EQ(a.Comment, b.Comment) << i;
    EXPECT_EQ(a.FontName, b.FontName) << i;
    EXPECT_EQ(a.LayerName, b.LayerName) << i;
    EXPECT_EQ(a.Plated, b.Plated) << i;
    EXPECT_EQ(a.WidthOrHeight, b.WidthOrHeight) << i;
    EXPECT_EQ(a.HoleSize, b.HoleSize) << i;
    EXPECT_EQ(a.TextHeight, b.TextHeight) << i;
    EXPECT_EQ(a.IsTtFont, b.IsTtFont) << i;
    EXPECT_EQ(a.TextIsBold, b.TextIsBold) << i;
    EXPECT_EQ(a.PadDes, b.PadDes) << i;
    EXPECT_EQ(a.ComponentDes, b.ComponentDes) << i;
}

} // namespace

TEST(ListCsv, RoundTripUnderEitherDecimalSeparator) {
    // Runs once with '.' and once with ',' as the decimal separator. The guard resets the
    // separator after each pass, so the numbers and the comma inside the comment must survive
    // either setting.
    for (char sep : {'.', ','}) {
        ScopedDecimalSeparator guard(sep);
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        FillSample(l);
        TStringList lines;
        // DumpToCsv appends one line per element after the existing line, which is removed before
        // loading.
        lines.Add("kept");
        l.DumpToCsv(lines);
        ASSERT_EQ(lines.Count(), 1 + l.Count()) << sep;
        lines.Delete(0);

        TBoardOutlineObjectList back;
        back.SetOwnsObjects(true);
        // back starts with one element, which stays at index 0 and shows that LoadFromCsv appends.
        // The loaded elements are compared from index 1.
        back.AddLine(7, 7, 8, 8);
        back.LoadFromCsv(lines);
        ASSERT_EQ(back.Count(), 1 + l.Count()) << sep;
        EXPECT_EQ(back.GetRecord(0)->X1, 7) << "loading appends";
        for (int i = 0; i < l.Count(); ++i)
            ExpectSameElement(*l.GetRecord(i), *back.GetRecord(1 + i), i);
    }
}

TEST(ListCsv, ABadLineAddsNoElement) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 1);
    TStringList lines;
    l.DumpToCsv(lines);
    // This line has too few fields. Loading throws an Exception after the good first line has
    // already been added.
    lines.Add("Line,1,2");
    TBoardOutlineObjectList back;
    back.SetOwnsObjects(true);
    EXPECT_THROW(back.LoadFromCsv(lines), Exception);
    EXPECT_EQ(back.Count(), 1) << "the good line stays, the bad one adds nothing";
}
