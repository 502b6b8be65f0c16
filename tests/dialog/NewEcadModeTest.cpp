// The import dialog's new-ECAD mode (a new board from the sample IDF data),
// its thickness edits read in thou, and the older part checks.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "dialog/FormLauncher.h"
#include "dialog/NewEcadAssyForm.h"
#include "platform/SysUtils.h"
#include "tests/dialog/DialogTestSupport.h"

namespace {

// Answers the New ECAD Assembly form, run through the launcher, from a test:
// fill sets its edits, then OK is pressed (Cancel when ok is false).
void AnswerNewEcadForm(std::function<void(TNewEcadAssy&)> fill, bool ok = true) {
    QTimer::singleShot(0, [fill, ok] {
        auto* form = dynamic_cast<TNewEcadAssy*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        fill(*form);
        (ok ? form->Button1 : form->Button2)->click();
    });
}

// A launcher that gives the same answer to every New ECAD Assembly request.
class FixedNewEcadLauncher : public IFormLauncher {
  public:
    explicit FixedNewEcadLauncher(TNewEcadAssyAnswer answer) : FAnswer(std::move(answer)) {}
    std::optional<std::vector<std::string>> EditSearchPaths(QWidget*,
                                                            const TSearchPathEditRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> EditXref(QWidget*, const TXrefEditRequest&) override { return std::nullopt; }
    std::optional<TNewEcadAssyAnswer> NewEcadAssy(QWidget*, const TNewEcadAssyRequest&) override {
        ++Calls;
        return FAnswer;
    }
    int Calls = 0;

  private:
    TNewEcadAssyAnswer FAnswer;
};

} // namespace

TEST_F(DialogTest, ThicknessEditsReadInThou) {
    auto& f = *Form;
    struct {
        int unitsIndex; // 0 mm, 1 inch, 2 thou
        const char* text;
        double thou;
    } cases[] = {{0, "1.6", 1.6 / 0.0254}, {1, "0.062", 62}, {2, "35", 35}, {0, "", 0}};
    for (const auto& c : cases) {
        f.HeightUnitsCombo->setCurrentIndex(c.unitsIndex);
        f.InitFormUnits();
        f.BrdThicknessEdit->setText(c.text);
        f.CopperThickness->setText(c.text);
        EXPECT_NEAR(f.GetFormBoardThicknessInThou(), c.thou, 1e-9) << c.text;
        EXPECT_NEAR(f.GetFormCopperThicknessInThou(), c.thou, 1e-9) << c.text;
    }
    EXPECT_EQ(f.FImportIDF->ErrorLog().Count(), 0);

    // A text that is not a number: the board thickness raises, the copper
    // thickness is 0 with a log line.
    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Board Thickness");
    f.BrdThicknessEdit->setText("thick");
    EXPECT_THROW(f.GetFormBoardThicknessInThou(), EConvertError);
    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Copper Thickness");
    f.CopperThickness->setText("thin");
    EXPECT_EQ(f.GetFormCopperThicknessInThou(), 0);
    ASSERT_EQ(f.FImportIDF->ErrorLog().Count(), 1);
    EXPECT_EQ(f.FImportIDF->ErrorLog()[0], "Problem reading Copper Thickness");
}

TEST_F(DialogTest, OlderPartChecksSearchThePartExtensionOnly) {
    ShowWith(*Form, "board.emn");
    auto& f = *Form;
    const std::string parts = Dir.MakeDir("parts");
    Dir.Write("parts/Res.VX_PRT", "");
    Dir.Write("parts/Asm.VX_ASM", "");
    Dir.Write("lib/Qfp.VX_ASM", "");
    TStringList paths;
    paths.Add(parts);

    std::string libPath, ext;
    EXPECT_TRUE(f.CheckIfPartExists("Res", paths, false, libPath));
    EXPECT_EQ(libPath, IncludeTrailingPathDelimiter(parts));
    EXPECT_FALSE(f.CheckIfPartExists("Asm", paths, false, libPath));
    EXPECT_TRUE(f.CheckIfPartExistsExt("Asm", paths, false, libPath, ext)); // the newer check tries both
    EXPECT_TRUE(f.CheckIfPartExists(Dir.Path() + "parts/Res", paths, true, libPath));

    // The package's part through the cross-reference look-up list, searched
    // in the search folders under both extensions.
    f.LibSearchPathCombobox->clear();
    f.LibSearchPathCombobox->addItem(QString::fromStdString(parts));
    f.FPartXrefLookupList->Clear();
    f.FPartXrefLookupList->Add("SOIC8=\"Res.SLDPRT|Small\"");
    f.FPartXrefLookupList->Add("QFP44=" + Dir.Path() + "lib/Qfp.VX_PRT");
    struct {
        const char* package;
        bool found;
        std::string dir, name, ext;
    } cases[] = {{"soic8", true, IncludeTrailingPathDelimiter(parts), "Res", ".VX_PRT"},
                 {"Asm", true, IncludeTrailingPathDelimiter(parts), "Asm", ".VX_ASM"},
                 {"QFP44", true, Dir.Path() + "lib/", "Qfp", ".VX_ASM"},
                 {"Missing", false, "", "Missing", ""}};
    f.UseLibParts->setChecked(true);
    for (const auto& c : cases) {
        std::string dir, name = c.package;
        ext = "x";
        EXPECT_EQ(f.GetPartDirAndNameExt(dir, name, ext), c.found) << c.package;
        EXPECT_EQ(dir, c.dir) << c.package;
        EXPECT_EQ(name, c.name) << c.package;
        EXPECT_EQ(ext, c.ext) << c.package;
    }

    f.UseLibParts->setChecked(false);
    std::string dir = "d", name = "soic8";
    ext = "e";
    EXPECT_FALSE(f.GetPartDirAndNameExt(dir, name, ext));
    EXPECT_EQ(dir + name + ext, "dsoic8e");
}

TEST_F(DialogTest, DisplayHelpOpensNothing) {
    ScopedHelpViewer viewer;
    Form->DisplayHelp(Dir.Write("help.chm", "help"), "Import");
    EXPECT_TRUE(viewer->Requests().empty());
    EXPECT_TRUE(Prompts->History().empty());
}

TEST_F(DialogTest, SetUpForNewECadAssyLoadsTheSampleBoardForTheNewFolder) {
    // The stored option of taking the assembly folder from the board file, on
    // and off (with another stored folder): the new folder is used either way.
    for (const bool folderFromIdf : {true, false}) {
        SCOPED_TRACE(folderFromIdf);
        Reg.SetBooleanInRegistry("AssemblyPathFromIdfFiles", folderFromIdf);
        Reg.SetStringInRegistry("ImportAssemblyPath", "/elsewhere/");
        // Lengths stored in inches.
        Reg.SetIntegerInRegistry("ImportHeightUnitsIndex", 1);
        Reg.SetStringInRegistry("ImportDefaultHeight", "0.5");
        Reg.SetStringInRegistry("BoardThickness", "0.062");
        Reg.SetBooleanInRegistry("DoPads", true);
        auto form = NewForm();
        auto& f = *form;
        f.FHelpFileName = "/opt/help/VornixIdf.chm";

        const std::string folder = Dir.Path() + "NewAssy";
        AnswerNewEcadForm([&](TNewEcadAssy& nf) {
            EXPECT_EQ(nf.HelpTopic(), "Create_New_ECAD_Assembly");
            EXPECT_EQ(nf.HelpFileName(), "/opt/help/VornixIdf.chm");
            nf.AssembyPath->setText(QString::fromStdString(folder));
            nf.Boardname->setText("Widget");
        });
        ASSERT_TRUE(f.SetUpForNewECadAssy());

        // The sample board, in the new folder under the board's name.
        EXPECT_EQ(f.CountSectionsOfType(stPLACE_OUTLINE), 3);
        EXPECT_EQ(f.CountSectionsOfType(stROUTE_KEEPOUT), 2);
        EXPECT_EQ(f.CountSectionsOfType(stPLACEMENT), 1);
        EXPECT_EQ(f.CountSectionsOfType(stOTHER_OUTLINE), 0);
        EXPECT_EQ(f.FImportIDF->BoardFile().Path, folder + "/Widget.EMN");
        EXPECT_EQ(f.FImportIDF->BoardFile().FileName, "Widget");
        EXPECT_EQ(f.AssemblyPathEdit->text().toStdString(), folder + "/");
        EXPECT_EQ(f.FAssemblyFilename, folder + "/Widget.VX_ASM");
        EXPECT_EQ(f.FBoardNameFromIdfHeader, f.GetBoardName());
        EXPECT_EQ(f.FBoardPartFilename, folder + "/" + f.FBoardNameFromIdfHeader + ".VX_PRT");

        for (QCheckBox* b : {f.DoPads, f.DoTracks, f.DoOverlays, f.DoOverlayText, f.DoPolygons})
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        // Every hole class the sample has is checked (it has no non-plated
        // mounting and no plated pin holes); so are the outlines and keep-outs
        // it has (no regions and no other outlines).
        for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
            EXPECT_EQ(f.HoleClassBox(c)->isChecked(),
                      c != OptionsRules::hcNonPlatedMounting && c != OptionsRules::hcPlatedPin)
                << c;
        for (QCheckBox* b :
             {f.RouteOutlineCB, f.PlaceOutlineCB, f.RouteKeepoutCB, f.PlaceKeepoutCB, f.ViaKeepoutCB})
            EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_TRUE(f.AssemblyDirCb->isHidden());
        EXPECT_TRUE(f.BrdThicknessEdit->text().isEmpty());
        // Millimetres, the stored default height converted.
        EXPECT_EQ(f.FFormUnits, utMM);
        EXPECT_EQ(f.HeightUnitsCombo->currentIndex(), 0);
        EXPECT_EQ(f.DefaultHeightEdit->text().toStdString(), "12.700");
    }
}

TEST_F(DialogTest, SetUpForNewECadAssyNeedsBothFields) {
    // The form's OK takes an empty board name; an empty folder can only come
    // from another launcher.
    AnswerNewEcadForm([](TNewEcadAssy& nf) {
        nf.AssembyPath->setText("/data/New");
        nf.Boardname->clear();
    });
    Prompts->ExpectMessage(mrOk, "Both Fields must be filled in", mtError);
    EXPECT_FALSE(Form->SetUpForNewECadAssy());

    auto launcher = std::make_shared<FixedNewEcadLauncher>(TNewEcadAssyAnswer{"", "Widget"});
    SetFormLauncher(launcher);
    Prompts->ExpectMessage(mrOk, "Both Fields must be filled in", mtError);
    EXPECT_FALSE(Form->SetUpForNewECadAssy());
    SetFormLauncher(nullptr);
    EXPECT_EQ(Form->CountSectionsOfType(stPLACEMENT), 0); // nothing loaded

    // Cancelled: nothing is said.
    AnswerNewEcadForm([](TNewEcadAssy& nf) { nf.Boardname->setText("Widget"); }, false);
    EXPECT_FALSE(Form->SetUpForNewECadAssy());
    EXPECT_EQ(Prompts->History().size(), 2u);

    // Without a settings store the form is not opened.
    launcher = std::make_shared<FixedNewEcadLauncher>(TNewEcadAssyAnswer{"/data/New", "Widget"});
    SetFormLauncher(launcher);
    Form->FReg = nullptr;
    Prompts->ExpectMessage(mrOk, "Registry not assigned in Import Form", mtError);
    EXPECT_FALSE(Form->SetUpForNewECadAssy());
    EXPECT_EQ(launcher->Calls, 0);
    SetFormLauncher(nullptr);
}

TEST_F(DialogTest, NewECadAssemblyModeShowsTheSampleBoardWithoutLibraryControls) {
    auto& f = *Form;
    bool checked = false;
    QTimer::singleShot(0, &f, [&] {
        checked = true;
        EXPECT_FALSE(f.FNormalMode);
        EXPECT_EQ(f.Label1->text().toStdString(), "Board Name");
        EXPECT_EQ(f.BoardFilePathEdit->toolTip().toStdString(), "Enter IDF Board Name");
        EXPECT_EQ(f.Label5->text().toStdString(), "Assembly Dir.");
        EXPECT_EQ(f.AssemblyPathEdit->toolTip().toStdString(), "Directory where Assembly is created");
        EXPECT_FALSE(f.BoardFilePathEdit->isReadOnly());
        EXPECT_FALSE(f.HoleFilterCb->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f.Label2, f.LibraryFilePathEdit, f.LibraryFilePathButton, f.BoardFilePathButton,
                 f.UpdateButton, f.UseLibParts, f.UseXrefCheckbox, f.SearchSubDirs, f.ReUseCreatedParts,
                 f.ReUseBoardPart})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        // The sample board (named "tmp") was read; no board file was asked for.
        EXPECT_EQ(f.CountSectionsOfType(stPLACEMENT), 1);
        EXPECT_EQ(f.CountSectionsOfType(stDRILLED_HOLES), 1);
        f.CloseModal(mrCancel);
    });
    f.HoleFilterCb->setChecked(true);
    f.CreateNewECadAssemblyWithOptions();
    EXPECT_TRUE(checked);
}
