// Misc outlines (keep-outs, route and place outlines, place regions) turned
// into sections for the IDF writer, their further shapes written as loops
// after the largest one.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"

namespace {

constexpr double ShapeTolerance = 1e-5;

// Copies of the lists that pass Belongs, as one new group appended to
// GroupedLists when there are any.
template <class Pred>
void AppendGroup(const TOutlineLists& aLists, TObjectList<TOutlineLists>& GroupedLists, Pred Belongs) {
    auto group = std::make_shared<TOutlineLists>(true);
    for (const TBoardOutlineObjectListPtr& list : aLists)
        if (list && Belongs(*list)) TBoardOutlineObjectList::AddListToObjectList(*list, *group);
    if (group->Count() > 0) GroupedLists.Add(group);
}

} // namespace

void TIdfFile::GroupMiscOutlineListsByLayer(const TOutlineLists& aLists,
                                            TObjectList<TOutlineLists>& GroupedLists) {
    for (TLayerType layer : {ltTOP, ltBOTTOM, ltBOTH, ltINNER, ltALL}) {
        const std::string name = LayerTypeStringFromLayerType(layer);
        AppendGroup(aLists, GroupedLists,
                    [&](const TBoardOutlineObjectList& list) { return list.LayerName == name; });
    }
}

void TIdfFile::GroupMiscOutlineListsByType(const TOutlineLists& aLists,
                                           TObjectList<TOutlineLists>& GroupedLists) {
    for (TSectionType type :
         {stROUTE_OUTLINE, stPLACE_OUTLINE, stROUTE_KEEPOUT, stVIA_KEEPOUT, stPLACE_KEEPOUT, stPLACE_REGION})
        AppendGroup(aLists, GroupedLists, [&](const TBoardOutlineObjectList& list) {
            return ShapeTypeToSectionType(list.OutlineType) == type;
        });
}

bool TIdfFile::HandleMiscOutlineShapesAndSendToIdf(const TOutlineLists& aGroupedLists, int aIdfVersion,
                                                   TEcadDataType aTargetIdfImporter) {
    bool added = false;
    for (const TBoardOutlineObjectListPtr& list : aGroupedLists) {
        if (!list) continue;
        TBoardOutlineObjectList copy;
        copy.SetOwnsObjects(true);
        copy.AddFromList(*list);
        const TSectionType type = ShapeTypeToSectionType(copy.OutlineType);
        const TLayerType layer = LayerTypeFromLayerStr(copy.LayerName, aIdfVersion);

        TOutlineLists shapes(true);
        if (!copy.CreateShapesWithErrorList(ShapeTolerance, shapes) || shapes.Count() == 0) continue;
        TBoardOutlineObjectList::MoveLargestShapeToTopOfList(shapes);

        TBoardOutlineObjectList outline;
        outline.SetOwnsObjects(true);
        if (aTargetIdfImporter != dtMENTOREXPEDITION) {
            outline.PopulateFromObjectListsExt(shapes, ShapeTolerance);
        } else {
            outline.AddFromList(*shapes[0]);
            if (shapes.Count() > 1)
                FWarningLog.Add("Void removed from outline : " + SectionNameFromSectionType(type));
        }
        // A component group keeps its name; other kinds are written unnamed.
        std::string name;
        if (type == stPLACE_REGION) name = list->ListComment.empty() ? "PlaceRegion" : list->ListComment;
        AddSectionWithOffsetFromOutlineObjectList(name, type, layer, outline, utMETRE);
        added = true;
    }
    return added;
}

bool TIdfFile::MentorExpeditionChecks() {
    bool result = true;
    const std::pair<TSectionType, const char*> kinds[] = {
        {stROUTE_OUTLINE, "Mentor Expedition only allows one Route Outline, this design contains : "},
        {stPLACE_OUTLINE, "Mentor Expedition only allows one Place Outline, this design contains : "}};
    for (const auto& [type, warning] : kinds) {
        int count = 0;
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection())
            ++count;
        if (count >= 2) {
            FWarningLog.Add(warning + IntToStr(count));
            result = false;
        }
    }
    return result;
}

bool TIdfFile::CheckIdfData(TEcadDataType aTargetIdfImporter) {
    return aTargetIdfImporter == dtMENTOREXPEDITION && MentorExpeditionChecks();
}
