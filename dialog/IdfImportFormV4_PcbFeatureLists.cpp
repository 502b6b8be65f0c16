// Two further list providers that no control and no run reaches: the copper
// and overlay features that an ECAD export writes as OTHER_OUTLINE sections
// with fixed names, and the other outlines that carry none of those names.
#include <QCheckBox>
#include <QLineEdit>

#include <optional>

#include "CommonObjects/IDFfile.h"
#include "dialog/DialogUnits.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/PcbFeatureRules.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

// Converts the Copper Thickness edit from the dialog's units into Units. An empty edit gives 0. A
// text that DialogLengthToModel cannot read is written to the import's error log and also gives 0,
// so the caller always gets a number.
double TIdfImportFormV4::CopperThicknessIn(TUnitsType Units) {
    const std::string text = CopperThickness->text().toStdString();
    if (text.empty()) return 0;
    try {
        return DialogLengthToModel(text, FFormUnits, Units);
    } catch (const EConvertError&) {
        FImportIDF->ErrorLog().Add("Problem reading Copper Thickness");
        return 0;
    }
}

// Builds one outline list for each OTHER_OUTLINE section whose geometry name is not a fixed
// feature name, so no section feeds both this and GetPcbFeatureOutlineLists. Nothing is added
// unless FWeHaveUnknownOtherOutLine is set.
void TIdfImportFormV4::GetOtherOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    if (!FWeHaveUnknownOtherOutLine) return;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() != stOTHER_OUTLINE) continue;
        if (PcbFeatureRules::IsFixedFeatureName(section.GeometryName())) continue;
        auto list = std::make_shared<TBoardOutlineObjectList>();
        list->SetOwnsObjects(true);
        FImportIDF->SectionToOutlineList(section, *list, 1.0);
        // The body height is the section's own thickness, whereas the feature lists take the typed
        // copper thickness.
        list->BodyHeight = section.Thickness();
        list->ListName = section.GeometryName();
        // For a geometry named "X", the attribute is "XAttribute".
        list->AttributeName = section.GeometryName() + "Attribute";
        // Any layer other than ltTOP counts as the bottom side.
        list->Top = section.LayerType() == ltTOP;
        OutlineLists.Add(list);
    }
}

void TIdfImportFormV4::GetPcbFeatureOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists) {
    PcbFeatureRules::TFeatureBoxes boxes;
    boxes.Pads = DoPads->isChecked();
    boxes.Vias = DoVias->isChecked();
    boxes.Tracks = DoTracks->isChecked();
    boxes.Overlays = DoOverlays->isChecked();
    boxes.OverlayText = DoOverlayText->isChecked();
    boxes.Polygons = DoPolygons->isChecked();
    // If no box is checked, or FWeHaveSpecialOutlines is false, OutlineLists is left as it was
    // passed in.
    if (!boxes.Any() || !FWeHaveSpecialOutlines) return;

    // The typed copper thickness is read once a call, so a text that is not a
    // number is logged once.
    std::optional<double> copperHeight;
    for (int i = 0; i < FImportIDF->SectionList().Count(); ++i) {
        TSection& section = *FImportIDF->SectionList()[i];
        if (section.SectType() != stOTHER_OUTLINE) continue;

        double conductor = 0;
        // Here the text is read as a plain number with no unit conversion, and a text that is not
        // a number falls back to the section's thickness. FConductorThickness is rewritten for
        // every OTHER_OUTLINE section, so after the loop it holds the last such section's value
        // divided by 1000.
        if (!TryStrToFloat(CopperThickness->text().toStdString(), conductor)) conductor = section.Thickness();
        FConductorThickness = conductor / 1000;
        const bool top = section.LayerType() == ltTOP;

        auto list = std::make_shared<TBoardOutlineObjectList>();
        list->SetOwnsObjects(true);
        FImportIDF->SectionToOutlineList(section, *list, 1.0);
        // Only the first section to reach this line fills copperHeight. Later sections reuse that
        // value.
        if (!copperHeight) copperHeight = CopperThicknessIn(FImportIDF->OutputUnits());
        list->BodyHeight = *copperHeight;
        list->DeleteLoopZero();

        const std::string kind = PcbFeatureRules::FeatureKind(section.GeometryName(), boxes);
        if (kind.empty()) continue; // the list is dropped
        list->Colour = GetPrefixColour(PcbFeatureRules::FeatureColourKey(kind));
        // "ViasAlt" is the only kind that is split into two lists. Every other kind gives a single
        // list on the section's own side.
        if (kind != "ViasAlt") {
            list->ListName = kind;
            list->AttributeName = PcbFeatureBossName(top, kind);
            list->Top = top;
            OutlineLists.Add(list);
            continue;
        }
        // The board-wide vias give one list for each side.
        list->ListName = "VIAS";
        list->Top = true;
        list->AttributeName = "TopViasBoss";
        OutlineLists.Add(list);
        auto bottom = std::make_shared<TBoardOutlineObjectList>();
        bottom->SetOwnsObjects(true);
        // The bottom list copies its outlines from the top list through AddFromList. Its ListName,
        // Colour and BodyHeight are not set here.
        bottom->AddFromList(*list);
        bottom->AttributeName = "BottomViasBoss";
        bottom->Top = false;
        OutlineLists.Add(bottom);
    }
}

// Forwards to PcbFeatureRules, so this member and the feature rules always give the same boss
// name.
std::string TIdfImportFormV4::PcbFeatureBossName(bool Top, const std::string& Name) const {
    return PcbFeatureRules::PcbFeatureBossName(Top, Name);
}
