#pragma once
// What the whole-import fuzz target runs, and the suite's regression test
// with it: a board and library pair (the board text, a line "#####", the
// library text) imported end to end through the same runner as the tests
// and bench/import_driver (every prompt answered by default, every hole
// class and every enabled feature box checked), into an output folder that
// is removed afterwards. Crashes, memory errors and hangs are the fuzzer's
// to see; the findings below are what a run can get wrong without them.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzLoad.h"
#include "tests/runner/ImportRunner.h"
#include "vornix/VornixInspect.h"

namespace fuzz {

struct TImportOutcome {
    bool Read = false;                 // the files were read and the build ran
    std::vector<std::string> ErrorLog; // of the run
    std::vector<std::string> Findings; // what went wrong without a crash
};

namespace detail {

inline std::string Upper(std::string Text) {
    for (char& c : Text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text;
}

// Every file under Folder that is not a part or an assembly: a temporary
// file left behind.
inline void FindLeftovers(const std::string& Folder, std::vector<std::string>& Findings) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string Ext = Upper(it->path().extension().string());
        if (Ext != ".VX_PRT" && Ext != ".VX_ASM") Findings.push_back("left behind: " + it->path().string());
    }
}

// The board part's volume, or a negative value when it is missing or
// cannot be read.
inline double BoardPartVolume(const std::string& File) {
    std::error_code ec;
    if (File.empty() || !std::filesystem::is_regular_file(File, ec)) return -1;
    try {
        return ReadStepSummary(File).Volume;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace detail

// Imports the pair from Folder/pair.emn and pair.emp into Folder/out/, which
// is removed again.
inline TImportOutcome RunImportPair(const std::string& Folder, const char* Data, size_t Size) {
    namespace fs = std::filesystem;
    const std::string_view Input(Data, Size);
    const size_t Split = Input.find("\n#####\n");
    const std::string_view Board = Input.substr(0, Split);
    const std::string_view Library =
        Split == std::string_view::npos ? std::string_view() : Input.substr(Split + 7);
    const std::string BoardPath = Folder + "pair.emn";
    WriteFile(BoardPath, Board.data(), Board.size());
    WriteFile(Folder + "pair.emp", Library.data(), Library.size());
    const std::string Out = Folder + "out/";
    std::error_code ec;
    fs::remove_all(Out, ec);

    TImportRunOptions Options;
    Options.BoardFile = BoardPath;
    Options.OutputFolder = Out;
    Options.AllHoles = true;
    Options.AllFeatures = true;
    const TImportRunResult Result = RunImport(Options);

    TImportOutcome Outcome;
    Outcome.Read = Result.Read;
    Outcome.ErrorLog = Result.ErrorLog;
    detail::FindLeftovers(Out, Outcome.Findings);
    if (Result.Read && Result.ErrorLog.empty() && !(detail::BoardPartVolume(Result.BoardPartFile) > 0))
        Outcome.Findings.push_back("the error log is empty, but the board part " + Result.BoardPartFile +
                                   " is missing or empty");
    fs::remove_all(Out, ec);
    return Outcome;
}

} // namespace fuzz
