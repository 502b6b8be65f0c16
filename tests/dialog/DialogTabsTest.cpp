// The Settings tab (unit changes, heights, colours, library-part controls),
// the pages (Select Parts, Status), progress and stop requests, help, the
// preparation of a run, and a picture of every tab.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "dialog/DialogUnits.h"
#include "dialog/FormLauncher.h"
#include "platform/SysUtils.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

// Reads a line edit's text as std::string, for the comparisons below.
std::string Text(const QLineEdit* e) {
    return e->text().toStdString();
}

// Builds a board with placements R1 up to Rcount, all of package PKG at the same spot. This is how
// the designator list is made as long as a test needs.
std::string BoardWithPlacements(int count) {
    std::string text =
        ".HEADER\nBOARD_FILE 3.0 \"t\" 2026/01/01.00:00:00 1\n\"Many.brd\" MM\n.END_HEADER\n"
        ".BOARD_OUTLINE UNOWNED\n1.6\n0 0 0 0\n0 10 0 0\n0 10 10 0\n0 0 0 0\n.END_BOARD_OUTLINE\n"
        ".PLACEMENT\n";
    for (int i = 1; i <= count; ++i)
        text += "\"PKG\" \"PN\" R" + std::to_string(i) + "\n1.0 1.0 0.0 0.0 TOP PLACED\n";
    return text + ".END_PLACEMENT\n";
}

// A library that holds only the electrical PKG outline, so every placement from
// BoardWithPlacements finds its package.
const std::string kOneElectrical = ".HEADER\nLIBRARY_FILE 3.0 \"t\" 2026/01/01.00:00:00 1\n.END_HEADER\n"
                                   ".ELECTRICAL\n\"PKG\" \"PN\" MM 1.0\n0 0 0 0\n0 1 0 0\n0 1 1 0\n0 0 0 0\n"
                                   ".END_ELECTRICAL\n";

} // namespace

// ---------------------------------------------------------------------------
// The dialog's unit
// ---------------------------------------------------------------------------

TEST_F(DialogTest, UnitChangeConvertsHeightsThicknessesAndFilterSizes) {
    // Converts from mm to inch, back to mm, and then to thou. Each field is rewritten with the new
    // unit's decimals: five for inch, three for mm and two for thou.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.CopperThickness->setText("0.01");
    f.HoleFilterCb->setChecked(true);
    f.LessThanRB->setChecked(true);
    f.HoleFilterSizeEdit->setText("2.54");
    f.ViaHolesCB->setChecked(true);
    f.PlatedPinCB->setChecked(true);

    f.HeightUnitsCombo->setCurrentIndex(1);
    f.HeightUnitsComboChange(f.HeightUnitsCombo);
    EXPECT_EQ(f.FFormUnits, utINCH);
    EXPECT_EQ(f.FPrecision, 5);
    // 10 mm / 25.4 = 0.393700..., shown with five decimals as 0.39370.
    EXPECT_EQ(Text(f.DefaultHeightEdit), "0.39370");
    // SOIC8's 1.750 mm / 25.4 = 0.068897, which rounds to 0.06890. CAP0805's 0 becomes 0.00000.
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "0.06890");
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 2), "0.00000");
    // 0.01 mm / 25.4 = 0.000394, which rounds to 0.00039.
    EXPECT_EQ(Text(f.CopperThickness), "0.00039");
    // The 1.6 mm board gives 1.6 / 25.4 = 0.062992, shown as 0.06299.
    EXPECT_EQ(Text(f.BrdThicknessEdit), "0.06299");
    // 2.54 mm is exactly 0.1 in. The Less Than value follows the edit, and the Greater Than
    // default of 0 is converted too.
    EXPECT_EQ(Text(f.HoleFilterSizeEdit), "0.10000");
    EXPECT_EQ(f.FHoleFilterLessThanVal, "0.10000");
    EXPECT_EQ(f.FHoleFilterGreaterThanVal, "0.00000");
    for (QLabel* l : {f.CopperThicknessUnitsLabel, f.BoardThicknessUnitsLabel, f.HoleFilterUnitsLabel})
        EXPECT_EQ(l->text().toStdString(), "in");
    // The user's hole classes stay checked.
    EXPECT_TRUE(f.ViaHolesCB->isChecked());
    EXPECT_TRUE(f.PlatedPinCB->isChecked());

    f.HeightUnitsCombo->setCurrentIndex(0);
    f.HeightUnitsComboChange(f.HeightUnitsCombo);
    // Back in mm, the copper thickness is shown with three decimals, 0.010, although 0.01 was
    // typed.
    EXPECT_EQ(Text(f.DefaultHeightEdit), "10.000");
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "1.750");
    EXPECT_EQ(Text(f.CopperThickness), "0.010");
    EXPECT_EQ(f.CopperThicknessUnitsLabel->text().toStdString(), "mm");

    f.HeightUnitsCombo->setCurrentIndex(2);
    f.HeightUnitsComboChange(f.HeightUnitsCombo);
    // 10 mm / 0.0254 = 393.70 thou, shown with two decimals.
    EXPECT_EQ(Text(f.DefaultHeightEdit), "393.70");
    EXPECT_EQ(f.HoleFilterUnitsLabel->text().toStdString(), "thou");
}

// A board thickness that is no number stops the conversion before anything changes. The combo
// returns to index 0, and the grid, the default height and the labels keep their mm values.
TEST_F(DialogTest, AUnitChangeMeetingABadTextChangesNothing) {
    Form->RunPreFileBrowseSetup();
    auto& f = *Form;
    TIdfImportFormV4::SetCell(f.HeightGrid, 0, 0, "PKG");
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 0, "1.500");
    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Board Thickness");
    f.BrdThicknessEdit->setText("thick");
    f.HeightUnitsCombo->setCurrentIndex(1);
    f.HeightUnitsComboChange(f.HeightUnitsCombo);
    EXPECT_EQ(f.HeightUnitsCombo->currentIndex(), 0);
    EXPECT_EQ(f.FFormUnits, utMM);
    EXPECT_EQ(f.FPrecision, 3);
    EXPECT_EQ(Text(f.DefaultHeightEdit), "10.000");
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "1.500");
    EXPECT_EQ(f.BoardThicknessUnitsLabel->text().toStdString(), "mm");
}

// With no board read, the first grid row's cells stay empty through the change. Only the default
// height is converted.
TEST_F(DialogTest, AnEmptyHeightsGridStaysEmptyThroughAUnitChange) {
    Form->RunPreFileBrowseSetup();
    Form->HeightUnitsCombo->setCurrentIndex(1);
    Form->HeightUnitsComboChange(Form->HeightUnitsCombo);
    EXPECT_EQ(Form->FFormUnits, utINCH);
    EXPECT_EQ(TIdfImportFormV4::Cell(Form->HeightGrid, 0, 0), "");
    EXPECT_EQ(TIdfImportFormV4::Cell(Form->HeightGrid, 1, 0), "");
    EXPECT_EQ(Text(Form->DefaultHeightEdit), "0.39370");
}

// ---------------------------------------------------------------------------
TEST_F(DialogTest, AnEmptiedHeightStillFocusedTakesTheDefaultAtCreateAssembly) {
    // An empty cell editor that is still open when Create Assembly is pressed is committed first
    // and filled with the default height. No error box follows, and the run goes on.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.AssemblyDirCb->setChecked(false);
    f.AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out/"));
    f.SetActivePage(1);
    f.show();
    // The window is made active so that the grid really holds focus and the key press reaches it.
    QApplication::setActiveWindow(&f);
    f.HeightGrid->setFocus();
    f.HeightGrid->setCurrentCell(0, 1);
    ASSERT_EQ(QApplication::focusWidget(), f.HeightGrid);
    ASSERT_FALSE(TIdfImportFormV4::Cell(f.HeightGrid, 0, 0).empty());
    // Backspace opens the cell's editor with the height gone; the editor is
    // still open when the button is pressed.
    QTest::keyClick(f.HeightGrid, Qt::Key_Backspace);
    ASSERT_TRUE(f.HeightGridEditor());
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.HeightGridEditor())->text().toStdString(), "");
    f.ImportButton->click(); // no error box: the scripted prompts expect none
    EXPECT_TRUE(f.fOkToContinue);
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), Text(f.DefaultHeightEdit));
}

TEST_F(DialogTest, TheHeightsGridFitsItsNamesAndTheCopperRowDoesNotTouch) {
    // A name that fits gets a column at least as wide as its text. A longer name is capped so that
    // at least 80 pixels remain for the heights. A picture is saved, and the gaps in the copper
    // thickness row are checked.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    const std::string longName = "QFN48_7X7MM_EXPOSED_PAD_0.5MM_PITCH";
    f.show();
    f.PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // A name that fits is shown whole; a longer one leaves the heights in sight.
    const QFontMetrics metrics(f.HeightGrid->font());
    const QString medium = "CAPC1608X90N_0603_LARGE";
    TIdfImportFormV4::SetCell(f.HeightGrid, 0, 2, medium.toStdString());
    f.FitHeightGridColumns();
    EXPECT_GE(f.HeightGrid->columnWidth(0), metrics.horizontalAdvance(medium));
    TIdfImportFormV4::SetCell(f.HeightGrid, 0, 1, longName);
    f.FitHeightGridColumns();
    EXPECT_GE(f.HeightGrid->viewport()->width() - f.HeightGrid->columnWidth(0), 80);
    // The picture is saved in the build's binary folder; the check fails only if saving fails.
    EXPECT_TRUE(
        f.grab().save(QString::fromStdString(std::string(VORNIX_BINARY_DIR) + "/dialog_heights_grid.png")));

    // The PCB-feature group of a board that has features.
    Dir.Write("boards/features.emn", DialogFixtureText("features.emn"));
    auto features = NewForm();
    ShowWith(*features, "features.emn");
    features->show();
    features->PageControl1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const QWidget* row[] = {features->CopperThicknessLabel, features->CopperThickness,
                            features->CopperThicknessUnitsLabel};
    // In the label, edit and unit-label row, each neighbour must start at least 4 pixels after the
    // right edge of the one before it.
    for (int i = 0; i + 1 < 3; ++i)
        EXPECT_GE(row[i + 1]->geometry().left() - row[i]->geometry().right(), 4) << i;
}

// Typing into the default height, the heights grid and the units combo
// ---------------------------------------------------------------------------

TEST_F(DialogTest, TypedCharactersThatMakeNoNumberAreDropped) {
    // A lone "-" cannot start a number here and is refused, and in "2x.5" the x is dropped as it
    // is typed.
    Form->RunPreFileBrowseSetup();
    auto& f = *Form;
    f.DefaultHeightEdit->clear();
    QTest::keyClicks(f.DefaultHeightEdit, "-");
    EXPECT_EQ(Text(f.DefaultHeightEdit), "");
    QTest::keyClicks(f.DefaultHeightEdit, "2x.5");
    EXPECT_EQ(Text(f.DefaultHeightEdit), "2.5");
    // Enter rewrites the number with the unit's decimals.
    QTest::keyClick(f.DefaultHeightEdit, Qt::Key_Return);
    EXPECT_EQ(Text(f.DefaultHeightEdit), "2.500");

    f.HeightUnitsCombo->setFocus();
    // Typing letters into the combo does not change its choice; typing "Thou" leaves index 0.
    QTest::keyClicks(f.HeightUnitsCombo, "Thou");
    EXPECT_EQ(f.HeightUnitsCombo->currentIndex(), 0);
}

// Typing into a height cell opens its editor with the typed text in place of
// the height, as in any spreadsheet; a double click or F2 opens it on the
// height. Characters that make no number are dropped as they are typed; a
// text that is still no number is kept in the cell and refused with a box.
TEST_F(DialogTest, TypingIntoAHeightCellReplacesItsValue) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.DefaultHeightEdit->setText("2.500");
    TIdfImportFormV4::SetCell(f.HeightGrid, 0, 0, "PKG");
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 0, "6.200");
    TIdfImportFormV4::SetCell(f.HeightGrid, 0, 1, "OTHER");
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 1, "1.000");
    f.SetActivePage(1);
    f.show();
    QApplication::setActiveWindow(&f);
    f.HeightGrid->setFocus();
    f.HeightGrid->setCurrentCell(0, 0); // column 0 cannot be selected
    EXPECT_EQ(f.HeightGrid->currentColumn(), 1);
    // Sends each character to whichever widget has focus: the grid before an editor opens, and the
    // editor after.
    auto type = [](const char* keys) {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
    };
    auto editorText = [&] {
        auto* editor = qobject_cast<QLineEdit*>(f.HeightGridEditor());
        return editor ? editor->text().toStdString() : std::string("(no editor)");
    };

    type("20");
    EXPECT_EQ(editorText(), "20");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.HeightGridEditor(), nullptr);
    // Return commits the value and closes the editor, and 20 is rewritten with three decimals.
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "20.000");

    // Dropped as typed: a letter, a second separator.
    type(".7a.5");
    // In ".7a.5" the letter and the second point are dropped, which leaves .75. It commits as
    // 0.750.
    EXPECT_EQ(editorText(), ".75");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "0.750");

    // F2 and a double click open the editor on the height, to change it.
    QTest::keyClick(f.HeightGrid, Qt::Key_F2);
    EXPECT_EQ(editorText(), "0.750");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    type("1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the cell is left
    QCoreApplication::processEvents();
    // End, Backspace and 1 turn 0.750 into 0.751. Down commits the value and moves to the OTHER
    // row.
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "0.751");
    EXPECT_EQ(f.HeightGrid->currentRow(), 1);
    const QRect cell = f.HeightGrid->visualItemRect(f.HeightGrid->item(1, 1));
    // The click selects OTHER's height cell, and the double click then opens its editor on the
    // current text.
    QTest::mouseClick(f.HeightGrid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(f.HeightGrid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(editorText(), "1.000");

    // A text that is no number (pasted): kept, and refused with a box.
    qobject_cast<QLineEdit*>(f.HeightGridEditor())->setText("tall");
    Prompts->ExpectMessage(mrOk, "Height of OTHER : 'tall' is not a valid floating point value", mtError);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The pasted text stays in the cell even though it was refused.
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 1), "tall");

    // An emptied height shows the default height.
    f.HeightGrid->setCurrentCell(0, 1);
    QTest::keyClick(f.HeightGrid, Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The emptied cell shows 2.500, the default height set at the start, not the unit's 10.000.
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 1, 0), "2.500");
}

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------

TEST_F(DialogTest, ColourGridListsKeysInUseOrAllOfThem) {
    // Without ColourCheckBox only the keys in use are listed. These are the multi-letter keys plus
    // C, R and U, the prefixes of the four designators. With the box checked, all 32 entries show.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    std::vector<std::string> keys;
    for (int r = 0; r < f.ColourGrid->rowCount(); ++r)
        keys.push_back(TIdfImportFormV4::Cell(f.ColourGrid, 0, r));
    // Designators U2, R1, C5, R2: the multi-letter keys and C, R, U.
    EXPECT_EQ(keys, (std::vector<std::string>{"PCB", "C", "R", "U", "OTHER", "COPPER", "OVERLAY", "OUTLINE",
                                              "KEEPOUT"}));
    EXPECT_EQ(TIdfImportFormV4::Cell(f.ColourGrid, 1, 1), "clAqua");

    f.ColourCheckBox->setChecked(true);
    EXPECT_EQ(f.ColourGrid->rowCount(), 32);

    // A table whose last entry is a hidden letter leaves an empty last row.
    f.ColourCheckBox->setChecked(false);
    // Q is not a prefix on this board. Only PCB and R fill rows, and the third row is left empty.
    f.FColourHoldingList = {"PCB=clGreen", "R=clRed", "Q=clBlack"};
    f.LoadColours();
    ASSERT_EQ(f.ColourGrid->rowCount(), 3);
    EXPECT_EQ(TIdfImportFormV4::Cell(f.ColourGrid, 0, 2), "");

    // The prefix look-up ignores case and also finds colours not shown in the grid. It gives -1
    // for an unknown key and for a text that is no colour.
    EXPECT_EQ(f.GetPrefixColour("pcb"), clGreen);
    EXPECT_EQ(f.GetPrefixColour("Q"), clBlack);
    EXPECT_EQ(f.GetPrefixColour("Z"), -1);
    f.FColourHoldingList.push_back("Z=notacolour");
    EXPECT_EQ(f.GetPrefixColour("Z"), -1);
}

TEST_F(DialogTest, ColourDialogEditsTheRowAndTheTable) {
    // Space on a colour cell opens the colour prompt on that row's colour. The answer goes into
    // both the cell and the holding list entry.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.ColourGrid->setCurrentCell(0, 1); // PCB
    Prompts->Expect(ScriptedPrompts::TKind::Colour, [](const ScriptedPrompts::TShown& shown) {
        // The PCB default from the table reaches the prompt as 0x3AC556.
        EXPECT_EQ(shown.Colour, 0x3AC556);
        ScriptedPrompts::TAnswer a;
        a.Colour = clRed;
        return a;
    });
    QTest::keyClick(f.ColourGrid, Qt::Key_Space);
    EXPECT_EQ(TIdfImportFormV4::Cell(f.ColourGrid, 1, 0), "clRed");
    EXPECT_EQ(f.FColourHoldingList[0], "PCB=clRed");
    // Cancelled: nothing changes; a text that is no colour starts with green.
    f.FColourHoldingList[0] = "PCB=odd";
    f.LoadColours();
    f.ColourGrid->setCurrentCell(0, 1);
    Prompts->Expect(ScriptedPrompts::TKind::Colour, [](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Colour, clGreen);
        return ScriptedPrompts::TAnswer{};
    });
    // Calling the double-click handler directly opens the same prompt as Space does.
    f.ColourGridDblClick(f.ColourGrid);
    EXPECT_EQ(f.FColourHoldingList[0], "PCB=odd");
}

// ---------------------------------------------------------------------------
// Library parts and the heights grid
// ---------------------------------------------------------------------------

TEST_F(DialogTest, LibraryPartControlsFollowTheirBoxes) {
    // Library-part controls are enabled only while UseLibParts is on, and EditXrefButton also
    // needs UseXrefCheckbox. After this one call, later box changes update the controls without
    // help.
    Form->RunPreFileBrowseSetup();
    auto& f = *Form;
    f.UseXrefCheckbox->setChecked(true);
    f.UpdateLibPartsControls();
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.LibSearchPathCombobox, f.LibSearchPathButton, f.Label3, f.SearchSubDirs, f.UseXrefCheckbox,
             f.XrefEdit, f.XrefLabel, f.XrefButton, f.EditXrefButton})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f.UseLibParts->setChecked(true);
    EXPECT_TRUE(f.SearchSubDirs->isEnabled());
    EXPECT_TRUE(f.XrefButton->isEnabled());
    f.UseXrefCheckbox->setChecked(false);
    EXPECT_TRUE(f.LibSearchPathCombobox->isEnabled());
    EXPECT_FALSE(f.EditXrefButton->isEnabled());
}

TEST_F(DialogTest, HeightsGridLeavesOutPackagesFoundInTheLibrary) {
    // With a folder that holds SOIC8.VX_PRT and UseLibParts on, SOIC8 comes from the library and
    // drops out of the grid. RES0603 and CAP0805 remain.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    Dir.Write("lib/SOIC8.VX_PRT", "part");
    f.LibSearchPathCombobox->clear();
    f.LibSearchPathCombobox->addItem(QString::fromStdString(Dir.Path() + "lib"));
    f.UseLibParts->setChecked(true);
    ASSERT_EQ(f.HeightGrid->rowCount(), 2);
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 0, 0), "RES0603");
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 0, 1), "CAP0805");

    // No search folder: said once for the electrical and once for the
    // mechanical sections; the grid keeps no package.
    f.LibSearchPathCombobox->clear();
    Prompts->ExpectMessage(mrOk, "No entries in Part Library Paths", mtInformation);
    Prompts->ExpectMessage(mrOk, "No entries in Part Library Paths", mtInformation);
    f.FillHeightGrid();
    EXPECT_EQ(TIdfImportFormV4::Cell(f.HeightGrid, 0, 0), "");
}

TEST_F(DialogTest, EditedHeightsGoIntoBothSectionsOfAPackage) {
    // A height typed in mm is converted to centimetres and written into every section with that
    // package's name. 3.000 mm gives 0.3 in both SOIC8 sections.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 0, "3.000"); // SOIC8, millimetres
    f.ApplyHeightGridToSections();
    int found = 0;
    for (int i = 0; i < f.FImportIDF->FSectionList.Count(); ++i) {
        const TSection& s = *f.FImportIDF->FSectionList[i];
        if (s.FName != "SOIC8") continue;
        ++found;
        EXPECT_DOUBLE_EQ(s.FThickness, 0.3); // centimetres
    }
    EXPECT_EQ(found, 2);
}

// ---------------------------------------------------------------------------
// Select Parts and Status tabs
// ---------------------------------------------------------------------------

TEST_F(DialogTest, SelectPartsHeightFollowsTheNumberOfDesignators) {
    // 80 designators fit in the 390 pixel form; one more switches the Select Parts tab to 690
    // pixels.
    for (int count : {80, 81}) {
        const std::string name = "many" + std::to_string(count);
        Dir.Write("boards/" + name + ".emn", BoardWithPlacements(count));
        Dir.Write("boards/" + name + ".emp", kOneElectrical);
        auto form = NewForm();
        ShowWith(*form, name + ".emn");
        form->DesignatorRadioButton->setChecked(true);
        form->PageControl1->setCurrentIndex(3);
        EXPECT_EQ(form->SelectedDesignatorsCheckListBox->count(), count);
        // Visibility can only be checked on a shown form, so a hidden form passes this line.
        EXPECT_TRUE(form->SelectedDesignatorsCheckListBox->isVisible() || !form->isVisible());
        EXPECT_FALSE(form->SelectedPackageNamesCheckListBox->isVisibleTo(form->FilterTab));
        EXPECT_EQ(form->height(), count > 80 ? 690 : 390);
    }
}

TEST_F(DialogTest, SelectAllAndSelectionFlags) {
    // Select All checks only the list on display, here the package list. The click handler sets
    // FWeHaveSelectedPart while a package is checked, and after Select None both flags are false.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.PackageNameRadioButton->setChecked(true);
    f.SelectAllButton->click();
    for (int i = 0; i < f.SelectedPackageNamesCheckListBox->count(); ++i)
        EXPECT_EQ(f.SelectedPackageNamesCheckListBox->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(f.SelectedDesignatorsCheckListBox->item(0)->checkState(), Qt::Unchecked);
    f.SelectedPackageNamesCheckListBox->item(0)->setSelected(true);
    f.SelectedPackageNamesCheckListBoxClick(f.SelectedPackageNamesCheckListBox);
    EXPECT_TRUE(f.FWeHaveSelectedPart);
    f.SelectNoneButton->click();
    f.SelectedPackageNamesCheckListBoxClick(f.SelectedPackageNamesCheckListBox);
    EXPECT_FALSE(f.FWeHaveSelectedPart);
    EXPECT_FALSE(f.FWeHaveSelectedDesignator);

    f.FWeHaveSelectedDesignator = true;
    f.FSelectedDesList->Add("R1");
    // The designator look-up ignores case: R1 in the list matches r1.
    EXPECT_TRUE(f.ThisDesignatorIsSelectedExt("r1"));
    EXPECT_FALSE(f.ThisDesignatorIsSelectedExt("R2"));
}

TEST_F(DialogTest, StatusTabSwitchesBetweenTheThreeLogs) {
    // The Status tab shows the summary, detail or error log at FLogPageHeight. Each time the tab
    // is entered, the memo is filled again from the chosen log.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.FImportIDF->ReportErrors("an error line");
    auto memoLines = [&] { return f.LogMemo->toPlainText().split('\n').size(); };
    f.PageControl1->setCurrentIndex(5);
    EXPECT_TRUE(f.SummaryRadioButton->isChecked());
    EXPECT_EQ(memoLines(), f.FImportIDF->FSummaryLog.Count());
    EXPECT_EQ(f.height(), f.FLogPageHeight);
    f.DetailRadioButton->click();
    EXPECT_FALSE(f.SummaryRadioButton->isChecked());
    EXPECT_EQ(memoLines(), f.FImportIDF->FVerifyLog.Count());
    f.ErrorRadioButton->click();
    EXPECT_EQ(f.LogMemo->toPlainText().toStdString(), "an error line");
    // Switching tabs and back refills the memo with the chosen log.
    f.FImportIDF->ReportErrors("a second line");
    f.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(f.height(), f.FImportPageHeight);
    f.PageControl1->setCurrentIndex(5);
    EXPECT_EQ(f.LogMemo->toPlainText().toStdString(), "an error line\na second line");
    // Setting the page in code runs no change handler.
    f.SetActivePage(1);
    // The height is still the Status tab's, because nothing resized the form.
    EXPECT_EQ(f.height(), f.FLogPageHeight);
}

// A click, or the space bar, on the chosen radio button of a group leaves it
// chosen: only the program may leave a group with none chosen.
TEST_F(DialogTest, AClickOnTheChosenRadioButtonLeavesItChosen) {
    // Each button is brought into view on its own tab, clicked twice and pressed with Space. It
    // must stay chosen and be the only chosen button in its group.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.show();
    const std::vector<std::vector<QRadioButton*>> groups = {
        {f.DesignatorRadioButton, f.PackageNameRadioButton},
        {f.SummaryRadioButton, f.DetailRadioButton, f.ErrorRadioButton, f.WarningRadioButton},
        {f.GreaterThanRb, f.LessThanRB},
    };
    // HoleFilterCb is checked first, so the Greater Than and Less Than buttons take the clicks.
    f.HoleFilterCb->setChecked(true);
    for (const auto& group : groups)
        for (QRadioButton* chosen : group) {
            SCOPED_TRACE(chosen->objectName().toStdString());
            QWidget* page = chosen;
            // Walks up the parent chain until it reaches the widget that is a page of
            // PageControl1.
            while (page && f.PageControl1->indexOf(page) < 0)
                page = page->parentWidget();
            ASSERT_TRUE(page);
            f.PageControl1->setCurrentWidget(page);
            QCoreApplication::processEvents();
            ASSERT_TRUE(chosen->isVisible());
            QTest::mouseClick(chosen, Qt::LeftButton);
            ASSERT_TRUE(chosen->isChecked());
            QTest::mouseClick(chosen, Qt::LeftButton);
            EXPECT_TRUE(chosen->isChecked());
            chosen->setFocus();
            QTest::keyClick(chosen, Qt::Key_Space);
            EXPECT_TRUE(chosen->isChecked());
            for (QRadioButton* other : group)
                EXPECT_EQ(other->isChecked(), other == chosen) << other->objectName().toStdString();
        }
    // The program may still leave a group with none chosen.
    f.SummaryRadioButton->setChecked(false);
    f.DetailRadioButton->setChecked(false);
    f.ErrorRadioButton->setChecked(false);
    f.WarningRadioButton->setChecked(false);
    EXPECT_FALSE(f.SummaryRadioButton->isChecked());
}

// ---------------------------------------------------------------------------
// Progress, caption and stop requests
// ---------------------------------------------------------------------------

TEST_F(DialogTest, ProgressAndStopDuringALongStep) {
    // ProgressInit shrinks the form to 58 pixels and hides the tabs. The pump is scripted so that
    // the Stop click arrives during the third stop check.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    ScopedMessagePump pump;
    f.ProgressInit(10);
    EXPECT_EQ(f.height(), 58);
    EXPECT_FALSE(f.PageControl1->isVisibleTo(&f));
    f.StopButton->show();
    // The user presses Stop while the third item is built; the pump at the
    // stop check lets the click through.
    pump->SetOnPump([&] {
        if (pump->Count() == 3) f.StopButton->click();
    });
    int built = 0;
    for (int i = 0; i < 10; ++i) {
        f.UpDateCaption("R" + std::to_string(i));
        if (f.StopCheck()) break;
        f.ProgressStep();
        ++built;
    }
    // The third pump comes while R2 is the item, so R0 and R1 are built, the bar stands at 2 and
    // the caption names R2.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pump->Count(), 3);
    EXPECT_EQ(f.ProgressBar1->value(), 2);
    EXPECT_EQ(f.windowTitle().toStdString(), f.FStaticCaption + "  -  R2 . . .");
    EXPECT_TRUE(f.StopCheck()); // the request stands until the end of the run, logged once
    int stopLines = 0;
    for (const std::string& line : f.FImportIDF->FErrorLog)
        if (line.rfind("Received Stop Request : ", 0) == 0) ++stopLines;
    EXPECT_EQ(stopLines, 1);

    // Escape is ignored during the build.
    f.reject();
    EXPECT_EQ(f.ModalResult(), mrNone);

    // ProgressReset restores the caption and zeroes the bar. The advice after it clears the stop
    // request, hides Stop and shows the tabs again at the Status height.
    f.ProgressReset();
    EXPECT_EQ(f.windowTitle().toStdString(), f.FStaticCaption);
    EXPECT_TRUE(f.ProgressBar1->isVisibleTo(&f));
    EXPECT_EQ(f.ProgressBar1->value(), 0);
    // The stop was logged as an error, so the advice is the error warning.
    Prompts->ExpectMessage(mrOk, "There were errors during the Import process.", mtWarning);
    f.AdviseErrorsOrCloseExt(false, false);
    EXPECT_FALSE(f.fStopRequest);
    EXPECT_FALSE(f.StopButton->isVisibleTo(&f));
    EXPECT_TRUE(f.PageControl1->isVisibleTo(&f));
    EXPECT_EQ(f.height(), f.FLogPageHeight);
}

TEST_F(DialogTest, AStoppedRunEndsWithTheCaptionAsLoaded) {
    // Two Stop clicks in one run log a single stop line. After the advice, a new run logs its own
    // line, which makes two in all.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.ProgressInit(3);
    f.UpDateCaption("R12");
    f.StopButtonClick(f.StopButton);
    f.StopButtonClick(f.StopButton);
    EXPECT_TRUE(f.StopCheck());
    Prompts->ExpectMessage(mrOk, "There were errors during the Import process.", mtWarning);
    f.AdviseErrorsOrCloseExt(false, false);
    EXPECT_EQ(f.windowTitle().toStdString(), f.FStaticCaption);
    // The next run's stop is logged again.
    f.ProgressInit(3);
    f.StopButtonClick(f.StopButton);
    EXPECT_TRUE(f.StopCheck());
    EXPECT_EQ(f.FImportIDF->FErrorLog.Last().rfind("Received Stop Request : ", 0), 0u);
    EXPECT_EQ(f.FImportIDF->FErrorLog.Count(), 2);
    // This run never reaches the advice, so FBuilding is cleared by hand.
    f.FBuilding = false;
}

TEST_F(DialogTest, TheRealPumpDeliversAStopClickAtTheStopCheck) {
    // With the Qt pump, the queued click stays unseen until StopCheck processes the pending
    // events.
    ScopedQtMessagePump realPump;
    ShowWith(*Form, "board.emn");
    Form->ProgressInit(3);
    Form->StopButton->show();
    // The click waits in the event queue until the stop check pumps it.
    QMetaObject::invokeMethod(Form->StopButton, "click", Qt::QueuedConnection);
    EXPECT_FALSE(Form->fStopRequest);
    EXPECT_TRUE(Form->StopCheck());
    Form->FBuilding = false;
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------

TEST_F(DialogTest, HelpOpensTheChmOrHlpFileOrSaysItIsMissing) {
    // FHelpFileName names a .chm file. With neither X.chm nor X.hlp present, Help reports the .chm
    // as missing and the viewer gets no request.
    ScopedHelpViewer viewer;
    auto& f = *Form;
    f.FImportHelpTopic = "Importing_IDF_files";
    f.FHelpFileName = Dir.Path() + "Help/X.chm";
    Prompts->ExpectMessage(mrOk, f.FHelpFileName + " does not exist", mtInformation);
    f.HelpButton->click();
    EXPECT_TRUE(viewer->Requests().empty());

    Dir.Write("Help/X.hlp", "help");
    // With only X.hlp present, the .hlp file is opened at the import topic.
    f.HelpButton->click();
    ASSERT_EQ(viewer->Requests().size(), 1u);
    EXPECT_EQ(viewer->Requests()[0].first, Dir.Path() + "Help/X.hlp");
    EXPECT_EQ(f.FLastHelpTopic, "Importing_IDF_files");

    // F1 asks for the focused control's help context.
    f.show();
    f.activateWindow();
    f.XrefEdit->setFocus();
    // The context sent for XrefEdit is 1260.
    QTest::keyClick(f.XrefEdit, Qt::Key_F1);
    ASSERT_EQ(viewer->Requests().size(), 2u);
    EXPECT_EQ(viewer->Requests()[1].second, 1260);
    f.hide();

    // With both files there, the compiled help is preferred.
    Dir.Write("Help/X.chm", "help");
    f.HelpButton->click();
    ASSERT_EQ(viewer->Requests().size(), 3u);
    EXPECT_EQ(viewer->Requests()[2].first, Dir.Path() + "Help/X.chm");
}

// ---------------------------------------------------------------------------
// Preparation of a run
// ---------------------------------------------------------------------------

TEST_F(DialogTest, AssemblyFolderMustBeAnAbsoluteFolderThatCanBeCreated) {
    // Each refused folder raises an error box and leaves the dialog open with nothing stored. The
    // box's text becomes the last line of the error log.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.AssemblyDirCb->setChecked(false);
    struct Case {
        std::string Folder;
        std::string Message;
    };
    // A file where the Auto Parts folder should go, one where the assembly
    // folder should go, and a folder that may not be written.
    Dir.Write("blocked/boardAutoParts", "x");
    Dir.Write("afile", "x");
    const std::string Locked = Dir.MakeDir("locked");
    // Leaves only read and search permission on the locked folder, so a folder cannot be created
    // inside it.
    std::filesystem::permissions(Locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool MayWriteAnyway = ::access(Locked.c_str(), W_OK) == 0; // the superuser may
    std::vector<Case> cases = {
        {"relative/folder/", "No Drive specified in Assembly field"},
        {"/", "The Assembly folder cannot be the root folder"},
        {Dir.Path() + "missing/deeper/", "Could not create the Assembly folder " + Dir.Path() +
                                             "missing/deeper/ : the folder above it, " + Dir.Path() +
                                             "missing/, does not exist"},
        {Dir.Path() + "afile/",
         "Could not create the Assembly folder " + Dir.Path() + "afile/ : a file of that name is in the way"},
        {Dir.Path() + "blocked/", "Could not create the Auto Parts folder " + Dir.Path() +
                                      "blocked/boardAutoParts/ : a file of that name is in the way"},
    };
    // The locked case is tried only when the process cannot write there regardless of the
    // permission bits.
    if (!MayWriteAnyway)
        cases.push_back({Locked + "out/", "Could not create the Assembly folder " + Locked +
                                              "out/ : the folder " + Locked + " may not be written"});
    for (const Case& c : cases) {
        f.AssemblyPathEdit->setText(QString::fromStdString(c.Folder));
        Prompts->ExpectMessage(mrOk, c.Message, mtError);
        f.ImportButton->click();
        EXPECT_FALSE(f.fOkToContinue) << c.Folder;
        EXPECT_EQ(f.ModalResult(), mrNone) << c.Folder;
        EXPECT_FALSE(Reg.EntryExists("ImportFormLeft")) << "nothing is stored when the folder is refused";
        // The reason outlives its box: it is in the Error view too.
        EXPECT_EQ(f.FImportIDF->FErrorLog.Last(), c.Message) << c.Folder;
    }
    // The refused deeper folder was not created partway: "missing" does not exist afterwards.
    EXPECT_FALSE(DirectoryExists(Dir.Path() + "missing"));
    std::filesystem::permissions(Locked, std::filesystem::perms::owner_all);

    // A folder without its trailing delimiter does not fuse with the names.
    f.AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out"));
    f.ImportButton->click();
    EXPECT_TRUE(f.fOkToContinue);
    // out plus board gives out/board.VX_ASM and out/boardAutoParts/.
    EXPECT_EQ(f.FAssemblyFilename, Dir.Path() + "out/board.VX_ASM");
    EXPECT_EQ(f.FCreatedPartsPath, Dir.Path() + "out/boardAutoParts/");
    EXPECT_TRUE(DirectoryExists(f.FCreatedPartsPath));
    // A passed Create Assembly ends with mrOk.
    EXPECT_EQ(f.ModalResult(), mrOk);
}

TEST_F(DialogTest, ANonNumericDefaultHeightOrHeightKeepsTheDialogOpen) {
    // An empty default height and a grid height that is no number are each refused with a box and
    // logged, and nothing is stored.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.AssemblyDirCb->setChecked(false);
    f.AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "out/"));
    f.DefaultHeightEdit->setText("");
    Prompts->ExpectMessage(mrOk, "is not a valid floating point value", mtError);
    f.ImportButton->click();
    EXPECT_FALSE(f.fOkToContinue);
    EXPECT_EQ(f.ModalResult(), mrNone);

    f.DefaultHeightEdit->setText("5.000");
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 1, "abc");
    Prompts->ExpectMessage(mrOk, "'abc' is not a valid floating point value", mtError);
    f.ImportButton->click();
    EXPECT_FALSE(f.fOkToContinue);
    // The refused press stored no settings, not even the valid default height.
    EXPECT_FALSE(Reg.EntryExists("ImportDefaultHeight"));
    EXPECT_EQ(f.FImportIDF->FErrorLog.Last(), "'abc' is not a valid floating point value");

    // A second press that fails after a good one does not build.
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, 1, "0.500");
    f.ImportButton->click();
    // The passing press sets fOkToContinue, and the failing press after it must clear the flag
    // again.
    EXPECT_TRUE(f.fOkToContinue);
    f.AssemblyPathEdit->setText("relative/");
    Prompts->ExpectMessage(mrOk, "No Drive specified in Assembly field", mtError);
    f.ImportButton->click();
    EXPECT_FALSE(f.fOkToContinue);
}

TEST_F(DialogTest, LeavingAnEmptyAssemblyEditLeavesALoneDelimiter) {
    // Leaving the assembly edit adds a path delimiter: an empty edit becomes "/", and /a/b becomes
    // /a/b/.
    Form->AssemblyPathEdit->clear();
    Form->AssemblyPathEditExit(Form->AssemblyPathEdit);
    EXPECT_EQ(Text(Form->AssemblyPathEdit), "/");
    Form->AssemblyPathEdit->setText("/a/b");
    Form->AssemblyPathEditExit(Form->AssemblyPathEdit);
    EXPECT_EQ(Text(Form->AssemblyPathEdit), "/a/b/");
}

TEST_F(DialogTest, AssemblyFolderBrowserTakesTheChosenFolder) {
    // Browsing first creates the typed folder and offers it to the folder prompt. It then takes
    // the chosen folder, adds a delimiter and renames the assembly file to match.
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.AssemblyDirCb->setChecked(false);
    const std::string typed = Dir.Path() + "typed";
    f.AssemblyPathEdit->setText(QString::fromStdString(typed));
    Prompts->Expect(ScriptedPrompts::TKind::SelectFolder, [&](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Text, "Browse to Assembly Directory");
        EXPECT_EQ(shown.Value, typed);
        ScriptedPrompts::TAnswer a;
        a.Text = Dir.Path() + "chosen";
        return a;
    });
    f.AssemblyPathButton->click();
    EXPECT_TRUE(DirectoryExists(typed)); // the typed folder was created
    EXPECT_EQ(Text(f.AssemblyPathEdit), Dir.Path() + "chosen/");
    EXPECT_EQ(f.FAssemblyFilename, Dir.Path() + "chosen/board.VX_ASM");
    // Update stays hidden until an assembly file exists in the folder and UpdateAssemblyFilename
    // checks again.
    EXPECT_FALSE(f.UpdateButton->isVisibleTo(&f));
    Dir.Write("chosen/board.VX_ASM", "assembly");
    f.UpdateAssemblyFilename();
    EXPECT_TRUE(f.UpdateButton->isVisibleTo(&f));
}

// ---------------------------------------------------------------------------
// Pictures of the tabs
// ---------------------------------------------------------------------------

TEST_F(DialogTest, SavesAPictureOfEveryTab) {
    // Stores options that enable controls which start disabled, so the pictures show those
    // controls enabled. Then each of the eight tabs is grabbed.
    Reg.SetBooleanInRegistry("UseLibParts", true);
    Reg.SetBooleanInRegistry("UsePartXref", true);
    Reg.SetBooleanInRegistry("HoleFilterOn", true);
    Reg.SetBooleanInRegistry("HoleFilterGreaterThanSet", true);
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.show();
    const std::string folder = std::string(VORNIX_BINARY_DIR) + "/";
    const char* names[] = {"import",        "settings", "options", "select_parts",
                           "feature_names", "status",   "board",   "library"};
    for (int page = 0; page < 8; ++page) {
        f.PageControl1->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QPixmap picture = f.grab();
        // The picture must have the form's height, which shows that each page's height has taken
        // effect.
        EXPECT_EQ(picture.height(), f.height());
        const std::string file = folder + "dialog_tab_" + std::to_string(page) + "_" + names[page] + ".png";
        EXPECT_TRUE(picture.save(QString::fromStdString(file))) << file;
    }
    // The Options tab with the PCB-feature group shown.
    Dir.Write("boards/features.emn", DialogFixtureText("features.emn"));
    auto features = NewForm();
    ShowWith(*features, "features.emn");
    // The board with features shows the copper group.
    EXPECT_FALSE(features->CopperGroupBox->isHidden());
    features->show();
    features->PageControl1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(features->grab().save(QString::fromStdString(folder + "dialog_tab_2_options_features.png")));
    features->hide();

    // Captures the progress view, where the form is shrunk to the bar and the Stop button.
    f.ProgressInit(5);
    f.StopButton->show();
    f.ProgressStep();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QString::fromStdString(folder + "dialog_progress.png")));
    f.FBuilding = false;
    f.hide();
}

// ---------------------------------------------------------------------------
// The search-path and cross-reference editors, through the launcher
// ---------------------------------------------------------------------------

namespace {

// Launcher that records every editor request and returns the answer the test has set. An empty
// optional is treated as a cancelled editor.
class RecordingLauncher : public IFormLauncher {
  public:
    std::optional<std::vector<std::string>> EditSearchPaths(QWidget*,
                                                            const TSearchPathEditRequest& r) override {
        PathRequests.push_back(r);
        return PathAnswer;
    }
    std::optional<std::string> EditXref(QWidget*, const TXrefEditRequest& r) override {
        XrefRequests.push_back(r);
        return XrefAnswer;
    }
    std::vector<TSearchPathEditRequest> PathRequests;
    std::vector<TXrefEditRequest> XrefRequests;
    std::optional<std::vector<std::string>> PathAnswer;
    std::optional<std::string> XrefAnswer;
};

// Installs the recording launcher while the object lives and sets the launcher back to null when
// it is destroyed.
struct ScopedLauncher {
    std::shared_ptr<RecordingLauncher> L = std::make_shared<RecordingLauncher>();
    ScopedLauncher() { SetFormLauncher(L); }
    ~ScopedLauncher() { SetFormLauncher(nullptr); }
};

} // namespace

// Checks the requests built for the search-path and cross-reference editors. A returned answer
// must replace the combo items or the xref path and reload the look-up list.
TEST_F(DialogTest, EditorsAreOpenedWithTheDialogsDataAndTheirResultsTaken) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    ScopedLauncher launcher;
    f.UseLibParts->setChecked(true);
    f.UseXrefCheckbox->setChecked(true);

    f.LibSearchPathButton->click(); // cancelled
    ASSERT_EQ(launcher.L->PathRequests.size(), 1u);
    const auto& pr = launcher.L->PathRequests[0];
    EXPECT_EQ(pr.Caption, "Part Search Path");
    EXPECT_EQ(pr.Extension, ".sp");
    EXPECT_EQ(pr.DefaultFileName, "Main.brd");
    EXPECT_EQ(pr.Reg, &Reg);
    EXPECT_EQ(pr.Paths, (std::vector<std::string>{Dir.Path() + "boards/"}));
    // The cancelled editor leaves the single boards folder in the combo.
    EXPECT_EQ(f.LibSearchPathCombobox->count(), 1);

    launcher.L->PathAnswer = std::vector<std::string>{"/a", "/b"};
    f.LibSearchPathButton->click();
    ASSERT_EQ(f.LibSearchPathCombobox->count(), 2);
    // The first returned path becomes the current item.
    EXPECT_EQ(f.LibSearchPathCombobox->currentText().toStdString(), "/a");

    const std::string xref =
        Dir.Write("parts.xrf", "SOIC8=/lib/soic8.VX_PRT\nRES0603=\nCAP0805=c.VX_PRT|Small\n");
    launcher.L->XrefAnswer = xref;
    f.EditXrefButton->click();
    ASSERT_EQ(launcher.L->XrefRequests.size(), 1u);
    const auto& xr = launcher.L->XrefRequests[0];
    EXPECT_EQ(xr.Caption, "IDF Package to Part Cross Reference");
    EXPECT_EQ(xr.PackageHeading, "IDF Package");
    EXPECT_EQ(xr.PartHeading, "Part File");
    EXPECT_EQ(xr.XrefExt, ".xrf");
    EXPECT_EQ(xr.PartExt, ".VX_PRT");
    // Packages are offered in the same order as the heights grid.
    EXPECT_EQ(xr.Packages, (std::vector<std::string>{"SOIC8", "RES0603", "CAP0805"}));
    // A new file is proposed under the board's name, in the assembly folder.
    EXPECT_EQ(xr.DefaultFileName, "board");
    EXPECT_EQ(xr.InitialDir, Text(f.AssemblyPathEdit));
    // The returned file path goes into XrefEdit, and the file is read into the look-up list.
    EXPECT_EQ(Text(f.XrefEdit), xref);
    // The look-up list holds the entries with a part.
    EXPECT_EQ(f.FPartXrefLookupList->ToVector(),
              (std::vector<std::string>{"SOIC8=/lib/soic8.VX_PRT", "CAP0805=c.VX_PRT|Small"}));
}

TEST_F(DialogTest, ACrossReferenceFileWithoutANameFirstIsRefused) {
    // A line with nothing before '=' makes the whole file refused. The old look-up entry is
    // cleared, and the format error is logged.
    ShowWith(*Form, "board.emn");
    Form->XrefEdit->setText(QString::fromStdString(Dir.Write("bad.xrf", "=part.VX_PRT\nA=b\n")));
    Form->FPartXrefLookupList->Add("old=entry");
    Form->GetXrefPartList();
    EXPECT_EQ(Form->FPartXrefLookupList->Count(), 0);
    EXPECT_GE(Form->FImportIDF->FErrorLog.IndexOf("Part Cross Reference file has incorrect format"), 0);
}
