// Text written by the writer and read back by the reader: the same text when
// written again (a fixed point), and on real boards the same sections and
// records within the precision written.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"
#include "tests/support/SharedBoards.h"
#include "utils/MathUtils.h"

namespace {

struct Written {
    TStringList board, library;
};

Written Write(TIdfFile& idf, int version, TUnitsType units, int precision) {
    Written w;
    EXPECT_TRUE(idf.SaveIdfToLists(version, units, precision, w.board, w.library));
    return w;
}

// Reads written text into a new model in millimetres, with no error or
// warning allowed.
void ReadBack(TIdfFile& idf, const Written& w) {
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(idf.LoadFiles(w.board, w.library));
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();
    EXPECT_EQ(idf.WarningLog().Count(), 0) << idf.WarningLog().Text();
}

struct FixedPointCase {
    const char* board;
    int version;
    TUnitsType units;
};

class WriterFixedPoint : public ::testing::TestWithParam<FixedPointCase> {};

} // namespace

TEST_P(WriterFixedPoint, WrittenReadAndWrittenAgainGivesTheSameText) {
    const FixedPointCase& c = GetParam();
    ScopedClock clock(EncodeDate(2024, 5, 7) + EncodeTime(9, 3, 1, 0));
    TIdfFile original;
    original.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(original, c.board, "writer3.emp"));
    ASSERT_EQ(original.ErrorLog().Count(), 0) << original.ErrorLog().Text();

    Written first = Write(original, c.version, c.units, 3);
    TIdfFile back;
    ReadBack(back, first);
    Written second = Write(back, c.version, c.units, 3);

    std::vector<std::string> expected = first.board.ToVector();
    if (c.version == 2) {
        // The IDF 2 reader does not read the owner that the writer still puts
        // on the board (panel) outline's keyword line: it comes back UNOWNED.
        for (std::string& line : expected)
            if (line.starts_with(".BOARD_OUTLINE ") || line.starts_with(".PANEL_OUTLINE "))
                line = line.substr(0, line.find(' ')) + " UNOWNED";
    }
    EXPECT_EQ(second.board.ToVector(), expected);
    EXPECT_EQ(second.library.ToVector(), first.library.ToVector());
    // Nothing of the board was dropped on the way, but for the notes, which
    // IDF 2 does not have.
    int notes = 0;
    for (const auto& s : original.SectionList())
        notes += s->SectType() == stNOTES;
    EXPECT_EQ(back.SectionList().Count(), original.SectionList().Count() - (c.version == 2 ? notes : 0));
}

INSTANTIATE_TEST_SUITE_P(BoardsAndPanels, WriterFixedPoint,
                         ::testing::Values(FixedPointCase{"writer3.emn", 3, utMM},
                                           FixedPointCase{"writer3.emn", 3, utTHOU},
                                           FixedPointCase{"writer3.emn", 2, utMM},
                                           FixedPointCase{"writer3.emn", 2, utTHOU},
                                           FixedPointCase{"writer3_panel.emn", 3, utMM},
                                           FixedPointCase{"writer3_panel.emn", 3, utTHOU},
                                           FixedPointCase{"writer3_panel.emn", 2, utMM},
                                           FixedPointCase{"writer3_panel.emn", 2, utTHOU}));

// ---- real boards ----

namespace {

namespace fs = std::filesystem;

std::string BoardsFolder() {
    return SharedBoardsFolder();
}

// The sections of a kind that hold records (a section without records is not
// written), and the header.
std::vector<const TSection*> SectionsOfKind(TIdfFile& idf, TSectionType kind) {
    std::vector<const TSection*> out;
    for (const auto& s : idf.SectionList())
        if (s->SectType() == kind && (kind == stHEADER || s->Count() > 0)) out.push_back(s.get());
    return out;
}

// The sweep of an arc record from the record before it.
double ArcSweep(const TSection& s, int i) {
    const TDataRec& prev = *s.Items(i - 1);
    const TDataRec& r = *s.Items(i);
    return SignedIncludedAngle({prev.X, prev.Y}, {r.Xorig, r.Yorig}, {r.X, r.Y}, r.Direction);
}

// Read back from IDF 3, a section is the same; from IDF 2, what IDF 2
// carries of it: no owner but on the board outline, no hole type or owner,
// no placement offset, and a placement's status as PLACED, UNPLACED or FIXED.
void ExpectSameSection(const TSection& a, const TSection& b, double tol, bool idf3 = true) {
    EXPECT_EQ(a.GeometryName(), b.GeometryName());
    EXPECT_EQ(a.PartNumber(), b.PartNumber());
    if (idf3 || a.SectType() == stBOARD_OUTLINE) {
        EXPECT_EQ(a.OwnerType(), b.OwnerType());
    }
    EXPECT_EQ(a.LayerType(), b.LayerType());
    EXPECT_NEAR(a.Thickness(), b.Thickness(), tol);
    ASSERT_EQ(a.Count(), b.Count()) << a.TypeName() << " " << a.GeometryName();
    for (int i = 0; i < a.Count(); ++i) {
        const TDataRec& x = *a.Items(i);
        const TDataRec& y = *b.Items(i);
        SCOPED_TRACE(a.TypeName() + " " + a.GeometryName() + " record " + std::to_string(i));
        EXPECT_EQ(x.RecType, y.RecType);
        EXPECT_EQ(x.Loop, y.Loop);
        EXPECT_NEAR(x.X, y.X, tol);
        EXPECT_NEAR(x.Y, y.Y, tol);
        EXPECT_NEAR(x.Radius, y.Radius, tol);
        EXPECT_EQ(x.Designator, y.Designator);
        if (x.RecType == rtARC && i > 0) {
            EXPECT_EQ(x.Direction, y.Direction);
            EXPECT_NEAR(ArcSweep(a, i), ArcSweep(b, i), 1e-4);
        }
        if (x.RecType == rtDRILLED_HOLE) {
            EXPECT_EQ(x.PlatingStyle, y.PlatingStyle);
            EXPECT_EQ(x.AssocPart, y.AssocPart);
            if (idf3) {
                EXPECT_EQ(x.HoleType, y.HoleType);
                EXPECT_EQ(x.HoleOwner, y.HoleOwner);
            }
        }
        if (x.RecType == rtPLACEMENT) {
            EXPECT_EQ(x.PackageName, y.PackageName);
            EXPECT_EQ(x.PartNo, y.PartNo);
            EXPECT_NEAR(idf3 ? x.Offset : 0.0, y.Offset, tol);
            EXPECT_NEAR(x.Rotation, y.Rotation, tol);
            EXPECT_EQ(x.Side, y.Side);
            EXPECT_EQ(!idf3 && x.Status == otECAD ? otPLACED : x.Status, y.Status);
        }
    }
}

struct RealBoardWrite {
    int version;
    TUnitsType units;
    double tolerance; // in millimetres
};

class WriterRealBoards : public ::testing::TestWithParam<RealBoardWrite> {};

} // namespace

// Each real board read, written and read again gives the same sections and
// records within the precision written (IDF 2: what IDF 2 carries).
TEST_P(WriterRealBoards, ReadWrittenAndReadBackGiveTheSameSections) {
    const RealBoardWrite& param = GetParam();
    if (!fs::is_directory(BoardsFolder())) GTEST_SKIP() << "the shared boards folder is missing";
    int boards = 0;
    for (const auto& entry : fs::directory_iterator(BoardsFolder())) {
        if (!entry.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(entry.path())) {
            if (file.path().extension() != ".emn") continue;
            SCOPED_TRACE(file.path().string());
            ++boards;
            TIdfFile original;
            original.SetOutputUnits(utMM);
            original.FBoardFile.Path = file.path().string();
            original.FLibFile.Path = fs::path(file.path()).replace_extension(".emp").string();
            ASSERT_TRUE(original.LoadFiles(false));

            Written w = Write(original, param.version, param.units, 5);
            TIdfFile back;
            ReadBack(back, w);
            size_t sections = 0;
            for (TSectionType kind : {stHEADER, stBOARD_OUTLINE, stDRILLED_HOLES, stPLACEMENT, stELECTRICAL,
                                      stMECHANICAL, stOTHER_OUTLINE}) {
                const auto a = SectionsOfKind(original, kind);
                const auto b = SectionsOfKind(back, kind);
                ASSERT_EQ(a.size(), b.size()) << SectionTypeName(kind);
                sections += a.size();
                for (size_t i = 0; i < a.size(); ++i)
                    ExpectSameSection(*a[i], *b[i], param.tolerance, param.version >= 3);
            }
            EXPECT_EQ(static_cast<size_t>(back.SectionList().Count()), sections);
        }
    }
    EXPECT_EQ(boards, 4);
}

INSTANTIATE_TEST_SUITE_P(Versions, WriterRealBoards,
                         ::testing::Values(RealBoardWrite{3, utMM, 0.6e-5}, RealBoardWrite{3, utTHOU, 1e-5},
                                           RealBoardWrite{2, utMM, 0.6e-5}),
                         [](const auto& info) {
                             return "Idf" + std::to_string(info.param.version) +
                                    (info.param.units == utMM ? "_MM" : "_THOU");
                         });
