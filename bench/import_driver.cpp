// A developer's tool: runs the whole import on one IDF board file into a
// folder, through the dialog and its Create Assembly handler as a user's
// press runs them, on the in-process Vornix stand-in, and prints the time of
// each building step.
//
//   import_driver BOARD_FILE OUTPUT_FOLDER [--all-holes] [--all-features] [--waits]
//                 [--library FOLDER]
//
// It connects to Vornix as the program does: a new stand-in that becomes the
// running instance of the process and lives until the process ends.
// Settings are at their defaults (a fresh settings file, removed afterwards);
// every prompt gets its default answer (the board file for the board choice,
// OK or Yes for message boxes, cancel for everything else). --all-holes
// checks every hole class the board has, --all-features every enabled
// feature box (keep-outs, outlines with "Other", pads, vias, tracks,
// overlays, overlay text, polygons). The 500 ms waits before the board's bodies are
// read are skipped unless --waits is given. --library turns library parts on,
// searched for in FOLDER alone.
#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/runner/ImportRunner.h"

namespace {
void Usage() {
    std::cerr << "usage: import_driver BOARD_FILE OUTPUT_FOLDER [--all-holes] [--all-features] [--waits]"
                 " [--library FOLDER]\n";
}
} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TImportRunOptions Options;
    Options.EchoPrompts = true;
    Options.RunningVornix = true;
    for (int i = 1; i < argc; ++i) {
        const std::string Arg = argv[i];
        if (Arg == "--all-holes")
            Options.AllHoles = true;
        else if (Arg == "--all-features")
            Options.AllFeatures = true;
        else if (Arg == "--waits")
            Options.Waits = true;
        else if (Arg == "--library" && i + 1 < argc)
            Options.LibraryFolder = argv[++i];
        else if (Options.BoardFile.empty())
            Options.BoardFile = Arg;
        else if (Options.OutputFolder.empty())
            Options.OutputFolder = Arg;
        else {
            Usage();
            return 2;
        }
    }
    if (Options.BoardFile.empty() || Options.OutputFolder.empty()) {
        Usage();
        return 2;
    }

    // Settings at their defaults: a settings file of this run only.
    std::error_code ec;
    const fs::path SettingsDir = fs::temp_directory_path() / ("import_driver_" + std::to_string(::getpid()));
    fs::create_directories(SettingsDir, ec);
    setenv("VORNIX_IDF_SETTINGS", (SettingsDir / "settings.reg").c_str(), 1);

    QApplication App(argc, argv);
    Options.OnStepTimed = [](const std::string& Step, double Seconds) {
        std::printf("%-22s %10.3f s\n", Step.c_str(), Seconds);
    };
    const TImportRunResult Result = RunImport(Options);
    fs::remove_all(SettingsDir, ec);
    if (!Result.Read) {
        std::cerr << "the board file could not be read\n";
        return 1;
    }
    std::printf("%-22s %10.3f s\n", "Reading IDF files", Result.ReadSeconds);
    std::printf("board part: %s\nassembly:   %s\nerror log:  %zu line(s)\n", Result.BoardPartFile.c_str(),
                Result.AssemblyFile.c_str(), Result.ErrorLog.size());
    for (const auto& Line : Result.ErrorLog)
        std::printf("  %s\n", Line.c_str());
    return Result.ErrorLog.empty() ? 0 : 1;
}
