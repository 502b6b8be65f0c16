// Failures during a build, injected into the Vornix stand-in: a step that
// fails writes one error-log line and the run goes on with the next item; an
// unexpected error shows its error box and leaves the dialog open on its
// Status tab.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>

#include <filesystem>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/cad/CadTestSupport.h"
#include "tests/support/FaultInjectingVornix.h"
#include "vornix/VornixConnection.h"
#include "vornix/VornixInspect.h"

namespace {

class BuildFailures : public CadImportTest {
  protected:
    void OpenWithFaults(const std::string& Board = "simple") {
        CreateDialog(Supports<IVXRoot>(WrapVornix(CreateVornixStandIn(), Faults)->Root()));
        OpenBoard(Board);
    }
    std::shared_ptr<TFaultInjector> Faults = std::make_shared<TFaultInjector>();
    const std::string ErrorsAdvice = "There were errors during the Import process";
};

TEST_F(BuildFailures, AFailingCutIsOneLineAndTheRunGoesOn) {
    OpenWithFaults();
    Dialog->NonPlatedMountingCB->setChecked(true);
    Dialog->PlatedPinCB->setChecked(true);
    Faults->FailOn("IVXFeatures.AddCut", TFaultMode::Throw, 1);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice, mtWarning);
    Press();
    // One line for the failed cut.
    EXPECT_EQ(CountLines(Dialog->FImportIDF->ErrorLog(), ""), 1) << ErrorLog();
    EXPECT_EQ(
        ErrorLog().rfind("Exception : Exception during Cut for : NonPlatedMountingHoles | Injected fault", 0),
        0u)
        << ErrorLog();
    // The next hole class is cut, the assembly is complete.
    EXPECT_NE(VerifyLog().find("Added 2 holes to PlatedPinHoles"), std::string::npos);
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 7u);
}

TEST_F(BuildFailures, ACutThatVornixMarksFailedIsNoAddedHole) {
    OpenWithFaults();
    Dialog->NonPlatedMountingCB->setChecked(true);
    Faults->FailOn("IVXFeatures.AddCut", TFaultMode::ReportFailed);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(ErrorLog(), "Cut Extrude failed for NonPlatedMountingHoles\n");
    EXPECT_EQ(VerifyLog().find("holes to NonPlatedMountingHoles"), std::string::npos);
}

TEST_F(BuildFailures, AHoleSketchThatVornixCallsOpenIsNamedAndNotCut) {
    OpenWithFaults();
    Dialog->NonPlatedMountingCB->setChecked(true);
    Faults->FailOn("IVXSketch.IsClosed", TFaultMode::ReturnNil);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(ErrorLog(), "Cut Extrude failed for NonPlatedMountingHoles | Sketch is Open\n");
    EXPECT_EQ(Faults->Calls("IVXFeatures.AddCut"), 0);
}

TEST_F(BuildFailures, AnExtrusionThatVornixMarksFailedIsNamedWithItsFeature) {
    OpenWithFaults();
    Dialog->PlaceKeepoutCB->setChecked(true);
    // Four auto parts, then the board outline on the XY plane.
    Faults->FailOn("IVXFeatures.AddBoss", TFaultMode::ReportFailed, 5);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    const std::string BoardLine =
        "Extrusion failed for : " + Dialog->FBoardOutlineFeature + "  | Part Feature error";
    EXPECT_EQ(ErrorLog().rfind(BoardLine + "\n", 0), 0u) << ErrorLog();

    // A second run builds no auto part again: the board, then the keep-out on its face.
    Faults->Clear();
    Faults->FailOn("IVXFeatures.AddBoss", TFaultMode::ReportFailed, 2);
    const int Before = Dialog->FImportIDF->ErrorLog().Count();
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    // The run's lines begin below the line that names it.
    const TSearchStringList& Errors = Dialog->FImportIDF->ErrorLog();
    ASSERT_EQ(Errors.Count(), Before + 2) << ErrorLog();
    EXPECT_EQ(Errors[Before].rfind("---- Run 2 : Create Assembly : ", 0), 0u) << Errors[Before];
    EXPECT_EQ(Errors[Before + 1], "Extrusion failed for : PlaceKeepout_1_Bottom | Part Feature error");
}

// The error log keeps the lines of earlier runs, but a run is judged by its
// own: a run after one that failed ends without errors when it has none. Its
// lines begin below a line that names it, where the Error view opens.
TEST_F(BuildFailures, ARunIsJudgedByItsOwnLinesNotByAnEarlierRunsOnes) {
    OpenBoard("simple");
    // The assembly folder cannot be made: its parent folder is missing.
    const std::string Folder = Dir.Path() + "later/out/";
    Dialog->AssemblyPathEdit->setText(QString::fromStdString(Folder));
    Prompts->ExpectMessage(mrOk, "Could not create the Assembly folder " + Folder, mtError);
    Press();
    EXPECT_FALSE(Dialog->fOkToContinue);
    // The user makes the folder and runs again: every file is written.
    std::filesystem::create_directories(Folder);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Press();
    EXPECT_TRUE(std::filesystem::exists(Dialog->FAssemblyFilename));
    EXPECT_TRUE(Dialog->SummaryRadioButton->isChecked());
    const TSearchStringList& Errors = Dialog->FImportIDF->ErrorLog();
    ASSERT_EQ(Errors.Count(), 2) << ErrorLog();
    EXPECT_EQ(Errors[0].rfind("Could not create the Assembly folder " + Folder, 0), 0u);
    EXPECT_EQ(Errors[1].rfind("---- Run 2 : Create Assembly : ", 0), 0u) << Errors[1];

    // A library part that Vornix cannot read, then the same file made good.
    const std::string Lib = Dir.MakeDir("lib");
    const std::string Small = Dir.Write("lib/SMALL.VX_PRT", "");
    Dialog->LibSearchPathCombobox->clear();
    Dialog->LibSearchPathCombobox->addItem(QString::fromStdString(Lib));
    Dialog->UseLibParts->setChecked(true);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice, mtWarning);
    Press();
    EXPECT_TRUE(Dialog->ErrorRadioButton->isChecked());
    // Run 2 added nothing: its line gives way to run 3's.
    ASSERT_EQ(Errors.Count(), 3) << ErrorLog();
    EXPECT_EQ(Errors[1].rfind("---- Run 3 : Create Assembly : ", 0), 0u) << Errors[1];
    EXPECT_EQ(Dialog->LogMemo->textCursor().block().text().toStdString(), Errors[1]);
    std::filesystem::copy_file(Dialog->FCreatedPartsPath + "BOX10.VX_PRT", Small,
                               std::filesystem::copy_options::overwrite_existing);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Press();
    EXPECT_TRUE(Dialog->SummaryRadioButton->isChecked());
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 7u);
    EXPECT_EQ(Errors[2], "Failed to place part : R1 | SMALL | " + Small + " | empty file") << "kept";
    EXPECT_EQ(Errors.Last().rfind("---- Run 4 : Create Assembly : ", 0), 0u) << ErrorLog();
}

// A run's warnings are its own: a later run that leaves out the same library
// entry names it again below its own run line and counts it in its box.
TEST_F(BuildFailures, EachRunNamesAndCountsTheLibraryEntryItLeavesOut) {
    OpenBoard("elecmech");
    const std::string LeftOut = "Warning : ELECTRICAL entry of package BOX, part number PN, left out";
    for (int Run = 1; Run <= 2; ++Run) {
        Prompts->ExpectMessage(mrOk, "Import Completed Without Errors\n\r1 warning: see the Warning view",
                               mtInformation);
        Press();
        const TSearchStringList& Warnings = Dialog->FImportIDF->WarningLog();
        int RunStart = 0;
        for (int i = 0; i < Warnings.Count(); ++i)
            if (Warnings[i].rfind("---- Run ", 0) == 0) RunStart = i + 1;
        int Named = 0;
        for (int i = RunStart; i < Warnings.Count(); ++i)
            if (Warnings[i].rfind(LeftOut, 0) == 0) ++Named;
        EXPECT_EQ(Named, 1) << "run " << Run;
    }
}

// What reading the files left out is left out of every run: no run on such
// files ends without errors, and its run line says those lines count.
TEST_F(BuildFailures, TheErrorsOfReadingTheFilesCountInEveryRun) {
    const std::string In = Dir.MakeDir("in");
    for (const char* Ext : {".emn", ".emp"})
        std::filesystem::copy_file(FixturePath(std::string("badnumbers") + Ext), In + "badnumbers" + Ext);
    CreateDialog();
    Prompts->ExpectOpenFile(In + "badnumbers.emn");
    Prompts->ExpectMessage(mrOk, "Errors were found while reading the input files", mtWarning);
    Dialog->ImportFormShow(Dialog.get());
    Dialog->AssemblyDirCb->setChecked(false);
    Dialog->AssemblyPathEdit->setText(QString::fromStdString(Dir.MakeDir("out")));
    const int ReadLines = Dialog->FImportIDF->ErrorLog().Count();
    ASSERT_GT(ReadLines, 0);
    for (int Run = 1; Run <= 2; ++Run) {
        Prompts->ExpectMessage(mrOk, ErrorsAdvice, mtWarning);
        Press();
        EXPECT_TRUE(Dialog->ErrorRadioButton->isChecked());
    }
    EXPECT_NE(Dialog->FImportIDF->ErrorLog()[ReadLines].find("found reading the files, still count"),
              std::string::npos)
        << ErrorLog();
}

// An auto part whose building failed is not one built before: the next run
// of the dialog builds it again rather than placing the failed part under a
// verdict without errors.
TEST_F(BuildFailures, AnAutoPartThatFailedIsBuiltAgainByTheNextRun) {
    OpenWithFaults();
    Dialog->ReUseCreatedParts->setChecked(false);
    // The first auto part's extrusion is marked failed.
    Faults->FailOn("IVXFeatures.AddBoss", TFaultMode::ReportFailed, 1);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice, mtWarning);
    Press();
    ASSERT_EQ(ErrorLog(), "Extrusion failed for : PcbPartOutline  | Part Feature error | BOX10\n");
    const std::string Box10 = Dialog->FCreatedPartsPath + "BOX10.VX_PRT";
    EXPECT_EQ(ReadStepSummary(Box10).Volume, 0);

    Faults->Clear();
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Press();
    EXPECT_NEAR(ReadStepSummary(Box10).Volume, 1.0 * 0.6 * 0.5, 1e-9);
    // The three parts built right are not built again.
    const TSearchStringList& Detail = Dialog->FImportIDF->VerifyLog();
    EXPECT_EQ(CountLines(Detail, "not built again : "), 3) << VerifyLog();
    EXPECT_EQ(CountLines(Detail, "not built again : BOX10"), 0) << VerifyLog();
}

TEST_F(BuildFailures, AFailingPlacementIsOneLineAndTheOthersArePlaced) {
    OpenWithFaults();
    // The first occurrence is the board, the second U1.
    Faults->FailOn("IVXOccurrences.Add", TFaultMode::Throw, 2);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(ErrorLog(), "Failed to place part : U1 | BOX10 | " + Dialog->FCreatedPartsPath +
                              "BOX10.VX_PRT | Injected fault (IVXOccurrences.Add)\n");
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 6u);
}

TEST_F(BuildFailures, ABoardPartThatCannotBePlacedIsNamedWithTheReason) {
    OpenWithFaults();
    Faults->FailOn("IVXOccurrences.Add", TFaultMode::Throw, 1); // the board comes first
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(ErrorLog(), "Failed to Place Board Outline Part | " + Dialog->FBoardPartFilename +
                              " | Injected fault (IVXOccurrences.Add)\n");
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 6u);
}

TEST_F(BuildFailures, ALibraryPartVornixCannotReadIsNamedWithTheReason) {
    // R1 (SMALL) is found in the library, but the file is no part.
    const struct {
        const char* Content;
        const char* Reason;
    } Cases[] = {{"", "empty file"},
                 {"solid SMALL\nendsolid SMALL\n", "not a STEP file"},
                 {"ISO-10303-21;\nHEADER;\nnot really\n", "not a readable STEP file"}};
    for (const auto& C : Cases) {
        const std::string Name = "lib" + std::to_string(&C - Cases);
        const std::string Lib = Dir.MakeDir(Name);
        const std::string File = Dir.Write(Name + "/SMALL.VX_PRT", C.Content);
        if (!Dialog) OpenBoard("simple");
        Dialog->LibSearchPathCombobox->clear();
        Dialog->LibSearchPathCombobox->addItem(QString::fromStdString(Lib));
        Dialog->UseLibParts->setChecked(true);
        const int Before = Dialog->FImportIDF->ErrorLog().Count();
        Prompts->ExpectMessage(mrOk, ErrorsAdvice);
        Press();
        // A run after the first begins with the line that names it.
        const TSearchStringList& Errors = Dialog->FImportIDF->ErrorLog();
        const int RunLine = Before > 0 ? 1 : 0;
        ASSERT_EQ(Errors.Count(), Before + RunLine + 1) << ErrorLog();
        EXPECT_EQ(Errors[Before + RunLine], "Failed to place part : R1 | SMALL | " + File + " | " + C.Reason);
        // Every other component is placed.
        EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 6u) << C.Reason;
    }
}

TEST_F(BuildFailures, AFailedSaveIsLoggedAndItsPartsAreNotPlaced) {
    OpenWithFaults();
    // The first save is that of the first auto part, BOX10.
    Faults->FailOn("IVXSession.SaveAs", TFaultMode::Throw, 1);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    std::string File = Dialog->FCreatedPartsPath + "BOX10.VX_PRT";
    EXPECT_EQ(CountLines(Dialog->FImportIDF->ErrorLog(), ""), 1) << ErrorLog();
    EXPECT_EQ(ErrorLog().rfind("Exception : saving " + File + " | Injected fault", 0), 0u) << ErrorLog();
    EXPECT_FALSE(std::filesystem::exists(File));
    // U1 and U2 are missing; a missing part file leaves no line of its own.
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 5u);
}

TEST_F(BuildFailures, AFailedAssemblySaveIsOneLineAndTheRunEndsWithItsAdvice) {
    OpenWithFaults();
    // The saves: four auto parts, the board part, then the assembly.
    Faults->FailOn("IVXSession.SaveAs", TFaultMode::Throw, 6);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(CountLines(Dialog->FImportIDF->ErrorLog(), ""), 1) << ErrorLog();
    EXPECT_EQ(ErrorLog().rfind("Exception : saving " + Dialog->FAssemblyFilename + " | Injected fault", 0),
              0u)
        << ErrorLog();
    EXPECT_NE(SummaryLog().find("Time elapsed : "), std::string::npos);
    EXPECT_EQ(Dialog->ModalResult(), mrNone);
}

TEST_F(BuildFailures, ABoardWhoseExtrusionFailsGetsNoHolesButIsSaved) {
    OpenWithFaults();
    Dialog->NonPlatedMountingCB->setChecked(true);
    // Four auto parts, then the board outline.
    Faults->FailOn("IVXFeatures.AddBoss", TFaultMode::Throw, 5);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(CountLines(Dialog->FImportIDF->ErrorLog(), ""), 1) << ErrorLog();
    EXPECT_EQ(
        ErrorLog().rfind("Exception : Exception during Extrusion for : BoardOutline | Injected fault", 0), 0u)
        << ErrorLog();
    EXPECT_EQ(Faults->Calls("IVXFeatures.AddCut"), 0);
    EXPECT_TRUE(std::filesystem::exists(Dialog->FBoardPartFilename));
}

TEST_F(BuildFailures, FailuresToCreateAPartOrTheAssemblyAreLogged) {
    OpenWithFaults();
    Faults->FailOn("IVXRoot.NewPart", TFaultMode::Throw, 1);
    Faults->FailOn("IVXRoot.NewAssembly", TFaultMode::Throw, 1);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    std::string Errors = ErrorLog();
    EXPECT_NE(Errors.find("Exception : creating new part (invisible) : BOX10 | Injected fault"),
              std::string::npos)
        << Errors;
    EXPECT_NE(Errors.find("Exception : creating assembly : simple | Injected fault"), std::string::npos)
        << Errors;
    EXPECT_FALSE(std::filesystem::exists(Dialog->FAssemblyFilename));
    // The board part was still built.
    EXPECT_TRUE(std::filesystem::exists(Dialog->FBoardPartFilename));
}

TEST_F(BuildFailures, AnUnexpectedErrorShowsItsBoxAndKeepsTheDialogOpenOnTheStatusTab) {
    OpenWithFaults();
    // The board part's colour is not guarded: the run breaks off there.
    Faults->FailOn("IVXPartModel.Colour", TFaultMode::Throw, 0, "Vornix went away");
    Prompts->ExpectMessage(mrOk, "Vornix went away", mtError);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(Dialog->ModalResult(), mrNone);
    EXPECT_EQ(Dialog->PageControl1->currentIndex(), 5);
    EXPECT_TRUE(Dialog->PageControl1->isVisible() || !Dialog->isVisible());
    EXPECT_NE(ErrorLog().find("Vornix went away"), std::string::npos);
    EXPECT_FALSE(IsBusyCursor());

    // Another run works once Vornix answers again, and says so.
    Faults->Clear();
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Press();
    EXPECT_TRUE(std::filesystem::exists(Dialog->FAssemblyFilename));
    EXPECT_TRUE(Dialog->SummaryRadioButton->isChecked());
}

TEST_F(BuildFailures, AStopDuringPlacementEndsTheRunWithoutSavingTheAssembly) {
    OpenWithFaults();
    // Stop is pressed while the second component is placed.
    Pump->SetOnPump([this] {
        if (Faults->Calls("IVXOccurrences.Add") >= 3) Dialog->StopButtonClick(Dialog->StopButton);
    });
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_NE(ErrorLog().find("Received Stop Request : "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Dialog->FAssemblyFilename));
    EXPECT_EQ(SummaryLog().find("Time for placing parts : "), std::string::npos);
    EXPECT_EQ(Dialog->ModalResult(), mrNone);
}

TEST_F(BuildFailures, AStopBetweenHolesAndFeaturesLeavesTheBoardUnsaved) {
    OpenWithFaults();
    Dialog->NonPlatedMountingCB->setChecked(true);
    Pump->SetOnPump([this] {
        if (Faults->Calls("IVXFeatures.AddCut") >= 1) Dialog->StopButtonClick(Dialog->StopButton);
    });
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_FALSE(std::filesystem::exists(Dialog->FBoardPartFilename));
    EXPECT_NE(SummaryLog().find("Time for creating outline part : "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Dialog->FAssemblyFilename));
}

TEST_F(BuildFailures, ReadOnlyFilesAreKeptAndTheirSavesLoggedWithTheReason) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    namespace fs = std::filesystem;
    const std::string BoardFile = Dialog->FBoardPartFilename, AssemblyFile = Dialog->FAssemblyFilename;
    const std::string Board = ReadFileText(BoardFile), Assembly = ReadFileText(AssemblyFile);
    for (const std::string& File : {BoardFile, AssemblyFile})
        fs::permissions(File, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Another run with a hole class more: both saves fail, the files stay.
    Dialog->NonPlatedMountingCB->setChecked(true);
    Prompts->ExpectMessage(mrOk, ErrorsAdvice);
    Press();
    EXPECT_EQ(ErrorLog(), "Exception : saving " + BoardFile + " | Cannot write the file " + BoardFile +
                              ": Permission denied\n" + "Exception : saving " + AssemblyFile +
                              " | Cannot write the file " + AssemblyFile + ": Permission denied\n");
    EXPECT_EQ(ReadFileText(BoardFile), Board);
    EXPECT_EQ(ReadFileText(AssemblyFile), Assembly);
    for (const auto& Entry : fs::recursive_directory_iterator(ExtractFilePath(AssemblyFile)))
        EXPECT_EQ(Entry.path().string().find(".part~"), std::string::npos) << Entry.path();
}

} // namespace
