// How reading a board grows with its placements: a generated board of N
// placements (designators in shuffled order, 50 packages) with its library
// file, shown in the import dialog as a user's board choice shows it (files
// read, scanned, parsed, the Select Parts lists and the heights grid filled),
// for N from 2,500 to 100,000. The time per placement stays flat when the
// step grows as N log N; the fitted complexity is printed last.
// BM_ImportBoardOfPackages imports a board whose N placements each have a
// package of their own (N auto parts, a heights grid of N rows), reading and
// Create Assembly together, for N from 1,000 to 8,000.
// BM_ImportBoardOfPartNumbers times the placement list of a board whose N
// placements share one package, each with a part number (and library entry)
// of its own, for N from 1,000 to 8,000.
//
//   placements_bench [benchmark options]
//   placements_bench --write N FOLDER [PACKAGES]
//                        writes FOLDER/placementsN.emn and .emp, with 50
//                        packages or PACKAGES (for timing a whole import)
#include <QApplication>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/BenchBoards.h"
#include "platform/SysUtils.h"
#include "tests/runner/ImportRunner.h"

namespace {

namespace fs = std::filesystem;

constexpr int DefaultPackageCount = 50;

// With PartNumbers, the placements share package PKG_0 and take part number
// PN_0 ... PN_<PackageCount - 1> in its place.
std::string GenerateBoard(int Placements, int PackageCount, bool PartNumbers = false) {
    std::string s;
    s.reserve(static_cast<size_t>(Placements) * 80 + 1024);
    s += ".HEADER\nBOARD_FILE 3.0 \"Benchmark Generator\" 2026/01/01.00:00:00 1\n\"bench board\" "
         "MM\n.END_HEADER\n";
    s += ".BOARD_OUTLINE ECAD\n1.6\n0 0.0 0.0 0\n0 1000.0 0.0 0\n0 1000.0 1000.0 0\n0 0.0 1000.0 0\n"
         "0 0.0 0.0 0\n.END_BOARD_OUTLINE\n";
    s += ".PLACEMENT\n";
    // The designators in an order far from sorted: i times a prime that
    // shares no factor with the count, modulo the count.
    long long step = 7919;
    while (Placements % step == 0)
        step += 2;
    for (int i = 0; i < Placements; ++i) {
        const long long d = (static_cast<long long>(i) * step) % Placements;
        const double x = 5.0 + (i % 300) * 3.3, y = 5.0 + (i / 300) * 3.3 / (1 + Placements / 90000);
        const std::string kind = std::to_string(d % PackageCount);
        s += PartNumbers ? "\"PKG_0\" PN_" + kind + " U" + std::to_string(d) + "\n"
                         : "\"PKG_" + kind + "\" PN U" + std::to_string(d) + "\n";
        s += BenchNumber(x) + " " + BenchNumber(y) + " 0.0 " + BenchNumber((i % 4) * 90.0) +
             (i % 3 ? " TOP" : " BOTTOM") + " PLACED\n";
    }
    s += ".END_PLACEMENT\n";
    return s;
}

// Writes the board and library of N placements into Folder; the board's path.
std::string WriteBoard(int Placements, const fs::path& Folder, int PackageCount = DefaultPackageCount) {
    fs::create_directories(Folder);
    const fs::path Board = Folder / ("placements" + std::to_string(Placements) + ".emn");
    std::ofstream(Board, std::ios::binary) << GenerateBoard(Placements, PackageCount);
    std::ofstream(fs::path(Board).replace_extension(".emp"), std::ios::binary) << BenchLibrary(PackageCount);
    return Board.string();
}

void BM_ShowBoardOfPlacements(benchmark::State& state) {
    const int Placements = static_cast<int>(state.range(0));
    const fs::path Folder = fs::temp_directory_path() / ("placements_bench_" + std::to_string(::getpid()));
    TImportRunOptions Options;
    Options.BoardFile = WriteBoard(Placements, Folder);
    Options.OutputFolder = (Folder / "out").string();
    Options.Runs = 0; // shown and read only: no Create Assembly
    double Seconds = 0;
    for (auto _ : state) {
        const TImportRunResult Result = RunImport(Options);
        if (!Result.Read || !Result.ErrorLog.empty()) {
            state.SkipWithError("the generated board did not read cleanly");
            break;
        }
        state.SetIterationTime(Result.ReadSeconds);
        Seconds += Result.ReadSeconds;
    }
    std::error_code ec;
    fs::remove_all(Folder, ec);
    state.SetComplexityN(Placements);
    if (state.iterations() > 0)
        state.counters["us_per_placement"] =
            Seconds / static_cast<double>(state.iterations()) / Placements * 1e6;
}
BENCHMARK(BM_ShowBoardOfPlacements)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// One package per placement: every step that looks a package up (the heights
// grid, the library's spelling of a package, the parts already built) is
// taken N times over N packages, so a walk over them shows as N squared.
void BM_ImportBoardOfPackages(benchmark::State& state) {
    const int Placements = static_cast<int>(state.range(0));
    const fs::path Folder = fs::temp_directory_path() / ("packages_bench_" + std::to_string(::getpid()));
    TImportRunOptions Options;
    Options.BoardFile = WriteBoard(Placements, Folder, Placements);
    double Seconds = 0;
    int Run = 0;
    for (auto _ : state) {
        Options.OutputFolder = (Folder / ("out" + std::to_string(++Run))).string();
        const auto Started = std::chrono::steady_clock::now();
        const TImportRunResult Result = RunImport(Options);
        const double Took = std::chrono::duration<double>(std::chrono::steady_clock::now() - Started).count();
        if (!Result.Read || !Result.ErrorLog.empty() || Result.AssemblyFile.empty()) {
            state.SkipWithError("the generated board did not import cleanly");
            break;
        }
        state.SetIterationTime(Took);
        Seconds += Took;
    }
    std::error_code ec;
    fs::remove_all(Folder, ec);
    state.SetComplexityN(Placements);
    if (state.iterations() > 0)
        state.counters["us_per_package"] =
            Seconds / static_cast<double>(state.iterations()) / Placements * 1e6;
}

// The sizes and timing of a benchmark of whole imports: 1,000 to 8,000, one
// run each.
void WholeImportSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)
        ->Arg(2000)
        ->Arg(4000)
        ->Arg(8000)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oNLogN);
}

// One package with a library entry per part number, a placement per part
// number: each (package, part number) is an auto part of its own, so a walk
// over the package's entries for each placement shows as N squared.
void BM_ImportBoardOfPartNumbers(benchmark::State& state) {
    const int Placements = static_cast<int>(state.range(0));
    const fs::path Folder = fs::temp_directory_path() / ("partnumbers_bench_" + std::to_string(::getpid()));
    fs::create_directories(Folder);
    TImportRunOptions Options;
    Options.BoardFile = (Folder / "partnumbers.emn").string();
    std::ofstream(Options.BoardFile, std::ios::binary) << GenerateBoard(Placements, Placements, true);
    std::string Library =
        ".HEADER\nLIBRARY_FILE 3.0 \"Benchmark Generator\" 2026/01/01.00:00:00 1\n.END_HEADER\n";
    for (int p = 0; p < Placements; ++p)
        Library += ".ELECTRICAL\n\"PKG_0\" PN_" + std::to_string(p) +
                   " MM 1.0\n0 -1.0 -0.5 0\n0 1.0 -0.5 0\n"
                   "0 1.0 0.5 0\n0 -1.0 0.5 0\n0 -1.0 -0.5 0\n.END_ELECTRICAL\n";
    std::ofstream(Folder / "partnumbers.emp", std::ios::binary) << Library;
    int Run = 0;
    for (auto _ : state) {
        Options.OutputFolder = (Folder / ("out" + std::to_string(++Run))).string();
        double Placing = 0;
        Options.OnStepTimed = [&](const std::string& Step, double Seconds) {
            if (Step == "Placement list") Placing += Seconds;
        };
        const TImportRunResult Result = RunImport(Options);
        if (!Result.Read || !Result.ErrorLog.empty() || Result.AssemblyFile.empty()) {
            state.SkipWithError("the generated board did not import cleanly");
            break;
        }
        state.SetIterationTime(Placing);
    }
    std::error_code ec;
    fs::remove_all(Folder, ec);
    state.SetComplexityN(Placements);
}
BENCHMARK(BM_ImportBoardOfPartNumbers)->Apply(WholeImportSizes);

BENCHMARK(BM_ImportBoardOfPackages)->Apply(WholeImportSizes);

} // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--write") {
        const int Placements = std::atoi(argv[2]);
        const int Packages = argc == 5 ? std::atoi(argv[4]) : DefaultPackageCount;
        if (Placements <= 0 || Packages <= 0) {
            std::cerr << "usage: placements_bench --write N FOLDER [PACKAGES]\n";
            return 2;
        }
        std::cout << WriteBoard(Placements, argv[3], Packages) << "\n";
        return 0;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings at their defaults: a settings file of this run only.
    std::error_code ec;
    const fs::path SettingsDir =
        fs::temp_directory_path() / ("placements_bench_cfg_" + std::to_string(::getpid()));
    fs::create_directories(SettingsDir, ec);
    setenv("VORNIX_IDF_SETTINGS", (SettingsDir / "settings.reg").c_str(), 1);
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(SettingsDir, ec);
    return 0;
}
