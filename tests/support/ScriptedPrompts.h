#pragma once
// Prompts for tests: every question is answered from a queue the test fills
// beforehand. A prompt that the queue does not expect (or of another kind, or
// whose text lacks the expected part) fails the running test; answers left
// over when the object goes fail it too. Everything shown is recorded.
//
//   ScopedPrompts prompts;              // installs a ScriptedPrompts
//   prompts->ExpectMessage(mrYes, "Copy to Clipboard?");
//   ShowTextAndOfferCopy("x");
//   EXPECT_EQ(prompts->History().size(), 1u);
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompts.h"

class ScriptedPrompts : public IPrompts {
  public:
    enum class TKind { Message, ShowMessage, Input, OpenFile, SaveFile, SelectFolder, Colour };
    static std::string KindName(TKind kind);

    // What a prompt showed.
    struct TShown {
        TKind Kind = TKind::Message;
        std::string Text; // message text, input prompt, folder caption
        std::string Caption;
        TMsgDlgType Type = mtCustom;
        TMsgDlgButtons Buttons;
        TFileDialogOptions Options; // file dialogs
        std::string Value;          // input box: the value offered; folder: the root
        TColor Colour = 0;
    };

    // The answer to one prompt.
    struct TAnswer {
        TModalResult Result = mrNone;
        bool Ok = false;
        std::string Text;
        std::optional<std::string> File;
        std::optional<TColor> Colour;
    };
    using THandler = std::function<TAnswer(const TShown&)>;

    ScriptedPrompts() = default;
    ~ScriptedPrompts() override;

    // A message box answered with `answer`; when given, the text must contain
    // `textPart` and the type must match.
    ScriptedPrompts& ExpectMessage(TModalResult answer, const std::string& textPart = "",
                                   std::optional<TMsgDlgType> type = std::nullopt);
    ScriptedPrompts& ExpectShowMessage(const std::string& textPart = "");
    // An input box: OK with `value`, or cancelled.
    ScriptedPrompts& ExpectInput(bool ok, const std::string& value = "", const std::string& promptPart = "");
    ScriptedPrompts& ExpectOpenFile(std::optional<std::string> file);
    ScriptedPrompts& ExpectSaveFile(std::optional<std::string> file);
    ScriptedPrompts& ExpectSelectFolder(const std::string& folder);
    ScriptedPrompts& ExpectColour(std::optional<TColor> colour);
    // Any prompt of this kind, answered by a function (which may check more).
    ScriptedPrompts& Expect(TKind kind, THandler handler);

    const std::vector<TShown>& History() const { return FHistory; }
    int Remaining() const { return static_cast<int>(FQueue.size()); }
    // Drops the answers not used (so the destructor does not complain).
    void ClearExpectations() { FQueue.clear(); }
    // The destructor fails the test when answers are left (default on).
    void SetFailOnUnused(bool fail) { FFailOnUnused = fail; }

    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    std::optional<std::string> OpenFile(const TFileDialogOptions& options) override;
    std::optional<std::string> SaveFile(const TFileDialogOptions& options) override;
    std::string SelectFolder(const std::string& caption, const std::string& root) override;
    std::optional<TColor> ChooseColour(TColor initial) override;

  private:
    struct TExpectation {
        TKind Kind;
        THandler Handler;
    };
    // Records the prompt and answers it from the queue (failing the test when
    // the queue does not expect it; then `fallback` is the answer).
    TAnswer Answer(const TShown& shown, TAnswer fallback);

    std::deque<TExpectation> FQueue;
    std::vector<TShown> FHistory;
    bool FFailOnUnused = true;
};

// Installs a fresh ScriptedPrompts for its lifetime and restores the prompts
// that were there before.
class ScopedPrompts {
  public:
    ScopedPrompts();
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
    ScriptedPrompts* operator->() { return FPrompts.get(); }
    ScriptedPrompts& operator*() { return *FPrompts; }
    std::shared_ptr<ScriptedPrompts> Get() { return FPrompts; }

  private:
    std::shared_ptr<ScriptedPrompts> FPrompts;
    std::shared_ptr<IPrompts> FPrevious;
};
