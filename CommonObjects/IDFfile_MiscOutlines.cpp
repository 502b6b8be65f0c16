// Misc outlines (keep-outs, route and place outlines, place regions) turned
// into sections for the IDF writer, their further shapes written as loops
// after the largest one.
#include "CommonObjects/IDFfile.h"
#include "geometry/Clipper4Connector.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

// Chaining and stroking tolerance, in metres.
constexpr double ShapeTolerance = 1e-5;
// Metres into the clipping grid, one unit being 1E-7 inch.
constexpr double ClipGridPerMetre = 393700787.4015748;

// A copy of aShape with its arcs stroked into chords (in metres, so the chord
// count stays small) and then scaled onto the clipping grid.
TBoardOutlineObjectListPtr GridCopy(const TBoardOutlineObjectList& aShape) {
    TOutlineLists one(true);
    TBoardOutlineObjectList::AddListToObjectList(aShape, one);
    TBoardOutlineObjectList::StrokeObjectLists(one, ShapeTolerance);
    TBoardOutlineObjectList::ScaleLists(one, ClipGridPerMetre);
    return one[0];
}

// True when the two grid copies share some area. A shape that cannot be put
// on the grid (a coordinate out of range) overlaps nothing.
bool GridShapesOverlap(const TBoardOutlineObjectListPtr& aOuter, const TBoardOutlineObjectListPtr& aShape) {
    TOutlineLists pair(false);
    pair.Add(aOuter);
    pair.Add(aShape);
    TOutlineLists common(true);
    try {
        return IntersectOutlineListsToLists(pair, common) && common.Count() > 0;
    } catch (const EInvalidOp&) {
        return false;
    }
}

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

bool TIdfFile::FindAndAddVoidsToMiscIdfOutlines(const TOutlineLists& Lists, TOutlineLists& OutlineLists) {
    // Every shape of every list (a last chain that does not close included),
    // its name and height kept in its first element, with its grid copy for
    // the overlap tests at the same position.
    TOutlineLists work(true);
    for (const TBoardOutlineObjectListPtr& list : Lists) {
        if (!list) continue;
        TOutlineLists shapes(true);
        list->CreateShapesWithErrorList(ShapeTolerance, shapes);
        TBoardOutlineObjectList::SavePropertiesOfListsInFirstElement(shapes);
        TBoardOutlineObjectList::MoveObjectsFromListsToLists(shapes, work);
    }
    TOutlineLists grid(true);
    for (const TBoardOutlineObjectListPtr& shape : work)
        grid.Add(GridCopy(*shape));

    while (work.Count() > 0) {
        // The first shape left is an outline; every later shape sharing area
        // with it (inside it or crossing it) is one of its voids. A chain
        // that does not close neither takes nor is a void: it would make the
        // outline's loops fail to build and the outline would be lost.
        TOutlineLists loops(true);
        TBoardOutlineObjectList::AddListToObjectList(*work[0], loops);
        TStringList taken;
        taken.Add("0");
        for (int i = 1; i < work.Count(); ++i)
            if (work[0]->Closed && work[i]->Closed && GridShapesOverlap(grid[0], grid[i])) {
                TBoardOutlineObjectList::AddListToObjectList(*work[i], loops);
                taken.Add(IntToStr(i));
            }
        TBoardOutlineObjectList::DeleteAndFreeElementsByIndexFromLists(taken, work);
        TBoardOutlineObjectList::DeleteAndFreeElementsByIndexFromLists(taken, grid);

        // The outline is loop 0 and its voids follow as loops 1, 2, ...; the
        // list keeps the outline's properties. A chain that does not close
        // stays as it was (it later gives no section).
        auto outline = std::make_shared<TBoardOutlineObjectList>();
        outline->SetOwnsObjects(true);
        if (!outline->PopulateFromObjectListsExt(loops, ShapeTolerance)) outline->AddFromList(*loops[0]);
        outline->RestoreListPropertiesFromFirstElement();
        OutlineLists.Add(outline);
    }
    return OutlineLists.Count() > 0;
}

void TIdfFile::MiscOutlineSectionsToIdfWithVoidHandling(const TOutlineLists& aLists, int aIdfVersion,
                                                        TEcadDataType aTargetIdfImporter) {
    TObjectList<TOutlineLists> byLayer(true);
    GroupMiscOutlineListsByLayer(aLists, byLayer);
    for (const auto& layerGroup : byLayer) {
        TObjectList<TOutlineLists> byType(true);
        GroupMiscOutlineListsByType(*layerGroup, byType);
        for (const auto& typeGroup : byType) {
            TOutlineLists outlines(true);
            FindAndAddVoidsToMiscIdfOutlines(*typeGroup, outlines);
            HandleMiscOutlineShapesAndSendToIdf(outlines, aIdfVersion, aTargetIdfImporter);
        }
    }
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
        AddSectionWithOffsetFromOutlineObjectList(MiscSectionName(type, *list), type, layer, outline,
                                                  utMETRE);
        added = true;
    }
    return added;
}

std::string TIdfFile::MiscSectionName(TSectionType aType, const TBoardOutlineObjectList& aList) {
    if (aType != stPLACE_REGION) return "";
    return aList.ListComment.empty() ? "PlaceRegion" : aList.ListComment;
}

void TIdfFile::AddMiscSectionToIdf(TBoardOutlineObjectList& aList, int aIdfVersion) {
    const TSectionType type = ShapeTypeToSectionType(aList.OutlineType);
    const TLayerType layer = LayerTypeFromLayerStr(aList.LayerName, aIdfVersion);
    switch (type) {
    case stROUTE_OUTLINE:
    case stPLACE_OUTLINE:
    case stROUTE_KEEPOUT:
    case stVIA_KEEPOUT:
    case stPLACE_KEEPOUT: {
        TOutlineLists loops(true);
        aList.GroupByLoopLabel(loops);
        for (const TBoardOutlineObjectListPtr& loop : loops)
            loop->BodyHeight = aList.BodyHeight;
        AddMultipleSectionsWithOffsetFromOutlineObjectLists("", type, layer, loops, utMETRE);
        break;
    }
    case stPLACE_REGION:
        AddSectionWithOffsetFromOutlineObjectList(MiscSectionName(type, aList), type, layer, aList, utMETRE);
        break;
    default:
        break;
    }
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
