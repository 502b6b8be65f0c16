// The import dialog's pages: heights per tab, the Select Parts tab, the
// logs and the two file tabs, help, the caption and progress during a build,
// and the stop request.
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dialog/IdfImportFormV4.h"
#include "platform/Classes.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

QString QS(const std::string& s) {
    return QString::fromStdString(s);
}

void FillMemo(QPlainTextEdit* memo, const TStringList& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QS(line);
    }
    memo->setPlainText(text);
}

// Fills a check list with the texts, unchecked, sorted without regard to
// case; texts that compare equal keep their order. Sorting once keeps the
// fill at n log n for boards of many thousand placements.
void FillSortedCheckList(QListWidget* list, std::vector<std::string> texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    // Painting is held off while the rows are added, so a list of thousands of items is not
    // redrawn once per item; it is turned back on after the last add.
    list->setUpdatesEnabled(false);
    for (const std::string& text : texts) {
        // Each item is handed to the list by addItem, and the flags make every row checkable as
        // well as selectable.
        auto* item = new QListWidgetItem(QS(text));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
    list->setUpdatesEnabled(true);
}

} // namespace

// ============================================================================
// Tab changes
// ============================================================================

void TIdfImportFormV4::PageControl1Change(QObject* /*Sender*/) {
    // Each tab index sets its own dialog height; tabs 3, 5, 6 and 7 also refill their content from
    // the current radio buttons and logs every time they are shown.
    switch (ActivePageIndex()) {
    case 0:
        SetDialogHeight(FImportPageHeight);
        break;
    case 1:
        SetDialogHeight(FSettingsTabHeight);
        FitHeightGridColumns();
        break;
    case 2:
        SetDialogHeight(FOptionsPageHeight);
        break;
    case 3: {
        // With neither radio button checked, the designator list is the one shown; the Select All
        // and Select None buttons pick their list from the same button.
        if (!DesignatorRadioButton->isChecked() && !PackageNameRadioButton->isChecked())
            DesignatorRadioButton->setChecked(true);
        const bool byDesignator = DesignatorRadioButton->isChecked();
        QListWidget* shown =
            byDesignator ? SelectedDesignatorsCheckListBox : SelectedPackageNamesCheckListBox;
        QListWidget* hidden =
            byDesignator ? SelectedPackageNamesCheckListBox : SelectedDesignatorsCheckListBox;
        shown->show();
        hidden->hide();
        // A list of up to 80 rows uses the shorter filter height, so 80 rows stay short and 81
        // switch to the long height.
        SetDialogHeight(shown->count() <= 80 ? FFilterPageHeight : FLongFilterPageHeight);
        const int tabBar = PageControl1->tabBar()->height();
        // The list height is the smaller of the control height less 100 and the control height
        // less the tab bar less 60, but never under 40. With height 400 and a 24 tab bar: min(300,
        // 316) = 300. With height 120: min(20, 36) = 20, raised to 40.
        const int listHeight = PageControl1->height() - 100;
        shown->setGeometry(8, 56, FilterTab->width() > 16 ? FilterTab->width() - 16 : shown->width(),
                           std::max(40, std::min(listHeight, PageControl1->height() - tabBar - 60)));
        SizeCheckListColumns(shown);
        // Running the click handler resets both selection flags and recomputes them for the list
        // now shown.
        if (byDesignator)
            SelectedDesignatorsCheckListBoxClick(shown);
        else
            SelectedPackageNamesCheckListBoxClick(shown);
        break;
    }
    case 4:
        SetDialogHeight(FFeatureNamesTabHeight);
        break;
    case 5:
        SetDialogHeight(FLogPageHeight);
        // The log tab falls back to the summary log when no log button is checked.
        if (!SummaryRadioButton->isChecked() && !DetailRadioButton->isChecked() &&
            !ErrorRadioButton->isChecked() && !WarningRadioButton->isChecked())
            SummaryRadioButton->setChecked(true);
        LogMemo->clear();
        if (SummaryRadioButton->isChecked())
            FillMemo(LogMemo, FImportIDF->FSummaryLog);
        else if (DetailRadioButton->isChecked())
            FillMemo(LogMemo, FImportIDF->FVerifyLog);
        else if (WarningRadioButton->isChecked())
            FillMemo(LogMemo, FImportIDF->FWarningLog);
        else
            FillMemo(LogMemo, FImportIDF->FErrorLog);
        break;
    case 6:
        BrdMemo->clear();
        SetDialogHeight(FBrdPageHeight);
        FillMemo(BrdMemo, FImportIDF->FBoardStrings);
        break;
    case 7:
        LibMemo->clear();
        // The heights grid is applied to the sections before the library text is filled into the
        // memo.
        try {
            ApplyHeightGridToSections();
        } catch (const EConvertError& e) {
            // A height that is not a number: said, and the file is shown.
            ShowException(e);
        }
        SetDialogHeight(FLibPageHeight);
        FillMemo(LibMemo, FImportIDF->FLibStrings);
        break;
    default:
        break;
    }
}

// Each radio button handler reruns the tab change, so the visible tab is rebuilt with the new
// choice.
void TIdfImportFormV4::SortByRadioGroupClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::DesignatorRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::PackageNameRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::SummaryRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::DetailRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::ErrorRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}
void TIdfImportFormV4::WarningRadioButtonClick(QObject* Sender) {
    PageControl1Change(Sender);
}

void TIdfImportFormV4::FilterTabShow(QObject* /*Sender*/) {
    // The short filter height is used here whatever the length of the list.
    SetDialogHeight(FFilterPageHeight);
}

// ============================================================================
// Part selection
// ============================================================================

void TIdfImportFormV4::FillDesignatorCheckList() {
    // The list is cleared first, so a refill never adds duplicate rows.
    SelectedDesignatorsCheckListBox->clear();
    const TSection* section = FImportIDF->FindFirstSection(stPLACEMENT);
    if (!section) return;
    // Only records below both bounds are read, so neither the placement count nor the item count
    // is exceeded.
    const int n = std::min(section->NumPlacements(), section->Count());
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TDataRec* rec = section->Items(i);
        // Rows read "designator=package", for example "R1=0603". GetSelectedDesignators takes back
        // the text before the first '=' as the designator.
        texts.push_back(rec->Designator + "=" + rec->PackageName);
    }
    FillSortedCheckList(SelectedDesignatorsCheckListBox, std::move(texts));
}

// Appends to List without clearing it. A name is added only if no name equal to it, ignoring case,
// is already there, so for "SO8" then "so8" only "SO8" is added.
void TIdfImportFormV4::GetPackageNameList(TStringList& List) {
    const TSection* section = FImportIDF->FindFirstSection(stPLACEMENT);
    if (!section) return;
    // The names the list holds, upper-cased: its look-up ignores case.
    std::set<std::string> listed;
    for (const std::string& name : List)
        listed.insert(UpperCase(name));
    const int n = std::min(section->NumPlacements(), section->Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = section->Items(i)->PackageName;
        // insert reports true only for an upper-cased name not seen before, so the first spelling
        // met is the one kept.
        if (listed.insert(UpperCase(name)).second) List.Add(name);
    }
}

void TIdfImportFormV4::FillPackageNameCheckList() {
    SelectedPackageNamesCheckListBox->clear();
    TStringList names;
    // names starts empty, so the list holds only package names from the placements.
    GetPackageNameList(names);
    // The names are distinct, letter case aside.
    std::vector<std::string> texts;
    for (const std::string& name : names)
        texts.push_back(name);
    FillSortedCheckList(SelectedPackageNamesCheckListBox, std::move(texts));
}

void TIdfImportFormV4::SelectAllButtonClick(QObject* /*Sender*/) {
    // The list acted on follows the designator button; when it is unchecked, the package list is
    // used.
    QListWidget* list = DesignatorRadioButton->isChecked() ? SelectedDesignatorsCheckListBox
                                                           : SelectedPackageNamesCheckListBox;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
}

void TIdfImportFormV4::SelectNoneButtonClick(QObject* /*Sender*/) {
    QListWidget* list = DesignatorRadioButton->isChecked() ? SelectedDesignatorsCheckListBox
                                                           : SelectedPackageNamesCheckListBox;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
}

void TIdfImportFormV4::SelectedDesignatorsCheckListBoxClick(QObject* /*Sender*/) {
    // Both flags are cleared first, so a click that leads to no selection leaves both false.
    FWeHaveSelectedPart = false;
    FWeHaveSelectedDesignator = false;
    QListWidget* list = SelectedDesignatorsCheckListBox;
    // In designator mode, having any highlighted row sets the flag; the check marks are not looked
    // at here.
    if (DesignatorRadioButton->isChecked() && !list->selectedItems().isEmpty() && list->count() > 0)
        FWeHaveSelectedDesignator = true;
}

void TIdfImportFormV4::SelectedPackageNamesCheckListBoxClick(QObject* /*Sender*/) {
    FWeHaveSelectedPart = false;
    FWeHaveSelectedDesignator = false;
    QListWidget* list = SelectedPackageNamesCheckListBox;
    // Package mode needs a highlighted row and at least one checked item; the scan stops at the
    // first checked item.
    if (!PackageNameRadioButton->isChecked() || list->selectedItems().isEmpty()) return;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked) {
            FWeHaveSelectedPart = true;
            return;
        }
}

bool TIdfImportFormV4::ThisDesignatorIsSelectedExt(const std::string& Des) {
    // True only when designators were chosen, the list exists and holds Des exactly as
    // GetSelectedDesignators stored it.
    return FWeHaveSelectedDesignator && FSelectedDesList && FSelectedDesList->IndexOf(Des) >= 0;
}

// ============================================================================
// Caption, progress and stop requests
// ============================================================================

void TIdfImportFormV4::UpDateCaption(const std::string& ProgStr) {
    // An empty string restores the plain caption; otherwise the progress text is appended, as in
    // "Caption  -  Reading . . .".
    if (ProgStr.empty())
        setWindowTitle(QS(FStaticCaption));
    else
        setWindowTitle(QS(FStaticCaption + "  -  " + ProgStr + " . . ."));
}

void TIdfImportFormV4::ProgressInit(int Max) {
    // During a build the dialog shrinks to 58 pixels high, with only the progress bar showing and
    // the tabs hidden; a negative Max is treated as 0.
    FBuilding = true;
    SetDialogHeight(58);
    ProgressBar1->show();
    ProgressBar1->setRange(0, std::max(0, Max));
    ProgressBar1->setValue(0);
    PageControl1->hide();
}

void TIdfImportFormV4::ProgressStep() {
    // Steps past the maximum are ignored, so extra calls leave the bar full.
    if (ProgressBar1->value() < ProgressBar1->maximum()) ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void TIdfImportFormV4::ProgressReset() {
    // Only the value and the caption are reset; the bar stays shown and the tabs stay hidden.
    ProgressBar1->setValue(0);
    UpDateCaption("");
}

void TIdfImportFormV4::StopButtonClick(QObject* /*Sender*/) {
    // Only sets the flag; StopCheck reads it between steps of the run, and nothing here clears it.
    fStopRequest = true;
}

bool TIdfImportFormV4::StopCheck() {
    // Pending messages run first, so a click on Stop is seen.
    ProcessMessages();
    if (!fStopRequest) return false;
    // The request stands until the end of the run; it is logged once.
    if (!FStopRequestLogged) FImportIDF->FErrorLog.Add("Received Stop Request : " + TimeToStr(Now()));
    FStopRequestLogged = true;
    return true;
}

// ============================================================================
// Help
// ============================================================================

void TIdfImportFormV4::HelpButtonClick(QObject* /*Sender*/) {
    DisplayProductHelp();
}

void TIdfImportFormV4::DisplayProductHelp() {
    // A .chm file next to FHelpFileName is preferred over a .hlp file. Both are tried only when a
    // name is set; otherwise a message names the file.
    const std::string base = StripFileExt(FHelpFileName);
    if (!FHelpFileName.empty() && FileExists(base + ".chm"))
        ShowChmHelpTopic(base + ".chm", FImportHelpTopic);
    else if (!FHelpFileName.empty() && FileExists(base + ".hlp"))
        ShowHlpHelpTopic(base + ".hlp", FImportHelpTopic);
    else
        Prompts().MessageDlg(FHelpFileName + " does not exist", mtInformation, TMsgDlgButtons{mbOK});
}

void TIdfImportFormV4::ShowChmHelpTopic(const std::string& HelpFile, const std::string& Topic) {
    FCurrentHelpFile = HelpFile;
    if (!SameText(FCurrentHelpFile, HelpFile)) return;
    // The topic is stored in FLastHelpTopic, while the viewer is opened with context 0.
    FLastHelpTopic = Topic;
    HelpViewer().ShowHelp(HelpFile, 0);
}

void TIdfImportFormV4::ShowHlpHelpTopic(const std::string& HelpFile, const std::string& Topic) {
    // .hlp files go through the same path as .chm files.
    ShowChmHelpTopic(HelpFile, Topic);
}

void TIdfImportFormV4::FormKeyDown(int Key, QWidget* Focused) {
    if (Key != Qt::Key_F1) return;
    // Without an explicit widget, the one with application focus is used.
    if (!Focused) Focused = QApplication::focusWidget();
    // The nearest control (or its parent) that has a help context.
    int context = 0;
    // Walks up the parents until one gives a non-zero context; if none does, the viewer gets
    // context 0.
    for (QWidget* w = Focused; w && !context; w = w->parentWidget())
        context = HelpContextOf(w);
    HelpViewer().ShowHelp(FHelpFileName, context);
}

void TIdfImportFormV4::FormClose(QObject* /*Sender*/) {
    // The help viewer runs outside the program; nothing is left open here.
    FCurrentHelpFile.clear();
}
