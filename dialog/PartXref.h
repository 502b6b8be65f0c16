#pragma once
// The modal editor of the package-to-part cross-reference file (".xrf"). It
// shows either the board's packages or every entry of the file; OK merges the
// edits into the file (an entry of the file is never cleared), Save As writes
// the entries as they stand to a chosen file.
#include <string>
#include <vector>

#include "dialog/ModalForm.h"
#include "platform/Classes.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TGetInfoFromRegistry;

class TPartXrefForm : public TModalForm {
  public:
    explicit TPartXrefForm(QWidget* parent = nullptr);
    ~TPartXrefForm() override;

    // Set by the caller before ShowModal; PartXrefLibFilename is read back after OK.
    std::string PartXrefLibFilename() const { return FPartXrefLibFilename; }
    void SetPartXrefLibFilename(const std::string& v) { FPartXrefLibFilename = v; }
    // Without a file, a save proposes this name (without extension) in this folder.
    void SetDefaultFileName(const std::string& Name, const std::string& Folder) {
        FDefaultFileName = Name;
        FDefaultDir = Folder;
    }
    std::string PartXrefExt() const { return FPartXrefExt; }
    void SetPartXrefExt(const std::string& v) { FPartXrefExt = v; }
    std::string PartExt() const { return FPartExt; }
    void SetPartExt(const std::string& v) { FPartExt = v; }
    std::string AssyExt() const { return FAssyExt; }
    void SetAssyExt(const std::string& v) { FAssyExt = v; }
    TStringList& PartXrefLib() { return FPartXrefLib; }
    TStringList& FootprintHolder() { return FFootprintHolder; }
    void SetFootprintHeading(const std::string& v) { FFootprintHeading = v; }
    void SetThreeDPartHeading(const std::string& v) { FThreeDPartHeading = v; }
    void SetConfigHeading(const std::string& v) { FConfigHeading = v; }
    void SetHelpFilename(const std::string& v) { FHelpFilename = v; }
    void SetXrefHelpTopic(const std::string& v) { FXrefHelpTopic = v; }
    TGetInfoFromRegistry* Reg() const { return FReg; }
    void SetReg(TGetInfoFromRegistry* reg) { FReg = reg; }
    const TStringList& LogList() const { return FLogList; }
    bool ShowingAll() const { return FShowingAll; }

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FootPrintGridDblClick(QObject* Sender);
    void FootPrintGridMouseDown(QObject* Sender); // a left click on the heading row
    void IncludePathClick(QObject* Sender);
    void ClearEntryButtonClick(QObject* Sender);
    void ShowAllButtonClick(QObject* Sender);
    void CopyToClipboardButtonClick(QObject* Sender);
    void SaveAsButtonClick(QObject* Sender);
    void OKButtonClick(QObject* Sender);
    void HelpButtonClick(QObject* Sender);
    void SelectAll1Click(QObject* Sender);
    void Copy1Click(QObject* Sender);

    void InitialiseForm();
    void GetXrefRegSettings();
    void SetXrefRegSettings();
    void SetExtention();
    void LoadXrefFile();
    void SetCaption();
    void LoadLoglist();
    void AdjusttoFontSize() {}
    void AssignColumnHeadings();
    void SetUpFpGrid();
    void LoadGridWithFootprints();
    void ShowAllFootprints();
    void SortGrid(int col);
    bool SavePartXrefFile(const std::string& Title, bool SaveAs);
    void UpdateXrefFile();

    // Members no control reaches: the board's package names added from a
    // list, quoting of part-file texts, and the space bar on the grid.
    void PopulateFootprintList(const TStringList& aList);
    std::string LocalRemoveQuotes(const std::string& Text) const;
    // Text in double quotes when it holds a "-", else unchanged.
    std::string LocalAddQuotesIfNeeded(const std::string& Text) const;
    // The space bar acts as a double-click on the grid.
    void FootPrintGridKeyDown(int Key);

    // Grid cells by data row (0 = the first row below the headings).
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    int RowCount() const; // data rows

    // Controls.
    QTableWidget* FootPrintGrid = nullptr;
    QCheckBox* IncludePath = nullptr;
    QPushButton *ClearEntryButton = nullptr, *ShowAllButton = nullptr, *CopyToClipboardButton = nullptr,
                *SaveAsButton = nullptr, *OKButton = nullptr, *CancelButton = nullptr, *HelpButton = nullptr,
                *Load3dModel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction *SelectAll1 = nullptr, *Copy1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

  private:
    void FitColumnWidths();
    void AutoSizeColumn(int Col);
    void LoadGridFromEntries(const TStringList& lines);
    std::string BrowseForPartFile(int Row);
    TStringList GridToEntryList() const;
    // The rows as "package=part file|configuration", the configuration taken
    // from the package's entry ("package=part file" when it has none).
    TStringList GridToConfigEntryList() const;
    // The sort orders of columns 1 (part file) and 2 (configuration).
    void ReorderForPartColumnSort(TStringList& lines) const;
    void ReorderForConfigColumnSort(TStringList& lines) const;
    void GridToXrefLib();
    bool ApplyGridAndSave(const std::string& Title, bool SaveAs);
    std::string AddDefaultXrefExt(const std::string& name) const;
    std::vector<std::string> BoardPackages() const;

    std::string FPartXrefLibFilename, FPartXrefExt, FPartExt, FAssyExt;
    std::string FDefaultFileName, FDefaultDir;
    // The caption the caller gave, which the file's name follows.
    std::string FCaption;
    TStringList FPartXrefLib, FFootprintHolder, FLogList;
    std::string FFootprintHeading = "IDF Package", FThreeDPartHeading = "Part File", FConfigHeading;
    bool FShowingAll = false;
    bool FSortAsc = true;
    std::string FHelpFilename, FXrefHelpTopic;
    TGetInfoFromRegistry* FReg = nullptr;
    bool FClosed = false;
};

// Text functions of the cross-reference values live with part resolution
// (RemoveSurroundingQuotes, RemoveFileExtension) and in dialog/XrefFile.h.
