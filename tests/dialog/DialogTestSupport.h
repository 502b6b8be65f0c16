#pragma once
// A fixture for the import dialog: a temporary settings hive and folder, the
// fixture boards copied into it, scripted prompts, a settings store on the
// application key, and the dialog created as the start-up creates it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <memory>
#include <string>

#include "dialog/IdfImportFormV4.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

inline std::string DialogFixtureText(const std::string& name) {
    const char* src = std::getenv("VORNIX_SOURCE_DIR");
    return ReadFileText(std::string(src ? src : ".") + "/tests/fixtures/dialog/" + name);
}

using TDialogPtr = std::unique_ptr<TIdfImportFormV4, TIdfImportFormV4::Deleter>;

// The dialog set up as the CAD-specific start-up sets it, its settings kept
// through reg.
inline TDialogPtr NewImportForm(TGetInfoFromRegistry& reg) {
    TDialogPtr form = TIdfImportFormV4::CreateForm<TIdfImportFormV4>();
    form->FReg = &reg;
    form->FPartExt = ".VX_PRT";
    form->FAssyExt = ".VX_ASM";
    form->FImportIDF->FOutputUnits = utCM;
    return form;
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name :
             {"board.emn", "board.emp", "other.emn", "other.emp", "nooutline.emn", "notidf.emn"})
            Dir.Write(std::string("boards/") + name, DialogFixtureText(name));
        Reg.SetKey("Vornix\\IDF");
        Form = NewForm();
    }

    TDialogPtr NewForm() { return NewImportForm(Reg); }

    std::string Board(const std::string& name) const { return Dir.Path() + "boards/" + name; }

    // The show sequence with the board-file choice answered.
    void ShowWith(TIdfImportFormV4& form, const std::string& boardName) {
        Prompts->ExpectOpenFile(Board(boardName));
        form.ImportFormShow(&form);
    }

    TempHive Hive;
    TempDir Dir;
    ScopedPrompts Prompts;
    TGetInfoFromRegistry Reg;
    TDialogPtr Form;
};
