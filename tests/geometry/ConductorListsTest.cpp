// Conductor groups picked by side and by name, their reports, element counts
// and board-feature names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Classes.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// A group of outline lists; its first list carries the side and the name.
std::shared_ptr<TOutlineLists> Group(const std::string& aName, bool aTop, int aLists) {
    // Every list in a group gets the same name and side, plus a square of side 5 placed at x =
    // 10k.
    auto group = std::make_shared<TOutlineLists>();
    for (int k = 0; k < aLists; ++k) {
        auto list = NewList();
        list->ListName = aName;
        list->Top = aTop;
        AddSquare(*list, 10 * k, 0, 5);
        group->Add(list);
    }
    return group;
}

} // namespace

TEST(ConductorGroups, ByLayerMovesTheGroupsOfThatSide) {
    // input holds a top group, a bottom group, an empty group and a second top group, in that
    // order.
    TOutlineListGroups input, picked;
    const auto top1 = Group("Top1", true, 1), bottom = Group("Bottom", false, 2),
               top2 = Group("Top2", true, 3);
    const auto empty = std::make_shared<TOutlineLists>();
    for (const auto& g : {top1, bottom, empty, top2})
        input.Add(g);
    // Both top groups move into picked in their original order, as the same group objects with
    // their three lists intact. The bottom and empty groups remain in input, also in order.
    ASSERT_TRUE(TBoardOutlineObjectList::GetListsByLayer(true, input, picked));
    ASSERT_EQ(picked.Count(), 2);
    EXPECT_EQ(picked[0], top1);
    EXPECT_EQ(picked[1], top2);
    ASSERT_EQ(input.Count(), 2);
    EXPECT_EQ(input[0], bottom);
    EXPECT_EQ(input[1], empty);
    EXPECT_EQ(top2->Count(), 3);

    // With no top groups left the call returns false and changes nothing. Picking the bottom side
    // then finds the one remaining bottom group.
    TOutlineListGroups none;
    EXPECT_FALSE(TBoardOutlineObjectList::GetListsByLayer(true, input, none));
    EXPECT_EQ(input.Count(), 2);
    EXPECT_TRUE(TBoardOutlineObjectList::GetListsByLayer(false, input, none));
    EXPECT_EQ(none.Count(), 1);
}

TEST(ConductorGroups, ByNameCopiesMatchingGroupsAndStrokesTheirArcs) {
    TOutlineListGroups groups;
    // The GND group holds two squares plus a list carrying one circle, named "gnd pad".
    const auto gnd = Group("net_gnd", true, 2);
    auto disc = NewList();
    disc->ListName = "gnd pad";
    disc->AddCircle(0, 0, 10);
    gnd->Add(disc);
    groups.Add(gnd);
    groups.Add(Group("VCC", true, 1));
    groups.Add(std::make_shared<TOutlineLists>());

    TOutlineLists elements;
    // The upper-case id matches both "net_gnd" and "gnd pad", so all three lists are copied and
    // the VCC and empty groups add nothing. The circle's copy is stroked into lines.
    TBoardOutlineObjectList::GetConductorElementsByName(groups, "GND", 0.001, elements);
    ASSERT_EQ(elements.Count(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_NE(elements[k], (*gnd)[k]) << "copies, not the group's lists";
    EXPECT_EQ(elements[0]->ListName, "net_gnd");
    EXPECT_TRUE(elements[2]->ContainsLinesOnly());
    EXPECT_EQ(elements[2]->Count(), 24); // 15-degree chords
    EXPECT_EQ(disc->GetRecord(0)->Element, etCircle) << "the group keeps its circle";

    // The id itself is not upper-cased.
    TOutlineLists lower;
    TBoardOutlineObjectList::GetConductorElementsByName(groups, "gnd", 0.001, lower);
    EXPECT_EQ(lower.Count(), 0);
}

TEST(ConductorGroups, ReportsOneLinePerGroupWithItsSize) {
    TOutlineListGroups groups;
    groups.Add(Group("GND", true, 2));
    groups.Add(std::make_shared<TOutlineLists>());
    groups.Add(Group("VCC", false, 1));
    TStringList report;
    // Each non-empty group yields one line "name | list count", taken from its first list; the
    // empty group yields no line.
    TBoardOutlineObjectList::ReportConductorListsToStringList(groups, report);
    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report[0], "GND | 2");
    EXPECT_EQ(report[1], "VCC | 1");

    ScopedPrompts prompts;
    // ShowConductorLists shows the same lines joined by CRLF in one message, which the scripted
    // prompts answer with No.
    prompts->ExpectMessage(mrNo, "GND | 2\r\nVCC | 1");
    TBoardOutlineObjectList::ShowConductorLists(groups);
}

TEST(ElementReport, CountsLinesArcsAndCirclesWithTheCopyOffer) {
    auto list = NewList();
    AddSquare(*list, 0, 0, 5);
    AddArcByAngles(*list, 0, 0, 5, 0, 90);
    AddArcByAngles(*list, 0, 0, 5, 90, 180);
    ScopedPrompts prompts;
    // The square's four lines and the two arcs are counted by kind. Answering No declines the copy
    // offer named in the test.
    prompts->ExpectMessage(mrNo, "Lines : 4\r\nArcs : 2\r\nCircles : 0");
    list->ReportElementCount();
}

TEST(FeatureName, SideFollowedByTheListName) {
    TBoardOutlineObjectList list;
    list.ListName = "Keepout1";
    list.Top = false;
    // The feature name is "Top" or "Bottom", chosen by Top, followed by ListName.
    EXPECT_EQ(list.BuildSpecialPcbFeatureName(), "BottomKeepout1");
    list.Top = true;
    EXPECT_EQ(list.BuildSpecialPcbFeatureName(), "TopKeepout1");
}
