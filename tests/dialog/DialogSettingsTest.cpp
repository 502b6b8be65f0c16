// The import dialog's stored settings: defaults on a fresh hive, everything
// written at Create Assembly and read back at the next show.
#include <filesystem>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Registry.h"
#include "platform/SysUtils.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

// Every value name the dialog keeps.
const char* const kValueNames[] = {"ImportFormLeft",
                                   "ImportFormTop",
                                   "ImportBoardFilePath",
                                   "ImportAssemblyPath",
                                   "ImportLibSearchPath",
                                   "AssemblyPathFromIdfFiles",
                                   "UseLibParts",
                                   "ReUseCreatedParts",
                                   "ReUseBoardPart",
                                   "PackageXrefFile",
                                   "UsePartXref",
                                   "SearchSubDirectories",
                                   "ImportColourStrings",
                                   "ShowAllDesignators",
                                   "ImportDefaultHeight",
                                   "ImportHeightUnitsIndex",
                                   "DoPlatedMountingHoles",
                                   "DoNonPlatedMountingHoles",
                                   "DoPlatedPinHoles",
                                   "DoNonPlatedPinHoles",
                                   "DoViaHoles",
                                   "DoPlatedToolingHoles",
                                   "DoNonPlatedToolingHoles",
                                   "DoPlatedOtherHoles",
                                   "DoNonPlatedOtherHoles",
                                   "DoRouteOutlines",
                                   "DoPlaceOutlines",
                                   "DoPlaceRegions",
                                   "DoOtherOutlines",
                                   "DoRouteKeepouts",
                                   "DoPlaceKeepouts",
                                   "DoViaKeepouts",
                                   "DoPads",
                                   "DoVias",
                                   "DoTracks",
                                   "DoOverlays",
                                   "DoOverlayText",
                                   "DoPolygons",
                                   "CopperThickness",
                                   "BoardThickness",
                                   "IgnoreRegionalDecimalPoint",
                                   "SuppressPlaceFeatures",
                                   "SortByDesignator",
                                   "Sketch",
                                   "TopLayer",
                                   "BottomLayer",
                                   "TopAndBottomLayer",
                                   "InnerLayer",
                                   "AllLayer",
                                   "BoardOutline",
                                   "PartOutline",
                                   "PlaceKeepout",
                                   "ViaKeepout",
                                   "PlaceOutline",
                                   "RouteKeepout",
                                   "RouteOutline",
                                   "PlaceRegion",
                                   "OtherOutline",
                                   "NonePlated",
                                   "Plated",
                                   "NonPlated",
                                   "NoneHoles",
                                   "PinHoles",
                                   "ViaHoles",
                                   "MountingHoles",
                                   "ToolHoles",
                                   "OtherHoles",
                                   "HoleFilterOn",
                                   "HoleFilterGreaterThanValue",
                                   "HoleFilterLessThanValue",
                                   "HoleFilterGreaterThanSet",
                                   "HoleFilterLessThanSet"};

} // namespace

// Runs only the setup that comes before the board is chosen, against an empty store, so each
// control shows the value the dialog falls back to when no value is stored. The unchecked buttons
// are a mix of check boxes and radio buttons, taken through their shared QAbstractButton base.
// Each failure message carries the button's object name, which tells which button was wrong.
TEST_F(DialogTest, AFreshHiveGivesEveryDefault) {
    Form->RunPreFileBrowseSetup();
    auto& f = *Form;
    // 250, 200 is the position the form takes when no position is stored.
    EXPECT_EQ(f.pos(), QPoint(250, 200));
    EXPECT_TRUE(f.AssemblyDirCb->isChecked());
    EXPECT_TRUE(f.SearchSubDirs->isChecked());
    EXPECT_TRUE(f.IgnoreRegionalDecPoint->isChecked());
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             f.UseLibParts, f.ReUseCreatedParts, f.ReUseBoardPart, f.UseXrefCheckbox, f.ColourCheckBox,
             f.PlatedMountingCB, f.NonPlatedOtherCB, f.RouteOutlineCB, f.OtherOutlineCB, f.ViaKeepoutCB,
             f.DoPads, f.DoPolygons, f.SuppressPlaceFeatures, f.HoleFilterCb, f.DesignatorRadioButton,
             f.GreaterThanRb, f.LessThanRB})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // Of the two selection radio buttons, only the package-name one starts chosen; the designator
    // button is in the unchecked list above.
    EXPECT_TRUE(f.PackageNameRadioButton->isChecked());
    // The stored default height "1" has no decimal separator: millimetres.
    EXPECT_EQ(f.DefaultHeightEdit->text().toStdString(), "10.000");
    // Index 0 of the units combo goes with utMM and three decimals. That is why the default height
    // reads 10.000 and not 10.00000.
    EXPECT_EQ(f.HeightUnitsCombo->currentIndex(), 0);
    EXPECT_EQ(f.FFormUnits, utMM);
    EXPECT_EQ(f.FPrecision, 3);
    // The copper default is shown as stored, "0.01", and is not rewritten to three decimals. The
    // board thickness stays empty because no board has been read yet.
    EXPECT_EQ(f.CopperThickness->text().toStdString(), "0.01");
    EXPECT_TRUE(f.BrdThicknessEdit->text().isEmpty());
    // The default colour table has 32 KEY=colour entries; only the first and the last are pinned
    // here.
    ASSERT_EQ(f.FColourHoldingList.size(), 32u);
    EXPECT_EQ(f.FColourHoldingList.front(), "PCB=$003AC556");
    EXPECT_EQ(f.FColourHoldingList.back(), "KEEPOUT=clSKYBLUE");
    // The hole filter limits are held as text on the form, so they are compared as strings.
    EXPECT_EQ(f.FHoleFilterGreaterThanVal, "0");
    EXPECT_EQ(f.FHoleFilterLessThanVal, "100");
    // Feature-name defaults reach both the F-fields and the matching edits, as the PartOutlineName
    // check below shows.
    EXPECT_EQ(f.FPartOutlineFeature, "PcbPartOutline");
    EXPECT_EQ(f.FTopAndBottomLayer, "Both");
    EXPECT_EQ(f.FViaHoles, "ViaHoles");
    EXPECT_EQ(f.PartOutlineName->text().toStdString(), "PcbPartOutline");
    // Reading created nothing.
    EXPECT_FALSE(Hive.Exists() && Hive.Text().find("ImportFormLeft") != std::string::npos);
}

// Each stored value is odd in its own way: a colour text that begins with the separator, an empty
// feature name, and a height with a decimal point stored with the inch unit index.
TEST_F(DialogTest, StoredOddValuesFallBackToTheirDefaults) {
    Reg.SetStringInRegistry("ImportColourStrings", "|A=clRed");
    Reg.SetStringInRegistry("PartOutline", "");
    Reg.SetStringInRegistry("ImportDefaultHeight", "2.5");
    Reg.SetIntegerInRegistry("ImportHeightUnitsIndex", 1);
    Form->RunPreFileBrowseSetup();
    // The text is split at '|' and the empty piece before it is dropped. The table then holds just
    // this one entry; it does not fall back to the 32 defaults.
    EXPECT_EQ(Form->FColourHoldingList, (std::vector<std::string>{"A=clRed"}));
    // An empty stored feature name is not kept; the default name takes its place.
    EXPECT_EQ(Form->FPartOutlineFeature, "PcbPartOutline");
    // A stored height with a separator keeps the stored unit.
    EXPECT_EQ(Form->DefaultHeightEdit->text().toStdString(), "2.5");
    // Index 1 of the units combo is utINCH, and the board thickness unit label follows it with
    // "in".
    EXPECT_EQ(Form->FFormUnits, utINCH);
    EXPECT_EQ(Form->BoardThicknessUnitsLabel->text().toStdString(), "in");
}

// Drives a full Create Assembly and then shows a second form that reads the same store. Every
// value checked on the second form must therefore have made the round trip through the store.
TEST_F(DialogTest, CreateAssemblyWritesEverySettingAndTheNextShowReadsThemBack) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    // The folder ends with a delimiter, and ImportAssemblyPath is expected to hold it exactly as
    // typed.
    const std::string assembly = Dir.Path() + "assy/";
    f.AssemblyDirCb->setChecked(false);
    f.AssemblyPathEdit->setText(QString::fromStdString(assembly));
    f.UseLibParts->setChecked(true);
    f.SearchSubDirs->setChecked(false);
    f.ReUseCreatedParts->setChecked(true);
    f.XrefEdit->setText("/some/parts.xrf");
    f.ColourCheckBox->setChecked(true);
    f.DefaultHeightEdit->setText("7.250");
    f.CopperThickness->setText("0.035");
    f.BrdThicknessEdit->setText("1.200");
    f.PlaceKeepoutCB->setChecked(true);
    f.ViaHolesCB->setChecked(true);
    f.DesignatorRadioButton->setChecked(true);
    f.IgnoreRegionalDecPoint->setChecked(false);
    f.SketchTitle->setText("Skizze");
    f.BoardOutlineName->setText("Platine");
    f.move(300, 310);
    // The colour grid is never touched. The stored PCB entry can only come from
    // FColourHoldingList.
    f.FColourHoldingList[0] = "PCB=clBlue";

    // The press validates the fields and creates the Auto Parts folder inside the assembly folder.
    // It converts the heights into the model's unit and writes the settings. fOkToContinue tells
    // whether all of that passed.
    f.ImportButton->click();
    ASSERT_TRUE(f.fOkToContinue);
    // The Auto Parts folder name is the board file's base name plus "AutoParts": board.emn gives
    // boardAutoParts.
    EXPECT_TRUE(DirectoryExists(assembly + "boardAutoParts"));
    // 7.250 in the form's millimetres becomes 0.725 in centimetres, the unit the model keeps.
    EXPECT_DOUBLE_EQ(f.FDefaultAutoPartHeight, 0.725);
    // The edited board thickness went into the model (centimetres).
    EXPECT_DOUBLE_EQ(f.FImportIDF->FBoardThickness, 0.12);

    // Every name in kValueNames must be written, including the ones this test never changed.
    for (const char* name : kValueNames)
        EXPECT_TRUE(Reg.EntryExists(name)) << name;
    EXPECT_EQ(Reg.GetStringFromRegistry("TopAndBottomLayer"), "Both");
    EXPECT_EQ(Reg.GetStringFromRegistry("ImportAssemblyPath"), assembly);
    EXPECT_EQ(Reg.GetStringFromRegistry("Sketch"), "Skizze");
    // The outline sketch name is the feature name followed by the sketch title: Platine and Skizze
    // give PlatineSkizze.
    EXPECT_EQ(f.FBoardOutlineSketchName, "PlatineSkizze");

    // The next show reads them back.
    auto second = NewForm();
    Prompts->ExpectOpenFile(std::nullopt);
    second->ImportFormShow(second.get());
    auto& g = *second;
    EXPECT_EQ(g.pos(), f.pos());
    EXPECT_FALSE(g.AssemblyDirCb->isChecked());
    EXPECT_EQ(g.AssemblyPathEdit->text().toStdString(), assembly);
    EXPECT_TRUE(g.UseLibParts->isChecked());
    EXPECT_FALSE(g.SearchSubDirs->isChecked());
    EXPECT_TRUE(g.ReUseCreatedParts->isChecked());
    EXPECT_EQ(g.XrefEdit->text().toStdString(), "/some/parts.xrf");
    EXPECT_TRUE(g.ColourCheckBox->isChecked());
    EXPECT_EQ(g.DefaultHeightEdit->text().toStdString(), "7.250");
    EXPECT_EQ(g.CopperThickness->text().toStdString(), "0.035");
    EXPECT_EQ(g.BrdThicknessEdit->text().toStdString(), "1.200");
    EXPECT_TRUE(g.PlaceKeepoutCB->isChecked());
    EXPECT_TRUE(g.ViaHolesCB->isChecked());
    EXPECT_TRUE(g.DesignatorRadioButton->isChecked());
    EXPECT_FALSE(g.PackageNameRadioButton->isChecked());
    EXPECT_FALSE(g.IgnoreRegionalDecPoint->isChecked());
    EXPECT_EQ(g.SketchTitle->text().toStdString(), "Skizze");
    EXPECT_EQ(g.BoardOutlineName->text().toStdString(), "Platine");
    EXPECT_EQ(g.FColourHoldingList.size(), 32u);
    EXPECT_EQ(g.FColourHoldingList[0], "PCB=clBlue");
    // The search path list was never edited. It comes back as the single boards folder it held
    // when it was saved.
    EXPECT_EQ(g.LibSearchPathCombobox->count(), 1);
    EXPECT_EQ(g.LibSearchPathCombobox->itemText(0).toStdString(), Dir.Path() + "boards/");
    // The stored board path is where the board dialog starts.
    ASSERT_FALSE(Prompts->History().empty());
    EXPECT_EQ(Prompts->History().back().Options.InitialDir, Dir.Path() + "boards/");
    // The stored file name is proposed as well, without its folder.
    EXPECT_EQ(Prompts->History().back().Options.FileName, "board.emn");
}

// With AssemblyDirCb left on, the assembly folder is the board's folder. The stored
// ImportAssemblyPath is then written back with its old value, not with the board folder.
TEST_F(DialogTest, WithAssemblyPathFromIdfFilesTheStoredFolderStays) {
    Reg.SetStringInRegistry("ImportAssemblyPath", "/kept/folder/");
    ShowWith(*Form, "board.emn");
    Form->ImportButton->click();
    ASSERT_TRUE(Form->fOkToContinue);
    EXPECT_EQ(Reg.GetStringFromRegistry("ImportAssemblyPath"), "/kept/folder/");
    // The assembly file still takes its name and folder from the board: boards/board.emn gives
    // boards/board.VX_ASM.
    EXPECT_EQ(Form->FAssemblyFilename, Dir.Path() + "boards/board.VX_ASM");
}

// A stored default height without a decimal separator is replaced by the 10.000 mm default. It
// also forces the combo back to index 0 and overrides the stored inch index. All three unit labels
// must follow the forced unit, not the stored one.
TEST_F(DialogTest, TheUnitForcedByAWholeDefaultHeightAlsoSetsTheLabels) {
    Reg.SetIntegerInRegistry("ImportHeightUnitsIndex", 1); // inches
    Reg.SetStringInRegistry("ImportDefaultHeight", "4");
    Form->RunPreFileBrowseSetup();
    EXPECT_EQ(Form->HeightUnitsCombo->currentIndex(), 0);
    EXPECT_EQ(Form->FFormUnits, utMM);
    EXPECT_EQ(Form->DefaultHeightEdit->text().toStdString(), "10.000");
    for (QLabel* l :
         {Form->CopperThicknessUnitsLabel, Form->BoardThicknessUnitsLabel, Form->HoleFilterUnitsLabel})
        EXPECT_EQ(l->text().toStdString(), "mm");
}

// A store object built without a key counts as unassigned. The check reports it with an error box
// and does not stop.
TEST_F(DialogTest, AStoreWithoutAKeyIsReported) {
    TGetInfoFromRegistry noKey;
    Form->FReg = &noKey;
    Prompts->ExpectMessage(mrOk, "Registry Key not assigned in Import Form", mtError);
    Form->CheckRegistryAssigned();
}

// SetFeatureNameDefaults rewrites only the edits. The F-fields keep their old values until
// SaveFeatureNames copies the edits into them again.
TEST_F(DialogTest, FeatureNameDefaultsReachTheFieldsOnlyWhenARunIsPrepared) {
    Form->RunPreFileBrowseSetup();
    Form->SketchTitle->setText("S");
    Form->ViaKeepoutName->setText("V");
    Form->SaveFeatureNames();
    EXPECT_EQ(Form->FViaKeepoutFeature, "V");
    // A sketch name is the feature name followed by the sketch title: PlaceKeepout and S give
    // PlaceKeepoutS.
    EXPECT_EQ(Form->FPlaceKeepoutSketchName, "PlaceKeepoutS");
    Form->SetFeatureNameDefaults->click();
    EXPECT_EQ(Form->SketchTitle->text().toStdString(), "Sketch");
    EXPECT_EQ(Form->ViaKeepoutName->text().toStdString(), "ViaKeepout");
    EXPECT_EQ(Form->PartOutlineName->text().toStdString(), "PcbPartOutline");
    EXPECT_EQ(Form->FViaKeepoutFeature, "V");
    Form->SaveFeatureNames();
    EXPECT_EQ(Form->FViaKeepoutFeature, "ViaKeepout");
    // With the default title Sketch, PcbPartOutline gives PcbPartOutlineSketch.
    EXPECT_EQ(Form->FPartOutlineSketchName, "PcbPartOutlineSketch");
}

// The update button shows only when the assembly file already exists in the chosen folder. The
// file is written first, and UpdateAssemblyFilename then looks for it again.
TEST_F(DialogTest, UpdateAssemblyPreparesAndStaysOpen) {
    ShowWith(*Form, "board.emn");
    Form->AssemblyDirCb->setChecked(false);
    Form->AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "upd/"));
    Dir.Write("upd/board.VX_ASM", "assembly");
    Form->UpdateAssemblyFilename();
    // isVisibleTo asks about visibility relative to the form, because the form itself is never
    // shown here.
    ASSERT_TRUE(Form->UpdateButton->isVisibleTo(Form.get()));
    Form->UpdateButton->click();
    EXPECT_TRUE(Form->fOkToContinue);
    // A passed Create Assembly sets mrOk, but a prepared update leaves the result at mrNone, so
    // the dialog stays open.
    EXPECT_EQ(Form->ModalResult(), mrNone);
    EXPECT_TRUE(Reg.EntryExists("ImportAssemblyPath"));
}

// Makes the settings file read-only once it has content, then presses Create Assembly twice. The
// error log must still get exactly one save-failure line, naming the read-only file as the reason.
TEST_F(DialogTest, SettingsThatCannotBeSavedAreReportedAndAReadOnlyFileIsLeftAlone) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    Reg.SetStringInRegistry("Kept", "as it was");
    const std::string before = Hive.Text();
    ASSERT_FALSE(before.empty());
    // Only the read bits are left, which removes every write bit from the file.
    std::filesystem::permissions(Hive.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    f.AssemblyDirCb->setChecked(false);
    f.AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out/"));
    f.ImportButton->click();
    f.ImportButton->click();
    EXPECT_TRUE(f.fOkToContinue); // the run goes on, but not "Without Errors"
    int lines = 0;
    // Only lines that start with the save-failure prefix are counted; rfind at position 0 is a
    // prefix test.
    for (const std::string& line : f.FImportIDF->FErrorLog)
        if (line.rfind("Settings could not be saved : ", 0) == 0) {
            ++lines;
            EXPECT_NE(line.find("read-only"), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 1);
    // Both the file's content and its lack of write permission must be unchanged after the failed
    // saves.
    EXPECT_EQ(Hive.Text(), before);
    const auto perms = std::filesystem::status(Hive.Path()).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
    // perm_options::add puts owner write back and leaves the other permission bits as they are.
    std::filesystem::permissions(Hive.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// Writes a section line followed by a line that is no value, then makes the file read-only. The
// expected result is a warning when the dialog is shown and one logged line at Create Assembly,
// with the file left as written.
TEST_F(DialogTest, ReadOnlySettingsThatCannotBeParsedAreLeftAloneAndReportedOnce) {
    const std::string garbage = "[Software\\Trevanic\\Vornix\\IDF]\nnot a value line\n";
    Hive.Write(garbage);
    std::filesystem::permissions(Hive.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ClearHiveProblems();
    // The expected text is only part of the warning, as with the other ExpectMessage calls in
    // these files.
    Prompts->ExpectMessage(mrOk, "will not be saved", mtWarning);
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.AssemblyDirCb->setChecked(false);
    f.AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out/"));
    f.ImportButton->click();
    EXPECT_TRUE(f.fOkToContinue) << "the run goes on with the defaults";
    int lines = 0;
    for (const std::string& line : f.FImportIDF->FErrorLog)
        if (line.find("Settings") != std::string::npos) {
            ++lines;
            // Every line that mentions Settings must start with the save-failure prefix and give
            // "could not be read" as its reason.
            EXPECT_EQ(line.rfind("Settings could not be saved : ", 0), 0u) << line;
            EXPECT_NE(line.find("could not be read"), std::string::npos) << line;
        }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Hive.Text(), garbage);
    // No file whose name contains ".bad-" may appear in the store's folder.
    for (const std::string& name : ListFolder(Hive.Dir().Path()))
        EXPECT_EQ(name.find(".bad-"), std::string::npos) << name;
    std::filesystem::permissions(Hive.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    ClearHiveProblems();
}
