#include "dialog/ModalForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <string>

TModalForm::TModalForm(QWidget* parent) : QDialog(parent) {}

TModalForm::~TModalForm() {
    // The window outlives this part of the form while it is torn down: its
    // last events must not reach the form.
    delete FWindowWatch;
}

TModalResult TModalForm::ShowModal() {
    FModalResult = mrNone;
    exec();
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return FModalResult;
}

void TModalForm::CloseModal(TModalResult result) {
    FModalResult = result;
    done(result == mrOk ? QDialog::Accepted : QDialog::Rejected);
}

void TModalForm::reject() {
    CloseModal(mrCancel);
}

QPoint TModalForm::WindowPosition() const {
    if (const std::optional<QMargins> frame = KnownFrameMargins())
        return geometry().topLeft() - QPoint(frame->left(), frame->top());
    return frameGeometry().topLeft();
}

void TModalForm::PlaceWindow(int Left, int Top) {
    FPlacement = QPoint(Left, Top);
    setAttribute(Qt::WA_Moved); // not centred when shown
    if (const std::optional<QMargins> frame = KnownFrameMargins()) {
        ApplyPlacement(*frame);
        return;
    }
    // Until the frame is known the window stands at the position as given;
    // the placement is applied again by the frame once it is reported.
    move(Left, Top);
    WatchWindow();
}

std::optional<QMargins> TModalForm::KnownFrameMargins() const {
    const QWindow* window = windowHandle();
    if (!isVisible() || !window || !window->isExposed()) return std::nullopt;
    return window->frameMargins();
}

void TModalForm::FrameMayBeKnown() {
    if (!FPlacement) return;
    if (const std::optional<QMargins> frame = KnownFrameMargins()) ApplyPlacement(*frame);
}

namespace {

// Sees a window's events for the form without taking part in the form's own
// event filter (which forms extend for their controls' keys and clicks).
class TWindowWatch : public QObject {
  public:
    TWindowWatch(QObject* parent, std::function<void(QEvent::Type)> seen)
        : QObject(parent), FSeen(std::move(seen)) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        FSeen(event->type());
        return false;
    }

  private:
    std::function<void(QEvent::Type)> FSeen;
};

} // namespace

void TModalForm::WatchWindow() {
    QWindow* window = windowHandle();
    if (!window || window == FWatchedWindow) return;
    if (!FWindowWatch)
        FWindowWatch = new TWindowWatch(this, [this](QEvent::Type type) {
            // The window manager has framed and mapped the window by the
            // time it is exposed (the window counts as exposed while the
            // event is delivered); a move may also carry a frame reported late.
            if (type == QEvent::Expose || type == QEvent::Move) FrameMayBeKnown();
        });
    window->installEventFilter(FWindowWatch);
    FWatchedWindow = window;
}

void TModalForm::ApplyPlacement(const QMargins& Frame) {
    if (!FPlacement) return;
    const QPoint corner = *FPlacement;
    FPlacement.reset();
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QSize frameSize = size().grownBy(Frame);
    int left = corner.x(), top = corner.y();
    if (screen) {
        const QRect area = screen->availableGeometry();
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - frameSize.width()));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - frameSize.height()));
    }
    // The client area lies inside the frame by the frame's margins.
    setGeometry(QRect(QPoint(left + Frame.left(), top + Frame.top()), size()));
}

void TModalForm::showEvent(QShowEvent* event) {
    FWasShown = true;
    QDialog::showEvent(event);
    WatchWindow();
    FrameMayBeKnown();
}

void TModalForm::ShowException(const std::exception& e) {
    Prompts().MessageDlg(e.what(), mtError, TMsgDlgButtons{mbOK});
}

namespace {

template <class T> T* ControlAs(QObject* control, const char* kind) {
    auto* typed = qobject_cast<T*>(control);
    if (!typed)
        throw std::logic_error("event table: " + control->objectName().toStdString() + " is not " + kind);
    return typed;
}

} // namespace

void TModalForm::Bind(QObject* Control, TFormEvent Event, TModalResult Result, std::function<void()> Run) {
    switch (Event) {
    case TFormEvent::Click:
        connect(ControlAs<QAbstractButton>(Control, "a button"), &QAbstractButton::clicked, this,
                [this, Result, Run] { RunButton(Result, Run); });
        break;
    case TFormEvent::Toggle:
        connect(ControlAs<QAbstractButton>(Control, "a check box"), &QAbstractButton::toggled, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::Checked:
        connect(ControlAs<QAbstractButton>(Control, "a radio button"), &QAbstractButton::toggled, this,
                [this, Run](bool checked) {
                    if (checked) RunHandler(Run);
                });
        break;
    case TFormEvent::Change:
        connect(ControlAs<QLineEdit>(Control, "an edit"), &QLineEdit::textChanged, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::Select:
        connect(ControlAs<QComboBox>(Control, "a combo box"), &QComboBox::activated, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::ItemClick:
        connect(ControlAs<QListWidget>(Control, "a list"), &QListWidget::itemClicked, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::CellDblClick:
        connect(ControlAs<QTableWidget>(Control, "a grid"), &QTableWidget::cellDoubleClicked, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::Trigger:
        connect(ControlAs<QAction>(Control, "a menu item"), &QAction::triggered, this,
                [this, Run] { RunHandler(Run); });
        break;
    case TFormEvent::DblClick:
    case TFormEvent::Exit:
        FFilteredEvents.push_back({Control, Event, std::move(Run)});
        Control->installEventFilter(this);
        break;
    }
}

const TModalForm::TBoundEvent* TModalForm::FindFiltered(const QObject* Control, TFormEvent Event) const {
    for (const TBoundEvent& bound : FFilteredEvents)
        if (bound.Control == Control && bound.Event == Event) return &bound;
    return nullptr;
}

void TModalForm::CommitFocusedEdit() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this) return;
    if (const TBoundEvent* exit = FindFiltered(focused, TFormEvent::Exit)) RunHandler(exit->Run);
}

bool TModalForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (const TBoundEvent* dblClick = FindFiltered(watched, TFormEvent::DblClick)) {
            RunButton(mrNone, dblClick->Run);
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // Leaving the edit for another control runs its exit handler; the
        // window losing the focus (another window, a menu) does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !isVisible()) break;
        if (const TBoundEvent* exit = FindFiltered(watched, TFormEvent::Exit)) RunHandler(exit->Run);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
