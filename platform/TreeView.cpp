/*
 * Builds the in-memory tree. The view's unnamed root holds the top nodes, and each node owns its
 * children through unique pointers, so a node's address stays fixed while more children are added.
 */
#include "platform/TreeView.h"

#include "platform/Exceptions.h"

TMemoryTreeNode& TMemoryTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return *FChildren[static_cast<size_t>(index)];
}

TMemoryTreeNode& TMemoryTreeNode::AddChild(const std::string& aText) {
    FChildren.push_back(std::make_unique<TMemoryTreeNode>(aText));
    return *FChildren.back();
}

std::vector<std::string> TMemoryTreeNode::ChildTexts() const {
    std::vector<std::string> texts;
    for (const auto& child : FChildren)
        texts.push_back(child->Text());
    return texts;
}

TTreeNode* TMemoryTreeView::AddChild(TTreeNode* aParent, const std::string& aText) {
    // A null parent means the unnamed root. Any other parent must be a TMemoryTreeNode, or the
    // cast yields null and the call throws.
    auto* parent = aParent ? dynamic_cast<TMemoryTreeNode*>(aParent) : &FRoot;
    if (!parent) throw Exception("The parent node is not a node of an in-memory tree view");
    return &parent->AddChild(aText);
}
