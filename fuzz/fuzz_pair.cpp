// libFuzzer target: a board and library file pair. The input holds the board
// text, a line "#####", then the library text.
#include "fuzz/FuzzLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunPair(fuzz::Folder(), reinterpret_cast<const char*>(data), size);
    return 0;
}
