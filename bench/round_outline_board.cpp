// A developer's tool: writes an IDF 3.0 board and library file pair whose
// board outline is a round board of N straight edges and whose one package
// outline is a round package of M edges, to time the import of very long
// outlines (import_driver on the board file written here).
//
//   round_outline_board FOLDER [BOARD_POINTS [PACKAGE_POINTS]]
//
// Defaults: 100000 board points, 20000 package points. The files are
// FOLDER/round.emn and FOLDER/round.emp; the board is 80 mm across, the
// package 10 mm across, placed at the board's centre.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

// One closed loop of N points on a circle, the first point written again last.
void WriteRound(std::ostream& Out, double Cx, double Cy, double R, long N) {
    char line[96];
    for (long k = 0; k <= N; ++k) {
        const double a = 2 * kPi * static_cast<double>(k % N) / static_cast<double>(N);
        std::snprintf(line, sizeof line, "0 %.6f %.6f 0\n", Cx + R * std::cos(a), Cy + R * std::sin(a));
        Out << line;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: round_outline_board FOLDER [BOARD_POINTS [PACKAGE_POINTS]]\n";
        return 2;
    }
    const std::filesystem::path Folder = argv[1];
    const long BoardPoints = argc > 2 ? std::atol(argv[2]) : 100000;
    const long PackagePoints = argc > 3 ? std::atol(argv[3]) : 20000;
    if (BoardPoints < 3 || PackagePoints < 3) {
        std::cerr << "an outline needs at least 3 points\n";
        return 2;
    }
    std::filesystem::create_directories(Folder);

    std::ofstream Board(Folder / "round.emn");
    Board << ".HEADER\nBOARD_FILE 3.0 \"round_outline_board\" 2026/01/01.00:00:00 1\n\"round.brd\" MM\n"
             ".END_HEADER\n.BOARD_OUTLINE UNOWNED\n1.6\n";
    WriteRound(Board, 40, 40, 40, BoardPoints);
    Board << ".END_BOARD_OUTLINE\n.PLACEMENT\n\"ROUND\" \"PN-R\" U1\n40.0 40.0 0.0 0.0 TOP PLACED\n"
             ".END_PLACEMENT\n";

    std::ofstream Library(Folder / "round.emp");
    Library << ".HEADER\nLIBRARY_FILE 3.0 \"round_outline_board\" 2026/01/01.00:00:00 1\n.END_HEADER\n"
               ".ELECTRICAL\n\"ROUND\" \"PN-R\" MM 2.0\n";
    WriteRound(Library, 0, 0, 5, PackagePoints);
    Library << ".END_ELECTRICAL\n";

    if (!Board || !Library) {
        std::cerr << "could not write the files in " << Folder << "\n";
        return 1;
    }
    std::cout << (Folder / "round.emn").string() << "\n";
    return 0;
}
