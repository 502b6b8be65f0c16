#pragma once
// Everything that asks the user something: message boxes, the input box and
// the file, folder and colour choosers. The program talks to the process-wide
// IPrompts (Prompts()); the Qt implementation shows real dialogs, tests put a
// scripted one in its place (tests/support/ScriptedPrompts.h).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "platform/Graphics.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// A set of buttons: TMsgDlgButtons{mbYes, mbNo}.
class TMsgDlgButtons {
  public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons)
            FBits |= 1u << b;
    }
    constexpr TMsgDlgButtons(TMsgDlgBtn b) : FBits(1u << b) {}
    constexpr bool Contains(TMsgDlgBtn b) const { return (FBits >> b) & 1u; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TMsgDlgButtons operator+(TMsgDlgBtn b) const {
        TMsgDlgButtons r = *this;
        r.FBits |= 1u << b;
        return r;
    }
    constexpr bool operator==(const TMsgDlgButtons& o) const { return FBits == o.FBits; }
    constexpr uint32_t Bits() const { return FBits; }

  private:
    uint32_t FBits = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Modal results (also used by the forms).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;
constexpr TModalResult mrHelp = 9;
constexpr TModalResult mrAll = 12;
constexpr TModalResult mrNoToAll = 13;
constexpr TModalResult mrYesToAll = 14;

// The modal result of a button.
TModalResult ModalResultOf(TMsgDlgBtn button);
// Readable names for logs and test failures ("mtError", "mbYes", "mrNo").
std::string MsgDlgTypeName(TMsgDlgType type);
std::string ModalResultName(TModalResult result);

// File dialogs. Filter in the class library's form:
// "IDF board files (*.emn;*.brd)|*.emn;*.brd|All files (*.*)|*.*".
struct TFileDialogOptions {
    std::string Title;
    std::string InitialDir;
    std::string FileName; // proposed name
    std::string Filter;
    int FilterIndex = 1;         // 1-based, as the class library counts
    std::string DefaultExt;      // without the dot, added when the name has none
    bool FileMustExist = true;   // open dialogs
    bool OverwritePrompt = true; // save dialogs
};

class IPrompts {
  public:
    virtual ~IPrompts() = default;
    // A message box with an icon of the type and the buttons; `caption`
    // empty means the type's standard caption ("Warning", "Error",
    // "Information", "Confirm", or the program's title for mtCustom).
    virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                    const std::string& caption) = 0;
    // A plain box with the text and an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // An input box; true and the entered text in `value` on OK.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    virtual std::optional<std::string> OpenFile(const TFileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFile(const TFileDialogOptions& options) = 0;
    // The chosen folder, "" when cancelled.
    virtual std::string SelectFolder(const std::string& caption, const std::string& root) = 0;
    virtual std::optional<TColor> ChooseColour(TColor initial) = 0;

    // Convenience: no caption.
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
        return MessageDlg(text, type, buttons, std::string());
    }
};

// The process-wide prompts. Until SetPrompts is called this is a refusing
// implementation that answers every question with Cancel/No and writes the
// text to stderr (so nothing blocks where no user can answer).
IPrompts& Prompts();
// nullptr restores the default.
void SetPrompts(std::shared_ptr<IPrompts> prompts);
std::shared_ptr<IPrompts> CurrentPrompts();

// Free-function shorthands through Prompts().
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
TModalResult MessageDlgCaption(const std::string& caption, const std::string& text, TMsgDlgType type,
                               TMsgDlgButtons buttons);
void ShowMessage(const std::string& text);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The entered text, or `defaultValue` when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
