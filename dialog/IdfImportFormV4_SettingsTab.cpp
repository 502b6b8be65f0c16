// The Settings tab (library parts, colours, heights, the dialog's unit) and
// the Feature Names tab of the import dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include "dialog/DialogUnits.h"
#include "dialog/FeatureNames.h"
#include "dialog/FormLauncher.h"
#include "dialog/IdfImportFormV4.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

namespace {

QString QS(const std::string& s) {
    return QString::fromStdString(s);
}
std::string SS(const QString& s) {
    return s.toStdString();
}

// Width of a vertical scroll bar in the current style, used to widen a grid column when the grid
// is expected to need no scroll bar.
int ScrollBarWidth() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// True when `text` is a number, or a number still being typed (it ends with
// the decimal separator, after a digit or alone).
bool IsNumberWhileTyping(const std::string& text) {
    // A text that already parses is accepted at once; otherwise a trailing decimal separator is
    // tested by appending "0". For example, with '.' as the separator, "2." is checked as "2.0"
    // and "." as ".0".
    double v = 0;
    if (TryStrToFloat(text, v)) return true;
    const char sep = DecimalSeparator();
    return !text.empty() && text.back() == sep && TryStrToFloat(text + "0", v);
}

// Combo index for a unit: inch gives 1, thou gives 2, and any other unit gives 0. This is used to
// put the combo back after a change is refused.
int UnitsIndexOf(TUnitsType units) {
    switch (units) {
    case utINCH:
        return 1;
    case utTHOU:
        return 2;
    default:
        return 0;
    }
}

} // namespace

// ============================================================================
// The dialog's unit
// ============================================================================

void TIdfImportFormV4::InitFormUnits() {
    // An index that DialogUnitFromIndex does not accept leaves the units, precision and labels as
    // they were.
    TDialogUnit unit;
    if (!DialogUnitFromIndex(HeightUnitsCombo->currentIndex(), unit)) return;
    FFormUnits = unit.Units;
    FPrecision = unit.Precision;
    UpdateUnitsLabels(unit.Label);
}

void TIdfImportFormV4::UpdateUnitsLabels(const std::string& Units) {
    // The three labels beside the copper thickness, board thickness and hole filter size all show
    // the same unit text.
    for (QLabel* l : {CopperThicknessUnitsLabel, BoardThicknessUnitsLabel, HoleFilterUnitsLabel})
        l->setText(QS(Units));
}

void TIdfImportFormV4::HeightUnitsComboChange(QObject* /*Sender*/) {
    TDialogUnit unit;
    // The new unit is looked up from the combo's current index; selecting the unit already in use
    // changes nothing.
    if (!DialogUnitFromIndex(HeightUnitsCombo->currentIndex(), unit)) return;
    const TUnitsType oldUnits = FFormUnits;
    if (unit.Units == oldUnits) return;

    // Every text is converted first; the change is made only when all of
    // them are numbers (or empty), so it is all or nothing.
    auto convert = [&](const std::string& text, std::string& out) {
        return ConvertDialogLengthText(text, oldUnits, unit.Units, unit.Precision, out);
    };
    // The converted texts are collected here and written back only after every conversion has
    // succeeded.
    std::string defaultHeight, copper, board, greater, less, filter;
    std::vector<std::string> heights(RowCount(HeightGrid));
    bool ok = convert(SS(DefaultHeightEdit->text()), defaultHeight);
    // The loop stops at the first height cell that fails; the ok && chain then skips the remaining
    // conversions.
    for (int row = 0; ok && row < RowCount(HeightGrid); ++row)
        ok = convert(Cell(HeightGrid, 1, row), heights[row]);
    ok = ok && convert(SS(CopperThickness->text()), copper) && convert(SS(BrdThicknessEdit->text()), board) &&
         convert(FHoleFilterGreaterThanVal, greater) && convert(FHoleFilterLessThanVal, less) &&
         convert(SS(HoleFilterSizeEdit->text()), filter);
    if (!ok) {
        // A text that is not a number: the unit stays as it was.
        HeightUnitsCombo->setCurrentIndex(UnitsIndexOf(oldUnits));
        return;
    }

    FFormUnits = unit.Units;
    FPrecision = unit.Precision;
    UpdateUnitsLabels(unit.Label);
    DefaultHeightEdit->setText(QS(defaultHeight));
    // A cell is written only when it or its converted text is non-empty, so a row left blank stays
    // blank and can still receive the default height later.
    for (int row = 0; row < RowCount(HeightGrid); ++row)
        if (!Cell(HeightGrid, 1, row).empty() || !heights[row].empty())
            SetCell(HeightGrid, 1, row, heights[row]);
    CopperThickness->setText(QS(copper));
    BrdThicknessEdit->setText(QS(board));
    // The filter size fields are updated as well as the edits, so SetRegSettings stores them in
    // the new unit.
    FHoleFilterGreaterThanVal = greater;
    FHoleFilterLessThanVal = less;
    {
        // The same size in another unit: the hole classes are not recounted,
        // so no box the user checked is unchecked by rounding.
        const QSignalBlocker block(HoleFilterSizeEdit);
        HoleFilterSizeEdit->setText(QS(filter));
    }
}

// ============================================================================
// Heights grid and default height
// ============================================================================

bool TIdfImportFormV4::HeightGridSelectCell(int ACol, int /*ARow*/) {
    // The package name column cannot be selected; only the height column can.
    return ACol != 0;
}

// Despite its name, this writes data. A row that names a package but has an empty height gets the
// default height text copied into it. Rows with no package name are left untouched.
void TIdfImportFormV4::HeightGridDrawCell(int ACol, int ARow) {
    if (ACol != 1) return;
    if (!Cell(HeightGrid, 0, ARow).empty() && Cell(HeightGrid, 1, ARow).empty())
        SetCell(HeightGrid, 1, ARow, SS(DefaultHeightEdit->text()));
}

void TIdfImportFormV4::FitHeightGridColumns() {
    // Column 0 is sized to its widest package name plus 12 pixels, kept between 60 pixels and the
    // viewport width less 80. For example, with a widest name of 150 and a viewport of 300, the
    // width is min(162, 220) = 162. With a viewport of 100, room is 20, so 60 is used.
    const QFontMetrics metrics(HeightGrid->font());
    int widest = 0;
    for (int row = 0; row < HeightGrid->rowCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromStdString(Cell(HeightGrid, 0, row))));
    const int room = HeightGrid->viewport()->width() - 80;
    HeightGrid->setColumnWidth(0, std::max(60, std::min(widest + 12, room)));
}

void TIdfImportFormV4::HeightGridExit(QObject* /*Sender*/) {
    // Leaving the grid refills the current row's height with the default when it was left empty.
    if (HeightGrid->currentRow() >= 0) HeightGridDrawCell(1, HeightGrid->currentRow());
}

bool TIdfImportFormV4::HeightGridKeyPress(const std::string& Text) {
    // Returns true when the key must be dropped: the text that typing would produce is neither
    // empty nor a number, complete or still being typed.
    return !Text.empty() && !IsNumberWhileTyping(Text);
}

void TIdfImportFormV4::HeightGridCellEdited(int ARow, const std::string& Text) {
    // Rows with no package name are ignored, matching the editor, which never opens on them.
    if (ARow < 0 || Cell(HeightGrid, 0, ARow).empty()) return;
    double value = 0;
    if (Text.empty()) {
        SetCell(HeightGrid, 1, ARow, Text);
        HeightGridDrawCell(1, ARow); // the default height
    } else if (TryStrToFloat(Text, value)) {
        // A valid number is rewritten at the dialog's precision, so every height shows the same
        // number of decimals.
        SetCell(HeightGrid, 1, ARow, FormatDialogLength(value, FPrecision));
    } else {
        // Kept as typed, so nothing is lost, and refused: the box comes once
        // the editor has closed.
        SetCell(HeightGrid, 1, ARow, Text);
        const std::string message = "Height of " + Cell(HeightGrid, 0, ARow) + " : '" + Text +
                                    "' is not a valid floating point value";
        // The message is posted with a zero-delay timer so it appears after the delegate has
        // finished closing the editor, not from inside setModelData.
        QTimer::singleShot(0, this,
                           [this, message] { Prompts().MessageDlg(message, mtError, TMsgDlgButtons{mbOK}); });
    }
}

// ---------------------------------------------------------------------------
// The heights grid's cell editor: a line edit over the height cell.

namespace {

// A line edit that refuses each printable key which would make its text something other than a
// number.
class THeightCellEdit : public QLineEdit {
  public:
    THeightCellEdit(QWidget* parent, TIdfImportFormV4& Form) : QLineEdit(parent), FForm(Form) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // Only single printable ASCII characters without Ctrl or Alt are checked. Backspace,
        // arrows, shortcuts and pasted text pass through unchecked.
        const bool character = typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() < 128 &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (character) {
            // The text the key would give: it replaces the selection, or goes
            // in at the cursor.
            QString after = text();
            if (hasSelectedText())
                after.replace(selectionStart(), selectedText().size(), typed);
            else
                after.insert(cursorPosition(), typed);
            // For example, with "1.2" and the cursor at the end, typing "x" gives "1.2x", which is
            // not a number, so the key is swallowed.
            if (FForm.HeightGridKeyPress(after.toStdString())) return; // dropped
        }
        QLineEdit::keyPressEvent(event);
    }

  private:
    TIdfImportFormV4& FForm;
};

} // namespace

// Edits the height column through THeightCellEdit and routes each finished edit to
// HeightGridCellEdited instead of storing the text in the model directly.
class THeightGridDelegate : public QStyledItemDelegate {
  public:
    // Parented to the form, so Qt deletes the delegate together with the form.
    THeightGridDelegate(TIdfImportFormV4& Form) : QStyledItemDelegate(&Form), FForm(Form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        // Only the height of a row that names a package is edited.
        if (index.column() != 1 || TIdfImportFormV4::Cell(FForm.HeightGrid, 0, index.row()).empty())
            return nullptr;
        auto* editor = new THeightCellEdit(parent, FForm);
        editor->setFrame(false);
        // The open editor is remembered so CommitOpenEditor can finish an edit that is still in
        // progress.
        FEditor = editor;
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override {
        const std::string text = static_cast<QLineEdit*>(editor)->text().toStdString();
        // Nothing is written to the model here; HeightGridCellEdited sets the cell itself, after
        // checking and reformatting the text.
        FForm.RunHandler([&] { FForm.HeightGridCellEdited(index.row(), text); });
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Cleared only when the editor being destroyed is the one remembered; the QPointer also
        // becomes null by itself if the widget is deleted elsewhere.
        if (editor == FEditor) FEditor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    QWidget* OpenEditor() const { return FEditor; }
    // Writes the open editor's text into its cell and closes it.
    void CommitOpenEditor() {
        if (QWidget* editor = FEditor) {
            // commitData makes the view call setModelData, which validates the text; closeEditor
            // then closes the editor without moving to another cell.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

  private:
    TIdfImportFormV4& FForm;
    // Mutable so the const delegate overrides can record and clear the open editor.
    mutable QPointer<QWidget> FEditor;
};

void TIdfImportFormV4::SetUpHeightGridEditing() {
    FHeightGridDelegate = new THeightGridDelegate(*this);
    HeightGrid->setItemDelegateForColumn(1, FHeightGridDelegate);
    // AnyKeyPressed lets typing on a height cell open the editor directly, so the first key also
    // passes through the key filter.
    HeightGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
}

QWidget* TIdfImportFormV4::HeightGridEditor() const {
    return FHeightGridDelegate ? FHeightGridDelegate->OpenEditor() : nullptr;
}

// A height still being typed in the grid is committed and validated before the base class commits
// the focused edit.
void TIdfImportFormV4::CommitFocusedEdit() {
    if (FHeightGridDelegate) FHeightGridDelegate->CommitOpenEditor();
    TModalForm::CommitFocusedEdit();
}

void TIdfImportFormV4::HeightGridKeyDown(int /*Key*/) {
    const int row = HeightGrid->currentRow();
    if (row < 0 || Cell(HeightGrid, 0, row).empty()) return;
    // Reformats the current row's height at the dialog's precision. Rows without a package name
    // are skipped.
    SetCell(HeightGrid, 1, row, FormatDialogLength(StrToFloat(Cell(HeightGrid, 1, row)), FPrecision));
}

void TIdfImportFormV4::DefaultHeightEditKeyDown(int /*Key*/) {
    DefaultHeightEditExit(DefaultHeightEdit);
}

void TIdfImportFormV4::DefaultHeightEditExit(QObject* /*Sender*/) {
    // The edit is rewritten only when formatting changes its text. This keeps textChanged, and any
    // handler connected to it, from firing needlessly.
    const std::string text = FormatDialogLength(StrToFloat(SS(DefaultHeightEdit->text())), FPrecision);
    if (text != SS(DefaultHeightEdit->text())) DefaultHeightEdit->setText(QS(text));
}

void TIdfImportFormV4::DefaultHeightEditChange(QObject* Sender) {
    UpdateHeightGrid(Sender);
}

// Column widths are fixed here, with column 1 widened by a scroll bar's width when there are at
// most 7 rows. Every empty height of a named row then takes the default height. A cell that
// already holds a height, even one copied from an earlier default, keeps it.
void TIdfImportFormV4::UpdateHeightGrid(QObject* /*Sender*/) {
    if (HeightGrid->currentRow() >= 0) HeightGrid->setCurrentCell(HeightGrid->currentRow(), 1);
    HeightGrid->setColumnWidth(0, 178);
    HeightGrid->setColumnWidth(1, 61 + (RowCount(HeightGrid) <= 7 ? ScrollBarWidth() : 0));
    for (int row = 0; row < RowCount(HeightGrid); ++row)
        HeightGridDrawCell(1, row);
}

// Returns true, with Key set to 0, when the key is swallowed.
bool TIdfImportFormV4::FormKeyPress(QWidget* Focused, char& Key) {
    if (Focused == DefaultHeightEdit) {
        // Key 8 passes through unchecked.
        if (Key == 8) return false;
        // The key is tested as if it were typed at the end of the text, whatever the cursor
        // position.
        if (!IsNumberWhileTyping(SS(DefaultHeightEdit->text()) + Key)) {
            Key = 0;
            return true;
        }
        return false;
    }
    if (Focused == HeightUnitsCombo) {
        // Every key is swallowed on the units combo, so typing never changes the unit.
        Key = 0;
        return true;
    }
    return false;
}

// ============================================================================
// Colours
// ============================================================================

void TIdfImportFormV4::ColourCheckBoxClick(QObject* /*Sender*/) {
    LoadColours();
}

void TIdfImportFormV4::LoadColours() {
    // Without a placement section, single-letter keys cannot be matched against designators. With
    // "show all" also off, the grid keeps its previous contents.
    TSection* placement = FImportIDF->FindFirstSection(stPLACEMENT);
    const bool showAll = ColourCheckBox->isChecked();
    if (!showAll && !placement) return;

    ColourGrid->clearContents();
    SetRowCount(ColourGrid, 1);
    for (size_t i = 0; i < FColourHoldingList.size(); ++i) {
        const std::string& entry = FColourHoldingList[i];
        const std::string key = ColourEntryKey(entry);
        bool shown = false;
        // A key of two or more characters is always shown. A one-letter key is shown when "show
        // all" is on or a placed part's designator starts with that letter. An entry with an empty
        // key is shown only with "show all" on.
        if (key.size() >= 2)
            shown = true;
        else if (key.size() == 1)
            shown = showAll || PrefixInUse(placement, key[0]);
        else
            shown = showAll;
        if (!shown) continue;
        const int row = RowCount(ColourGrid) - 1;
        SetCell(ColourGrid, 0, row, key);
        SetCell(ColourGrid, 1, row, ColourEntryValue(entry));
        // A new row is added after each shown entry unless it is the list's last entry. When later
        // entries are hidden, the grid therefore ends with an empty row, which the double-click
        // handler ignores.
        if (i + 1 < FColourHoldingList.size()) SetRowCount(ColourGrid, RowCount(ColourGrid) + 1);
    }
    // The colour column is widened by a scroll bar's width when there are at most 7 rows.
    ColourGrid->setColumnWidth(1, RowCount(ColourGrid) > 7 ? 90 : 90 + ScrollBarWidth());
    if (ColourGrid->currentRow() >= 0) ColourGrid->setCurrentCell(ColourGrid->currentRow(), 1);
    for (int row = 0; row < RowCount(ColourGrid); ++row)
        ColourGridDrawCell(1, row);
}

// Compares the first character of each designator, with a-z raised to upper case, against Prefix
// as given. For example, "r12" matches 'R'. A null section or empty designators match nothing.
bool TIdfImportFormV4::PrefixInUse(const TSection* Section, char Prefix) {
    if (!Section) return false;
    for (int i = 0; i < Section->Count(); ++i) {
        const std::string& des = Section->Items(i)->Designator;
        if (des.empty()) continue;
        char c = des[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == Prefix) return true;
    }
    return false;
}

void TIdfImportFormV4::ColourGridDrawCell(int ACol, int ARow) {
    if (ACol != 1 || ARow < 0 || ARow >= RowCount(ColourGrid)) return;
    QTableWidgetItem* item = ColourGrid->item(ARow, 1);
    if (!item) return;
    TColor colour = 0;
    // A colour is drawn only when the text parses and the value lies within 0 to 0xFFFFFF. Any
    // other text has its default brushes and an empty tooltip restored.
    if (TextToColour(SS(item->text()), colour) && colour >= 0 && colour <= 0xFFFFFF) {
        const QColor c(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        item->setBackground(c);
        item->setForeground(c); // the cell shows the colour, not its text
        item->setToolTip(item->text());
    } else {
        item->setBackground(QBrush());
        item->setForeground(QBrush());
        item->setToolTip(QString());
    }
}

void TIdfImportFormV4::ColourGridDblClick(QObject* /*Sender*/) {
    const int row = ColourGrid->currentRow();
    if (row < 0) return;
    const std::string key = Cell(ColourGrid, 0, row);
    auto entry = FColourHoldingList.end();
    // The list entry is found by its key before '=', compared without regard to case. Entries
    // without '=' are skipped.
    for (auto it = FColourHoldingList.begin(); it != FColourHoldingList.end(); ++it)
        if (it->find('=') != std::string::npos && SameText(ColourEntryKey(*it), key)) {
            entry = it;
            break;
        }
    if (entry == FColourHoldingList.end()) return; // an empty row
    TColor initial = clGreen;
    // Green is the chooser's starting colour when the cell's text does not parse.
    if (!TextToColour(Cell(ColourGrid, 1, row), initial)) initial = clGreen;
    const std::optional<TColor> chosen = Prompts().ChooseColour(initial);
    // The chooser returns nothing when cancelled, and the row and list stay as they were.
    if (!chosen) return;
    const std::string text = ColourToText(*chosen);
    SetCell(ColourGrid, 1, row, text);
    *entry = ColourEntryKey(*entry) + "=" + text;
    ColourGridDrawCell(1, row);
}

void TIdfImportFormV4::ColourGridKeyDown(int /*Key*/) {
    // Any key on the colour grid opens the colour chooser for the current row, as a double-click
    // does.
    ColourGridDblClick(ColourGrid);
}

TColor TIdfImportFormV4::GetPrefixColour(const std::string& Prefix) {
    return LookUpPrefixColour(FColourHoldingList, Prefix);
}

// ============================================================================
// Library parts
// ============================================================================

void TIdfImportFormV4::UseLibPartsClick(QObject* /*Sender*/) {
    // Toggling library parts also refills the height grid, since the set of parts that need
    // heights may depend on it.
    UpdateLibPartsControls();
    FillHeightGrid();
}

void TIdfImportFormV4::UpdateLibPartsControls() {
    const bool on = UseLibParts->isChecked();
    // These controls work only while library parts are in use. The cross-reference controls then
    // need their own box as well.
    for (QWidget* w : std::initializer_list<QWidget*>{LibSearchPathCombobox, LibSearchPathButton, Label3,
                                                      SearchSubDirs, UseXrefCheckbox})
        w->setEnabled(on);
    UpdateXrefControls();
}

void TIdfImportFormV4::UpdateXrefControls() {
    // Cross-reference controls are enabled only when both library parts and the cross-reference
    // box are checked.
    const bool on = UseLibParts->isChecked() && UseXrefCheckbox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{XrefEdit, XrefLabel, XrefButton, EditXrefButton})
        w->setEnabled(on);
}

void TIdfImportFormV4::UseXrefCheckboxClick(QObject* /*Sender*/) {
    UpdateXrefControls();
}

void TIdfImportFormV4::LibSearchPathButtonClick(QObject* /*Sender*/) {
    TSearchPathEditRequest request;
    request.Caption = "Part Search Path";
    request.Reg = FReg;
    request.DefaultFileName = FImportIDF->FIdfBoardName;
    request.Extension = ".sp";
    request.InitialDir = SS(AssemblyPathEdit->text());
    for (int i = 0; i < LibSearchPathCombobox->count(); ++i)
        request.Paths.push_back(SS(LibSearchPathCombobox->itemText(i)));
    request.HelpFile = FHelpFileName;
    request.HelpTopic = FSearchPathHelpTopic;
    const auto paths = FormLauncher().EditSearchPaths(this, request);
    // An empty result means the editor was cancelled, and the current paths are kept.
    if (!paths) return;
    LibSearchPathCombobox->clear();
    // The edited paths replace the combo's items, and the first one is selected.
    for (const std::string& p : *paths)
        LibSearchPathCombobox->addItem(QS(p));
    if (LibSearchPathCombobox->count() > 0) LibSearchPathCombobox->setCurrentIndex(0);
}

void TIdfImportFormV4::XrefButtonClick(QObject* /*Sender*/) {
    TFileDialog& dialog = *FImportIDF->FOpenDialog;
    dialog.Title = "IDF Package to Part Cross Reference File";
    dialog.Filter = "All Files (*.*)|*.*|Part Xref(*.xrf)|*.xrf";
    dialog.FilterIndex = 2;
    dialog.FileName = SS(XrefEdit->text());
    if (!dialog.Execute()) return;
    XrefEdit->setText(QS(dialog.FileName));
    // A new cross-reference file is loaded at once, then the global placement list is rebuilt from
    // it.
    GetXrefPartList();
    PrepareGlobalPlacementList();
}

void TIdfImportFormV4::EditXrefButtonClick(QObject* /*Sender*/) {
    TXrefEditRequest request;
    request.Caption = "IDF Package to Part Cross Reference";
    request.PackageHeading = "IDF Package";
    request.PartHeading = "Part File";
    request.Reg = FReg;
    request.PartExt = FPartExt;
    request.AssyExt = FAssyExt;
    request.XrefExt = ".xrf";
    TStringList packages;
    GetPackageNameList(packages);
    request.Packages = packages.ToVector();
    request.FileName = SS(XrefEdit->text());
    request.DefaultFileName = FImportIDF->FBoardFile.FileName;
    request.InitialDir = SS(AssemblyPathEdit->text());
    request.HelpFile = FHelpFileName;
    request.HelpTopic = FXrefHelpTopic;
    const auto fileName = FormLauncher().EditXref(this, request);
    if (!fileName) return;
    XrefEdit->setText(QS(*fileName));
    // Reloaded here as for XrefButtonClick, so the placement list reflects the file just edited.
    GetXrefPartList();
    PrepareGlobalPlacementList();
}

void TIdfImportFormV4::GetXrefPartList() {
    const std::string fileName = SS(XrefEdit->text());
    // An empty name or a missing file returns before the list is cleared, so the previous
    // cross-reference entries remain.
    if (fileName.empty() || !FileExists(fileName)) return;
    FPartXrefLookupList->Clear();
    TStringList lines;
    try {
        lines.LoadFromFile(fileName);
    } catch (const std::exception& e) {
        // Loading failed after the list was cleared, so the lookup list stays empty.
        FImportIDF->ReportException("reading Part Cross Reference file " + fileName, e.what());
        return;
    }
    if (lines.Count() > 0) {
        const std::string& first = lines[0];
        const auto eq = first.find('=');
        // Only the first line is checked for format. A first line with no '=', or with '=' at the
        // start, rejects the whole file and leaves the list empty.
        if (eq == std::string::npos || eq == 0) {
            FImportIDF->FErrorLog.Add("Part Cross Reference file has incorrect format");
            return;
        }
    }
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        const auto eq = line.find('=');
        // Later lines are filtered one at a time. "PKG=part" is added, while "PKG=", "=part" and
        // lines with no '=' are skipped.
        if (eq == std::string::npos || eq == 0) continue;
        if (line.size() > eq + 1) FPartXrefLookupList->Add(line);
    }
}

// ============================================================================
// Feature names
// ============================================================================

void TIdfImportFormV4::LoadFeatureNameEdits() {
    // Copies the stored feature words into the Feature Names tab's edits; SaveFeatureNames copies
    // them back.
    SketchTitle->setText(QS(FSketchStr));
    BoardOutlineName->setText(QS(FBoardOutlineFeature));
    PartOutlineName->setText(QS(FPartOutlineFeature));
    PlaceOutlineName->setText(QS(FPlaceOutlineFeature));
    RouteOutlineName->setText(QS(FRouteOutlineFeature));
    PlaceRegionName->setText(QS(FPlaceRegionFeature));
    PlaceKeepoutName->setText(QS(FPlaceKeepoutFeature));
    RouteKeepoutName->setText(QS(FRouteKeepoutFeature));
    ViaKeepoutName->setText(QS(FViaKeepoutFeature));
}

void TIdfImportFormV4::SaveFeatureNames() {
    FSketchStr = SS(SketchTitle->text());
    FBoardOutlineFeature = SS(BoardOutlineName->text());
    FPartOutlineFeature = SS(PartOutlineName->text());
    FPlaceOutlineFeature = SS(PlaceOutlineName->text());
    FRouteOutlineFeature = SS(RouteOutlineName->text());
    FPlaceRegionFeature = SS(PlaceRegionName->text());
    FPlaceKeepoutFeature = SS(PlaceKeepoutName->text());
    FRouteKeepoutFeature = SS(RouteKeepoutName->text());
    FViaKeepoutFeature = SS(ViaKeepoutName->text());
    // The sketch names are rebuilt at once so they match the edited words.
    SetSketchNames();
}

void TIdfImportFormV4::SetSketchNames() {
    // Each sketch name is its feature word followed by the sketch word. For example,
    // "BoardOutline" and "Sketch" give "BoardOutlineSketch". Only these five features get a sketch
    // name.
    FBoardOutlineSketchName = FBoardOutlineFeature + FSketchStr;
    FPartOutlineSketchName = FPartOutlineFeature + FSketchStr;
    FPlaceOutlineSketchName = FPlaceOutlineFeature + FSketchStr;
    FPlaceRegionSketchName = FPlaceRegionFeature + FSketchStr;
    FPlaceKeepoutSketchName = FPlaceKeepoutFeature + FSketchStr;
}

void TIdfImportFormV4::SetFeatureNameDefaultsClick(QObject* /*Sender*/) {
    // Only the edits change. The feature fields and sketch names keep their values until
    // SaveFeatureNames runs.
    const FeatureNames::TFeatureNameDefaults d;
    SketchTitle->setText(QS(d.Sketch));
    BoardOutlineName->setText(QS(d.Words.BoardOutline));
    PartOutlineName->setText(QS(d.PartOutline));
    PlaceOutlineName->setText(QS(d.Words.PlaceOutline));
    RouteOutlineName->setText(QS(d.Words.RouteOutline));
    PlaceRegionName->setText(QS(d.Words.PlaceRegion));
    PlaceKeepoutName->setText(QS(d.Words.PlaceKeepout));
    RouteKeepoutName->setText(QS(d.Words.RouteKeepout));
    ViaKeepoutName->setText(QS(d.Words.ViaKeepout));
}
