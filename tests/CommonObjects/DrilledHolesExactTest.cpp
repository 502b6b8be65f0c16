// The hole overlap test and merge skip the clipping of shapes whose bounding
// boxes cannot meet. Here their results are compared with the full
// computation (every hole clipped against the union of all the holes after
// it, and one union of all holes) on boards with overlaps of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CommonObjects/IDFfile.h"
#include "geometry/BoardOutlineObjectList.h"
#include "geometry/Clipper4Connector.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

constexpr double GridFactor = 393700787.4015748;
constexpr double GridToModel = 2.54e-9;

std::string Millimetres(double grid) {
    return FloatToStr(ConvertUnits(utCM, utMM, grid * GridToModel));
}

void GridShapes(const TBoardOutlineObjectList& holes, TOutlineLists& shapes) {
    holes.CreateShapesWithErrorList(1e-5, shapes);
    TBoardOutlineObjectList::ApplyFactorToObjectLists(shapes, GridFactor);
    TBoardOutlineObjectList::StrokeObjectLists(shapes, 1000);
}

// Every hole clipped against the union of all the holes after it.
std::vector<std::string> FullOverlapTest(const TBoardOutlineObjectList& holes) {
    TOutlineLists shapes;
    GridShapes(holes, shapes);
    std::vector<std::string> lines;
    for (int i = 0; i + 1 < shapes.Count(); ++i) {
        TOutlineLists lists(false);
        for (int j = i; j < shapes.Count(); ++j)
            lists.Add(shapes[j]);
        EXPECT_TRUE(IntersectOutlineLists(lists));
        for (const auto& region : lists) {
            double x = 0, y = 0;
            region->GetCentroid(x, y);
            lines.push_back("Overlapping hole co-ord : " + Millimetres(x) + ", " + Millimetres(y) + " {mm}");
        }
    }
    return lines;
}

// One union of all the holes, arcs rebuilt, back in the model's unit, and
// copied into the (emptied) hole list.
void FullMerge(const TBoardOutlineObjectList& holes, TBoardOutlineObjectList& result) {
    TBoardOutlineObjectList target;
    target.SetOwnsObjects(true);
    target.AddListProperties(holes);
    TOutlineLists shapes;
    GridShapes(holes, shapes);
    TOutlineLists lists(false);
    for (const auto& shape : shapes)
        lists.Add(shape);
    ASSERT_TRUE(UnionOutlineLists(lists));
    target.Clear();
    for (const auto& region : lists)
        region->LinesToArcs(1000, false);
    ASSERT_TRUE(target.PopulateFromObjectListsExt(lists, 1000));
    target.ApplyFactor(GridToModel);
    result.Clear();
    result.AddFromList(target);
}

using Element = std::tuple<int, double, double, double, double, double, double, double, double, double, bool>;
using Loop = std::vector<Element>;

std::vector<Loop> Loops(const TBoardOutlineObjectList& list) {
    std::vector<Loop> loops;
    for (const auto& rec : list) {
        if (rec->LoopLabel >= static_cast<int>(loops.size()))
            loops.resize(static_cast<size_t>(rec->LoopLabel) + 1);
        loops[static_cast<size_t>(rec->LoopLabel)].emplace_back(rec->Element, rec->X1, rec->Y1, rec->X2,
                                                                rec->Y2, rec->xc, rec->yc, rec->Rad,
                                                                rec->StartAngle, rec->EndAngle, rec->IsCW);
    }
    std::sort(loops.begin(), loops.end());
    return loops;
}

// A fixed scatter of holes of several sizes with overlaps, chains, touching
// pairs, coinciding holes, a hole inside another and a ring with a void.
std::vector<Hole> Board() {
    std::vector<Hole> holes;
    std::uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 120; ++i)
        holes.push_back({0.04 + 0.1 * next(), 3 * next(), 3 * next()});
    holes.push_back({0.1, 5.0, 5.0});
    holes.push_back({0.1, 5.1, 5.0}); // touching
    holes.push_back({0.1, 6.0, 6.0});
    holes.push_back({0.1, 6.0, 6.0}); // the same hole twice
    holes.push_back({0.3, 7.0, 7.0});
    holes.push_back({0.1, 7.02, 7.01}); // inside the one before
    for (int k = 0; k < 8; ++k) {       // a ring of overlapping holes around a void
        const double a = k * 3.141592653589793 / 4;
        holes.push_back({0.12, 9.0 + 0.2 * std::cos(a), 9.0 + 0.2 * std::sin(a)});
    }
    return holes;
}

} // namespace

TEST(DrilledHolesExact, PrunedOverlapTestAndMergeGiveTheFullResults) {
    const auto holes = Board();
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    TBoardOutlineObjectList list;
    list.SetOwnsObjects(true);
    auto section = HolesSection(holes);
    idf.DrilledHolesSectionToOutlineList(section.get(), htPIN, psPTH, false, false, 0, list);

    // The same holes as the list was given them.
    TBoardOutlineObjectList selected;
    selected.SetOwnsObjects(true);
    for (const Hole& h : holes)
        selected.AddHole(h.x, h.y, h.diameter / 2, true, htIdfPin);
    selected.ListName = "PlatedPinHoles";
    selected.AttributeName = "PthPinHoleCutAttribute";

    std::vector<std::string> expectedWarnings = FullOverlapTest(selected);
    ASSERT_GE(expectedWarnings.size(), 15u);
    std::vector<std::string> warnings;
    for (int i = 0; i + 1 < idf.WarningLog().Count(); ++i)
        warnings.push_back(idf.WarningLog()[i]);
    std::sort(warnings.begin(), warnings.end());
    std::sort(expectedWarnings.begin(), expectedWarnings.end());
    EXPECT_EQ(warnings, expectedWarnings);
    EXPECT_EQ(idf.WarningLog()[idf.WarningLog().Count() - 1],
              "Feature contains overlapping holes : PlatedPinHoles");
    EXPECT_EQ(idf.ErrorLog().Count(), 0);

    TBoardOutlineObjectList expected;
    expected.SetOwnsObjects(true);
    FullMerge(selected, expected);
    EXPECT_EQ(list.Count(), expected.Count());
    EXPECT_EQ(list.NumLoops, expected.NumLoops);
    const auto loops = Loops(list);
    const auto expectedLoops = Loops(expected);
    ASSERT_EQ(loops.size(), expectedLoops.size());
    for (size_t k = 0; k < loops.size(); ++k)
        ASSERT_EQ(loops[k], expectedLoops[k]) << "loop " << k;
    EXPECT_EQ(list.ListName, expected.ListName);
    EXPECT_EQ(list.AttributeName, expected.AttributeName);
}
