// Event handlers of the import dialog that keep the hole filter, the thickness edits, the
// keep-out and outline boxes and the assembly-path option consistent, and the jump from an
// error line of the Status tab to the file that caused it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "CommonObjects/IDFfile.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/OptionsRules.h"

void TIdfImportFormV4::WireOptionsEvents() {
    // Check boxes: setting the state in code runs the handler when it changes.
    auto onToggled = [this](QCheckBox* box, void (TIdfImportFormV4::*handler)(QObject*)) {
        connect(box, &QCheckBox::toggled, this,
                [this, box, handler] { RunHandler([this, box, handler] { (this->*handler)(box); }); });
    };
    onToggled(HoleFilterCb, &TIdfImportFormV4::HoleFilterCbClick);
    onToggled(RouteKeepoutCB, &TIdfImportFormV4::RouteKeepoutCBClick);
    onToggled(PlaceKeepoutCB, &TIdfImportFormV4::PlaceKeepoutCBClick);
    onToggled(ViaKeepoutCB, &TIdfImportFormV4::ViaKeepoutCBClick);
    onToggled(RouteOutlineCB, &TIdfImportFormV4::RouteOutlineCBClick);
    onToggled(PlaceOutlineCB, &TIdfImportFormV4::PlaceOutlineCBClick);
    onToggled(PlaceRegionCB, &TIdfImportFormV4::PlaceRegionCBClick);
    onToggled(AssemblyDirCb, &TIdfImportFormV4::AssemblyDirCbClick);
    onToggled(IgnoreRegionalDecPoint, &TIdfImportFormV4::IgnoreRegionalDecPointClick);

    // Radio buttons: the handler runs when the button becomes checked.
    auto onChecked = [this](QRadioButton* r, void (TIdfImportFormV4::*handler)(QObject*)) {
        connect(r, &QRadioButton::toggled, this, [this, r, handler](bool checked) {
            if (checked) RunHandler([this, r, handler] { (this->*handler)(r); });
        });
    };
    onChecked(GreaterThanRb, &TIdfImportFormV4::GreaterThanRbClick);
    onChecked(LessThanRB, &TIdfImportFormV4::LessThanRBClick);

    // Edits: setting the text in code runs the change handler.
    connect(HoleFilterSizeEdit, &QLineEdit::textChanged, this,
            [this] { RunHandler([this] { HoleFilterSizeEditChange(HoleFilterSizeEdit); }); });
    connect(BrdThicknessEdit, &QLineEdit::textChanged, this,
            [this] { RunHandler([this] { BrdThicknessEditChange(BrdThicknessEdit); }); });
    connect(CopperThickness, &QLineEdit::textChanged, this,
            [this] { RunHandler([this] { CopperThicknessChange(CopperThickness); }); });

    // Buttons.
    connect(AllHolesCbButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { AllHolesCbButtonClick(AllHolesCbButton); }); });
    connect(NoneHolesCbButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { NoneHolesCbButtonClick(NoneHolesCbButton); }); });
    connect(ShowPartUsageButton, &QPushButton::clicked, this,
            [this] { RunButton(mrNone, [this] { ShowPartUsageButtonClick(ShowPartUsageButton); }); });
}

// ============================================================================
// Hole filter
// ============================================================================

void TIdfImportFormV4::UpdateHoleFilterSizeEdit() {
    HoleFilterSizeEdit->setText(QString::fromStdString(GreaterThanRb->isChecked() ? FHoleFilterGreaterThanVal
                                                                                  : FHoleFilterLessThanVal));
}

void TIdfImportFormV4::GreaterThanRbClick(QObject* /*Sender*/) {
    UpdateHoleFilterSizeEdit();
}

void TIdfImportFormV4::LessThanRBClick(QObject* /*Sender*/) {
    UpdateHoleFilterSizeEdit();
}

void TIdfImportFormV4::HoleFilterSizeEditChange(QObject* /*Sender*/) {
    if (!FpNumberEditChangeCheck(HoleFilterSizeEdit, "Hole Filter")) return;
    const std::string text = HoleFilterSizeEdit->text().toStdString();
    if (GreaterThanRb->isChecked())
        FHoleFilterGreaterThanVal = text;
    else
        FHoleFilterLessThanVal = text;
    if (!FImportIDF) return;
    CheckForDrilledHoles();
    ReportOnFilteredHoles();
}

void TIdfImportFormV4::HoleFilterCbClick(QObject* /*Sender*/) {
    UpdateHoleFilterEnable();
    if (!FImportIDF) return;
    CheckForDrilledHoles();
    ReportOnFilteredHoles();
}

// ============================================================================
// Thickness edits
// ============================================================================

void TIdfImportFormV4::BrdThicknessEditChange(QObject* /*Sender*/) {
    FpNumberEditChangeCheck(BrdThicknessEdit, "Board Thickness");
}

void TIdfImportFormV4::CopperThicknessChange(QObject* /*Sender*/) {
    FpNumberEditChangeCheck(CopperThickness, "Copper Thickness");
}

// ============================================================================
// Keep-out and outline boxes, assembly path, decimal point
// ============================================================================

void TIdfImportFormV4::RouteKeepoutCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}
void TIdfImportFormV4::PlaceKeepoutCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}
void TIdfImportFormV4::ViaKeepoutCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}
void TIdfImportFormV4::RouteOutlineCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}
void TIdfImportFormV4::PlaceOutlineCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}
void TIdfImportFormV4::PlaceRegionCBClick(QObject* /*Sender*/) {
    UpdateSuppressPlaceFeaturesEnable();
}

void TIdfImportFormV4::AssemblyDirCbClick(QObject* /*Sender*/) {
    ApplyAssemblyPathOption(apcCheckBox);
}

void TIdfImportFormV4::IgnoreRegionalDecPointClick(QObject* /*Sender*/) {
    if (FImportIDF) FImportIDF->SetIgnoreRegionalDecPoint(IgnoreRegionalDecPoint->isChecked());
}

// ============================================================================
// Log navigation
// ============================================================================

void TIdfImportFormV4::LogMemoDblClick(QObject* /*Sender*/) {
    if (!ErrorRadioButton->isChecked()) return;
    // A paragraph separator stands for a line break in a selection.
    const std::string selection =
        LogMemo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
    const int page = OptionsRules::PageForErrorSelection(selection);
    // Shown as by a tab click: the page-change handler runs.
    if (page >= 0) PageControl1->setCurrentIndex(page);
}
