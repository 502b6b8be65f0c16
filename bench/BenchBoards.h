#pragma once
// Pieces of the generated IDF files the benchmarks read.
#include <string>

#include "platform/SysUtils.h"

// A length as the generated files write it.
inline std::string BenchNumber(double v) {
    return FormatFloat("0.000", v);
}

// A library file of PackageCount ELECTRICAL entries "PKG_0", "PKG_1", ...
// (part number PN), each a small outline with an arc (a 2 x 1 mm box whose right
// end is a half circle), heights 1 to 9 mm.
inline std::string BenchLibrary(int PackageCount) {
    std::string s = ".HEADER\nLIBRARY_FILE 3.0 \"Benchmark Generator\" 2026/01/01.00:00:00 1\n.END_HEADER\n";
    for (int p = 0; p < PackageCount; ++p) {
        s += ".ELECTRICAL\n\"PKG_" + std::to_string(p) + "\" PN MM " + BenchNumber(1.0 + p % 9) + "\n";
        s += "0 -1.0 -0.5 0\n0 1.0 -0.5 0\n0 1.0 0.5 180\n0 -1.0 0.5 0\n0 -1.0 -0.5 0\n.END_ELECTRICAL\n";
    }
    return s;
}
