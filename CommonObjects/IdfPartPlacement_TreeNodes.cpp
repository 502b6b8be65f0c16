// A placement's nodes in a tree view.
#include "CommonObjects/IdfPartPlacement.h"

TTreeNode* TIdfPartPlacementObject::AddToTreeView(ITreeView& aTreeView, TTreeNode* aParent) const {
    TTreeNode* node = aTreeView.AddChild(aParent, FDes);
    // The "Part Outline" node is only a marker and gets no children.
    if (FOutlineList->Count() > 0) aTreeView.AddChild(node, "Part Outline");
    if (fBodies->Count() > 0) {
        TTreeNode* bodies = aTreeView.AddChild(node, "Bodies");
        for (const auto& body : *fBodies)
            aTreeView.AddChild(bodies, body->ListName);
    }
    return node;
}

TTreeNode* TIdfPartPlacementObject::AddFootprintToTreeView(ITreeView& aTreeView, TTreeNode* aParent) const {
    TTreeNode* node = aTreeView.AddChild(aParent, fFootprint);
    // The designators come from fDesListByFootprint, which PopulateTreeView fills before asking
    // for footprint nodes.
    for (const std::string& des : *fDesListByFootprint)
        aTreeView.AddChild(node, des);
    return node;
}
