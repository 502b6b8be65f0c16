// The whole import of boards that are damaged or written in unusual ways,
// with every hole class and feature box checked: the board part read back
// from its STEP file holds what the file describes, and whatever could not
// be built is named in the error log, so that such a run never ends
// "Import Completed Without Errors".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/runner/ImportRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"
#include "tests/support/Lines.h"
#include "vornix/VornixInspect.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;
// Most fixtures: a 50 x 40 mm board, 1.6 mm thick; volumes in cm3.
constexpr double kBoardCm3 = 50 * 40 * 1.6 / 1000;
// Others: a 50 x 30 mm board, 1.6 mm thick.
constexpr double kBoard5030Cm3 = 50 * 30 * 1.6 / 1000;

double AreaCm3(double AreaMm2) {
    return AreaMm2 * 1.6 / 1000;
}

struct DamagedBoard {
    const char* Name;                       // tests/fixtures/cad/<Name>.emn (and .emp when there is one)
    double VolumeCm3;                       // of the board part; below 0: no board part is written
    std::vector<std::string> Errors;        // each found in a line of the error log
    std::vector<std::string> Warnings = {}; // each found in a line of the warning log
    // When given: every component of the assembly but the board, as the name
    // of its part and its volume in cm3, in order.
    std::vector<std::pair<std::string, double>> Components = {};
};

void PrintTo(const DamagedBoard& Board, std::ostream* Out) {
    *Out << Board.Name;
}

const DamagedBoard kBoards[] = {
    // Words and overflowing numbers are not numbers: each drops its section
    // with the reader's line for a bad number.
    {"badnumbers",
     kBoardCm3,
     {"PLACE_KEEPOUT> Line:16 creating Place Keepout section | 'INF' is not a valid floating point value",
      "DRILLED_HOLES> Line:22 creating Drilled Holes section | 'NAN' is not a valid floating point value",
      "'1E999' is not a valid floating point value"}},
    {"badoutline",
     -1,
     {"BOARD_OUTLINE> Line:10 creating Board Outline section : .BOARD_OUTLINE,UNOWNED | '-inf' is not a "
      "valid floating point value",
      "Failed to get board outline"}},
    // A full circle written clockwise (-360) is cut as one written +360.
    {"fullcircles", AreaCm3(50 * 40 - 2 * kPi * 25), {}},
    // An open cut-out and an open keep-out are named; the closed cut-out is cut.
    {"openloops",
     AreaCm3(50 * 40 - 10 * 10),
     {"Outline not closed : BOARD_OUTLINE | Loop 1", "Outline not closed : PlaceKeepout_1_Top | Loop 0"}},
    // Cut-outs beside the board are left out (they would be extruded as
    // material of their own), one with an edge on the line of the board's
    // edge among them; the one inside is cut.
    {"outsidecut",
     AreaCm3(50 * 40 - kPi * 4),
     {"Cut-out outside the board left out : Loop 1", "Cut-out outside the board left out : Loop 3"}},
    // A cut-out circle of diameter 0, or too small to be drawn, is left out
    // and named; the other cut-out is cut.
    {"zerocutout",
     AreaCm3(50 * 40 - kPi * 4),
     {"Warning : Cut-out of diameter 0 left out : Loop 1 | 10, 30 {mm}", "left out : Loop 2 | 20, 10 {mm}"}},
    // Cut-outs that would make the board's sketch cross itself are cut on
    // their own after the extrusion: a notch over the board's edge, one
    // sharing the edge, two that overlap. A self-crossing one cannot be cut
    // and is named; the board is built all the same.
    {"crossingcuts", AreaCm3(50 * 40 - 5 * 10 - 95 - 5 * 5 - kPi * 4), {"Cut Extrude failed for CutOut_3"}},
    // Points written twice in a row (within the outline tolerance) are one
    // point, first, in the middle or last of a loop: the board and both
    // cut-outs are built.
    {"doubledpoints", AreaCm3(50 * 40 - 2 * 10 * 10), {}},
    // The records of a second DRILLED_HOLES and PLACEMENT section are read
    // as if the file held one section of each: both holes are cut, all three
    // components placed, and each further section is named.
    {"twosections",
     kBoardCm3 - kPi*(0.5 * 0.5 + 1.5 * 1.5) * 1.6 / 1000,
     {},
     {"Further DRILLED_HOLES section read as part of the first : Line:20",
      "Further PLACEMENT section read as part of the first : Line:23"},
     {{"BOX", 0.3}, {"BOX", 0.3}, {"SMALL", 0.032}}},
    // A MECHANICAL and an ELECTRICAL entry of one package and part number:
    // the first in the file is the part, whole (the 10 x 6 x 5 box), the
    // other is named.
    {"elecmech",
     kBoardCm3,
     {},
     {"Warning : ELECTRICAL entry of package BOX, part number PN, left out : the MECHANICAL entry before it "
      "is "
      "used"},
     {{"BOX", 0.3}, {"BOX", 0.3}}},
    // Control characters (a NUL byte among them) in the board name and a
    // package name are cleaned out of the file names like any character a
    // file name cannot hold.
    {"ctrlname", kBoard5030Cm3, {}, {}, {{"BO_X", 0.3}}},
    // A cut-out inside a cut-out is an island of board material, with a
    // cut-out of its own: nested loops alternate, board, cut-out, island,
    // cut-out. A hole in the island is cut; holes in the cut-outs are not.
    // The board part of two bodies is named.
    {"island",
     AreaCm3(50 * 40 - 20 * 20 + 10 * 10 - 4 * 4 - 2 * kPi * 0.25),
     {},
     {"Hole in material already cut away left out of PlatedPinHoles : 20, 20 {mm}",
      "Hole in material already cut away left out of PlatedPinHoles : 12, 12 {mm}",
      "Board part of 2 bodies : islandOutline"}},
    // Two closed slots under one loop label are two cut-outs.
    {"slots", AreaCm3(50 * 40 - 2 * 10 * 2), {}},
    // A round board of two half circles about centres 0.00004 mm apart,
    // with a gap of 0.00008 mm: joined at the gap.
    {"roundgap", AreaCm3(kPi / 2 * (20 * 20 + 19.99996 * 19.99996)), {}},
    // A hole beside the board would cut nothing: it is left out of its
    // class and named, whether its class has holes on the board or not. A
    // hole of diameter 0, or too small to be drawn, is left out of its class,
    // which is cut without it.
    {"holes",
     kBoardCm3 - 2 * kPi * 0.05 * 0.05 * 0.16,
     {"Hole outside the board left out of NonPlatedMountingHoles : 100, 100 {mm}",
      "Hole outside the board left out of PlatedPinHoles : 80, 10 {mm}",
      "Warning : Hole of diameter 0 left out of PlatedPinHoles : 20, 10 {mm}",
      "Warning : Hole of diameter 1E-7 left out of PlatedPinHoles : 25, 10 {mm}"}},
    // A via inside a larger mounting hole cut before it, and a pin hole
    // inside a cut-out, fall in material already cut away: not an error,
    // and said so; the other pin hole of the class is cut.
    {"holeinhole",
     kBoard5030Cm3 - (10 * 10 + kPi * (1.5 * 1.5 + 0.5 * 0.5)) * 1.6 / 1000,
     {},
     {"Hole in material already cut away left out of ViaHoles : 10, 10 {mm}",
      "Hole in material already cut away left out of PlatedPinHoles : 35, 10 {mm}"}},
    // Cuts that would take the whole board away fail and are named; the
    // board stays whole: a hole larger than the board, a cut-out on the
    // board's own outline, overlapping holes that cover a small board.
    {"bighole", kBoard5030Cm3, {"Cut Extrude failed for NonPlatedMountingHoles"}, {}},
    {"samecutout", kBoard5030Cm3, {"Cut Extrude failed for CutOut_0"}, {}},
    {"coveredboard",
     4 * 2 * 1.6 / 1000,
     {"Cut Extrude failed for PlatedPinHoles"},
     {"Feature contains overlapping holes : PlatedPinHoles"}},
    // A loop around the board's outline is not the board: left out and named.
    {"aroundboard", kBoard5030Cm3, {"Cut-out around the board left out : Loop 1"}, {}},
    // The first BOARD_OUTLINE section is the board, with its thickness; a
    // further one is left out and named.
    {"twooutlines", kBoard5030Cm3, {}, {"Further BOARD_OUTLINE section left out : Line:13"}},
    // Packages "A_B", "A:B" and "A*B" clean to one file name: each keeps a
    // part of its own, the later ones numbered, and the warning log says so.
    {"cleanalike",
     kBoardCm3,
     {},
     {"Warning : Auto part A_B_2 for package A:B, as its name cleans to that of package A_B",
      "Warning : Auto part A_B_3 for package A*B, as its name cleans to that of package A_B"}},
    // Package names (Box, BOX) and part numbers (pn1, PN1) that differ only
    // in letter case are parts of their own, since file names compare
    // without case: the later ones numbered, and said so. A placement of a
    // spelling the library lacks (box) takes the library's first like it.
    {"casealike",
     kBoardCm3,
     {},
     {"Warning : Auto part BOX_2 for package BOX, as its name cleans to that of package Box",
      "Warning : Auto part MULTI_PN1_2 for package MULTI with part number PN1, as its name cleans to that of "
      "package MULTI with part number pn1"},
     {{"BOX_2", 0.3}, {"Box", 0.032}, {"Box", 0.032}, {"MULTI_PN1_2", 0.108}, {"MULTI_pn1", 0.004}}},
    // OTHER_OUTLINE sections, one of each PCB feature and one of another
    // name, with every box they offer ticked: none becomes a feature of the
    // board part, and nothing is named as lost.
    {"otherfeatures", kBoardCm3, {}},
    // Names with a Latin-1 byte, in files written by a Windows tool.
    {"latin1", kBoardCm3, {}},
    // A component whose package has neither a part file nor a library
    // outline is not placed, and said so.
    {"parts", kBoardCm3, {"Part not placed : J1 | NOLIB | no part file and no library outline"}},
    // Auto parts that cannot be extruded (outlines that cross themselves, a
    // height beyond the model's size) are each named after the feature.
    {"failedparts",
     kBoardCm3,
     {"Extrusion failed for : PcbPartOutline  | Part Feature error | BOWTIE_A",
      "Extrusion failed for : PcbPartOutline  | Part Feature error | BOWTIE_B",
      "Exception : Exception during Extrusion for : PcbPartOutline | BOX | Invalid depth"}},
};

std::string FixtureFolder() {
    return std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/cad/";
}

class DamagedBoardImport : public ::testing::Test {
  protected:
    TImportRunResult Import(const std::string& Name) {
        const std::string In = Dir.MakeDir("in");
        for (const char* Ext : {".emn", ".emp"})
            if (fs::exists(FixtureFolder() + Name + Ext))
                fs::copy_file(FixtureFolder() + Name + Ext, In + Name + Ext);
        TImportRunOptions Options;
        Options.BoardFile = In + Name + ".emn";
        Options.OutputFolder = Dir.Path() + "out";
        Options.AllHoles = true;
        Options.AllFeatures = true;
        return RunImport(Options);
    }
    TempHive Hive;
    TempDir Dir;
};

class DamagedBoards : public DamagedBoardImport, public ::testing::WithParamInterface<DamagedBoard> {};

TEST_P(DamagedBoards, BuildWhatTheFileHoldsAndNameWhatIsLeftOut) {
    const DamagedBoard& Board = GetParam();
    const TImportRunResult Result = Import(Board.Name);
    ASSERT_TRUE(Result.Read) << JoinedLines(Result.ErrorLog);

    if (Board.VolumeCm3 < 0) {
        EXPECT_FALSE(fs::exists(Result.BoardPartFile));
    } else {
        ASSERT_TRUE(fs::exists(Result.BoardPartFile)) << JoinedLines(Result.ErrorLog);
        EXPECT_NEAR(ReadStepSummary(Result.BoardPartFile).Volume, Board.VolumeCm3, 1e-6);
    }
    for (const std::string& Error : Board.Errors)
        EXPECT_TRUE(AnyLineHas(Result.ErrorLog, Error)) << Error << "\nin\n" << JoinedLines(Result.ErrorLog);
    if (Board.Errors.empty()) {
        EXPECT_EQ(JoinedLines(Result.ErrorLog), "");
    }
    for (const std::string& Warning : Board.Warnings)
        EXPECT_TRUE(AnyLineHas(Result.WarningLog, Warning)) << Warning << "\nin\n"
                                                            << JoinedLines(Result.WarningLog);

    // Nothing but parts and the assembly is written, each under its whole name.
    for (const auto& Entry : fs::recursive_directory_iterator(Dir.Path() + "out"))
        if (Entry.is_regular_file()) {
            const std::string Ext = Entry.path().extension().string();
            EXPECT_TRUE(Ext == ".VX_PRT" || Ext == ".VX_ASM") << "left behind: " << Entry.path();
        }
    EXPECT_EQ(Result.BoardPartFile.find('\0'), std::string::npos);
    if (!Board.Components.empty()) {
        const std::string BoardPart = fs::path(Result.BoardPartFile).stem().string();
        std::vector<std::pair<std::string, double>> Placed;
        for (const TVxComponent& C : ReadStepSummary(Result.AssemblyFile).Components)
            if (C.Name != BoardPart) Placed.emplace_back(C.Name, std::round(C.Volume * 1e6) / 1e6);
        std::sort(Placed.begin(), Placed.end());
        EXPECT_EQ(Placed, Board.Components);
    }

    // The run ends with the errors advice exactly when something was left out.
    ASSERT_FALSE(Result.Prompts.empty());
    const bool WithoutErrors = AnyLineHas({Result.Prompts.back()}, "Import Completed Without Errors");
    EXPECT_EQ(WithoutErrors, Board.Errors.empty()) << Result.Prompts.back();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedBoards, ::testing::ValuesIn(kBoards),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A placement whose part number has no outline among its package's several
// library outlines is warned about once per run, although the placement
// list is prepared twice (by the dialog, then by the build).
TEST_F(DamagedBoardImport, ALibraryWarningIsWrittenOnce) {
    const TImportRunResult Result = Import("parts");
    ASSERT_TRUE(Result.Read);
    // The package without outline never became a part.
    EXPECT_FALSE(fs::exists(Result.AutoPartsFolder + "NOLIB.VX_PRT"));
    EXPECT_TRUE(fs::exists(Result.AutoPartsFolder + "BOX.VX_PRT"));
    const std::string Warning = "Warning : No library outline for package MULTI with part number PN-3";
    EXPECT_EQ(std::count_if(Result.WarningLog.begin(), Result.WarningLog.end(),
                            [&](const std::string& l) { return l.find(Warning) != std::string::npos; }),
              1)
        << JoinedLines(Result.WarningLog);
}

// Each package whose name cleans like another's is built from its own
// outline and height (boxes of 2 x 2 x 1, 4 x 4 x 2 and 6 x 6 x 3 mm), and
// each component is placed with its own package's part.
TEST_F(DamagedBoardImport, PackagesWhoseNamesCleanAlikeKeepTheirOwnParts) {
    const TImportRunResult Result = Import("cleanalike");
    ASSERT_TRUE(Result.Read);
    EXPECT_EQ(JoinedLines(Result.ErrorLog), "");
    const struct {
        const char* Part;
        double Cm3;
    } kParts[] = {{"A_B", 2 * 2 * 1 / 1000.0}, {"A_B_2", 4 * 4 * 2 / 1000.0}, {"A_B_3", 6 * 6 * 3 / 1000.0}};
    for (const auto& Part : kParts) {
        const std::string File = Result.AutoPartsFolder + Part.Part + ".VX_PRT";
        ASSERT_TRUE(fs::exists(File)) << File;
        EXPECT_NEAR(ReadStepSummary(File).Volume, Part.Cm3, 1e-9) << Part.Part;
    }

    // Components by where they stand (x of their centre, in cm): the part
    // each uses and its volume.
    const std::string Board = fs::path(Result.BoardPartFile).stem().string();
    std::vector<std::tuple<std::string, double, double>> Placed;
    for (const TVxComponent& C : ReadStepSummary(Result.AssemblyFile).Components)
        if (C.Name != Board)
            Placed.emplace_back(C.Name, std::round((C.Box.XMin + C.Box.XMax) / 2 * 10) / 10,
                                std::round(C.Volume * 1000) / 1000);
    std::sort(Placed.begin(), Placed.end());
    const std::vector<std::tuple<std::string, double, double>> Expected = {
        {"A_B", 1.0, 0.004}, {"A_B_2", 2.5, 0.032}, {"A_B_2", 2.5, 0.032}, {"A_B_3", 4.0, 0.108}};
    EXPECT_EQ(Placed, Expected);
}

} // namespace

namespace {

// Every feature box a board offers is ticked by the runner the end-to-end
// tables and the whole-import fuzz target share: the "Other" outline box and
// each PCB-feature box among them.
TEST_F(DamagedBoardImport, EveryOfferedFeatureBoxIsTicked) {
    TImportRunResult Result = Import("otherfeatures");
    ASSERT_TRUE(Result.Read);
    std::sort(Result.FeatureBoxesTicked.begin(), Result.FeatureBoxesTicked.end());
    const std::vector<std::string> Expected = {"DoOverlayText", "DoOverlays", "DoPads",        "DoPolygons",
                                               "DoTracks",      "DoVias",     "OtherOutlineCB"};
    EXPECT_EQ(Result.FeatureBoxesTicked, Expected);
    // A board without such sections offers none of them.
    EXPECT_EQ(Import("cleanalike").FeatureBoxesTicked, std::vector<std::string>{});
}

// A board and library written in Windows-1252 (package names "RECT\xC9MM"
// and "KONDENSATOR_\xD85") read as that code page: every part is built and
// placed under its name in UTF-8, and nothing but parts and the assembly is
// left in the output folder.
TEST_F(DamagedBoardImport, ALatin1BoardGivesEveryPartUnderItsNameInUtf8) {
    const TImportRunResult Result = Import("latin1");
    ASSERT_TRUE(Result.Read);
    EXPECT_EQ(JoinedLines(Result.ErrorLog), "");
    EXPECT_TRUE(fs::exists(Result.AutoPartsFolder + "RECTÉMM.VX_PRT"));
    EXPECT_TRUE(fs::exists(Result.AutoPartsFolder + "KONDENSATOR_Ø5.VX_PRT"));

    std::vector<std::string> Names;
    for (const TVxComponent& C : ReadStepSummary(Result.AssemblyFile).Components)
        Names.push_back(C.Name);
    std::sort(Names.begin(), Names.end());
    const std::string Board = fs::path(Result.BoardPartFile).stem().string();
    std::vector<std::string> Expected = {Board, "KONDENSATOR_Ø5", "RECTÉMM", "RECTÉMM"};
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(Names, Expected);

    for (const auto& Entry : fs::recursive_directory_iterator(Dir.Path() + "out"))
        if (Entry.is_regular_file()) {
            const std::string Ext = Entry.path().extension().string();
            EXPECT_TRUE(Ext == ".VX_PRT" || Ext == ".VX_ASM") << "left behind: " << Entry.path();
        }
}

} // namespace
