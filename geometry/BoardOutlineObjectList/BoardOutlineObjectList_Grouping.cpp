// Splitting an outline list into groups of elements or shapes, and
// regrouping lists of lists by layer, colour, net, loop label or body.
//
// Where lists are grouped by a text (layer, colour, net), the distinct texts
// are taken in the order of a sorted string list, ASCII case ignored, and a
// list belongs to the group whose text it matches ignoring case, so that no
// list is left out for the spelling of its text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

namespace {

using TListPtr = TBoardOutlineObjectListPtr;

TListPtr NewOwningList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

// The distinct texts, sorted, ASCII case ignored; an empty text counts only
// when aKeepEmpty.
TStringList DistinctSorted(const std::vector<std::string>& aTexts, bool aKeepEmpty) {
    TStringList words;
    // Duplicates are dropped as they are added, so the list holds each text once, in sorted order.
    words.SetDuplicates(dupIgnore);
    words.SetSorted(true);
    for (const std::string& t : aTexts)
        if (aKeepEmpty || !t.empty()) words.Add(t);
    return words;
}

// The text of every list, in order.
std::vector<std::string>
TextsOf(const TOutlineLists& aLists,
        const std::function<const std::string&(const TBoardOutlineObjectList&)>& aText) {
    std::vector<std::string> texts;
    for (const auto& list : aLists)
        texts.push_back(aText(*list));
    return texts;
}

// Every list of aLists handed over to a new list of lists; aLists ends empty.
void TakeOut(TOutlineLists& aLists, TOutlineLists& aTaken) {
    for (const auto& list : aLists)
        aTaken.Add(list);
    aLists.Clear();
}

// The kind of a body's first element; an empty body counts as extruded.
TElementType BodyKind(const TBoardOutlineObjectList& aBody) {
    // An empty body is treated as etLine, which BodyJoinsGroup handles like any kind other than
    // cylinder or sphere.
    return aBody.IsEmpty() ? etLine : aBody.GetRecord(0)->Element;
}

bool BodyJoinsGroup(const TBoardOutlineObjectList& aGroup, const TBoardOutlineObjectList& aBody) {
    const TElementType groupKind = BodyKind(aGroup);
    const TElementType kind = BodyKind(aBody);
    // SameValue here allows a difference of up to 100, so body heights of 1500 and 1580 match.
    const bool sameLook = aBody.Colour == aGroup.Colour && aBody.Opacity == aGroup.Opacity &&
                          SameValue(aBody.BodyHeight, aGroup.BodyHeight, 100) &&
                          SameValue(aBody.Offset, aGroup.Offset, 100);
    // A sphere group takes nothing more. A cylinder group takes only cylinders that look the same
    // and match in CylRx, CylRy and CylRz. Any other group takes any body that is neither cylinder
    // nor sphere and looks the same. Kinds come from each list's first element.
    if (groupKind == etSphere) return false;
    if (groupKind == etCylinder)
        return kind == etCylinder && sameLook && SameValue(aBody.CylRx, aGroup.CylRx, 100) &&
               SameValue(aBody.CylRy, aGroup.CylRy, 100) && SameValue(aBody.CylRz, aGroup.CylRz, 100);
    return kind != etCylinder && kind != etSphere && sameLook;
}

} // namespace

// ------------------------------------------------------- groups of a list

bool TBoardOutlineObjectList::GroupList(double aTolerance, int aShapesPerGroup, TOutlineLists& Lists) const {
    // The bound is checked against the element count, not the shape count, so this list must hold
    // more elements than aShapesPerGroup.
    if (aShapesPerGroup < 1 || aShapesPerGroup >= Count()) return false;
    // Built aside: a failed build may still have produced a gap list.
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTolerance, shapes)) return false;
    int number = 0;
    TListPtr group;
    for (int i = 0; i < shapes.Count(); ++i) {
        if (!group) group = NewOwningList();
        group->AddDataFromList(*shapes[i]);
        // A group closes after every aShapesPerGroup shapes and at the last shape. For example, 7
        // shapes at 3 per group give groups of 3, 3 and 1, named ListName_1, _2 and _3. Groups are
        // appended to Lists, and this list is not changed.
        const bool full = (i + 1) % aShapesPerGroup == 0;
        if (!full && i != shapes.Count() - 1) continue;
        ++number;
        CopyPropertiesToList(*group);
        group->ListName = ListName + "_" + std::to_string(number);
        group->AttributeName = AttributeName + "_" + std::to_string(number);
        Lists.Add(group);
        group = nullptr;
    }
    return true;
}

bool TBoardOutlineObjectList::GroupListsSimple(int aElementsPerGroup, TOutlineLists& Lists) {
    // With aElementsPerGroup below 1 nothing happens, and the result only says whether Lists
    // already held something.
    if (aElementsPerGroup >= 1) {
        int number = 0;
        for (int start = 0; start < Count(); start += aElementsPerGroup) {
            auto group = NewOwningList();
            // Names carry no underscore, as in "Board1" and "Board2". The elements are shared with
            // the group, and this list is emptied afterwards.
            group->ListName = ListName + std::to_string(++number);
            group->Top = Top;
            for (int i = start; i < Count() && i < start + aElementsPerGroup; ++i)
                group->Add(GetRecord(i));
            Lists.Add(group);
        }
        Clear();
    }
    return Lists.Count() > 0;
}

bool TBoardOutlineObjectList::GroupListsInLists(int aShapesPerGroup, const TOutlineLists& aInputLists,
                                                TOutlineLists& Lists) {
    if (aShapesPerGroup < 1 || aInputLists.IsEmpty()) return false;
    const TBoardOutlineObjectList& first = *aInputLists[0];
    int number = 0;
    for (int start = 0; start < aInputLists.Count(); start += aShapesPerGroup) {
        auto group = NewOwningList();
        for (int i = start; i < aInputLists.Count() && i < start + aShapesPerGroup; ++i)
            group->AddDataFromList(*aInputLists[i]);
        // Every group takes the first input list's properties and name, numbered from 0. For
        // example, 5 lists at 2 per group give Name_0, Name_1 and Name_2, holding the elements of
        // 2, 2 and 1 lists.
        group->AddListProperties(first);
        group->ParameterValue = first.ListName;
        group->ListName = first.ListName + "_" + std::to_string(number);
        group->AttributeName = first.AttributeName + "_" + std::to_string(number);
        ++number;
        Lists.Add(group);
    }
    return true;
}

void TBoardOutlineObjectList::HandleIdfTraceOrConductorGrouping(double aTol, int aShapesPerFeature,
                                                                TOutlineLists& Lists) {
    TOutlineLists result;
    for (const auto& list : Lists) {
        const std::string name = UpperCase(list->ListName);
        int perGroup = 0;
        // Names are upper-cased first, so any case matches. TRA or COND is tested before PAD or
        // VIA, so "PAD_TRACE" uses aShapesPerFeature. Lists that match neither, or whose GroupList
        // fails, are copied across unchanged.
        if (name.find("TRA") != std::string::npos || name.find("COND") != std::string::npos)
            perGroup = aShapesPerFeature;
        else if (name.find("PAD") != std::string::npos || name.find("VIA") != std::string::npos)
            perGroup = 50;
        if (perGroup > 0 && list->GroupList(aTol, perGroup, result)) continue;
        AddListToObjectList(*list, result);
    }
    // Lists is emptied only once every list has been handled.
    Lists.Clear();
    TakeOut(result, Lists);
}

// ------------------------------------------------------ regrouping lists

bool TBoardOutlineObjectList::GroupPolygons(TOutlineLists& aPolygonLists) {
    // Each polygon is followed by its voids: every list keeps its place, so
    // a void stays right after its polygon. A list before the first polygon
    // belongs to none and is kept as well, so that nothing is lost.
    TOutlineLists result;
    // Every list is added again in its own order, and the result is always true.
    for (const auto& list : aPolygonLists)
        AddListToObjectList(*list, result);
    aPolygonLists.Clear();
    TakeOut(result, aPolygonLists);
    return true;
}

bool TBoardOutlineObjectList::GroupListsByLayerName(TOutlineLists& Lists) {
    TOutlineLists taken;
    TakeOut(Lists, taken);
    // The total is taken before regrouping so the result can tell whether every element arrived in
    // some group.
    const int elements = CountElementsinLists(taken);
    const TStringList layers = DistinctSorted(
        TextsOf(taken, [](const TBoardOutlineObjectList& l) -> const std::string& { return l.LayerName; }),
        true);
    for (int n = 0; n < layers.Count(); ++n) {
        auto group = NewOwningList();
        int k = 0;
        for (const auto& list : taken) {
            if (!SameText(list->LayerName, layers[n])) continue;
            // The group takes the properties of its first matching list. The k-th matching list's
            // elements get LoopLabel k, so each source list becomes one loop; for example, three
            // lists on layer "Top" give labels 0, 1 and 2.
            if (k == 0) group->AddListProperties(*list);
            const int from = group->Count();
            group->AddDataFromList(*list);
            for (int i = from; i < group->Count(); ++i)
                group->GetRecord(i)->LoopLabel = k;
            ++k;
        }
        if (!group->IsEmpty()) Lists.Add(group);
    }
    return CountElementsinLists(Lists) == elements;
}

bool TBoardOutlineObjectList::GroupListsByColourStr(TOutlineLists& Lists, TOutlineListGroups& Groups) {
    TOutlineLists taken;
    TakeOut(Lists, taken);
    const int count = taken.Count();
    const TStringList colours = DistinctSorted(
        TextsOf(taken, [](const TBoardOutlineObjectList& l) -> const std::string& { return l.ListComment; }),
        true);
    int grouped = 0;
    for (int n = 0; n < colours.Count(); ++n) {
        auto group = std::make_shared<TOutlineLists>(true);
        // Matching lists are extracted from the end of taken backwards, so each group holds its
        // lists in reverse input order. Taken shrinks as lists are extracted and ends empty once
        // every list has matched a text.
        for (int i = taken.Count() - 1; i >= 0; --i)
            if (SameText(taken[i]->ListComment, colours[n])) group->Add(taken.ExtractAt(i));
        if (group->IsEmpty()) continue;
        // The group's first list takes the sorted list's spelling of the colour.
        group->First()->ListComment = colours[n];
        grouped += group->Count();
        Groups.Add(group);
    }
    return taken.IsEmpty() && grouped == count;
}

bool TBoardOutlineObjectList::GroupListsByNetName(TOutlineLists& aListOfLists, TOutlineListGroups& Groups) {
    TOutlineLists taken;
    TakeOut(aListOfLists, taken);
    const int count = taken.Count();
    const TStringList nets = DistinctSorted(
        TextsOf(taken, [](const TBoardOutlineObjectList& l) -> const std::string& { return l.ListNetName; }),
        true);
    int grouped = 0;
    for (int n = 0; n < nets.Count(); ++n) {
        auto group = std::make_shared<TOutlineLists>(true);
        // Lists are added without being extracted from taken; grouped counts them for the final
        // check.
        for (const auto& list : taken)
            if (SameText(list->ListNetName, nets[n])) group->Add(list);
        if (group->IsEmpty()) continue;
        // Lists without a net keep their own names.
        if (!nets[n].empty()) group->First()->ListName = nets[n];
        OuterShapeToStartOfList(*group);
        if (!nets[n].empty()) group->First()->ListName = nets[n];
        grouped += group->Count();
        Groups.Add(group);
    }
    return grouped == count;
}

bool TBoardOutlineObjectList::GroupListsByNetNameForExtrusion(TOutlineLists& Lists) {
    if (Lists.IsEmpty()) return false;
    TBoardOutlineObjectList properties;
    // Properties are saved from the first list before GroupListsByNetName empties Lists. Each
    // group is then merged into one list with those properties and with its first list's name and
    // net. The result is always true for a non-empty Lists.
    properties.AddListProperties(*Lists[0]);
    TOutlineListGroups groups;
    GroupListsByNetName(Lists, groups);
    for (const auto& group : groups) {
        const std::string net = group->First()->ListNetName;
        const std::string name = group->First()->ListName;
        auto list = NewOwningList();
        list->MoveObjectsFromLists(*group);
        list->AddListProperties(properties);
        list->ListName = name;
        list->ListNetName = net;
        Lists.Add(list);
    }
    return true;
}

// ------------------------------------------------------------ nets in a list

bool TBoardOutlineObjectList::ExtractElementsOfNet(const std::string& aNetName, TOutlineLists& aLists) {
    auto list = NewOwningList();
    list->AddListProperties(*this);
    list->ListNetName = aNetName;
    for (int i = Count() - 1; i >= 0; --i)
        if (SameText(GetRecord(i)->NetName, aNetName)) list->Insert(0, ExtractAt(i));
    if (list->IsEmpty()) return false;
    aLists.Add(list);
    return true;
}

bool TBoardOutlineObjectList::ListsHoldAllElements(const TOutlineLists& aLists) const {
    // Lists that aLists held before the call are counted as well.
    return CountElementsinLists(aLists) == Count();
}

bool TBoardOutlineObjectList::GroupByNetName(TOutlineLists& aLists) const {
    std::vector<std::string> texts;
    for (const auto& o : *this)
        texts.push_back(o->NetName);
    // Empty net names are left out, so any element without a net stays behind in the copy and the
    // result is false. This list itself is never changed.
    const TStringList nets = DistinctSorted(texts, false);
    TBoardOutlineObjectList copy;
    copy.SetOwnsObjects(true);
    copy.AddFromList(*this);
    for (int n = 0; n < nets.Count(); ++n)
        copy.ExtractElementsOfNet(nets[n], aLists);
    return ListsHoldAllElements(aLists);
}

bool TBoardOutlineObjectList::GroupByLoopLabel(TOutlineLists& aLists) {
    CountLoops();
    int copied = 0;
    for (int label : LoopLabelsInUse()) {
        auto loop = NewOwningList();
        // Labels whose loop cannot be fetched are skipped. The result is true only for a non-empty
        // list whose fetched loops together hold exactly its element count.
        if (!GetLoopByIndex(label, *loop)) continue;
        copied += loop->Count();
        aLists.Add(loop);
    }
    return Count() > 0 && copied == Count();
}

// ------------------------------------------------------------------ bodies

void TBoardOutlineObjectList::GroupBodies(TOutlineLists& Bodies) {
    TOutlineLists groups;
    while (!Bodies.IsEmpty()) {
        auto group = NewOwningList();
        // Greedy: the first body left seeds a group, and every later body that BodyJoinsGroup
        // accepts against the group as it stands is merged in. Removals go from the highest index
        // down, so the recorded indices stay valid.
        group->AddFromList(*Bodies.First());
        Bodies.Delete(0);
        std::vector<int> joined;
        for (int j = 0; j < Bodies.Count(); ++j) {
            if (!BodyJoinsGroup(*group, *Bodies[j])) continue;
            group->AddDataFromList(*Bodies[j]);
            joined.push_back(j);
        }
        for (auto j = joined.rbegin(); j != joined.rend(); ++j)
            Bodies.Delete(*j);
        groups.Add(group);
    }
    TakeOut(groups, Bodies);
}

// ------------------------------------------------------------------ counts

int TBoardOutlineObjectList::CountListsInLists(const TOutlineListGroups& aListOfLists) {
    // The number of lists across all groups, not of elements.
    int n = 0;
    for (const auto& group : aListOfLists)
        n += group->Count();
    return n;
}

int TBoardOutlineObjectList::CountElementsInListsInLists(const TOutlineListGroups& aListOfLists) {
    int n = 0;
    for (const auto& group : aListOfLists)
        n += CountElementsinLists(*group);
    return n;
}

int TBoardOutlineObjectList::CountElementsinLists(const TOutlineLists& Lists) {
    int n = 0;
    for (const auto& list : Lists)
        n += list->Count();
    return n;
}
