#pragma once
// The modal machinery every form shares: the import dialog and the two
// editors run their handlers through it.
//
// - RunHandler runs a handler as the class library runs an event: an
//   exception that escapes is shown in an error box (it never ends the
//   program unseen); EAbort, the silent exception of a stop, shows nothing.
// - RunButton keeps the modal-result rule of a button: the result is set
//   before the handler, the focused edit is committed first (its exit handler
//   runs, as when a click leaves it), the handler may reset the result, a
//   handler that fails leaves the form open, and the form closes after the
//   handler when the result is not none.
// - A form wires its events from one table (WireEvents): each row names the
//   control, the event and the handler (and a button's modal result). The
//   double clicks and exits of edits are seen by the form's event filter.
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWindow>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Prompts.h"

// The events a row of a form's event table binds, with the class library's
// rule each follows.
enum class TFormEvent {
    Click,        // a button's click: RunButton with the row's modal result
    Toggle,       // a check box's click; setting its state in code runs it too
    Checked,      // a radio button's click: runs when it becomes checked
    Change,       // an edit's change; setting its text in code runs it too
    Select,       // a combo box's choice by the user (setting it in code runs nothing)
    ItemClick,    // a click on an item of a list
    CellDblClick, // a double click on a grid cell
    Trigger,      // a menu item
    DblClick,     // a double click on an edit: runs like a button without a result
    Exit,         // leaving an edit for another control, and a button click while it has the focus
};

class TModalForm : public QDialog {
  public:
    explicit TModalForm(QWidget* parent = nullptr);
    ~TModalForm() override;

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    // Runs the form modally; the modal result it closed with (a form that
    // closed without one was cancelled).
    TModalResult ShowModal();
    // Ends the modal run with this result.
    void CloseModal(TModalResult result);

    template <class F> void RunHandler(F&& handler);
    template <class F> void RunButton(TModalResult result, F&& handler);
    // The class library's error box for an exception that leaves a handler.
    void ShowException(const std::exception& e);

    // Escape and the close box cancel the form.
    void reject() override;

    // Window position as stored: the frame's top left corner. Placing keeps
    // the whole frame on the screen that holds the corner (else the primary
    // screen), within its available area. A window on the screen is placed
    // by its frame once the window manager has reported the frame: until
    // then the frame's size is not known, and a form placed from its show
    // handler would put its client area where the frame belongs.
    QPoint WindowPosition() const;
    void PlaceWindow(int Left, int Top);
    // Whether the form has been on the screen: a form that never was has no
    // position of its own to store.
    bool WasShown() const { return FWasShown; }

  protected:
    // One row of a form's event table. A row without a handler only sets
    // its button's modal result.
    template <class TForm> struct TEventRow {
        QObject* Control;
        TFormEvent Event;
        void (TForm::*Handler)(QObject*);
        TModalResult Result = mrNone;
    };
    // Connects each row's control to its handler (the control is the sender).
    template <class TForm> void WireEvents(std::initializer_list<TEventRow<TForm>> Rows);

    // Before a button's handler: runs the exit handler of the edit that has
    // the focus (a form may commit more than its Exit rows).
    virtual void CommitFocusedEdit();

    // Runs the DblClick and Exit rows; a form that filters more events calls
    // this for the events it leaves alone.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A position placed before the window was shown is applied here.
    void showEvent(QShowEvent* event) override;

    // The frame's margins around the client area, once the window manager
    // has reported them for the window on the screen (which it has done by
    // the time the window is exposed); none before.
    virtual std::optional<QMargins> KnownFrameMargins() const;
    // The window manager may have reported the frame: a placement waiting
    // for it is applied.
    void FrameMayBeKnown();

    TModalResult FModalResult = mrNone;

  private:
    struct TBoundEvent {
        QObject* Control;
        TFormEvent Event;
        std::function<void()> Run;
    };
    void Bind(QObject* Control, TFormEvent Event, TModalResult Result, std::function<void()> Run);
    const TBoundEvent* FindFiltered(const QObject* Control, TFormEvent Event) const;
    void ApplyPlacement(const QMargins& Frame);
    // Watches the window for its exposure, when the frame becomes known.
    void WatchWindow();

    // The DblClick and Exit rows, which have no signal of their own.
    std::vector<TBoundEvent> FFilteredEvents;
    // The frame position PlaceWindow was given, until it is applied.
    std::optional<QPoint> FPlacement;
    bool FWasShown = false;
    // The window whose exposure is watched, and the watcher.
    QPointer<QWindow> FWatchedWindow;
    QObject* FWindowWatch = nullptr;
};

template <class F> void TModalForm::RunHandler(F&& handler) {
    try {
        handler();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

template <class F> void TModalForm::RunButton(TModalResult result, F&& handler) {
    FModalResult = result;
    CommitFocusedEdit();
    bool failed = false;
    RunHandler([&] {
        try {
            handler();
        } catch (...) {
            failed = true;
            throw;
        }
    });
    // A handler that failed leaves the form open.
    if (failed) FModalResult = mrNone;
    if (FModalResult != mrNone) CloseModal(FModalResult);
}

template <class TForm> void TModalForm::WireEvents(std::initializer_list<TEventRow<TForm>> Rows) {
    TForm* form = static_cast<TForm*>(this);
    for (const TEventRow<TForm>& row : Rows) {
        std::function<void()> run = [] {};
        if (row.Handler)
            run = [form, control = row.Control, handler = row.Handler] { (form->*handler)(control); };
        Bind(row.Control, row.Event, row.Result, std::move(run));
    }
}
