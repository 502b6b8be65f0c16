// libFuzzer target: a board and library file pair. The input holds the board
// text, a line "#####", then the library text.
#include <string_view>

#include "fuzz/FuzzLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n#####\n");
    const std::string_view board = input.substr(0, split);
    const std::string_view library = split == std::string_view::npos ? std::string_view() : input.substr(split + 7);
    const std::string boardPath = fuzz::Folder() + "pair.emn";
    fuzz::WriteFile(boardPath, board.data(), board.size());
    fuzz::WriteFile(fuzz::Folder() + "pair.emp", library.data(), library.size());
    fuzz::LoadAndConvert(boardPath);
    return 0;
}
