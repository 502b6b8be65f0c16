// libFuzzer target: arbitrary bytes as a board file without a library file.
#include "fuzz/FuzzLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string board = fuzz::Folder() + "board.emn";
    std::remove((fuzz::Folder() + "board.emp").c_str());
    fuzz::WriteFile(board, reinterpret_cast<const char*>(data), size);
    fuzz::LoadAndConvert(board);
    return 0;
}
