// The Qt message box: buttons, icons, captions and the answer, driven
// headless by pressing a button once the box is up.
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/qt/QtPrompts.h"

namespace {

// Runs `act` on the modal widget as soon as the nested loop shows it.
void WhenModal(std::function<void(QWidget*)> act) {
    // The timer has no parent and polls every 5 ms. Its ticks run inside the nested loop of the
    // modal call, which is why WhenModal is called before that call blocks.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            // The timer is released with deleteLater rather than delete, because it is still
            // emitting the signal that runs this slot.
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text) {
    // Button texts may carry '&' mnemonic markers, so these are stripped before comparing; the
    // result is nullptr when no button matches.
    for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text) return b;
    return nullptr;
}

TEST(QtPrompts, MessageBoxShowsTheButtonsAndAnswersTheOnePressed) {
    TQtPrompts prompts;
    std::string title, text;
    int count = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle().toStdString();
        text = box->text().toStdString();
        icon = box->icon();
        count = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    // mtError maps to the "Error" caption and the Critical icon, and mbYesNo maps to exactly two
    // buttons.
    EXPECT_EQ(prompts.MessageDlg("Assign again?", mtError, mbYesNo), mrNo);
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Assign again?");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(count, 2);
}

TEST(QtPrompts, CaptionCustomButtonAndEscape) {
    TQtPrompts prompts;
    std::string title;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle().toStdString();
        ButtonWithText(box, "All")->click();
    });
    // The fourth argument replaces the default caption, and mbAll shows a button labelled "All".
    EXPECT_EQ(prompts.MessageDlg("Replace?", mtConfirmation, TMsgDlgButtons{mbYes, mbAll, mbCancel},
                                 "Path List File Exists"),
              mrAll);
    EXPECT_EQ(title, "Path List File Exists");

    // With Yes, No and Cancel shown, the box's escape button answers mrCancel.
    WhenModal([&](QWidget* w) { qobject_cast<QMessageBox*>(w)->escapeButton()->click(); });
    EXPECT_EQ(prompts.MessageDlg("Save?", mtWarning, mbYesNoCancel), mrCancel);
}

TEST(QtPrompts, InputBoxReturnsTheTypedText) {
    TQtPrompts prompts;
    WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue("typed");
        dialog->accept();
    });
    std::string value = "start";
    EXPECT_TRUE(prompts.InputQuery("Caption", "Name:", value));
    EXPECT_EQ(value, "typed");

    // A rejected input dialog returns false and leaves the value from the earlier accepted one.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(prompts.InputQuery("Caption", "Name:", value));
    EXPECT_EQ(value, "typed");
}

TEST(QtPrompts, SaveChooserMatchesNamesWithoutRegardToCase) {
    TQtPrompts prompts;
    QDir::Filters filters;
    QStringList nameFilters;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->filter();
        nameFilters = dialog->nameFilters();
        dialog->reject();
    });
    TFileDialogOptions options;
    options.Title = "Save IDF files [*.EMN]";
    // The filter takes the form "description|patterns". The chooser gets both cases of the
    // upper-case pattern and no CaseSensitive flag, so either spelling of the extension matches.
    options.Filter = "IDF Board files (*.emn)|*.EMN";
    EXPECT_FALSE(prompts.SaveFile(options).has_value());
    EXPECT_FALSE(filters.testFlag(QDir::CaseSensitive));
    EXPECT_EQ(nameFilters, QStringList{"IDF Board files (*.EMN *.emn)"});
}

} // namespace

TEST(QtPrompts, ALongTextGoesIntoAScrollableBoxNoTallerThanTheScreen) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "Line " + std::to_string(i) + " of the outline report\n";
    // The report is the text without its last newline, which is what the scrolling view should
    // hold.
    const std::string report = text.substr(0, text.size() - 1);
    // Text after the final '\r' is shown apart as the question, with its trailing space trimmed.
    text += "\rCopy to Clipboard? ";
    ASSERT_TRUE(IsLongMessage(text));
    // Two short lines do not count as long.
    EXPECT_FALSE(IsLongMessage("one line\ntwo lines"));

    const auto box = MakeLongMessageBox(text, mtError, mbYesNo, "");
    box->show();
    // Processing events lets the box lay itself out before its frame is measured against the
    // screen's available area.
    QApplication::processEvents();
    const QRect area = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().height(), area.height());
    EXPECT_LE(box->frameGeometry().width(), area.width());
    auto* view = box->findChild<QPlainTextEdit*>("LongMessageText");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->toPlainText().toStdString(), report);
    auto* question = box->findChild<QLabel*>("LongMessageLastLine");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text().toStdString(), "Copy to Clipboard?");
    // A maximum above zero means the report does not fit, so the view scrolls.
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // A picture of the box is saved in the build folder.
    box->grab().save(QString::fromStdString(std::string(VORNIX_BINARY_DIR) + "/long_message_box.png"));
    box->hide();

    // The buttons answer as in a message box; Escape answers No.
    TQtPrompts prompts;
    // An empty press means pressing Escape instead of a button, and that must answer mrNo.
    for (const auto& [press, expected] : {std::pair{QString("Yes"), mrYes}, std::pair{QString(), mrNo}}) {
        WhenModal([press](QWidget* w) {
            if (press.isEmpty()) {
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            // Buttons are found among the children rather than through QMessageBox, so this works
            // whatever dialog class holds the long message.
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text().remove('&') == press) b->click();
        });
        EXPECT_EQ(prompts.MessageDlg(text, mtError, mbYesNo), expected) << press.toStdString();
    }
}
