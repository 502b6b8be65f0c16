// The import dialog's members that no control reaches: feature names built
// from its settings words, the advice at the end of a run, PDM data, edited
// heights, colour texts and the Select Parts questions.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/dialog/DialogTestSupport.h"

TEST_F(DialogTest, FeatureNamesFollowTheDialogsWords) {
    // Hole feature names join the plating word and the hole type word.
    EXPECT_EQ(Form->BuildHoleFeatureName(psNPTH, htTOOL), "NonPlatedToolHoles");
    EXPECT_EQ(Form->BuildHoleFeatureName(psPTH, htVIA), "ViaHoles");
    auto keepout = TSection::CreateNew();
    keepout->SetSectType(stROUTE_KEEPOUT);
    keepout->SetLayerType(ltINNER);
    // A route keepout on the inner layer with index 2 is named "RouteKeepout_2_Inner _", and its
    // attribute name wraps that in "Sw" and "_Attribute"; once FRouteKeepoutFeature is "RK", the
    // same section is named with that word.
    EXPECT_EQ(Form->BuildIdfSectionFeatureNameExt(*keepout, 2), "RouteKeepout_2_Inner _");
    EXPECT_EQ(Form->BuildIdfSectionAttributeName(*keepout, 2), "SwRouteKeepout_2_Inner _Attribute");
    Form->FRouteKeepoutFeature = "RK";
    EXPECT_EQ(Form->BuildIdfSectionFeatureNameExt(*keepout, 1), "RK_1_Inner _");

    TSectionType type = stHEADER;
    std::string name = "x";
    TLayerType layer = ltALL;
    Form->FBoardOutlineFeature = "";
    // A name that matches no feature word still overwrites every output: the starting stHEADER,
    // "x" and ltALL become stNONE, an empty name and ltNONE.
    Form->GetSectionInfoFromFeatureName("Extrude1", type, name, layer);
    EXPECT_EQ(type, stNONE);
    EXPECT_EQ(name, "");
    EXPECT_EQ(layer, ltNONE);
    // The extended name built with "RK" reads back as a route keepout on the inner layer.
    Form->SectionInfoFromFeatureNameExt("RK_1_Inner _", type, name, layer);
    EXPECT_EQ(type, stROUTE_KEEPOUT);
    EXPECT_EQ(layer, ltINNER);
}

TEST_F(DialogTest, AdviseErrorsOrCloseKeepsTheDialogOpenOnErrors) {
    Form->show();
    Form->PageControl1->setVisible(false);
    // With an error logged, the dialog warns, resets the modal result to mrNone and stays visible
    // with its tabs shown; once the log is empty, the same call sets mrOk and hides the form.
    Form->FImportIDF->ErrorLog().Add("Board outline missing");
    Form->SetModalResult(mrOk); // set back to none, not left as it was
    Prompts->ExpectMessage(mrOk,
                           "There were errors during the Import process.\r\nView error log for details.");
    Form->AdviseErrorsOrClose();
    EXPECT_EQ(Prompts->History().back().Type, mtWarning);
    EXPECT_EQ(Form->ModalResult(), mrNone);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->PageControl1->isVisible());

    Form->FImportIDF->ErrorLog().Clear();
    Form->AdviseErrorsOrClose();
    EXPECT_EQ(Form->ModalResult(), mrOk);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(DialogTest, UpdateListsLeaveEveryBoxAsItWas) {
    ShowWith(*Form, "board.emn");
    std::vector<bool> before;
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c) {
        // Alternating states mean that a box forced either way, or all boxes set alike, would
        // differ from its recorded state.
        Form->HoleClassBox(c)->setChecked(c % 2 == 0);
        before.push_back(Form->HoleClassBox(c)->isChecked());
    }
    Form->RouteKeepoutCB->setChecked(true);
    Form->PlaceOutlineCB->setChecked(false);
    TObjectList<TBoardOutlineObjectList> lists;
    // Whatever flags are passed, building the update lists only reads the boxes; the route keepout
    // and place outline boxes keep their states through the misc feature variant too.
    Form->GetDrilledHoleUpdateOutlineLists(false, true, false, true, false, true, false, true, false, lists);
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
        EXPECT_EQ(Form->HoleClassBox(c)->isChecked(), before[c]) << c;
    Form->GetMiscFeatureUpdateOutlineLists(false, true, true, false, true, lists);
    EXPECT_TRUE(Form->RouteKeepoutCB->isChecked());
    EXPECT_FALSE(Form->PlaceOutlineCB->isChecked());
}

TEST_F(DialogTest, SetDefaultFeatureNamesGivesTheDefaultButtonsWords) {
    auto& f = *Form;
    f.SketchTitle->setText("Skizze");
    f.PlaceRegionName->setText("Region");
    // Saving first copies the tab's edits ("Skizze", "Region") into the words, so the defaults
    // must overwrite them.
    f.SaveFeatureNames();
    f.SetDefaultFeatureNames();
    EXPECT_EQ(f.FSketchStr, "Sketch");
    EXPECT_EQ(f.FPartOutlineFeature, "PcbPartOutline");
    EXPECT_EQ(f.FPlaceRegionSketchName, "PlaceRegionSketch");
    EXPECT_EQ(f.FBoardOutlineSketchName, "BoardOutlineSketch");
    // Only the words change, not what the tab shows.
    EXPECT_EQ(f.SketchTitle->text().toStdString(), "Skizze");

    // The tab's default button, once saved, gives the same words.
    const auto words = [&f] {
        return std::vector<std::string>{f.FSketchStr,
                                        f.FBoardOutlineFeature,
                                        f.FPartOutlineFeature,
                                        f.FPlaceOutlineFeature,
                                        f.FRouteOutlineFeature,
                                        f.FPlaceRegionFeature,
                                        f.FPlaceKeepoutFeature,
                                        f.FRouteKeepoutFeature,
                                        f.FViaKeepoutFeature,
                                        f.FPartOutlineSketchName,
                                        f.FPlaceKeepoutSketchName};
    };
    // The snapshot holds the default words, so the words after the click and the save match only
    // if the button put these same defaults into the tab.
    const auto defaults = words();
    f.SetFeatureNameDefaultsClick(nullptr);
    f.SaveFeatureNames();
    EXPECT_EQ(words(), defaults);
}

TEST_F(DialogTest, PdmDataIsFoundByTheIdOfANotesSection) {
    auto& model = *Form->FImportIDF;
    // No sections, or a notes section with another id, give no PDM data.
    EXPECT_FALSE(Form->CheckForPdmData());
    TStringList none;
    model.CreateNotesSectionFromStringList("SketchText", none);
    EXPECT_FALSE(Form->CheckForPdmData());

    TStringList lines;
    lines.Add("a|b c|d|");
    lines.Add("x|y");
    model.ClearAllSections();
    // After clearing, a notes section with id "pdm_data" counts as both PDM and thermal data.
    model.CreateNotesSectionFromStringList("pdm_data", lines);
    EXPECT_TRUE(Form->CheckForPdmData());
    EXPECT_TRUE(Form->CheckForThermalData());
    Form->FPdmDataList->Add("kept");
    // LoadPdmData appends, so "kept" stays first; "a|b c|d|" comes back with the field holding a
    // blank quoted and the trailing empty field dropped, and "x|y" gives "x".
    Form->LoadPdmData();
    EXPECT_EQ(Form->FPdmDataList->ToVector(), (std::vector<std::string>{"kept", "a|\"b c\"|d", "x"}));
}

TEST_F(DialogTest, EditedHeightComesFromTheGridOrTheDefault) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    int row = -1;
    // The row is found by scanning the first column for the exact name.
    for (int r = 0; r < TIdfImportFormV4::RowCount(f.HeightGrid); ++r)
        if (TIdfImportFormV4::Cell(f.HeightGrid, 0, r) == "RES0603") row = r;
    ASSERT_GE(row, 0);
    f.FFormUnits = utMM;
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, row, "2.5");
    f.DefaultHeightEdit->setText("3");
    // In mm, the grid's 2.5 gives 0.25; "res0603" misses the row because names match exactly, so
    // it falls back to the default edit's 3, giving 0.3.
    EXPECT_DOUBLE_EQ(f.GetEditedHeight("RES0603"), 0.25);
    EXPECT_DOUBLE_EQ(f.GetEditedHeight("res0603"), 0.3); // names match exactly
    f.DefaultHeightEdit->setText("");
    // With the default edit empty, a missing name and an empty cell both give 0.1, and in inches
    // the empty cell gives 2.54; a non-numeric cell throws EConvertError.
    EXPECT_DOUBLE_EQ(f.GetEditedHeight("NOSUCH"), 0.1);
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, row, "");
    EXPECT_DOUBLE_EQ(f.GetEditedHeight("RES0603"), 0.1);
    f.FFormUnits = utINCH;
    EXPECT_DOUBLE_EQ(f.GetEditedHeight("RES0603"), 2.54);
    TIdfImportFormV4::SetCell(f.HeightGrid, 1, row, "tall");
    EXPECT_THROW(f.GetEditedHeight("RES0603"), EConvertError);
}

TEST_F(DialogTest, InitImportProgressShrinksToTheBarAndClearsTheLogs) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.show();
    f.FImportIDF->ErrorLog().Add("old error");
    f.FFileLoadList->Add("old file");
    f.ProgressBar1->setRange(0, 10);
    f.ProgressBar1->setValue(7);
    // The call shrinks the form to 58 pixels high, resets the bar to 0 of 1 and shows it, hides
    // the tabs, and empties both the error log and the file load list.
    f.InitImportProgress();
    EXPECT_EQ(f.height(), 58);
    EXPECT_EQ(f.ProgressBar1->maximum(), 1);
    EXPECT_EQ(f.ProgressBar1->value(), 0);
    EXPECT_TRUE(f.ProgressBar1->isVisible());
    EXPECT_FALSE(f.PageControl1->isVisible());
    EXPECT_EQ(f.FImportIDF->ErrorLog().Count(), 0);
    EXPECT_EQ(f.FFileLoadList->Count(), 0);
}

TEST_F(DialogTest, PathEditDblClickPutsTheChosenFolderIntoTheEdit) {
    auto& f = *Form;
    f.AssemblyPathEdit->setText("/data/start");
    // The folder prompt starts from the edit's text, and the chosen folder comes back with a
    // trailing "/"; an empty choice leaves the edit unchanged, and a sender that is not a line
    // edit throws EInvalidCast.
    Prompts->ExpectSelectFolder("/data/new");
    f.PathEditDblClick(f.AssemblyPathEdit);
    EXPECT_EQ(Prompts->History().back().Value, "/data/start");
    EXPECT_EQ(f.AssemblyPathEdit->text().toStdString(), "/data/new/");
    Prompts->ExpectSelectFolder("");
    f.PathEditDblClick(f.AssemblyPathEdit);
    EXPECT_EQ(f.AssemblyPathEdit->text().toStdString(), "/data/new/");
    EXPECT_THROW(f.PathEditDblClick(f.ImportButton), EInvalidCast);
}

TEST_F(DialogTest, ColourInfoListsTheLettersOfTheBoardsDesignators) {
    auto& f = *Form;
    const std::string named =
        "PCB=$003AC556\rOTHER=clRed\rCOPPER=$007D88C6\rOVERLAY=clWhite\rOUTLINE=clRed\rKEEPOUT=clSKYBLUE\r";
    f.FColourHoldingList = ColourTableFromSetting("");
    EXPECT_EQ(f.GetColourInfo(), named); // no board: no letters
    ShowWith(f, "board.emn");            // U2, R1, C5, R2
    f.FColourHoldingList = ColourTableFromSetting("");
    // With designators U2, R1, C5 and R2, the letters C, R and U join after PCB in the table's
    // letter order, R only once; substr(14) drops the 14 characters of "PCB=$003AC556\r" from the
    // named entries. The board-part text keeps its own fixed order.
    EXPECT_EQ(f.GetColourInfo(), "PCB=$003AC556\rC=clAqua\rR=clRed\rU=clBlack\r" + named.substr(14));
    EXPECT_EQ(
        f.GetPCBPartColourInfo(),
        "PCB=$003AC556\rCOPPER=$007D88C6\rOVERLAY=clWhite\rOTHER=clRed\rOUTLINE=clRed\rKEEPOUT=clSKYBLUE\r");
    f.ReUseBoardPart->setChecked(true);
    // ReUseBoard follows the check box.
    EXPECT_TRUE(f.ReUseBoard());
    f.ReUseBoardPart->setChecked(false);
    EXPECT_FALSE(f.ReUseBoard());
}

TEST_F(DialogTest, SelectionQueriesFollowTheCheckedItemsOfTheShownView) {
    ShowWith(*Form, "board.emn"); // U2 SOIC8, R1 RES0603, C5 CAP0805, R2 res0603
    auto& f = *Form;
    const TSection& placement = *f.FImportIDF->FindFirstSection(stPLACEMENT);
    const auto check = [](QListWidget* list, const std::string& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString() == text) list->item(i)->setCheckState(Qt::Checked);
    };

    f.DesignatorRadioButton->setChecked(true);
    // In the designator view with nothing checked, all four placements count.
    EXPECT_EQ(f.GetPlacementCount(placement), 4); // nothing selected: every placement
    check(f.SelectedDesignatorsCheckListBox, "R1=RES0603");
    check(f.SelectedDesignatorsCheckListBox, "U2=SOIC8");
    // The queries are made after both getters have run on the new checks.
    f.GetSelectedPackages();
    f.GetSelectedDesignators();
    EXPECT_TRUE(f.ThisDesignatorIsSelected("R1"));
    EXPECT_FALSE(f.ThisDesignatorIsSelected("r1"));
    EXPECT_FALSE(f.ThisDesignatorIsSelected("C5"));
    // Checked designators select their packages by exact name, so R1's RES0603 is selected but
    // R2's res0603 is not, and two placements count.
    EXPECT_TRUE(f.ThisPartIsSelected("RES0603"));
    EXPECT_FALSE(f.ThisPartIsSelected("res0603"));
    EXPECT_FALSE(f.ThisPartIsSelected("CAP0805"));
    EXPECT_EQ(f.GetPlacementCount(placement), 2);

    f.PackageNameRadioButton->setChecked(true);
    check(f.SelectedPackageNamesCheckListBox, "CAP0805");
    f.GetSelectedPackages();
    f.GetSelectedDesignators();
    // Only the shown view's checks count: the package view selects CAP0805 alone and no
    // designator, and the placement count is 4 again.
    EXPECT_TRUE(f.ThisPartIsSelected("CAP0805"));
    EXPECT_FALSE(f.ThisPartIsSelected("RES0603"));  // checked only in the other view
    EXPECT_FALSE(f.ThisDesignatorIsSelected("R1")); // the designator view is not shown
    EXPECT_EQ(f.GetPlacementCount(placement), 4);
}
