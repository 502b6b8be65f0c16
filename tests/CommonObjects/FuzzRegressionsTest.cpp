// Inputs the fuzz targets once crashed, hung or broke memory on, loaded the
// way the targets load them: tests/fixtures/fuzz/board-*.idf as a board file
// alone, pair-*.idf as a board and library pair (board text, a line "#####",
// library text), every prompt cancelled, then on into the outline and hole
// lists. Each must end with a result, say why when it refuses the file, and
// stay quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzLoad.h"
#include "tests/support/TempDir.h"

namespace {

std::filesystem::path FuzzFixtures() {
    const char* root = std::getenv("VORNIX_SOURCE_DIR");
    return std::filesystem::path(root ? root : VORNIX_SOURCE_DIR) / "tests/fixtures/fuzz";
}

std::vector<std::filesystem::path> Fixtures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzFixtures()))
        if (entry.is_regular_file() && entry.path().extension() == ".idf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the silent prompts of the fuzz targets in place for one test.
class SilentPromptsScope {
  public:
    SilentPromptsScope() : FPrevious(CurrentPrompts()) {
        SetPrompts(std::make_shared<fuzz::SilentPrompts>());
    }
    ~SilentPromptsScope() { SetPrompts(FPrevious); }
    SilentPromptsScope(const SilentPromptsScope&) = delete;
    SilentPromptsScope& operator=(const SilentPromptsScope&) = delete;

  private:
    std::shared_ptr<IPrompts> FPrevious;
};

} // namespace

TEST(FuzzRegressions, EveryFoundInputEndsWithAResult) {
    const std::vector<std::filesystem::path> files = Fixtures();
    ASSERT_FALSE(files.empty()) << "no fixtures in " << FuzzFixtures();
    SilentPromptsScope prompts;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string name = file.filename().string();
        const bool pair = name.starts_with("pair-");
        ASSERT_TRUE(pair || name.starts_with("board-")) << "fixture names start with board- or pair-";
        const std::string bytes = ReadBytes(file);
        TempDir dir;

        const auto start = std::chrono::steady_clock::now();
        const fuzz::TLoadOutcome outcome = pair ? fuzz::RunPair(dir.Path(), bytes.data(), bytes.size())
                                                : fuzz::RunBoard(dir.Path(), bytes.data(), bytes.size());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // A refused file or a failed step says so in the logs or in the
        // exception's message; none of them passes silently.
        if (!outcome.Loaded || !outcome.Raised.empty()) {
            EXPECT_TRUE(outcome.ErrorLines + outcome.WarningLines > 0 || !outcome.Raised.empty());
        }
        // Generous for sanitizer builds on a busy machine; the hang found
        // (board-hole-cluster) took 20 s without sanitizers.
        EXPECT_LT(seconds, 10.0);
    }
}

// 300 plated pin holes of 5 mm within 7 by 5 mm: every hole overlaps every
// other. The overlap test once crossed every pair of later holes again for
// each hole (20 s); it must still report one region per hole but the last
// and merge them all into one outline.
TEST(FuzzRegressions, ClusterOfOverlappingHolesIsCheckedAndMergedQuickly) {
    SilentPromptsScope prompts;
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    const std::string board = dir.Write("cluster.emn", ReadBytes(FuzzFixtures() / "board-hole-cluster.idf"));
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(board));
    TSection* holes = idf.FindFirstSection(stDRILLED_HOLES);
    ASSERT_NE(holes, nullptr);

    const auto start = std::chrono::steady_clock::now();
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    idf.DrilledHolesSectionToOutlineList(holes, htPIN, psPTH, false, false, 0, list);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);

    EXPECT_EQ(list.NumLoops, 1);
    ASSERT_EQ(idf.WarningLog().Count(), 300);
    for (int i = 0; i < 299; ++i)
        EXPECT_TRUE(idf.WarningLog()[i].starts_with("Overlapping hole co-ord : ")) << idf.WarningLog()[i];
    EXPECT_EQ(idf.WarningLog()[299], "Feature contains overlapping holes : PlatedPinHoles");
    EXPECT_EQ(idf.ErrorLog().Count(), 0);
}
