// Lengths that the dialog shows rounded to its unit's decimals keep their
// exact value unless the user changes them, and packages with several library
// outlines get one height row per outline.
#include "tests/dialog/DialogTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>

namespace {

// ShowThouBoard writes the thou.emn and thou.emp fixtures under boards/ and opens the first; Entry
// finds the first electrical section with the given part number, and Row finds the height grid row
// whose first column holds name, or -1.
class DialogLengthsTest : public DialogTest {
  protected:
    void ShowThouBoard() {
        Dir.Write("boards/thou.emn", DialogFixtureText("thou.emn"));
        Dir.Write("boards/thou.emp", DialogFixtureText("thou.emp"));
        ShowWith(*Form, "thou.emn");
    }
    TSection* Entry(const std::string& partNumber) {
        for (int i = 0; i < Form->FImportIDF->FSectionList.Count(); ++i) {
            TSection* s = Form->FImportIDF->FSectionList[i].get();
            if (s->FType == stELECTRICAL && s->FPartNumber == partNumber) return s;
        }
        return nullptr;
    }
    int Row(const std::string& name) {
        for (int r = 0; r < Form->HeightGrid->rowCount(); ++r)
            if (Form->HeightGrid->item(r, 0) && Form->HeightGrid->item(r, 0)->text().toStdString() == name)
                return r;
        return -1;
    }
};

TEST_F(DialogLengthsTest, BoardThicknessLeftAsShownKeepsTheFileValue) {
    ShowThouBoard();
    // 63 thou is 1.6002 mm, shown as 1.600 at three decimals; applying the unchanged text keeps
    // 0.16002 cm rather than the rounded 0.16, while typing 1.7 mm gives 0.17 cm.
    const double exact = 63.0 * (0.0254 / 1000) * 100; // 63 thou in centimetres
    EXPECT_EQ(Form->BrdThicknessEdit->text().toStdString(), "1.600");
    Form->UpdateBoardThickness(true);
    EXPECT_DOUBLE_EQ(Form->FImportIDF->FBoardThickness, exact);
    Form->BrdThicknessEdit->setText("1.7");
    Form->UpdateBoardThickness(true);
    EXPECT_DOUBLE_EQ(Form->FImportIDF->FBoardThickness, 0.17);
}

TEST_F(DialogLengthsTest, EachOutlineOfAPackageHasItsOwnHeight) {
    ShowThouBoard();
    // The two outlines of one package get separate rows showing 4.400 and 6.300 mm; applying the
    // grid gives 0.44 and 0.63 cm, and editing only B's cell to 7 changes only B.
    const int a = Row("RECTMM_A"), b = Row("RECTMM_B");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(Form->HeightGrid->item(a, 1)->text().toStdString(), "4.400");
    EXPECT_EQ(Form->HeightGrid->item(b, 1)->text().toStdString(), "6.300");
    Form->ApplyHeightGridToSections();
    EXPECT_DOUBLE_EQ(Entry("A")->FThickness, 0.44);
    EXPECT_DOUBLE_EQ(Entry("B")->FThickness, 0.63);
    Form->HeightGrid->item(b, 1)->setText("7");
    Form->ApplyHeightGridToSections();
    EXPECT_DOUBLE_EQ(Entry("A")->FThickness, 0.44);
    EXPECT_DOUBLE_EQ(Entry("B")->FThickness, 0.7);
}

} // namespace

namespace {

TEST_F(DialogTest, AnUnreadableSettingsFileIsReportedAndKeptAside) {
    // The settings text cannot be parsed; the warning must say so, the import stays enabled, and
    // the bad file is kept beside the settings under a name containing ".bad-".
    Hive.Write("this is not a settings file\r\n[unclosed\r\n");
    Prompts->ExpectMessage(mrOk, "could not be read", mtWarning);
    ShowWith(*Form, "board.emn");
    EXPECT_TRUE(Form->ImportButton->isEnabled());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(Hive.Dir().Path()))
        keptAside = keptAside || entry.path().filename().string().find(".bad-") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

} // namespace
