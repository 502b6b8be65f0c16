#pragma once
// The tree view that placements and lists describe themselves into: nodes
// with a text, each under a parent node (or at the top). The view owns its
// nodes; callers hold plain pointers while the view lives.
// TMemoryTreeView keeps the nodes in memory, for code that only builds the
// tree and for tests that read it back; platform/qt/ shows one in a widget.
#include <memory>
#include <string>
#include <vector>

class TTreeNode {
  public:
    virtual ~TTreeNode() = default;
    virtual std::string Text() const = 0;
};

class ITreeView {
  public:
    virtual ~ITreeView() = default;
    // A new node with aText as the last child of aParent (nullptr: a node at
    // the top of the tree); the new node.
    virtual TTreeNode* AddChild(TTreeNode* aParent, const std::string& aText) = 0;
};

class TMemoryTreeNode : public TTreeNode {
  public:
    explicit TMemoryTreeNode(std::string aText) : FText(std::move(aText)) {}
    std::string Text() const override { return FText; }
    int Count() const { return static_cast<int>(FChildren.size()); }
    // The child at index; EListError outside 0..Count-1.
    TMemoryTreeNode& Item(int index) const;
    TMemoryTreeNode& AddChild(const std::string& aText);
    // The texts of the children, in order.
    std::vector<std::string> ChildTexts() const;

  private:
    std::string FText;
    std::vector<std::unique_ptr<TMemoryTreeNode>> FChildren;
};

class TMemoryTreeView : public ITreeView {
  public:
    // aParent must be a node of this view (or nullptr).
    TTreeNode* AddChild(TTreeNode* aParent, const std::string& aText) override;
    // The nodes at the top of the tree (the root node has no text of its own).
    const TMemoryTreeNode& Top() const { return FRoot; }

  private:
    TMemoryTreeNode FRoot{""};
};
