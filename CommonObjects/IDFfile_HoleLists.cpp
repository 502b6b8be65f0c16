// Sections split into shapes, the board outline as a list, and hole lists of
// every class: made from the DRILLED_HOLES section, found again among lists
// by their names, and gathered from circle shapes.
#include <algorithm>
#include <utility>

#include "CommonObjects/IDFfile.h"

namespace {

constexpr THoleType AllHoleTypes[] = {htNONE, htPIN, htVIA, htMTG, htTOOL, htOTHER};

// The classes DrilledHolesToLists gives, in its order.
constexpr std::pair<THoleType, TPlatingStyle> BoardHoleClasses[] = {
    {htPIN, psPTH},  {htPIN, psNPTH},  {htVIA, psPTH},   {htMTG, psPTH},   {htMTG, psNPTH},
    {htTOOL, psPTH}, {htTOOL, psNPTH}, {htOTHER, psPTH}, {htOTHER, psNPTH}};

// A name that DrilledHolesSectionToOutlineList gives a hole class.
bool IsHoleClassName(const std::string& aName) {
    for (THoleType type : AllHoleTypes)
        for (TPlatingStyle plating : {psPTH, psNPTH})
            if (aName == TIdfFile::DrilledHolesListName(plating, type)) return true;
    return false;
}

// True when the list holds a hole that the class of that type and plating takes.
bool HoldsHoleOfClass(const TBoardOutlineObjectList& aList, THoleType aHoleType,
                      TPlatingStyle aPlatingStyle) {
    const bool plated = TIdfFile::TranslatePlatingStyleToBoolean(aPlatingStyle);
    const TIdfHoleType holeType = HoleTypeToIdfHoleType(aHoleType);
    return std::any_of(aList.begin(), aList.end(), [&](const TOutlineObjectPtr& e) {
        return e->Element == etHole && e->Plated == plated && e->IdfHoleType == holeType;
    });
}

} // namespace

bool TIdfFile::SectionToLists(TSection& aSection, double aTol, TOutlineLists& Lists) {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    if (!SectionToOutlineList(aSection, work, 1)) return false;
    return work.CreateShapesWithErrorList(aTol, Lists);
}

bool TIdfFile::IdfBoardOutlineToList(TBoardOutlineObjectList& aList, bool aIsPanelFile) {
    TSection* outline = FindFirstSection(aIsPanelFile ? stPANEL_OUTLINE : stBOARD_OUTLINE);
    if (!outline) return false;
    SectionToOutlineList(*outline, aList, 1);
    return true;
}

void TIdfFile::DrilledHolesToListsByHoleTypeAndPlatingStyle(TSection& aSection, THoleType aHoleType,
                                                            TPlatingStyle aPlatingStyle,
                                                            TOutlineLists& Lists) {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    DrilledHolesSectionToOutlineList(&aSection, aHoleType, aPlatingStyle, false, false, 0, *list);
    if (list->Count() > 0) Lists.Add(list);
}

void TIdfFile::DrilledHolesToLists(TOutlineLists& Lists) {
    TSection* holes = FindFirstSection(stDRILLED_HOLES);
    if (!holes || holes->Count() == 0) return;
    // Only the classes that hold a hole are converted: an empty class would
    // be reported as a failed shape check.
    TBoardOutlineObjectList all;
    all.SetOwnsObjects(true);
    SectionToOutlineList(*holes, all, 1);
    for (const auto& [type, plating] : BoardHoleClasses)
        if (HoldsHoleOfClass(all, type, plating))
            DrilledHolesToListsByHoleTypeAndPlatingStyle(*holes, type, plating, Lists);
}

void TIdfFile::DrilledHolesFromListsByHoleTypeAndPlatingStyle(THoleType aHoleType,
                                                              TPlatingStyle aPlatingStyle,
                                                              const TOutlineLists& aLists,
                                                              TBoardOutlineObjectList& Holes) {
    // The class's own name first: decoding a name cannot tell "NonPlated"
    // from "Plated", nor a tooling class from another.
    const std::string className = DrilledHolesListName(aPlatingStyle, aHoleType);
    for (const auto& list : aLists)
        if (list->ListName == className) {
            Holes.AddFromList(*list);
            return;
        }
    for (const auto& list : aLists) {
        if (IsHoleClassName(list->ListName)) continue;
        THoleType type = htNONE;
        TPlatingStyle plating = psNONE;
        if (DrilledHoleDataFromName(list->ListName, type, plating) && type == aHoleType &&
            plating == aPlatingStyle) {
            Holes.AddFromList(*list);
            return;
        }
    }
}

void TIdfFile::AddDrilledHoleCirclesToList(const TOutlineLists& aShapes, THoleType aHoleType,
                                           TPlatingStyle aPlatingStyle, TBoardOutlineObjectList& List) {
    List.ListName = BuildHoleId(aHoleType, aPlatingStyle);
    for (int i = 1; i < aShapes.Count(); ++i) {
        const TBoardOutlineObjectList& shape = *aShapes[i];
        if (shape.Count() == 0 || shape.GetRecord(0)->Element != etCircle) continue;
        TOutlineObject& hole = *List.GetRecord(List.AddFromRecord(*shape.GetRecord(0)));
        hole.Element = etHole;
        hole.Plated = aPlatingStyle == psPTH;
        hole.IdfHoleType = IdfHoleClassAtPosition(aHoleType);
    }
}
