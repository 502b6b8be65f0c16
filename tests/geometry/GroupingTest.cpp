// Outline lists split into groups, and lists of lists regrouped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// Squares of side 5, 10 apart along x, the k-th labelled labels[k].
void AddLabelledSquares(TBoardOutlineObjectList& l, std::vector<int> labels) {
    for (std::size_t k = 0; k < labels.size(); ++k) {
        // first records where this square starts, so only its four records get labels[k].
        const int first = l.Count();
        AddSquare(l, 10.0 * k, 0, 5);
        for (int i = first; i < l.Count(); ++i)
            l.GetRecord(i)->LoopLabel = labels[k];
    }
}

} // namespace

TEST(Grouping, ByLoopLabelCopiesEachLoop) {
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    list.BodyHeight = 1.6;
    list.Top = false;
    AddLabelledSquares(list, {0, 1, 2});

    TOutlineLists loops;
    // One list is made for each label present, NumLoops is set to that count, and true is
    // returned.
    EXPECT_TRUE(list.GroupByLoopLabel(loops));
    ASSERT_EQ(loops.Count(), 3);
    EXPECT_EQ(list.NumLoops, 3);
    for (int k = 0; k < 3; ++k) {
        const auto& loop = *loops[k];
        ASSERT_EQ(loop.Count(), 4) << k;
        EXPECT_TRUE(loop.OwnsObjects());
        EXPECT_EQ(loop.GetRecord(0)->X1, 10.0 * k) << "loop " << k << " in label order";
        // Each copy's LoopLabel is reset to 0, even in loops 1 and 2, while the source keeps its
        // labels.
        EXPECT_EQ(loop.GetRecord(3)->LoopLabel, 0);
        EXPECT_NE(loop.GetRecord(0), list.GetRecord(4 * k)) << "copies, not the same elements";
        // The list properties BodyHeight and Top are carried over to every loop list.
        EXPECT_EQ(loop.BodyHeight, 1.6);
        EXPECT_FALSE(loop.Top);
    }
    EXPECT_EQ(list.Count(), 12);
    EXPECT_EQ(list.GetRecord(11)->LoopLabel, 2) << "the source keeps its labels";
}

TEST(Grouping, ByLoopLabelEdgeCases) {
    // A label without elements gives no (empty) list.
    TBoardOutlineObjectList gap;
    gap.SetOwnsObjects(true);
    // Labels 0 and 2 leave label 1 with no elements, so two lists come out, not three.
    AddLabelledSquares(gap, {0, 2});
    TOutlineLists loops;
    EXPECT_TRUE(gap.GroupByLoopLabel(loops));
    EXPECT_EQ(NamesAndCounts(loops), (std::vector<std::string>{":4", ":4"}));

    // Nothing to split: no list, False.
    TBoardOutlineObjectList empty;
    TOutlineLists none;
    EXPECT_FALSE(empty.GroupByLoopLabel(none));
    EXPECT_EQ(none.Count(), 0);

    // Loops out of label order: each loop is gathered wherever it stands,
    // and the lists follow the labels.
    TBoardOutlineObjectList unordered;
    unordered.SetOwnsObjects(true);
    // The first square gets label 1 and the second label 0, so list 0 holds the square at x 10.
    AddLabelledSquares(unordered, {1, 0});
    TOutlineLists both;
    EXPECT_TRUE(unordered.GroupByLoopLabel(both));
    ASSERT_EQ(NamesAndCounts(both), (std::vector<std::string>{":4", ":4"}));
    EXPECT_EQ(both[0]->GetRecord(0)->X1, 10) << "label 0 first: the loop listed second";
}

namespace {

// An owning list of `shapes` squares of side 5, 10 apart along x.
TBoardOutlineObjectListPtr Squares(const std::string& name, int shapes, double y = 0) {
    auto list = NewList();
    list->ListName = name;
    for (int k = 0; k < shapes; ++k)
        AddSquare(*list, 10.0 * k, y, 5);
    return list;
}

// An owning list of `count` circles of radius 0.2, 1 apart along x.
TBoardOutlineObjectListPtr Circles(const std::string& name, int count) {
    auto list = NewList();
    list->ListName = name;
    for (int k = 0; k < count; ++k)
        list->AddCircle(k, 0, 0.2);
    return list;
}

} // namespace

TEST(Grouping, GroupListTakesShapesAGroupAtATime) {
    auto list = Squares("name", 7);
    list->AttributeName = "attr";
    list->BodyHeight = 0.035;
    TOutlineLists groups;
    // 7 squares taken 3 shapes at a time give 3, 3 and 1 squares, which is 12, 12 and 4 records.
    // The groups take suffixes _1 to _3 on both ListName and AttributeName.
    ASSERT_TRUE(list->GroupList(0.01, 3, groups));
    EXPECT_EQ(NamesAndCounts(groups), (std::vector<std::string>{"name_1:12", "name_2:12", "name_3:4"}));
    EXPECT_EQ(groups[2]->AttributeName, "attr_3");
    EXPECT_EQ(groups[1]->BodyHeight, 0.035);
    EXPECT_TRUE(groups[0]->OwnsObjects());
    EXPECT_EQ(groups[1]->GetRecord(0)->X1, 30) << "the fourth shape opens the second group";
    EXPECT_EQ(list->Count(), 28) << "the list keeps its elements";

    // Nothing is appended when the group size does not split the list or
    // when no shape can be built (three lines that meet nowhere).
    TOutlineLists none;
    // A group size of 28 holds all 7 shapes in one group, and 0 gives no groups; both return false
    // and add nothing to none.
    EXPECT_FALSE(list->GroupList(0.01, 28, none));
    EXPECT_FALSE(list->GroupList(0.01, 0, none));
    TBoardOutlineObjectList open;
    open.SetOwnsObjects(true);
    open.AddLine(0, 0, 1, 0);
    open.AddLine(5, 5, 6, 5);
    open.AddLine(9, 0, 9, 3);
    EXPECT_FALSE(open.GroupList(0.01, 1, none));
    EXPECT_EQ(none.Count(), 0);
}

TEST(Grouping, GroupListsSimpleMovesElementsInRuns) {
    auto list = Circles("name", 25);
    list->Top = false;
    const TOutlineObjectPtr eleventh = list->GetRecord(10);
    TOutlineLists groups;
    // 25 circles in runs of 10 give 10, 10 and 5. The names get bare digits with no underscore,
    // the records are moved in order, and the source is left empty.
    EXPECT_TRUE(list->GroupListsSimple(10, groups));
    EXPECT_EQ(NamesAndCounts(groups), (std::vector<std::string>{"name1:10", "name2:10", "name3:5"}));
    EXPECT_EQ(groups[1]->GetRecord(0), eleventh) << "moved, in order";
    EXPECT_FALSE(groups[2]->Top);
    EXPECT_EQ(list->Count(), 0);

    TBoardOutlineObjectList empty;
    TOutlineLists none;
    EXPECT_FALSE(empty.GroupListsSimple(10, none));
    auto kept = Circles("kept", 3);
    // A run size of 0 returns false and leaves all 3 circles in the source.
    EXPECT_FALSE(kept->GroupListsSimple(0, none));
    EXPECT_EQ(kept->Count(), 3);
}

TEST(Grouping, GroupListsInListsConcatenatesCopies) {
    TOutlineLists inputs;
    for (int k = 0; k < 5; ++k)
        inputs.Add(Squares(k == 0 ? "trace" : "other", 1, 10.0 * k));
    inputs[0]->AttributeName = "attr";
    TOutlineLists groups;
    // Five one-square lists taken two at a time give groups of 8, 8 and 4 records. Every group is
    // named after the first input with a zero-based suffix, ParameterValue holds the base name,
    // and AttributeName gets the suffix starting at _1.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupListsInLists(2, inputs, groups));
    EXPECT_EQ(NamesAndCounts(groups), (std::vector<std::string>{"trace_0:8", "trace_1:8", "trace_2:4"}));
    EXPECT_EQ(groups[1]->ParameterValue, "trace");
    EXPECT_EQ(groups[1]->AttributeName, "attr_1");
    // The third group holds only the fifth input, whose square sits at y 40.
    EXPECT_EQ(groups[2]->GetRecord(0)->Y1, 40);
    // The inputs keep their records, so the groups hold copies.
    EXPECT_EQ(inputs[4]->Count(), 4);
    // A size of 0 returns false and appends nothing; the count stays 3.
    EXPECT_FALSE(TBoardOutlineObjectList::GroupListsInLists(0, inputs, groups));
    EXPECT_EQ(groups.Count(), 3);
}

TEST(Grouping, TraceConductorPadAndViaListsAreSplit) {
    TOutlineLists lists;
    lists.Add(Squares("Board", 2));
    lists.Add(Squares("TopTraces", 7));
    lists.Add(Circles("Vias", 60));
    lists.Add(Squares("cond", 2));
    lists.Add(Squares("Pads", 1)); // 4 elements: fewer than 50 shapes, kept whole
    const auto board = lists[0];
    // Each split list is replaced in place by its groups. TopTraces' 7 squares go in groups of 3
    // shapes, Vias' 60 circles in runs of 50 and 10, and cond's 2 squares in a single group named
    // cond_1.
    TBoardOutlineObjectList::HandleIdfTraceOrConductorGrouping(0.01, 3, lists);
    EXPECT_EQ(NamesAndCounts(lists),
              (std::vector<std::string>{"Board:8", "TopTraces_1:12", "TopTraces_2:12", "TopTraces_3:4",
                                        "Vias_1:50", "Vias_2:10", "cond_1:8", "Pads:4"}));
    EXPECT_NE(lists[0], board) << "an owning copy";
    EXPECT_TRUE(lists[0]->OwnsObjects());
}

TEST(Grouping, GroupPolygonsKeepsVoidsAfterTheirPolygon) {
    TOutlineLists lists;
    lists.Add(Squares("polygon1", 1));
    lists.Add(Squares("void", 1));
    lists.Add(Squares("polygon2", 1));
    lists[0]->IsAltiumPolygon = true;
    lists[1]->IsAltiumPolygonHole = true;
    lists[2]->IsAltiumPolygon = true;
    const auto first = lists[0];
    // The void stays right after polygon1. The lists are replaced by new ones that keep the
    // polygon flag.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupPolygons(lists));
    EXPECT_EQ(NamesAndCounts(lists), (std::vector<std::string>{"polygon1:4", "void:4", "polygon2:4"}));
    EXPECT_NE(lists[0], first);
    EXPECT_TRUE(lists[0]->IsAltiumPolygon);
}

TEST(Grouping, ByLayerNameInSortedOrderIgnoringCase) {
    TOutlineLists lists;
    lists.Add(Squares("a", 1));
    lists.Add(Squares("b", 1, 20));
    lists.Add(Squares("c", 2, 40));
    lists.Add(NewList());
    lists[0]->LayerName = "Top";
    lists[0]->BodyHeight = 3;
    lists[1]->LayerName = "bottom";
    lists[2]->LayerName = "TOP";
    lists[3]->LayerName = "Mid"; // an empty list makes no group
    // "Top" and "TOP" merge into one group of 4 + 8 = 12 records and "bottom" comes first. Each
    // group takes the properties of its first list, so BodyHeight is 3.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupListsByLayerName(lists));
    ASSERT_EQ(NamesAndCounts(lists), (std::vector<std::string>{"b:4", "a:12"}));
    const auto& top = *lists[1];
    EXPECT_EQ(top.BodyHeight, 3);
    EXPECT_EQ(top.GetRecord(3)->LoopLabel, 0);
    // Within a layer group, LoopLabel is the index of the source list in that layer: records 0 to
    // 3 come from a, and records 4 to 11 from c.
    EXPECT_EQ(top.GetRecord(4)->LoopLabel, 1) << "the layer's second list";
    EXPECT_EQ(top.GetRecord(4)->Y1, 40);
    EXPECT_EQ(top.GetRecord(11)->LoopLabel, 1);
}

TEST(Grouping, ByColourAndByNetIntoGroupsOfLists) {
    TOutlineLists lists;
    for (const char* colour : {"red", "Blue", "RED", ""}) {
        lists.Add(Squares(colour, 1));
        lists.Last()->ListComment = colour;
    }
    const auto red = lists[0];
    TOutlineListGroups groups;
    // Colours are read from ListComment and compared ignoring case, which gives three groups: red,
    // Blue and the empty string. The lists are moved out, leaving the input empty.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupListsByColourStr(lists, groups));
    EXPECT_EQ(lists.Count(), 0);
    ASSERT_EQ(groups.Count(), 3);
    EXPECT_EQ(NamesAndCounts(*groups[2]), (std::vector<std::string>{"RED:4", "red:4"})) << "last first";
    EXPECT_EQ(groups[2]->First()->ListComment, "red");
    EXPECT_EQ(groups[2]->Items(1), red) << "moved, not copied";
    // There are 4 lists of 4 records each, so 16 elements in all.
    EXPECT_EQ(TBoardOutlineObjectList::CountListsInLists(groups), 4);
    EXPECT_EQ(TBoardOutlineObjectList::CountElementsInListsInLists(groups), 16);

    // By net: the outer shape of each net comes first and takes its name.
    TOutlineLists nets;
    nets.Add(Squares("inner", 1, 2));
    nets.Add(Squares("v", 1, 100));
    auto outer = NewList();
    outer->ListName = "outer";
    AddSquare(*outer, -10, -10, 30);
    nets.Add(outer);
    nets[0]->ListNetName = "GND";
    nets[1]->ListNetName = "VCC";
    nets[2]->ListNetName = "gnd";
    TOutlineListGroups byNet;
    // "GND" and "gnd" fall in one group. The 30-wide outer square, which encloses inner, is placed
    // first and takes the net name as its ListName, and the VCC list is renamed the same way.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupListsByNetName(nets, byNet));
    ASSERT_EQ(byNet.Count(), 2);
    ASSERT_EQ(byNet[0]->Count(), 2);
    EXPECT_EQ(byNet[0]->First(), outer);
    EXPECT_EQ(outer->ListName, "GND");
    EXPECT_EQ(NamesAndCounts(*byNet[1]), (std::vector<std::string>{"VCC:4"}));
}

TEST(Grouping, ByNetNameForExtrusionGivesOneListPerNet) {
    TOutlineLists lists;
    // An empty collection returns false.
    EXPECT_FALSE(TBoardOutlineObjectList::GroupListsByNetNameForExtrusion(lists));
    lists.Add(Squares("a", 1));
    lists.Add(Squares("b", 1, 20));
    lists.Add(Squares("c", 1, 40));
    lists[0]->ListNetName = "VCC";
    lists[0]->BodyHeight = 0.07;
    lists[1]->ListNetName = "GND";
    lists[2]->ListNetName = "VCC";
    lists.Add(Squares("no net", 1, 60));
    const TOutlineObjectPtr moved = lists[2]->GetRecord(0);
    // The two VCC lists merge into one list of 8 that keeps the first list's BodyHeight and places
    // second. The list with no net stays in front and GND comes next.
    EXPECT_TRUE(TBoardOutlineObjectList::GroupListsByNetNameForExtrusion(lists));
    ASSERT_EQ(NamesAndCounts(lists), (std::vector<std::string>{"no net:4", "GND:4", "VCC:8"}));
    EXPECT_EQ(lists[1]->BodyHeight, 0.07) << "the first list's properties";
    EXPECT_EQ(lists[1]->ListNetName, "GND");
    EXPECT_EQ(lists[2]->GetRecord(4), moved);
    // Merged records are moved, not copied, and records from a net's second list carry LoopLabel
    // 1.
    EXPECT_EQ(lists[2]->GetRecord(4)->LoopLabel, 1);
}

TEST(Grouping, ByElementNetName) {
    auto list = Circles("pads", 5);
    const char* netsOf[] = {"B", "A", "", "a", "B"};
    for (int i = 0; i < 5; ++i)
        list->GetRecord(i)->NetName = netsOf[i];
    TOutlineLists lists;
    // The element with an empty net makes the call return false, yet lists are still filled. A and
    // a share a list that comes before B.
    EXPECT_FALSE(list->GroupByNetName(lists)) << "one element has no net";
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->ListNetName, "A");
    ASSERT_EQ(lists[0]->Count(), 2) << "A and a";
    // The A list holds circles 1 and 3, and the B list holds circles 0 and 4, so their second
    // records sit at x 3 and x 4.
    EXPECT_EQ(lists[0]->GetRecord(1)->xc, 3);
    EXPECT_EQ(lists[1]->GetRecord(1)->xc, 4);
    EXPECT_EQ(list->Count(), 5) << "the list keeps its elements";

    list->GetRecord(2)->NetName = "C";
    TOutlineLists all;
    EXPECT_TRUE(list->GroupByNetName(all));
    EXPECT_TRUE(list->ListsHoldAllElements(all));
    EXPECT_EQ(TBoardOutlineObjectList::CountElementsinLists(all), 5);

    // Extracting one net moves its elements out of the list.
    TOutlineLists one;
    // The match ignores case, so "b" takes both B circles out of the list, leaving 3. The new list
    // is named after the source.
    EXPECT_TRUE(list->ExtractElementsOfNet("b", one));
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(one[0]->ListName, "pads");
    // An unknown net returns false and appends nothing.
    EXPECT_FALSE(list->ExtractElementsOfNet("none", one));
    EXPECT_EQ(one.Count(), 1);
}

TEST(Grouping, GroupBodiesMergesLikeBodies) {
    struct Case {
        const char* name;
        double height;
        double opacity;
        bool cylinder;
        int groups;
    };
    const Case cases[] = {
        {"heights 50 apart", 50, 1.0, false, 1},
        {"heights 150 apart", 150, 1.0, false, 2},
        {"other opacity", 0, 0.5, false, 2},
        {"a cylinder", 0, 1.0, true, 2},
    };
    for (const Case& c : cases) {
        TOutlineLists bodies;
        bodies.Add(Squares("first", 1));
        auto second = Squares("second", 1, 20);
        if (c.cylinder) {
            // The squares are replaced by one circle marked etCylinder.
            second->Clear();
            second->AddCircle(0, 0, 1);
            second->GetRecord(0)->Element = etCylinder;
        }
        second->BodyHeight = c.height;
        second->Opacity = c.opacity;
        bodies.Add(second);
        bodies.Add(Squares("third", 1, 40));
        bodies[2]->BodyHeight = 500;
        // The second body merges into the first when it is 50 apart in height, giving 8 records.
        // It stays separate at 150 apart, with another opacity, or when it is a cylinder. The
        // third, at height 500, is never merged.
        TBoardOutlineObjectList::GroupBodies(bodies);
        ASSERT_EQ(bodies.Count(), c.groups + 1) << c.name;
        EXPECT_EQ(bodies[0]->ListName, "first") << c.name;
        EXPECT_EQ(bodies[0]->Count(), c.groups == 1 ? 8 : 4) << c.name;
        if (c.groups == 2) {
            EXPECT_EQ(bodies[1]->ListName, "second") << c.name;
        }
        EXPECT_EQ(bodies.Last()->ListName, "third") << c.name;
    }
}
