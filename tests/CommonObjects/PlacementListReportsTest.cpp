// The placement list shown as text and as a tree.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"
#include "tests/support/TestServices.h"

namespace {

// Gives the placement's outline one line and a name, so that it shows up in shape listings as
// "Name : <name> | ...".
void AddOutline(TIdfPartPlacementObject& p, const std::string& name) {
    p.OutlineList().AddLine(0, 0, 1, 0);
    p.OutlineList().ListName = name;
}

int CountLinesStarting(const TStringList& list, const std::string& start) {
    int n = 0;
    // rfind with a start position of 0 only matches at the beginning, so this counts the lines
    // that begin with start.
    for (const std::string& line : list)
        n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace

TEST(PlacementListReports, ShowListWithAndWithoutShapes) {
    TIdfPartPlacementObjectList list;
    TStringList lines;
    // An empty list produces no lines at all, not even the header.
    list.ShowList(true, lines);
    EXPECT_EQ(lines.Count(), 0);

    AddOutline(AddPlacement(list, "U1"), "OutlineU1");
    AddPlacement(list, "U2");
    list.SubAssemblyNameList().Add("U_SubAssy_1");
    // With the flag false, no shapes are listed: the output is the header, one line per placement
    // in list order, then the sub-assembly names.
    list.ShowList(false, lines);
    EXPECT_EQ(lines.ToVector(),
              (std::vector<std::string>{TIdfPartPlacementObject::ShowFields(), list.Items(0)->DisplayObject(),
                                        list.Items(1)->DisplayObject(), "U_SubAssy_1"}));

    TStringList memo;
    memo.Add("already there");
    // ListToMemo appends rather than replacing. The expected count is 1 existing line, plus 4
    // (header, two placements, sub-assembly), plus U1's shape lines, which come straight after
    // U1's own line.
    list.ListToMemo(memo);
    TStringList shapes;
    list.Items(0)->DisplayObjectShapesToList(shapes);
    ASSERT_EQ(memo.Count(), 1 + 4 + shapes.Count());
    EXPECT_EQ(memo[0], "already there");
    EXPECT_EQ(memo[2], list.Items(0)->DisplayObject());
    EXPECT_EQ(memo[3], "Name : OutlineU1 | Net :  | Comment : ");
    EXPECT_EQ(memo.Last(), "U_SubAssy_1");

    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    // The prompt text is expected to hold U2's line and the sub-assembly name before the question.
    // When the answer is mrYes, the clipboard gets the same full text that ShowList(false)
    // produced.
    prompts->ExpectMessage(mrYes,
                           list.Items(1)->DisplayObject() + "\r\nU_SubAssy_1\r\n\n\rCopy to Clipboard? ");
    list.DisplayList();
    EXPECT_EQ(clipboard->GetText(), lines.Text());
}

TEST(PlacementListReports, OutlinesStepLinesAndAssemblyDrawings) {
    TIdfPartPlacementObjectList list;
    AddOutline(AddPlacement(list, "U1", "SO8"), "First");
    // Packages are compared case-insensitively, so "so8" counts as SO8 and its outline is left
    // out.
    AddOutline(AddPlacement(list, "U2", "so8"), "Second"); // same package: not shown
    AddOutline(AddPlacement(list, "R1", "R0603"), "Third");
    TStringList outlines;
    list.ShowAllOutlinesToList(outlines);
    EXPECT_EQ(CountLinesStarting(outlines, "Name : "), 2);
    EXPECT_EQ(outlines.IndexOf("Name : Second | Net :  | Comment : "), -1);
    EXPECT_GE(outlines.IndexOf("Name : Third | Net :  | Comment : "), 0);

    list.Items(0)->fStepModel->Add("step of U1");
    list.Items(2)->fStepModel->Add("step of R1");
    TStringList stepLines;
    // No lines are produced while the list is not marked as holding STEP models, even though two
    // placements have models.
    list.ReportStepRotationsAndOffsets(stepLines);
    EXPECT_EQ(stepLines.Count(), 0); // the list says it holds no STEP models
    list.SetContainsStepModels(true);
    list.ReportStepRotationsAndOffsets(stepLines);
    // After SetContainsStepModels(true), each line has the form package=side, three offsets, three
    // rotations, then the source. Here all values are zero and the source is "Unknown". U2 adds no
    // line.
    EXPECT_EQ(stepLines.ToVector(),
              (std::vector<std::string>{"SO8=TOP,0,0,0,0,0,0,Unknown", "R0603=TOP,0,0,0,0,0,0,Unknown"}));

    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    // ShowStepFiles prompts with every model line joined by CRLF and, on mrYes, puts the same text
    // on the clipboard.
    prompts->ExpectMessage(mrYes, "step of U1\r\nstep of R1\r\n");
    list.ShowStepFiles();
    EXPECT_EQ(clipboard->GetText(), "step of U1\r\nstep of R1\r\n");

    list.Items(1)->fTopAssemblyElements->AddLine(0, 0, 1, 1);
    list.Items(1)->fTopAssemblyElements->ListName = "Drawing";
    TStringList drawings;
    // Only U2 has top-assembly elements, so its drawing is the only one listed and is the first
    // line.
    list.ShowAssemblyDrawingData(drawings);
    EXPECT_EQ(CountLinesStarting(drawings, "Name : "), 1);
    EXPECT_EQ(drawings[0], "Name : Drawing | Net :  | Comment : ");
}

// PopulateTreeView adds "Placement" and "Parts" under the given node. Placement lists the
// designators in list order, each with nodes for its shapes. Parts lists each package once,
// expected in the order R0603 then SO8, with its designators under it.
TEST(PlacementListReports, TreeViewOfPlacementsAndParts) {
    TIdfPartPlacementObjectList list;
    AddOutline(AddPlacement(list, "U2", "SO8"), "o");
    AddPlacement(list, "R1", "R0603");
    AddPlacement(list, "U1", "so8");
    TMemoryTreeView view;
    // A null parent makes "Board" a top-level node, which Top().Item(0) then fetches.
    TTreeNode* root = view.AddChild(nullptr, "Board");
    list.PopulateTreeView(view, root);
    const TMemoryTreeNode& board = view.Top().Item(0);
    ASSERT_EQ(board.ChildTexts(), (std::vector<std::string>{"Placement", "Parts"}));
    EXPECT_EQ(board.Item(0).ChildTexts(), (std::vector<std::string>{"U2", "R1", "U1"}));
    EXPECT_EQ(board.Item(0).Item(0).ChildTexts(), std::vector<std::string>{"Part Outline"});
    const TMemoryTreeNode& parts = board.Item(1);
    ASSERT_EQ(parts.ChildTexts(), (std::vector<std::string>{"R0603", "SO8"}));
    // "so8" is merged into "SO8": the first spelling seen names the node, and the designators keep
    // list order.
    EXPECT_EQ(parts.Item(1).ChildTexts(), (std::vector<std::string>{"U2", "U1"}));
}
