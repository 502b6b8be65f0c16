// Inputs the whole-import fuzz target once crashed, hung, broke memory on or
// got wrong: every tests/fixtures/fuzz/pair-*.idf (board text, a line
// "#####", library text) imported end to end as the target imports it. None
// may leave a temporary file behind or end with an empty error log while
// the board part is missing or empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzImport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"

namespace {

std::vector<std::filesystem::path> PairFixtures() {
    std::vector<std::filesystem::path> Files;
    for (const auto& Entry :
         std::filesystem::directory_iterator(std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/fuzz"))
        if (Entry.path().filename().string().starts_with("pair-") && Entry.path().extension() == ".idf")
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

TEST(FuzzImportRegressions, EveryFoundPairImportsWithoutAFinding) {
    const std::vector<std::filesystem::path> Files = PairFixtures();
    ASSERT_FALSE(Files.empty());
    for (const auto& File : Files) {
        SCOPED_TRACE(File.filename().string());
        std::ifstream In(File, std::ios::binary);
        const std::string Bytes{std::istreambuf_iterator<char>(In), {}};
        TempHive Hive;
        TempDir Dir;
        const fuzz::TImportOutcome Outcome = fuzz::RunImportPair(Dir.Path(), Bytes.data(), Bytes.size());
        for (const std::string& Finding : Outcome.Findings)
            ADD_FAILURE() << Finding;
        EXPECT_FALSE(std::filesystem::exists(Dir.Path() + "out")) << "the output folder is removed";
    }
}

} // namespace
