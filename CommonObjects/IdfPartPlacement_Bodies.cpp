// The 3D bodies of a placement's part.
#include "CommonObjects/IdfPartPlacement.h"

void TIdfPartPlacementObject::PopulateOutlineFromBodies() {
    // Every body feeds one outline named after the package, and that outline takes its height from
    // the bodies.
    FOutlineList->OutlineFromLists(*fBodies);
    FOutlineList->ListName = FPackageName + "_" + "Default_Brect";
    FOutlineList->BodyHeight = TBoardOutlineObjectList::HeightFromLists(*fBodies);
    // The bodies are cleared afterwards, so anything that needs them must run before this.
    fBodies->Clear();
}

void TIdfPartPlacementObject::GroupBodies() {
    // Zero or one body leaves nothing to group.
    if (fBodies->Count() <= 1) return;
    TBoardOutlineObjectList::GroupBodies(*fBodies);
    for (const auto& group : *fBodies)
        group->MakeListWithTolerance(*group, 0, 0);
}
