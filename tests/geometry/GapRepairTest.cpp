// Closing small gaps loop by loop, the pair gap wrappers and gap counters.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// A square whose every corner is off by 0.001 in x.
TBoardOutlineObjectListPtr OffSquare() {
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    l->AddLine(10.001, 0, 10, 10);
    l->AddLine(10.001, 10, 0, 10);
    l->AddLine(0.001, 10, 0, 0.001);
    l->GetRecord(3)->X2 = -0.001;
    l->GetRecord(3)->Y2 = 0;
    return l;
}

TEST(CorrectEndPoints, ClosesWithinTheToleranceOnly) {
    auto l = OffSquare();
    ASSERT_TRUE(l->CorrectEndPoints(0.01));
    ASSERT_EQ(l->Count(), 4);
    ExpectClosedChainOfLines(*l);
    auto tight = OffSquare();
    const auto before = Coordinates(*tight);
    EXPECT_FALSE(tight->CorrectEndPoints(0.0001));
    EXPECT_EQ(Coordinates(*tight), before);
}

TEST(CorrectEndPoints, ArcPairs) {
    // Circles about (0, 0) and (11, 0) of radius 5 do not meet.
    auto apart = NewList();
    AddArcByAngles(*apart, 0, 0, 5, 90, 0, true);
    AddArcByAngles(*apart, 11, 0, 5, 180, 90, true);
    apart->AddLine(11, 5, 0, 5);
    apart->CorrectEndPoints(2);
    bool found = false;
    for (const auto& o : *apart)
        if (o->Comment == "Arcs do not intersect : 0,0 | 11,0") found = true;
    EXPECT_TRUE(found);

    // Two concentric arcs have no joint: the pair stays open and unchanged.
    auto concentric = NewList();
    concentric->AddArcExt(5, 0, 0, 5, 0, 0, 5, 0, 90, false);
    concentric->AddArcExt(0, 5.001, -5.001, 0, 0, 0, 5.001, 90, 180, false);
    concentric->AddLine(-5.001, 0, 5, 0);
    const auto before = Coordinates(*concentric);
    EXPECT_FALSE(concentric->CorrectEndPoints(0.01));
    EXPECT_EQ(Coordinates(*concentric), before);
    EXPECT_EQ(concentric->GetRecord(0)->Comment, "");

    // Nor do circles one inside the other (centres 1 apart, radii 5 and
    // 3.9), though the ends lie within the tolerance: the point the
    // intersection gives them on the centre line, (5.395, 0), is on neither
    // circle, and the pair stays open.
    auto nested = NewList();
    AddArcByAngles(*nested, 0, 0, 5, 180, 360);
    AddArcByAngles(*nested, 1, 0, 3.9, 0, 180);
    nested->AddLine(nested->GetRecord(1)->X2, nested->GetRecord(1)->Y2, nested->GetRecord(0)->X1,
                    nested->GetRecord(0)->Y1);
    const auto nestedBefore = Coordinates(*nested);
    EXPECT_FALSE(nested->CorrectEndPoints(0.5));
    EXPECT_EQ(Coordinates(*nested), nestedBefore);

    // Intersecting circles meet at the intersection near the first arc's end.
    auto meeting = NewList();
    AddArcByAngles(*meeting, 0, 0, 5, 270, 36.87);
    AddArcByAngles(*meeting, 8, 0, 5, 143.13, 270);
    meeting->AddLine(8, -5, 0, -5);
    ASSERT_TRUE(meeting->CorrectEndPoints(0.01));
    bool joint = false;
    for (const auto& o : *meeting)
        if (o->Element == etArc && ((o->X2 == 4 && o->Y2 == 3) || (o->X1 == 4 && o->Y1 == 3))) joint = true;
    EXPECT_TRUE(joint);
}

TEST(CloseGapsInSingleShapeList, OpenPairsCounted) {
    auto l = NewList();
    l->AddLine(0, 0, 10, 0);
    l->AddLine(10.001, 0, 10, 10);
    l->AddLine(10, 10, 0, 0);
    EXPECT_EQ(TBoardOutlineObjectList::CloseGapsInSingleShapeList(*l, 0.01), 0);
    ExpectClosedChainOfLines(*l);
    TBoardOutlineObjectList one;
    one.AddLine(0, 0, 1, 1);
    EXPECT_EQ(TBoardOutlineObjectList::CloseGapsInSingleShapeList(one, 0.01), 0);
}

TEST(FixSingleShapeAndReCalculateEndPoints, ListKeptWhenTheyCannotClose) {
    auto fixable = NewList();
    fixable->AddLine(0, 0, 10, 0);
    fixable->AddLine(10.001, 0, 10, 10);
    fixable->AddLine(10, 10, 0, 0.001);
    EXPECT_EQ(fixable->FixSingleShape(0.01), 0);
    ExpectClosedChainOfLines(*fixable);

    auto open = NewList();
    open->AddLine(0, 0, 10, 0);
    open->AddLine(10.5, 0, 10, 10);
    open->AddLine(10, 10, 0, 0);
    const auto before = Coordinates(*open);
    EXPECT_GT(open->FixSingleShape(0.01), 0);
    EXPECT_EQ(Coordinates(*open), before);

    // One gap that closes beside one that stays open: the list is replaced
    // only when every gap closed, so the closable one stays as it was too.
    auto half = NewList();
    half->AddLine(0, 0, 10, 0);
    half->AddLine(10.5, 0, 10, 10);
    half->AddLine(10, 10.001, 0, 0);
    const auto halfBefore = Coordinates(*half);
    EXPECT_EQ(half->FixSingleShape(0.01), 1);
    EXPECT_EQ(Coordinates(*half), halfBefore);
    EXPECT_FALSE(open->ReCalculateEndPoints(0.01));
    EXPECT_EQ(Coordinates(*open), before);

    auto two = NewList();
    AddSquare(*two, 0, 0, 1);
    two->GetRecord(1)->X1 = 1.001;
    AddSquare(*two, 5, 5, 1);
    ASSERT_TRUE(two->ReCalculateEndPoints(0.01));
    EXPECT_EQ(two->Count(), 8);
    EXPECT_EQ(two->GetRecord(1)->X1, two->GetRecord(0)->X2);
}

TEST(GapCounters, SimpleMarksAndExtendedShows) {
    auto closed = NewList();
    AddSquare(*closed, 0, 0, 1);
    EXPECT_EQ(closed->CheckForGapsSimple(0.001), 0);
    for (const auto& o : *closed)
        EXPECT_FALSE(o->IsVia);
    auto gap = NewList();
    AddSquare(*gap, 0, 0, 1);
    gap->GetRecord(2)->X1 = 1.5;
    gap->GetRecord(3)->Y1 = 0.75;
    EXPECT_EQ(gap->CheckForGapsSimple(0.001), 2);
    EXPECT_TRUE(gap->GetRecord(1)->IsVia);
    EXPECT_TRUE(gap->GetRecord(2)->IsVia);
    EXPECT_FALSE(gap->GetRecord(0)->IsVia);

    ScopedPrompts prompts;
    prompts->ExpectShowMessage("0.5 ; 0");
    prompts->ExpectShowMessage("0 ; 0.25");
    EXPECT_EQ(gap->CheckForGapsExtended(0.001), 2);
    TBoardOutlineObjectList one;
    one.AddLine(0, 0, 1, 0);
    EXPECT_EQ(one.CheckForGapsExtended(0.001), 0);
}

} // namespace
