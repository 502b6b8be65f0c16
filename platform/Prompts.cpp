/*
 * Routes every dialog call through one process-wide IPrompts held in a function-local shared
 * pointer, and free functions such as MessageDlg, ShowMessage and InputBox forward to it. Until
 * SetPrompts installs another implementation, a fallback writes messages to stderr and declines
 * every question and every file, folder or colour choice. The file also maps buttons to modal
 * results and turns dialog types and results into their identifier names.
 */
#include "platform/Prompts.h"

#include <cstdio>

namespace {

// Used until the program installs real prompts: nobody can answer, so every
// question is declined and the text goes to stderr.
class TNoUserPrompts : public IPrompts {
  public:
    // Picks in the order Cancel, No, OK, and answers mrCancel when none is offered, e.g. Yes+No
    // gives mrNo and Yes alone gives mrCancel; the caption is ignored.
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string&) override {
        std::fprintf(stderr, "[%s] %s\n", MsgDlgTypeName(type).c_str(), text.c_str());
        if (buttons.Contains(mbCancel)) return mrCancel;
        if (buttons.Contains(mbNo)) return mrNo;
        if (buttons.Contains(mbOK)) return mrOk;
        return mrCancel;
    }
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::string SelectFolder(const std::string&, const std::string&) override { return ""; }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
};

std::shared_ptr<IPrompts>& Current() {
    static std::shared_ptr<IPrompts> prompts = std::make_shared<TNoUserPrompts>();
    return prompts;
}

} // namespace

// Maps each button to its matching result; a value outside the enumeration gives mrNone.
TModalResult ModalResultOf(TMsgDlgBtn button) {
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbHelp:
        return mrHelp;
    case mbClose:
        return mrClose;
    }
    return mrNone;
}

std::string MsgDlgTypeName(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "mtWarning";
    case mtError:
        return "mtError";
    case mtInformation:
        return "mtInformation";
    case mtConfirmation:
        return "mtConfirmation";
    case mtCustom:
        return "mtCustom";
    }
    return "mt?";
}

std::string ModalResultName(TModalResult result) {
    switch (result) {
    case mrNone:
        return "mrNone";
    case mrOk:
        return "mrOk";
    case mrCancel:
        return "mrCancel";
    case mrAbort:
        return "mrAbort";
    case mrRetry:
        return "mrRetry";
    case mrIgnore:
        return "mrIgnore";
    case mrYes:
        return "mrYes";
    case mrNo:
        return "mrNo";
    case mrClose:
        return "mrClose";
    case mrHelp:
        return "mrHelp";
    case mrAll:
        return "mrAll";
    case mrNoToAll:
        return "mrNoToAll";
    case mrYesToAll:
        return "mrYesToAll";
    }
    // Unknown results print as "mr" plus their number, e.g. 42 gives "mr42".
    return "mr" + std::to_string(result);
}

IPrompts& Prompts() {
    return *Current();
}

void SetPrompts(std::shared_ptr<IPrompts> prompts) {
    // A null argument reinstalls a fresh fallback rather than leaving the slot empty, so Prompts()
    // always has an object to dereference.
    Current() = prompts ? std::move(prompts) : std::make_shared<TNoUserPrompts>();
}

std::shared_ptr<IPrompts> CurrentPrompts() {
    // Returns shared ownership, so the caller can keep the current prompts alive and hand them
    // back to SetPrompts later.
    return Current();
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    // An empty caption is passed; MessageDlgCaption supplies one.
    return Prompts().MessageDlg(text, type, buttons, std::string());
}

TModalResult MessageDlgCaption(const std::string& caption, const std::string& text, TMsgDlgType type,
                               TMsgDlgButtons buttons) {
    return Prompts().MessageDlg(text, type, buttons, caption);
}

void ShowMessage(const std::string& text) {
    Prompts().ShowMessage(text);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    return Prompts().InputQuery(caption, prompt, value);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
    // The edited value is returned only when InputQuery answers true; otherwise the default comes
    // back even if value was changed, so the fallback's false always yields defaultValue.
    std::string value = defaultValue;
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}
