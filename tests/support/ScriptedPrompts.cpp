/*
 * Answers every modal prompt from a queue of scripted expectations instead of showing it. Each
 * prompt method fills a TShown record and calls Answer. Answer logs the record to the history,
 * takes the front expectation, checks its kind and runs its handler to produce the answer. An
 * empty queue or a kind mismatch records a gtest failure and gives the method's fallback instead.
 * The Expect helpers build those handlers with non-fatal text and type checks, and ScopedPrompts
 * installs a fresh instance for a scope and then restores the previous one.
 */
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

// Readable kind names for the failure messages.
std::string ScriptedPrompts::KindName(TKind kind) {
    switch (kind) {
    case TKind::Message:
        return "message box";
    case TKind::ShowMessage:
        return "plain message";
    case TKind::Input:
        return "input box";
    case TKind::OpenFile:
        return "open-file dialog";
    case TKind::SaveFile:
        return "save-file dialog";
    case TKind::SelectFolder:
        return "folder chooser";
    case TKind::Colour:
        return "colour chooser";
    }
    // Reached only for a kind value outside the enum.
    return "prompt";
}

ScriptedPrompts::~ScriptedPrompts() {
    // Leftover answers fail the test only when FFailOnUnused is set, listed by kind in queue
    // order, e.g. "2 scripted answer(s) never asked for: input box, colour chooser".
    if (FFailOnUnused && !FQueue.empty()) {
        std::string kinds;
        for (const auto& e : FQueue)
            kinds += (kinds.empty() ? "" : ", ") + KindName(e.Kind);
        ADD_FAILURE() << FQueue.size() << " scripted answer(s) never asked for: " << kinds;
    }
}

// Returns *this so expectations can be chained in the order the prompts should come.
ScriptedPrompts& ScriptedPrompts::Expect(TKind kind, THandler handler) {
    FQueue.push_back(TExpectation{kind, std::move(handler)});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::ExpectMessage(TModalResult answer, const std::string& textPart,
                                                std::optional<TMsgDlgType> type) {
    // Arguments are captured by value because the handler runs later. An empty textPart skips the
    // text check and an absent type skips the type check.
    return Expect(TKind::Message, [=](const TShown& s) {
        if (!textPart.empty()) {
            EXPECT_NE(s.Text.find(textPart), std::string::npos)
                << "message box text \"" << s.Text << "\" lacks \"" << textPart << "\"";
        }
        if (type) {
            EXPECT_EQ(MsgDlgTypeName(s.Type), MsgDlgTypeName(*type)) << "message box: " << s.Text;
        }
        TAnswer a;
        a.Result = answer;
        return a;
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectShowMessage(const std::string& textPart) {
    return Expect(TKind::ShowMessage, [=](const TShown& s) {
        if (!textPart.empty()) {
            EXPECT_NE(s.Text.find(textPart), std::string::npos)
                << "message text \"" << s.Text << "\" lacks \"" << textPart << "\"";
        }
        // A plain message needs no answer.
        return TAnswer{};
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectInput(bool ok, const std::string& value,
                                              const std::string& promptPart) {
    // With ok false, InputQuery leaves the caller's value unchanged, whatever value holds.
    return Expect(TKind::Input, [=](const TShown& s) {
        if (!promptPart.empty()) {
            EXPECT_NE(s.Text.find(promptPart), std::string::npos)
                << "input prompt \"" << s.Text << "\" lacks \"" << promptPart << "\"";
        }
        TAnswer a;
        a.Ok = ok;
        a.Text = value;
        return a;
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectOpenFile(std::optional<std::string> file) {
    // The scripted file is handed back as given, nullopt included.
    return Expect(TKind::OpenFile, [=](const TShown&) {
        TAnswer a;
        a.File = file;
        return a;
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectSaveFile(std::optional<std::string> file) {
    return Expect(TKind::SaveFile, [=](const TShown&) {
        TAnswer a;
        a.File = file;
        return a;
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectSelectFolder(const std::string& folder) {
    return Expect(TKind::SelectFolder, [=](const TShown&) {
        TAnswer a;
        // The chosen folder travels in Text, which SelectFolder returns.
        a.Text = folder;
        return a;
    });
}

ScriptedPrompts& ScriptedPrompts::ExpectColour(std::optional<TColor> colour) {
    return Expect(TKind::Colour, [=](const TShown&) {
        TAnswer a;
        a.Colour = colour;
        return a;
    });
}

ScriptedPrompts::TAnswer ScriptedPrompts::Answer(const TShown& shown, TAnswer fallback) {
    // Each prompt is recorded before any check, so the history also holds unexpected and
    // mismatched ones.
    FHistory.push_back(shown);
    if (FQueue.empty()) {
        ADD_FAILURE() << "Unexpected " << KindName(shown.Kind) << ": \"" << shown.Text << "\"";
        return fallback;
    }
    // A mismatched expectation is still used up, so later prompts are matched against the
    // expectations after it.
    TExpectation next = std::move(FQueue.front());
    FQueue.pop_front();
    if (next.Kind != shown.Kind) {
        ADD_FAILURE() << "Expected a " << KindName(next.Kind) << " but got a " << KindName(shown.Kind)
                      << ": \"" << shown.Text << "\"";
        return fallback;
    }
    return next.Handler(shown);
}

TModalResult ScriptedPrompts::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                         const std::string& caption) {
    TShown s;
    s.Kind = TKind::Message;
    s.Text = text;
    s.Caption = caption;
    s.Type = type;
    s.Buttons = buttons;
    TAnswer fallback;
    // An unscripted or mismatched box answers mrCancel.
    fallback.Result = mrCancel;
    TModalResult r = Answer(s, fallback).Result;
    // An answer the box could not give is a fault of the test script or of the code.
    bool possible = false;
    // The answer counts only if one of the box's buttons maps to it through ModalResultOf.
    for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                         mbYesToAll, mbHelp, mbClose})
        if (buttons.Contains(b) && ModalResultOf(b) == r) possible = true;
    // A box with no buttons accepts only mrOk.
    if (buttons.Empty() && r == mrOk) possible = true;
    EXPECT_TRUE(possible) << "answer " << ModalResultName(r) << " is not a button of the box \"" << text
                          << "\"";
    return r;
}

void ScriptedPrompts::ShowMessage(const std::string& text) {
    TShown s;
    s.Kind = TKind::ShowMessage;
    s.Text = text;
    Answer(s, TAnswer{});
}

bool ScriptedPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    TShown s;
    s.Kind = TKind::Input;
    s.Text = prompt;
    s.Caption = caption;
    s.Value = value;
    TAnswer a = Answer(s, TAnswer{});
    // value is overwritten only on an Ok answer.
    if (a.Ok) value = a.Text;
    return a.Ok;
}

std::optional<std::string> ScriptedPrompts::OpenFile(const TFileDialogOptions& options) {
    TShown s;
    s.Kind = TKind::OpenFile;
    s.Text = options.Title;
    s.Options = options;
    return Answer(s, TAnswer{}).File;
}

std::optional<std::string> ScriptedPrompts::SaveFile(const TFileDialogOptions& options) {
    TShown s;
    s.Kind = TKind::SaveFile;
    s.Text = options.Title;
    s.Options = options;
    return Answer(s, TAnswer{}).File;
}

std::string ScriptedPrompts::SelectFolder(const std::string& caption, const std::string& root) {
    TShown s;
    s.Kind = TKind::SelectFolder;
    s.Text = caption;
    s.Value = root;
    return Answer(s, TAnswer{}).Text;
}

std::optional<TColor> ScriptedPrompts::ChooseColour(TColor initial) {
    TShown s;
    s.Kind = TKind::Colour;
    s.Colour = initial;
    return Answer(s, TAnswer{}).Colour;
}

// The instance in force before is kept, so the destructor can put it back.
ScopedPrompts::ScopedPrompts() : FPrompts(std::make_shared<ScriptedPrompts>()), FPrevious(CurrentPrompts()) {
    SetPrompts(FPrompts);
}

ScopedPrompts::~ScopedPrompts() {
    SetPrompts(FPrevious);
}
