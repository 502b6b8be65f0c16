// Preparation of an import: the output file names, the assembly folder, the
// heights grid, the selection lists, the page heights and the settings-store
// check.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <unistd.h>

#include "dialog/DialogUnits.h"
#include "dialog/IdfImportFormV4.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"

namespace {

// A folder text joined with a name; the folder always gets its delimiter.
std::string InFolder(const std::string& folder, const std::string& name) {
    // For example, folder "/work" and name "b.asm" give "/work/b.asm". An empty folder leaves the
    // bare name.
    return folder.empty() ? name : IncludeTrailingPathDelimiter(folder) + name;
}

} // namespace

// All three names share the Assembly edit's folder. The board part is named from the IDF header's
// board name; the assembly and the auto-parts folder are named from the board file's name. For
// example, board file "brd" in folder "/w" gives "/w/brdAutoParts/".
void TIdfImportFormV4::AssignFileNames() {
    const std::string folder = AssemblyPathEdit->text().toStdString();
    const std::string& boardFileName = FImportIDF->FBoardFile.FileName;
    FBoardPartFilename = InFolder(folder, FBoardNameFromIdfHeader + FPartExt);
    FAssemblyFilename = InFolder(folder, boardFileName + FAssyExt);
    FCreatedPartsPath = IncludeTrailingPathDelimiter(InFolder(folder, boardFileName + "AutoParts"));
}

// Reads FAssemblyFilename, so it needs AssignFileNames to have run first. Checks in order for an
// empty field, a relative path and the root folder, then creates the folder. Each failure is
// reported through ReportRunStopped and returns false.
bool TIdfImportFormV4::CheckAndCreateAssemblyDirectory() {
    const std::string folder = ExtractFilePath(FAssemblyFilename);
    // An edit holding only spaces stops the run even when FAssemblyFilename is filled.
    if (FAssemblyFilename.empty() || Trim(AssemblyPathEdit->text().toStdString()).empty()) {
        ReportRunStopped("Assembly field is empty");
        return false;
    }
    if (!IsAbsolutePath(folder)) {
        ReportRunStopped("No Drive specified in Assembly field");
        return false;
    }
    const std::string bare = ExcludeTrailingPathDelimiter(folder);
    if (bare.empty() || bare == "/") {
        ReportRunStopped("The Assembly folder cannot be the root folder");
        return false;
    }
    // Only the last level is created.
    if (!DirectoryExists(folder) && !CreateDir(bare)) {
        ReportRunStopped("Could not create the Assembly folder " + folder + " : " + WhyFolderNotMade(folder));
        return false;
    }
    // Success is judged by whether the folder exists afterwards.
    return DirectoryExists(folder);
}

// Tries the likely causes in order: a file in the way, a missing parent, and a parent that cannot
// be written or entered. Only after these does it create the folder itself to get the system's
// message.
std::string TIdfImportFormV4::WhyFolderNotMade(const std::string& Folder) {
    namespace fs = std::filesystem;
    const std::string bare = ExcludeTrailingPathDelimiter(Folder);
    const std::string parent = ExtractFilePath(bare);
    std::error_code ec;
    if (fs::exists(bare, ec) && !fs::is_directory(bare, ec)) return "a file of that name is in the way";
    if (!parent.empty() && !DirectoryExists(parent))
        return "the folder above it, " + parent + ", does not exist";
    // Both W_OK and X_OK are needed, because adding an entry to a folder needs write and search
    // permission on it.
    if (!parent.empty() && ::access(parent.c_str(), W_OK | X_OK) != 0)
        return "the folder " + parent + " may not be written";
    // Any other reason is the system's.
    fs::create_directory(bare, ec);
    // A create that succeeds here leaves ec clear, and the folder then exists.
    return ec ? ec.message() : "the reason is not known";
}

// ============================================================================
// Heights grid
// ============================================================================

void TIdfImportFormV4::FillHeightGrid() {
    // Both columns are emptied; a grid that gets no rows keeps its row count.
    HeightGrid->clearContents();
    // Electrical rows come first. Mechanical rows start at the row the electrical ones reached and
    // skip keys already listed.
    int row = AddHeightGridRowsForSections(stELECTRICAL, 0);
    AddHeightGridRowsForSections(stMECHANICAL, row);
    UpdateHeightGrid(HeightGrid);
    FitHeightGridColumns();
}

// Returns the next free row. For example, with Row 3 and two new keys, rows 3 and 4 are filled and
// 5 is returned. With UseLibParts checked, the paths are read at the first section of the type; an
// empty combo box or a single empty path returns Row unchanged, and sections found in a library
// get no row.
int TIdfImportFormV4::AddHeightGridRowsForSections(TSectionType SectionType, int Row) {
    TStringList paths;
    bool pathsChecked = false;
    const PartResolution::TLibraryEntryIndex library = LibraryEntryIndex();
    PartResolution::TAutoPartNames names = AutoPartNames(library);
    const std::set<int> later = LaterLibraryEntries();
    // The keys of the rows already filled, letter case aside.
    std::set<std::string> listed;
    // Keys from rows filled by an earlier call are collected here so they are not listed again.
    for (int r = 0; r < Row; ++r)
        listed.insert(UpperCase(Cell(HeightGrid, 0, r)));
    TObjectList<TSection>& sections = FImportIDF->FSectionList;
    for (int i = 0; i < sections.Count(); ++i) {
        const TSection& section = *sections[i];
        if (section.FType != SectionType) continue;
        const std::string key = HeightGridKey(section, library, names);
        if (listed.count(UpperCase(key))) continue;
        if (UseLibParts->isChecked()) {
            if (!pathsChecked) {
                pathsChecked = true;
                for (int p = 0; p < LibSearchPathCombobox->count(); ++p)
                    paths.Add(LibSearchPathCombobox->itemText(p).toStdString());
                if (paths.Count() == 0) {
                    Prompts().MessageDlg("No entries in Part Library Paths", mtInformation,
                                         TMsgDlgButtons{mbOK});
                    return Row;
                }
            }
            if (paths.Count() == 1 && paths[0].empty()) return Row;
            std::string libPath, ext;
            if (CheckIfPartExistsExt(section.FName, paths, UseXrefCheckbox->isChecked(), libPath, ext))
                continue;
        }
        // An entry after one of the same package and part number is not the part: its
        // height is not the part's.
        if (later.count(i)) continue;
        AddHeightGridRow(Row, section);
        // AddHeightGridRow wrote the section name into column 0; it is replaced by the key, which
        // is what ApplyHeightsOfSectionType looks up.
        SetCell(HeightGrid, 0, Row, key);
        listed.insert(UpperCase(key));
        ++Row;
    }
    return Row;
}

std::string TIdfImportFormV4::HeightGridKey(const TSection& Section,
                                            const PartResolution::TLibraryEntryIndex& Library,
                                            PartResolution::TAutoPartNames& Names) const {
    // The part number joins the key only when the library has several entries for the written
    // name.
    const bool byPair = Library.HasSeveralEntries(Section.WrittenName());
    return Names.NameFor(Section.WrittenName(), byPair ? Section.FPartNumber : "",
                         SectionPartCleanName(Section, Library));
}

std::string TIdfImportFormV4::HeightGridText(const TSection& Section) const {
    // A zero height shows as exactly "0". Any other height is converted from output units to the
    // dialog units and formatted to FPrecision.
    return Section.FThickness == 0
               ? std::string("0")
               : FormatDialogLength(ConvertUnits(FImportIDF->FOutputUnits, FFormUnits, Section.FThickness),
                                    FPrecision);
}

void TIdfImportFormV4::AddHeightGridRow(int Row, const TSection& Section) {
    // The grid grows to Row + 1 rows, so rows are appended in order.
    SetRowCount(HeightGrid, Row + 1);
    SetCell(HeightGrid, 0, Row, Section.FName);
    SetCell(HeightGrid, 1, Row, HeightGridText(Section));
}

void TIdfImportFormV4::ApplyHeightGridToSections() {
    ApplyHeightsOfSectionType(stELECTRICAL);
    ApplyHeightsOfSectionType(stMECHANICAL);
}

void TIdfImportFormV4::ApplyHeightsOfSectionType(TSectionType SectionType) {
    const PartResolution::TLibraryEntryIndex library = LibraryEntryIndex();
    PartResolution::TAutoPartNames names = AutoPartNames(library);
    // The first row of each key, letter case aside.
    std::map<std::string, int> rows;
    // emplace keeps the first row when a key appears more than once.
    for (int r = 0; r < RowCount(HeightGrid); ++r)
        rows.emplace(UpperCase(Cell(HeightGrid, 0, r)), r);
    TObjectList<TSection>& sections = FImportIDF->FSectionList;
    for (int i = 0; i < sections.Count(); ++i) {
        TSection& section = *sections[i];
        if (section.FType != SectionType) continue;
        const auto row = rows.find(UpperCase(HeightGridKey(section, library, names)));
        if (row == rows.end()) continue;
        // A height the user left as shown keeps its exact value: the grid
        // shows it rounded to the dialog unit's decimals.
        const std::string text = Cell(HeightGrid, 1, row->second);
        // The cell is compared with a freshly formatted text, so an untouched cell never rounds
        // the stored thickness.
        if (text != HeightGridText(section))
            section.FThickness = ConvertUnits(FFormUnits, FImportIDF->FOutputUnits, StrToFloat(text));
    }
}

// ============================================================================
// Selection lists, page heights, settings store
// ============================================================================

void TIdfImportFormV4::InitSelectionLists() {
    for (QListWidget* list : {SelectedDesignatorsCheckListBox, SelectedPackageNamesCheckListBox}) {
        // Leaves 16 pixels of the tab's width for margins. A tab 16 pixels wide or narrower keeps
        // the list's own width.
        const int width = FilterTab->width() > 16 ? FilterTab->width() - 16 : list->width();
        list->setGeometry(8, 56, width, 350);
        SizeCheckListColumns(list);
    }
    FillDesignatorCheckList();
    FillPackageNameCheckList();
    // Only the list that matches the checked radio button is shown.
    SelectedDesignatorsCheckListBox->setVisible(DesignatorRadioButton->isChecked());
    SelectedPackageNamesCheckListBox->setVisible(PackageNameRadioButton->isChecked());
}

void TIdfImportFormV4::InitPageHeights() {
    // Large fonts make every page and the check list taller.
    const bool large = FWeHaveLargeFonts;
    FImportPageHeight = large ? 250 : 220;
    FOptionsPageHeight = large ? 500 : 450;
    FFilterPageHeight = large ? 470 : 390;
    FLongFilterPageHeight = large ? 770 : 690;
    FLogPageHeight = large ? 470 : 390;
    FBrdPageHeight = large ? 470 : 390;
    FLibPageHeight = large ? 470 : 390;
    FDefaultCheckListHeight = large ? 285 : 265;
    FFeatureNamesTabHeight = large ? 470 : 410;
    FSettingsTabHeight = large ? 475 : 415;
}

// Reports a missing store or an empty key with a message only; nothing is thrown or returned.
void TIdfImportFormV4::CheckRegistryAssigned() {
    if (!FReg)
        Prompts().MessageDlg("Registry not assigned in Import Form", mtError, TMsgDlgButtons{mbOK});
    else if (FReg->RegKey().empty())
        Prompts().MessageDlg("Registry Key not assigned in Import Form", mtError, TMsgDlgButtons{mbOK});
}
