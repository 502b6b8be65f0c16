// The import dialog's life cycle: the show sequence reading a fixture board,
// the modal run, other board and library files, the end-of-run advice.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

// Returns the text of each list row in display order, so a whole list can be checked with one
// comparison.
std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i)->text().toStdString());
    return items;
}

// Pairs column 0 with column 1 for every row. Cell takes the column before the row, so Cell(grid,
// 1, r) is the height in row r.
std::vector<std::pair<std::string, std::string>> GridRows(const QTableWidget* grid) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.emplace_back(TIdfImportFormV4::Cell(grid, 0, r), TIdfImportFormV4::Cell(grid, 1, r));
    return rows;
}

} // namespace

// Runs the full show with board.emn and checks what reading the board puts into every tab. The
// assembly path, board-part path and created-parts path are all built from the board's folder and
// names.
TEST_F(DialogTest, ShowReadsTheBoardAndFillsListsGridAndFileTabs) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;

    EXPECT_TRUE(f.ImportButton->isEnabled());
    EXPECT_EQ(f.BoardFilePathEdit->text().toStdString(), Board("board.emn"));
    EXPECT_EQ(f.LibraryFilePathEdit->text().toStdString(), Board("board.emp"));
    // Assembly Path from IDF Files is on by default: the board's folder.
    EXPECT_TRUE(f.AssemblyDirCb->isChecked());
    EXPECT_EQ(f.AssemblyPathEdit->text().toStdString(), Dir.Path() + "boards/");
    EXPECT_FALSE(f.AssemblyPathEdit->isEnabled());
    // The board part is named after the name read from the IDF header, MainOutline, not after the
    // file.
    EXPECT_EQ(f.FBoardNameFromIdfHeader, "MainOutline");
    EXPECT_EQ(f.FAssemblyFilename, Dir.Path() + "boards/board.VX_ASM");
    EXPECT_EQ(f.FBoardPartFilename, Dir.Path() + "boards/MainOutline.VX_PRT");
    EXPECT_EQ(f.FCreatedPartsPath, Dir.Path() + "boards/boardAutoParts/");
    // The caption is kept in FStaticCaption. Progress captions are added after it, and
    // ProgressReset puts it back.
    EXPECT_EQ(f.windowTitle().toStdString(), "Import IDF " + f.GetVer());
    EXPECT_EQ(f.FStaticCaption, f.windowTitle().toStdString());
    // 0.16 cm is the board's 1.6 mm.
    EXPECT_DOUBLE_EQ(f.FBrdThickness, 0.16); // centimetres

    // Selection lists: sorted without regard to case, packages once each.
    EXPECT_EQ(Items(f.SelectedDesignatorsCheckListBox),
              (std::vector<std::string>{"C5=CAP0805", "R1=RES0603", "R2=res0603", "U2=SOIC8"}));
    // RES0603 and res0603 appear once, as RES0603, because this list merges package names without
    // regard to case.
    EXPECT_EQ(Items(f.SelectedPackageNamesCheckListBox),
              (std::vector<std::string>{"CAP0805", "RES0603", "SOIC8"}));
    // Heights grid: electrical then mechanical, one row per package, in
    // millimetres (the first run's default height switched the unit to mm).
    EXPECT_EQ(GridRows(f.HeightGrid), (std::vector<std::pair<std::string, std::string>>{
                                          {"SOIC8", "1.750"}, {"RES0603", "0.500"}, {"CAP0805", "0"}}));
    EXPECT_EQ(f.DefaultHeightEdit->text().toStdString(), "10.000");

    // The Board and Library tabs show the cleaned lines.
    f.PageControl1->setCurrentIndex(6);
    EXPECT_EQ(f.BrdMemo->toPlainText().split('\n').size(), f.FImportIDF->FBoardStrings.Count());
    EXPECT_TRUE(f.BrdMemo->toPlainText().contains("\"BOARD_FILE\""));
    f.PageControl1->setCurrentIndex(7);
    EXPECT_TRUE(f.LibMemo->toPlainText().contains("\"LIBRARY_FILE\""));
    // Each tab gives the form its own height; for the Library tab it is FLibPageHeight.
    EXPECT_EQ(f.height(), f.FLibPageHeight);

    // The summary log ends with the font line and an empty line.
    const auto& summary = f.FImportIDF->FSummaryLog;
    ASSERT_GE(summary.Count(), 2);
    EXPECT_EQ(summary[summary.Count() - 2], "Font Setting\t\tSmall");
    EXPECT_EQ(summary.Last(), "");
    // Showing the dialog does not close it: the modal result stays mrNone.
    EXPECT_EQ(f.ModalResult(), mrNone);
}

// Designators and packages that differ only in letter case are sorted as
// equals: they keep the order of the file.
TEST_F(DialogTest, SelectionListsKeepTheFileOrderOfNamesEqualButForCase) {
    // The placements pair packages b, A, B and a with designators r1, Q1, R1 and q1. Each pair of
    // names ties when case is ignored, and only package A has a library entry.
    Dir.Write("boards/ties.emn", ".HEADER\nBOARD_FILE 3.0 \"T\" 2026/01/01.00:00:00 1\nties MM\n.END_HEADER\n"
                                 ".BOARD_OUTLINE UNOWNED\n1.6\n0 0 0 0\n0 9 0 0\n0 9 9 0\n0 0 0 0\n"
                                 ".END_BOARD_OUTLINE\n.PLACEMENT\n"
                                 "b X r1\n1 1 0 0 TOP PLACED\nA X Q1\n1 1 0 0 TOP PLACED\n"
                                 "B X R1\n1 1 0 0 TOP PLACED\na X q1\n1 1 0 0 TOP PLACED\n.END_PLACEMENT\n");
    Dir.Write("boards/ties.emp",
              ".HEADER\nLIBRARY_FILE 3.0 \"T\" 2026/01/01.00:00:00 1\n.END_HEADER\n"
              ".ELECTRICAL\nA X MM 1\n0 0 0 0\n0 1 0 0\n0 1 1 0\n0 0 0 0\n.END_ELECTRICAL\n");
    ShowWith(*Form, "ties.emn");
    auto& f = *Form;
    EXPECT_EQ(Items(f.SelectedDesignatorsCheckListBox),
              (std::vector<std::string>{"Q1=A", "q1=a", "r1=b", "R1=B"}));
    // The package list keeps the first spelling of each name, ignoring case. b comes before B in
    // the file and A before a, so the sorted list is A, b.
    EXPECT_EQ(Items(f.SelectedPackageNamesCheckListBox), (std::vector<std::string>{"A", "b"}));
}

// Package names that differ only in letter case are packages of their own: a
// MECHANICAL entry makes only the placements of its own package mechanical.
TEST_F(DialogTest, AMechanicalEntryMakesOnlyItsOwnPackageMechanical) {
    // One square outline used by both library entries.
    const std::string box = "0 0 0 0\n0 1 0 0\n0 1 1 0\n0 0 0 0\n";
    Dir.Write("boards/kinds.emn",
              ".HEADER\nBOARD_FILE 3.0 \"T\" 2026/01/01.00:00:00 1\nkinds MM\n.END_HEADER\n"
              ".BOARD_OUTLINE UNOWNED\n1.6\n0 0 0 0\n0 9 0 0\n0 9 9 0\n0 0 0 0\n"
              ".END_BOARD_OUTLINE\n.PLACEMENT\n"
              "Box PN E1\n1 1 0 0 TOP PLACED\nBOX PN M1\n5 5 0 0 TOP PLACED\n.END_PLACEMENT\n");
    Dir.Write("boards/kinds.emp", ".HEADER\nLIBRARY_FILE 3.0 \"T\" 2026/01/01.00:00:00 1\n.END_HEADER\n"
                                  ".ELECTRICAL\nBox PN MM 1\n" +
                                      box + ".END_ELECTRICAL\n.MECHANICAL\nBOX PN MM 2\n" + box +
                                      ".END_MECHANICAL\n");
    ShowWith(*Form, "kinds.emn");
    // Builds the placement list a run would use, so the electrical or mechanical kind of each
    // placement can be read.
    Form->PrepareGlobalPlacementList();
    const TIdfPartPlacementObjectList& placed = *Form->FPartPlaceList;
    ASSERT_EQ(placed.Count(), 2);
    // Only E1, placed with package Box, is electrical. M1 uses BOX and takes the MECHANICAL entry
    // spelled the same way.
    for (int i = 0; i < placed.Count(); ++i)
        EXPECT_EQ(placed.Items(i)->FIsElectrical, placed.Items(i)->FDes == "E1") << placed.Items(i)->FDes;
}

// ShowModal starts the show only once its event loop runs. A timer therefore checks every 5 ms for
// the board path to be filled and then presses Cancel.
TEST_F(DialogTest, ShowModalRunsTheShowSequenceOnceTheLoopRuns) {
    Prompts->ExpectOpenFile(Board("board.emn"));
    // Once the board is read, Cancel ends the run.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!Form->BoardFilePathEdit->text().isEmpty()) Form->CancelButton->click();
    });
    poll.start(5);
    // Cancel ends the loop with mrCancel and hides the form. Create Assembly stays enabled because
    // the board was read.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(Form->ImportButton->isEnabled());
}

// Cancelling the first board choice leaves the model with no sections and no errors, and Create
// Assembly disabled.
TEST_F(DialogTest, CancellingTheFirstBoardChoiceClosesWithoutReading) {
    Prompts->ExpectOpenFile(std::nullopt);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(Form->FImportIDF->FSectionList.Count(), 0);
    EXPECT_EQ(Form->FImportIDF->FErrorLog.Count(), 0);
    EXPECT_FALSE(Form->ImportButton->isEnabled());
}

// A board with no outline section logs an error, and the board name falls back to "Board".
TEST_F(DialogTest, BoardWithoutOutlineWarnsAndNamesTheBoardPartBoard) {
    Prompts->ExpectOpenFile(Board("nooutline.emn"));
    Prompts->ExpectMessage(
        mrOk, "Errors were found while reading the input files\n\rGo to the Status tab for details.",
        mtWarning);
    Form->ImportFormShow(Form.get());
    EXPECT_EQ(Form->FBoardNameFromIdfHeader, "Board");
    EXPECT_GE(Form->FImportIDF->FErrorLog.IndexOf("No Board Outline section in the Board File"), 0);
    // The Status tab shows the error log.
    EXPECT_EQ(Form->ActivePageIndex(), 5);
    EXPECT_TRUE(Form->ErrorRadioButton->isChecked());
    EXPECT_TRUE(Form->LogMemo->toPlainText().contains("No Board Outline section in the Board File"));
    // The form takes the height that belongs to the Status tab.
    EXPECT_EQ(Form->height(), Form->FLogPageHeight);
    EXPECT_EQ(Form->ModalResult(), mrNone);
}

// A file that is not IDF leaves errors in the log and Create Assembly disabled. The warning is
// matched on its opening words only.
TEST_F(DialogTest, AFileThatIsNotIdfLeavesCreateAssemblyDisabled) {
    Prompts->ExpectOpenFile(Board("notidf.emn"));
    Prompts->ExpectMessage(mrOk, "Errors were found while reading the input files", mtWarning);
    Form->ImportFormShow(Form.get());
    EXPECT_FALSE(Form->ImportButton->isEnabled());
    EXPECT_FALSE(Form->FImportIDF->FErrorLog.IsEmpty());
}

// Choosing another board builds a new model object, so the old pointer must differ. The output
// unit stays utCM. The thickness, the heights grid and the designators all come from the new
// board.
TEST_F(DialogTest, AnotherBoardReplacesTheModelAndKeepsTheOutputUnit) {
    ShowWith(*Form, "board.emn");
    TIdfFile* first = Form->FImportIDF.get();
    Prompts->ExpectOpenFile(Board("other.emn"));
    Form->BoardFilePathButton->click();
    EXPECT_NE(Form->FImportIDF.get(), first);
    EXPECT_EQ(Form->FImportIDF->FOutputUnits, utCM);
    EXPECT_EQ(Form->FBoardNameFromIdfHeader, "OtherOutline");
    // 0.08 cm shows as 0.800 in the millimetre edit.
    EXPECT_DOUBLE_EQ(Form->FBrdThickness, 0.08);
    EXPECT_EQ(Form->BrdThicknessEdit->text().toStdString(), "0.800");
    EXPECT_EQ(GridRows(Form->HeightGrid),
              (std::vector<std::pair<std::string, std::string>>{{"QFN16", "0.900"}}));
    EXPECT_EQ(Items(Form->SelectedDesignatorsCheckListBox), (std::vector<std::string>{"Q1=QFN16"}));
}

// A cancelled choice and an unreadable file both leave the first model in place, together with its
// path, its lists and an enabled Create Assembly.
TEST_F(DialogTest, AFailedOrCancelledChoiceKeepsTheLoadedBoard) {
    ShowWith(*Form, "board.emn");
    TIdfFile* first = Form->FImportIDF.get();
    const QString shown = Form->BoardFilePathEdit->text();

    Prompts->ExpectOpenFile(std::nullopt);
    Form->BoardFilePathButton->click();
    EXPECT_EQ(Form->FImportIDF.get(), first);

    Prompts->ExpectOpenFile(Board("notidf.emn"));
    // A failed replacement warns that the file could not be read, and it does not discard the
    // loaded board.
    Prompts->ExpectMessage(mrOk, "could not be read", mtWarning);
    Form->BoardFilePathButton->click();
    EXPECT_EQ(Form->FImportIDF.get(), first);
    EXPECT_EQ(Form->BoardFilePathEdit->text(), shown);
    EXPECT_TRUE(Form->ImportButton->isEnabled());
    EXPECT_EQ(Form->SelectedDesignatorsCheckListBox->count(), 4);
}

// Only the library is replaced. The board path stays, and the heights grid lists the new library's
// single package, QFN16, at 0.900.
TEST_F(DialogTest, AnotherLibraryFileIsReadWithTheKeptBoard) {
    ShowWith(*Form, "board.emn");
    // The other board's library has none of this board's packages.
    Prompts->ExpectOpenFile(Board("other.emp"));
    Form->LibraryFilePathButton->click();
    EXPECT_EQ(Form->LibraryFilePathEdit->text().toStdString(), Board("other.emp"));
    EXPECT_EQ(Form->BoardFilePathEdit->text().toStdString(), Board("board.emn"));
    EXPECT_EQ(GridRows(Form->HeightGrid),
              (std::vector<std::pair<std::string, std::string>>{{"QFN16", "0.900"}}));
}

// AdviseErrorsOrCloseExt picks its message from the error log and its second argument: false names
// the Import process and true the Update process. With errors it opens the error view and puts the
// result back to mrNone.
TEST_F(DialogTest, AdviceAfterARunShowsTheSummaryOrTheErrors) {
    ShowWith(*Form, "board.emn");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Form->AdviseErrorsOrCloseExt(false, false);
    EXPECT_EQ(Form->ActivePageIndex(), 5);
    EXPECT_TRUE(Form->SummaryRadioButton->isChecked());
    // Without errors, the Status tab shows the summary log, one memo line for each log line.
    EXPECT_EQ(Form->LogMemo->toPlainText().split('\n').size(), Form->FImportIDF->FSummaryLog.Count());

    Prompts->ExpectMessage(mrOk, "Update Completed Without Errors", mtInformation);
    Form->AdviseErrorsOrCloseExt(false, true);

    Form->FImportIDF->ReportErrors("something failed");
    Prompts->ExpectMessage(mrOk, "There were errors during the Update process.\n\rGo to the Status tab",
                           mtWarning);
    Form->AdviseErrorsOrCloseExt(false, true);
    Prompts->ExpectMessage(mrOk, "There were errors during the Import process.\n\rGo to the Status tab",
                           mtWarning);
    // mrOk is set first to show that advice given with errors keeps the dialog open by resetting
    // the result to mrNone.
    Form->SetModalResult(mrOk);
    Form->AdviseErrorsOrCloseExt(false, false);
    EXPECT_TRUE(Form->ErrorRadioButton->isChecked());
    EXPECT_EQ(Form->LogMemo->toPlainText().toStdString(), "something failed");
    EXPECT_EQ(Form->ModalResult(), mrNone);
}

// With FReg null, the show reports the missing store once and goes on to read the board.
TEST_F(DialogTest, WithoutASettingsStoreTheShowSaysSoAndGoesOn) {
    auto form = NewForm();
    form->FReg = nullptr;
    Prompts->ExpectMessage(mrOk, "Registry not assigned in Import Form", mtError);
    ShowWith(*form, "board.emn");
    EXPECT_TRUE(form->ImportButton->isEnabled());
    // Preparing a run without a store writes nothing and does not fail.
    form->AssemblyDirCb->setChecked(false);
    form->AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out/"));
    form->ImportButton->click();
    EXPECT_TRUE(form->fOkToContinue);
}
