#pragma once
// Helpers of the IDF model tests: fixture paths and loading board and
// library texts through real files.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"

inline std::string IdfFixture(const std::string& name) {
    const char* root = std::getenv("VORNIX_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/fixtures/idf/" + name;
}

// Loads a fixture pair (the library only when libName is not empty).
inline bool LoadFixture(TIdfFile& idf, const std::string& boardName, const std::string& libName = "") {
    idf.FBoardFile.Path = IdfFixture(boardName);
    idf.FLibFile.Path = libName.empty() ? std::string() : IdfFixture(libName);
    return idf.LoadFiles(libName.empty());
}

// Writes the texts as board.emn (and board.emp) into dir and loads them.
inline bool LoadTexts(TIdfFile& idf, const TempDir& dir, const std::string& board,
                      const std::string& lib = "") {
    idf.FBoardFile.Path = dir.Write("board.emn", board);
    idf.FLibFile.Path = lib.empty() ? std::string() : dir.Write("board.emp", lib);
    return idf.LoadFiles(lib.empty());
}

// The ListName of each list, in order.
inline std::vector<std::string> ListNames(const TOutlineLists& lists) {
    std::vector<std::string> names;
    for (const auto& l : lists)
        names.push_back(l->ListName);
    return names;
}

// A minimal IDF 3.0 board header in the given unit.
inline std::string Idf3Header(const std::string& units = "MM") {
    return ".HEADER\nBOARD_FILE 3.0 \"Tester\" 2026/01/01.00:00:00 1\ntest_board " + units +
           "\n.END_HEADER\n";
}

// A drilled hole of a test section (lengths in centimetres).
struct Hole {
    double diameter, x, y;
    TPlatingStyle plating = psPTH;
    THoleType type = htPIN;
};

// A DRILLED_HOLES section holding the holes as records, in order.
inline std::shared_ptr<TSection> HolesSection(const std::vector<Hole>& holes) {
    auto section = TSection::CreateNew();
    section->SetSectType(stDRILLED_HOLES);
    for (const Hole& h : holes) {
        auto rec = std::make_unique<TDataRec>();
        rec->RecType = rtDRILLED_HOLE;
        rec->X = h.x;
        rec->Y = h.y;
        rec->Radius = h.diameter / 2;
        rec->PlatingStyle = h.plating;
        rec->HoleType = h.type;
        section->Add(std::move(rec));
    }
    return section;
}
