// The placement list the import dialog prepares: selection, part resolution through the
// cross-reference and the search folders, auto parts with their package outlines, and the
// part-usage view.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "dialog/IdfImportFormV4.h"
#include "geometry/BoardOutlineObjectList.h"
#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"
#include "tests/dialog/DialogTestSupport.h"
#include "utils/GetRegInfoExt.h"

namespace {

std::string FixtureDir() {
    return std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/parts/";
}

std::string FixtureText(const std::string& name) {
    return ReadFileText(FixtureDir() + name);
}

int LogCount(const TSearchStringList& log, const std::string& line) {
    int n = 0;
    for (int i = 0; i < log.Count(); ++i)
        n += log[i] == line;
    return n;
}

class PartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reg.SetKey("Vornix\\IDF");
        Form = NewImportForm(Reg);
        Dir.Write("parts.emp", FixtureText("parts.emp"));
        const std::string board = Dir.Write("parts.emn", FixtureText("parts.emn"));
        Prompts->ExpectOpenFile(board);
        Form->ImportFormShow(Form.get());
        ASSERT_TRUE(Form->ImportButton->isEnabled());
        ASSERT_EQ(Form->FImportIDF->ErrorLog().Count(), 0);
    }

    // Library parts on, with the fixture search folders (set before the box, so that the
    // heights grid finds them).
    void UseLibrary() {
        Form->LibSearchPathCombobox->clear();
        Form->LibSearchPathCombobox->addItem(QString::fromStdString(FixtureDir() + "lib1"));
        Form->LibSearchPathCombobox->addItem(QString::fromStdString(FixtureDir() + "lib2"));
        Form->UseLibParts->setChecked(true);
    }

    void UseXref(const std::string& text) {
        Form->XrefEdit->setText(QString::fromStdString(Dir.Write("parts.xrf", text)));
        Form->UseXrefCheckbox->setChecked(true);
    }

    TIdfPartPlacementObject& P(const std::string& des) {
        for (int i = 0; i < Form->FPartPlaceList->Count(); ++i)
            if (Form->FPartPlaceList->Items(i)->FDes == des) return *Form->FPartPlaceList->Items(i);
        throw std::runtime_error("no placement " + des);
    }
    std::string Auto(const std::string& name) { return Form->FCreatedPartsPath + name + ".VX_PRT"; }

    static void CheckItems(QListWidget* list, std::initializer_list<const char*> texts) {
        for (int i = 0; i < list->count(); ++i) {
            bool on = false;
            for (const char* t : texts)
                on = on || list->item(i)->text().toStdString() == t;
            list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }

    TempHive Hive;
    TempDir Dir;
    ScopedPrompts Prompts;
    TGetInfoFromRegistry Reg;
    TDialogPtr Form;
};

} // namespace

TEST_F(PartsTest, WithoutLibraryPartsEveryComponentIsAnAutoPart) {
    auto& f = *Form;
    ASSERT_FALSE(f.UseLibParts->isChecked());
    ASSERT_FALSE(DirectoryExists(f.FCreatedPartsPath));
    f.PrepareGlobalPlacementList();
    ASSERT_EQ(f.FPartPlaceList->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        const TIdfPartPlacementObject& p = *f.FPartPlaceList->Items(i);
        SCOPED_TRACE(p.FDes);
        EXPECT_TRUE(p.FAutoPart);
        EXPECT_EQ(p.FAttributeName, "IdfPart_" + IntToStr(i));
        EXPECT_EQ(p.FPlaceSectionIndex, i);
        EXPECT_EQ(p.FPartConfig, "Default");
        EXPECT_EQ(p.FPartFolder, "");
    }
    EXPECT_TRUE(f.FWeHaveAutoParts);
    EXPECT_TRUE(DirectoryExists(f.FCreatedPartsPath));
    EXPECT_EQ(LogCount(f.FImportIDF->VerifyLog(), "Created Auto Part directory : " + f.FCreatedPartsPath), 1);

    // Position, rotation as written and side; BOTH counts as top.
    EXPECT_DOUBLE_EQ(P("R1").FX, 0.5);
    EXPECT_DOUBLE_EQ(P("R1").FRotation, -90.0);
    EXPECT_TRUE(P("R1").FTop);
    EXPECT_FALSE(P("R2").FTop);
    EXPECT_TRUE(P("U1").FTop);
    EXPECT_EQ(P("U1").FComment, "PN-A");

    // One part per package: the package spelled "r0603" by R2 is R1's part, and only the
    // first placement carries the outline and height.
    EXPECT_EQ(P("R1").FActualPart, Auto("R0603"));
    EXPECT_EQ(P("R2").FActualPart, Auto("R0603"));
    EXPECT_EQ(P("R1").FOutlineList->Count(), 4);
    EXPECT_DOUBLE_EQ(P("R1").FHeight, 0.05);
    EXPECT_EQ(P("R2").FOutlineList->Count(), 0);
    EXPECT_DOUBLE_EQ(P("R2").FHeight, 0.0);
    EXPECT_EQ(P("R1").FOutlineList->Colour, 1);

    // A package with an ELECTRICAL and then a MECHANICAL entry of one part number: the
    // first entry is the part, whole (its outline and height, electrical), and the other
    // is named as left out.
    EXPECT_EQ(P("M1").FOutlineList->Count(), 4);
    EXPECT_DOUBLE_EQ(P("M1").FHeight, 0.4);
    EXPECT_TRUE(P("M1").FIsElectrical);
    EXPECT_EQ(LogCount(f.FImportIDF->WarningLog(),
                       "Warning : MECHANICAL entry of package MECHPART, part number "
                       "BRKT, left out : the ELECTRICAL entry before it is used"),
              1);
    EXPECT_TRUE(P("R1").FIsElectrical);
}

TEST_F(PartsTest, PackagesWithSeveralLibraryEntriesGetAPartPerPartNumber) {
    auto& f = *Form;
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("U1").FPartName, "RECTMM_PN-A");
    EXPECT_EQ(P("U1").FActualPart, Auto("RECTMM_PN-A"));
    EXPECT_EQ(P("U3").FActualPart, Auto("RECTMM_PN-A"));
    EXPECT_EQ(P("U2").FActualPart, Auto("RECTMM_PN-B"));
    // Each pair's first placement carries its own entry's outline and height.
    EXPECT_DOUBLE_EQ(P("U1").FHeight, 0.1);
    EXPECT_EQ(P("U1").FOutlineList->Count(), 4);
    EXPECT_DOUBLE_EQ(P("U2").FHeight, 0.3);
    double minX = 1e9, maxX = -1e9;
    for (int i = 0; i < P("U2").FOutlineList->Count(); ++i) {
        const TOutlineObject& e = *P("U2").FOutlineList->Items(i);
        minX = std::min({minX, e.X1, e.X2});
        maxX = std::max({maxX, e.X1, e.X2});
    }
    EXPECT_NEAR(maxX - minX, 0.4, 1e-12); // the 4 mm wide PN-B entry
    EXPECT_EQ(P("U3").FOutlineList->Count(), 0);
    // A part number the library does not list falls back to the package's first entry.
    EXPECT_EQ(P("U4").FActualPart, Auto("RECTMM"));
    EXPECT_DOUBLE_EQ(P("U4").FHeight, 0.1);
    EXPECT_EQ(LogCount(f.FImportIDF->WarningLog(),
                       "Warning : No library outline for package RECTMM with part "
                       "number PN-Z, the first outline is used"),
              1);
    // The PN-B entry is U2's part: it is not named as left out.
    for (int i = 0; i < f.FImportIDF->WarningLog().Count(); ++i)
        EXPECT_EQ(f.FImportIDF->WarningLog()[i].find("RECTMM, part number PN-B, left out"), std::string::npos)
            << f.FImportIDF->WarningLog()[i];
    // A package with one entry keeps its own name.
    EXPECT_EQ(P("J1").FActualPart, Auto("CONN_2X5"));
}

TEST_F(PartsTest, LibraryPartsThroughTheCrossReferenceAndTheSearchFolders) {
    auto& f = *Form;
    UseLibrary();
    UseXref("R0603=" + FixtureDir() +
            "xrefparts/Resistor.VX_ASM|Rev2\r\n"
            "C0805=\"Missing.VX_PRT\"\r\n"
            "CONN_2X5=\r\n");
    f.PrepareGlobalPlacementList();
    const TSearchStringList& verify = f.FImportIDF->VerifyLog();
    EXPECT_EQ(LogCount(verify, "Use Lib. Parts is ON"), 1);
    EXPECT_EQ(LogCount(verify, "Xref is on"), 1);

    // A cross-reference value with a folder: looked for there, part extension first.
    for (const char* des : {"R1", "R2"}) {
        SCOPED_TRACE(des);
        EXPECT_FALSE(P(des).FAutoPart);
        EXPECT_EQ(P(des).FPartFolder, FixtureDir() + "xrefparts/");
        EXPECT_EQ(P(des).FPartName, "Resistor");
        EXPECT_EQ(P(des).FPartExt, ".VX_ASM");
        EXPECT_EQ(P(des).FPartConfig, "Rev2");
        EXPECT_EQ(P(des).FActualPart, FixtureDir() + "xrefparts/Resistor.VX_ASM");
    }
    // A found part is searched again for each placement.
    EXPECT_EQ(LogCount(verify, "Part exists : " + FixtureDir() + "xrefparts/Resistor.VX_ASM"), 2);

    // An empty value: the package name, found in the search folders with its spelling on disk.
    EXPECT_FALSE(P("J1").FAutoPart);
    EXPECT_EQ(P("J1").FActualPart, FixtureDir() + "lib2/Conn_2x5.vx_prt");

    // A quoted file name that no folder holds becomes an auto part of that name, with the
    // package outline.
    EXPECT_TRUE(P("C1").FAutoPart);
    EXPECT_EQ(P("C1").FActualPart, Auto("Missing"));
    EXPECT_EQ(P("C1").FOutlineList->Count(), 4);

    // Packages not found: auto parts; a miss is searched once per call.
    EXPECT_TRUE(P("U1").FAutoPart);
    EXPECT_EQ(P("U1").FActualPart, Auto("RECTMM_PN-A"));
    EXPECT_EQ(LogCount(verify, "Auto part : RECTMM"), 1);
    for (const char* name : {"Missing", "RECTMM", "MECHPART"})
        EXPECT_GE(f.FAutoPartsList->IndexOf(name), 0) << name;
    EXPECT_LT(f.FAutoPartsList->IndexOf("CONN_2X5"), 0);
}

TEST_F(PartsTest, LibraryFolderOrderAndCrossReferenceOff) {
    auto& f = *Form;
    UseLibrary();
    UseXref("R0603=" + FixtureDir() + "xrefparts/Resistor.VX_ASM\r\n");
    f.UseXrefCheckbox->setChecked(false); // the table is not used
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("R1").FActualPart, FixtureDir() + "lib1/R0603.VX_PRT");
    // "r0603" is found without regard to case, with the spelling on disk.
    EXPECT_EQ(P("R2").FActualPart, FixtureDir() + "lib1/R0603.VX_PRT");
    // The part extension in the second folder comes before the assembly one in the first.
    EXPECT_EQ(P("C1").FActualPart, FixtureDir() + "lib2/C0805.VX_PRT");

    // Without sub-folders nothing changes for parts at the top of a folder.
    f.SearchSubDirs->setChecked(false);
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("C1").FActualPart, FixtureDir() + "lib2/C0805.VX_PRT");
}

TEST_F(PartsTest, SearchSubDirectoriesBoxDecidesWhetherASubFolderPartIsFound) {
    auto& f = *Form;
    f.LibSearchPathCombobox->clear();
    f.LibSearchPathCombobox->addItem(QString::fromStdString(FixtureDir() + "lib1"));
    f.UseLibParts->setChecked(true);
    f.SearchSubDirs->setChecked(true);
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("C1").FActualPart, FixtureDir() + "lib1/sub/deeper/C0805.VX_ASM");
    EXPECT_FALSE(P("C1").FAutoPart);

    f.SearchSubDirs->setChecked(false);
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("C1").FActualPart, Auto("C0805"));
    EXPECT_TRUE(P("C1").FAutoPart);
}

TEST_F(PartsTest, CrossReferenceEntryWithoutPartFileIsIgnored) {
    auto& f = *Form;
    UseLibrary();
    UseXref("R0603=|OnlyConfig\r\n");
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(P("R1").FPartName, "R0603");
    EXPECT_EQ(P("R1").FPartConfig, "Default");
    EXPECT_EQ(P("R1").FActualPart, FixtureDir() + "lib1/R0603.VX_PRT");
    EXPECT_GE(f.FImportIDF->WarningLog().IndexOf(
                  "Warning : Xref entry for R0603 names no part file, entry ignored"),
              0);
}

TEST_F(PartsTest, SelectionByDesignatorOrPackage) {
    auto& f = *Form;
    f.DesignatorRadioButton->setChecked(true);
    CheckItems(f.SelectedDesignatorsCheckListBox, {"U2=RECTMM", "R2=r0603"});
    f.PrepareGlobalPlacementList();
    ASSERT_EQ(f.FPartPlaceList->Count(), 2);
    EXPECT_TRUE(f.FWeHaveSelectedDesignator);
    EXPECT_FALSE(f.FWeHaveSelectedPart);
    // File order, numbered over the selected placements only.
    EXPECT_EQ(f.FPartPlaceList->Items(0)->FDes, "R2");
    EXPECT_EQ(f.FPartPlaceList->Items(0)->FAttributeName, "IdfPart_0");
    EXPECT_EQ(f.FPartPlaceList->Items(0)->FPlaceSectionIndex, 1);
    EXPECT_EQ(f.FPartPlaceList->Items(1)->FDes, "U2");
    EXPECT_EQ(f.FPartPlaceList->Items(1)->FAttributeName, "IdfPart_1");
    // The first placement of the selection carries the outline.
    EXPECT_EQ(P("R2").FOutlineList->Count(), 4);

    f.PackageNameRadioButton->setChecked(true);
    CheckItems(f.SelectedPackageNamesCheckListBox, {"RECTMM"});
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(f.FPartPlaceList->Count(), 4);
    EXPECT_TRUE(f.FWeHaveSelectedPart);
    EXPECT_FALSE(f.FWeHaveSelectedDesignator);

    // Nothing checked takes every record.
    CheckItems(f.SelectedPackageNamesCheckListBox, {});
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(f.FPartPlaceList->Count(), 9);
}

TEST_F(PartsTest, ShowPartsListsEveryPlacementOnTheStatusTab) {
    auto& f = *Form;
    f.ShowPartUsageButton->click();
    EXPECT_EQ(f.ActivePageIndex(), 5);
    EXPECT_TRUE(f.DetailRadioButton->isChecked());
    const std::string text = f.LogMemo->toPlainText().toStdString();
    EXPECT_EQ(text.substr(0, text.find('\n')), "R1 = " + Auto("R0603"));
    EXPECT_NE(text.find("U2 = " + Auto("RECTMM_PN-B")), std::string::npos);
}

TEST_F(PartsTest, BoardWithoutPlacementsGivesAnEmptyList) {
    auto& f = *Form;
    f.PrepareGlobalPlacementList();
    ASSERT_EQ(f.FPartPlaceList->Count(), 9);
    const std::string board = Dir.Write("bare.emn", ".HEADER\nBOARD_FILE 3.0 \"x\" 2026/01/01.00:00:00 1\n"
                                                    "\"bare.brd\" MM\n.END_HEADER\n"
                                                    ".BOARD_OUTLINE UNOWNED\n1.6\n0 0 0 0\n0 10 0 0\n"
                                                    "0 10 10 0\n0 0 0 0\n.END_BOARD_OUTLINE\n");
    f.FImportIDF = std::make_unique<TIdfFile>();
    ASSERT_TRUE(f.FImportIDF->OpenIDFfilesNoDialogue(board));
    f.PrepareGlobalPlacementList();
    EXPECT_EQ(f.FPartPlaceList->Count(), 0);
}
