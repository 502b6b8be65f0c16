// Members of the import dialog that no control and no run reaches: the
// new-ECAD mode (a new board started from sample IDF data), the thickness
// edits read in thou, the section count and the older part checks.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/WriteToIdf.h"
#include "dialog/DialogUnits.h"
#include "dialog/FormLauncher.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/PartResolution.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"

bool TIdfImportFormV4::CheckIfPartExists(const std::string& PartName, TStringList& SearchPathList,
                                         bool /*UseFpXref*/, std::string& LibPath) {
    PartResolution::TPartSearchOptions options = PartSearchOptions(SearchPathList);
    options.PartExtOnly = true;
    std::string ext, file;
    return PartResolution::CheckIfPartExistsExt(PartName, options, LibPath, ext, file);
}

bool TIdfImportFormV4::GetPartDirAndNameExt(std::string& Dir, std::string& Name, std::string& Ext) {
    if (!UseLibParts->isChecked()) return false;
    // The cross-reference value without quotes, configuration and extension;
    // the package name itself when it has no value.
    const TPartNameData data = PartResolution::ConstructPartNameData(Name, FPartXrefLookupList.get(),
                                                                     FPartExt, &FImportIDF->WarningLog());
    const std::string part = data.Folder + data.PartNameNoExt;
    TStringList paths;
    for (int i = 0; i < LibSearchPathCombobox->count(); ++i)
        paths.Add(LibSearchPathCombobox->itemText(i).toStdString());
    const bool found = CheckIfPartExistsExt(part, paths, UseXrefCheckbox->isChecked(), Dir, Ext);
    Name = ExtractFileName(part);
    return found;
}

void TIdfImportFormV4::DisplayHelp(const std::string& /*HelpFilename*/, const std::string& /*Topic*/) {}

int TIdfImportFormV4::CountSectionsOfType(TSectionType SectionType) {
    return FImportIDF->SectionCount(SectionType);
}

double TIdfImportFormV4::GetFormBoardThicknessInThou() {
    const std::string text = BrdThicknessEdit->text().toStdString();
    if (text.empty()) return 0;
    return DialogLengthToModel(text, FFormUnits, utTHOU);
}

double TIdfImportFormV4::GetFormCopperThicknessInThou() {
    return CopperThicknessIn(utTHOU);
}

bool TIdfImportFormV4::LoadSampleBoard(const std::string& BoardName, bool IgnoreRegionalDecPoint) {
    TStringList board, library;
    CreateIDFDataForNewECAD(board, library, BoardName);
    auto model = NewModelLikeCurrent();
    if (IgnoreRegionalDecPoint) {
        model->SetIgnoreRegionalDecPoint(true);
        model->SetDecimalSep();
    }
    bool ok = false;
    try {
        ok = model->LoadFiles(board, library);
    } catch (const std::exception& e) {
        model->ReportErrors(e.what());
    }
    if (!ok) {
        // The model in use is kept.
        Prompts().MessageDlg("The sample board could not be read.\n\n" + model->ErrorLog().Text(), mtWarning,
                             TMsgDlgButtons{mbOK});
        return false;
    }
    FImportIDF = std::move(model);
    FBoardLoaded = true;
    MarkLogsAsRead();
    return true;
}

bool TIdfImportFormV4::SetUpForNewECadAssy() {
    CheckRegistryAssigned();
    if (!FReg) return false; // the form keeps its settings in the store

    TNewEcadAssyRequest request;
    request.Reg = FReg;
    request.HelpFile = FHelpFileName;
    request.HelpTopic = "Create_New_ECAD_Assembly";
    // Nothing comes back when the form was cancelled.
    const std::optional<TNewEcadAssyAnswer> answer = FormLauncher().NewEcadAssy(this, request);
    if (!answer) return false;
    const std::string folder = answer->AssemblyPath, boardName = answer->BoardName;
    if (folder.empty() || boardName.empty()) {
        Prompts().MessageDlg("Both Fields must be filled in", mtError, TMsgDlgButtons{mbOK});
        return false;
    }

    GetRegSettings();
    InitFormUnits(); // the stored unit, in which the stored lengths are
    if (!LoadSampleBoard(boardName, false)) return false;
    const std::string assemblyFolder = IncludeTrailingPathDelimiter(folder);
    // The board file lies in the new assembly's folder under the board's name.
    FImportIDF->BoardFile() = FilePathOf(assemblyFolder + boardName + ".EMN");
    FImportIDF->BoardFile().FileName = boardName;

    for (QCheckBox* box : {DoPads, DoTracks, DoOverlays, DoOverlayText, DoPolygons})
        box->setChecked(false);
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
        HoleClassBox(c)->setChecked(true);
    for (QCheckBox* box : {RouteOutlineCB, PlaceOutlineCB, PlaceRegionCB, OtherOutlineCB, RouteKeepoutCB,
                           PlaceKeepoutCB, ViaKeepoutCB})
        box->setChecked(true);
    AssemblyDirCb->setVisible(false);
    BrdThicknessEdit->clear();
    // Millimetres, the lengths typed so far converted; a length that is not a
    // number stays as typed.
    HeightUnitsCombo->setCurrentIndex(0);
    HeightUnitsComboChange(this);
    if (FFormUnits != utMM) {
        HeightUnitsCombo->setCurrentIndex(0);
        InitFormUnits();
    }

    FBoardNameFromIdfHeader = GetBoardName();
    CheckForDrilledHoles();
    CheckForIdfKeepoutsAndOutlines();
    UpDateControls(this);
    // A stored import folder, which a load puts into the assembly edit, never
    // replaces the folder of the new assembly.
    AssemblyPathEdit->setText(QString::fromStdString(assemblyFolder));
    AssignFileNames();
    return true;
}

void TIdfImportFormV4::CreateNewECadAssemblyWithOptions() {
    FNormalMode = false;
    Label1->setText("Board Name");
    BoardFilePathEdit->setToolTip("Enter IDF Board Name");
    Label5->setText("Assembly Dir.");
    AssemblyPathEdit->setToolTip("Directory where Assembly is created");
    InitPageHeights();
    UseLibParts->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label2, LibraryFilePathEdit, LibraryFilePathButton, BoardFilePathButton, UpdateButton,
             UseLibParts, UseXrefCheckbox, SearchSubDirs, ReUseCreatedParts, ReUseBoardPart})
        w->setVisible(false);
    BoardFilePathEdit->setReadOnly(false);
    HoleFilterCb->setChecked(false);
    LoadSampleBoard("tmp", true);
    ShowModal();
}
