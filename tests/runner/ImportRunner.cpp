/*
 * Drives the IDF import dialog without a user. It first installs a process-wide prompt handler
 * that answers each dialog with its default and records the text, and it can also make sleeps
 * return at once. It then connects the dialog to an automation root, shows the form so the board
 * file is read, and sets the output folder and the requested options on the dialog's controls.
 * Create Assembly is then pressed as many times as asked, and the verify lines each press adds are
 * kept apart. The prompt handler and the sleep function are put back by a scope object when
 * RunImport returns, and the dialog's file names and logs are copied into the result.
 */
#include "tests/runner/ImportRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "CommonObjects/IDFfile.h"
#include "cad/VornixIdfImportForm.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "vornix/VornixConnection.h"

namespace {

namespace fs = std::filesystem;

// Answers prompts without user interaction and appends each one to Shown. Shown is held by
// reference, so that vector must outlive every prompt shown through this object.
class TDefaultPrompts : public IPrompts {
  public:
    TDefaultPrompts(std::string BoardFile, bool Echo, std::vector<std::string>& Shown)
        : FBoardFile(std::move(BoardFile)), FEcho(Echo), FShown(Shown) {}

    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string&) override {
        Record("[" + MsgDlgTypeName(type) + "] " + text);
        // Picks the first offered button in a fixed order: OK, Yes, Ignore, Retry, No, Cancel,
        // Abort. For example, {Yes, No} answers Yes and {No, Cancel} answers No. With no buttons
        // the answer is mrOk.
        for (TMsgDlgBtn b : {mbOK, mbYes, mbIgnore, mbRetry, mbNo, mbCancel, mbAbort})
            if (buttons.Contains(b)) return ModalResultOf(b);
        return mrOk;
    }
    void ShowMessage(const std::string& text) override { Record("[message] " + text); }
    // Declines every input query and records nothing.
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions& options) override {
        // Only the board-file dialog, matched by its exact title, gets an answer. Every other open
        // dialog is recorded and cancelled.
        if (options.Title == "Select IDF Board file") return FBoardFile;
        Record("[cancelled] " + options.Title);
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const TFileDialogOptions& options) override {
        Record("[cancelled] " + options.Title);
        return std::nullopt;
    }
    std::string SelectFolder(const std::string& caption, const std::string&) override {
        Record("[cancelled] " + caption);
        // An empty folder is the cancelled answer.
        return "";
    }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }

  private:
    void Record(const std::string& line) {
        FShown.push_back(line);
        if (FEcho) std::cerr << line << "\n";
    }
    std::string FBoardFile;
    bool FEcho;
    std::vector<std::string>& FShown;
};

std::vector<std::string> Lines(const TSearchStringList& Log) {
    return Log.ToVector();
}

// Puts the process-wide prompts and sleep back as they were.
class TPromptScope {
  public:
    // Saves the prompts current at construction before installing the new ones. The destructor
    // puts the saved ones back and resets the sleep function to empty, whether or not it was
    // replaced.
    explicit TPromptScope(std::shared_ptr<IPrompts> Prompts) : FOld(CurrentPrompts()) { SetPrompts(Prompts); }
    ~TPromptScope() {
        SetPrompts(FOld);
        SetSleepFunction({});
    }

  private:
    std::shared_ptr<IPrompts> FOld;
};

} // namespace

TImportRunResult RunImport(const TImportRunOptions& Options) {
    TImportRunResult Result;
    std::error_code ec;
    // Makes the board path absolute, so the answer given to the open dialog does not depend on the
    // working folder. Filesystem errors are collected in ec, and the run goes on.
    const std::string BoardFile = fs::absolute(Options.BoardFile, ec).string();
    // The folder is created first, then made absolute, normalised and given a trailing delimiter
    // before it goes into the assembly path edit.
    fs::create_directories(Options.OutputFolder, ec);
    const std::string OutputFolder =
        IncludeTrailingPathDelimiter(fs::absolute(Options.OutputFolder, ec).lexically_normal().string());

    TPromptScope Scope(std::make_shared<TDefaultPrompts>(BoardFile, Options.EchoPrompts, Result.Prompts));
    // Unless Waits is set, every sleep returns at once, which removes the 500 ms waits.
    if (!Options.Waits) SetSleepFunction([](int) {});

    TGetInfoFromRegistry Reg;
    Reg.SetKey("Vornix\\IDF");
    std::shared_ptr<IVXRoot> Root;
    // Either attaches to a running instance (or starts one) through the automation hook, or
    // creates a root that exists for this run only.
    if (Options.RunningVornix) {
        TAutomationHook Hook;
        Hook.ConnectKind = ckRunningOrNew;
        Root = Supports<IVXRoot>(Hook.DefaultInterface()->Root());
    } else {
        Root = Supports<IVXRoot>(CreateVornixStandIn()->Root());
    }
    auto Dialog = TIdfImportFormV4::CreateForm<TVornixIdfImport>();
    Dialog->FReg = &Reg;
    Dialog->fVornixRoot = Root;
    Dialog->FAssyExt = ".VX_ASM";
    Dialog->FPartExt = ".VX_PRT";
    Dialog->AssignCommonSettings("Vornix IDF Boardsmith");
    Dialog->OnStepTimed = Options.OnStepTimed;

    // Only the form show, which reads the board and library, is timed here. Each step of an import
    // is reported through OnStepTimed instead.
    const auto Started = std::chrono::steady_clock::now();
    Dialog->ImportFormShow(Dialog.get());
    Result.ReadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
    // An enabled Create Assembly button is taken as the sign that reading succeeded. When it is
    // not enabled, no option is set and nothing is pressed.
    Result.Read = Dialog->ImportButton->isEnabled();
    if (Result.Read) {
        Dialog->AssemblyDirCb->setChecked(false);
        Dialog->AssemblyPathEdit->setText(QString::fromStdString(OutputFolder));
        // Simulates a click on the All button of the hole classes, not a tick of single boxes.
        if (Options.AllHoles) Dialog->AllHolesCbButtonClick(Dialog->AllHolesCbButton);
        if (!Options.LibraryFolder.empty()) {
            Dialog->LibSearchPathCombobox->clear();
            Dialog->LibSearchPathCombobox->addItem(QString::fromStdString(Options.LibraryFolder));
            Dialog->UseLibParts->setChecked(true);
        }
        if (Options.AllFeatures)
            for (QCheckBox* Box : {Dialog->RouteKeepoutCB, Dialog->PlaceKeepoutCB, Dialog->ViaKeepoutCB,
                                   Dialog->RouteOutlineCB, Dialog->PlaceOutlineCB, Dialog->PlaceRegionCB,
                                   Dialog->OtherOutlineCB, Dialog->DoPads, Dialog->DoVias, Dialog->DoTracks,
                                   Dialog->DoOverlays, Dialog->DoOverlayText, Dialog->DoPolygons})
                // The PCB-feature boxes are shown only for a board that has such features.
                if (Box->isEnabled() && !Box->isHidden()) {
                    Box->setChecked(true);
                    Result.FeatureBoxesTicked.push_back(Box->objectName().toStdString());
                }
        for (int Run = 0; Run < Options.Runs; ++Run) {
            // The verify log grows across presses, so its count before each press marks where that
            // press's own lines begin.
            const int Before = Dialog->FImportIDF->VerifyLog().Count();
            Dialog->RunButton(mrOk, [&] { Dialog->ImportButtonClick(Dialog->ImportButton); });
            const auto& Verify = Dialog->FImportIDF->VerifyLog();
            Result.VerifyLogPerRun.emplace_back();
            for (int i = Before; i < Verify.Count(); ++i)
                Result.VerifyLogPerRun.back().push_back(Verify[i]);
        }
        Result.BoardPartFile = Dialog->FBoardPartFilename;
        Result.AssemblyFile = Dialog->FAssemblyFilename;
        Result.AutoPartsFolder = Dialog->FCreatedPartsPath;
    }
    // The logs are copied even when reading failed, so the caller still sees the errors of a
    // failed read.
    Result.ErrorLog = Lines(Dialog->FImportIDF->ErrorLog());
    Result.WarningLog = Lines(Dialog->FImportIDF->WarningLog());
    Result.SummaryLog = Lines(Dialog->FImportIDF->SummaryLog());
    Result.VerifyLog = Lines(Dialog->FImportIDF->VerifyLog());
    // Clears the dialog's pointers to the local registry object and to the root before those
    // locals go out of scope.
    Dialog->FReg = nullptr;
    Dialog->fVornixRoot.reset();
    return Result;
}
