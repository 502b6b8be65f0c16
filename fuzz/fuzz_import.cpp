// libFuzzer target: the whole import of a board and library pair (the board
// text, a line "#####", the library text), from reading the files to the
// board part, the auto parts and the assembly written by the Vornix stand-in.
// A finding of RunImportPair (a temporary file left behind, a board part
// missing or empty while the error log is empty) aborts, so libFuzzer keeps
// the input.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/FuzzImport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings at their defaults: a settings file of this process only.
    setenv("VORNIX_IDF_SETTINGS", (fuzz::Folder() + "settings.reg").c_str(), 1);
    static int argc = 1;
    static char name[] = "fuzz_import";
    static char* argv[] = {name, nullptr};
    static QApplication App(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from the default settings.
    std::remove((fuzz::Folder() + "settings.reg").c_str());
    const fuzz::TImportOutcome Outcome =
        fuzz::RunImportPair(fuzz::Folder(), reinterpret_cast<const char*>(data), size);
    if (!Outcome.Findings.empty()) {
        for (const auto& Finding : Outcome.Findings)
            std::fprintf(stderr, "finding: %s\n", Finding.c_str());
        for (const auto& Line : Outcome.ErrorLog)
            std::fprintf(stderr, "error log: %s\n", Line.c_str());
        std::abort();
    }
    return 0;
}
