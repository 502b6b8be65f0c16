/*
 * Implements the modal editor that pairs each package name with a part file in a two-column grid,
 * backed by an in-memory list of cross-reference entries (FPartXrefLib). RunXrefEditor hands the
 * form its settings and package list, and showing the form runs FormShow, which restores geometry
 * from the registry object, loads the cross-reference file and builds the grid from the board's
 * packages. Show All swaps the grid to every entry of the list. Each view switch, OK and Save As
 * first merge the grid rows back into FPartXrefLib, so the list, not the grid, is the state that
 * survives a rebuild. OK asks for a file name only when none is set and then updates an existing
 * file or writes a new one; Save As always asks and writes the whole list; closing stores geometry
 * and column widths once per showing.
 */
#include "dialog/PartXref.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialog/FormLauncher.h"
#include "dialog/PartResolution.h"
#include "dialog/XrefFile.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"

namespace {
// Shorthand conversions between the std::string used by the form's data and the QString the
// widgets take.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}
// Used as the header's default section width and as the width column 0 falls back to whenever no
// stored or fitting width applies.
constexpr int kDefaultColWidth = 130;
} // namespace

TPartXrefForm::TPartXrefForm(QWidget* parent) : TModalForm(parent) {
    setObjectName("PartXrefForm");
    resize(500, 588);
    setMinimumSize(265, 176);
    setSizeGripEnabled(true);
    QFont f("Arial");
    f.setPointSize(8);
    setFont(f);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    FootPrintGrid = new QTableWidget(0, 2, this);
    FootPrintGrid->setObjectName("FootPrintGrid");
    FootPrintGrid->setToolTip("Double-Click in Part Column to Browse to Part...");
    // Only one block can be selected, which is why the copy handlers read just the first selected
    // range.
    FootPrintGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    FootPrintGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FootPrintGrid->verticalHeader()->setVisible(false);
    FootPrintGrid->verticalHeader()->setDefaultSectionSize(18);
    FootPrintGrid->horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
    FootPrintGrid->horizontalHeader()->setSectionsClickable(true);
    // Right-clicking the grid lists the actions added to it below (Select All, Copy) as its menu.
    FootPrintGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    IncludePath = new QCheckBox("Include Path", this);
    IncludePath->setObjectName("IncludePath");
    // autoDefault is off so that Enter in the dialog does not press whichever button last had
    // focus.
    auto button = [this](const char* name, const char* caption, const char* hint = nullptr) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        if (hint) b->setToolTip(hint);
        return b;
    };
    ClearEntryButton = button("ClearEntryButton", "Clear Entry", "Clear selected item");
    ShowAllButton = button("ShowAllButton", "Show All");
    CopyToClipboardButton =
        button("CopyToClipboardButton", "Copy To Clipboard", "Copy selected items to the clipboard");
    SaveAsButton = button("SaveAsButton", "Save As");
    OKButton = button("OKButton", "OK");
    CancelButton = button("CancelButton", "Cancel");
    HelpButton = button("HelpButton", "Help");
    Load3dModel = button("Load3dModel", "Auto Load");
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    SelectAll1 = new QAction("Select All", this);
    SelectAll1->setObjectName("SelectAll1");
    SelectAll1->setShortcut(QKeySequence("Ctrl+A"));
    // With this context, Ctrl+A and Ctrl+C work only while focus is inside the grid the actions
    // are added to, not elsewhere in the dialog.
    SelectAll1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Copy1 = new QAction("Copy", this);
    Copy1->setObjectName("Copy1");
    Copy1->setShortcut(QKeySequence("Ctrl+C"));
    Copy1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FootPrintGrid->addAction(SelectAll1);
    FootPrintGrid->addAction(Copy1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(IncludePath, 0, 0);
    buttons->addWidget(ClearEntryButton, 0, 1);
    buttons->addWidget(ShowAllButton, 0, 2);
    buttons->addWidget(Load3dModel, 0, 3);
    buttons->addWidget(CopyToClipboardButton, 1, 0);
    buttons->addWidget(SaveAsButton, 1, 1);
    buttons->addWidget(OKButton, 2, 1);
    buttons->addWidget(CancelButton, 2, 2);
    buttons->addWidget(HelpButton, 2, 3);
    auto* main = new QVBoxLayout(this);
    main->addWidget(FootPrintGrid, 1);
    main->addLayout(buttons);
    main->addWidget(StatusBar1);

    using F = TPartXrefForm;
    using enum TFormEvent;
    // Cancel has no handler and only supplies mrCancel; OK runs OKButtonClick and is wired with
    // mrOk.
    WireEvents<F>({
        {FootPrintGrid, CellDblClick, &F::FootPrintGridDblClick},
        {IncludePath, Toggle, &F::IncludePathClick},
        {ClearEntryButton, Click, &F::ClearEntryButtonClick},
        {ShowAllButton, Click, &F::ShowAllButtonClick},
        {CopyToClipboardButton, Click, &F::CopyToClipboardButtonClick},
        {SaveAsButton, Click, &F::SaveAsButtonClick},
        {OKButton, Click, &F::OKButtonClick, mrOk},
        {CancelButton, Click, nullptr, mrCancel},
        {HelpButton, Click, &F::HelpButtonClick},
        {SelectAll1, Trigger, &F::SelectAll1Click},
        {Copy1, Trigger, &F::Copy1Click},
    });
    // A click on a heading sorts by that column (left button only).
    connect(FootPrintGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        // NoButton is accepted too, since that is the state once the button is back up; a right or
        // middle click never sorts.
        if (QApplication::mouseButtons() == Qt::NoButton || QApplication::mouseButtons() == Qt::LeftButton)
            RunHandler([this] { FootPrintGridMouseDown(FootPrintGrid); });
    });
    // Runs here, so FAssyExt is cleared before RunXrefEditor sets it.
    FormCreate(this);
}

TPartXrefForm::~TPartXrefForm() {
    FormDestroy(this);
}

void TPartXrefForm::showEvent(QShowEvent* event) {
    TModalForm::showEvent(event);
    // Only a programmatic show runs FormShow; clearing FClosed lets the next done() run FormClose
    // again for this showing.
    if (!event->spontaneous()) {
        FClosed = false;
        RunHandler([this] { FormShow(this); });
    }
}

void TPartXrefForm::done(int r) {
    // The flag makes FormClose run once even if done() is called twice, so settings are not saved
    // twice.
    if (!FClosed) {
        FClosed = true;
        RunHandler([this] { FormClose(this); });
    }
    TModalForm::done(r);
}

void TPartXrefForm::FormCreate(QObject*) {
    FAssyExt.clear();
    FSortAsc = true;
}

void TPartXrefForm::FormDestroy(QObject*) {}

// The order matters: InitialiseForm loads FPartXrefLib before LoadGridWithFootprints builds
// entries from it, and SetCaption runs last so FCaption records the title before the file name is
// added.
void TPartXrefForm::FormShow(QObject*) {
    InitialiseForm();
    FootPrintGrid->setColumnCount(2);
    SetUpFpGrid();
    LoadGridWithFootprints();
    SetCaption();
}

void TPartXrefForm::InitialiseForm() {
    // A missing registry object or key only warns; the form still opens with default geometry
    // because the registry helpers return early on a null FReg.
    if (!FReg)
        Prompts().MessageDlg("Reg Unassigned in Part Xref Form", mtInformation, TMsgDlgButtons{mbOK});
    else if (FReg->RegKey().empty())
        Prompts().MessageDlg("RegKey not set in Part Xref Form", mtInformation, TMsgDlgButtons{mbOK});
    ShowAllButton->setText("Show All");
    FShowingAll = false;
    Load3dModel->setVisible(true);
    GetXrefRegSettings();
    SetExtention();
    LoadLoglist();
    FitColumnWidths();
    LoadXrefFile();
}

void TPartXrefForm::GetXrefRegSettings() {
    if (!FReg) return;
    const int left = FReg->GetIntegerFromRegistryExt("XrefFormLeft", 200);
    const int top = FReg->GetIntegerFromRegistryExt("XrefFormTop", 160);
    const int width = FReg->GetIntegerFromRegistryExt("XrefFormWidth", 642);
    const int height = FReg->GetIntegerFromRegistryExt("XrefFormHeight", 450);
    // The stored size is raised to at least the minimum of 265 by 176; for example, a stored width
    // of 100 becomes 265.
    resize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
    PlaceWindow(left, top);
    IncludePath->setChecked(FReg->GetBooleanFromRegistryExt("PartXrefIncludePath", true));
}

void TPartXrefForm::SetXrefRegSettings() {
    if (!FReg) return;
    TGetInfoFromRegistry::TSaveBatch Save(*FReg); // one save of the settings file
    FReg->SetIntegerInRegistry("XrefFormLeft", WindowPosition().x());
    FReg->SetIntegerInRegistry("XrefFormTop", WindowPosition().y());
    FReg->SetIntegerInRegistry("XrefFormWidth", width());
    FReg->SetIntegerInRegistry("XrefFormHeight", height());
    FReg->SetBooleanInRegistry("PartXrefIncludePath", IncludePath->isChecked());
    FReg->SetIntegerInRegistry("XrefFormCol0Width", FootPrintGrid->columnWidth(0));
    FReg->SetIntegerInRegistry("XrefFormCol1Width", FootPrintGrid->columnWidth(1));
}

void TPartXrefForm::SetExtention() {
    // ".xrf" applies only when the caller gave no extension; the file name's own extension, when
    // it has one, overrides both.
    if (FPartXrefExt.empty()) FPartXrefExt = ".xrf";
    const std::string ext = ExtractFileExt(FPartXrefLibFilename);
    if (!ext.empty()) FPartXrefExt = ext;
}

void TPartXrefForm::LoadXrefFile() {
    // With no file on disk, FPartXrefLib keeps whatever the caller put into it through
    // PartXrefLib().
    if (FileExists(FPartXrefLibFilename)) FPartXrefLib = LoadListFile(FPartXrefLibFilename);
}

void TPartXrefForm::SetCaption() {
    // FCaption keeps the caller's title without the file name, so Save As can rebuild the title
    // without adding a second name.
    FCaption = windowTitle().toStdString();
    if (FileExists(FPartXrefLibFilename))
        setWindowTitle(windowTitle() + Q(" - " + ExtractFileName(FPartXrefLibFilename)));
}

void TPartXrefForm::LoadLoglist() {
    FLogList.Clear();
    FLogList.Add("Xref Form height: " + IntToStr(height()));
    FLogList.Add("Xref Form width: " + IntToStr(width()));
    FLogList.Add("Xref Form top pos: " + IntToStr(y()));
    FLogList.Add("Xref Form left pos: " + IntToStr(x()));
}

void TPartXrefForm::AssignColumnHeadings() {
    FootPrintGrid->setHorizontalHeaderLabels({Q(FFootprintHeading), Q(FThreeDPartHeading)});
}

void TPartXrefForm::SetUpFpGrid() {
    AssignColumnHeadings();
    // The row count set here is provisional; LoadGridFromEntries resets it to the number of
    // entries.
    FootPrintGrid->setRowCount(FFootprintHolder.Count());
    const int w0 = FReg ? FReg->GetIntegerFromRegistryExt("XrefFormCol0Width", -1) : -1;
    const int w1 = FReg ? FReg->GetIntegerFromRegistryExt("XrefFormCol1Width", -1) : -1;
    // -1 marks a width missing from the registry; if either is missing, both stored widths are
    // ignored and column 1 is fitted to the space left.
    if (w0 < 0 || w1 < 0) {
        FootPrintGrid->setColumnWidth(0, kDefaultColWidth);
        FitColumnWidths();
    } else {
        FootPrintGrid->setColumnWidth(0, w0);
        FootPrintGrid->setColumnWidth(1, w1);
    }
}

void TPartXrefForm::FitColumnWidths() {
    // Before layout the viewport has no width, so the form width less 21 stands in for the grid
    // width.
    const int gridWidth = FootPrintGrid->viewport()->width() > 0 ? FootPrintGrid->width() : width() - 21;
    int room = gridWidth - 5;
    // rowCount() + 1 counts the heading row, so 21 or more data rows reserve room for a vertical
    // scroll bar.
    if (FootPrintGrid->rowCount() + 1 >= 22) room -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (room < FootPrintGrid->columnWidth(0)) FootPrintGrid->setColumnWidth(0, kDefaultColWidth);
    // Column 1 takes the rest and never goes below zero; for example, a 500-pixel grid with 10
    // rows gives room 495, and with column 0 at 130 column 1 becomes 365.
    if (FootPrintGrid->columnWidth(0) + FootPrintGrid->columnWidth(1) != room)
        FootPrintGrid->setColumnWidth(1, std::max(0, room - FootPrintGrid->columnWidth(0)));
}

void TPartXrefForm::AutoSizeColumn(int Col) {
    const QFontMetrics fm(FootPrintGrid->font());
    int widest = 0;
    for (int r = 0; r < RowCount(); ++r)
        widest = std::max(widest, fm.horizontalAdvance(Q(Cell(Col, r))));
    // Only widens, to the widest text plus 5 pixels; a column already wider keeps its width.
    if (FootPrintGrid->columnWidth(Col) < widest + 5) FootPrintGrid->setColumnWidth(Col, widest + 5);
}

int TPartXrefForm::RowCount() const {
    return FootPrintGrid->rowCount();
}

// Arguments are (column, row), the reverse of Qt's item(row, column); a cell without an item reads
// as an empty string.
std::string TPartXrefForm::Cell(int col, int row) const {
    const QTableWidgetItem* item = FootPrintGrid->item(row, col);
    return item ? S(item->text()) : std::string();
}

void TPartXrefForm::SetCell(int col, int row, const std::string& text) {
    QTableWidgetItem* item = FootPrintGrid->item(row, col);
    // clearContents deletes the items, so they are created again on first write.
    if (!item) {
        item = new QTableWidgetItem;
        FootPrintGrid->setItem(row, col, item);
    }
    item->setText(Q(text));
}

std::vector<std::string> TPartXrefForm::BoardPackages() const {
    return FFootprintHolder.ToVector();
}

void TPartXrefForm::LoadGridFromEntries(const TStringList& lines) {
    FootPrintGrid->setRowCount(lines.Count());
    for (int i = 0; i < lines.Count(); ++i) {
        SetCell(0, i, XrefName(lines[i]));
        // Column 1 shows the value cut at "|"; the configuration stays only in FPartXrefLib, which
        // is why GridToConfigEntryList looks it up there.
        SetCell(1, i, GetDataFromNameValueDelimitedString(XrefValue(lines[i]), "|", true));
    }
}

void TPartXrefForm::LoadGridWithFootprints() {
    FootPrintGrid->clearContents();
    AssignColumnHeadings();
    const TStringList entries =
        BuildBoardPackageEntries(BoardPackages(), FPartXrefLib, IncludePath->isChecked());
    SetUpFpGrid();
    LoadGridFromEntries(entries);
    AutoSizeColumn(1);
    FShowingAll = false;
    ShowAllButton->setText("Show All");
}

void TPartXrefForm::ShowAllFootprints() {
    FootPrintGrid->clearContents();
    AssignColumnHeadings();
    const TStringList entries = BuildAllXrefEntries(FPartXrefLib, IncludePath->isChecked());
    SetUpFpGrid();
    LoadGridFromEntries(entries);
    FShowingAll = true;
    ShowAllButton->setText("Show this PCB");
}

void TPartXrefForm::ShowAllButtonClick(QObject*) {
    // The grid is merged back into FPartXrefLib before it is rebuilt, so edits made in the current
    // view are kept across the switch.
    GridToXrefLib();
    if (FShowingAll)
        LoadGridWithFootprints();
    else
        ShowAllFootprints();
}

void TPartXrefForm::FootPrintGridDblClick(QObject*) {
    // Only the part column (1) opens the file dialog.
    if (FootPrintGrid->currentColumn() != 1) return;
    const int row = FootPrintGrid->currentRow();
    if (row < 0) return;
    const std::string file = BrowseForPartFile(row);
    if (file.empty()) return;
    // The Include Path box decides, at pick time, whether the full path or just the file name is
    // stored; toggling it does not rewrite existing cells.
    SetCell(1, row, IncludePath->isChecked() ? file : ExtractFileName(file));
}

std::string TPartXrefForm::BrowseForPartFile(int Row) {
    TFileDialogOptions o;
    o.Title = "Browsing Part for " + Cell(0, Row);
    o.InitialDir = ExtractFilePath(Cell(1, Row));
    o.Filter = "All Files (*.*)|*.*|Part(*" + FPartExt + ")|*" + FPartExt;
    if (!FAssyExt.empty()) o.Filter += "|Assembly(*" + FAssyExt + ")|*" + FAssyExt;
    // Index 2 preselects the Part filter, the second in the list after All Files.
    o.FilterIndex = 2;
    const auto chosen = Prompts().OpenFile(o);
    return chosen ? *chosen : std::string();
}

void TPartXrefForm::FootPrintGridMouseDown(QObject*) {
    // The order flips before sorting, so the first heading click, starting from true, sorts
    // descending.
    FSortAsc = !FSortAsc;
    SortGrid(0);
}

void TPartXrefForm::IncludePathClick(QObject*) {}

void TPartXrefForm::ClearEntryButtonClick(QObject*) {
    const int row = FootPrintGrid->currentRow();
    // Only the part cell is blanked; the package name stays.
    if (row >= 0) SetCell(1, row, "");
}

TStringList TPartXrefForm::GridToEntryList() const {
    TStringList lines;
    for (int r = 0; r < RowCount(); ++r)
        lines.Add(Cell(0, r) + "=" + Cell(1, r));
    return lines;
}

void TPartXrefForm::GridToXrefLib() {
    for (int r = 0; r < RowCount(); ++r)
        if (!Cell(0, r).empty()) PutXrefRow(FPartXrefLib, Cell(0, r), Cell(1, r));
}

TStringList TPartXrefForm::GridToConfigEntryList() const {
    TStringList lines;
    for (int r = 0; r < RowCount(); ++r) {
        const int entry = FindXrefEntry(FPartXrefLib, Cell(0, r));
        const std::string configuration =
            entry >= 0 ? SplitXrefValue(XrefValue(FPartXrefLib[entry]), true).Configuration : std::string();
        lines.Add(XrefLine(Cell(0, r), Cell(1, r), configuration));
    }
    return lines;
}

void TPartXrefForm::ReorderForPartColumnSort(TStringList& lines) const {
    SortXrefLinesByPartFile(lines, FSortAsc);
}

void TPartXrefForm::ReorderForConfigColumnSort(TStringList& lines) const {
    SortXrefLinesByConfiguration(lines, FSortAsc);
}

void TPartXrefForm::SortGrid(int col) {
    TStringList lines;
    if (col == 0) {
        lines = GridToEntryList();
        // Column 0 sorts whole "name=part" lines case-insensitively, so names decide the order and
        // part files break ties.
        SortNoCase(lines, FSortAsc);
    } else if (col == 1) {
        lines = GridToEntryList();
        ReorderForPartColumnSort(lines);
    } else if (col == 2) {
        lines = GridToConfigEntryList();
        ReorderForConfigColumnSort(lines);
    } else {
        return;
    }
    // Rows are written back only up to the smaller of the line and row counts.
    for (int r = 0; r < lines.Count() && r < RowCount(); ++r) {
        // Split at the first "=" only, so a part path holding "=" stays whole.
        const std::string name = XrefName(lines[r]);
        std::string part = TrimLeft(XrefValue(lines[r]));
        // Column 2 lines carry "|configuration" after the part file, which is cut off before
        // writing the cell.
        if (col == 2) part = GetDataFromNameValueDelimitedString(part, "|", true);
        SetCell(0, r, name);
        SetCell(1, r, part);
    }
}

void TPartXrefForm::PopulateFootprintList(const TStringList& aList) {
    for (const std::string& item : aList) {
        try {
            FFootprintHolder.Add(item);
        } catch (const std::exception&) {
            Prompts().ShowMessage("exception " + item);
        }
    }
}

std::string TPartXrefForm::LocalRemoveQuotes(const std::string& Text) const {
    return PartResolution::RemoveSurroundingQuotes(Text);
}

std::string TPartXrefForm::LocalAddQuotesIfNeeded(const std::string& Text) const {
    return Text.find('-') != std::string::npos ? "\"" + Text + "\"" : Text;
}

void TPartXrefForm::FootPrintGridKeyDown(int Key) {
    if (Key == Qt::Key_Space) FootPrintGridDblClick(FootPrintGrid);
}

void TPartXrefForm::CopyToClipboardButtonClick(QObject*) {
    const auto ranges = FootPrintGrid->selectedRanges();
    if (ranges.isEmpty()) return;
    std::string text;
    // Always copies both columns of each selected row as "name=part" with CRLF after every line;
    // for example, rows A/x and B/y give "A=x\r\nB=y\r\n".
    for (int r = ranges.first().topRow(); r <= ranges.first().bottomRow(); ++r)
        text += Cell(0, r) + "=" + Cell(1, r) + "\r\n";
    Clipboard().SetText(text);
}

void TPartXrefForm::Copy1Click(QObject*) {
    const auto ranges = FootPrintGrid->selectedRanges();
    if (ranges.isEmpty()) return;
    const auto& range = ranges.first();
    std::string text;
    for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
        // Copies only the selected cells, tab-separated, with rows joined by a bare CR and none at
        // the end; two rows of two cells give "A\tx\rB\ty".
        if (r > range.topRow()) text += "\r";
        for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
            if (c > range.leftColumn()) text += "\t";
            text += Cell(c, r);
        }
    }
    Clipboard().SetText(text);
}

void TPartXrefForm::SelectAll1Click(QObject*) {
    FootPrintGrid->clearSelection();
    if (RowCount() == 0) return;
    // Selects both columns of every row; an empty grid is left with no selection.
    FootPrintGrid->setRangeSelected(QTableWidgetSelectionRange(0, 0, RowCount() - 1, 1), true);
}

void TPartXrefForm::OKButtonClick(QObject*) {
    // On a cancelled save the modal result is reset to mrNone in place of the OK button's mrOk.
    if (!ApplyGridAndSave("Cross Reference Filename", false)) SetModalResult(mrNone);
}

void TPartXrefForm::SaveAsButtonClick(QObject*) {
    // A cancelled choice leaves the caption as it was.
    if (ApplyGridAndSave("Save Cross Reference File As", true))
        setWindowTitle(Q(FCaption + " - " + ExtractFileName(FPartXrefLibFilename)));
}

bool TPartXrefForm::ApplyGridAndSave(const std::string& Title, bool SaveAs) {
    // The grid rows are merged into FPartXrefLib first, so the file written holds the current
    // edits.
    GridToXrefLib();
    return SavePartXrefFile(Title, SaveAs);
}

std::string TPartXrefForm::AddDefaultXrefExt(const std::string& name) const {
    // For example, "board" becomes "board.xrf" when the extension is ".xrf"; "board.txt" is left
    // as it is.
    return ExtractFileExt(name).empty() ? name + FPartXrefExt : name;
}

bool TPartXrefForm::SavePartXrefFile(const std::string& Title, bool SaveAs) {
    // The file dialog opens for Save As or when no file is set; otherwise the known file is
    // written without asking.
    if (SaveAs || FPartXrefLibFilename.empty()) {
        TFileDialogOptions o;
        o.Title = Title;
        // Without a file yet, the board's name in the assembly folder.
        const bool named = !FPartXrefLibFilename.empty();
        o.InitialDir = named ? ExtractFilePath(FPartXrefLibFilename) : FDefaultDir;
        const std::string name = named ? ExtractFileName(FPartXrefLibFilename) : FDefaultFileName;
        // An empty proposed name leaves the dialog's name field blank rather than showing a bare
        // extension.
        o.FileName = name.empty() ? std::string() : AddDefaultXrefExt(name);
        o.Filter = "All Files (*.*)|*.*|Part Xref files (*" + FPartXrefExt + ")|*" + UpperCase(FPartXrefExt);
        o.FilterIndex = 2;
        const auto chosen = Prompts().SaveFile(o);
        if (!chosen) return false;
        // The chosen name is stored as returned, without a default extension; the later non-dialog
        // path adds one through AddDefaultXrefExt.
        FPartXrefLibFilename = *chosen;
        SaveXrefFile(FPartXrefLibFilename, FPartXrefLib);
        return true;
    }
    const std::string name = AddDefaultXrefExt(FPartXrefLibFilename);
    // An existing file is updated from the list; a missing one is written whole.
    if (FileExists(name))
        UpdateXrefFile();
    else
        SaveXrefFile(name, FPartXrefLib);
    return true;
}

void TPartXrefForm::UpdateXrefFile() {
    ::UpdateXrefFile(AddDefaultXrefExt(FPartXrefLibFilename), FPartXrefLib);
}

void TPartXrefForm::FormClose(QObject*) {
    // Column widths are fitted before saving, so the widths stored are the ones SetUpFpGrid
    // restores on the next showing.
    FitColumnWidths();
    SetXrefRegSettings();
}

void TPartXrefForm::HelpButtonClick(QObject*) {
    // Shows the help file at context 0 when it exists; otherwise reports the missing file.
    if (FileExists(FHelpFilename))
        HelpViewer().ShowHelp(FHelpFilename, 0);
    else
        Prompts().MessageDlg(FHelpFilename + " does not exist", mtInformation, TMsgDlgButtons{mbOK});
}

// Every setting is applied before ShowModal because FormShow reads them. The result is the file
// name after OK, which Save As may have changed, and nullopt on any other result.
std::optional<std::string> RunXrefEditor(QWidget* owner, const TXrefEditRequest& request) {
    TPartXrefForm form(owner);
    form.setWindowTitle(Q(request.Caption));
    form.SetFootprintHeading(request.PackageHeading);
    form.SetThreeDPartHeading(request.PartHeading);
    form.SetReg(request.Reg);
    form.SetPartExt(request.PartExt);
    form.SetAssyExt(request.AssyExt);
    // This is only the fallback: SetExtention replaces it with the extension of the file name set
    // below, when that name has one.
    form.SetPartXrefExt(request.XrefExt);
    for (const auto& p : request.Packages)
        form.FootprintHolder().Add(p);
    form.SetPartXrefLibFilename(request.FileName);
    form.SetDefaultFileName(request.DefaultFileName, request.InitialDir);
    form.SetHelpFilename(request.HelpFile);
    form.SetXrefHelpTopic(request.HelpTopic);
    if (form.ShowModal() != mrOk) return std::nullopt;
    return form.PartXrefLibFilename();
}
