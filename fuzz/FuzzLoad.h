#pragma once
// What both fuzz targets run: the bytes written as IDF files into a private
// temporary folder, read through the real load pipeline with every prompt
// cancelled, and on success turned into the board outline, cut-out and
// drilled-hole lists. The result does not matter; crashes, hangs and memory
// errors do.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CommonObjects/IDFfile.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/Prompts.h"

namespace fuzz {

// Answers every question with Cancel and says nothing.
class SilentPrompts : public IPrompts {
  public:
    using IPrompts::MessageDlg;
    TModalResult MessageDlg(const std::string&, TMsgDlgType, TMsgDlgButtons, const std::string&) override {
        return mrCancel;
    }
    void ShowMessage(const std::string&) override {}
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    std::optional<std::string> OpenFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const TFileDialogOptions&) override { return std::nullopt; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
    std::optional<TColor> ChooseColour(TColor) override { return std::nullopt; }
};

// A private folder under TMPDIR (else /tmp) for the input files, made once;
// making it installs the silent prompts.
inline const std::string& Folder() {
    static const std::string folder = [] {
        SetPrompts(std::make_shared<SilentPrompts>());
        // TMPDIR on a memory file system (scripts/fuzz.sh picks /dev/shm)
        // spares a disk write-back on every run.
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vornix-fuzz-XXXXXX";
        const char* made = mkdtemp(tmpl.data());
        if (!made) std::abort();
        // Removed at exit; the path is kept in a buffer that outlives the
        // static string.
        static char made_path[4096];
        std::snprintf(made_path, sizeof made_path, "%s", made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made_path, ignored);
        });
        return std::string(made) + "/";
    }();
    return folder;
}

inline void WriteFile(const std::string& path, const char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

// How a load ended: read or refused, the lines it logged, and the message of
// an exception that ended it (the dialog shows that one in an error box).
struct TLoadOutcome {
    bool Loaded = false;
    int ErrorLines = 0;
    int WarningLines = 0;
    std::string Raised;
};

inline TLoadOutcome LoadAndConvert(const std::string& boardPath) {
    TLoadOutcome outcome;
    TIdfFile idf;
    try {
        idf.SetOutputUnits(utCM);
        outcome.Loaded = idf.OpenIDFfilesNoDialogue(boardPath);
        if (!outcome.Loaded) {
            outcome.ErrorLines = idf.ErrorLog().Count();
            outcome.WarningLines = idf.WarningLog().Count();
            return outcome;
        }
        TOutlineLists outlines(true);
        idf.GetBoardOutlineorPanelData(outlines);
        idf.CutOutsToLists(outlines);
        for (int i = 0; i < idf.SectionList().Count(); ++i) {
            TSection& s = *idf.SectionList()[i];
            switch (s.SectType()) {
            case stDRILLED_HOLES:
                // Every hole class, as the board part's cuts take them.
                for (THoleType ht : {htPIN, htVIA, htMTG, htTOOL, htOTHER})
                    for (TPlatingStyle ps : {psPTH, psNPTH}) {
                        TBoardOutlineObjectList holes;
                        idf.DrilledHolesSectionToOutlineList(&s, ht, ps, false, false, 0, holes);
                    }
                break;
            default:
                if (IsOutlineKind(s.SectType())) {
                    // Outlines and package outlines, as the dialog makes them.
                    TBoardOutlineObjectList list;
                    list.SetOwnsObjects(true);
                    idf.SectionToOutlineList(s, list, 1.0);
                }
                break;
            }
        }
    } catch (const std::exception& ex) {
        // A failure reported by an exception is a result too; the dialog shows it.
        outcome.Raised = ex.what();
    }
    outcome.ErrorLines = idf.ErrorLog().Count();
    outcome.WarningLines = idf.WarningLog().Count();
    return outcome;
}

// The board target: the bytes as a board file with no library file beside it.
inline TLoadOutcome RunBoard(const std::string& folder, const char* data, size_t size) {
    const std::string board = folder + "board.emn";
    std::remove((folder + "board.emp").c_str());
    WriteFile(board, data, size);
    return LoadAndConvert(board);
}

// The pair target: the board text, a line "#####", then the library text
// (no such line: an empty library file).
inline TLoadOutcome RunPair(const std::string& folder, const char* data, size_t size) {
    const std::string_view input(data, size);
    const size_t split = input.find("\n#####\n");
    const std::string_view board = input.substr(0, split);
    const std::string_view library =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 7);
    const std::string boardPath = folder + "pair.emn";
    WriteFile(boardPath, board.data(), board.size());
    WriteFile(folder + "pair.emp", library.data(), library.size());
    return LoadAndConvert(boardPath);
}

} // namespace fuzz
