// Sections into named outline lists: misc outlines, PCB features with the
// sketch texts of the notes, package outlines and the misc-feature lists
// with their feature and attribute names, heights and sides.
#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// Each outline list made here is marked as owning the objects put into it, and every list this
// file builds comes from this helper.
std::shared_ptr<TBoardOutlineObjectList> NewOwningList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

// The height a misc feature gets when its section carries none, by the
// section's unit.
double DefaultMiscFeatureHeight(TUnitsType aUnits) {
    // A section in utMM gets 0.1 and one in utCM gets 0.01. utINCH and utMETRE share 0.0001. Any
    // unit not listed here falls to 1.0.
    switch (aUnits) {
    case utMM:
        return 0.1;
    case utINCH:
    case utMETRE:
        return 0.0001;
    case utCM:
        return 0.01;
    default:
        return 1.0;
    }
}

} // namespace

// Builds one list per section of the target type, in the order FindFirstSection and
// FindNextSection give them. OTHER_OUTLINE sections that are PCB features are skipped here and
// taken by PcbFeatureOtherOutlinesToOutlineList instead. With aName "Misc", the lists are named
// "Misc_1", "Misc_2" and so on.
void TIdfFile::MiscOutlinesToOutlineList(TOutlineLists& Lists, TSectionType aTargetSectionType,
                                         const std::string& aName) {
    int added = 0;
    for (TSection* s = FindFirstSection(aTargetSectionType); s; s = FindNextSection()) {
        if (aTargetSectionType == stOTHER_OUTLINE && IsPcbFeatureOtherOutlineSection(*s)) continue;
        auto list = NewOwningList();
        SectionToOutlineList(*s, *list, 1);
        // Only lists actually added are counted, so a skipped PCB-feature section leaves no gap in
        // the numbering. PLACE_REGION lists keep whatever name SectionToOutlineList gave them.
        ++added;
        if (aTargetSectionType != stPLACE_REGION) list->ListName = aName + "_" + IntToStr(added);
        Lists.Add(list);
    }
}

void TIdfFile::PcbFeatureOtherOutlinesToOutlineList(TOutlineLists& Lists) {
    for (TSection* s = FindFirstSection(stOTHER_OUTLINE); s; s = FindNextSection()) {
        if (!IsPcbFeatureOtherOutlineSection(*s)) continue;
        auto list = NewOwningList();
        SectionToOutlineList(*s, *list, 1);
        Lists.Add(list);
    }
    // The top side is handled first, then the bottom. A side whose notes give no text adds no
    // list.
    for (bool top : {true, false}) {
        auto text = NewOwningList();
        GetRefDesTextFromNotes(top, *text);
        if (text->Count() == 0) continue;
        text->ListName = TopOrBottomStr(top) + "NotesText";
        Lists.Add(text);
    }
}

// Electrical sections come before mechanical ones. A list is added only when SectionToOutlineList
// returns true; otherwise the list is dropped.
void TIdfFile::GetElecAndMechOutlines(TOutlineLists& List) {
    for (TSectionType type : {stELECTRICAL, stMECHANICAL})
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection()) {
            auto list = NewOwningList();
            if (SectionToOutlineList(*s, *list, 1)) List.Add(list);
        }
}

// The six misc kinds are handled in this fixed order. index restarts at 1 for each kind, so each
// kind numbers its own sections from 1.
void TIdfFile::GetMiscFeatureOutlineLists(TOutlineLists& OutlineLists) {
    for (TSectionType type : {stROUTE_OUTLINE, stPLACE_OUTLINE, stROUTE_KEEPOUT, stVIA_KEEPOUT,
                              stPLACE_KEEPOUT, stPLACE_REGION}) {
        int index = 0;
        for (TSection* s = FindFirstSection(type); s; s = FindNextSection()) {
            ++index;
            std::string featureName = BuildIdfMiscOutlineSectionFeatureNameWithIndex(*s, index);
            std::string attributeName = BuildGenericIdfSectionAttributeNameWithIndex(*s, index);
            // A PLACE_REGION section carries its feature name inside its attribute name. For every
            // other kind, the feature name's last character is dropped.
            if (type == stPLACE_REGION)
                attributeName += featureName;
            else if (!featureName.empty())
                featureName.pop_back(); // the closing "_" of the side part
            auto list = NewOwningList();
            SectionToOutlineList(*s, *list, 1);
            list->ListName = featureName;
            list->AttributeName = attributeName;
            // Place outlines and place keepouts take the section's thickness, which the section
            // constructor has already put into the output unit. Every other kind gets the default
            // height for the section's unit.
            list->BodyHeight = type == stPLACE_OUTLINE || type == stPLACE_KEEPOUT
                                   ? s->Thickness()
                                   : DefaultMiscFeatureHeight(s->Units());
            // A bottom-side section extrudes in one direction from the bottom. ltBOTH and ltALL
            // extrude both ways. Any other layer is treated as top, one way.
            switch (s->LayerType()) {
            case ltBOTTOM:
                list->Top = false;
                list->ExtrudeSingleDir = true;
                break;
            case ltBOTH:
            case ltALL:
                list->Top = true;
                list->ExtrudeSingleDir = false;
                break;
            default:
                list->Top = true;
                list->ExtrudeSingleDir = true;
                break;
            }
            list->OutlineType = SectionTypeToShapeType(type);
            OutlineLists.Add(list);
        }
    }
}

// Moves every list whose name maps to aSectionType into TargetLists. Indexes are only collected
// during the scan and deleted afterwards, so the indexes still being read stay valid while the
// loop runs.
void TIdfFile::GetMiscOutlinesFromListByType(TSectionType aSectionType, TOutlineLists& aLists,
                                             TOutlineLists& TargetLists) {
    TStringList moved;
    for (int i = 0; i < aLists.Count(); ++i)
        if (MiscSectionTypeFromName(aLists[i]->ListName) == aSectionType) {
            TargetLists.Add(aLists[i]);
            moved.Add(IntToStr(i));
        }
    TBoardOutlineObjectList::DeleteElementsByIndexFromLists(moved, aLists);
}
