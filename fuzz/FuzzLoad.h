#pragma once
// What both fuzz targets run: the bytes written as IDF files into a private
// temporary folder, read through the real load pipeline with every prompt
// cancelled, and on success turned into the board outline, cut-out and
// drilled-hole lists. The result does not matter; crashes, hangs and memory
// errors do.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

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

inline const std::string& Folder() {
    static const std::string folder = [] {
        SetPrompts(std::make_shared<SilentPrompts>());
        char tmpl[] = "/tmp/vornix-fuzz-XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (!made) std::abort();
        return std::string(made) + "/";
    }();
    return folder;
}

inline void WriteFile(const std::string& path, const char* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

inline void LoadAndConvert(const std::string& boardPath) {
    try {
        TIdfFile idf;
        idf.SetOutputUnits(utCM);
        if (!idf.OpenIDFfilesNoDialogue(boardPath)) return;
        TOutlineLists outlines(true);
        idf.GetBoardOutlineorPanelData(outlines);
        idf.CutOutsToLists(outlines);
        for (TSection* s = idf.FindFirstSection(stDRILLED_HOLES); s; s = idf.FindNextSection()) {
            if (s->SectType() != stDRILLED_HOLES) continue;
            for (THoleType ht : {htPIN, htVIA, htMTG, htTOOL, htOTHER})
                for (TPlatingStyle ps : {psPTH, psNPTH}) {
                    TBoardOutlineObjectList holes;
                    idf.DrilledHolesSectionToOutlineList(s, ht, ps, false, false, 0, holes);
                }
        }
    } catch (const std::exception&) {
        // A failure reported by an exception is a result too; the dialog shows it.
    }
}

} // namespace fuzz
