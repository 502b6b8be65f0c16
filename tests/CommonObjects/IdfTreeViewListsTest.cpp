// The model described for a tree view, and the board file's header list.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

using TNodes = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Each node's text with its child texts (a line without a child list has none).
TNodes Nodes(const TStringList& lists) {
    // Each line's attached object is read as a child TStringList; a line with none gives an empty
    // child list, so plain lines and childless nodes compare alike.
    TNodes nodes;
    for (int i = 0; i < lists.Count(); ++i) {
        const auto children = lists.ObjectAs<TStringList>(i);
        nodes.emplace_back(lists[i], children ? children->ToVector() : std::vector<std::string>{});
    }
    return nodes;
}

// A board with three circular cut-outs, a plated pin hole, two non-plated
// tooling holes and two placements; the library has both packages.
const char* const Board = R"(.HEADER
BOARD_FILE 3.0 "Tree Test" 2026/05/06.07:08:09 1
tree_board MM
.END_HEADER
.BOARD_OUTLINE MCAD
1.6
0 0.0 0.0 0
0 50.0 0.0 0
0 50.0 40.0 0
0 0.0 40.0 0
0 0.0 0.0 0
1 10.0 10.0 0
1 12.0 10.0 360
2 20.0 10.0 0
2 22.0 10.0 360
3 30.0 10.0 0
3 32.0 10.0 360
.END_BOARD_OUTLINE
.DRILLED_HOLES
1.0 5.0 30.0 PTH BOARD PIN ECAD
2.0 45.0 35.0 NPTH BOARD TOOL MCAD
2.0 45.0 5.0 NPTH BOARD TOOL MCAD
.END_DRILLED_HOLES
.PLACEMENT
RES_0603 10k R1
10.0 25.0 0.0 0.0 TOP PLACED
SOIC8 "LM 358" U1
30.0 25.0 0.0 90.0 BOTTOM PLACED
.END_PLACEMENT
)";

// Both packages placed on Board, RES_0603 and SOIC8, have an ELECTRICAL entry here, so each gets a
// package node.
const char* const Library = R"(.HEADER
LIBRARY_FILE 3.0 "Tree Test" 2026/05/06.07:08:09 1
.END_HEADER
.ELECTRICAL
RES_0603 10k MM 0.5
0 -0.8 -0.4 0
0 0.8 -0.4 0
0 0.8 0.4 0
0 -0.8 0.4 0
0 -0.8 -0.4 0
.END_ELECTRICAL
.ELECTRICAL
SOIC8 "LM 358" MM 1.75
0 -2.5 -2.0 0
0 2.5 -2.0 0
0 2.5 2.0 0
0 -2.5 2.0 0
0 -2.5 -2.0 0
.END_ELECTRICAL
)";

} // namespace

TEST(IdfTreeViewLists, EmptyModelGivesTheTwoFixedNodesOnly) {
    TIdfFile idf;
    TStringList lists;
    // With no sections only the MiscOutlinesId and PcbFeaturesId nodes appear, both without
    // children.
    idf.PopulateTreeViewLists(lists);
    EXPECT_EQ(Nodes(lists), (TNodes{{"MiscOutlinesId", {}}, {"PcbFeaturesId", {}}}));
    TStringList header;
    // Without a HEADER section no header lines are produced.
    idf.BoardFileHeaderToList(header);
    EXPECT_EQ(header.Count(), 0);
}

TEST(IdfTreeViewLists, BoardCutOutsHolesComponentsAndPackages) {
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadTexts(idf, dir, Board, Library)) << idf.ErrorLog().Text();
    TStringList lists;
    // The existing "kept" line stays first: the call appends after what the list already holds.
    lists.Add("kept");
    idf.PopulateTreeViewLists(lists);
    // Board outline loops 1 to 3 become CutOut_0 to CutOut_2, joined into one comma-separated
    // child; each component child pairs designator and package, as in R1=RES_0603.
    EXPECT_EQ(Nodes(lists), (TNodes{
                                {"kept", {}},
                                {"BoardOutline", {"BoardOutline"}},
                                {"CutOuts", {"CutOut_0,CutOut_1,CutOut_2"}},
                                {"Holes", {"PlatedPinHoles:0=1", "NonPlatedToolHoles:1=4"}},
                                {"MiscOutlinesId", {}},
                                {"PcbFeaturesId", {}},
                                {"Components", {"R1=RES_0603", "U1=SOIC8"}},
                                {"RES_0603", {"RES_0603"}},
                                {"SOIC8", {"SOIC8"}},
                            }));
}

TEST(IdfTreeViewLists, MiscOutlinesAndPcbFeaturesWithTheirSides) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "features3.emn")) << idf.ErrorLog().Text();
    TStringList lists;
    idf.PopulateTreeViewLists(lists);
    const TNodes nodes = Nodes(lists);
    // Only three nodes are expected from this fixture: the board outline and the two fixed nodes.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].first, "BoardOutline");
    // A region named with a blank stays one child.
    EXPECT_EQ(nodes[1],
              (std::pair<std::string, std::vector<std::string>>{
                  "MiscOutlinesId",
                  {"RouteKeepout_1=Bottom", "RouteKeepout_2=Top", "PlaceKeepout_1=Top", "ViaKeepout_1=Top",
                   "Power Group=Top", "PlaceOutline_1=Top", "RouteOutline_1=Top", "OtherOutline_1=Bottom"}}));
    EXPECT_EQ(nodes[2], (std::pair<std::string, std::vector<std::string>>{
                            "PcbFeaturesId", {"TopPads=Top", "TopNotesText=Top"}}));
}

TEST(IdfTreeViewLists, MiscOutlineNamesByKind) {
    TStringList all;
    for (const char* name : {"RouteKeepout_1", "PlaceKeepout_1", "RouteKeepout_2", "Board"})
        all.Add(name);
    TStringList target;
    // Only names of the route keepout kind are copied, in their order; "PlaceKeepout_1" and
    // "Board" are left out.
    TIdfFile::PopulateMiscOutlineTreeViewStringListsByType(stROUTE_KEEPOUT, all, target);
    EXPECT_EQ(target.ToVector(), (std::vector<std::string>{"RouteKeepout_1", "RouteKeepout_2"}));
}

TEST(IdfTreeViewLists, BoardFileHeaderOfBoardAndPanel) {
    TIdfFile board;
    ASSERT_TRUE(LoadFixture(board, "features3.emn"));
    TStringList lines;
    // Each header field becomes a Name=Value line.
    board.BoardFileHeaderToList(lines);
    EXPECT_EQ(lines.ToVector(),
              (std::vector<std::string>{"BoardName=feature_board", "Type=Board File", "Source=Feature Test",
                                        "Date=2026/03/04.05:06:07", "Version=3"}));

    TIdfFile panel;
    ASSERT_TRUE(LoadFixture(panel, "panel3.emn"));
    TStringList panelLines;
    panel.BoardFileHeaderToList(panelLines);
    ASSERT_EQ(panelLines.Count(), 5);
    EXPECT_EQ(panelLines[0], "BoardName=test panel");
    // A panel header gives the type "Panel File" in place of "Board File".
    EXPECT_EQ(panelLines[1], "Type=Panel File");
}
