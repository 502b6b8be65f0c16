#pragma once
// ITreeView shown in a QTreeWidget: every node is an item of the widget with
// its text in the first column. The widget owns the items; the view keeps the
// node handles and must not outlive the widget.
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/TreeView.h"

class TQtTreeView : public ITreeView {
  public:
    explicit TQtTreeView(QTreeWidget* aWidget) : FWidget(aWidget) {}
    TTreeNode* AddChild(TTreeNode* aParent, const std::string& aText) override;

  private:
    class TQtTreeNode : public TTreeNode {
      public:
        explicit TQtTreeNode(QTreeWidgetItem* aItem) : Item(aItem) {}
        std::string Text() const override { return Item->text(0).toStdString(); }
        QTreeWidgetItem* Item;
    };
    QTreeWidget* FWidget;
    std::vector<std::unique_ptr<TQtTreeNode>> FNodes;
};
