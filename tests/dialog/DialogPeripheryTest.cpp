// The import dialog's members that no control reaches: feature names built
// from its settings words, and the advice at the end of a run.
#include <QCheckBox>
#include <QTabWidget>

#include "tests/dialog/DialogTestSupport.h"

TEST_F(DialogTest, FeatureNamesFollowTheDialogsWords) {
    EXPECT_EQ(Form->BuildHoleFeatureName(psNPTH, htTOOL), "NonPlatedToolHoles");
    EXPECT_EQ(Form->BuildHoleFeatureName(psPTH, htVIA), "ViaHoles");
    auto keepout = TSection::CreateNew();
    keepout->SetSectType(stROUTE_KEEPOUT);
    keepout->SetLayerType(ltINNER);
    EXPECT_EQ(Form->BuildIdfSectionFeatureNameExt(*keepout, 2), "RouteKeepout_2_Inner _");
    EXPECT_EQ(Form->BuildIdfSectionAttributeName(*keepout, 2), "SwRouteKeepout_2_Inner _Attribute");
    Form->FRouteKeepoutFeature = "RK";
    EXPECT_EQ(Form->BuildIdfSectionFeatureNameExt(*keepout, 1), "RK_1_Inner _");

    TSectionType type = stHEADER;
    std::string name = "x";
    TLayerType layer = ltALL;
    Form->FBoardOutlineFeature = "";
    Form->GetSectionInfoFromFeatureName("Extrude1", type, name, layer);
    EXPECT_EQ(type, stNONE);
    EXPECT_EQ(name, "");
    EXPECT_EQ(layer, ltNONE);
    Form->SectionInfoFromFeatureNameExt("RK_1_Inner _", type, name, layer);
    EXPECT_EQ(type, stROUTE_KEEPOUT);
    EXPECT_EQ(layer, ltINNER);
}

TEST_F(DialogTest, AdviseErrorsOrCloseKeepsTheDialogOpenOnErrors) {
    Form->show();
    Form->PageControl1->setVisible(false);
    Form->FImportIDF->ErrorLog().Add("Board outline missing");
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
        Form->HoleClassBox(c)->setChecked(c % 2 == 0);
        before.push_back(Form->HoleClassBox(c)->isChecked());
    }
    Form->RouteKeepoutCB->setChecked(true);
    Form->PlaceOutlineCB->setChecked(false);
    TObjectList<TBoardOutlineObjectList> lists;
    Form->GetDrilledHoleUpdateOutlineLists(false, true, false, true, false, true, false, true, false, lists);
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
        EXPECT_EQ(Form->HoleClassBox(c)->isChecked(), before[c]) << c;
    Form->GetMiscFeatureUpdateOutlineLists(false, true, true, false, true, lists);
    EXPECT_TRUE(Form->RouteKeepoutCB->isChecked());
    EXPECT_FALSE(Form->PlaceOutlineCB->isChecked());
}
