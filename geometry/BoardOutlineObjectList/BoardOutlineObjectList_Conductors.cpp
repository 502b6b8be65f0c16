// Conductor groups (one list of outline lists per conductor or layer) picked
// by side or by name, element and group reports, and board-feature names.

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"

namespace {

// The group's first outline list, or null for an empty group.
const TBoardOutlineObjectList* FirstListOf(const TOutlineListGroups::Ptr& aGroup) {
    if (!aGroup || aGroup->Count() == 0) return nullptr;
    return (*aGroup)[0].get();
}

} // namespace

bool TBoardOutlineObjectList::GetListsByLayer(bool aTop, TOutlineListGroups& aInputLists,
                                              TOutlineListGroups& Lists) {
    TStringList moved;
    for (int i = 0; i < aInputLists.Count(); ++i) {
        const TBoardOutlineObjectList* first = FirstListOf(aInputLists[i]);
        // Groups whose first list is on the wanted side move to Lists. Their indices are recorded
        // in ascending order, and the deletion takes them from the last, so the earlier ones stay
        // valid. The result is true whenever Lists is non-empty, counting groups it held before
        // the call.
        if (first && first->Top == aTop) {
            Lists.Add(aInputLists[i]);
            moved.Add(IntToStr(i));
        }
    }
    DeleteElementsByIndexFromLists(moved, aInputLists);
    return Lists.Count() > 0;
}

void TBoardOutlineObjectList::GetConductorElementsByName(const TOutlineListGroups& Lists,
                                                         const std::string& aId, double aTol,
                                                         TOutlineLists& Elements) {
    for (const auto& group : Lists) {
        const TBoardOutlineObjectList* first = FirstListOf(group);
        // aId is matched as given against the upper-cased name, so only its upper-case form can
        // match; for example, "TOP" matches a ListName of "Top_Cu".
        if (first && UpperCase(first->ListName).find(aId) != std::string::npos)
            AddListsToObjectListFromObjectList(*group, Elements);
    }
    // Strokes every list in Elements, including any it held before the call, with twice aTol.
    StrokeObjectListsWithSweepAngle(Elements, 2 * aTol, 15);
}

void TBoardOutlineObjectList::ReportElementCount() {
    CountElements();
    TStringList report;
    report.Add("Lines : " + IntToStr(LineCount));
    report.Add("Arcs : " + IntToStr(ArcCount));
    report.Add("Circles : " + IntToStr(CircleCount));
    ShowListAndOfferCopy(report);
}

void TBoardOutlineObjectList::ReportConductorListsToStringList(const TOutlineListGroups& aLists,
                                                               TStringList& List) {
    // One line per non-empty group: its first list's name, " | ", then the group's list count, as
    // in "Signal | 4".
    for (const auto& group : aLists)
        if (const TBoardOutlineObjectList* first = FirstListOf(group))
            List.Add(first->ListName + " | " + IntToStr(group->Count()));
}

void TBoardOutlineObjectList::ShowConductorLists(const TOutlineListGroups& aLists) {
    TStringList report;
    ReportConductorListsToStringList(aLists, report);
    ShowListAndOfferCopy(report);
}

std::string TBoardOutlineObjectList::BuildSpecialPcbFeatureName() const {
    // For example, ListName "Cutout" on the bottom side gives "BottomCutout".
    return (Top ? "Top" : "Bottom") + ListName;
}
