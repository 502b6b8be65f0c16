#include "tests/cad/CadTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "vornix/VornixConnection.h"

CadImportTest::CadImportTest() {
    Reg.SetKey("Vornix\\IDF");
}

// The dialog holds the address of Reg, a fixture member, so the pointer and the root are cleared
// before the dialog goes.
CadImportTest::~CadImportTest() {
    if (Dialog) {
        Dialog->FReg = nullptr;
        Dialog->fVornixRoot.reset();
    }
    Dialog.reset();
}

std::string CadImportTest::FixturePath(const std::string& Name) {
    // Without VORNIX_SOURCE_DIR the path is relative to the working folder, e.g.
    // "./tests/fixtures/cad/parts.emn".
    const char* Source = std::getenv("VORNIX_SOURCE_DIR");
    return std::string(Source ? Source : ".") + "/tests/fixtures/cad/" + Name;
}

void CadImportTest::CreateDialog(std::shared_ptr<IVXRoot> aRoot) {
    Root = aRoot ? aRoot : Supports<IVXRoot>(CreateVornixStandIn()->Root());
    // On failure only this helper returns; callers go on unless they check for a fatal failure.
    ASSERT_TRUE(Root);
    Dialog = TIdfImportFormV4::CreateForm<TVornixIdfImport>();
    Dialog->FReg = &Reg;
    Dialog->fVornixRoot = Root;
    Dialog->FAssyExt = ".VX_ASM";
    Dialog->FPartExt = ".VX_PRT";
    Dialog->AssignCommonSettings("Vornix IDF Boardsmith");
}

void CadImportTest::OpenBoard(const std::string& Name) {
    ShowBoard(Name);
    Dialog->AssemblyDirCb->setChecked(false);
    Dialog->AssemblyPathEdit->setText(QString::fromStdString(Dir.MakeDir("out")));
}

void CadImportTest::ShowBoard(const std::string& Name) {
    std::string In = Dir.MakeDir("in");
    // Joining "In + Name" needs MakeDir to return a path ending in a separator.
    for (const char* Ext : {".emn", ".emp"})
        std::filesystem::copy_file(FixturePath(Name + Ext), In + Name + Ext,
                                   std::filesystem::copy_options::overwrite_existing);
    // An existing dialog is reused, so a test may call CreateDialog with its own root first.
    if (!Dialog) CreateDialog();
    // Scripted before the show, since showing asks for the board file.
    Prompts->ExpectOpenFile(In + Name + ".emn");
    Dialog->ImportFormShow(Dialog.get());
    ASSERT_TRUE(Dialog->ImportButton->isEnabled()) << ErrorLog();
}

void CadImportTest::Press() {
    Dialog->RunButton(mrOk, [this] { Dialog->ImportButtonClick(Dialog->ImportButton); });
}

namespace {
std::string Joined(const TSearchStringList& Log) {
    std::string Text;
    for (int i = 0; i < Log.Count(); ++i)
        Text += Log[i] + "\n";
    return Text;
}
} // namespace

std::string CadImportTest::ErrorLog() const {
    return Joined(Dialog->FImportIDF->ErrorLog());
}
std::string CadImportTest::SummaryLog() const {
    return Joined(Dialog->FImportIDF->SummaryLog());
}
std::string CadImportTest::VerifyLog() const {
    return Joined(Dialog->FImportIDF->VerifyLog());
}

// Counts lines holding Part anywhere; an empty Part counts every line.
int CadImportTest::CountLines(const TSearchStringList& Log, const std::string& Part) {
    int n = 0;
    for (int i = 0; i < Log.Count(); ++i)
        if (Log[i].find(Part) != std::string::npos) ++n;
    return n;
}

std::string CadImportTest::BoardPartName() const {
    return ExtractFileName(ChangeFileExt(Dialog->FBoardPartFilename, ""));
}
