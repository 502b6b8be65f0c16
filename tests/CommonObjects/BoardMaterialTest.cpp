// Where the holes of a hole list lie against what is left of the board.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CommonObjects/BoardMaterial.h"

namespace {

using TPlace = TBoardMaterial::THolePlace;

// Round holes, each a loop of its own.
TBoardOutlineObjectListPtr Holes(const std::vector<std::vector<double>>& XYR) {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(true);
    for (const std::vector<double>& h : XYR) {
        const int i = l->AddHole(h[0], h[1], h[2], true, htIdfPin);
        l->GetRecord(i)->LoopLabel = i;
    }
    return l;
}

TBoardOutlineObjectListPtr Square(double Low, double High) {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    TBoardOutlineObjectList& s = *l;
    s.SetOwnsObjects(true);
    s.AddLine(Low, Low, High, Low);
    s.AddLine(High, Low, High, High);
    s.AddLine(High, High, Low, High);
    s.AddLine(Low, High, Low, Low);
    return l;
}

// A hole of a table of cases: what it shows, its centre and radius, and
// where it lies.
struct THoleCase {
    const char* What;
    std::vector<double> Hole;
    TPlace Place;
};

// Places the holes of the cases, each a loop of its own, and checks each
// one's place, element and centre.
void ExpectPlaces(const TBoardMaterial& Material, const std::vector<THoleCase>& Cases) {
    std::vector<std::vector<double>> list;
    for (const THoleCase& c : Cases)
        list.push_back(c.Hole);
    const std::vector<TBoardMaterial::THole> placed = Material.PlaceHoles(*Holes(list));
    ASSERT_EQ(placed.size(), Cases.size());
    for (size_t k = 0; k < placed.size(); ++k) {
        SCOPED_TRACE(Cases[k].What);
        EXPECT_EQ(placed[k].Place, Cases[k].Place);
        EXPECT_EQ(placed[k].Elements, std::vector<int>{static_cast<int>(k)});
        EXPECT_EQ(placed[k].Centre.X, Cases[k].Hole[0]);
        EXPECT_EQ(placed[k].Centre.Y, Cases[k].Hole[1]);
    }
}

// A 100 x 100 board with a cut-out from 10 to 90 and 400 holes of radius 1
// on a 5 mm grid cut before: many small shapes cut away and one that spans
// most of the board, so that a hole is judged against the ones near it
// and against the large one wherever it lies.
TEST(BoardMaterial, HolesAreJudgedAgainstEveryShapeCutAwayAroundThem) {
    TBoardMaterial material(1e-5);
    material.SetBoard(*Square(0, 100));
    material.AddCutAway(*Square(10, 90));
    std::vector<std::vector<double>> grid;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            grid.push_back({2.5 + 5 * i, 2.5 + 5 * j, 1});
    material.AddCutAway(*Holes(grid));

    ExpectPlaces(material,
                 {
                     {"in the large cut-out, between grid holes", {50, 50, 0.3}, TPlace::InCutAway},
                     {"inside a grid hole outside the cut-out", {97.5, 97.5, 0.5}, TPlace::InCutAway},
                     {"inside another grid hole", {97.5, 12.5, 0.5}, TPlace::InCutAway},
                     {"on material between grid holes", {95, 95, 0.5}, TPlace::OnBoard},
                     {"round a grid hole, larger than it", {97.5, 2.5, 1.2}, TPlace::OnBoard},
                     {"over the cut-out's edge", {90, 50, 0.5}, TPlace::OnBoard},
                     {"beside the board", {150, 50, 1}, TPlace::BesideBoard},
                 });
}

} // namespace

namespace {

// The loops of the board's own sketch nest: a cut-out from 10 to 90, an
// island in it from 20 to 80 and a cut-out in the island from 40 to 60. A
// hole is in material exactly where an even number of them lie around it,
// and a hole over a loop's outline always meets material. One island.
TEST(BoardMaterial, NestedSketchLoopsAlternateBetweenCutAwayAndIsland) {
    TBoardMaterial material(1e-5);
    material.SetBoard(*Square(0, 100));
    auto loops = Square(10, 90);
    for (double low : {20.0, 40.0}) {
        auto inner = Square(low, 100 - low);
        for (int i = 0; i < inner->Count(); ++i) {
            inner->GetRecord(i)->LoopLabel = low == 20 ? 1 : 2;
            loops->AddFromRecord(*inner->GetRecord(i));
        }
    }
    material.AddSketchLoops(*loops);
    EXPECT_EQ(material.SketchIslands(), 1);

    ExpectPlaces(material, {
                               {"on the board", {5, 5, 1}, TPlace::OnBoard},
                               {"in the cut-out", {15, 50, 1}, TPlace::InCutAway},
                               {"on the island", {30, 50, 1}, TPlace::OnBoard},
                               {"in the island's cut-out", {50, 50, 1}, TPlace::InCutAway},
                               {"over the island's edge", {20, 50, 1}, TPlace::OnBoard},
                               {"over the island's cut-out's edge", {60, 50, 1}, TPlace::OnBoard},
                               {"larger than the island's cut-out", {50, 50, 15}, TPlace::OnBoard},
                           });
}

} // namespace
