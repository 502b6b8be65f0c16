#pragma once
// The small base of the modal editors: handlers run through RunHandler, which
// shows anything they throw in an error box (an exception never ends the
// program unseen), and buttons keep the class library's modal-result rule
// (the result is set before the handler, which may reset it; the form closes
// after the handler when the result is not none).
#include <QDialog>
#include <exception>
#include <string>

#include "platform/Prompts.h"

class TModalForm : public QDialog {
  public:
    explicit TModalForm(QWidget* parent = nullptr) : QDialog(parent) {}

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    // Runs the form modally; the modal result it closed with.
    TModalResult ShowModal() {
        FModalResult = mrNone;
        exec();
        return FModalResult;
    }

  protected:
    template <class F> void RunHandler(F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            Prompts().MessageDlg(e.what(), mtError, TMsgDlgButtons{mbOK});
        }
    }
    template <class F> void RunButton(TModalResult result, F&& handler) {
        FModalResult = result;
        bool failed = false;
        RunHandler([&] {
            try {
                handler();
            } catch (...) {
                failed = true;
                throw;
            }
        });
        if (failed) FModalResult = mrNone;
        if (FModalResult != mrNone) done(FModalResult == mrOk ? QDialog::Accepted : QDialog::Rejected);
    }
    void reject() override {
        FModalResult = mrCancel;
        QDialog::reject();
    }

    TModalResult FModalResult = mrNone;
};
