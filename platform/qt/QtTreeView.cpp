/*
 * Adds a QTreeWidgetItem under the parent's item, or at the widget's top level, and keeps a handle
 * for it. The widget owns the item; the view owns the handle.
 */
#include "platform/qt/QtTreeView.h"

#include "platform/Exceptions.h"

TTreeNode* TQtTreeView::AddChild(TTreeNode* aParent, const std::string& aText) {
    QTreeWidgetItem* item = nullptr;
    const QStringList texts{QString::fromStdString(aText)};
    if (aParent) {
        auto* parent = dynamic_cast<TQtTreeNode*>(aParent);
        if (!parent) throw Exception("The parent node is not a node of a Qt tree view");
        item = new QTreeWidgetItem(parent->Item, texts);
    } else {
        item = new QTreeWidgetItem(FWidget, texts);
    }
    FNodes.push_back(std::make_unique<TQtTreeNode>(item));
    return FNodes.back().get();
}
