#pragma once
// TIdfImportFormV4: the modal import dialog. It owns the IDF model of the
// board and library files, the placement list and the dialog's string lists;
// it asks for the board file when it is shown, derives file names, checks and
// lists from the model, keeps the options of its tabs and, when the user
// presses Create Assembly, prepares the import. The CAD-specific dialog
// derives from it and replaces the five virtual handlers (creation, showing,
// destruction, Create Assembly, assembly-folder button), calling these first.
//
// Controls carry the names of the form description and are public, like the
// published fields of the original form; so are the fields that the
// subclass, the building steps and the tests use.
//
// Life cycle: construct (through CreateForm, which runs FormCreate), set
// FReg, the extensions, help names and title, then ShowModal(). The show
// sequence runs once the modal loop has started. Destroy through the deleter
// of CreateForm (runs FormDestroy first).
//
// The members are implemented over several files:
//   IdfImportFormV4.cpp          creation, event table, modal run, key preview
//   IdfImportFormV4_Layout.cpp   the pages and their controls
//   IdfImportFormV4_Import.cpp   show sequence, Import tab, end-of-run advice
//   IdfImportFormV4_Settings.cpp stored settings
//   IdfImportFormV4_SettingsTab.cpp  Settings and Feature Names tabs
//   IdfImportFormV4_Pages.cpp    page heights, selection lists, logs, help,
//                                progress and stop requests
//   IdfImportFormV4_Prepare.cpp  file names, assembly folder, heights grid
//   IdfImportFormV4_Options.cpp  Options tab
//   IdfImportFormV4_Handlers.cpp filter and thickness edits, feature boxes,
//                                log navigation
//   IdfImportFormV4_Parts.cpp    part resolution and the placement list
//   IdfImportFormV4_Features.cpp the hole and feature lists for building
//   IdfImportFormV4_Periphery.cpp  feature names, update mode, end-of-run
//                                advice, progress set-up
//   IdfImportFormV4_Queries.cpp  PDM data, edited heights, colour texts,
//                                selection queries
//   IdfImportFormV4_NewEcadMode.cpp  new-ECAD mode, thickness edits, older part checks
//   IdfImportFormV4_PcbFeatureLists.cpp  PCB feature and other-outline lists

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "dialog/ColourTable.h"
#include "dialog/ModalForm.h"
#include "dialog/OptionsRules.h"
#include "dialog/PartResolution.h"
#include "platform/Exceptions.h"
#include "platform/Prompts.h"
#include "utils/MathUtils.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QAbstractButton;

class TIdfPartPlacementObjectList;
class THeightGridDelegate;
class TGetInfoFromRegistry;
class TBoardOutlineObjectList;

class TIdfImportFormV4 : public TModalForm {
    Q_OBJECT

  public:
    // Builds the form (controls, captions, defaults, event bindings). The
    // owned objects exist from here on; FormCreate sets up the data.
    explicit TIdfImportFormV4(QWidget* parent = nullptr);
    ~TIdfImportFormV4() override;

    // Runs FormDestroy (virtual, so the subclass's runs) and deletes.
    struct Deleter {
        void operator()(TIdfImportFormV4* form) const;
    };
    template <class TForm, class... Args> static std::unique_ptr<TForm, Deleter> CreateForm(Args&&... args) {
        std::unique_ptr<TForm, Deleter> form(new TForm(std::forward<Args>(args)...));
        form->FormCreate(form.get());
        return form;
    }

    // The modal run (ShowModal, ModalResult, CloseModal, RunHandler,
    // RunButton) is TModalForm's; the show sequence runs once the loop has
    // started.

    // Active page without running the tab control's change handler (a
    // page's show handler does run), as setting it in code does.
    void SetActivePage(int index);
    int ActivePageIndex() const;
    // The dialog's height in pixels (the width stays as designed).
    void SetDialogHeight(int height);

    // ---- the five handlers the CAD-specific dialog replaces ----
    virtual void FormCreate(QObject* Sender);
    virtual void FormDestroy(QObject* Sender);
    virtual void ImportFormShow(QObject* Sender);
    virtual void ImportButtonClick(QObject* Sender);
    virtual void AssemblyPathButtonClick(QObject* Sender);

    // ---- Import tab and life cycle ----
    void BoardFilePathEditDblClick(QObject* Sender);
    void BoardFilePathButtonClick(QObject* Sender);
    void LibraryFilePathEditDblClick(QObject* Sender);
    void LibraryFilePathButtonClick(QObject* Sender);
    void AssemblyPathEditDblClick(QObject* Sender);
    void AssemblyPathEditExit(QObject* Sender);
    void UpdateButtonClick(QObject* Sender);
    void CancelButtonClick(QObject* Sender);

    void RunShow(QObject* Sender);
    void RunPreFileBrowseSetup();
    // False when the user cancelled the board-file choice.
    bool BrowseForIdfFiles(QObject* Sender);
    void RunPostFileBrowseSetup();
    void UpDateControls(QObject* Sender);
    bool PreCreateAssemblyActions();
    // One error-log line when settings could not be written (the reason of
    // the first write that failed), not repeated by later runs.
    void ReportUnsavedSettings();
    // An error that keeps a run from starting: shown in an error box and kept
    // as an error-log line, so it is still there once the box is closed.
    void ReportRunStopped(const std::string& Text);
    void AdviseErrorsOrCloseExt(bool BeforeImport, bool Update);

    // ---- the lines of one run in the logs ----
    // The error and warning logs run on over the runs of one dialog. A run
    // (Create Assembly, Update Assembly) begins below a line that names it
    // when earlier lines stand in the log; its verdict counts the lines it
    // added and those found while reading the files it builds from (what
    // they left out is left out of every run), never an earlier run's.
    void BeginRunInLogs(const std::string& RunName);
    // The logs as they stand are the reading's: after loading files.
    void MarkLogsAsRead();
    // The error-log lines the verdict counts.
    std::vector<std::string> RunErrorLines() const;
    int RunWarningCount() const;
    // Adds a warning-log line unless this run's lines already hold it (the
    // placement list is prepared more than once a run; a later run names
    // again what it leaves out).
    void AddRunWarning(const std::string& Line);
    // Lines found while reading (at the top of each log), the first line of
    // the run, and the number of runs of this dialog.
    int FReadErrorCount = 0, FReadWarningCount = 0;
    int FRunErrorStart = 0, FRunWarningStart = 0;
    int FRunNumber = 0;
    std::string GetBoardName();
    std::string GetVer();
    void CheckForBoardOutline();
    bool UseLibrary() const;
    bool ReUseCreated() const;

    // Where the assembly-path option is applied from.
    enum TAssemblyPathCaller { apcAfterLoad, apcCheckBox, apcImport };
    void ApplyAssemblyPathOption(TAssemblyPathCaller Caller = apcAfterLoad);
    void UpdateAssemblyFilename();
    // True while the assembly edit shows a folder the subclass chose (the
    // CAD-specific dialog's vault folder): the edit stays disabled, is not
    // refilled from the stored folder, and is not stored as that folder.
    virtual bool AssemblyFolderIsFixed() const { return false; }
    // The Update Assembly button is shown when the assembly file exists; the
    // CAD-specific dialog, which builds no update, never shows it.
    bool FOffersUpdate = true;

    // ---- stored settings ----
    void GetRegSettings();
    void SetRegSettings();

    // ---- Settings and Feature Names tabs ----
    void InitFormUnits();
    void UpdateUnitsLabels(const std::string& Units);
    void HeightUnitsComboChange(QObject* Sender);
    void UpdateHeightGrid(QObject* Sender = nullptr);
    bool HeightGridSelectCell(int ACol, int ARow);
    void HeightGridDrawCell(int ACol, int ARow);
    // The package-name column as wide as its longest name, leaving the
    // height column at least 80 pixels (a longer name is cut short).
    void FitHeightGridColumns();
    // Leaving the grid (or a button pressed while it has the focus) leaves its
    // cell: an emptied height shows the default height.
    void HeightGridExit(QObject* Sender);
    // Key handlers return true when the key is consumed (dropped). A height
    // is typed into the cell's editor, which opens on typing (the typed text
    // replaces the height), a double click or F2: a key is dropped when the
    // editor's text it would give (Text) is no number being typed.
    bool HeightGridKeyPress(const std::string& Text);
    void HeightGridKeyDown(int Key);
    // The editor of a height cell closed on Text: a number is written with
    // the unit's decimals, an empty height takes the default height; any
    // other text stays in the cell and is refused with a message (a run is
    // not prepared with it).
    void HeightGridCellEdited(int ARow, const std::string& Text);
    // The cell editor of the heights grid while one is open (else nullptr).
    QWidget* HeightGridEditor() const;
    void DefaultHeightEditKeyDown(int Key);
    void DefaultHeightEditExit(QObject* Sender);
    void DefaultHeightEditChange(QObject* Sender);
    bool FormKeyPress(QWidget* Focused, char& Key);
    void LoadColours();
    void ColourCheckBoxClick(QObject* Sender);
    void ColourGridDrawCell(int ACol, int ARow);
    void ColourGridDblClick(QObject* Sender);
    void ColourGridKeyDown(int Key);
    TColor GetPrefixColour(const std::string& Prefix);
    bool PrefixInUse(const TSection* Section, char Prefix);
    void UpdateLibPartsControls();
    void UpdateXrefControls();
    void UseLibPartsClick(QObject* Sender);
    void UseXrefCheckboxClick(QObject* Sender);
    void LibSearchPathButtonClick(QObject* Sender);
    void XrefButtonClick(QObject* Sender);
    void EditXrefButtonClick(QObject* Sender);
    void GetXrefPartList();
    void LoadFeatureNameEdits();
    void SaveFeatureNames();
    // The five sketch names: their feature word followed by the sketch word.
    void SetSketchNames();
    void SetFeatureNameDefaultsClick(QObject* Sender);

    // ---- pages, selection lists, logs, help, progress ----
    void PageControl1Change(QObject* Sender);
    void SortByRadioGroupClick(QObject* Sender);
    void DesignatorRadioButtonClick(QObject* Sender);
    void PackageNameRadioButtonClick(QObject* Sender);
    void SummaryRadioButtonClick(QObject* Sender);
    void DetailRadioButtonClick(QObject* Sender);
    void ErrorRadioButtonClick(QObject* Sender);
    // The Warning view: the model's warning log.
    void WarningRadioButtonClick(QObject* Sender);
    void FilterTabShow(QObject* Sender);
    void FillDesignatorCheckList();
    void FillPackageNameCheckList();
    void GetPackageNameList(TStringList& List);
    void SelectAllButtonClick(QObject* Sender);
    void SelectNoneButtonClick(QObject* Sender);
    void SelectedDesignatorsCheckListBoxClick(QObject* Sender);
    void SelectedPackageNamesCheckListBoxClick(QObject* Sender);
    bool ThisDesignatorIsSelectedExt(const std::string& Des);
    void UpDateCaption(const std::string& ProgStr);
    void ProgressInit(int Max);
    void ProgressStep();
    void ProgressReset();
    void StopButtonClick(QObject* Sender);
    bool StopCheck();
    void DisplayProductHelp();
    void HelpButtonClick(QObject* Sender);
    void ShowChmHelpTopic(const std::string& HelpFile, const std::string& Topic);
    void ShowHlpHelpTopic(const std::string& HelpFile, const std::string& Topic);
    void FormKeyDown(int Key, QWidget* Focused = nullptr);
    void FormClose(QObject* Sender);

    // ---- preparation: file names, assembly folder, heights grid ----
    void AssignFileNames();
    bool CheckAndCreateAssemblyDirectory();
    // Why the last level of Folder could not be created: a file is in the
    // way, the folder above it is missing or may not be written, or the
    // system's reason.
    static std::string WhyFolderNotMade(const std::string& Folder);
    void FillHeightGrid();
    // Adds the rows of one section type from Row on; returns the next row.
    int AddHeightGridRowsForSections(TSectionType SectionType, int Row);
    void AddHeightGridRow(int Row, const TSection& Section);
    // The row name of a library section: its package name, or the name of its
    // own auto part when the package has several library entries.
    std::string HeightGridKey(const TSection& Section, const PartResolution::TLibraryEntryIndex& Library,
                              PartResolution::TAutoPartNames& Names) const;
    // The height text the grid shows for a section's thickness.
    std::string HeightGridText(const TSection& Section) const;
    void ApplyHeightGridToSections();
    void ApplyHeightsOfSectionType(TSectionType SectionType);
    void InitSelectionLists();
    void InitPageHeights();
    void CheckRegistryAssigned();

    // ---- grid cells (column, row), as the string grids address them ----
    static std::string Cell(const QTableWidget* Grid, int ACol, int ARow);
    static void SetCell(QTableWidget* Grid, int ACol, int ARow, const std::string& Text);
    static int RowCount(const QTableWidget* Grid);
    static void SetRowCount(QTableWidget* Grid, int Rows);

    // ---- Options tab ----
    void CheckForSpecialPcbOutlineSections();
    void SetupHoleFilter();
    void UpdateHoleFilterEnable();
    // True when the record passes the hole filter; with Log, a passing record
    // adds to the filtered count of its class.
    bool PlaceHoleTest(const TDataRec& DataRec, bool Log);
    void CheckForDrilledHoles();
    void ReportOnFilteredHoles();
    void AddHoleFilterDataToLog();
    void AllHolesCbButtonClick(QObject* Sender);
    void NoneHolesCbButtonClick(QObject* Sender);
    void CheckForIdfKeepoutsAndOutlines();
    void UpdateSuppressPlaceFeaturesEnable();
    void UpdateBoardThickness(bool ToIdf);
    bool FpNumberEditChangeCheck(QLineEdit* Edit, const std::string& Comment);
    void TabSheet3Show(QObject* Sender);
    void CountDrilledHoleClasses();
    void ShowHoleCountHints();
    void ShowFilteredHoleCountHints();
    // The hole filter as a build applies it: on when its box is checked and
    // its size is a number above 0 (then the size in the model's unit).
    bool HoleFilterActive(double& SizeInModelUnits);
    // The class boxes and counters by hole class (OptionsRules::THoleClass).
    QCheckBox* HoleClassBox(int HoleClass) const;
    int& HoleClassCountField(int HoleClass);
    int& HoleClassFilteredCountField(int HoleClass);
    // A control's own Enabled state, whatever the state of its group box.
    static bool OwnEnabled(const QWidget* Control);

    // ---- lists for building ----
    void GetDrilledHoleOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists);
    void GetMiscFeatureOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists);
    std::string BuildIdfSectionFeatureNameWithIndex(const TSection& Section, int Index) const;
    std::string BuildGenericIdfSectionAttributeNameWithIndex(const TSection& Section, int Index) const;
    bool DoMiscOutlineSectionCheck(int SectionType) const;
    OptionsRules::TFeatureNameWords FeatureNameWords() const;

    // ---- feature names, update mode, end-of-run advice (no control reaches these) ----
    std::string BuildHoleFeatureName(TPlatingStyle Plating, THoleType Hole) const;
    std::string BuildIdfSectionFeatureName(TSectionType SecType, TLayerType LayerType, int Index) const;
    std::string BuildIdfSectionFeatureNameExt(const TSection& Section, int Index) const;
    std::string BuildIdfSectionAttributeName(const TSection& Section, int Index) const;
    void GetSectionInfoFromFeatureName(const std::string& ElementName, TSectionType& SectionType,
                                       std::string& Name, TLayerType& Layer) const;
    void SectionInfoFromFeatureNameExt(const std::string& ElementName, TSectionType& SectionType,
                                       std::string& Name, TLayerType& Layer) const;
    // Marks the placements of the first section against the second; the
    // first gets copies of the second's new placements.
    void GetPlacementUpdateList(TSection* PlaceSectionFromMCAD, TSection* PlaceSectionFromIDF);
    // The hole-class and keep-out or outline lists for the given box states;
    // the boxes show what they showed before when these return.
    void GetDrilledHoleUpdateOutlineLists(bool PlatedMh, bool NonPlatedMh, bool PlatedPins,
                                          bool NonPlatedPins, bool Vias, bool PlatedTooling,
                                          bool NonPlatedTooling, bool PlatedOther, bool NonPlatedOther,
                                          TObjectList<TBoardOutlineObjectList>& OutlineLists);
    void GetMiscFeatureUpdateOutlineLists(bool RouteKeepouts, bool PlaceKeepouts, bool ViaKeepouts,
                                          bool RouteOutlines, bool PlaceOutlines,
                                          TObjectList<TBoardOutlineObjectList>& OutlineLists);
    // Closes with OK after a run without errors; otherwise shows the tabs and
    // a warning, and stays open.
    void AdviseErrorsOrClose();

    // ---- feature-name defaults, PDM data, heights, progress, colour texts,
    //      selection queries (no control reaches these) ----
    // The feature words and sketch names (not the edits) back to their defaults.
    void SetDefaultFeatureNames();
    // True when the first record of some NOTES section holds "PDM_DATA" (any case).
    bool CheckForPdmData();
    bool CheckForThermalData();
    // Appends the PDM lines of the model, re-quoted, to FPdmDataList.
    void LoadPdmData();
    // A folder chosen from the edit's text goes into the edit (Sender must be
    // an edit), with a trailing delimiter.
    void PathEditDblClick(QObject* Sender);
    // The height of a package from the heights grid (exact name), else the
    // default height (1 when its edit is empty), in the model's unit.
    double GetEditedHeight(const std::string& GeometryName);
    // Shrinks the dialog to its progress bar, and clears the load list and
    // the error log.
    void InitImportProgress();
    bool ReUseBoard() const;
    // Colour-table entries, each followed by a carriage return: every named
    // entry and the letters that begin a designator of the board.
    std::string GetColourInfo();
    // The board-part entries (PCB, COPPER, OVERLAY, OTHER, OUTLINE, KEEPOUT).
    std::string GetPCBPartColourInfo() const;
    // Whether a package (or a designator) is checked in the Select Parts view.
    bool ThisPartIsSelected(const std::string& PartName);
    bool ThisDesignatorIsSelected(const std::string& Des);
    // The placements a run takes from the section: all, or the checked designators.
    int GetPlacementCount(const TSection& PlacementSection);

    // ---- update and new-ECAD modes, older part checks (no control reaches these) ----
    // The part search under the part extension only.
    bool CheckIfPartExists(const std::string& PartName, TStringList& SearchPathList, bool UseFpXref,
                           std::string& LibPath);
    // With library parts on: the part file of package Name (through the
    // cross-reference look-up list) searched in the search folders; Dir and
    // Ext receive where and under which extension it was found, Name its file
    // name. With library parts off: nothing, false.
    bool GetPartDirAndNameExt(std::string& Dir, std::string& Name, std::string& Ext);
    void DisplayHelp(const std::string& HelpFilename, const std::string& Topic);
    // Asks for a folder and board name and loads the sample board for them.
    bool SetUpForNewECadAssy();
    // The dialog in new-ECAD mode on the sample board, shown modally.
    void CreateNewECadAssemblyWithOptions();
    int CountSectionsOfType(TSectionType SectionType);
    // The thickness edits in thou; 0 for an empty edit.
    double GetFormBoardThicknessInThou();
    double GetFormCopperThicknessInThou();

    // ---- PCB feature and other-outline lists (no control reaches these) ----
    void GetOtherOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists);
    void GetPcbFeatureOutlineLists(TObjectList<TBoardOutlineObjectList>& OutlineLists);
    std::string PcbFeatureBossName(bool Top, const std::string& Name) const;
    // The copper thickness edit in Units: 0 when empty; a text that is not a
    // number gives 0 and an error-log line.
    double CopperThicknessIn(TUnitsType Units);
    // Replaces the model by one holding the sample board and library for
    // BoardName. False, the model kept and the reader's errors shown, when the
    // sample cannot be read.
    bool LoadSampleBoard(const std::string& BoardName, bool IgnoreRegionalDecPoint);

    // ---- filter and thickness edits, feature boxes, log navigation ----
    void GreaterThanRbClick(QObject* Sender);
    void LessThanRBClick(QObject* Sender);
    void UpdateHoleFilterSizeEdit();
    void HoleFilterSizeEditChange(QObject* Sender);
    void HoleFilterCbClick(QObject* Sender);
    void BrdThicknessEditChange(QObject* Sender);
    void CopperThicknessChange(QObject* Sender);
    void RouteKeepoutCBClick(QObject* Sender);
    void PlaceKeepoutCBClick(QObject* Sender);
    void ViaKeepoutCBClick(QObject* Sender);
    void RouteOutlineCBClick(QObject* Sender);
    void PlaceOutlineCBClick(QObject* Sender);
    void PlaceRegionCBClick(QObject* Sender);
    void AssemblyDirCbClick(QObject* Sender);
    void IgnoreRegionalDecPointClick(QObject* Sender);
    void LogMemoDblClick(QObject* Sender);

    // ---- part resolution and the placement list ----
    void PrepareGlobalPlacementList();
    void GetSelectedPackages();
    void GetSelectedDesignators();
    bool PartSelectionCheckExt(const std::string& PartName);
    void LoadXrefData();
    void SetUpPartPlacementList();
    void ConstructPartNameData(const std::string& PackageName, std::string& Folder,
                               std::string& PartNameNoExt, std::string& Ext, std::string& Config);
    void AddActualPartsToPlacementList();
    // Part file search: part extension, then assembly extension; a name with
    // a folder is found only when its file exists (UseFpXref is kept for the
    // callers and decides nothing). FoundFile: the file as spelled on disk.
    bool CheckIfPartExistsExt(const std::string& PartName, TStringList& SearchPathList, bool UseFpXref,
                              std::string& LibPath, std::string& Ext);
    bool CheckIfPartExistsExt(const std::string& PartName, TStringList& SearchPathList, bool UseFpXref,
                              std::string& LibPath, std::string& Ext, std::string& FoundFile);
    bool FileExistsRecursive(const std::string& FileNameNoPath, const std::string& BaseDir, bool recurse,
                             std::string& Dir);
    // The part search as the dialog's boxes and extensions set it up.
    PartResolution::TPartSearchOptions PartSearchOptions(const TStringList& SearchPathList);
    void AddOutlinesToPlacementList();
    void SetMechPartFlag();
    void ShowPartUsageButtonClick(QObject* Sender);
    void RunShowPartUsingGlobalList();
    void DisplayPartUsageList(TStringList& List);
    // Package name (as written) and part number of every outline of the library file.
    PartResolution::TLibraryEntryIndex LibraryEntryIndex();
    // The indices of the library entries (ELECTRICAL or MECHANICAL) that follow an
    // entry of the same package and part number: the first is the part, whole.
    std::set<int> LaterLibraryEntries() const;
    // The auto part names of the library's packages, given in the library's
    // order, so the heights grid and the placements name each part alike.
    PartResolution::TAutoPartNames AutoPartNames(const PartResolution::TLibraryEntryIndex& Library) const;
    // The clean name of a library section's auto part: its package's, or its
    // (package, part number) pair's when the package has several entries.
    static std::string SectionPartCleanName(const TSection& Section,
                                            const PartResolution::TLibraryEntryIndex& Library);
    // The library's package names, for LibraryPackageName.
    PartResolution::TLibraryNameLookup LibraryNameLookup() const;
    // The library package of a placement, as the library writes it: the
    // placement's package as written when the library has it, else the first
    // that differs only in letter case, else the first library package of the
    // same clean name, else the placement's own.
    std::string LibraryPackageName(const TIdfPartPlacementObject& P,
                                   const PartResolution::TLibraryNameLookup& Names);

    // ================= controls =================
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;       // "I&mport"
    QWidget* TabSheet2 = nullptr;       // "&Settings"
    QWidget* TabSheet3 = nullptr;       // "&Options"
    QWidget* FilterTab = nullptr;       // "Select &Parts"
    QWidget* FeatureNamesTab = nullptr; // "&Feature Names"
    QWidget* StatusTab = nullptr;       // "Sta&tus"
    QWidget* BrdTab = nullptr;          // "&Board"
    QWidget* LibTab = nullptr;          // "Lib&rary"
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* StopButton = nullptr;

    // Import tab
    QGroupBox* PathsGroupBox = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    QLineEdit *BoardFilePathEdit = nullptr, *LibraryFilePathEdit = nullptr, *AssemblyPathEdit = nullptr;
    QPushButton *BoardFilePathButton = nullptr, *LibraryFilePathButton = nullptr,
                *AssemblyPathButton = nullptr;
    QCheckBox* AssemblyDirCb = nullptr;
    QPushButton *ImportButton = nullptr, *UpdateButton = nullptr, *CancelButton = nullptr,
                *HelpButton = nullptr;

    // Settings tab
    QGroupBox* LibPartsGroupBox = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* UseLibParts = nullptr;
    QComboBox* LibSearchPathCombobox = nullptr;
    QPushButton* LibSearchPathButton = nullptr;
    QCheckBox *UseXrefCheckbox = nullptr, *SearchSubDirs = nullptr;
    QLabel* XrefLabel = nullptr;
    QLineEdit* XrefEdit = nullptr;
    QPushButton *XrefButton = nullptr, *EditXrefButton = nullptr;
    QGroupBox* IDFPartsGroupBox = nullptr;
    QCheckBox *ReUseCreatedParts = nullptr, *ReUseBoardPart = nullptr;
    QGroupBox* ColourGroupBox = nullptr;
    QTableWidget* ColourGrid = nullptr;
    QCheckBox* ColourCheckBox = nullptr;
    QGroupBox* HeightGroupBox = nullptr;
    QTableWidget* HeightGrid = nullptr;
    QLabel *Label4 = nullptr, *Label6 = nullptr;
    QLineEdit* DefaultHeightEdit = nullptr;
    QComboBox* HeightUnitsCombo = nullptr;

    // Options tab
    QGroupBox* HolesGroupBox = nullptr;
    QCheckBox *PlatedMountingCB = nullptr, *NonPlatedMountingCB = nullptr, *PlatedPinCB = nullptr,
              *NonPlatedPinCB = nullptr, *ViaHolesCB = nullptr, *PlatedToolingCB = nullptr,
              *NonPlatedToolingCB = nullptr, *PlatedOtherCB = nullptr, *NonPlatedOtherCB = nullptr;
    QPushButton *AllHolesCbButton = nullptr, *NoneHolesCbButton = nullptr;
    QCheckBox* HoleFilterCb = nullptr;
    QGroupBox* HoleFilterGb = nullptr;
    QRadioButton *GreaterThanRb = nullptr, *LessThanRB = nullptr;
    QLineEdit* HoleFilterSizeEdit = nullptr;
    QLabel* HoleFilterUnitsLabel = nullptr;
    QGroupBox* BoardGroupBox = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* BrdThicknessEdit = nullptr;
    QLabel* BoardThicknessUnitsLabel = nullptr;
    QGroupBox* CopperGroupBox = nullptr;
    QLabel* CopperThicknessLabel = nullptr;
    QLineEdit* CopperThickness = nullptr;
    QLabel* CopperThicknessUnitsLabel = nullptr;
    QCheckBox *DoPads = nullptr, *DoVias = nullptr, *DoTracks = nullptr, *DoOverlays = nullptr,
              *DoOverlayText = nullptr, *DoPolygons = nullptr;
    QGroupBox* KeepoutGroup = nullptr;
    QCheckBox *RouteKeepoutCB = nullptr, *PlaceKeepoutCB = nullptr, *ViaKeepoutCB = nullptr;
    QGroupBox* OutlineGroup = nullptr;
    QCheckBox *RouteOutlineCB = nullptr, *PlaceOutlineCB = nullptr, *PlaceRegionCB = nullptr,
              *OtherOutlineCB = nullptr;
    QGroupBox* SuppressGroupBox = nullptr;
    QCheckBox* SuppressPlaceFeatures = nullptr;
    QGroupBox* MiscGroupBox = nullptr;
    QCheckBox* IgnoreRegionalDecPoint = nullptr;
    QPushButton* ShowPartUsageButton = nullptr;

    // Select Parts tab
    QGroupBox* SortByRadioGroup = nullptr;
    QRadioButton *DesignatorRadioButton = nullptr, *PackageNameRadioButton = nullptr;
    QPushButton *SelectAllButton = nullptr, *SelectNoneButton = nullptr;
    QListWidget *SelectedDesignatorsCheckListBox = nullptr, *SelectedPackageNamesCheckListBox = nullptr;

    // Feature Names tab
    QGroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Via = nullptr;
    QLineEdit *SketchTitle = nullptr, *BoardOutlineName = nullptr, *PartOutlineName = nullptr,
              *PlaceOutlineName = nullptr, *RouteOutlineName = nullptr, *PlaceRegionName = nullptr,
              *PlaceKeepoutName = nullptr, *RouteKeepoutName = nullptr, *ViaKeepoutName = nullptr;
    QPushButton* SetFeatureNameDefaults = nullptr;

    // Status, Board and Library tabs
    QGroupBox* NewLogRadioGroup = nullptr;
    QRadioButton *SummaryRadioButton = nullptr, *DetailRadioButton = nullptr, *ErrorRadioButton = nullptr,
                 *WarningRadioButton = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QPlainTextEdit* BrdMemo = nullptr;
    QPlainTextEdit* LibMemo = nullptr;

    // ================= fields =================
    std::unique_ptr<TIdfFile> FImportIDF;
    std::unique_ptr<TSearchStringList> FFileLoadList;
    std::unique_ptr<TIdfPartPlacementObjectList> FPartPlaceList;
    std::unique_ptr<TStringList> FSelectedPackageList, FSelectedDesList, FPartXrefLookupList, FPartXrefTable;
    // The colour table: entries "KEY=colour" (stored "|"-delimited).
    std::vector<std::string> FColourHoldingList;
    std::unique_ptr<TStringList> FAutoPartsList, FPdmDataList;
    // Upper-cased auto part names numbered because another package's name
    // cleans to the same file name.
    std::set<std::string> FNumberedAutoParts;
    TGetInfoFromRegistry* FReg = nullptr; // borrowed

    std::string FApptitle;
    std::string FStaticCaption;
    std::string FStartUpPath;
    bool FNormalMode = true;
    std::string FAssyExt, FPartExt;
    std::string FHelpFileName, FImportHelpTopic, FUpdateHelpTopic, FSearchPathHelpTopic, FXrefHelpTopic;
    std::string FBoardNameFromIdfHeader;
    std::string FBoardPartFilename, FAssemblyFilename;
    std::string FCreatedPartsPath;
    double FBrdThickness = 0;
    double FDefaultAutoPartHeight = 0;
    TUnitsType FFormUnits = utMM;
    int FPrecision = 3;
    bool FWeHaveLargeFonts = false;
    int FImportPageHeight = 220, FOptionsPageHeight = 450, FFilterPageHeight = 390,
        FLongFilterPageHeight = 690, FLogPageHeight = 390, FBrdPageHeight = 390, FLibPageHeight = 390,
        FDefaultCheckListHeight = 265, FFeatureNamesTabHeight = 410, FSettingsTabHeight = 415;

    // Sketch word, layer words, feature names, sketch names, hole words.
    std::string FSketchStr = "Sketch";
    std::string FTopLayer = "Top", FBottomLayer = "Bottom", FTopAndBottomLayer = "Both",
                FInnerLayer = "Inner", FAllLayer = "All";
    std::string FBoardOutlineFeature = "BoardOutline", FPartOutlineFeature = "PcbPartOutline",
                FPlaceOutlineFeature = "PlaceOutline", FRouteOutlineFeature = "RouteOutline",
                FPlaceRegionFeature = "PlaceRegion", FPlaceKeepoutFeature = "PlaceKeepout",
                FRouteKeepoutFeature = "RouteKeepout", FViaKeepoutFeature = "ViaKeepout",
                FOtherOutlineFeature = "OtherOutline";
    std::string FBoardOutlineSketchName, FPartOutlineSketchName, FPlaceOutlineSketchName,
        FPlaceRegionSketchName, FPlaceKeepoutSketchName;
    std::string FNonePlated = "NonPlated", FPlated = "Plated", FNonPlated = "NonPlated",
                FNoneHoles = "NoneHoles", FPinHoles = "PinHoles", FViaHoles = "ViaHoles",
                FMountingHoles = "MountingHoles", FToolHoles = "ToolHoles", FOtherHoles = "OtherHoles";
    // Hole-filter sizes kept for the ">=" and "<=" buttons (dialog unit).
    std::string FHoleFilterGreaterThanVal = "0", FHoleFilterLessThanVal = "100";

    bool FWeHaveDrilledHoles = false, FWeHavePads = false, FWeHaveVias = false, FWeHaveTracks = false,
         FWeHaveOverLays = false, FWeHaveOverText = false, FWeHavePolygons = false,
         FWeHaveSpecialOutlines = false, FWeHaveUnknownOtherOutLine = false;
    bool FWeHaveSelectedPart = false, FWeHaveSelectedDesignator = false;
    double fRouteKeepoutHeight = 0.0001;
    bool fStopRequest = false;
    // The stop request of this run is in the error log.
    bool FStopRequestLogged = false;
    bool fOkToContinue = false;
    double FConductorThickness = 0;
    bool FWeHaveAutoParts = false;
    bool fRunningExternalToApp = false;

    // True while the model holds a board that was read successfully.
    bool FBoardLoaded = false;
    // True from ProgressInit to the end-of-run advice: Escape and the close
    // box are ignored.
    bool FBuilding = false;

    // ---- counts of the Options tab ----
    // Drilled holes per class, and those that pass the hole filter.
    int FPlatedMtgCount = 0, FNonPlatedMtgCount = 0, FPlatedPinCount = 0, FNonPlatedPinCount = 0,
        FViaHoleCount = 0, FPlatedToolingCount = 0, FNonPlatedToolingCount = 0, FPlatedOtherCount = 0,
        FNonPlatedOtherCount = 0;
    int FPlatedMhFilteredCount = 0, FNonPlatedMhFilteredCount = 0, FPlatedPinFilteredCount = 0,
        FNonPlatedPinFilteredCount = 0, FViaFilteredCount = 0, FPlatedToolingFilteredCount = 0,
        FNonPlatedToolingFilteredCount = 0, FPlatedOtherFilteredCount = 0, FNonPlatedOtherFilteredCount = 0;
    // Keep-out and outline sections of the model, by kind.
    int FROUTE_OUTLINECount = 0, FPLACE_OUTLINECount = 0, FROUTE_KEEPOUTCount = 0, FVIA_KEEPOUTCount = 0,
        FPLACE_KEEPOUTCount = 0, FPLACE_REGIONCount = 0, FOtherOutlineCount = 0;
    int PlatedMtgCount() const { return FPlatedMtgCount; }
    int NonPlatedMtgCount() const { return FNonPlatedMtgCount; }
    int PlatedPinCount() const { return FPlatedPinCount; }
    int NonPlatedPinCount() const { return FNonPlatedPinCount; }
    int PlatedToolingCount() const { return FPlatedToolingCount; }
    int NonPlatedToolingCount() const { return FNonPlatedToolingCount; }
    int PlatedOtherCount() const { return FPlatedOtherCount; }
    int NonPlatedOtherCount() const { return FNonPlatedOtherCount; }
    int ViaCount() const { return FViaHoleCount; }

  protected:
    // A button also commits the heights grid's open cell editor.
    void CommitFocusedEdit() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  public:
    // Escape and the close box during a build are ignored.
    void reject() override;

    // Creates a model set up as the current one (output unit, decimal point
    // option, decimal separator).
    std::unique_ptr<TIdfFile> NewModelLikeCurrent();
    // Before a run is prepared: reads the default part height and checks the
    // heights and the board thickness. A text that is not a number is shown
    // in an error box, kept in the error log, and gives false.
    bool TakeLengthTexts();
    // Checks a log view's radio button and fills the log memo.
    void SelectLogView(QRadioButton* View);
    // The end-of-run line that counts the warning log's lines ("" for none).
    std::string WarningCountLine() const;
    // The help topic last asked for (ShowChmHelpTopic, ShowHlpHelpTopic).
    std::string FCurrentHelpFile, FLastHelpTopic;
    // Reads files into Model with Read; on success Model replaces the current
    // model, the controls are refreshed and the post-load set-up runs. On a
    // failure the current model is kept and the reader's errors are shown.
    void ReadAndAdoptModel(std::unique_ptr<TIdfFile> Model, const std::function<bool(TIdfFile&)>& Read);

  private:
    // The designed client size; the height changes with the page.
    static constexpr int FormWidth = 531, FormHeight = 416;

    // Layout (IdfImportFormV4_Layout.cpp)
    void BuildForm();
    void BuildImportTab();
    void BuildSettingsTab();
    void BuildOptionsTab();
    void BuildFilterTab();
    void BuildFeatureNamesTab();
    void BuildLogTabs();
    // The form's event table; the subclass wires its own controls the same way.
    void WireFormEvents();

    // The editing of the heights grid's height cells.
    void SetUpHeightGridEditing();
    THeightGridDelegate* FHeightGridDelegate = nullptr;

    bool FShowSequenceDone = false;
    bool FSettingPage = false;
    bool FFormDestroyed = false;
};

// Sets the item grid of a check list so that four columns fill its width.
void SizeCheckListColumns(QListWidget* list);

// Help context of a control (0 when none); F1 opens the help there.
int HelpContextOf(const QWidget* w);
void SetHelpContext(QWidget* w, int context);
