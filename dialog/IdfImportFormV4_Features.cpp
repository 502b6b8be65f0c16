// The outline lists the board part is built from: one list per checked class of drilled
// holes, and one list per checked keep-out, outline and region section.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "CommonObjects/IDFfile.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/OptionsRules.h"
#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

using namespace OptionsRules;

namespace {
// Table row for one feature section type: the form checkbox that turns it on, read through a
// pointer-to-member so one static table serves any form instance, whether its height is the route
// keep-out height, and the key for its prefix colour.
struct TFeatureType {
    TSectionType Type;
    QCheckBox* TIdfImportFormV4::*Box;
    bool RouteHeight; // the route keep-out height, else the section's thickness
    const char* ColourKey;
};
// The feature section types, in the order their lists are produced.
const TFeatureType FeatureTypes[] = {
    {stROUTE_OUTLINE, &TIdfImportFormV4::RouteOutlineCB, true, "OUTLINE"},
    {stPLACE_OUTLINE, &TIdfImportFormV4::PlaceOutlineCB, false, "OUTLINE"},
    {stROUTE_KEEPOUT, &TIdfImportFormV4::RouteKeepoutCB, true, "KEEPOUT"},
    {stVIA_KEEPOUT, &TIdfImportFormV4::ViaKeepoutCB, true, "KEEPOUT"},
    {stPLACE_KEEPOUT, &TIdfImportFormV4::PlaceKeepoutCB, false, "KEEPOUT"},
    {stPLACE_REGION, &TIdfImportFormV4::PlaceRegionCB, false, "OUTLINE"},
};
} // namespace

// Appends one list per hole class whose box is both checked and enabled, reading only the first
// drilled-holes section; a missing or empty section adds nothing.
void TIdfImportFormV4::GetDrilledHoleOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    TSection* section = FImportIDF->FindFirstSection(stDRILLED_HOLES);
    if (!section || section->Count() == 0) return;

    // A size that is not a number, empty, 0 or negative means no filtering.
    double size = 0;
    // HoleFilterActive fills size; when the filter is off, size is reset to 0 and greaterThan is
    // false, so every class gets the same no-filter arguments.
    const bool active = HoleFilterActive(size);
    const bool greaterThan = active && GreaterThanRb->isChecked();
    if (!active) size = 0;

    for (int c = 0; c < HoleClassCount; ++c) {
        QCheckBox* box = HoleClassBox(c);
        // A checked box that OwnEnabled rejects is skipped just like an unchecked one.
        if (!box->isChecked() || !OwnEnabled(box)) continue;
        auto list = std::make_shared<TBoardOutlineObjectList>();
        // The list is set to own the outline objects the conversion adds to it.
        list->SetOwnsObjects(true);
        FImportIDF->DrilledHolesSectionToOutlineList(section, HoleClasses[c].HoleType, HoleClasses[c].Plating,
                                                     active, greaterThan, size, *list);
        list->Colour = GetPrefixColour(HoleClasses[c].ColourKey);
        OutlineLists.Add(list);
    }
}

// Walks FeatureTypes in table order and, for each checked type, adds one list per matching section
// in file order; the caption shows progress and is cleared at the end.
void TIdfImportFormV4::GetMiscFeatureOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    UpDateCaption("Getting Keepout and Outline Data");
    for (const TFeatureType& type : FeatureTypes) {
        if (!(this->*type.Box)->isChecked()) continue;
        int counter = 0;
        for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
            TSection& section = *FImportIDF->SectionList()[i];
            if (section.SectType() != type.Type) continue;
            // The index counts only sections of this type, starting at 1. For example, the second
            // route keep-out in the file gets 2 even if other sections lie between, and the same
            // index feeds both name and attribute.
            const int index = ++counter;
            std::string name = BuildIdfSectionFeatureNameWithIndex(section, index);
            // Drops the last character of the built name; the check avoids pop_back on an empty
            // string.
            if (!name.empty()) name.pop_back();

            auto list = std::make_shared<TBoardOutlineObjectList>();
            list->SetOwnsObjects(true);
            FImportIDF->SectionToOutlineList(section, *list, 1.0);
            list->ListName = name;
            list->AttributeName = BuildGenericIdfSectionAttributeNameWithIndex(section, index);
            // A via keep-out, for example, takes fRouteKeepoutHeight, while a place keep-out takes
            // its own section's thickness.
            list->BodyHeight = type.RouteHeight ? fRouteKeepoutHeight : section.Thickness();
            // Sets Top and ExtrudeSingleDir through out-parameters from the section's layer type.
            FeatureSideOfLayer(section.LayerType(), list->Top, list->ExtrudeSingleDir);
            list->Colour = GetPrefixColour(type.ColourKey);
            OutlineLists.Add(list);
        }
    }
    UpDateCaption("");
}

// Gathers the form's feature and layer words into one value, so OptionsRules can build names
// without access to the form.
TFeatureNameWords TIdfImportFormV4::FeatureNameWords() const {
    TFeatureNameWords w;
    w.BoardOutline = FBoardOutlineFeature;
    w.OtherOutline = FOtherOutlineFeature;
    w.RouteOutline = FRouteOutlineFeature;
    w.PlaceOutline = FPlaceOutlineFeature;
    w.RouteKeepout = FRouteKeepoutFeature;
    w.ViaKeepout = FViaKeepoutFeature;
    w.PlaceKeepout = FPlaceKeepoutFeature;
    w.PlaceRegion = FPlaceRegionFeature;
    w.TopLayer = FTopLayer;
    w.BottomLayer = FBottomLayer;
    w.TopAndBottomLayer = FTopAndBottomLayer;
    w.InnerLayer = FInnerLayer;
    w.AllLayer = FAllLayer;
    return w;
}

// Hands the section's type, geometry name and layer type to the OptionsRules builder, together
// with the form's words.
std::string TIdfImportFormV4::BuildIdfSectionFeatureNameWithIndex(const TSection& Section, int Index) const {
    return OptionsRules::BuildIdfSectionFeatureNameWithIndex(
        FeatureNameWords(), Section.SectType(), Section.GeometryName(), Section.LayerType(), Index);
}

std::string TIdfImportFormV4::BuildGenericIdfSectionAttributeNameWithIndex(const TSection& Section,
                                                                           int Index) const {
    return TIdfFile::BuildGenericIdfSectionAttributeNameWithIndex(Section, Index);
}

// True only when the type has a row in FeatureTypes and that row's box is checked. Drilled holes,
// which have no row, give false.
bool TIdfImportFormV4::DoMiscOutlineSectionCheck(int SectionType) const {
    for (const TFeatureType& type : FeatureTypes)
        if (type.Type == SectionType) return (this->*type.Box)->isChecked();
    return false;
}
