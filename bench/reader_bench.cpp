// Read speed of the IDF reader: a generated board of 50,000 drilled holes and
// 5,000 placements with its library file, read from disk into a new model
// (tokenising, cleaning, scanning, parsing and logging), in MB/s of file text.
#include <benchmark/benchmark.h>

#include <string>

#include "CommonObjects/IDFfile.h"
#include "bench/BenchBoards.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// The read check compares DrilledHolesInPCB() with this count as text, so a change here also
// changes the expected result.
constexpr int HoleCount = 50000;
constexpr int PlacementCount = 5000;
// Placements use package names PKG_0 to PKG_99 through i % PackageCount, and the same count goes
// to BenchLibrary, so the board and the library agree.
constexpr int PackageCount = 100;

std::string GenerateBoard() {
    std::string s;
    // 4 << 20 is 4,194,304 bytes, reserved up front so the string rarely reallocates while the
    // lines are appended.
    s.reserve(4 << 20);
    s += ".HEADER\nBOARD_FILE 3.0 \"Benchmark Generator\" 2026/01/01.00:00:00 1\n\"bench board\" "
         "MM\n.END_HEADER\n";
    s +=
        ".BOARD_OUTLINE ECAD\n1.6\n0 0.0 0.0 0\n0 400.0 0.0 0\n0 400.0 300.0 0\n0 0.0 300.0 0\n0 0.0 0.0 0\n";
    // Each loop is a circle of radius 2: its first point is the centre and the 360 point lies on
    // the rim. For c = 1 the centre is at x = 28; for c = 20 it is at x = 370, still inside the
    // 400-wide outline.
    for (int c = 1; c <= 20; ++c) {
        const double x = 10.0 + 18.0 * c, y = 150.0;
        s += std::to_string(c) + " " + BenchNumber(x) + " " + BenchNumber(y) + " 0\n";
        s += std::to_string(c) + " " + BenchNumber(x + 2.0) + " " + BenchNumber(y) + " 360\n";
    }
    s += ".END_BOARD_OUTLINE\n";
    s += ".PLACE_KEEPOUT MCAD\nTOP 5.0\n0 10.0 10.0 0\n0 50.0 10.0 0\n0 50.0 50.0 0\n0 10.0 10.0 0\n"
         ".END_PLACE_KEEPOUT\n";
    s += ".DRILLED_HOLES\n";
    for (int i = 0; i < HoleCount; ++i) {
        // 250 holes per row at a 1.5 pitch and 200 rows at a 1.4 pitch, so the last hole sits at
        // (378.5, 283.6), inside the 400 x 300 board. Diameters cycle from 0.8 to 1.2. Every 7th
        // hole is NPTH and every 11th is a VIA, and each owner U<n> gets 16 holes.
        const double x = 5.0 + (i % 250) * 1.5, y = 5.0 + (i / 250) * 1.4;
        s += BenchNumber(0.8 + (i % 5) * 0.1) + " " + BenchNumber(x) + " " + BenchNumber(y) +
             (i % 7 ? " PTH" : " NPTH") + " U" + std::to_string(i / 16) + (i % 11 ? " PIN" : " VIA") +
             " ECAD\n";
    }
    s += ".END_DRILLED_HOLES\n";
    s += ".PLACEMENT\n";
    for (int i = 0; i < PlacementCount; ++i) {
        // 100 parts per row, so the last part sits at (391.1, 289.2). Rotations are multiples of
        // 45, and every third part (i % 3 == 0) goes on the bottom.
        const double x = 5.0 + (i % 100) * 3.9, y = 5.0 + (i / 100) * 5.8;
        s += "\"PKG_" + std::to_string(i % PackageCount) + "\" \"PN " + std::to_string(i % 37) + "\" R" +
             std::to_string(i) + "\n";
        s += BenchNumber(x) + " " + BenchNumber(y) + " 0.0 " + BenchNumber((i % 8) * 45.0) +
             (i % 3 ? " TOP" : " BOTTOM") + " PLACED\n";
    }
    s += ".END_PLACEMENT\n";
    return s;
}

// Both files are generated and written once, outside the timed loop, so the loop times only the
// reading.
void BM_ReadBoardAndLibrary(benchmark::State& state) {
    TempDir dir;
    const std::string board = GenerateBoard();
    const std::string library = BenchLibrary(PackageCount);
    const std::string boardPath = dir.Write("bench.emn", board);
    const std::string libPath = dir.Write("bench.emp", library);
    for (auto _ : state) {
        // A fresh model each iteration, so nothing parsed before carries over into the next read.
        TIdfFile idf;
        idf.SetOutputUnits(utCM);
        idf.FBoardFile.Path = boardPath;
        idf.FLibFile.Path = libPath;
        const bool ok = idf.LoadFiles(false);
        // A read counts only if it succeeded, logged nothing and reports exactly HoleCount holes.
        // Breaking out stops a broken read from being timed.
        if (!ok || !idf.ErrorLog().IsEmpty() || idf.DrilledHolesInPCB() != std::to_string(HoleCount)) {
            state.SkipWithError("the generated board did not read cleanly");
            break;
        }
        benchmark::DoNotOptimize(idf.SectionList().Count());
    }
    // Bytes per iteration is the board plus the library, so the reported rate is file text read
    // per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(board.size() + library.size()));
    state.counters["file_bytes"] = static_cast<double>(board.size() + library.size());
}
BENCHMARK(BM_ReadBoardAndLibrary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
