// Drilled holes of one class into an outline list, hole filter and the
// merging of overlapping holes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// Each test gets a fresh TIdfFile and an empty list. The file's warning and error logs are never
// cleared between calls, so a test that converts more than once sees the lines of every call in
// order. Tests clear the list themselves before reusing it.
class DrilledHoles : public ::testing::Test {
  protected:
    TIdfFile idf;
    TBoardOutlineObjectList list;

    // With centimetre output units, hole coordinates reach the list unchanged (a hole at 5 gives
    // xc 5), while overlap warnings are written in millimetres (1.025 becomes 10.25).
    void SetUp() override {
        idf.SetOutputUnits(utCM);
        list.SetOwnsObjects(true);
    }

    // Wraps the holes in a drilled-holes section and converts one class of it into list. The
    // defaults select plated pin holes with no size filter, and holes given only as diameter, x
    // and y fall into that class in these tests.
    void Convert(const std::vector<Hole>& holes, THoleType type = htPIN, TPlatingStyle plating = psPTH,
                 bool filter = false, bool greaterThan = false, double filterValue = 0) {
        auto section = HolesSection(holes);
        idf.DrilledHolesSectionToOutlineList(section.get(), type, plating, filter, greaterThan, filterValue,
                                             list);
    }

    // Reads back each record's diameter as twice its radius, in list order, so the filter cases
    // can be compared with the 0.08, 0.1 and 0.12 inputs.
    std::vector<double> Diameters() const {
        std::vector<double> d;
        for (const auto& rec : list)
            d.push_back(rec->Rad * 2);
        return d;
    }
};

} // namespace

// Centres at least 1 apart, with diameters of 0.1 and 0.2, keep the holes clear of one another. So
// each stays an etHole in a loop of its own, labelled 0, 1 and 2 in input order, and nothing is
// logged.
TEST_F(DrilledHoles, SeparateHolesBecomeOneShapeEach) {
    Convert({{0.1, 1, 1}, {0.1, 2, 1}, {0.2, 3, 3}});
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetRecord(i)->Element, etHole);
        EXPECT_EQ(list.GetRecord(i)->LoopLabel, i);
    }
    EXPECT_EQ(list.NumLoops, 3);
    EXPECT_EQ(list.ListName, "PlatedPinHoles");
    EXPECT_EQ(list.AttributeName, "PthPinHoleCutAttribute");
    EXPECT_TRUE(list.Top);
    EXPECT_EQ(idf.WarningLog().Count(), 0);
    EXPECT_EQ(idf.ErrorLog().Count(), 0);
}

TEST_F(DrilledHoles, EmptyClassIsNamedAndReportedAsAFailedShapeCheck) {
    // The only hole is non-plated while the plated class is asked for, so the class is empty. The
    // list still takes its name and Top flag, and one error is logged.
    Convert({{0.1, 1, 1, psNPTH, htPIN}}, htPIN, psPTH);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ListName, "PlatedPinHoles");
    EXPECT_TRUE(list.Top);
    ASSERT_EQ(idf.ErrorLog().Count(), 1);
    EXPECT_EQ(idf.ErrorLog()[0], "Shape check failed for : PlatedPinHoles");

    TBoardOutlineObjectList none;
    // A null section is accepted and ends like an empty class. Its error lands at index 1 because
    // the log still holds the first call's line.
    idf.DrilledHolesSectionToOutlineList(nullptr, htVIA, psNPTH, false, false, 0, none);
    EXPECT_EQ(none.ListName, "NonPlatedViaHoles");
    EXPECT_EQ(idf.ErrorLog()[1], "Shape check failed for : NonPlatedViaHoles");
}

// Three rows break the plain pattern: plated vias are named ViaHoles with no plating word, plated
// tool holes share the attribute of plated other holes, and psNONE gives a non-plated list name
// but an empty attribute.
TEST_F(DrilledHoles, ClassNamesAndAttributes) {
    struct Case {
        TPlatingStyle plating;
        THoleType type;
        const char* name;
        const char* attribute;
    };
    const Case cases[] = {
        {psPTH, htPIN, "PlatedPinHoles", "PthPinHoleCutAttribute"},
        {psPTH, htVIA, "ViaHoles", "PthViaHoleCutAttribute"},
        {psNPTH, htVIA, "NonPlatedViaHoles", "NpthViaHoleCutAttribute"},
        {psPTH, htMTG, "PlatedMountingHoles", "PthMtgCutAttribute"},
        {psNPTH, htMTG, "NonPlatedMountingHoles", "NpthMtgCutAttribute"},
        {psPTH, htTOOL, "PlatedToolHoles", "PthOtherHoleCutAttribute"},
        {psNPTH, htTOOL, "NonPlatedToolHoles", "NpthToolingHoleCutAttribute"},
        {psPTH, htOTHER, "PlatedOtherHoles", "PthOtherHoleCutAttribute"},
        {psNPTH, htOTHER, "NonPlatedOtherHoles", "NpthOtherHoleCutAttribute"},
        {psPTH, htNONE, "PlatedNoneHoles", "PthNoneHoleCutAttribute"},
        {psNPTH, htNONE, "NonPlatedNoneHoles", "NpthNoneHoleCutAttribute"},
        {psNONE, htPIN, "NonPlatedPinHoles", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TIdfFile::DrilledHolesListName(c.plating, c.type), c.name);
        EXPECT_EQ(TIdfFile::BuildIdfHoleAttributeName(c.plating, c.type), c.attribute) << c.name;
    }
}

TEST_F(DrilledHoles, ClassesSelectByPlatingAndHoleType) {
    const std::vector<Hole> holes{
        {0.1, 1, 1, psPTH, htTOOL},  {0.1, 2, 1, psNPTH, htTOOL},  {0.1, 3, 1, psNONE, htTOOL},
        {0.1, 4, 1, psNPTH, htPIN},  {0.1, 5, 1, psNPTH, htOTHER}, {0.1, 6, 1, psNPTH, htNONE},
        {0.1, 7, 1, psPTH, htOTHER},
    };
    // Converts the same seven holes into a fresh list for one class and returns the centre x of
    // each selected hole. This identifies each hole, since every hole has its own x.
    const auto xs = [&](THoleType type, TPlatingStyle plating) {
        TBoardOutlineObjectList selected;
        selected.SetOwnsObjects(true);
        auto section = HolesSection(holes);
        idf.DrilledHolesSectionToOutlineList(section.get(), type, plating, false, false, 0, selected);
        std::vector<double> x;
        for (const auto& rec : selected)
            x.push_back(rec->xc);
        return x;
    };
    // Selection is not an exact match of plating and type: the non-plated tool class also takes
    // the tool hole that has no plating (x 3).
    EXPECT_EQ(xs(htTOOL, psNPTH), (std::vector<double>{2, 3}));
    EXPECT_EQ(xs(htTOOL, psPTH), (std::vector<double>{1}));
    // Likewise, the non-plated other class takes the non-plated hole of type none (x 6), the
    // plated none class takes the plated other hole (x 7), and the pin class with no plating takes
    // the non-plated pin hole (x 4).
    EXPECT_EQ(xs(htOTHER, psNPTH), (std::vector<double>{5, 6}));
    EXPECT_EQ(xs(htNONE, psPTH), (std::vector<double>{7}));
    EXPECT_EQ(xs(htPIN, psNONE), (std::vector<double>{4}));
}

TEST_F(DrilledHoles, HoleFilterKeepsHolesUpToOrFromTheGivenSize) {
    const std::vector<Hole> holes{{0.08, 1, 1}, {0.1, 2, 1}, {0.12, 3, 1}};
    // With greaterThan set, diameters above 0.1 are dropped. The hole of exactly 0.1 stays,
    // leaving 0.08 and 0.1 in input order.
    Convert(holes, htPIN, psPTH, true, true, 0.1);
    EXPECT_EQ(Diameters().size(), 2u);
    EXPECT_NEAR(Diameters()[0], 0.08, 1e-12);
    EXPECT_NEAR(Diameters()[1], 0.1, 1e-12);

    list.Clear();
    // Without greaterThan, the filter drops diameters below 0.1 instead, and the 0.1 hole is again
    // kept on the boundary.
    Convert(holes, htPIN, psPTH, true, false, 0.1);
    ASSERT_EQ(Diameters().size(), 2u);
    EXPECT_NEAR(Diameters()[0], 0.1, 1e-12);
    EXPECT_NEAR(Diameters()[1], 0.12, 1e-12);

    list.Clear();
    // With the filter off, greaterThan and the value are ignored and all three holes come through.
    Convert(holes, htPIN, psPTH, false, true, 0.1);
    EXPECT_EQ(Diameters().size(), 3u);
}

// The merge must give one closed loop of lines and arcs: between 2 and 7 records, each ending
// where the next begins. Every arc must still lie on one of the two original circles (radius 0.05,
// centre x 1.0 or 1.05, centre y 2.0).
TEST_F(DrilledHoles, OverlappingHolesMergeIntoOneOutlineWithArcs) {
    // Two 1 mm holes whose centres are 0.5 mm apart.
    Convert({{0.1, 1.0, 2.0}, {0.1, 1.05, 2.0}});
    ASSERT_GT(list.Count(), 1);
    EXPECT_LT(list.Count(), 8);
    int arcs = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const auto& rec = list.GetRecord(i);
        // The modulo pairs the last record with the first, so the check also proves the loop
        // closes.
        const auto& next = list.GetRecord((i + 1) % list.Count());
        EXPECT_EQ(rec->LoopLabel, 0);
        EXPECT_NEAR(rec->X2, next->X1, 1e-9);
        EXPECT_NEAR(rec->Y2, next->Y1, 1e-9);
        ASSERT_TRUE(rec->Element == etArc || rec->Element == etLine) << rec->Element;
        if (rec->Element != etArc) continue;
        ++arcs;
        EXPECT_NEAR(rec->Rad, 0.05, 1e-6);
        EXPECT_NEAR(rec->yc, 2.0, 1e-6);
        EXPECT_TRUE(std::fabs(rec->xc - 1.0) < 1e-6 || std::fabs(rec->xc - 1.05) < 1e-6) << rec->xc;
    }
    EXPECT_GE(arcs, 2);
    EXPECT_EQ(list.NumLoops, 1);
    EXPECT_EQ(list.ListName, "PlatedPinHoles");
    EXPECT_EQ(list.AttributeName, "PthPinHoleCutAttribute");
    EXPECT_TRUE(list.Top);

    // One warning per overlap region, in millimetres, then the feature line.
    ASSERT_EQ(idf.WarningLog().Count(), 2);
    std::smatch m;
    const std::string coord = idf.WarningLog()[0];
    ASSERT_TRUE(std::regex_match(coord, m, std::regex(R"(Overlapping hole co-ord : (\S+), (\S+) \{mm\})")))
        << coord;
    // The warning gives the overlap region's centroid. The lens between centres 1.0 and 1.05 has
    // its centroid midway at x 1.025 cm, written as 10.25 mm, and y 2.0 cm is written as 20 mm.
    EXPECT_NEAR(StrToFloat(m[1]), 10.25, 1e-5);
    EXPECT_NEAR(StrToFloat(m[2]), 20.0, 1e-5);
    EXPECT_EQ(idf.WarningLog()[1], "Feature contains overlapping holes : PlatedPinHoles");
    EXPECT_EQ(idf.ErrorLog().Count(), 0);
}

// The non-plated hole at 1.05 overlaps both plated holes, but only holes of the class asked for
// are compared. So the plated pair stays two plain holes with no warning.
TEST_F(DrilledHoles, TouchingHolesAndHolesOfOtherClassesStayApart) {
    // Centres exactly one diameter apart: the holes only touch.
    Convert({{0.1, 1.0, 2.0}, {0.1, 1.1, 2.0}, {0.1, 1.05, 2.0, psNPTH, htPIN}});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRecord(0)->Element, etHole);
    EXPECT_EQ(list.GetRecord(1)->Element, etHole);
    EXPECT_EQ(idf.WarningLog().Count(), 0);

    TBoardOutlineObjectList nonPlated;
    nonPlated.SetOwnsObjects(true);
    auto section = HolesSection({{0.1, 1.0, 2.0}, {0.1, 1.05, 2.0, psNPTH, htPIN}});
    // Asking for the non-plated class selects just the non-plated hole, a single etHole, and the
    // shared warning log stays empty.
    idf.DrilledHolesSectionToOutlineList(section.get(), htPIN, psNPTH, false, false, 0, nonPlated);
    ASSERT_EQ(nonPlated.Count(), 1);
    EXPECT_EQ(nonPlated.GetRecord(0)->Element, etHole);
    EXPECT_EQ(idf.WarningLog().Count(), 0);
}

// The pair at 1.0 and 1.05 overlaps, while the holes at 5 and 8 lie far from everything. The two
// warnings are the pair's single region and the feature line.
TEST_F(DrilledHoles, OverlapAfterTheFirstHoleIsFoundAndMergedWithTheRestKept) {
    Convert({{0.1, 5, 5}, {0.1, 1.0, 2.0}, {0.1, 1.05, 2.0}, {0.1, 8, 8}});
    ASSERT_EQ(idf.WarningLog().Count(), 2);
    EXPECT_EQ(idf.WarningLog()[1], "Feature contains overlapping holes : PlatedPinHoles");
    // Three loops: the two lone holes (now circles rebuilt from their
    // polygons) and the merged pair, in the order of the holes.
    EXPECT_EQ(list.NumLoops, 3);
    // Once a merge has happened, the lone holes come back as etCircle records rather than etHole,
    // as the first and last records show.
    const auto& first = list.GetRecord(0);
    EXPECT_EQ(first->Element, etCircle);
    EXPECT_NEAR(first->xc, 5, 1e-6);
    EXPECT_NEAR(first->Rad, 0.05, 1e-6);
    const auto& last = list.GetRecord(list.Count() - 1);
    EXPECT_EQ(last->Element, etCircle);
    EXPECT_NEAR(last->xc, 8, 1e-6);
    EXPECT_EQ(last->LoopLabel, 2);
    // Records strictly between the first and the last form the merged pair's outline.
    for (int i = 1; i + 1 < list.Count(); ++i)
        EXPECT_EQ(list.GetRecord(i)->LoopLabel, 1);
}

// Centres 0.06 apart with diameter 0.1 make holes 0 and 1 overlap, and holes 1 and 2. Holes 0 and
// 2 lie 0.12 apart and stay clear. Two regions plus the feature line give three warnings, and the
// shared middle hole joins all three into loop 0.
TEST_F(DrilledHoles, ChainOfOverlapsIsOneOutlineAndEveryOverlapIsReported) {
    Convert({{0.1, 1.0, 2.0}, {0.1, 1.06, 2.0}, {0.1, 1.12, 2.0}});
    // Regions: hole 0 with hole 1, then hole 1 with hole 2.
    ASSERT_EQ(idf.WarningLog().Count(), 3);
    EXPECT_EQ(list.NumLoops, 1);
    for (const auto& rec : list)
        EXPECT_EQ(rec->LoopLabel, 0);
}

TEST_F(DrilledHoles, HoleThatCannotBeClippedFailsTheCheckAndKeepsTheHoles) {
    // The first hole lies far beyond the clipping grid's range; its outline is
    // shown to the user (who declines to copy it) when it is clipped first.
    ScopedPrompts prompts;
    // Exactly one message is scripted, and it is answered No.
    prompts->ExpectMessage(mrNo);
    Convert({{0.1, 1e11, 0}, {0.1, 1.0, 2.0}, {0.1, 1.05, 2.0}});
    ASSERT_GE(idf.ErrorLog().Count(), 1);
    EXPECT_EQ(idf.ErrorLog()[0], "Overlapping hole check failed : PlatedPinHoles");
    // After the failed check no hole is merged, not even the overlapping pair at 1.0 and 1.05; all
    // three stay plain holes labelled in input order. Since the error count is only checked as at
    // least one, further errors may follow the first.
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetRecord(i)->Element, etHole);
        EXPECT_EQ(list.GetRecord(i)->LoopLabel, i);
    }
}

// The 3000 far holes lie 0.01 apart with diameter 0.1, so they also overlap one another. Still,
// only one message is scripted, exactly one error is logged, no overlap warning appears, and every
// hole is kept as its own loop.
TEST_F(DrilledHoles, ManyHolesThatCannotBeClippedAreShownOnceAndCheckedQuickly) {
    ScopedPrompts prompts;
    prompts->ExpectMessage(mrNo);
    std::vector<Hole> holes{{0.1, 1.0, 2.0}, {0.1, 1.05, 2.0}};
    for (int i = 0; i < 3000; ++i)
        holes.push_back({0.1, 1e11, i * 0.01});
    Convert(holes);
    ASSERT_EQ(idf.ErrorLog().Count(), 1);
    EXPECT_EQ(idf.ErrorLog()[0], "Overlapping hole check failed : PlatedPinHoles");
    EXPECT_EQ(list.Count(), 3002);
    EXPECT_EQ(list.NumLoops, 3002);
    EXPECT_EQ(idf.WarningLog().Count(), 0);
}
