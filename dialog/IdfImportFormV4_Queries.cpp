// Members of the import dialog that no control and no run reaches: the PDM
// data of the board file, the height a package gets from the heights grid,
// the colour-information texts and the questions about the Select Parts tab.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "CommonObjects/IDFfile.h"
#include "dialog/DialogUnits.h"
#include "dialog/IdfImportFormV4.h"
#include "platform/SysUtils.h"

namespace {

// The designator and package of a Select Parts item "designator=package".
std::string DesignatorOfItem(const std::string& item) {
    return item.substr(0, item.find('='));
}
std::string PackageOfItem(const std::string& item) {
    const auto eq = item.find('=');
    return eq == std::string::npos ? std::string() : item.substr(eq + 1);
}

// True when a checked item of the list gives `text` through `part`.
template <class Part> bool CheckedItemGives(const QListWidget* list, const std::string& text, Part part) {
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked && part(item->text().toStdString()) == text) return true;
    }
    return false;
}

} // namespace

// ============================================================================
// PDM data
// ============================================================================

bool TIdfImportFormV4::CheckForPdmData() {
    for (const auto& section : FImportIDF->FSectionList)
        if (section->SectType() == stNOTES && section->Count() > 0 &&
            ContainsText(section->First()->Designator, "PDM_DATA"))
            return true;
    return false;
}

bool TIdfImportFormV4::CheckForThermalData() {
    return CheckForPdmData();
}

void TIdfImportFormV4::LoadPdmData() {
    FImportIDF->PdmDataToList(*FPdmDataList);
}

// ============================================================================
// Heights
// ============================================================================

double TIdfImportFormV4::GetEditedHeight(const std::string& GeometryName) {
    const QString defaultHeight = DefaultHeightEdit->text();
    std::string height = defaultHeight.isEmpty() ? std::string("1") : defaultHeight.toStdString();
    for (int row = 0; row < RowCount(HeightGrid); ++row) {
        if (Cell(HeightGrid, 0, row) != GeometryName) continue;
        // An emptied cell stands for the default height, as the grid shows it.
        const std::string cell = Cell(HeightGrid, 1, row);
        if (!cell.empty()) height = cell;
        break;
    }
    return DialogLengthToModel(height, FFormUnits, FImportIDF->FOutputUnits);
}

// ============================================================================
// Board part and colour texts
// ============================================================================

bool TIdfImportFormV4::ReUseBoard() const {
    return ReUseBoardPart->isChecked();
}

std::string TIdfImportFormV4::GetColourInfo() {
    const TSection* placement = FImportIDF->FindFirstSection(stPLACEMENT);
    return ColourInfoText(FColourHoldingList, [&](char letter) { return PrefixInUse(placement, letter); });
}

std::string TIdfImportFormV4::GetPCBPartColourInfo() const {
    return PcbPartColourInfoText(FColourHoldingList);
}

// ============================================================================
// Select Parts questions
// ============================================================================

bool TIdfImportFormV4::ThisPartIsSelected(const std::string& PartName) {
    if (PackageNameRadioButton->isChecked() && FWeHaveSelectedPart)
        return CheckedItemGives(SelectedPackageNamesCheckListBox, PartName,
                                [](const std::string& item) { return item; });
    if (DesignatorRadioButton->isChecked() && FWeHaveSelectedDesignator)
        return CheckedItemGives(SelectedDesignatorsCheckListBox, PartName, PackageOfItem);
    return false;
}

bool TIdfImportFormV4::ThisDesignatorIsSelected(const std::string& Des) {
    return DesignatorRadioButton->isChecked() &&
           CheckedItemGives(SelectedDesignatorsCheckListBox, Des, DesignatorOfItem);
}

int TIdfImportFormV4::GetPlacementCount(const TSection& PlacementSection) {
    if (FWeHaveSelectedPart || !FWeHaveSelectedDesignator) return PlacementSection.Count();
    int checked = 0;
    for (int i = 0; i < SelectedDesignatorsCheckListBox->count(); ++i)
        checked += SelectedDesignatorsCheckListBox->item(i)->checkState() == Qt::Checked;
    return checked;
}
