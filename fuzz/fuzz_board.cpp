// libFuzzer target: arbitrary bytes as a board file without a library file.
#include "fuzz/FuzzLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunBoard(fuzz::Folder(), reinterpret_cast<const char*>(data), size);
    return 0;
}
