// The whole import on fixture boards: the dialog is shown (the board chosen
// through the scripted prompts), Create Assembly is pressed, and the files
// the run writes are measured: the board part's volume and box, each auto
// part's height, each component's placement in the assembly, the logs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

#include "CommonObjects/IDFfile.h"
#include "CommonObjects/IdfPartPlacement.h"
#include "cad/VornixIdfImportForm.h"
#include "platform/SysUtils.h"
#include "tests/cad/CadTestSupport.h"
#include "tests/vornix/VornixTestUtil.h"
#include "vornix/VornixInspect.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The box of a w x h package outline (given by its corners in mm, as in the
// library file) with height H (mm), placed at (X, Y) mm with rotation A
// degrees on the top or bottom of a board T mm thick; in cm. Top parts are
// turned by A about their origin; bottom parts are mirrored in x, turned by
// -A and hang below the board's bottom face.
TVxBox ExpectedBox(double x1, double y1, double x2, double y2, double H, double X, double Y, double A,
                   bool Top, double T) {
    TVxBox B;
    B.IsVoid = false;
    B.XMin = B.YMin = 1e300;
    B.XMax = B.YMax = -1e300;
    double c = std::cos(A * kPi / 180), s = std::sin(A * kPi / 180);
    for (double x : {x1, x2})
        for (double y : {y1, y2}) {
            double wx = Top ? X + x * c - y * s : X - x * c + y * s;
            double wy = Top ? Y + x * s + y * c : Y + x * s + y * c;
            B.XMin = std::min(B.XMin, wx / 10);
            B.XMax = std::max(B.XMax, wx / 10);
            B.YMin = std::min(B.YMin, wy / 10);
            B.YMax = std::max(B.YMax, wy / 10);
        }
    B.ZMin = Top ? 0 : (-T - H) / 10;
    B.ZMax = Top ? H / 10 : -T / 10;
    return B;
}

void ExpectBox(const TVxBox& Actual, const TVxBox& Expected, const std::string& What) {
    ASSERT_FALSE(Actual.IsVoid) << What;
    EXPECT_NEAR(Actual.XMin, Expected.XMin, 1e-6) << What;
    EXPECT_NEAR(Actual.XMax, Expected.XMax, 1e-6) << What;
    EXPECT_NEAR(Actual.YMin, Expected.YMin, 1e-6) << What;
    EXPECT_NEAR(Actual.YMax, Expected.YMax, 1e-6) << What;
    EXPECT_NEAR(Actual.ZMin, Expected.ZMin, 1e-6) << What;
    EXPECT_NEAR(Actual.ZMax, Expected.ZMax, 1e-6) << What;
}

// The simple fixture: a 100 x 80 mm board, 1.6 mm thick, with a 20 x 10 mm
// cut-out, four 3.2 mm mounting holes and two 1.0 mm pin holes.
constexpr double kBoardAreaMm2 = 100.0 * 80.0 - 20.0 * 10.0;
constexpr double kThicknessMm = 1.6;

double CylinderCm3(double DiameterMm) {
    double r = DiameterMm / 20;
    return kPi * r * r * kThicknessMm / 10;
}

class ImportEndToEnd : public CadImportTest {
  protected:
    // The simple board imported with library parts on, searched for in Lib
    // alone, expecting a run without errors.
    void ImportSimpleWithLibraryFolder(const std::string& Lib) {
        OpenBoard("simple");
        Dialog->LibSearchPathCombobox->clear();
        Dialog->LibSearchPathCombobox->addItem(QString::fromStdString(Lib));
        Dialog->UseLibParts->setChecked(true);
        Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
        Press();
    }
};

TEST_F(ImportEndToEnd, BuildsTheBoardTheAutoPartsAndTheAssembly) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors", mtInformation);
    Press();
    EXPECT_EQ(Dialog->ModalResult(), mrNone) << "the dialog stays open for another run";
    EXPECT_EQ(ErrorLog(), "");

    // Board: outline minus cut-out times thickness; no hole class is checked.
    TVxStepSummary Board = ReadStepSummary(Dialog->FBoardPartFilename);
    EXPECT_NEAR(Board.Volume, kBoardAreaMm2 * kThicknessMm / 1000, 1e-6 * Board.Volume);
    ExpectBox(Board.Box, TVxBox{false, 0, 0, -0.16, 10, 8, 0}, "board");

    // Auto parts: one per package, one per (package, part number) pair where
    // the library holds several outlines under the package.
    std::string Parts = Dialog->FCreatedPartsPath;
    EXPECT_NEAR(ReadStepSummary(Parts + "BOX10.VX_PRT").Box.ZMax, 0.5, 1e-9);
    EXPECT_NEAR(ReadStepSummary(Parts + "SMALL.VX_PRT").Box.ZMax, 0.4, 1e-9);
    EXPECT_NEAR(ReadStepSummary(Parts + "MULTI_PN-1.VX_PRT").Volume, 0.4 * 0.4 * 0.2, 1e-9);
    EXPECT_NEAR(ReadStepSummary(Parts + "MULTI_PN-2.VX_PRT").Volume, 0.8 * 0.2 * 0.3, 1e-9);
    EXPECT_FALSE(std::filesystem::exists(Parts + "MULTI.VX_PRT"));

    // Assembly: the board and every placement whose part exists, each at its
    // position, rotation and side.
    TVxStepSummary Assembly = ReadStepSummary(Dialog->FAssemblyFilename);
    std::map<std::string, std::vector<TVxBox>> Boxes;
    for (const TVxComponent& C : Assembly.Components)
        Boxes[C.Name].push_back(C.Box);
    ASSERT_EQ(Assembly.Components.size(), 7u);
    auto Placed = [&](const std::string& Name, const TVxBox& Expected) {
        auto& List = Boxes[Name];
        auto Near = [&](const TVxBox& B) {
            return std::fabs(B.XMin - Expected.XMin) < 1e-6 && std::fabs(B.YMin - Expected.YMin) < 1e-6 &&
                   std::fabs(B.ZMin - Expected.ZMin) < 1e-6;
        };
        auto It = std::find_if(List.begin(), List.end(), Near);
        ASSERT_NE(It, List.end()) << Name << " not placed at the expected box";
        ExpectBox(*It, Expected, Name);
        List.erase(It);
    };
    const double T = kThicknessMm;
    Placed("BOX10", ExpectedBox(0, 0, 10, 6, 5, 20, 20, 0, true, T));   // U1
    Placed("BOX10", ExpectedBox(0, 0, 10, 6, 5, 70, 20, 90, true, T));  // U2
    Placed("SMALL", ExpectedBox(-2, -1, 2, 1, 4, 10, 5, 90, false, T)); // R1, bottom
    Placed("MULTI_PN-1", ExpectedBox(-2, -2, 2, 2, 2, 60, 60, 45, true, T));
    Placed("MULTI_PN-2", ExpectedBox(0, 0, 8, 2, 3, 80, 50, 180, false, T));
    Placed("MULTI_PN-1", ExpectedBox(-2, -2, 2, 2, 2, 30, 50, 0, true, T)); // side BOTH: top
    ASSERT_EQ(Boxes[BoardPartName()].size(), 1u);
    ExpectBox(Boxes[BoardPartName()][0], TVxBox{false, 0, 0, -0.16, 10, 8, 0}, "placed board");

    // The summary log has the time of each step and of the whole run.
    std::string Summary = SummaryLog();
    for (const char* Step : {"Time for creating parts : ", "Time for creating outline part : ",
                             "Time for placing parts : ", "Time for Saving Assembly : ", "Time elapsed : "})
        EXPECT_NE(Summary.find(Step), std::string::npos) << Step;
}

TEST_F(ImportEndToEnd, ASecondRunBuildsNoAutoPartTwice) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    int Built = CountLines(Dialog->FImportIDF->VerifyLog(), "Extrude created for : ");
    EXPECT_EQ(Built, 4);
    auto Stamp = std::filesystem::last_write_time(Dialog->FCreatedPartsPath + "BOX10.VX_PRT");

    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(CountLines(Dialog->FImportIDF->VerifyLog(), "Extrude created for : "), Built);
    EXPECT_EQ(std::filesystem::last_write_time(Dialog->FCreatedPartsPath + "BOX10.VX_PRT"), Stamp);
    // The assembly of the second run still holds every part.
    EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 7u);

    // Another assembly folder: the parts there do not exist yet, so they are built.
    Dialog->AssemblyPathEdit->setText(QString::fromStdString(Dir.MakeDir("other")));
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(CountLines(Dialog->FImportIDF->VerifyLog(), "Extrude created for : "), 2 * Built);
    EXPECT_TRUE(std::filesystem::exists(Dir.Path() + "other/simpleAutoParts/BOX10.VX_PRT"));
}

TEST_F(ImportEndToEnd, CreateAssemblySavesTheSettingsOfBothFormsInOneWrite) {
    OpenBoard("simple");
    Dialog->HolesPerFeatureEdit->setText("150"); // the CAD form's own
    Dialog->CopperThickness->setText("0.02");    // the import form's
    HiveSaveCounter Saves;
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    ASSERT_EQ(Saves.Count(), 1);
    EXPECT_EQ(Saves.Files()[0], Hive.Path());
    EXPECT_EQ(Reg.GetStringFromRegistry("HolesPerFeature"), "150");
    EXPECT_EQ(Reg.GetStringFromRegistry("CopperThickness"), "0.02");
    EXPECT_EQ(Reg.GetStringFromRegistry("ImportAssemblyPath"), Dir.Path() + "out/");

    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(Saves.Count(), 2) << "one save a run";
}

// A save that fails only when the gathered settings are written is still an
// error-log line of the run, so the run does not end "Without Errors".
TEST_F(ImportEndToEnd, SettingsWhoseOneSaveFailsAreAnErrorOfTheRun) {
    OpenBoard("simple");
    // the save's temporary file name is taken by a folder
    const std::string Blocker = Hive.Path() + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directories(Blocker + "/in");
    Prompts->ExpectMessage(mrOk, "There were errors during the Import process");
    Press();
    std::filesystem::remove_all(Blocker);
    EXPECT_NE(ErrorLog().find("Settings could not be saved : Failed to write settings file"),
              std::string::npos)
        << ErrorLog();
    EXPECT_TRUE(std::filesystem::exists(Dialog->FAssemblyFilename)) << "the run goes on";
}

TEST_F(ImportEndToEnd, ReUseCreatedPartsKeepsThePartFilesOfAnEarlierSession) {
    OpenBoard("simple");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    const std::string Box10 = Dialog->FCreatedPartsPath + "BOX10.VX_PRT";
    const auto Stamp = std::filesystem::last_write_time(Box10);
    // Later sessions on the same folders: with the box checked no auto part
    // is built again; without it each is rebuilt and saved over its file.
    for (bool ReUse : {true, false}) {
        SCOPED_TRACE(ReUse);
        Dialog.reset();
        OpenBoard("simple");
        Dialog->ReUseCreatedParts->setChecked(ReUse);
        Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
        Press();
        EXPECT_EQ(CountLines(Dialog->FImportIDF->VerifyLog(), "Extrude created for : "), ReUse ? 0 : 4);
        EXPECT_EQ(std::filesystem::last_write_time(Box10) == Stamp, ReUse);
        EXPECT_EQ(ReadStepSummary(Dialog->FAssemblyFilename).Components.size(), 7u);
    }
}

// Within one dialog a later run builds again the auto parts whose height was
// edited since they were built (into the same folder, with Re-Use Created
// Parts off), and names in the detail log each part it does not build again.
TEST_F(ImportEndToEnd, ASecondRunBuildsAnEditedHeightAndNamesThePartsItSkips) {
    OpenBoard("simple");
    Dialog->ReUseCreatedParts->setChecked(false);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    const std::string Box10 = Dialog->FCreatedPartsPath + "BOX10.VX_PRT";
    EXPECT_NEAR(ReadStepSummary(Box10).Volume, 1.0 * 0.6 * 0.5, 1e-9);

    int Row = -1;
    for (int r = 0; r < TIdfImportFormV4::RowCount(Dialog->HeightGrid); ++r)
        if (TIdfImportFormV4::Cell(Dialog->HeightGrid, 0, r) == "BOX10") Row = r;
    ASSERT_GE(Row, 0);
    EXPECT_EQ(TIdfImportFormV4::Cell(Dialog->HeightGrid, 1, Row), "5.000");
    TIdfImportFormV4::SetCell(Dialog->HeightGrid, 1, Row, "8.000");
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();

    EXPECT_NEAR(ReadStepSummary(Box10).Volume, 1.0 * 0.6 * 0.8, 1e-9);
    int Placed = 0;
    for (const TVxComponent& C : ReadStepSummary(Dialog->FAssemblyFilename).Components)
        if (C.Name == "BOX10") {
            EXPECT_NEAR(C.Box.ZMax - C.Box.ZMin, 0.8, 1e-9);
            ++Placed;
        }
    EXPECT_EQ(Placed, 2);
    // The other three parts are not built again, and each is named.
    const TSearchStringList& Detail = Dialog->FImportIDF->VerifyLog();
    EXPECT_EQ(CountLines(Detail, "Extrude created for : "), 4 + 1);
    EXPECT_EQ(CountLines(Detail, "not built again : "), 3) << VerifyLog();
    EXPECT_EQ(CountLines(Detail, "not built again : SMALL | " + Dialog->FCreatedPartsPath + "SMALL.VX_PRT"),
              1);

    // A third run with nothing changed builds nothing again, but a part file
    // that is gone is built anew.
    std::filesystem::remove(Box10);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(CountLines(Detail, "Extrude created for : "), 4 + 1 + 1);
    EXPECT_NEAR(ReadStepSummary(Box10).Volume, 1.0 * 0.6 * 0.8, 1e-9);
}

TEST_F(ImportEndToEnd, TheBoardIsBlueAutoPartsTakeTheirPrefixColourLibraryPartsKeepTheirOwn) {
    // A library part for SMALL (R1) with a colour of its own.
    CreateDialog();
    const std::string Lib = Dir.MakeDir("lib");
    auto Small = Supports<IVXSession>(vxtest::MakeBlock(Root, "SMALL"));
    Supports<IVXPartModel>(Small)->Colour(0x123456);
    Small->SaveAs(Variant(Lib), "SMALL");
    Small->Close(false);

    ImportSimpleWithLibraryFolder(Lib);

    // The default colour table: PCB $003AC556, U clBlack, C clAqua, R clRed.
    std::map<std::string, std::set<int>> Colours;
    for (const TVxComponent& C : ReadStepSummary(Dialog->FAssemblyFilename).Components)
        Colours[C.Name].insert(C.Colour);
    EXPECT_EQ(Colours[BoardPartName()], std::set<int>{0x3AC556});
    EXPECT_EQ(Colours["BOX10"], std::set<int>{0x000000});
    EXPECT_EQ(Colours["MULTI_PN-1"], std::set<int>{0xFFFF00});
    EXPECT_EQ(Colours["SMALL"], std::set<int>{0x123456});
    // The board part's own colour, $FF0000 (blue), read back through an
    // assembly that places the file without a colour.
    auto Probe = Root->NewAssembly("probe");
    Probe->RootOccurrence()->Occurrences()->Add(Variant(Dialog->FBoardPartFilename), nullptr);
    Supports<IVXSession>(Probe)->SaveAs(Variant(Dir.MakeDir("probe")), "probe");
    EXPECT_EQ(ReadStepSummary(Dir.Path() + "probe/probe.VX_ASM").Components.at(0).Colour, 0xFF0000);
}

// A library part whose own frame is not at the origin (it stands turned a
// quarter and moved to (1, 2, 0) cm when read on its own) lands at its
// placement as it stands there: R1 on the bottom at (10, 5) mm, turned 90.
TEST_F(ImportEndToEnd, ALibraryPartWhoseOwnFrameIsNotAtTheOriginSitsAtItsPlacement) {
    CreateDialog();
    const std::string Lib = Dir.MakeDir("lib");
    const std::string Made = Dir.MakeDir("made");
    auto Small = Supports<IVXSession>(vxtest::MakeBlock(Root, "SMALL"));
    Small->SaveAs(Variant(Made), "SMALL");
    Small->Close(false);
    std::ofstream(Lib + "SMALL.VX_PRT")
        << vxtest::WithQuarterTurnedFrame(ReadFileText(Made + "SMALL.VX_PRT"), 1, 2, 0);
    // On its own the 2 x 1 x 0.5 cm block spans (0, 20)-(10, 40) mm, 5 mm high.
    const TVxBox Alone = ReadStepSummary(Lib + "SMALL.VX_PRT").Box;
    ExpectBox(Alone, TVxBox{false, 0, 2, 0, 1, 4, 0.5}, "the library part on its own");

    ImportSimpleWithLibraryFolder(Lib);
    int Found = 0;
    for (const TVxComponent& C : ReadStepSummary(Dialog->FAssemblyFilename).Components)
        if (C.Name == "SMALL") {
            ++Found;
            ExpectBox(C.Box, ExpectedBox(0, 20, 10, 40, 5, 10, 5, 90, false, kThicknessMm), "R1");
        }
    EXPECT_EQ(Found, 1);
}

TEST_F(ImportEndToEnd, AFolderNamedLikeALibraryPartIsPassedOverForAnAutoPart) {
    const std::string Lib = Dir.MakeDir("lib");
    Dir.MakeDir("lib/SMALL.VX_PRT");
    Dir.MakeDir("lib/deeper/small.vx_prt");
    ImportSimpleWithLibraryFolder(Lib);
    EXPECT_EQ(VerifyLog().find("Part exists : " + Lib), std::string::npos) << VerifyLog();
    EXPECT_NE(VerifyLog().find("Extrude created for : SMALL"), std::string::npos) << VerifyLog();
    int Small = 0;
    for (const TVxComponent& C : ReadStepSummary(Dialog->FAssemblyFilename).Components)
        Small += C.Name == "SMALL";
    EXPECT_EQ(Small, 1);
}

TEST_F(ImportEndToEnd, CheckedHoleClassesAndKeepoutsShapeTheBoard) {
    OpenBoard("simple");
    Dialog->NonPlatedMountingCB->setChecked(true);
    Dialog->PlatedPinCB->setChecked(true);
    Dialog->PlaceKeepoutCB->setChecked(true);
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    EXPECT_EQ(ErrorLog(), "");

    TVxStepSummary Board = ReadStepSummary(Dialog->FBoardPartFilename);
    // The bottom place keep-out (20 x 5 mm, 2 mm high) hangs below the board.
    double Keepout = 2.0 * 0.5 * 0.2;
    double Expected =
        kBoardAreaMm2 * kThicknessMm / 1000 - 4 * CylinderCm3(3.2) - 2 * CylinderCm3(1.0) + Keepout;
    EXPECT_NEAR(Board.Volume, Expected, 1e-6 * Expected);
    EXPECT_NEAR(Board.Box.ZMin, -0.16 - 0.2, 1e-9);
    EXPECT_NEAR(Board.Box.ZMax, 0, 1e-9);
    EXPECT_NEAR(Board.Box.XMin, 0, 1e-9);
    EXPECT_NEAR(Board.Box.XMax, 10, 1e-9);

    std::string Verify = VerifyLog();
    EXPECT_NE(Verify.find("Added 4 holes to NonPlatedMountingHoles"), std::string::npos) << Verify;
    EXPECT_NE(Verify.find("Added 2 holes to PlatedPinHoles"), std::string::npos) << Verify;
}

TEST_F(ImportEndToEnd, BottomPartsSitOnTheBottomOfAnEditedBoardThickness) {
    OpenBoard("simple");
    Dialog->BrdThicknessEdit->setText(
        QString::fromStdString("2" + std::string(1, DecimalSeparator()) + "000"));
    Prompts->ExpectMessage(mrOk, "Import Completed Without Errors");
    Press();
    TVxStepSummary Board = ReadStepSummary(Dialog->FBoardPartFilename);
    EXPECT_NEAR(Board.Box.ZMin, -0.2, 1e-9);
    EXPECT_NEAR(Board.Volume, kBoardAreaMm2 * 2.0 / 1000, 1e-9);
    int Found = 0;
    for (const TVxComponent& C : ReadStepSummary(Dialog->FAssemblyFilename).Components)
        if (C.Name == "SMALL") {
            ++Found;
            ExpectBox(C.Box, ExpectedBox(-2, -1, 2, 1, 4, 10, 5, 90, false, 2.0), "R1");
        }
    EXPECT_EQ(Found, 1);
}

TEST_F(ImportEndToEnd, APackageOfHeightZeroTakesTheDefaultHeightWithAWarning) {
    OpenBoard("zeroheight");
    Dialog->PlaceOutlineCB->setChecked(true);
    Prompts->ExpectMessage(mrOk, "There were errors during the Import process", mtWarning);
    Press();
    EXPECT_NE(ErrorLog().find("Warning : FLAT height is zero, default used"), std::string::npos)
        << ErrorLog();
    // A place outline without height adds nothing to the board.
    EXPECT_NE(ErrorLog().find("Failed to add : PlaceOutline_1_Top | extrusion thickness is zero"),
              std::string::npos)
        << ErrorLog();
    EXPECT_NEAR(ReadStepSummary(Dialog->FBoardPartFilename).Volume, 5.0 * 4.0 * 0.16, 1e-9);
    // The default height is the dialog's default of 10 mm.
    TVxStepSummary Part = ReadStepSummary(Dialog->FCreatedPartsPath + "FLAT.VX_PRT");
    EXPECT_NEAR(Part.Box.ZMax, 1.0, 1e-9);
    EXPECT_NEAR(Part.Volume, 0.5 * 0.3 * 1.0, 1e-9);
}

} // namespace
