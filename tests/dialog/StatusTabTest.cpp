// The Status tab as a user meets it: the Warning view and the end-of-run
// count of warnings, and a real double click on an error line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

#include <string>

#include "dialog/OptionsRules.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

std::string Text(const QPlainTextEdit* memo) {
    return memo->toPlainText().toStdString();
}

} // namespace

TEST(ErrorPosition, TheBlankDelimitedPositionUnderAColumn) {
    struct Case {
        const char* line;
        int column;
        const char* position;
        int lineNumber;
    };
    const Case cases[] = {
        {"Exception : BOARD_OUTLINE>Line:5 | List index out of bounds (1)", 14,
         "Exception : BOARD_OUTLINE>Line:5", 5},
        {"Exception : BOARD_OUTLINE>Line:5 | List index out of bounds (1)", 31,
         "Exception : BOARD_OUTLINE>Line:5", 5},
        // Written with a blank: either half finds the whole position.
        {"ELECTRICAL> Line:12 thickness is zero", 2, "ELECTRICAL> Line:12", 12},
        {"ELECTRICAL> Line:12 thickness is zero", 14, "ELECTRICAL> Line:12", 12},
        {"Library file : ELECTRICAL | Package Name: CAP0805>Line:20 thickness is zero", 50,
         "Library file : ELECTRICAL | Package Name: CAP0805>Line:20", 20},
        // Not on a position.
        {"ELECTRICAL> Line:12 thickness is zero", 22, "", -1},
        {"ELECTRICAL> Line:12", 11, "", -1},
        {"Line:4 alone", 1, "", -1},
        {"x", 5, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.column));
        const std::string position = OptionsRules::ErrorPositionAt(c.line, c.column);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(OptionsRules::ErrorPositionLine(position), c.lineNumber);
    }
    // The page: the library for a library section or the library file, else the board.
    EXPECT_EQ(OptionsRules::PageForErrorSelection("Exception : ELECTRICAL> Line:4"), 7);
    EXPECT_EQ(OptionsRules::PageForErrorSelection("Library file : MECHANICAL | Package Name: X>Line:9"), 7);
    EXPECT_EQ(OptionsRules::PageForErrorSelection("Exception : PLACEMENT>Line:9"), 6);
}

TEST_F(DialogTest, WarningsHaveAViewAndAreCountedAtTheEndOfARun) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    ASSERT_EQ(f.FImportIDF->FErrorLog.Count(), 0);
    f.FImportIDF->FWarningLog.Clear(); // the fixture's own warning goes
    f.FImportIDF->FWarningLog.Add("Overlapping hole co-ord : 10.000, 5.000");
    f.FImportIDF->FWarningLog.Add("Feature contains overlapping holes : PlatedPinHoles");
    Prompts->ExpectMessage(mrOk,
                           "Import Completed Without Errors\n\r"
                           "2 warnings: see the Warning view of the Status tab.",
                           mtInformation);
    f.AdviseErrorsOrCloseExt(false, false);
    EXPECT_EQ(f.ActivePageIndex(), 5);

    f.WarningRadioButton->click();
    EXPECT_FALSE(f.SummaryRadioButton->isChecked());
    EXPECT_EQ(Text(f.LogMemo), "Overlapping hole co-ord : 10.000, 5.000\n"
                               "Feature contains overlapping holes : PlatedPinHoles");
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(
        QString::fromStdString(std::string(VORNIX_BINARY_DIR) + "/dialog_status_warnings.png")));

    // With errors the warning box keeps its text and adds the same line; a
    // run without warnings says nothing of them.
    f.FImportIDF->FErrorLog.Add("Part Feature error");
    Prompts->ExpectMessage(
        mrOk,
        "There were errors during the Import process.\n\rGo to the Status tab for details.\n\r"
        "2 warnings: see the Warning view of the Status tab.",
        mtWarning);
    f.AdviseErrorsOrCloseExt(false, false);
    f.FImportIDF->FErrorLog.Clear();
    f.FImportIDF->FWarningLog.Clear();
    Prompts->Expect(ScriptedPrompts::TKind::Message, [](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Text, "Import Completed Without Errors");
        ScriptedPrompts::TAnswer answer;
        answer.Result = mrOk;
        return answer;
    });
    f.AdviseErrorsOrCloseExt(false, false);
}

TEST_F(DialogTest, ARealDoubleClickOnAnErrorLineOpensTheFileAtThatLine) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    f.show();
    f.SetActivePage(5);
    f.ErrorRadioButton->setChecked(true);
    f.LogMemo->setPlainText("Exception : BOARD_OUTLINE>Line:3 | a fault\n"
                            "ELECTRICAL> Line:2 thickness is zero");
    QCoreApplication::processEvents();
    auto doubleClickAt = [&](int block, int column) {
        QTextCursor c(f.LogMemo->document()->findBlockByNumber(block));
        c.setPosition(c.position() + column);
        const QPoint at = f.LogMemo->cursorRect(c).center() + QPoint(2, 0);
        QTest::mouseDClick(f.LogMemo->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };

    // On "Line" of the board position: the Board tab, its third line selected.
    doubleClickAt(0, 27);
    ASSERT_EQ(f.ActivePageIndex(), 6);
    const QTextCursor board = f.BrdMemo->textCursor();
    EXPECT_EQ(board.blockNumber(), 2);
    EXPECT_EQ(board.selectedText().toStdString(), f.FImportIDF->FBoardStrings[2]);

    // On the section word of a library position written with a blank.
    f.SetActivePage(5);
    f.PageControl1Change(f.PageControl1);
    f.LogMemo->setPlainText("Exception : BOARD_OUTLINE>Line:3 | a fault\n"
                            "ELECTRICAL> Line:2 thickness is zero");
    doubleClickAt(1, 3);
    ASSERT_EQ(f.ActivePageIndex(), 7);
    EXPECT_EQ(f.LibMemo->textCursor().blockNumber(), 1);
}
