#pragma once
// Shared set-up of the tests that drive the CAD-specific dialog: a fresh
// settings hive, scripted prompts, an in-memory clipboard, no waits, a new
// Vornix stand-in, and the dialog shown on a fixture board copied into a
// temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TypeLibs/Vornix_TLB.h"
#include "cad/VornixIdfImportForm.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

class TSearchStringList;

class CadImportTest : public ::testing::Test {
  public:
    // tests/fixtures/cad/<Name> in the source tree.
    static std::string FixturePath(const std::string& Name);

  protected:
    CadImportTest();
    ~CadImportTest() override;

    // A dialog as the start-up sets it up, on the given root (the stand-in's
    // by default), not yet shown.
    void CreateDialog(std::shared_ptr<IVXRoot> aRoot = nullptr);
    // Copies tests/fixtures/cad/<Name>.emn and .emp into the temporary folder,
    // creates the dialog (unless one exists), shows it with that board chosen
    // and points the assembly folder at "out/".
    void OpenBoard(const std::string& Name);
    // The same without touching the assembly folder the show sequence chose.
    void ShowBoard(const std::string& Name);
    // Create Assembly, as the button runs it.
    void Press();

    std::string ErrorLog() const;
    std::string SummaryLog() const;
    std::string VerifyLog() const;
    static int CountLines(const TSearchStringList& Log, const std::string& Part);
    std::string BoardPartName() const;

    TempDir Dir;
    TempHive Hive;
    ScopedPrompts Prompts;
    ScopedClipboard Clip;
    NoSleep NoWait;
    ScopedBusyCursor Busy;
    ScopedMessagePump Pump;
    TGetInfoFromRegistry Reg;
    std::shared_ptr<IVXRoot> Root;
    std::unique_ptr<TVornixIdfImport, TIdfImportFormV4::Deleter> Dialog;
};
