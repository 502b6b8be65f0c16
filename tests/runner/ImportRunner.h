#pragma once
// Runs the whole import on an IDF board file into a folder, through the
// dialog and its Create Assembly handler as a user's press runs them, on the
// in-process Vornix stand-in. Used by the end-to-end tests of real boards and
// by the bench driver. Settings are at their defaults unless the caller has
// stored others; every prompt gets its default answer (the board file for the
// board choice, OK or Yes for message boxes, cancel for everything else) and
// is recorded.
#include <functional>
#include <string>
#include <vector>

struct TImportRunOptions {
    std::string BoardFile;
    std::string OutputFolder; // the assembly folder (created when missing)
    bool AllHoles = false;    // the All button of the hole classes
    bool AllFeatures = false; // every enabled feature box: keep-outs, outlines (Other too), PCB features
    bool Waits = false;       // keep the 500 ms waits before bodies are read
    std::string LibraryFolder; // when set: library parts on, searched for in this folder alone
    int Runs = 1;             // presses of Create Assembly in the same dialog
    bool EchoPrompts = false; // write every prompt to stderr
    // Connect as the programs do: to the running instance of this process,
    // else to a new one that becomes it and lives until the process ends
    // (without it, a new instance of this run only).
    bool RunningVornix = false;
    std::function<void(const std::string& Step, double Seconds)> OnStepTimed;
};

struct TImportRunResult {
    bool Read = false; // the board (and library) file read, Create Assembly enabled
    double ReadSeconds = 0;
    std::string BoardPartFile, AssemblyFile, AutoPartsFolder;
    std::vector<std::string> Prompts;            // every message shown, in order
    std::vector<std::string> FeatureBoxesTicked; // object names, by AllFeatures
    std::vector<std::string> ErrorLog, WarningLog, SummaryLog, VerifyLog;
    // Lines of the verify log added by each run.
    std::vector<std::vector<std::string>> VerifyLogPerRun;
};

TImportRunResult RunImport(const TImportRunOptions& Options);
