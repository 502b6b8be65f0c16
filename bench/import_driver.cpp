// A developer's tool: runs the whole import on one IDF board file into a
// folder, through the dialog and its Create Assembly handler as a user's
// press runs them, on the in-process Vornix stand-in, and prints the time of
// each building step.
//
//   import_driver BOARD_FILE OUTPUT_FOLDER [--all-holes] [--all-features] [--waits]
//
// Settings are at their defaults (a fresh settings file, removed afterwards);
// every prompt gets its default answer (the board file for the board choice,
// OK or Yes for message boxes, cancel for everything else). --all-holes
// checks every hole class the board has, --all-features every enabled
// keep-out and outline box. The 500 ms waits before the board's bodies are
// read are skipped unless --waits is given.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "CommonObjects/IDFfile.h"
#include "cad/VornixIdfImportForm.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "vornix/VornixConnection.h"

namespace {

namespace fs = std::filesystem;

// Answers every prompt with its default and echoes what was asked.
class TDefaultPrompts : public IPrompts {
  public:
    explicit TDefaultPrompts(std::string BoardFile) : FBoardFile(std::move(BoardFile)) {}

    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string&) override {
        std::cerr << "[" << MsgDlgTypeName(type) << "] " << text << "\n";
        for (TMsgDlgBtn b : {mbOK, mbYes, mbIgnore, mbRetry, mbNo, mbCancel, mbAbort})
            if (buttons.Contains(b)) return ModalResultOf(b);
        return mrOk;
    }
    void ShowMessage(const std::string& text) override { std::cerr << "[message] " << text << "\n"; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions& options) override {
        if (options.Title == "Select IDF Board file") return FBoardFile;
        std::cerr << "[cancelled] " << options.Title << "\n";
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::string SelectFolder(const std::string&, const std::string&) override { return ""; }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }

  private:
    std::string FBoardFile;
};

void Usage() {
    std::cerr << "usage: import_driver BOARD_FILE OUTPUT_FOLDER [--all-holes] [--all-features] [--waits]\n";
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string BoardFile, OutputFolder;
    bool AllHoles = false, AllFeatures = false, Waits = false;
    for (int i = 1; i < argc; ++i) {
        std::string Arg = argv[i];
        if (Arg == "--all-holes")
            AllHoles = true;
        else if (Arg == "--all-features")
            AllFeatures = true;
        else if (Arg == "--waits")
            Waits = true;
        else if (BoardFile.empty())
            BoardFile = Arg;
        else if (OutputFolder.empty())
            OutputFolder = Arg;
        else {
            Usage();
            return 2;
        }
    }
    if (BoardFile.empty() || OutputFolder.empty()) {
        Usage();
        return 2;
    }
    std::error_code ec;
    BoardFile = fs::absolute(BoardFile, ec).string();
    fs::create_directories(OutputFolder, ec);
    OutputFolder = IncludeTrailingPathDelimiter(fs::absolute(OutputFolder, ec).lexically_normal().string());
    if (!fs::is_directory(OutputFolder)) {
        std::cerr << "cannot create the output folder " << OutputFolder << "\n";
        return 2;
    }

    // Settings at their defaults: a settings file of this run only.
    fs::path SettingsDir = fs::temp_directory_path() / ("import_driver_" + std::to_string(::getpid()));
    fs::create_directories(SettingsDir, ec);
    setenv("VORNIX_IDF_SETTINGS", (SettingsDir / "settings.reg").c_str(), 1);

    QApplication App(argc, argv);
    SetPrompts(std::make_shared<TDefaultPrompts>(BoardFile));
    if (!Waits) SetSleepFunction([](int) {});

    int Status = 0;
    {
        TGetInfoFromRegistry Reg;
        Reg.SetKey("Vornix\\IDF");
        std::shared_ptr<IVXRoot> Root = Supports<IVXRoot>(CreateVornixStandIn()->Root());
        auto Dialog = TIdfImportFormV4::CreateForm<TVornixIdfImport>();
        Dialog->FReg = &Reg;
        Dialog->fVornixRoot = Root;
        Dialog->FAssyExt = ".VX_ASM";
        Dialog->FPartExt = ".VX_PRT";
        Dialog->AssignCommonSettings("Vornix IDF Boardsmith");
        Dialog->OnStepTimed = [](const std::string& Step, double Seconds) {
            std::printf("%-22s %10.3f s\n", Step.c_str(), Seconds);
        };

        auto Started = std::chrono::steady_clock::now();
        Dialog->ImportFormShow(Dialog.get());
        std::printf("%-22s %10.3f s\n", "Reading IDF files",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count());
        if (!Dialog->ImportButton->isEnabled()) {
            std::cerr << "the board file could not be read\n";
            Status = 1;
        } else {
            Dialog->AssemblyDirCb->setChecked(false);
            Dialog->AssemblyPathEdit->setText(QString::fromStdString(OutputFolder));
            if (AllHoles) Dialog->AllHolesCbButtonClick(Dialog->AllHolesCbButton);
            if (AllFeatures)
                for (QCheckBox* Box : {Dialog->RouteKeepoutCB, Dialog->PlaceKeepoutCB, Dialog->ViaKeepoutCB,
                                       Dialog->RouteOutlineCB, Dialog->PlaceOutlineCB, Dialog->PlaceRegionCB})
                    if (Box->isEnabled()) Box->setChecked(true);
            Dialog->RunButton(mrOk, [&] { Dialog->ImportButtonClick(Dialog->ImportButton); });

            TSearchStringList& Errors = Dialog->FImportIDF->ErrorLog();
            std::printf("board part: %s\nassembly:   %s\nerror log:  %d line(s)\n",
                        Dialog->FBoardPartFilename.c_str(), Dialog->FAssemblyFilename.c_str(),
                        Errors.Count());
            for (int i = 0; i < Errors.Count(); ++i)
                std::printf("  %s\n", Errors[i].c_str());
            if (Errors.Count() > 0) Status = 1;
        }
        Dialog->FReg = nullptr;
        Dialog->fVornixRoot.reset();
    }
    SetPrompts(nullptr);
    fs::remove_all(SettingsDir, ec);
    return Status;
}
