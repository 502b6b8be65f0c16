// Start-up of both programs: the connection to Vornix, its failures, the
// About details, and the dialog's modal run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "cad/LaunchIdfImport.h"
#include "cad/VornixIdfImportForm.h"
#include "tests/cad/CadTestSupport.h"
#include "tests/support/TestServices.h"
#include "vornix/VornixConnection.h"

namespace {

class StartUp : public ::testing::Test {
  protected:
    // The environment flags and the active Vornix are shared by the whole process. Each test
    // clears them so a later test does not see a failed or left-over connection.
    void TearDown() override {
        unsetenv(kVornixNotRegisteredEnv);
        unsetenv(kVornixNotReadyEnv);
        RevokeActiveVornix();
    }
    TempHive Hive;
    ScopedPrompts Prompts;
    ScopedClipboard Clip;
    NoSleep NoWait;
};

TEST_F(StartUp, VornixNotRegisteredShowsTheConnectionTextWithTheOfferToCopy) {
    // Makes the connection fail with "Class not registered", the error's own text quoted in the
    // prompt below.
    setenv(kVornixNotRegisteredEnv, "1", 1);
    Prompts->ExpectMessage(mrYes, "Copy to Clipboard?");
    LaunchIdfImport(false);
    ASSERT_EQ(Prompts->History().size(), 1u);
    // Five lines, each ended by LF CR, then the error's own text.
    const std::string Connection = "Vornix should be running before invoking the IDF Boardsmith.\n\r"
                                   "If Vornix is running:\n\r"
                                   "Try invoking Vornix using Run as Administrator\n\r"
                                   "also, invoke this program using Run as Administrator\n\r"
                                   "Exception connecting to Vornix :\n\r"
                                   "Class not registered";
    // The prompt shows the connection text, then CR LF, then LF CR and the question.
    EXPECT_EQ(Prompts->History()[0].Text, Connection + "\r\n\n\rCopy to Clipboard? ");
    // Yes copies the text; no dialog was shown (no board file was asked for).
    EXPECT_EQ(Clip->GetText(), Connection + "\r\n");
}

TEST_F(StartUp, VornixNotReadyAsksToLaunchItFirst) {
    setenv(kVornixNotReadyEnv, "1", 1);
    Prompts->ExpectMessage(mrOk, "Launch Vornix before invoking Import IDF", mtWarning);
    // Only the warning is shown. The About prompt that the other true-argument tests expect never
    // appears.
    LaunchIdfImport(true);
    EXPECT_EQ(Prompts->History().size(), 1u);
}

TEST_F(StartUp, AboutShowsTheDetailsAndCopiesThemWithoutTheQuestion) {
    Prompts->ExpectMessage(mrYes, "Vornix IDF Boardsmith", mtConfirmation);
    LaunchIdfImport(true);
    ASSERT_EQ(Prompts->History().size(), 1u);
    const std::string& Text = Prompts->History()[0].Text;
    EXPECT_NE(Text.find("Ver : "), std::string::npos);
    EXPECT_NE(Text.find("Date : "), std::string::npos);
    EXPECT_NE(Text.find("Vornix Version 2017"), std::string::npos);
    EXPECT_NE(Text.find("Do you want to copy this to the Windows Clipboard?"), std::string::npos);
    std::string Copied = Clip->GetText();
    // rfind(..., 0) == 0 checks that the copied text starts with the title, then CR LF, then the
    // "Ver : " line.
    EXPECT_EQ(Copied.rfind("Vornix IDF Boardsmith\r\nVer : ", 0), 0u) << Copied;
    EXPECT_NE(Copied.find("Vornix Version 2017\r\n"), std::string::npos);
    // The closing question is kept out of what is copied.
    EXPECT_EQ(Copied.find("Do you want"), std::string::npos);
}

TEST_F(StartUp, AboutAnsweredNoLeavesTheClipboardAlone) {
    Clip->SetText("kept");
    Prompts->ExpectMessage(mrNo, "Vornix IDF Boardsmith", mtConfirmation);
    LaunchIdfImport(true);
    EXPECT_EQ(Clip->GetText(), "kept");
}

TEST_F(StartUp, CancellingTheFirstBoardChoiceEndsTheProgram) {
    // nullopt answers the open-file prompt as cancelled, so no dialog is built.
    Prompts->ExpectOpenFile(std::nullopt);
    LaunchIdfImport(false);
    ASSERT_EQ(Prompts->History().size(), 1u);
    EXPECT_EQ(Prompts->History()[0].Options.Title, "Select IDF Board file");
    // Vornix stays running after the program ends.
    EXPECT_TRUE(GetActiveVornix());
}

TEST_F(StartUp, TheImportProgramBuildsAndStaysOpenUntilCancelled) {
    TempDir Dir;
    std::string In = Dir.MakeDir("in");
    for (const char* Ext : {".emn", ".emp"})
        std::filesystem::copy_file(CadImportTest::FixturePath(std::string("simple") + Ext),
                                   In + "simple" + Ext);
    std::string Out = Dir.MakeDir("out");
    Prompts->ExpectOpenFile(In + "simple.emn");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");

    // Once the modal dialog has read the board: Create Assembly, then Cancel.
    int Presses = 0;
    // LaunchIdfImport blocks in the dialog's modal loop, so the test drives the dialog from a
    // timer that fires every 20 ms inside that loop.
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
        auto* Dialog = qobject_cast<TVornixIdfImport*>(QApplication::activeModalWidget());
        // Ticks that come before the modal dialog exists, or while its import button is disabled,
        // do nothing.
        if (!Dialog || !Dialog->ImportButton->isEnabled()) return;
        // The first tick that can act presses Create Assembly; the next one presses Cancel, which
        // ends the modal loop. So Presses is 2 once the launch returns.
        if (Presses++ == 0) {
            // With the box unchecked, the run writes into Out, as the file checks at the end show.
            Dialog->AssemblyDirCb->setChecked(false);
            Dialog->AssemblyPathEdit->setText(QString::fromStdString(Out));
            Dialog->ImportButton->click();
        } else {
            Dialog->CancelButton->click();
        }
    });
    Driver.start(20);
    LaunchIdfImport(false);
    // The timer is stopped once the modal loop has ended, so no tick outlives this test's locals.
    Driver.stop();
    EXPECT_EQ(Presses, 2);
    EXPECT_TRUE(std::filesystem::exists(Out + "simple.VX_ASM"));
    EXPECT_TRUE(std::filesystem::exists(Out + "simpleOutline.VX_PRT"));
}

TEST_F(StartUp, ConnectingWithoutAHookWrapperFails) {
    std::shared_ptr<IVXRoot> Root;
    // A null hook wrapper makes the connection fail and leaves Root empty.
    EXPECT_FALSE(ConnectToVornix(nullptr, Root, false));
    EXPECT_FALSE(Root);
}

} // namespace
