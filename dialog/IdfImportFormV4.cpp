// The import dialog's creation and destruction, its event table, the modal
// run (show sequence, Escape and the close box during a build), the key
// preview and the grid cells. The layout is in IdfImportFormV4_Layout.cpp.
#include "dialog/IdfImportFormV4.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/Classes.h"
#include "utils/IdfStrUtils.h"

// ============================================================================
// Construction
// ============================================================================

TIdfImportFormV4::TIdfImportFormV4(QWidget* parent) : TModalForm(parent) {
    // The owned objects exist from construction on, so that nothing can reach
    // an absent model; FormCreate gives them their state.
    FImportIDF = std::make_unique<TIdfFile>();
    FFileLoadList = std::make_unique<TSearchStringList>();
    FPartPlaceList = std::make_unique<TIdfPartPlacementObjectList>();
    FSelectedPackageList = std::make_unique<TStringList>();
    FSelectedDesList = std::make_unique<TStringList>();
    FPartXrefLookupList = std::make_unique<TStringList>();
    FPartXrefTable = std::make_unique<TStringList>();
    FAutoPartsList = std::make_unique<TStringList>();
    FPdmDataList = std::make_unique<TStringList>();

    BuildForm();
    WireFormEvents();
    SetUpHeightGridEditing();

    // Key preview: the dialog sees every key first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (QTableWidget* g : {ColourGrid, HeightGrid})
        g->viewport()->installEventFilter(this);
    LogMemo->viewport()->installEventFilter(this);
}

void TIdfImportFormV4::WireFormEvents() {
    using F = TIdfImportFormV4;
    using enum TFormEvent;
    WireEvents<F>({
        // Import tab
        {BoardFilePathEdit, DblClick, &F::BoardFilePathEditDblClick},
        {BoardFilePathButton, Click, &F::BoardFilePathButtonClick},
        {LibraryFilePathEdit, DblClick, &F::LibraryFilePathEditDblClick},
        {LibraryFilePathButton, Click, &F::LibraryFilePathButtonClick},
        {AssemblyPathEdit, DblClick, &F::AssemblyPathEditDblClick},
        {AssemblyPathEdit, Exit, &F::AssemblyPathEditExit},
        {AssemblyPathButton, Click, &F::AssemblyPathButtonClick},
        {AssemblyDirCb, Toggle, &F::AssemblyDirCbClick},
        {ImportButton, Click, &F::ImportButtonClick, mrOk},
        {UpdateButton, Click, &F::UpdateButtonClick},
        {CancelButton, Click, &F::CancelButtonClick, mrCancel},
        {HelpButton, Click, &F::HelpButtonClick},
        {StopButton, Click, &F::StopButtonClick},
        // Settings tab
        {UseLibParts, Toggle, &F::UseLibPartsClick},
        {LibSearchPathButton, Click, &F::LibSearchPathButtonClick},
        {UseXrefCheckbox, Toggle, &F::UseXrefCheckboxClick},
        {XrefButton, Click, &F::XrefButtonClick},
        {EditXrefButton, Click, &F::EditXrefButtonClick},
        {ColourGrid, CellDblClick, &F::ColourGridDblClick},
        {ColourCheckBox, Toggle, &F::ColourCheckBoxClick},
        {DefaultHeightEdit, Change, &F::DefaultHeightEditChange},
        {DefaultHeightEdit, Exit, &F::DefaultHeightEditExit},
        {HeightUnitsCombo, Select, &F::HeightUnitsComboChange},
        {HeightGrid, Exit, &F::HeightGridExit},
        // Options tab
        {AllHolesCbButton, Click, &F::AllHolesCbButtonClick},
        {NoneHolesCbButton, Click, &F::NoneHolesCbButtonClick},
        {HoleFilterCb, Toggle, &F::HoleFilterCbClick},
        {GreaterThanRb, Checked, &F::GreaterThanRbClick},
        {LessThanRB, Checked, &F::LessThanRBClick},
        {HoleFilterSizeEdit, Change, &F::HoleFilterSizeEditChange},
        {BrdThicknessEdit, Change, &F::BrdThicknessEditChange},
        {CopperThickness, Change, &F::CopperThicknessChange},
        {RouteKeepoutCB, Toggle, &F::RouteKeepoutCBClick},
        {PlaceKeepoutCB, Toggle, &F::PlaceKeepoutCBClick},
        {ViaKeepoutCB, Toggle, &F::ViaKeepoutCBClick},
        {RouteOutlineCB, Toggle, &F::RouteOutlineCBClick},
        {PlaceOutlineCB, Toggle, &F::PlaceOutlineCBClick},
        {PlaceRegionCB, Toggle, &F::PlaceRegionCBClick},
        {IgnoreRegionalDecPoint, Toggle, &F::IgnoreRegionalDecPointClick},
        {ShowPartUsageButton, Click, &F::ShowPartUsageButtonClick},
        // Select Parts tab
        {DesignatorRadioButton, Checked, &F::DesignatorRadioButtonClick},
        {PackageNameRadioButton, Checked, &F::PackageNameRadioButtonClick},
        {SelectAllButton, Click, &F::SelectAllButtonClick},
        {SelectNoneButton, Click, &F::SelectNoneButtonClick},
        {SelectedDesignatorsCheckListBox, ItemClick, &F::SelectedDesignatorsCheckListBoxClick},
        {SelectedPackageNamesCheckListBox, ItemClick, &F::SelectedPackageNamesCheckListBoxClick},
        // Feature Names tab
        {SetFeatureNameDefaults, Click, &F::SetFeatureNameDefaultsClick},
        // Status tab (a double click on the log is seen by the event filter)
        {SummaryRadioButton, Checked, &F::SummaryRadioButtonClick},
        {DetailRadioButton, Checked, &F::DetailRadioButtonClick},
        {ErrorRadioButton, Checked, &F::ErrorRadioButtonClick},
        {WarningRadioButton, Checked, &F::WarningRadioButtonClick},
    });

    // The heights grid: the cell left is drawn again (an emptied height shows
    // the default), and a cell that may not be selected sends the cursor back
    // to the height column.
    connect(HeightGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int previousRow, int) {
                if (previousRow >= 0) HeightGridDrawCell(1, previousRow);
                if (row >= 0 && col >= 0 && !HeightGridSelectCell(col, row))
                    HeightGrid->setCurrentCell(row, 1);
            });
    // Pages: a change by the user runs the change handler; setting the page
    // in code does not (SetActivePage). The page show handlers run for both.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 3) RunHandler([this] { FilterTabShow(FilterTab); });
        if (index == 2) RunHandler([this] { TabSheet3Show(TabSheet3); });
        if (!FSettingPage) RunHandler([this] { PageControl1Change(PageControl1); });
    });
}

TIdfImportFormV4::~TIdfImportFormV4() {
    if (!FFormDestroyed) TIdfImportFormV4::FormDestroy(this);
}

void TIdfImportFormV4::Deleter::operator()(TIdfImportFormV4* form) const {
    if (!form) return;
    if (!form->FFormDestroyed) form->FormDestroy(form);
    delete form;
}

// ============================================================================
// The modal run
// ============================================================================

void TIdfImportFormV4::reject() {
    if (FBuilding) return; // Escape during a build is ignored
    TModalForm::reject();
}

void TIdfImportFormV4::closeEvent(QCloseEvent* event) {
    if (FBuilding) {
        event->ignore();
        return;
    }
    RunHandler([this] { FormClose(this); });
    if (FModalResult == mrNone) FModalResult = mrCancel;
    QDialog::closeEvent(event);
}

void TIdfImportFormV4::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    if (FShowSequenceDone) return;
    FShowSequenceDone = true;
    // The show sequence runs once the modal loop has started.
    QTimer::singleShot(0, this, [this] {
        RunHandler([this] { ImportFormShow(this); });
        if (FModalResult != mrNone && isVisible()) CloseModal(FModalResult);
    });
}

void TIdfImportFormV4::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The tab control fills the client area.
    PageControl1->setGeometry(0, 0, width(), height());
}

void TIdfImportFormV4::SetDialogHeight(int height) {
    setMinimumSize(0, 0);
    resize(FormWidth, height);
}

void TIdfImportFormV4::SetActivePage(int index) {
    FSettingPage = true;
    PageControl1->setCurrentIndex(index);
    FSettingPage = false;
}

int TIdfImportFormV4::ActivePageIndex() const {
    return PageControl1->currentIndex();
}

bool TIdfImportFormV4::eventFilter(QObject* watched, QEvent* event) {
    if (FFormDestroyed) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* focused = qobject_cast<QWidget*>(watched);
        // Key down: the form first (F1), then the control.
        if (key->key() == Qt::Key_F1) {
            RunHandler([this, key, focused] { FormKeyDown(key->key(), focused); });
            return true;
        }
        if (watched == DefaultHeightEdit && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                             key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            RunHandler([this, key] { DefaultHeightEditKeyDown(key->key()); });
            return true;
        }
        if (watched == HeightGrid && !HeightGridEditor()) {
            // (A key the open cell editor passes on is the editor's.)
            const int k = key->key();
            if (k == Qt::Key_Backspace || k == Qt::Key_Delete) {
                // The height cell's editor opens with the height gone.
                HeightGrid->edit(HeightGrid->currentIndex());
                if (auto* editor = qobject_cast<QLineEdit*>(HeightGridEditor())) editor->clear();
                return true;
            }
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down) {
                RunHandler([this, k] { HeightGridKeyDown(k); });
                return k == Qt::Key_Return || k == Qt::Key_Enter;
            }
        }
        if (watched == ColourGrid && key->key() == Qt::Key_Space) {
            RunHandler([this, key] { ColourGridKeyDown(key->key()); });
            return true;
        }
        // Key press (typed characters): the form first, then the control.
        const QString text = key->text();
        if (text.size() == 1 && (text[0].unicode() >= 32 || text[0].unicode() == 8) &&
            text[0].unicode() < 128 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            char ch = static_cast<char>(text[0].unicode());
            bool dropped = false;
            RunHandler([&] { dropped = FormKeyPress(focused, ch); });
            if (dropped) return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == LogMemo->viewport()) {
            // The memo selects the word first, then the handler runs.
            const bool r = TModalForm::eventFilter(watched, event);
            QTimer::singleShot(0, this, [this] { RunHandler([this] { LogMemoDblClick(LogMemo); }); });
            return r;
        }
        break;
    default:
        break;
    }
    // The double clicks and exits of the event table.
    return TModalForm::eventFilter(watched, event);
}

// ============================================================================
// Creation and destruction
// ============================================================================

void TIdfImportFormV4::FormCreate(QObject* /*Sender*/) {
    // 1. The model and the owned lists.
    FImportIDF = std::make_unique<TIdfFile>();
    FFileLoadList = std::make_unique<TSearchStringList>();
    FSelectedPackageList = std::make_unique<TStringList>();
    FSelectedDesList = std::make_unique<TStringList>();
    FPartXrefLookupList = std::make_unique<TStringList>();
    FPdmDataList = std::make_unique<TStringList>();
    FColourHoldingList.clear();
    FAutoPartsList = std::make_unique<TStringList>();
    FPartXrefTable = std::make_unique<TStringList>();
    FPartPlaceList = std::make_unique<TIdfPartPlacementObjectList>();
    FFormDestroyed = false;
    FBoardLoaded = false;

    // 2.
    FNormalMode = true;
    FApptitle = "Import IDF";

    // 3. Hole words (the settings may replace them).
    FNonePlated = "NonPlated";
    FPlated = "Plated";
    FNonPlated = "NonPlated";
    FNoneHoles = "NoneHoles";
    FPinHoles = "PinHoles";
    FViaHoles = "ViaHoles";
    FMountingHoles = "MountingHoles";
    FToolHoles = "ToolHoles";
    FOtherHoles = "OtherHoles";

    // 4.
    SuppressGroupBox->setEnabled(false);
    SuppressPlaceFeatures->setEnabled(false);
    FConductorThickness = 0;
    FWeHaveAutoParts = false;
    fRunningExternalToApp = false;
    fRouteKeepoutHeight = 0.0001;
    StopButton->hide();
    fOkToContinue = false;
}

void TIdfImportFormV4::FormDestroy(QObject* /*Sender*/) {
    FFormDestroyed = true;
    // No handler runs any more: the controls are torn down after this and
    // their signals would otherwise reach a dialog without its model.
    for (QObject* o : findChildren<QObject*>())
        o->blockSignals(true);
    FFileLoadList.reset();
    FImportIDF.reset();
    FSelectedPackageList.reset();
    FSelectedDesList.reset();
    FPartXrefLookupList.reset();
    FPdmDataList.reset();
    FColourHoldingList.clear();
    FPartPlaceList.reset();
    FPartXrefTable.reset();
    FAutoPartsList.reset();
    FReg = nullptr; // borrowed, never freed here
}

// ============================================================================
// Grid cells
// ============================================================================

std::string TIdfImportFormV4::Cell(const QTableWidget* Grid, int ACol, int ARow) {
    if (ARow < 0 || ARow >= Grid->rowCount() || ACol < 0 || ACol >= Grid->columnCount()) return {};
    const QTableWidgetItem* item = Grid->item(ARow, ACol);
    return item ? item->text().toStdString() : std::string();
}

void TIdfImportFormV4::SetCell(QTableWidget* Grid, int ACol, int ARow, const std::string& Text) {
    if (ARow < 0 || ACol < 0 || ACol >= Grid->columnCount()) return;
    if (ARow >= Grid->rowCount()) Grid->setRowCount(ARow + 1);
    QTableWidgetItem* item = Grid->item(ARow, ACol);
    if (!item) {
        item = new QTableWidgetItem;
        // A column with an editor of its own is edited there.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                       (Grid->itemDelegateForColumn(ACol) ? Qt::ItemIsEditable : Qt::NoItemFlags));
        Grid->setItem(ARow, ACol, item);
    }
    item->setText(QString::fromStdString(Text));
}

int TIdfImportFormV4::RowCount(const QTableWidget* Grid) {
    return Grid->rowCount();
}

void TIdfImportFormV4::SetRowCount(QTableWidget* Grid, int Rows) {
    Grid->setRowCount(Rows < 1 ? 1 : Rows);
}
