// The replaceable services and the prompts' defaults.
#include <gtest/gtest.h>

#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Version.h"
#include "platform/qt/QtPrompts.h"
#include "tests/support/TestServices.h"

namespace {

// Each block makes a scoped double first, so the global calls that follow inside the same braces
// reach it. The braces end each double's scope before the next one is made.
TEST(Services, DoublesAreInstalledAndRemoved) {
    {
        ScopedClipboard clipboard;
        Clipboard().SetText("x");
        EXPECT_EQ(clipboard->GetText(), "x");
    }
    {
        NoSleep noSleep;
        // The double adds up the requested delays: 500 and 20 give the 520 checked below.
        Sleep(500);
        Sleep(20);
        EXPECT_EQ(noSleep.TotalMs(), 520);
    }
    {
        ScopedBusyCursor cursor;
        SetBusyCursor(true);
        SetBusyCursor(false);
        // History keeps every call in order, so turning the cursor on and then off gives {true,
        // false}, and the state read back afterwards is off.
        EXPECT_EQ(cursor->History(), (std::vector<bool>{true, false}));
        EXPECT_FALSE(IsBusyCursor());
    }
    {
        ScopedMessagePump pump;
        int stops = 0;
        // The callback runs on each pump, so one ProcessMessages call leaves both the double's
        // count and the lambda's counter at 1.
        pump->SetOnPump([&] { ++stops; });
        ProcessMessages();
        EXPECT_EQ(pump->Count(), 1);
        EXPECT_EQ(stops, 1);
    }
}

TEST(Services, DefaultsAreHeadless) {
    // No Qt services installed: the clipboard keeps its text, the help viewer
    // says why it shows nothing, the cursor and the pump do nothing.
    Clipboard().SetText("kept");
    EXPECT_EQ(Clipboard().GetText(), "kept");
    TempDir dir;
    ScopedPrompts prompts;
    // Both messages are scripted in order, with a fragment of the expected text. The first is for
    // the file that does not exist, the second for the file that exists but still shows nothing.
    prompts->ExpectMessage(mrOk, "is missing", mtError).ExpectMessage(mrOk, "could not be opened", mtError);
    EXPECT_FALSE(HelpViewer().ShowHelp(dir.File("none.chm"), 0));
    EXPECT_FALSE(HelpViewer().ShowHelp(dir.Write("there.chm", "help"), 0));
    // Zero remaining proves that both error messages were actually shown.
    EXPECT_EQ(prompts->Remaining(), 0);
    // Without a Qt cursor the state is still remembered. It is turned off again so that later
    // tests start with the cursor off.
    SetBusyCursor(true);
    EXPECT_TRUE(IsBusyCursor());
    SetBusyCursor(false);
    // With no pump installed this call only has to return.
    ProcessMessages();
}

TEST(Services, ProgramFileAndVersion) {
    const std::string exe = ProgramFileName();
    // Only the last '/'-separated part of the name is compared, so the test does not depend on
    // where the binary is built.
    EXPECT_EQ(exe.substr(exe.rfind('/') + 1), "test_platform");
    // The override is 309 characters long, which checks that a long path is kept whole.
    const std::string longPath = "/" + std::string(300, 'x') + "/program";
    SetProgramFileName(longPath);
    EXPECT_EQ(ProgramFileName(), longPath);
    // An empty name clears the override, so the real executable path from the first call comes
    // back.
    SetProgramFileName("");
    EXPECT_EQ(ProgramFileName(), exe);
    EXPECT_EQ(ProgramVersionString(), VORNIX_IDF_VERSION_STRING);
    // The string must be exactly major.minor.patch built from the three numeric parts.
    EXPECT_EQ(ProgramVersionString(), std::to_string(ProgramVersionMajor()) + "." +
                                          std::to_string(ProgramVersionMinor()) + "." +
                                          std::to_string(ProgramVersionPatch()));
}

TEST(Services, EnvironmentLookups) {
    ScopedEnv set("VORNIX_TEST_VAR", "value");
    EXPECT_EQ(GetEnv("VORNIX_TEST_VAR"), "value");
    // The second guard unsets the variable while the first guard is still alive. An unset variable
    // reads as an empty string.
    ScopedEnv unset("VORNIX_TEST_VAR", nullptr);
    EXPECT_EQ(GetEnv("VORNIX_TEST_VAR"), "");
    EXPECT_FALSE(HasEnv("VORNIX_TEST_VAR"));
}

TEST(Prompts, ScriptedAnswersAndRecords) {
    ScopedPrompts prompts;
    // The answers are queued in the order of the calls below. "Overwrite" is only part of the
    // message "Overwrite file?", and the message type must match too.
    prompts->ExpectMessage(mrNo, "Overwrite", mtConfirmation)
        .ExpectInput(true, "typed", "Name")
        .ExpectOpenFile(std::string("/x/board.emn"))
        .ExpectSelectFolder("/chosen")
        .ExpectColour(clRed);
    EXPECT_EQ(MessageDlg("Overwrite file?", mtConfirmation, mbYesNo), mrNo);
    std::string value = "old";
    // InputQuery returns true and replaces the old value with the scripted text.
    EXPECT_TRUE(InputQuery("Caption", "Name:", value));
    EXPECT_EQ(value, "typed");
    TFileDialogOptions options;
    options.Title = "Open board";
    EXPECT_EQ(Prompts().OpenFile(options), std::optional<std::string>("/x/board.emn"));
    EXPECT_EQ(Prompts().SelectFolder("Pick", "/root"), "/chosen");
    EXPECT_EQ(Prompts().ChooseColour(clBlue), std::optional<TColor>(clRed));
    // History holds all five calls in order (message, input, open file, folder, colour) with the
    // arguments passed. Entry 3's Value is therefore the folder dialog's start, "/root".
    ASSERT_EQ(prompts->History().size(), 5u);
    EXPECT_EQ(prompts->History()[0].Buttons, mbYesNo);
    EXPECT_EQ(prompts->History()[2].Options.Title, "Open board");
    EXPECT_EQ(prompts->History()[3].Value, "/root");
    EXPECT_EQ(prompts->Remaining(), 0);
}

TEST(Prompts, WithoutAUserEveryQuestionIsDeclined) {
    // With no prompts installed, a question gets its declining answer. That is mrNo when only
    // Yes/No are offered and mrCancel when Cancel is offered. A file dialog gives no file, and an
    // input box gives back its default. The previous prompts are restored at the end for later
    // tests.
    auto previous = CurrentPrompts();
    SetPrompts(nullptr);
    EXPECT_EQ(MessageDlg("Continue?", mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageDlg("Save?", mtConfirmation, mbYesNoCancel), mrCancel);
    EXPECT_FALSE(Prompts().OpenFile(TFileDialogOptions{}).has_value());
    EXPECT_EQ(InputBox("c", "p", "default"), "default");
    SetPrompts(previous);
}

TEST(Prompts, ButtonSetsAndResults) {
    TMsgDlgButtons set{mbYes, mbNo};
    EXPECT_TRUE(set.Contains(mbYes));
    EXPECT_FALSE(set.Contains(mbOK));
    // Adding mbCancel to {mbYes, mbNo} must equal the predefined mbYesNoCancel set.
    EXPECT_TRUE((set + mbCancel) == mbYesNoCancel);
    EXPECT_EQ(ModalResultOf(mbOK), mrOk);
    EXPECT_EQ(ModalResultOf(mbNo), mrNo);
}

TEST(QtPrompts, FiltersInQtForm) {
    // The '|'-separated fields alternate between a description and a pattern, so four fields make
    // two Qt filters. The ';'-separated patterns become space-separated, and "*.*" becomes "*".
    const QStringList f =
        QtFiltersFromFilter("IDF board files (*.emn;*.brd)|*.emn;*.brd|All files (*.*)|*.*");
    ASSERT_EQ(f.size(), 2);
    // Each pattern in both cases: file names match without regard to case.
    EXPECT_EQ(f[0].toStdString(), "IDF board files (*.emn *.EMN *.brd *.BRD)");
    EXPECT_EQ(f[1].toStdString(), "All files (*)");
    // The case written in the source comes first and the other case follows: "*.EMN" gives "*.EMN
    // *.emn".
    EXPECT_EQ(QtFiltersFromFilter("IDF Board files (*.emn)|*.EMN")[0].toStdString(),
              "IDF Board files (*.EMN *.emn)");
    EXPECT_EQ(StandardDialogCaption(mtWarning), "Warning");
    EXPECT_EQ(StandardDialogCaption(mtConfirmation), "Confirm");
}

} // namespace
