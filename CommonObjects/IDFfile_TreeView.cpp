// The model described for a tree view (top nodes with their child texts),
// and the board file's header as name=value lines.
#include <memory>
#include <utility>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// A node aText with the one child aChild.
void AddTreeNode(TStringList& Lists, const std::string& aText, const std::string& aChild) {
    auto children = std::make_shared<TStringList>();
    children->Add(aChild);
    Lists.AddObject(aText, children);
}

// A node aText whose children are read from a comma text (quoted items keep
// their blanks and commas).
void AddTreeNodeFromCommaText(TStringList& Lists, const std::string& aText, const std::string& aCommaText) {
    auto children = std::make_shared<TStringList>();
    children->SetCommaText(aCommaText);
    Lists.AddObject(aText, children);
}

// The comma text of ListName + "=" + "Top" or "Bottom" of each list; a name
// holding a blank is quoted, so it reads back as one child.
std::string NamesWithSides(const TOutlineLists& aLists) {
    TStringList items;
    for (const auto& list : aLists)
        items.Add(list->ListName + "=" + TopOrBottomStr(list->Top));
    return items.CommaText();
}

} // namespace

void TIdfFile::PopulateTreeViewLists(TStringList& Lists) {
    TBoardOutlineObjectList board;
    GetBoardOutlineOrPanelToList(board);
    if (board.Count() > 0) AddTreeNode(Lists, "BoardOutline", "BoardOutline");

    TOutlineLists cutOuts(true);
    CutOutsToLists(cutOuts);
    if (cutOuts.Count() > 0) {
        TStringList names;
        for (const auto& list : cutOuts)
            names.Add(list->ListName);
        AddTreeNode(Lists, "CutOuts", names.CommaText());
    }

    TOutlineLists holes(true);
    DrilledHolesToLists(holes);
    if (holes.Count() > 0) {
        TStringList items;
        for (const auto& list : holes) {
            if (list->Count() == 0) continue; // no first hole to describe the class
            const TOutlineObject& first = *list->GetRecord(0);
            items.Add(list->ListName + ":" + (first.Plated ? "0" : "1") + "=" +
                      IntToStr(static_cast<int>(first.IdfHoleType)));
        }
        AddTreeNodeFromCommaText(Lists, "Holes", items.CommaText());
    }

    static const std::pair<TSectionType, const char*> miscKinds[] = {
        {stROUTE_KEEPOUT, "RouteKeepout"}, {stPLACE_KEEPOUT, "PlaceKeepout"},
        {stVIA_KEEPOUT, "ViaKeepout"},     {stPLACE_REGION, "PlaceRegion"},
        {stPLACE_OUTLINE, "PlaceOutline"}, {stROUTE_OUTLINE, "RouteOutline"},
        {stOTHER_OUTLINE, "OtherOutline"},
    };
    TOutlineLists misc(true);
    for (const auto& [kind, name] : miscKinds)
        MiscOutlinesToOutlineList(misc, kind, name);
    AddTreeNodeFromCommaText(Lists, "MiscOutlinesId", NamesWithSides(misc));

    TOutlineLists features(true);
    PcbFeatureOtherOutlinesToOutlineList(features);
    AddTreeNodeFromCommaText(Lists, "PcbFeaturesId", NamesWithSides(features));

    TIdfPartPlacementObjectList placements;
    LoadPlacementList(placements);
    if (placements.Count() > 0) {
        TStringList items;
        for (const auto& p : placements)
            items.Add(p->FDes + "=" + p->FPackageName);
        AddTreeNodeFromCommaText(Lists, "Components", items.CommaText());
    }

    TOutlineLists packages(true);
    GetElecAndMechOutlines(packages);
    for (const auto& list : packages)
        AddTreeNode(Lists, list->ListName, list->ListName);
}

void TIdfFile::PopulateMiscOutlineTreeViewStringListsByType(TSectionType aIdfSectionType,
                                                            const TStringList& aAllMiscOutlineNames,
                                                            TStringList& TargetList) {
    for (const std::string& name : aAllMiscOutlineNames)
        if (MiscSectionTypeFromName(name) == aIdfSectionType) TargetList.Add(name);
}

void TIdfFile::BoardFileHeaderToList(TStringList& List) {
    const TSection* header = nullptr;
    for (const auto& section : FSectionList)
        if (section->SectType() == stHEADER) {
            header = section.get();
            break;
        }
    if (header == nullptr) return;
    List.Add("BoardName=" + header->GeometryName());
    List.Add("Type=" + IdfFileTypeToStr(FIsPanelFile ? ftPANEL_FILE : ftBOARD_FILE));
    List.Add("Source=" + FSource);
    List.Add("Date=" + FCreated);
    List.Add("Version=" + IntToStr(FBrdFileVersion));
}
