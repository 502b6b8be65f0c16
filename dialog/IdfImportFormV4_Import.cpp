// The import dialog's show sequence, the choice of other board and library
// files, the Import tab (paths, assembly folder, Create Assembly, Update
// Assembly, Cancel) and the end-of-run advice.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>
#include <optional>

#include "CommonObjects/IDFfile.h"
#include "dialog/DialogUnits.h"
#include "dialog/IdfImportFormV4.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "utils/IdfStrUtils.h"

namespace {

// The folder of a path with its trailing delimiter; "" for "".
std::string FolderOf(const std::string& path) {
    const std::string folder = ExtractFilePath(path);
    return folder.empty() ? folder : IncludeTrailingPathDelimiter(folder);
}

// A folder text joined with a file name: the folder always ends with the
// delimiter, so a name never fuses with the folder's last part.
std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : IncludeTrailingPathDelimiter(folder) + name;
}

} // namespace

// ============================================================================
// Showing
// ============================================================================

void TIdfImportFormV4::ImportFormShow(QObject* Sender) {
    RunShow(Sender);
}

void TIdfImportFormV4::RunShow(QObject* Sender) {
    FShowSequenceDone = true; // runs once, however it was started
    RunPreFileBrowseSetup();
    if (!BrowseForIdfFiles(Sender)) {
        // The first board choice was cancelled: nothing is read and the dialog
        // closes as if Cancel had been pressed.
        SetModalResult(mrCancel);
        return;
    }
    RunPostFileBrowseSetup();
}

void TIdfImportFormV4::RunPreFileBrowseSetup() {
    CheckRegistryAssigned();

    FWeHaveDrilledHoles = false;
    FWeHavePads = false;
    FWeHaveTracks = false;
    FWeHaveOverLays = false;
    FWeHaveOverText = false;
    FWeHaveUnknownOtherOutLine = false;
    FWeHaveSelectedPart = false;
    FWeHaveSelectedDesignator = false;

    const QScreen* screen = this->screen();
    FWeHaveLargeFonts = screen && qRound(screen->logicalDotsPerInchY()) == 120;
    InitPageHeights();

    if (FReg) {
        GetRegSettings();
        // A settings file that could not be read has been set aside and the
        // defaults are in use: tell the user once.
        const std::vector<std::string> problems = HiveProblems();
        if (!problems.empty()) {
            ClearHiveProblems();
            std::string text;
            for (const auto& line : problems)
                text += (text.empty() ? "" : "\n") + line;
            Prompts().MessageDlg(text, mtWarning, TMsgDlgButtons{mbOK});
        }
    }

    FImportIDF->FIgnoreRegionalDecPoint = IgnoreRegionalDecPoint->isChecked();
    FImportIDF->SetDecimalSep();

    InitFormUnits();

    const std::string separator(1, DecimalSeparator());
    if (!Contains(DefaultHeightEdit->text().toStdString(), separator)) {
        HeightUnitsCombo->setCurrentIndex(0);
        FFormUnits = utMM;
        FPrecision = 3;
        // The unit labels follow the unit forced here.
        UpdateUnitsLabels("mm");
        DefaultHeightEdit->setText(QString::fromStdString("10" + separator + "000"));
    }

    FStartUpPath = BoardFilePathEdit->text().toStdString();
    BoardFilePathEdit->clear();

    LoadFeatureNameEdits();
}

bool TIdfImportFormV4::BrowseForIdfFiles(QObject* Sender) {
    if (!FNormalMode) return true;
    TFileDialog& dialog = *FImportIDF->FOpenDialog;
    dialog.InitialDir = ExtractFilePath(FStartUpPath);
    dialog.FileName = ExtractFileName(FStartUpPath);
    dialog.FilterIndex = 0;
    dialog.Filter = FImportIDF->SetBoardFileBrowseExt();
    dialog.Title = "Select IDF Board file";
    if (!dialog.Execute()) return false;

    const std::string fileName = dialog.FileName;
    FImportIDF->FBoardFile = FilePathOf(fileName);
    FImportIDF->FLibFile = FImportIDF->FBoardFile;
    FBoardLoaded = false;
    try {
        FBoardLoaded = FImportIDF->OpenIDFfilesNoDialogue(fileName);
    } catch (const std::exception& e) {
        // A file that cannot be opened: its message, and the dialog stays
        // usable with an empty model.
        FImportIDF->ReportErrors(e.what());
        ShowException(e);
    }
    if (FBoardLoaded) UpDateControls(Sender);
    return true;
}

void TIdfImportFormV4::RunPostFileBrowseSetup() {
    const std::string caption = FApptitle + " " + GetVer();
    setWindowTitle(QString::fromStdString(caption));
    FImportIDF->FVerifyLog.Add(caption);
    FStaticCaption = caption;

    FBoardNameFromIdfHeader = GetBoardName();
    AssignFileNames(); // also the auto-parts folder

    FBrdThickness = FImportIDF->FBoardThickness;
    UpdateBoardThickness(false);

    InitSelectionLists();
    CheckForBoardOutline();
    CheckForSpecialPcbOutlineSections();
    SetupHoleFilter();
    CheckForDrilledHoles();
    ReportOnFilteredHoles();
    CheckForIdfKeepoutsAndOutlines();

    if (UseXrefCheckbox->isChecked()) GetXrefPartList();
    FillHeightGrid();

    SetActivePage(0);
    SetDialogHeight(FImportPageHeight);

    FImportIDF->FSummaryLog.AddTabbed({"Font Setting", FWeHaveLargeFonts ? "Large" : "Small"});
    FImportIDF->FSummaryLog.Add("");

    MarkLogsAsRead();
    AdviseErrorsOrCloseExt(true, false);
}

std::string TIdfImportFormV4::GetBoardName() {
    const TSection* section =
        FImportIDF->FindFirstSection(FImportIDF->FIsPanelFile ? stPANEL_OUTLINE : stBOARD_OUTLINE);
    if (!section) return "Board";
    std::string name = section->FName;
    const auto cut = name.find_last_of("/\\:");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    return StripFileExt(name) + "Outline";
}

std::string TIdfImportFormV4::GetVer() {
    return IntToStr(ProgramVersionMajor()) + "." + IntToStr(ProgramVersionMinor()) + "." +
           IntToStr(ProgramVersionPatch());
}

void TIdfImportFormV4::CheckForBoardOutline() {
    const TSectionType wanted = FImportIDF->FIsPanelFile ? stPANEL_OUTLINE : stBOARD_OUTLINE;
    if (!FImportIDF->FindFirstSection(wanted))
        FImportIDF->FErrorLog.Add("No Board Outline section in the Board File");
}

void TIdfImportFormV4::UpDateControls(QObject* /*Sender*/) {
    BoardFilePathEdit->setText(QString::fromStdString(FImportIDF->FBoardFile.Path));
    LibraryFilePathEdit->setText(QString::fromStdString(FImportIDF->FLibFile.Path));
    if (AssemblyPathEdit->text().isEmpty())
        AssemblyPathEdit->setText(QString::fromStdString(FImportIDF->FBoardFile.Directory));
    if (LibSearchPathCombobox->count() == 0 && !FImportIDF->FBoardFile.Directory.empty()) {
        LibSearchPathCombobox->addItem(QString::fromStdString(FImportIDF->FBoardFile.Directory));
        LibSearchPathCombobox->setCurrentIndex(0);
    }
    // Create Assembly only for a board that was read.
    ImportButton->setEnabled(FBoardLoaded);
    ColourCheckBoxClick(this);
    UpdateHeightGrid(this);
    UpdateLibPartsControls();
    ApplyAssemblyPathOption(apcAfterLoad);
    if (FNormalMode) UpdateAssemblyFilename();
}

// ============================================================================
// Other board or library files
// ============================================================================

std::unique_ptr<TIdfFile> TIdfImportFormV4::NewModelLikeCurrent() {
    auto model = std::make_unique<TIdfFile>();
    model->FOutputUnits = FImportIDF->FOutputUnits;
    model->FIgnoreRegionalDecPoint = IgnoreRegionalDecPoint->isChecked();
    model->SetDecimalSep();
    return model;
}

void TIdfImportFormV4::ReadAndAdoptModel(std::unique_ptr<TIdfFile> Model,
                                         const std::function<bool(TIdfFile&)>& Read) {
    bool ok = false;
    try {
        ok = Read(*Model);
    } catch (const std::exception& e) {
        Model->ReportErrors(e.what());
    }
    if (ok) {
        FImportIDF = std::move(Model);
        FBoardLoaded = true;
        UpDateControls(this);
        RunPostFileBrowseSetup();
        return;
    }
    // The model that read the files is dropped, so its error log is shown
    // now or lost; an empty one means the user cancelled.
    if (Model->FErrorLog.Count() == 0) return;
    Prompts().MessageDlg("The chosen files could not be read; the files already loaded are kept.\n\n" +
                             Model->FErrorLog.Text(),
                         mtWarning, TMsgDlgButtons{mbOK});
}

void TIdfImportFormV4::BoardFilePathEditDblClick(QObject* /*Sender*/) {
    // The chosen files replace the model only once they have been read.
    const std::string startDir = ExtractFilePath(BoardFilePathEdit->text().toStdString());
    ReadAndAdoptModel(NewModelLikeCurrent(), [&](TIdfFile& model) { return model.OpenIdfFiles(startDir); });
}

void TIdfImportFormV4::BoardFilePathButtonClick(QObject* Sender) {
    BoardFilePathEditDblClick(Sender);
}

void TIdfImportFormV4::LibraryFilePathEditDblClick(QObject* /*Sender*/) {
    const TFilePath keptBoard = FImportIDF->FBoardFile;
    TFileDialog& dialog = *FImportIDF->FOpenDialog;
    dialog.FilterIndex = 0;
    dialog.Filter = FImportIDF->SetLibFileBrowseExt();
    dialog.FileName.clear();
    dialog.Title = "Select IDF Library file";
    if (!dialog.Execute()) return;
    const std::string chosen = dialog.FileName;
    if (!FileExists(chosen)) return;

    auto model = NewModelLikeCurrent();
    model->FBoardFile = keptBoard;
    model->FLibFile = FilePathOf(chosen);
    ReadAndAdoptModel(std::move(model), [](TIdfFile& m) { return m.LoadFiles(false); });
}

void TIdfImportFormV4::LibraryFilePathButtonClick(QObject* Sender) {
    LibraryFilePathEditDblClick(Sender);
}

// ============================================================================
// Create Assembly, Update Assembly, Cancel
// ============================================================================

void TIdfImportFormV4::ImportButtonClick(QObject* /*Sender*/) {
    BeginRunInLogs("Create Assembly");
    fOkToContinue = false;
    if (!TakeLengthTexts()) {
        SetModalResult(mrNone); // stay open
        return;
    }
    ApplyAssemblyPathOption(apcImport);
    if (PreCreateAssemblyActions()) {
        PrepareGlobalPlacementList();
        StopButton->show();
        fOkToContinue = true;
    } else {
        SetModalResult(mrNone);
    }
}

bool TIdfImportFormV4::TakeLengthTexts() {
    try {
        FDefaultAutoPartHeight = DialogLengthToModel(DefaultHeightEdit->text().toStdString(), FFormUnits,
                                                     FImportIDF->FOutputUnits);
        // Heights and the board thickness are checked before anything is
        // written, so that a bad text leaves settings and model as they were.
        for (int row = 0; row < RowCount(HeightGrid); ++row) {
            const std::string name = Cell(HeightGrid, 0, row);
            if (name.empty()) continue;
            StrToFloat(Cell(HeightGrid, 1, row));
        }
        const std::string thickness = BrdThicknessEdit->text().toStdString();
        if (!thickness.empty()) StrToFloat(thickness);
    } catch (const EConvertError& e) {
        ReportRunStopped(e.what());
        return false;
    }
    return true;
}

void TIdfImportFormV4::UpdateButtonClick(QObject* /*Sender*/) {
    BeginRunInLogs("Update Assembly");
    fOkToContinue = false;
    if (!TakeLengthTexts()) return;
    if (PreCreateAssemblyActions()) {
        GetSelectedPackages();
        GetSelectedDesignators();
        fOkToContinue = true;
    }
}

void TIdfImportFormV4::CancelButtonClick(QObject* /*Sender*/) {
    SetModalResult(mrCancel);
}

bool TIdfImportFormV4::PreCreateAssemblyActions() {
    AssignFileNames();
    if (!CheckAndCreateAssemblyDirectory()) return false;
    if (!DirectoryExists(FCreatedPartsPath) && !CreateDir(ExcludeTrailingPathDelimiter(FCreatedPartsPath))) {
        ReportRunStopped("Could not create the Auto Parts folder " + FCreatedPartsPath + " : " +
                         WhyFolderNotMade(FCreatedPartsPath));
        return false;
    }
    FImportIDF->FIgnoreRegionalDecPoint = IgnoreRegionalDecPoint->isChecked();
    if (FReg) FReg->ClearWriteError();
    {
        // The run's settings go to the settings file in one save.
        std::optional<TGetInfoFromRegistry::TSaveBatch> Save;
        if (FReg) Save.emplace(*FReg);
        SaveFeatureNames();
        SetRegSettings();
    }
    ReportUnsavedSettings();
    ApplyHeightGridToSections();
    UpdateBoardThickness(true);
    return true;
}

void TIdfImportFormV4::ReportRunStopped(const std::string& Text) {
    FImportIDF->FErrorLog.Add(Text);
    Prompts().MessageDlg(Text, mtError, TMsgDlgButtons{mbOK});
}

void TIdfImportFormV4::ReportUnsavedSettings() {
    if (!FReg || FReg->WriteError().empty()) return;
    // The error log runs on over the runs of one dialog: a reason already
    // there is not repeated.
    const std::string line = "Settings could not be saved : " + FReg->WriteError();
    for (const std::string& logged : FImportIDF->FErrorLog)
        if (logged == line) return;
    FImportIDF->FErrorLog.Add(line);
}

// ============================================================================
// End of loading or of a run
// ============================================================================

void TIdfImportFormV4::SelectLogView(QRadioButton* View) {
    if (View->isChecked())
        PageControl1Change(PageControl1); // refill the memo
    else
        View->setChecked(true); // its handler fills it
}

namespace {

// The line that begins a run in a log: "---- Run 2 : Create Assembly : 22:41:07 ----".
const std::string kRunLineStart = "---- Run ";

bool IsRunLine(const std::string& Line) {
    return Line.rfind(kRunLineStart, 0) == 0;
}

// Puts the line naming a run below the lines already in Log; Start becomes
// the run's first line. A run that added nothing to the log leaves only its
// own line at the end, which the new run's replaces.
void BeginRunIn(TSearchStringList& Log, int ReadCount, const std::string& RunLine, int& Start) {
    if (Log.Count() > ReadCount && IsRunLine(Log.Last())) Log.Delete(Log.Count() - 1);
    if (Log.Count() > 0)
        Log.Add(RunLine +
                (ReadCount > 0 ? " (the lines at the top, found reading the files, still count)" : "") +
                " ----");
    Start = Log.Count();
}

} // namespace

void TIdfImportFormV4::BeginRunInLogs(const std::string& RunName) {
    ++FRunNumber;
    const std::string line =
        kRunLineStart + IntToStr(FRunNumber) + " : " + RunName + " : " + TimeToStr(Now());
    BeginRunIn(FImportIDF->FErrorLog, FReadErrorCount, line, FRunErrorStart);
    BeginRunIn(FImportIDF->FWarningLog, FReadWarningCount, line, FRunWarningStart);
}

void TIdfImportFormV4::MarkLogsAsRead() {
    FReadErrorCount = FRunErrorStart = FImportIDF->FErrorLog.Count();
    FReadWarningCount = FRunWarningStart = FImportIDF->FWarningLog.Count();
}

namespace {

// The lines of Log a run's verdict counts: those found while reading (the
// first Read) and those from the run's first line (Start) on.
std::vector<std::string> RunLines(const TSearchStringList& Log, int Read, int Start) {
    std::vector<std::string> lines;
    for (int i = 0; i < Log.Count(); ++i)
        if (i < Read || i >= Start) lines.push_back(Log[i]);
    return lines;
}

} // namespace

std::vector<std::string> TIdfImportFormV4::RunErrorLines() const {
    return RunLines(FImportIDF->FErrorLog, FReadErrorCount, FRunErrorStart);
}

int TIdfImportFormV4::RunWarningCount() const {
    return static_cast<int>(RunLines(FImportIDF->FWarningLog, FReadWarningCount, FRunWarningStart).size());
}

void TIdfImportFormV4::AddRunWarning(const std::string& Line) {
    TSearchStringList& log = FImportIDF->FWarningLog;
    for (int i = std::min(FRunWarningStart, log.Count()); i < log.Count(); ++i)
        if (log[i] == Line) return;
    log.Add(Line);
}

std::string TIdfImportFormV4::WarningCountLine() const {
    const int count = RunWarningCount();
    if (count == 0) return "";
    return "\n\r" + IntToStr(count) + (count == 1 ? " warning" : " warnings") +
           ": see the Warning view of the Status tab.";
}

void TIdfImportFormV4::AdviseErrorsOrCloseExt(bool BeforeImport, bool Update) {
    UpDateControls(this);
    StopButton->hide();
    fStopRequest = false;
    FStopRequestLogged = false;
    FBuilding = false;
    // However the run ended, the caption no longer names a step.
    UpDateCaption("");
    PageControl1->show();

    if (RunErrorLines().empty()) {
        SetModalResult(mrNone);
        if (!BeforeImport) {
            SetDialogHeight(FLogPageHeight);
            SetActivePage(5);
            SelectLogView(SummaryRadioButton);
            Prompts().MessageDlg(
                std::string(Update ? "Update Completed Without Errors" : "Import Completed Without Errors") +
                    WarningCountLine(),
                mtInformation, TMsgDlgButtons{mbOK});
        }
        return;
    }
    SetDialogHeight(FLogPageHeight);
    SetActivePage(5);
    SelectLogView(ErrorRadioButton);
    if (!BeforeImport && FRunErrorStart > 0) {
        // The view opens at the line that begins this run, below the lines
        // of earlier runs.
        LogMemo->moveCursor(QTextCursor::End);
        LogMemo->ensureCursorVisible();
        LogMemo->setTextCursor(QTextCursor(LogMemo->document()->findBlockByNumber(FRunErrorStart - 1)));
        LogMemo->ensureCursorVisible();
    }
    const std::string tail = std::string("\n\r") + "Go to the Status tab for details.";
    std::string text;
    if (BeforeImport)
        text = "Errors were found while reading the input files" + tail;
    else if (Update)
        text = "There were errors during the Update process." + tail;
    else
        text = "There were errors during the Import process." + tail;
    Prompts().MessageDlg(text + WarningCountLine(), mtWarning, TMsgDlgButtons{mbOK});
    SetModalResult(mrNone);
}

// ============================================================================
// Assembly folder
// ============================================================================

void TIdfImportFormV4::ApplyAssemblyPathOption(TAssemblyPathCaller Caller) {
    if (AssemblyFolderIsFixed()) {
        AssemblyPathEdit->setEnabled(false);
        AssemblyPathButton->setEnabled(true);
        return;
    }
    if (AssemblyDirCb->isChecked()) {
        AssemblyPathEdit->setText(QString::fromStdString(FolderOf(BoardFilePathEdit->text().toStdString())));
        AssemblyPathEdit->setEnabled(false);
        AssemblyPathButton->setEnabled(false);
        return;
    }
    AssemblyPathEdit->setEnabled(true);
    AssemblyPathButton->setEnabled(true);
    if (Caller != apcImport && FReg) {
        const std::string stored = FReg->GetStringFromRegistry("ImportAssemblyPath");
        // An empty stored folder keeps what the edit shows.
        if (!stored.empty()) AssemblyPathEdit->setText(QString::fromStdString(stored));
    }
}

void TIdfImportFormV4::UpdateAssemblyFilename() {
    const std::string folder = AssemblyDirCb->isChecked() ? FolderOf(BoardFilePathEdit->text().toStdString())
                                                          : AssemblyPathEdit->text().toStdString();
    FAssemblyFilename = InFolder(folder, FImportIDF->FBoardFile.FileName + FAssyExt);
    UpdateButton->setVisible(FOffersUpdate && !FImportIDF->FBoardFile.FileName.empty() &&
                             FileExists(FAssemblyFilename));
}

void TIdfImportFormV4::AssemblyPathButtonClick(QObject* Sender) {
    AssemblyPathEditDblClick(Sender);
}

void TIdfImportFormV4::AssemblyPathEditDblClick(QObject* /*Sender*/) {
    auto browse = [this](const std::string& start) {
        const std::string chosen = Prompts().SelectFolder("Browse to Assembly Directory", start);
        if (!chosen.empty())
            AssemblyPathEdit->setText(QString::fromStdString(IncludeTrailingPathDelimiter(chosen)));
        UpdateAssemblyFilename();
    };
    try {
        std::string folder = AssemblyPathEdit->text().toStdString();
        // A typed folder is created (its last level) when it is an absolute
        // path other than the root; otherwise the browser starts without one.
        const std::string bare = ExcludeTrailingPathDelimiter(folder);
        if (!folder.empty() && !DirectoryExists(folder)) {
            if (!IsAbsolutePath(folder) || bare.empty() || bare == "/" || !CreateDir(bare)) folder.clear();
        }
        browse(folder);
    } catch (const std::exception&) {
        browse(std::string());
    }
}

void TIdfImportFormV4::AssemblyPathEditExit(QObject* /*Sender*/) {
    const std::string text = AssemblyPathEdit->text().toStdString();
    const std::string withDelimiter =
        text.empty() ? std::string(1, PathDelim) : IncludeTrailingPathDelimiter(text);
    if (withDelimiter != text) AssemblyPathEdit->setText(QString::fromStdString(withDelimiter));
}

bool TIdfImportFormV4::UseLibrary() const {
    return UseLibParts->isChecked();
}

bool TIdfImportFormV4::ReUseCreated() const {
    return ReUseCreatedParts->isChecked();
}
