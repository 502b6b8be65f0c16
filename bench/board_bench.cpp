// Big boards through the whole import, as a user runs it: generates a
// 300 x 200 mm board of N drilled holes and about P component placements
// with its library file, imports it through the dialog's Create Assembly on
// the in-process Vornix stand-in (every hole class checked, no 500 ms waits)
// and prints the time of each building step. Run it under /usr/bin/time -v
// for the peak memory.
//
//   board_bench N [--placements P] [--folder DIR] [--check] [--generate-only]
//
// P defaults to 1000. --folder keeps the board and what the import wrote in
// DIR (otherwise a temporary folder, removed afterwards). --check reads the
// written files back: the board part's volume against the analytic one, the
// assembly's components, placements and colours.
#include <QApplication>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tests/runner/ImportRunner.h"
#include "vornix/VornixInspect.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.141592653589793;
constexpr double kWidth = 300.0, kHeight = 200.0, kThickness = 1.6; // mm
constexpr int kPackages = 50;

struct TGenerated {
    std::string BoardFile;
    double VolumeCm3 = 0; // of the board part, analytically
    int Placements = 0;
};

std::string Fixed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// The package outlines: rectangles of several sizes, one part number each.
struct TPackage {
    std::string Name, PartNumber;
    double W, L, H;
};

std::vector<TPackage> Packages() {
    std::vector<TPackage> out;
    for (int k = 0; k < kPackages; ++k) {
        const double w = 1.0 + (k % 10) * 0.8, l = 0.5 + (k % 7) * 0.6, h = 0.5 + (k % 5) * 0.7;
        out.push_back({"PKG" + std::to_string(k), "PN" + std::to_string(k), w, l, h});
    }
    return out;
}

// Holes on a grid covering the board inside a 5 mm margin, their diameters
// cycling through 0.3 to 1.1 mm (never touching); the classes cycle through
// plated pins, vias, non-plated mounting and tooling holes.
TGenerated Generate(int holes, int placements, const std::string& folder) {
    TGenerated out;
    out.BoardFile = folder + "bench" + std::to_string(holes) + ".emn";
    const std::string libraryFile = folder + "bench" + std::to_string(holes) + ".emp";
    std::ofstream board(out.BoardFile), library(libraryFile);
    board << ".HEADER\nBOARD_FILE 3.0 \"Board bench\" 2026/01/01.00:00:00 1\n\"bench\" MM\n.END_HEADER\n";
    board << ".BOARD_OUTLINE ECAD\n" << Fixed(kThickness) << "\n";
    board << "0 0.0 0.0 0\n0 " << kWidth << " 0.0 0\n0 " << kWidth << " " << kHeight << " 0\n0 0.0 "
          << kHeight << " 0\n0 0.0 0.0 0\n.END_BOARD_OUTLINE\n";

    const double usableW = kWidth - 10, usableH = kHeight - 10;
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(holes * usableW / usableH))));
    const int rows = std::max(1, (holes + cols - 1) / cols);
    const double dx = usableW / cols, dy = usableH / rows;
    const double maxDiameter = std::min(1.1, std::min(dx, dy) * 0.6);
    const char* classes[] = {"PTH \"U1\" PIN", "PTH BOARD VIA", "NPTH BOARD MTG", "NPTH BOARD TOOL"};
    double holeArea = 0;
    board << ".DRILLED_HOLES\n";
    for (int i = 0; i < holes; ++i) {
        const double d = maxDiameter * (0.3 + 0.7 * (i % 9) / 8.0);
        const double x = 5 + dx * (i % cols + 0.5), y = 5 + dy * (i / cols + 0.5);
        board << Fixed(d) << " " << Fixed(x) << " " << Fixed(y) << " " << classes[i % 4] << " ECAD\n";
        const double r = std::stod(Fixed(d)) / 2;
        holeArea += kPi * r * r;
    }
    board << ".END_DRILLED_HOLES\n";
    out.VolumeCm3 = (kWidth * kHeight - holeArea) * kThickness / 1000;

    const std::vector<TPackage> packages = Packages();
    const char* prefixes = "RCUDQJL";
    board << ".PLACEMENT\n";
    const int across = std::max(1, static_cast<int>(std::sqrt(placements * 1.5)));
    for (int i = 0; i < placements; ++i) {
        const TPackage& p = packages[i % packages.size()];
        const double x = 8 + (kWidth - 16) * (i % across + 0.5) / across;
        const double y = 8 + (kHeight - 16) * (i / across + 0.5) / ((placements + across - 1) / across);
        const double rotation = (i * 45) % 360;
        board << "\"" << p.Name << "\" \"" << p.PartNumber << "\" " << prefixes[i % 7] << i + 1 << "\n"
              << Fixed(x) << " " << Fixed(y) << " 0.0 " << Fixed(rotation) << (i % 3 ? " TOP" : " BOTTOM")
              << " PLACED\n";
    }
    board << ".END_PLACEMENT\n";
    out.Placements = placements;

    library << ".HEADER\nLIBRARY_FILE 3.0 \"Board bench\" 2026/01/01.00:00:00 1\n.END_HEADER\n";
    for (const TPackage& p : packages)
        library << ".ELECTRICAL\n\"" << p.Name << "\" \"" << p.PartNumber << "\" MM " << Fixed(p.H) << "\n"
                << "0 0.0 0.0 0\n0 " << Fixed(p.W) << " 0.0 0\n0 " << Fixed(p.W) << " " << Fixed(p.L)
                << " 0\n0 0.0 " << Fixed(p.L) << " 0\n0 0.0 0.0 0\n.END_ELECTRICAL\n";
    return out;
}

bool Check(const TGenerated& generated, const TImportRunResult& result) {
    bool good = true;
    const auto started = std::chrono::steady_clock::now();
    const TVxStepSummary board = ReadStepSummary(result.BoardPartFile);
    const double error = std::fabs(board.Volume - generated.VolumeCm3) / generated.VolumeCm3;
    std::printf("board part: %d solid(s), %d faces, volume %.9f cm3 (analytic %.9f, rel. error %.2g)\n",
                board.Solids, board.Faces, board.Volume, generated.VolumeCm3, error);
    good = good && board.Solids == 1 && error <= 1e-6;

    const TVxStepSummary assembly = ReadStepSummary(result.AssemblyFile);
    std::map<std::string, int> parts;
    std::set<int> colours;
    for (const TVxComponent& c : assembly.Components) {
        ++parts[c.Name];
        colours.insert(c.Colour);
    }
    std::printf("assembly: %zu components of %zu parts, %zu colours, %d solids\n", assembly.Components.size(),
                parts.size(), colours.size(), assembly.Solids);
    good = good && static_cast<int>(assembly.Components.size()) == generated.Placements + 1;
    std::printf("reading back: %.3f s; %s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                good ? "files as expected" : "FILES NOT AS EXPECTED");
    return good;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: board_bench N [--placements P] [--folder DIR] [--check] [--generate-only]\n");
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int holes = -1, placements = 1000;
    bool check = false, generateOnly = false;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--placements" && i + 1 < argc)
            placements = std::atoi(argv[++i]);
        else if (arg == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else if (arg == "--check")
            check = true;
        else if (arg == "--generate-only")
            generateOnly = true;
        else if (holes < 0 && !arg.empty() && arg[0] != '-')
            holes = std::atoi(arg.c_str());
        else {
            Usage();
            return 2;
        }
    }
    if (holes < 0) {
        Usage();
        return 2;
    }
    std::error_code ec;
    const bool temporary = folder.empty();
    if (temporary)
        folder = (fs::temp_directory_path() / ("board-bench-" + std::to_string(::getpid()))).string();
    if (folder.back() != '/') folder += '/';
    fs::create_directories(folder, ec);
    // Settings at their defaults: a settings file of this run only.
    setenv("VORNIX_IDF_SETTINGS", (folder + "settings.reg").c_str(), 1);

    const TGenerated generated = Generate(holes, placements, folder);
    std::printf("board %s: %d holes, %d placements, %d packages\n", generated.BoardFile.c_str(), holes,
                placements, kPackages);
    if (generateOnly) return 0;

    QApplication app(argc, argv);
    TImportRunOptions options;
    options.BoardFile = generated.BoardFile;
    options.OutputFolder = folder + "out";
    options.AllHoles = true;
    options.OnStepTimed = [](const std::string& step, double seconds) {
        std::printf("%-22s %10.3f s\n", step.c_str(), seconds);
        std::fflush(stdout);
    };
    const TImportRunResult result = RunImport(options);
    int status = result.Read ? 0 : 1;
    std::printf("%-22s %10.3f s\nerror log: %zu line(s)\n", "Reading IDF files", result.ReadSeconds,
                result.ErrorLog.size());
    for (size_t i = 0; i < result.ErrorLog.size() && i < 10; ++i)
        std::printf("  %s\n", result.ErrorLog[i].c_str());
    if (!result.ErrorLog.empty()) status = 1;
    if (check && result.Read && !Check(generated, result)) status = 1;
    if (temporary) fs::remove_all(folder, ec);
    return status;
}
