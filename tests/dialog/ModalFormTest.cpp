// The modal machinery the import dialog and the editors share: the button
// rule, the error box, the silent stop, the event table's edits, and the
// import dialog's controls named as they are made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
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
#include <QTimer>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog/ModalForm.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

// A form with one edit (exit and double click), one check box and buttons
// whose handlers succeed, fail or stop.
class TProbeForm : public TModalForm {
  public:
    TProbeForm() {
        Edit = new QLineEdit(this);
        Other = new QLineEdit(this);
        Box = new QCheckBox(this);
        Ok = new QPushButton(this);
        Fail = new QPushButton(this);
        Stop = new QPushButton(this);
        Cancel = new QPushButton(this);
        using F = TProbeForm;
        using enum TFormEvent;
        WireEvents<F>({
            {Edit, Exit, &F::EditExit},
            {Edit, DblClick, &F::EditDblClick},
            {Box, Toggle, &F::BoxClick},
            {Ok, Click, &F::OkClick, mrOk},
            {Fail, Click, &F::FailClick, mrOk},
            {Stop, Click, &F::StopClick, mrOk},
            {Cancel, Click, nullptr, mrCancel},
        });
    }
    void EditExit(QObject*) { Log.push_back("exit"); }
    void EditDblClick(QObject*) {
        Log.push_back("dblclick, result " + std::to_string(ModalResult()));
        SetModalResult(mrOk); // a handler may set a result: the form then closes
    }
    void BoxClick(QObject*) { Log.push_back(Box->isChecked() ? "checked" : "unchecked"); }
    void OkClick(QObject*) { Log.push_back("ok, result " + std::to_string(ModalResult())); }
    void FailClick(QObject*) { throw std::runtime_error("the handler failed"); }
    void StopClick(QObject*) {
        Log.push_back("stop");
        throw EAbort();
    }

    QLineEdit *Edit, *Other;
    QCheckBox* Box;
    QPushButton *Ok, *Fail, *Stop, *Cancel;
    std::vector<std::string> Log;
};

// A form whose window manager reports the frame when the test says so.
class TFramedForm : public TModalForm {
  public:
    TFramedForm() { resize(300, 200); }
    void Report(const QMargins& frame) {
        Frame = frame;
        FrameMayBeKnown();
    }
    std::optional<QMargins> Frame;

  protected:
    std::optional<QMargins> KnownFrameMargins() const override { return Frame; }
};

class ModalFormTest : public ::testing::Test {
  protected:
    void Show() {
        Form.show();
        QApplication::setActiveWindow(&Form);
        Form.Edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Form.Edit);
    }
    ScopedPrompts Prompts;
    TProbeForm Form;
};

} // namespace

TEST_F(ModalFormTest, AButtonCommitsTheFocusedEditThenRunsWithItsResultAndCloses) {
    Show();
    Form.Ok->click();
    EXPECT_EQ(Form.Log, (std::vector<std::string>{"exit", "ok, result " + std::to_string(mrOk)}));
    EXPECT_EQ(Form.ModalResult(), mrOk);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(ModalFormTest, AFailingHandlerShowsItsMessageAndKeepsTheFormOpen) {
    Show();
    Prompts->ExpectMessage(mrOk, "the handler failed", mtError);
    Form.Fail->click();
    EXPECT_EQ(Form.ModalResult(), mrNone);
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(ModalFormTest, AStopIsSilentAndKeepsTheFormOpen) {
    Show();
    Form.Stop->click(); // no error box: the scripted prompts expect none
    EXPECT_EQ(Form.Log, (std::vector<std::string>{"exit", "stop"}));
    EXPECT_EQ(Form.ModalResult(), mrNone);
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(ModalFormTest, EditEventsFromTheTable) {
    Show();
    // Leaving the edit for another control runs its exit handler; a double
    // click runs like a button without a result.
    Form.Other->setFocus();
    EXPECT_EQ(Form.Log, (std::vector<std::string>{"exit"}));
    Form.Log.clear();
    QTest::mouseDClick(Form.Edit, Qt::LeftButton);
    EXPECT_EQ(Form.Log, (std::vector<std::string>{"exit", "dblclick, result " + std::to_string(mrNone)}));
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(Form.ModalResult(), mrOk);

    // Setting a check box in code runs its handler when the state changes.
    Form.Log.clear();
    Form.Box->setChecked(true);
    Form.Box->setChecked(true);
    Form.Box->setChecked(false);
    EXPECT_EQ(Form.Log, (std::vector<std::string>{"checked", "unchecked"}));
}

TEST_F(ModalFormTest, ShowModalEndsWithTheButtonsResultOrCancel) {
    QTimer::singleShot(0, &Form, [this] { Form.Cancel->click(); });
    EXPECT_EQ(Form.ShowModal(), mrCancel);
    QTimer::singleShot(0, &Form, [this] { Form.Ok->click(); });
    EXPECT_EQ(Form.ShowModal(), mrOk);
    // Escape (or the close box) cancels; a form closed without a result was cancelled too.
    QTimer::singleShot(0, &Form, [this] { QTest::keyClick(&Form, Qt::Key_Escape); });
    EXPECT_EQ(Form.ShowModal(), mrCancel);
    QTimer::singleShot(0, &Form, [this] { Form.done(QDialog::Accepted); });
    EXPECT_EQ(Form.ShowModal(), mrCancel);
}

TEST(ModalFormPlacement, AFormPlacedBeforeItsFrameIsKnownIsPlacedByTheFrameOnceReported) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.topLeft() + QPoint(40, 30);
    const QMargins frame(2, 21, 2, 2); // borders and a title bar
    // Placed from the show handler, before the window manager has framed the
    // window: the frame, not the client area, goes to the stored corner, so
    // that storing and placing again never moves the form.
    QPoint stored = corner;
    for (int session = 0; session < 3; ++session) {
        TFramedForm form;
        form.show();
        form.PlaceWindow(stored.x(), stored.y());
        form.Report(frame);
        EXPECT_EQ(form.geometry().topLeft(), corner + QPoint(2, 21)) << session;
        stored = form.WindowPosition();
        EXPECT_EQ(stored, corner) << session;
    }
    // A frame known already places at once; near the screen's edge the whole
    // frame is kept on it.
    TFramedForm form;
    form.show();
    form.Report(frame);
    form.PlaceWindow(area.right() - 10, area.bottom() - 10);
    EXPECT_EQ(form.geometry().bottomRight(), area.bottomRight() - QPoint(2, 2));
    EXPECT_EQ(form.WindowPosition(), area.bottomRight() + QPoint(1, 1) - QPoint(304, 223));
}

TEST_F(DialogTest, ControlsCarryTheirNames) {
    TIdfImportFormV4& f = *Form;
    const std::vector<std::pair<QWidget*, const char*>> controls = {
        {f.PageControl1, "PageControl1"},
        {f.TabSheet2, "TabSheet2"},
        {f.StatusTab, "StatusTab"},
        {f.ProgressBar1, "ProgressBar1"},
        {f.StopButton, "StopButton"},
        {f.BoardFilePathEdit, "BoardFilePathEdit"},
        {f.AssemblyDirCb, "AssemblyDirCb"},
        {f.ImportButton, "ImportButton"},
        {f.LibSearchPathCombobox, "LibSearchPathCombobox"},
        {f.HeightGrid, "HeightGrid"},
        {f.NonPlatedOtherCB, "NonPlatedOtherCB"},
        {f.HoleFilterGb, "HoleFilterGb"},
        {f.LessThanRB, "LessThanRB"},
        {f.DoVias, "DoVias"},
        {f.SelectedPackageNamesCheckListBox, "SelectedPackageNamesCheckListBox"},
        {f.Label13, "Label13"},
        {f.Via, "Via"},
        {f.ViaKeepoutName, "ViaKeepoutName"},
        {f.ErrorRadioButton, "ErrorRadioButton"},
        {f.LibMemo, "LibMemo"},
    };
    for (const auto& [control, name] : controls)
        EXPECT_EQ(f.findChild<QWidget*>(name), control) << name;
    // No name is given twice.
    std::set<QString> names;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        EXPECT_TRUE(names.insert(w->objectName()).second) << w->objectName().toStdString();
    }
}

TEST_F(DialogTest, AButtonCommitsTheAssemblyEditBeforeItsHandler) {
    ShowWith(*Form, "board.emn");
    Form->AssemblyDirCb->setChecked(false);
    Form->SetActivePage(0);
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Form->AssemblyPathEdit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Form->AssemblyPathEdit);
    Form->AssemblyPathEdit->setText(QString::fromStdString(Dir.Path() + "assembly"));
    Form->AllHolesCbButton->click();
    EXPECT_EQ(Form->AssemblyPathEdit->text().toStdString(), Dir.Path() + "assembly/");
}

TEST_F(DialogTest, TheWindowComesBackWhereItWasAndOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Reg.SetIntegerInRegistry("ImportFormLeft", area.left() + 40);
    Reg.SetIntegerInRegistry("ImportFormTop", area.top() + 30);
    // Three sessions: each stores the frame position it was placed at.
    for (int session = 0; session < 3; ++session) {
        auto form = NewForm();
        ShowWith(*form, "board.emn");
        form->show();
        EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(area.left() + 40, area.top() + 30)) << session;
        form->SetRegSettings();
        EXPECT_EQ(Reg.GetIntegerFromRegistry("ImportFormLeft"), area.left() + 40);
        EXPECT_EQ(Reg.GetIntegerFromRegistry("ImportFormTop"), area.top() + 30);
    }
    // A position off today's screens is brought back onto the primary one
    // once the frame is known.
    for (const QPoint stored : {QPoint(-4000, 9000), QPoint(area.right() - 10, area.bottom() - 10)}) {
        Reg.SetIntegerInRegistry("ImportFormLeft", stored.x());
        Reg.SetIntegerInRegistry("ImportFormTop", stored.y());
        auto form = NewForm();
        ShowWith(*form, "board.emn");
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(area.contains(form->frameGeometry())) << stored.x() << "," << stored.y();
    }
}
