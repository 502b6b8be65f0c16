// Program file, version and date, temporary folder, folder chooser and the
// copy offer.
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"
#include "utils/WinUtils.h"

namespace {

// Order: TEMP if set and non-empty, then TMPDIR, then /tmp/. The result ends in exactly one '/'.
TEST(GetTempFolder, TempThenTmpdirThenSlashTmp) {
    {
        ScopedEnv temp("TEMP", "/var/tmp/x/");
        EXPECT_EQ(GetTempFolder(), "/var/tmp/x/") << "no second delimiter";
    }
    {
        ScopedEnv temp("TEMP", "/var/tmp/x");
        EXPECT_EQ(GetTempFolder(), "/var/tmp/x/");
    }
    // A nullptr value removes the variable for the rest of this test.
    ScopedEnv noTemp("TEMP", nullptr);
    {
        ScopedEnv tmpdir("TMPDIR", "/scratch");
        EXPECT_EQ(GetTempFolder(), "/scratch/");
    }
    ScopedEnv noTmpdir("TMPDIR", nullptr);
    EXPECT_EQ(GetTempFolder(), "/tmp/") << "never the file-system root";
    // An empty TEMP counts as unset.
    ScopedEnv emptyTemp("TEMP", "");
    EXPECT_EQ(GetTempFolder(), "/tmp/");
}

// False gives the whole program path and true gives its folder with a trailing '/'.
TEST(ProgramFile, WholePathAndFolder) {
    const std::string exe = GetExeFileName(false);
    EXPECT_EQ(ExtractFileName(exe), "test_utils");
    EXPECT_EQ(GetExeFileName(true), ExtractFilePath(exe));
    EXPECT_EQ(GetExeFileName(true).back(), '/');
    EXPECT_EQ(GetWindowModuleFileName(), exe);
    // A set program file name replaces the real one and is kept in full, and the folder is derived
    // from it.
    const std::string longPath = "/" + std::string(250, 'd') + "/VornixIdfBoardsmith";
    SetProgramFileName(longPath);
    EXPECT_EQ(GetWindowModuleFileName(), longPath) << "no 200-character cut";
    EXPECT_EQ(GetExeFileName(true), "/" + std::string(250, 'd') + "/");
    // An empty name clears the override set above.
    SetProgramFileName("");
}

TEST(ProgramFile, VersionAndDate) {
    // Major and minor are the high and low 16 bits of the first word, and the third part is the
    // high 16 bits of the second. For example, 0x000A0014 and 0x001E0028 give 10.20.30, and the 40
    // in the low half is dropped.
    EXPECT_EQ(FormatModuleVersion(0x00030001, 0x00030000), "3.1.3");
    EXPECT_EQ(FormatModuleVersion(0x000A0014, 0x001E0028), "10.20.30") << "the build number is left out";
    EXPECT_EQ(GetModuleVersionStr(), ProgramVersionString());
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(GetExeFileName(false), age));
    EXPECT_EQ(GetModuleFileDate(), age);
    EXPECT_GT(age, EncodeDate(2020, 1, 1));
    // A program file that does not exist gives a date of 0.
    SetProgramFileName("/no/such/program");
    EXPECT_EQ(GetModuleFileDate(), 0);
    SetProgramFileName("");
}

TEST(SelectFolderDialog, AnswerOrEmpty) {
    ScopedPrompts prompts;
    // Scripted answers are consumed in order: the first call gets "/chosen" and the second gets an
    // empty answer.
    prompts->ExpectSelectFolder("/chosen").ExpectSelectFolder("");
    EXPECT_EQ(SelectFolderDialog("Assembly folder", "/start"), "/chosen");
    EXPECT_EQ(prompts->History()[0].Text, "Assembly folder");
    EXPECT_EQ(prompts->History()[0].Value, "/start");
    EXPECT_EQ(SelectFolderDialog("Assembly folder", "/start"), "");
    // A dialog that throws is reported as an empty text, not as an exception.
    prompts->Expect(ScriptedPrompts::TKind::SelectFolder,
                    [](const ScriptedPrompts::TShown&) -> ScriptedPrompts::TAnswer {
                        throw std::runtime_error("dialog failed");
                    });
    EXPECT_EQ(SelectFolderDialog("x", "/"), "") << "a failure gives an empty text";
}

TEST(ShowListAndOfferCopy, AnsweredYesCopiesTheList) {
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    Clipboard().SetText("old");
    TStringList list;
    list.Add("line 1");
    list.Add("line 2");
    prompts->ExpectMessage(mrYes, "", mtInformation);
    ShowListAndOfferCopy(list);
    ASSERT_EQ(prompts->History().size(), 1u);
    // The text ends each list line with "\r\n", then appends "\r\n\n\rCopy to Clipboard? ". The
    // buttons are Yes and No.
    EXPECT_EQ(prompts->History()[0].Text, "line 1\r\nline 2\r\n\n\rCopy to Clipboard? ");
    EXPECT_TRUE(prompts->History()[0].Buttons == mbYesNo);
    // Yes replaces the clipboard with the list text alone, without the question.
    EXPECT_EQ(clipboard->GetText(), "line 1\r\nline 2\r\n");
}

TEST(ShowListAndOfferCopy, AnsweredNoCopiesNothing) {
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    Clipboard().SetText("old");
    prompts->ExpectMessage(mrNo, "Vornix must be running");
    ShowTextAndOfferCopy("Vornix must be running");
    EXPECT_EQ(clipboard->GetText(), "old");
    // The single set counted is the test's own "old", so answering No writes nothing.
    EXPECT_EQ(clipboard->SetCount(), 1);
    EXPECT_EQ(prompts->History()[0].Text, "Vornix must be running\r\n\n\rCopy to Clipboard? ");
}

TEST(BusyCursor, SetAndReset) {
    ScopedBusyCursor cursor;
    SetBusyCursor(true);
    EXPECT_TRUE(IsBusyCursor());
    SetBusyCursor(false);
    // Both calls are recorded in order.
    EXPECT_EQ(cursor->History(), (std::vector<bool>{true, false}));
    // A trace message needs no set-up and must not fail.
    TraceMessage("nothing happens");
}

} // namespace
