// The CAD-specific import dialog: creation, its own controls and settings,
// the replaced handlers, vault mode and the About details.
#include "cad/VornixIdfImportForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "CommonObjects/IDFfile.h"
#include "platform/Classes.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "utils/GetRegInfoExt.h"
#include "utils/WinUtils.h"

namespace {

// Gives a new control its name and help context (0: none).
template <class W> W* Named(W* w, const char* Name, int Context) {
    w->setObjectName(QString::fromUtf8(Name));
    if (Context) SetHelpContext(w, Context);
    return w;
}

// Registry value names of the dialog's own settings.
constexpr const char* kAnchorParts = "AnchorParts";
constexpr const char* kPartCreationVisible = "PartCreationVisible";
constexpr const char* kHolesPerFeature = "HolesPerFeature";
constexpr const char* kUseVornixVault = "UseVornixVault";
constexpr const char* kFileSystemFolder = "WindowsFileSystemAssemblyFolder";
constexpr const char* kVaultFolder = "VaultAssemblyFolder";

} // namespace

TVornixIdfImport::TVornixIdfImport(QWidget* parent) : TIdfImportFormV4(parent) {
    BuildVornixControls();
    // The design-time caption; creation replaces it with the title.
    setWindowTitle(QStringLiteral("Vornix IDF Import"));
}

TVornixIdfImport::~TVornixIdfImport() = default;

void TVornixIdfImport::BuildVornixControls() {
    // Import tab, Paths group: "In Vault" under the "Assembly:" label, the
    // vault box right of "Assembly Path from IDF Files".
    InVaultLabel = Named(new QLabel(QStringLiteral("In Vault"), PathsGroupBox), "InVaultLabel", 0);
    InVaultLabel->setVisible(false);
    UseVaultCb = Named(new QCheckBox(QStringLiteral("Use Vornix Vault"), PathsGroupBox), "UseVaultCb", 2520);
    if (auto* Grid = qobject_cast<QGridLayout*>(PathsGroupBox->layout())) {
        Grid->removeWidget(AssemblyDirCb);
        auto* Row = new QHBoxLayout;
        Row->setContentsMargins(0, 0, 0, 0);
        Row->addWidget(AssemblyDirCb);
        Row->addSpacing(16);
        Row->addWidget(UseVaultCb);
        Row->addStretch(1);
        Grid->addLayout(Row, 3, 1);
        Grid->addWidget(InVaultLabel, 3, 0);
    }

    // Options tab, Misc group.
    AnchorPartsCb = Named(new QCheckBox(QStringLiteral("Anchor Parts"), MiscGroupBox), "AnchorPartsCb", 2510);
    ShowPartCreateCb =
        Named(new QCheckBox(QStringLiteral("Part Creation Visible"), MiscGroupBox), "ShowPartCreateCb", 2540);
    if (auto* Grid = qobject_cast<QGridLayout*>(MiscGroupBox->layout())) {
        Grid->addWidget(AnchorPartsCb, 1, 0);
        Grid->addWidget(ShowPartCreateCb, 2, 0);
    }

    // Options tab, Holes group.
    HolesPerFeatureLabel =
        Named(new QLabel(QStringLiteral("Holes/Feature"), HolesGroupBox), "HolesPerFeatureLabel", 0);
    HolesPerFeatureEdit = Named(new QLineEdit(HolesGroupBox), "HolesPerFeatureEdit", 2530);
    HolesPerFeatureEdit->setMaximumWidth(70);
    SetHelpContext(HoleFilterCb, 2550);
    if (auto* Box = qobject_cast<QVBoxLayout*>(HolesGroupBox->layout())) {
        auto* Row = new QHBoxLayout;
        Row->setContentsMargins(0, 0, 0, 0);
        Row->addWidget(HolesPerFeatureLabel);
        Row->addWidget(HolesPerFeatureEdit);
        Row->addStretch(1);
        Box->addLayout(Row);
    }

    // Key preview, as for the inherited controls.
    for (QWidget* w :
         std::initializer_list<QWidget*>{InVaultLabel, UseVaultCb, AnchorPartsCb, ShowPartCreateCb,
                                         HolesPerFeatureLabel, HolesPerFeatureEdit})
        w->installEventFilter(this);

    using F = TVornixIdfImport;
    WireEvents<F>({
        {UseVaultCb, TFormEvent::Toggle, &F::UseVaultCbClick},
        // The Holes/Feature edit shares the hole-filter edit's change handler.
        {HolesPerFeatureEdit, TFormEvent::Change, &F::HoleFilterSizeEditChange},
    });
}

// ---------------------------------------------------------------------------
// The replaced handlers.

void TVornixIdfImport::FormCreate(QObject* Sender) {
    TIdfImportFormV4::FormCreate(Sender);
    FOffersUpdate = false;
    AssignCommonSettings(FApptitle);
}

void TVornixIdfImport::FormDestroy(QObject* Sender) {
    TIdfImportFormV4::FormDestroy(Sender);
}

void TVornixIdfImport::ImportFormShow(QObject* Sender) {
    TIdfImportFormV4::ImportFormShow(Sender);
    RunOnShowFunctions();
}

void TVornixIdfImport::ImportButtonClick(QObject* Sender) {
    // The base's settings and this form's own go to the settings file in one
    // save, made before the run starts.
    std::optional<TGetInfoFromRegistry::TSaveBatch> Save;
    if (FReg) Save.emplace(*FReg);
    try {
        TIdfImportFormV4::ImportButtonClick(Sender);
    } catch (...) {
        // A preparation that fails keeps the dialog open.
        SetModalResult(mrNone);
        if (InVaultMode()) AssemblyPathEdit->setEnabled(false);
        throw;
    }
    // The preparation enables the assembly folder's edit; in vault mode it
    // shows the vault folder, which is not typed in.
    if (InVaultMode()) AssemblyPathEdit->setEnabled(false);
    if (!fOkToContinue) {
        SetModalResult(mrNone);
        return;
    }
    std::string Folder = AssemblyPathEdit->text().toStdString();
    if (InVaultMode())
        fVaultAssemblyFolder = Folder;
    else
        fWindowsFileSystemAssemblyFolder = Folder;
    SaveSettings();
    if (Save) Save->Commit();
    ReportUnsavedSettings();
    try {
        CreateAssembly();
    } catch (const std::exception& e) {
        EndRunAfterError(e);
    }
}

void TVornixIdfImport::EndRunAfterError(const std::exception& e) {
    SetBusyCursor(false);
    if (FImportIDF) FImportIDF->ReportException("Import ended by an unexpected error", e.what());
    ShowException(e);
    // Back from the progress bar to the Status tab with the run's logs; the
    // dialog stays open for another run.
    AdviseErrorsOrCloseExt(false, false);
}

void TVornixIdfImport::AssemblyPathButtonClick(QObject* Sender) {
    TIdfImportFormV4::AssemblyPathButtonClick(Sender);
    std::string Folder = IncludeTrailingPathDelimiter(AssemblyPathEdit->text().toStdString());
    if (InVaultMode())
        fVaultAssemblyFolder = Folder;
    else
        fWindowsFileSystemAssemblyFolder = Folder;
    UpdateButton->setVisible(false);
}

void TVornixIdfImport::UseVaultCbClick(QObject* /*Sender*/) {
    ApplyVaultMode();
}

// ---------------------------------------------------------------------------
// Settings and modes.

bool TVornixIdfImport::InVaultMode() const {
    return UseVaultCb->isChecked();
}

void TVornixIdfImport::RunOnShowFunctions() {
    LoadSettings();
    // The mode as stored: in vault mode the edit shows the vault folder and
    // the file-system folder waits for the switch back; in file-system mode
    // the edit keeps the folder the show sequence chose.
    if (InVaultMode()) {
        if (fWindowsFileSystemAssemblyFolder.empty())
            fWindowsFileSystemAssemblyFolder =
                IncludeTrailingPathDelimiter(AssemblyPathEdit->text().toStdString());
        if (fVaultAssemblyFolder.empty()) fVaultAssemblyFolder = GetTempFolder();
        ShowVaultFolder();
    } else {
        std::string Shown = AssemblyPathEdit->text().toStdString();
        if (!Shown.empty()) fWindowsFileSystemAssemblyFolder = IncludeTrailingPathDelimiter(Shown);
        InVaultLabel->setVisible(false);
        AssemblyDirCb->setEnabled(true);
    }
    bool AnyHoleBox = false;
    for (QCheckBox* Box : {PlatedMountingCB, NonPlatedMountingCB, PlatedPinCB, NonPlatedPinCB, ViaHolesCB,
                           PlatedToolingCB, NonPlatedToolingCB, PlatedOtherCB, NonPlatedOtherCB})
        AnyHoleBox = AnyHoleBox || Box->isEnabled();
    HolesPerFeatureLabel->setEnabled(AnyHoleBox);
    HolesPerFeatureEdit->setEnabled(AnyHoleBox);
    UpdateButton->setVisible(false);
    ShowPartCreateCb->setEnabled(true);
}

void TVornixIdfImport::LoadSettings() {
    if (!FReg) return;
    AnchorPartsCb->setChecked(FReg->GetBooleanFromRegistryExt(kAnchorParts, false));
    ShowPartCreateCb->setChecked(FReg->GetBooleanFromRegistryExt(kPartCreationVisible, false));
    HolesPerFeatureEdit->setText(
        QString::fromStdString(FReg->GetStringFromRegistryExt(kHolesPerFeature, "200")));
    fWindowsFileSystemAssemblyFolder = FReg->GetStringFromRegistryExt(kFileSystemFolder, "");
    fVaultAssemblyFolder = FReg->GetStringFromRegistryExt(kVaultFolder, "");
    // The stored mode is taken without running the switch: the show applies
    // it once, with both folders known.
    QSignalBlocker Block(UseVaultCb);
    UseVaultCb->setChecked(FReg->GetBooleanFromRegistryExt(kUseVornixVault, false));
}

void TVornixIdfImport::SaveSettings() {
    if (!FReg) return;
    FReg->SetBooleanInRegistry(kAnchorParts, AnchorPartsCb->isChecked());
    FReg->SetBooleanInRegistry(kPartCreationVisible, ShowPartCreateCb->isChecked());
    FReg->SetStringInRegistry(kHolesPerFeature, HolesPerFeatureEdit->text().toStdString());
    FReg->SetBooleanInRegistry(kUseVornixVault, UseVaultCb->isChecked());
    FReg->SetStringInRegistry(kFileSystemFolder, fWindowsFileSystemAssemblyFolder);
    FReg->SetStringInRegistry(kVaultFolder, fVaultAssemblyFolder);
}

void TVornixIdfImport::ShowVaultFolder() {
    // "Assembly Path from IDF Files" goes off first: its handler puts the
    // stored assembly folder into the edit and enables it, which the vault
    // folder then replaces.
    AssemblyDirCb->setChecked(false);
    AssemblyDirCb->setEnabled(false);
    AssemblyPathEdit->setText(QString::fromStdString(fVaultAssemblyFolder));
    AssemblyPathEdit->setEnabled(false);
    InVaultLabel->setVisible(true);
}

void TVornixIdfImport::ApplyVaultMode() {
    if (InVaultMode()) {
        fWindowsFileSystemAssemblyFolder =
            IncludeTrailingPathDelimiter(AssemblyPathEdit->text().toStdString());
        fVaultAssemblyFolder = GetTempFolder();
        ShowVaultFolder();
    } else {
        fVaultAssemblyFolder = AssemblyPathEdit->text().toStdString();
        AssemblyPathEdit->setEnabled(true);
        AssemblyPathEdit->setText(QString::fromStdString(fWindowsFileSystemAssemblyFolder));
        InVaultLabel->setVisible(false);
        AssemblyDirCb->setEnabled(true);
    }
}

void TVornixIdfImport::AssignCommonSettings(const std::string& LocalApptitle) {
    FApptitle = LocalApptitle;
    FImportHelpTopic = "Importing_IDF_files";
    FUpdateHelpTopic = "Updating_An_Assembly";
    FSearchPathHelpTopic = "Setting_Up_Part_Search_Paths";
    FXrefHelpTopic = "Using_Cross_Referencing";
    setWindowTitle(QString::fromStdString(FApptitle));
    // Vornix takes every length in centimetres.
    if (FImportIDF) FImportIDF->SetOutputUnits(utCM);
}

// ---------------------------------------------------------------------------
// About details.

void TVornixIdfImport::ShowAboutDetailsExt(const std::string& aProduct, const std::string& aHostProduct,
                                           const std::string& aHostVersion) {
    TStringList Lines;
    Lines.Add(aProduct);
    Lines.Add("Ver : " + GetVer());
    Lines.Add("Date : " + DateToStr(GetModuleFileDate()));
    Lines.Add(aHostProduct + " Version " + aHostVersion);
    Lines.Add("Trevanic Software - PCB to MCAD tools");
    Lines.Add("Do you want to copy this to the Windows Clipboard?");
    std::string Text;
    for (int i = 0; i < Lines.Count(); ++i)
        Text += (i ? "\n" : "") + Lines[i];
    if (Prompts().MessageDlg(Text, mtConfirmation, mbYesNo) == mrYes) {
        Lines.Delete(Lines.Count() - 1);
        Clipboard().SetText(Lines.Text());
    }
}

// ---------------------------------------------------------------------------
// Logs.

void TVornixIdfImport::LogStatus(const std::string& Line) {
    FImportIDF->StatusLog().Add(Line);
}
void TVornixIdfImport::LogVerify(const std::string& Line) {
    FImportIDF->VerifyLog().Add(Line);
}
void TVornixIdfImport::LogError(const std::string& Line) {
    FImportIDF->ErrorLog().Add(Line);
}
void TVornixIdfImport::LogSummary(const std::string& Line) {
    FImportIDF->SummaryLog().Add(Line);
}
void TVornixIdfImport::ReportException(const std::string& Comment, const std::string& Message) {
    FImportIDF->ReportException(Comment, Message);
}

void TVornixIdfImport::ReportStepTime(const std::string& Step,
                                      std::chrono::steady_clock::time_point Started) {
    if (OnStepTimed)
        OnStepTimed(Step, std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count());
}
