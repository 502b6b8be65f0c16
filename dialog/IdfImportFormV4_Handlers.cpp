// Event handlers of the import dialog that keep the hole filter, the thickness edits, the
// keep-out and outline boxes and the assembly-path option consistent, and the jump from an
// error line of the Status tab to the file that caused it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "CommonObjects/IDFfile.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/OptionsRules.h"
#include "platform/SysUtils.h"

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
    const QTextCursor cursor = LogMemo->textCursor();
    std::string position = cursor.selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
    // A double click selects a word only, which stops at ">" and ":": the
    // position is then the blank-delimited text where the click was.
    if (!Contains(position, "Line:")) {
        const QTextBlock block = LogMemo->document()->findBlock(cursor.selectionStart());
        position = OptionsRules::ErrorPositionAt(block.text().toStdString(),
                                                 cursor.selectionStart() - block.position());
    }
    const int page = OptionsRules::PageForErrorSelection(position);
    if (page < 0) return;
    // Shown as by a tab click: the page-change handler runs.
    PageControl1->setCurrentIndex(page);
    // The file's line, selected and in view.
    const int line = OptionsRules::ErrorPositionLine(position);
    QPlainTextEdit* memo = page == 7 ? LibMemo : BrdMemo;
    const QTextBlock target = memo->document()->findBlockByNumber(line - 1);
    if (line < 1 || !target.isValid()) return;
    QTextCursor at(target);
    at.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo->setTextCursor(at);
    memo->centerCursor();
}
