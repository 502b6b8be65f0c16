// End-to-end imports of real boards written by another ECAD tool, read from
// the shared boards folder beside the project (never copied into it). Each
// board is imported with the settings at their defaults and again with every
// hole class and every enabled keep-out and outline box checked; what comes
// out is checked against an independent reading of the IDF text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tests/realboards/ExpectedBoard.h"
#include "tests/runner/ImportRunner.h"
#include "tests/support/SharedBoards.h"
#include "tests/support/TestServices.h"
#include "tests/support/Lines.h"
#include "vornix/VornixInspect.h"

namespace {

namespace fs = std::filesystem;

// Callers append a board folder straight onto this value with no separator of their own, so it
// serves as a path prefix for the shared boards.
std::string BoardsFolder() {
    return SharedBoardsFolder();
}

// One board of the table: its folder under the shared boards folder, the base name of its
// .emn/.emp pair, and the number of placements its board file must hold. That number is checked
// against both the independent reading and the built assembly.
struct RealBoard {
    const char* folder;
    const char* name;
    int placements;
};

// Two entries share the base name pic_programmer in separate folders. RealBoardTwins below imports
// both of them and compares the results.
const RealBoard kBoards[] = {
    {"pic_programmer", "pic_programmer", 63},
    {"pic_programmer_mm", "pic_programmer", 63},
    {"ecc83-pp_v2", "ecc83-pp_v2", 15},
    {"StickHub", "StickHub", 89},
};

// Gives the list name that the detail log prints in "Added N holes to <name>". For example, PTH
// PIN gives PlatedPinHoles, NPTH MTG gives NonPlatedMountingHoles, and PTH VIA gives plain
// ViaHoles with no prefix. An unknown type becomes NoneHoles, which still gets its prefix. Any
// plating other than "PTH" counts as non-plated.
std::string HoleListName(const expected::Hole& h) {
    static const std::map<std::string, std::string> words = {{"PIN", "PinHoles"},
                                                             {"VIA", "ViaHoles"},
                                                             {"MTG", "MountingHoles"},
                                                             {"TOOL", "ToolHoles"},
                                                             {"OTHER", "OtherHoles"}};
    const auto w = words.find(h.type);
    const std::string word = w == words.end() ? "NoneHoles" : w->second;
    if (h.plating == "PTH") return word == "ViaHoles" ? word : "Plated" + word;
    return "NonPlated" + word;
}

// True when all six bounds of a box read from the STEP file lie within the absolute tolerance of a
// box worked out from the IDF reading.
bool BoxNear(const TVxBox& a, const expected::Box3& b, double tol) {
    return std::fabs(a.XMin - b.xy.minX) <= tol && std::fabs(a.XMax - b.xy.maxX) <= tol &&
           std::fabs(a.YMin - b.xy.minY) <= tol && std::fabs(a.YMax - b.xy.maxY) <= tol &&
           std::fabs(a.ZMin - b.minZ) <= tol && std::fabs(a.ZMax - b.maxZ) <= tol;
}

// Compares two boxes that were both read from STEP files, bound by bound, with one absolute
// tolerance.
bool SameBox(const TVxBox& a, const TVxBox& b, double tol) {
    return std::fabs(a.XMin - b.XMin) <= tol && std::fabs(a.XMax - b.XMax) <= tol &&
           std::fabs(a.YMin - b.YMin) <= tol && std::fabs(a.YMax - b.YMax) <= tol &&
           std::fabs(a.ZMin - b.ZMin) <= tol && std::fabs(a.ZMax - b.ZMax) <= tol;
}

// The parameter pairs a board with one flag. That flag switches on both AllHoles and AllFeatures,
// so the default run and the everything-checked run are the only two combinations.
class RealBoards : public ::testing::TestWithParam<std::tuple<RealBoard, bool>> {
  protected:
    // Without the shared folder every case is skipped rather than failed. The hive and dir members
    // are fresh temporaries for each parameter.
    void SetUp() override {
        if (!fs::is_directory(BoardsFolder()))
            GTEST_SKIP() << "the shared boards folder " << BoardsFolder()
                         << " is missing; real boards not imported";
    }
    TempHive hive;
    TempDir dir;
};

TEST_P(RealBoards, ImportsCompletelyAndWhereTheFileSays) {
    const auto& [board, allHoles] = GetParam();
    const std::string base = BoardsFolder() + board.folder + "/" + board.name;
    // The expected board comes from the same .emn/.emp pair, read by the test's own parser rather
    // than by the importer.
    const expected::Board want = expected::Read(base + ".emn", base + ".emp");

    TImportRunOptions options;
    options.BoardFile = base + ".emn";
    options.OutputFolder = dir.Path() + "out";
    options.AllHoles = allHoles;
    options.AllFeatures = allHoles;
    // Two presses in one dialog, so the second press can be shown to build no auto part again.
    options.Runs = 2;
    std::map<std::string, double> steps;
    // the times of the first run (the second builds no auto part)
    options.OnStepTimed = [&](const std::string& step, double seconds) { steps.emplace(step, seconds); };
    const TImportRunResult r = RunImport(options);

    // Stops here when the board could not be read, because no part, assembly or log slices exist
    // in that case.
    ASSERT_TRUE(r.Read) << board.folder;
    // Each error log line becomes a failure of its own, so every line is reported instead of only
    // the first.
    for (const auto& line : r.ErrorLog)
        ADD_FAILURE() << "error log: " << line;
    ASSERT_FALSE(r.Prompts.empty());
    EXPECT_NE(r.Prompts.back().find("Import Completed Without Errors"), std::string::npos)
        << r.Prompts.back();

    // The board part: outline area times thickness, less the holes when they are cut.
    const TVxStepSummary part = ReadStepSummary(r.BoardPartFile);
    // The expected volume is outline area times thickness, with the hole area taken off only in
    // the all-holes run. For example, 10 cm² of outline, 0.2 cm² of holes and 0.16 cm thickness
    // give 1.568 with all holes and 1.6 by default. The volume tolerance is relative, one part in
    // a million.
    const double area = want.OutlineArea() - (allHoles ? want.HoleArea() : 0);
    EXPECT_NEAR(part.Volume, area * want.thickness, 1e-6 * area * want.thickness) << board.folder;
    const expected::Box box = want.OutlineBox();
    EXPECT_NEAR(part.Box.XMin, box.minX, 1e-6);
    EXPECT_NEAR(part.Box.XMax, box.maxX, 1e-6);
    EXPECT_NEAR(part.Box.YMin, box.minY, 1e-6);
    EXPECT_NEAR(part.Box.YMax, box.maxY, 1e-6);
    // The board's top face lies at z = 0 and the board extends down to minus its thickness.
    EXPECT_NEAR(part.Box.ZMax, 0, 1e-6);
    EXPECT_NEAR(part.Box.ZMin, -want.thickness, 1e-6);

    // Holes per class, as the detail log reports them.
    std::map<std::string, int> holes;
    // Counts the holes of the reading per list name, so each class yields exactly one expected log
    // line.
    for (const auto& h : want.holes)
        ++holes[HoleListName(h)];
    for (const auto& [name, count] : holes) {
        const std::string line = "Added " + std::to_string(count) + " holes to " + name;
        // The line must appear in the all-holes run and must be absent in the default run, so the
        // flag itself is the expected value.
        EXPECT_EQ(AnyLineHas(r.VerifyLog, line), allHoles) << line;
    }
    // A board without holes may not report any hole list in either run.
    if (want.holes.empty()) {
        EXPECT_FALSE(AnyLineHas(r.VerifyLog, " holes to ")) << board.folder;
    }

    // Every placement at its position, rotation and side, built from its own library entry.
    const TVxStepSummary assembly = ReadStepSummary(r.AssemblyFile);
    // Checks the reading against the table first, so a misread board fails here and not inside the
    // matching below.
    ASSERT_EQ(static_cast<int>(want.placements.size()), board.placements);
    // The extra component is the board part itself.
    EXPECT_EQ(static_cast<int>(assembly.Components.size()), board.placements + 1) << "board and components";
    // Matching is greedy: each placement takes the first component not yet used whose box agrees.
    // Two identical placements therefore need two distinct components.
    std::vector<bool> used(assembly.Components.size(), false);
    for (const auto& p : want.placements) {
        const expected::LibraryEntry* entry = want.Entry(p.package, p.partNumber);
        ASSERT_NE(entry, nullptr) << p.refdes;
        const expected::Box3 expect = expected::PlacedBox(*entry, p, want.thickness);
        bool found = false;
        for (size_t i = 0; i < assembly.Components.size() && !found; ++i)
            if (!used[i] && BoxNear(assembly.Components[i].Box, expect, 1e-6)) used[i] = found = true;
        EXPECT_TRUE(found) << p.refdes << " (" << p.package << " " << p.partNumber << ") at " << p.x << ", "
                           << p.y << " rotated " << p.rotation << (p.top ? " top" : " bottom");
    }

    // The second press in the same dialog builds no auto part again.
    ASSERT_EQ(r.VerifyLogPerRun.size(), 2u);
    // Only the verify lines added by the first press may report an extrude. The lines of the
    // second press must not.
    EXPECT_TRUE(AnyLineHas(r.VerifyLogPerRun[0], "Extrude created for : "));
    EXPECT_FALSE(AnyLineHas(r.VerifyLogPerRun[1], "Extrude created for : "));

    // Prints a timing line for information only; it checks nothing.
    std::printf("%s%s: read %.3f s", board.folder, allHoles ? " (all holes)" : "", r.ReadSeconds);
    for (const auto& [step, seconds] : steps)
        std::printf(", %s %.3f s", step.c_str(), seconds);
    std::printf("\n");
}

// Runs each board with the flag false and true. Names replace '-' because test names allow only
// letters, digits and underscores, so ecc83-pp_v2 with the flag on becomes ecc83_pp_v2_all_holes.
INSTANTIATE_TEST_SUITE_P(SharedBoards, RealBoards,
                         ::testing::Combine(::testing::ValuesIn(kBoards), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).folder) +
                                                (std::get<1>(info.param) ? "_all_holes" : "_defaults");
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The THOU board and its MM twin give the same board and placements within
// the rounding of the files (63.0 thou is 1.6002 mm).
TEST(RealBoardTwins, ThouAndMillimetreBoardsAgree) {
    // Uses default settings only. Both imports run in the same temporary hive and folder.
    if (!fs::is_directory(BoardsFolder())) GTEST_SKIP() << "the shared boards folder is missing";
    TempHive hive;
    TempDir dir;
    TVxStepSummary parts[2], assemblies[2];
    const char* folders[2] = {"pic_programmer", "pic_programmer_mm"};
    for (int i = 0; i < 2; ++i) {
        TImportRunOptions options;
        // Both folders hold a file named pic_programmer.emn.
        options.BoardFile = BoardsFolder() + folders[i] + "/pic_programmer.emn";
        // A separate output folder for each import keeps the second import from writing over the
        // first one's files.
        options.OutputFolder = dir.Path() + folders[i];
        const TImportRunResult r = RunImport(options);
        ASSERT_TRUE(r.Read);
        parts[i] = ReadStepSummary(r.BoardPartFile);
        assemblies[i] = ReadStepSummary(r.AssemblyFile);
    }
    // The volume must agree to 2e-4 relative, and only XMin and YMax of the board box are
    // compared, to 1e-4.
    EXPECT_NEAR(parts[0].Volume, parts[1].Volume, 2e-4 * parts[1].Volume);
    EXPECT_NEAR(parts[0].Box.XMin, parts[1].Box.XMin, 1e-4);
    EXPECT_NEAR(parts[0].Box.YMax, parts[1].Box.YMax, 1e-4);
    ASSERT_EQ(assemblies[0].Components.size(), assemblies[1].Components.size());
    // Components are paired greedily, one to one, by box within 1e-3, so a component of the second
    // assembly matches at most one of the first.
    std::vector<bool> used(assemblies[1].Components.size(), false);
    for (const auto& c : assemblies[0].Components) {
        bool found = false;
        for (size_t j = 0; j < assemblies[1].Components.size() && !found; ++j) {
            if (!used[j] && SameBox(c.Box, assemblies[1].Components[j].Box, 1e-3)) used[j] = found = true;
        }
        EXPECT_TRUE(found) << c.Name;
    }
}

} // namespace
