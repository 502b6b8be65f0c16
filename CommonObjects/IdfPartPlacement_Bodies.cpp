// The 3D bodies of a placement's part.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"

void TIdfPartPlacementObject::PopulateOutlineFromBodies() {
    FOutlineList->OutlineFromLists(*fBodies);
    FOutlineList->ListName = FPackageName + "_" + "Default_Brect";
    FOutlineList->BodyHeight = TBoardOutlineObjectList::HeightFromLists(*fBodies);
    fBodies->Clear();
}

namespace {

// The kind of a body's first element; an empty body counts as extruded.
TElementType BodyKind(const TBoardOutlineObjectList& aBody) {
    return aBody.IsEmpty() ? etLine : aBody.GetRecord(0)->Element;
}

bool JoinsGroup(const TBoardOutlineObjectList& aGroup, const TBoardOutlineObjectList& aBody) {
    const TElementType groupKind = BodyKind(aGroup);
    const TElementType kind = BodyKind(aBody);
    const bool sameLook = aBody.Colour == aGroup.Colour && aBody.Opacity == aGroup.Opacity &&
                          SameValue(aBody.BodyHeight, aGroup.BodyHeight, 100) &&
                          SameValue(aBody.Offset, aGroup.Offset, 100);
    if (groupKind == etSphere) return false;
    if (groupKind == etCylinder)
        return kind == etCylinder && sameLook && SameValue(aBody.CylRx, aGroup.CylRx, 100) &&
               SameValue(aBody.CylRy, aGroup.CylRy, 100) && SameValue(aBody.CylRz, aGroup.CylRz, 100);
    return kind != etCylinder && kind != etSphere && sameLook;
}

} // namespace

void TIdfPartPlacementObject::GroupBodies() {
    if (fBodies->Count() <= 1) return;
    TOutlineLists groups(true);
    while (!fBodies->IsEmpty()) {
        auto group = std::make_shared<TBoardOutlineObjectList>();
        group->SetOwnsObjects(true);
        group->AddFromList(*fBodies->Items(0));
        fBodies->Delete(0);
        std::vector<int> joined;
        for (int j = 0; j < fBodies->Count(); ++j) {
            const TBoardOutlineObjectList& body = *fBodies->Items(j);
            if (!JoinsGroup(*group, body)) continue;
            group->AddDataFromList(body);
            joined.push_back(j);
        }
        for (auto j = joined.rbegin(); j != joined.rend(); ++j)
            fBodies->Delete(*j);
        groups.Add(group);
    }
    for (const auto& group : groups)
        group->MakeListWithTolerance(*group, 0, 0);
    for (const auto& group : groups)
        fBodies->Add(group);
}
