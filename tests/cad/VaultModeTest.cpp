// The CAD-specific dialog's own options: vault mode and its folders,
// anchoring, part creation visibility, their stored settings, and the rule
// that a press whose preparation fails builds nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QPixmap>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>

#include "CommonObjects/IDFfile.h"
#include "tests/cad/CadTestSupport.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"
#include "vornix/VornixInspect.h"

namespace {

namespace fs = std::filesystem;

class VornixOptions : public CadImportTest {
  protected:
    // Points TEMP at the fixture's own folder, which vault mode shows as the assembly folder. The
    // destructor restores the earlier value, or removes TEMP if it was unset.
    VornixOptions() {
        const char* Old = std::getenv("TEMP");
        if (Old) FOldTemp = Old;
        FHadTemp = Old != nullptr;
        setenv("TEMP", Temp.c_str(), 1);
    }
    ~VornixOptions() override {
        if (FHadTemp)
            setenv("TEMP", FOldTemp.c_str(), 1);
        else
            unsetenv("TEMP");
    }
    std::string Edit() const { return Dialog->AssemblyPathEdit->text().toStdString(); }
    // The number of open Vornix sessions, used to tell which documents a run leaves open.
    int OpenDocuments() const { return Root->Sessions()->Count(); }

    // Member initialisers run before the constructor body, so this folder exists by the time TEMP
    // is set to it.
    std::string Temp = Dir.MakeDir("temp");

  private:
    std::string FOldTemp;
    // Records whether TEMP existed, so the destructor unsets it rather than setting it to an empty
    // string.
    bool FHadTemp = false;
};

TEST_F(VornixOptions, SwitchingVaultModeOnAndOff) {
    OpenBoard("simple");
    std::string FileSystemFolder = Edit();
    // Turning vault on shows Temp in the locked edit and shows the in-vault label. It also clears
    // and disables the box that takes the folder from the IDF files.
    Dialog->UseVaultCb->setChecked(true);
    EXPECT_EQ(Edit(), Temp);
    EXPECT_FALSE(Dialog->AssemblyPathEdit->isEnabled());
    EXPECT_FALSE(Dialog->InVaultLabel->isHidden());
    EXPECT_FALSE(Dialog->AssemblyDirCb->isChecked());
    EXPECT_FALSE(Dialog->AssemblyDirCb->isEnabled());

    Dialog->UseVaultCb->setChecked(false);
    // Turning vault off brings back the folder shown before, not Temp.
    EXPECT_EQ(Edit(), FileSystemFolder);
    EXPECT_TRUE(Dialog->AssemblyPathEdit->isEnabled());
    EXPECT_TRUE(Dialog->InVaultLabel->isHidden());
    EXPECT_TRUE(Dialog->AssemblyDirCb->isEnabled());
}

TEST_F(VornixOptions, VaultModeWithAssemblyPathFromIdfFilesShowsTheVaultFolder) {
    OpenBoard("simple");
    Dialog->AssemblyDirCb->setChecked(true);
    Dialog->UseVaultCb->setChecked(true);
    EXPECT_EQ(Edit(), Temp);
    EXPECT_FALSE(Dialog->AssemblyPathEdit->isEnabled());
}

TEST_F(VornixOptions, TheFolderButtonInVaultModeRecordsTheVaultFolder) {
    OpenBoard("simple");
    Dialog->UseVaultCb->setChecked(true);
    std::string Chosen = Dir.MakeDir("vault");
    // The prompt answers without the trailing delimiter, yet the recorded vault folder equals
    // Chosen, which ends with one.
    Prompts->ExpectSelectFolder(ExcludeTrailingPathDelimiter(Chosen));
    Dialog->AssemblyPathButtonClick(Dialog->AssemblyPathButton);
    EXPECT_EQ(Dialog->fVaultAssemblyFolder, Chosen);
    EXPECT_TRUE(Dialog->UpdateButton->isHidden());
}

TEST_F(VornixOptions, AVaultRunKeepsEverythingOpenAndSavesIntoTheTemporaryFolder) {
    OpenBoard("simple");
    Dialog->UseVaultCb->setChecked(true);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_TRUE(fs::exists(Temp + "simpleAutoParts/BOX10.VX_PRT"));
    EXPECT_TRUE(fs::exists(Temp + "simpleAutoParts/MULTI_PN-1.VX_PRT"));
    EXPECT_TRUE(fs::exists(Temp + "simpleOutline.VX_PRT"));
    ASSERT_TRUE(fs::exists(Temp + "simple.VX_ASM"));
    EXPECT_EQ(ReadStepSummary(Temp + "simple.VX_ASM").Components.size(), 7u);
    // Four auto parts, the board part and the assembly stay open.
    EXPECT_EQ(OpenDocuments(), 6);
    // The dialog still shows vault mode for the next run.
    EXPECT_EQ(Edit(), Temp);
    EXPECT_FALSE(Dialog->AssemblyPathEdit->isEnabled());
}

TEST_F(VornixOptions, AFileSystemRunClosesItsParts) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    // Only the assembly is left open after a file-system run.
    EXPECT_EQ(OpenDocuments(), 1); // the assembly
    // The assembly exists now, but this dialog builds no update: the button stays hidden.
    EXPECT_TRUE(fs::exists(Dialog->FAssemblyFilename));
    EXPECT_TRUE(Dialog->UpdateButton->isHidden());
}

TEST_F(VornixOptions, VaultModeKeepsItsFolderThroughARepickAndALaterFileSystemRun) {
    OpenBoard("simple");
    const std::string FileSystemFolder = Edit();
    // Stores the file-system folder, so the test can check later that the vault run leaves it
    // unchanged.
    Reg.SetStringInRegistry("ImportAssemblyPath", FileSystemFolder);
    Dialog->UseVaultCb->setChecked(true);
    // Picking the board again keeps the vault folder, and the run saves there.
    Prompts->ExpectOpenFile(Dir.Path() + "in/simple.emn");
    Dialog->BoardFilePathButtonClick(Dialog->BoardFilePathButton);
    EXPECT_EQ(Edit(), Temp);
    EXPECT_FALSE(Dialog->AssemblyPathEdit->isEnabled());
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_TRUE(fs::exists(Temp + "simple.VX_ASM"));
    EXPECT_FALSE(fs::exists(FileSystemFolder + "simple.VX_ASM"));
    // The vault run leaves the file-system folder stored as it was.
    EXPECT_EQ(Reg.GetStringFromRegistry("ImportAssemblyPath"), FileSystemFolder);

    // A later session in file-system mode builds into the file-system folder.
    Reg.SetBooleanInRegistry("UseVornixVault", false);
    Dialog.reset();
    ShowBoard("simple");
    EXPECT_EQ(Edit(), FileSystemFolder);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_TRUE(fs::exists(FileSystemFolder + "simple.VX_ASM"));
}

TEST_F(VornixOptions, AnchoringAndSettingsAreStoredAndReadBack) {
    OpenBoard("simple");
    EXPECT_EQ(Dialog->HolesPerFeatureEdit->text().toStdString(), "200");
    EXPECT_TRUE(Dialog->UpdateButton->isHidden());
    Dialog->AnchorPartsCb->setChecked(true);
    Dialog->ShowPartCreateCb->setChecked(true);
    Dialog->HolesPerFeatureEdit->setText("50");
    std::string Folder = Edit();
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();

    // Every component is anchored.
    auto Assembly = Supports<IVXAssemblyModel>(Root->Sessions()->Item(Variant(0)));
    ASSERT_TRUE(Assembly);
    auto Occurrences = Assembly->RootOccurrence()->Occurrences();
    // Seven occurrences: the board plus the six placements.
    ASSERT_EQ(Occurrences->Count(), 7);
    for (int i = 0; i < Occurrences->Count(); ++i)
        EXPECT_TRUE(Occurrences->Item(i)->Anchored()) << i;

    // The folder used in file-system mode is stored under its own key, which the next dialog reads
    // back into fWindowsFileSystemAssemblyFolder.
    EXPECT_EQ(Reg.GetStringFromRegistry("WindowsFileSystemAssemblyFolder"), Folder);
    // A new dialog reads them when it is shown.
    Dialog.reset();
    OpenBoard("simple");
    EXPECT_TRUE(Dialog->AnchorPartsCb->isChecked());
    EXPECT_TRUE(Dialog->ShowPartCreateCb->isChecked());
    EXPECT_EQ(Dialog->HolesPerFeatureEdit->text().toStdString(), "50");
    EXPECT_FALSE(Dialog->UseVaultCb->isChecked());
    EXPECT_EQ(Dialog->fWindowsFileSystemAssemblyFolder, Folder);
}

TEST_F(VornixOptions, VaultModeIsRestoredAtTheNextShow) {
    OpenBoard("simple");
    std::string FileSystemFolder = Edit();
    Dialog->UseVaultCb->setChecked(true);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    Dialog.reset();

    ShowBoard("simple");
    EXPECT_TRUE(Dialog->UseVaultCb->isChecked());
    EXPECT_EQ(Edit(), Temp);
    EXPECT_FALSE(Dialog->AssemblyPathEdit->isEnabled());
    // Switching back shows the file-system folder of the earlier run.
    Dialog->UseVaultCb->setChecked(false);
    EXPECT_EQ(Edit(), FileSystemFolder);
}

TEST_F(VornixOptions, APressWhosePreparationFailsBuildsNothing) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    // Completed runs are counted by their "Time elapsed : " lines in the summary log, one per run.
    int Runs = CountLines(Dialog->FImportIDF->SummaryLog(), "Time elapsed : ");
    ASSERT_EQ(Runs, 1);

    // A relative folder cannot be the assembly folder.
    Dialog->AssemblyPathEdit->setText("relative/folder/");
    // Accepts whatever message the failed preparation shows and answers it with OK, whatever its
    // text.
    Prompts->Expect(ScriptedPrompts::TKind::Message, [](const ScriptedPrompts::TShown&) {
        ScriptedPrompts::TAnswer A;
        A.Result = mrOk;
        return A;
    });
    Press();
    // No new "Time elapsed" line means the second press built nothing.
    EXPECT_EQ(CountLines(Dialog->FImportIDF->SummaryLog(), "Time elapsed : "), Runs);
    // The dialog stays open, and fOkToContinue records that the preparation failed.
    EXPECT_EQ(Dialog->ModalResult(), mrNone);
    EXPECT_FALSE(Dialog->fOkToContinue);
}

TEST_F(VornixOptions, HolesPerFeatureFollowsTheHoleClasses) {
    OpenBoard("simple");
    EXPECT_TRUE(Dialog->HolesPerFeatureEdit->isEnabled());
    EXPECT_TRUE(Dialog->HolesPerFeatureLabel->isEnabled());
    Dialog.reset();
    // A board without drilled holes disables both the holes-per-feature edit and its label.
    OpenBoard("zeroheight"); // no drilled holes
    EXPECT_FALSE(Dialog->HolesPerFeatureEdit->isEnabled());
    EXPECT_FALSE(Dialog->HolesPerFeatureLabel->isEnabled());
}

TEST_F(VornixOptions, SavesPicturesOfTheTabsWithItsControls) {
    OpenBoard("simple");
    Dialog->UseVaultCb->setChecked(true);
    Dialog->show();
    // Pictures go to VORNIX_BINARY_DIR when that is set, and otherwise into the test's temporary
    // folder.
    const char* Source = std::getenv("VORNIX_BINARY_DIR");
    std::string Folder = Source ? std::string(Source) + "/" : Dir.Path();
    // Pages 0 and 2 are grabbed; each page's checks confirm that the controls it names are visible
    // there.
    for (int Page : {0, 2}) {
        Dialog->PageControl1->setCurrentIndex(Page);
        // Processes pending events so the page switch is laid out before grab() takes the picture.
        QCoreApplication::processEvents();
        QPixmap Picture = Dialog->grab();
        EXPECT_TRUE(Picture.save(
            QString::fromStdString(Folder + "vornix_dialog_tab_" + std::to_string(Page) + ".png")));
        if (Page == 0) {
            EXPECT_TRUE(Dialog->UseVaultCb->isVisible());
            EXPECT_TRUE(Dialog->InVaultLabel->isVisible());
        } else {
            EXPECT_TRUE(Dialog->AnchorPartsCb->isVisible());
            EXPECT_TRUE(Dialog->HolesPerFeatureEdit->isVisible());
        }
    }
    Dialog->hide();
}

} // namespace
