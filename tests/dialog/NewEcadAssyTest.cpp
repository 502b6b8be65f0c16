// The New ECAD Assembly form: its path checks, settings, browse and help, and
// its run through the form launcher.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "dialog/FormLauncher.h"
#include "dialog/NewEcadAssyForm.h"
#include "dialog/NewEcadAssyRules.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

namespace {

using Errors = std::vector<std::string>;

// Fixture for the form tests. Members are built in declaration order, so hive, dir and prompts
// exist before reg, and reg is destroyed after any form a test builds on it, since those forms are
// locals inside the test body.
class NewEcadAssyTest : public ::testing::Test {
  protected:
    // The key is set once here, so every test reads and writes the same settings through reg. That
    // includes the settings test, which then reads back what the forms stored.
    NewEcadAssyTest() { reg.SetKey("Vornix\\IDF"); }
    TempHive hive;
    TempDir dir;
    ScopedPrompts prompts;
    TGetInfoFromRegistry reg;
};

} // namespace

// Each row lists the exact errors in order, drive before path. "/data/New" and "/New" pass, and a
// trailing slash is accepted. "Assy/New" has folders but no leading root, so it lacks only the
// drive. A bare name or an empty string lacks both.
TEST(NewEcadAssyRules, AFolderNeedsADriveAndAPath) {
    const std::string noDrive = "No Drive specified in Directory", noPath = "No Path specified in Directory";
    struct Case {
        const char* path;
        Errors expected;
    } cases[] = {
        {"/data/New", {}},          {"/New", {}},
        {"/data/New/", {}},         {"Assy/New", {noDrive}},
        {"New", {noDrive, noPath}}, {"", {noDrive, noPath}},
    };
    // Streaming c.path names the failing row in the gtest output.
    for (const auto& c : cases)
        EXPECT_EQ(NewEcadAssyPathErrors(c.path), c.expected) << c.path;
}

TEST_F(NewEcadAssyTest, WithoutASettingsStoreTheFormIsRefused) {
    // A null settings store is refused when the form is built, by throwing Exception, so no form
    // exists to show.
    EXPECT_THROW(TNewEcadAssy form(nullptr), Exception);
}

TEST_F(NewEcadAssyTest, OkKeepsTheFormOpenUntilTheFolderIsAbsolute) {
    TNewEcadAssy form(&reg);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "New ECAD Assembly");
    EXPECT_EQ(form.AssembyPath->toolTip().toStdString(), "Double click to select the New Assembly directory");
    EXPECT_EQ(form.AssemblyPathBrowse->toolTip().toStdString(), "Browse for the New Assembly directory");
    EXPECT_EQ(form.Boardname->toolTip().toStdString(), "Enter the Board Name");

    // One error means one scripted message. The history then holds just that prompt, shown as
    // mtError, and OK leaves ModalResult at mrNone with the form still visible.
    form.AssembyPath->setText("Assy/New");
    prompts->ExpectMessage(mrOk, "No Drive specified in Directory");
    form.Button1->click();
    EXPECT_EQ(prompts->History().size(), 1u);
    EXPECT_EQ(prompts->History().back().Type, mtError);
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_TRUE(form.isVisible());

    form.AssembyPath->setText("New");
    // The history is cumulative: 1 earlier prompt plus these 2 gives 3.
    prompts->ExpectMessage(mrOk, "No Drive specified in Directory")
        .ExpectMessage(mrOk, "No Path specified in Directory");
    form.Button1->click();
    EXPECT_EQ(prompts->History().size(), 3u);
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_TRUE(form.isVisible());

    // With an absolute folder no prompt is added (the count stays 3), OK sets mrOk and hides the
    // form.
    form.AssembyPath->setText("/data/New");
    form.Boardname->setText("Board1");
    form.resize(384, 185);
    // The form is resized first so the saved screenshot in the build folder has a fixed size.
    // Nothing asserts on the image.
    form.grab().save(QString::fromStdString(std::string(VORNIX_BINARY_DIR) + "/new_ecad_assembly_form.png"));
    form.Button1->click();
    EXPECT_EQ(prompts->History().size(), 3u);
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NewEcadAssyTest, SettingsComeBackAndAnEmptyPathNeverErasesTheLastOne) {
    {
        // Nothing stored yet: the default corner, and nothing in the edit.
        TNewEcadAssy form(&reg);
        form.show();
        EXPECT_TRUE(form.AssembyPath->text().isEmpty());
        // With nothing stored the form opens at (250, 250).
        EXPECT_EQ(form.WindowPosition(), QPoint(250, 250));
    }
    EXPECT_EQ(reg.GetStringFromRegistry("LastEcadAssemblyPath"), "");
    reg.SetStringInRegistry("LastEcadAssemblyPath", "/data/Old");
    reg.SetIntegerInRegistry("NewEcadFormTop", 100);
    reg.SetIntegerInRegistry("NewEcadFormLeft", 120);
    {
        TNewEcadAssy form(&reg);
        form.show();
        EXPECT_EQ(form.AssembyPath->text().toStdString(), "/data/Old");
        // The point is (left, top), so Left 120 and Top 100 give QPoint(120, 100).
        EXPECT_EQ(form.WindowPosition(), QPoint(120, 100));
        // On destruction the moved corner is stored, but the cleared edit does not overwrite
        // "/data/Old".
        form.AssembyPath->clear();
        form.move(60, 70);
    }
    EXPECT_EQ(reg.GetStringFromRegistry("LastEcadAssemblyPath"), "/data/Old");
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("NewEcadFormLeft", 0), 60);
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("NewEcadFormTop", 0), 70);
    {
        // The counter sees saves only while it lives. Destroying the form writes both the path and
        // the corner in exactly one save.
        HiveSaveCounter saves;
        {
            TNewEcadAssy form(&reg);
            form.show();
            form.AssembyPath->setText("/data/Next");
        }
        EXPECT_EQ(saves.Count(), 1) << "the form's settings in one save";
    }
    EXPECT_EQ(reg.GetStringFromRegistry("LastEcadAssemblyPath"), "/data/Next");

    // A form that is never shown leaves the stored corner alone.
    reg.SetIntegerInRegistry("NewEcadFormTop", 100);
    reg.SetIntegerInRegistry("NewEcadFormLeft", 120);
    { TNewEcadAssy form(&reg); }
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("NewEcadFormLeft", 0), 120);
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("NewEcadFormTop", 0), 100);
}

TEST_F(NewEcadAssyTest, BrowseStartsAtTheRootAndCancelLeavesTheEdit) {
    TNewEcadAssy form(&reg);
    form.show();
    // The scripted folder prompt checks the caption and the starting folder "/", then answers
    // "/data/Assy", which lands in the edit.
    prompts->Expect(ScriptedPrompts::TKind::SelectFolder, [](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Text, "Select the Directory for the New Assembly");
        EXPECT_EQ(shown.Value, "/");
        ScriptedPrompts::TAnswer answer;
        answer.Text = "/data/Assy";
        return answer;
    });
    form.AssemblyPathBrowse->click();
    EXPECT_EQ(form.AssembyPath->text().toStdString(), "/data/Assy");
    // An empty answer acts as a cancel. The double-click handler opens the same prompt, and the
    // edit keeps "/data/Assy".
    prompts->ExpectSelectFolder("");
    form.AssembyPathDblClick(form.AssembyPath);
    EXPECT_EQ(form.AssembyPath->text().toStdString(), "/data/Assy");
    EXPECT_EQ(form.ModalResult(), mrNone);
}

TEST_F(NewEcadAssyTest, HelpOpensTheTopicAndAMissingFileIsOnlyTold) {
    ScopedHelpViewer viewer;
    TNewEcadAssy form(&reg);
    form.SetHelpTopic("Create_New_ECAD_Assembly");
    form.SetHelpFileName(dir.File("missing.chm"));
    form.show();
    // A missing help file gives only a message naming the file. The topic is still recorded, the
    // viewer gets no request and the form stays open.
    prompts->ExpectMessage(mrOk, "missing.chm does not exist");
    form.Button3->click();
    EXPECT_EQ(form.ShownHelpTopic(), "Create_New_ECAD_Assembly");
    EXPECT_TRUE(viewer->Requests().empty());
    EXPECT_TRUE(form.isVisible());

    // Once the file exists, the same button sends exactly one request, whose first element is the
    // file path.
    const std::string help = dir.Write("help.chm", "x");
    form.SetHelpFileName(help);
    form.Button3->click();
    ASSERT_EQ(viewer->Requests().size(), 1u);
    EXPECT_EQ(viewer->Requests()[0].first, help);
    EXPECT_EQ(form.ShownHelpFile(), help);
}

TEST_F(NewEcadAssyTest, TheLauncherRunsTheFormModallyAndGivesBothFields) {
    TNewEcadAssyRequest request;
    request.Reg = &reg;
    request.HelpTopic = "Create_New_ECAD_Assembly";
    // A zero-delay timer fires inside the launcher's modal loop, so activeModalWidget is the form.
    // An ASSERT here returns only from the lambda.
    QTimer::singleShot(0, [] {
        auto* form = dynamic_cast<TNewEcadAssy*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->AssembyPath->setText("/data/New");
        form->Boardname->setText("Board1");
        form->Button1->click();
    });
    const auto answer = FormLauncher().NewEcadAssy(nullptr, request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->AssemblyPath, "/data/New");
    EXPECT_EQ(answer->BoardName, "Board1");
    // Closing with OK through the launcher also stores the chosen folder as the last path.
    EXPECT_EQ(reg.GetStringFromRegistry("LastEcadAssemblyPath"), "/data/New");

    QTimer::singleShot(0, [] {
        auto* form = dynamic_cast<TNewEcadAssy*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // Button2 cancels, so the launcher returns no answer.
        form->Button2->click();
    });
    EXPECT_FALSE(FormLauncher().NewEcadAssy(nullptr, request).has_value());
}
