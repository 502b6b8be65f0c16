// The tree views: in memory and in a Qt tree widget, filled the same way.
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/TreeView.h"
#include "platform/qt/QtTreeView.h"

namespace {

// Fill builds the same tree through the interface alone: Parts holds U1 (with Part Outline) and
// U2, and Placement sits beside Parts. A null parent adds a top-level node.
void Fill(ITreeView& view) {
    TTreeNode* parts = view.AddChild(nullptr, "Parts");
    TTreeNode* u1 = view.AddChild(parts, "U1");
    view.AddChild(u1, "Part Outline");
    view.AddChild(parts, "U2");
    view.AddChild(nullptr, "Placement");
}

} // namespace

TEST(TreeView, MemoryViewKeepsNodesInOrder) {
    TMemoryTreeView view;
    Fill(view);
    EXPECT_EQ(view.Top().ChildTexts(), (std::vector<std::string>{"Parts", "Placement"}));
    EXPECT_EQ(view.Top().Item(0).ChildTexts(), (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(view.Top().Item(0).Item(0).Item(0).Text(), "Part Outline");
    // A negative index throws EListError.
    EXPECT_THROW(view.Top().Item(-1), EListError);

    // Each view accepts only nodes it made itself. Passing a node from the other kind of view as a
    // parent throws in both directions.
    QTreeWidget widget;
    TQtTreeView qtView(&widget);
    TTreeNode* foreign = qtView.AddChild(nullptr, "x");
    EXPECT_THROW(view.AddChild(foreign, "y"), Exception);
    EXPECT_THROW(qtView.AddChild(view.AddChild(nullptr, "m"), "y"), Exception);
}

TEST(TreeView, QtViewFillsTheWidget) {
    QTreeWidget widget;
    TQtTreeView view(&widget);
    Fill(view);
    // The Qt view mirrors the same tree as widget items, with each node's text in column 0.
    ASSERT_EQ(widget.topLevelItemCount(), 2);
    QTreeWidgetItem* parts = widget.topLevelItem(0);
    EXPECT_EQ(parts->text(0).toStdString(), "Parts");
    ASSERT_EQ(parts->childCount(), 2);
    EXPECT_EQ(parts->child(0)->child(0)->text(0).toStdString(), "Part Outline");
    EXPECT_EQ(widget.topLevelItem(1)->text(0).toStdString(), "Placement");
}
