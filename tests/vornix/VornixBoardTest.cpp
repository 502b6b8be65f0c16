// A board built as the import builds it: outline with an arc and a cut-out
// extruded downwards, holes cut through from the top face; measured.
#include "VornixTestUtil.h"

#include "vornix/VornixInspect.h"
#include "vornix/VornixModel.h"

#include <BRepClass3d_SolidClassifier.hxx>

#include <cmath>

using namespace vxtest;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kThickness = 0.16;
constexpr double kHoleRadius = 0.05;

// Outline: 10 x 6 with a half-disc of radius 2 on top between x = 6 and 10;
// cut-out: the square (1,1)-(3,3); gaps of 1e-9 at two joints, as converted
// IDF values leave them.
void DrawOutline(const std::shared_ptr<IVXSketch>& sketch) {
    auto figures = sketch->Figures();
    figures->AddLine(0, 0, 10, 0);
    figures->AddLine(10, 0, 10, 6 + 1e-9);
    figures->AddArc(8, 6, 10, 6, 6, 6);
    figures->AddLine(6, 6, 0, 6);
    figures->AddLine(0, 6, 0, 1e-9);
    figures->AddRectangle(1, 1, 3, 3);
}

void DrawHoles(const std::shared_ptr<IVXSketch>& sketch) {
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 2; ++j)
            sketch->Figures()->AddCircle(4 + 0.5 * i, 2 + j, Variant(kHoleRadius));
}

double ExpectedVolume() {
    return (60 + 2 * kPi - 4 - 20 * kPi * kHoleRadius * kHoleRadius) * kThickness;
}

std::shared_ptr<IVXPartModel> BuildBoard(const std::shared_ptr<IVXRoot>& root) {
    auto part = root->NewPart("Board", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Outline");
    sketch->BeginEdit();
    DrawOutline(sketch);
    sketch->EndEdit();
    EXPECT_TRUE(sketch->IsClosed());
    auto boss = Boss(part, sketch, kThickness, true, "Outline");
    EXPECT_FALSE(boss->Failed());
    auto top = FindTopOrBottomFace(part, true);
    EXPECT_TRUE(top.Face);
    auto holes = part->Sketches()->Add(0, top.Face, "Holes");
    holes->BeginEdit();
    DrawHoles(holes);
    holes->EndEdit();
    EXPECT_TRUE(holes->IsClosed());
    auto cut = CutThroughAll(part, holes, "Holes");
    EXPECT_FALSE(cut->Failed());
    return part;
}

class BoardTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { vornix::EnableProfileCuts(GetParam()); }
    void TearDown() override { vornix::EnableProfileCuts(true); }
};

TEST_P(BoardTest, VolumeBoxAndFaces) {
    auto root = NewRoot();
    auto part = BuildBoard(root);
    ASSERT_EQ(part->Bodies()->Count(), 1);
    EXPECT_NEAR(PartVolume(part), ExpectedVolume(), ExpectedVolume() * 1e-6);
    EXPECT_NEAR(part->Bodies()->Item(0)->Volume(), ExpectedVolume(), ExpectedVolume() * 1e-6);
    const TVxBox box = PartBox(part);
    EXPECT_NEAR(box.XMin, 0, 1e-6);
    EXPECT_NEAR(box.XMax, 10, 1e-6);
    EXPECT_NEAR(box.YMin, 0, 1e-6);
    EXPECT_NEAR(box.YMax, 8, 1e-6);
    EXPECT_NEAR(box.ZMin, -kThickness, 1e-6);
    EXPECT_NEAR(box.ZMax, 0, 1e-6);
    // 2 caps, 4 lines and an arc round the outline, 4 cut-out sides, 20 hole walls.
    EXPECT_EQ(PartFaceCount(part), 2 + 5 + 4 + 20);

    auto top = FindTopOrBottomFace(part, true);
    ASSERT_TRUE(top.Face);
    EXPECT_NEAR(top.Z, 0, 1e-9);
    auto bottom = FindTopOrBottomFace(part, false);
    ASSERT_TRUE(bottom.Face);
    EXPECT_NEAR(bottom.Z, -kThickness, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ProfileAndBoolean, BoardTest, ::testing::Values(true, false));

TEST(BoardCut, ProfileRouteGivesTheSameSolidAsTheBooleanCut) {
    // Holes near the edges and inside the cut-out's neighbourhood, then one
    // crossing the outline.
    auto build = [](bool profile) {
        const int before = vornix::ProfileCutCount();
        vornix::EnableProfileCuts(profile);
        auto root = NewRoot();
        auto part = BuildBoard(root);
        auto top = FindTopOrBottomFace(part, true);
        auto more = part->Sketches()->Add(0, top.Face, "More");
        more->Figures()->AddCircle(0.2, 0.2, Variant(0.1));
        more->Figures()->AddCircle(8, 7.5, Variant(0.3));
        more->Figures()->AddRectangle(3.5, 4, 4.5, 5);
        EXPECT_FALSE(CutThroughAll(part, more)->Failed());
        auto edge = part->Sketches()->Add(0, top.Face, "Edge");
        edge->Figures()->AddCircle(10, 3, Variant(0.5));
        EXPECT_FALSE(CutThroughAll(part, edge)->Failed());
        vornix::EnableProfileCuts(true);
        // All three calls are worked out on the profile (the hole across the
        // edge by a planar Boolean operation).
        EXPECT_EQ(vornix::ProfileCutCount() - before, profile ? 3 : 0);
        return std::make_pair(PartVolume(part), PartFaceCount(part));
    };
    const auto profile = build(true);
    const auto boolean = build(false);
    EXPECT_NEAR(profile.first, boolean.first, boolean.first * 1e-9);
    EXPECT_EQ(profile.second, boolean.second);
    const double expected = ExpectedVolume() - (kPi * 0.01 + kPi * 0.09 + 1.0 + kPi * 0.25 / 2) * kThickness;
    EXPECT_NEAR(profile.first, expected, expected * 1e-6);
}

TEST(BoardCut, BottomFaceSketchRunsAlongMinusX) {
    auto root = NewRoot();
    auto part = BuildBoard(root);
    auto bottom = FindTopOrBottomFace(part, false);
    ASSERT_TRUE(bottom.Face);
    // Board x = 9, y = 1 is drawn at sketch x = -9 on the bottom face.
    auto sketch = part->Sketches()->Add(0, bottom.Face, "Keepout");
    sketch->Figures()->AddRectangle(-9.5, 0.5, -8.5, 1.5);
    auto boss = Boss(part, sketch, 0.2, false, "Keepout");
    ASSERT_FALSE(boss->Failed());
    ASSERT_EQ(part->Bodies()->Count(), 2);
    const TVxBox box = PartBox(part);
    EXPECT_NEAR(box.ZMin, -kThickness - 0.2, 1e-9);
    EXPECT_NEAR(part->Bodies()->Item(1)->Volume(), 0.2, 1e-9);
}

TEST(BoardCut, SketchWithoutClosedRegionFails) {
    auto root = NewRoot();
    auto part = BuildBoard(root);
    const double before = PartVolume(part);
    auto top = FindTopOrBottomFace(part, true);
    auto open = part->Sketches()->Add(0, top.Face, "Open");
    open->Figures()->AddLine(1, 4, 2, 4);
    open->Figures()->AddLine(2, 4, 2, 5);
    EXPECT_FALSE(open->IsClosed());
    EXPECT_TRUE(CutThroughAll(part, open)->Failed());
    EXPECT_TRUE(Boss(part, open, 1.0, false)->Failed());
    auto empty = part->Sketches()->Add(0, top.Face, "Empty");
    EXPECT_FALSE(empty->IsClosed());
    EXPECT_TRUE(CutThroughAll(part, empty)->Failed());
    EXPECT_DOUBLE_EQ(PartVolume(part), before);
}

TEST(BoardCut, NestedLoopsMakeFacesWithHolesAndIslands) {
    auto root = NewRoot();
    auto part = root->NewPart("Rings", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Rings");
    sketch->Figures()->AddCircle(0, 0, Variant(3.0));
    sketch->Figures()->AddCircle(0, 0, Variant(2.0));
    sketch->Figures()->AddCircle(0, 0, Variant(1.0));
    ASSERT_FALSE(Boss(part, sketch, 1.0, false)->Failed());
    EXPECT_NEAR(PartVolume(part), kPi * (9 - 4 + 1), 1e-9);
    const TVxBox box = PartBox(part);
    EXPECT_NEAR(box.ZMin, 0, 1e-9);
    EXPECT_NEAR(box.ZMax, 1, 1e-9);
}

TEST(BoardCut, OverlappingAndNestedCutsOnTheProfile) {
    // Cuts that touch, overlap or hold one another: the planar route must
    // give what the 3-D Boolean cut gives.
    auto build = [](bool profile) {
        vornix::EnableProfileCuts(profile);
        auto root = NewRoot();
        auto part = root->NewPart("Plate", 0);
        auto sketch = part->Sketches()->Add(0, XyPlane(part), "Plate");
        sketch->Figures()->AddRectangle(0, 0, 6, 4);
        sketch->Figures()->AddCircle(5, 3, Variant(0.5)); // an existing hole
        EXPECT_FALSE(Boss(part, sketch, kThickness, true)->Failed());
        auto top = FindTopOrBottomFace(part, true);
        auto cut = part->Sketches()->Add(0, top.Face, "Cut");
        cut->Figures()->AddCircle(1, 1, Variant(0.5));
        cut->Figures()->AddCircle(1.6, 1, Variant(0.5)); // overlaps the first
        cut->Figures()->AddRectangle(4, 2, 6.5, 4.5);    // swallows the hole, crosses the edge
        cut->Figures()->AddCircle(3, 2, Variant(1.0));   // a ring: circle with a circle inside
        cut->Figures()->AddCircle(3, 2, Variant(0.4));
        EXPECT_FALSE(CutThroughAll(part, cut)->Failed());
        auto all = part->Sketches()->Add(0, top.Face, "All");
        all->Figures()->AddRectangle(-1, -1, 0.5, 5); // takes a strip off the left edge
        EXPECT_FALSE(CutThroughAll(part, all)->Failed());
        vornix::EnableProfileCuts(true);
        return std::make_pair(PartVolume(part), PartFaceCount(part));
    };
    const auto profile = build(true);
    const auto boolean = build(false);
    EXPECT_NEAR(profile.first, boolean.first, boolean.first * 1e-9);
    EXPECT_EQ(profile.second, boolean.second);
    const double lens = 0.5 * std::acos(0.6) - 0.3 * 0.8; // of the two overlapping circles
    const double left = 24 - kPi * 0.25 - (2 * kPi * 0.25 - lens) - (4 - kPi * 0.25) - kPi * 0.84 - 2;
    EXPECT_NEAR(profile.first, left * kThickness, left * kThickness * 1e-9);
}

TEST(BoardCut, BossOfCrossingProfilesFails) {
    // A cut-out reaching over the board's edge: the profiles cross.
    auto root = NewRoot();
    auto part = root->NewPart("Notch", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Outline");
    sketch->Figures()->AddRectangle(0, 0, 4, 4);
    sketch->Figures()->AddRectangle(3, 1, 5, 2);
    EXPECT_TRUE(sketch->IsClosed());
    EXPECT_TRUE(Boss(part, sketch, kThickness, true)->Failed());
    EXPECT_EQ(part->Bodies()->Count(), 0);
}

TEST_P(BoardTest, CutOfAProfileThatCrossesItselfFailsAndChangesNothing) {
    // A bow-tie: four lines whose loop crosses itself bounds no region.
    auto root = NewRoot();
    auto part = root->NewPart("Plate", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Plate");
    sketch->Figures()->AddRectangle(0, 0, 6, 4);
    ASSERT_FALSE(Boss(part, sketch, kThickness, true)->Failed());
    auto cut = part->Sketches()->Add(0, FindTopOrBottomFace(part, true).Face, "BowTie");
    cut->Figures()->AddLine(1, 1, 3, 3);
    cut->Figures()->AddLine(3, 3, 3, 1);
    cut->Figures()->AddLine(3, 1, 1, 3);
    cut->Figures()->AddLine(1, 3, 1, 1);
    EXPECT_TRUE(CutThroughAll(part, cut)->Failed());
    EXPECT_NEAR(PartVolume(part), 24 * kThickness, 1e-9);
}

// A cut that would take a body away whole fails, as one that takes nothing
// does, and leaves every body as it was: on the profile and as a 3-D cut.
TEST(BoardCut, ACutThatWouldTakeAWholeBodyAwayFails) {
    for (bool profileCuts : {true, false}) {
        SCOPED_TRACE(profileCuts ? "profile cut" : "Boolean cut");
        vornix::EnableProfileCuts(profileCuts);
        auto root = NewRoot();
        auto part = root->NewPart("Gone", 0);
        auto sketch = part->Sketches()->Add(0, XyPlane(part), "Plate");
        sketch->Figures()->AddRectangle(0, 0, 2, 2);
        ASSERT_FALSE(Boss(part, sketch, kThickness, true)->Failed());
        auto other = part->Sketches()->Add(0, XyPlane(part), "Other");
        other->Figures()->AddRectangle(5, 0, 7, 2);
        ASSERT_FALSE(Boss(part, other, kThickness, true)->Failed());
        // Around the first plate, and a hole in the second.
        auto cut = part->Sketches()->Add(0, FindTopOrBottomFace(part, true).Face, "All");
        cut->Figures()->AddRectangle(-1, -1, 3, 3);
        cut->Figures()->AddCircle(6, 1, Variant(0.5));
        EXPECT_TRUE(CutThroughAll(part, cut)->Failed());
        EXPECT_EQ(part->Bodies()->Count(), 2);
        EXPECT_NEAR(PartVolume(part), 8 * kThickness, 1e-9);
    }
    vornix::EnableProfileCuts(true);
}

// A cut through all that runs away from every body (or in a part without
// one) reaches nothing: it fails as any cut that removes nothing does.
TEST(BoardCut, ACutRunningAwayFromEveryBodyFails) {
    auto root = NewRoot();
    auto part = root->NewPart("Away", 0);
    auto nothing = part->Sketches()->Add(0, XyPlane(part), "Nothing");
    nothing->Figures()->AddCircle(1, 1, Variant(0.5));
    EXPECT_TRUE(CutThroughAll(part, nothing)->Failed());
    auto plate = part->Sketches()->Add(0, XyPlane(part), "Plate");
    plate->Figures()->AddRectangle(0, 0, 2, 2);
    ASSERT_FALSE(Boss(part, plate, kThickness, false)->Failed()); // above the XY plane
    auto below = part->Sketches()->Add(0, XyPlane(part), "Below");
    below->Figures()->AddCircle(1, 1, Variant(0.5));
    EXPECT_TRUE(CutThroughAll(part, below)->Failed()); // cuts downwards, away from the plate
    EXPECT_NEAR(PartVolume(part), 4 * kThickness, 1e-9);
}

TEST(BoardCut, CutThroughAllReachesEveryBody) {
    auto root = NewRoot();
    auto part = root->NewPart("Two", 0);
    // B above the XY plane first, so its top face (z = 1) is the one found.
    auto b = part->Sketches()->Add(0, XyPlane(part), "B");
    b->Figures()->AddRectangle(0, 0, 4, 4);
    ASSERT_FALSE(Boss(part, b, 1.0, false)->Failed());
    auto a = part->Sketches()->Add(0, XyPlane(part), "A");
    a->Figures()->AddRectangle(0, 0, 4, 4);
    ASSERT_FALSE(Boss(part, a, 1.0, true)->Failed());
    // Cut from the top of body B downwards through both.
    auto top = FindTopOrBottomFace(part, true);
    ASSERT_NEAR(top.Z, 1, 1e-12);
    auto holes = part->Sketches()->Add(0, top.Face, "Through");
    holes->Figures()->AddRectangle(1, 1, 2, 2);
    ASSERT_FALSE(CutThroughAll(part, holes)->Failed());
    EXPECT_NEAR(PartVolume(part), 2 * (16 - 1), 1e-9);
}

} // namespace

namespace {

// Drawn clockwise, as a clockwise outline reaches the sketch: lines from
// end to end, each corner arc given counter-clockwise (start and end swapped).
void DrawRoundedRectangleClockwise(const std::shared_ptr<IVXSketch>& sketch) {
    auto f = sketch->Figures();
    f->AddLine(9, 0, 1, 0);
    f->AddArc(1, 1, 0, 1, 1, 0);
    f->AddLine(0, 7, 0, 1);
    f->AddArc(1, 7, 1, 8, 0, 7);
    f->AddLine(9, 8, 1, 8);
    f->AddArc(9, 7, 10, 7, 9, 8);
    f->AddLine(10, 1, 10, 7);
    f->AddArc(9, 1, 9, 0, 10, 1);
}

TEST(BoardCut, RoundedOutlineAndCutsFromTheBottomFace) {
    const double area = 80 - (4 - kPi);
    auto build = [&](bool profile) {
        const int before = vornix::ProfileCutCount();
        vornix::EnableProfileCuts(profile);
        auto root = NewRoot();
        auto part = root->NewPart("Rounded", 0);
        auto sketch = part->Sketches()->Add(0, XyPlane(part), "Outline");
        DrawRoundedRectangleClockwise(sketch);
        EXPECT_TRUE(sketch->IsClosed());
        EXPECT_FALSE(Boss(part, sketch, kThickness, true)->Failed());
        EXPECT_NEAR(PartVolume(part), area * kThickness, area * kThickness * 1e-9);
        // From below: sketch x = -9 is board x = 9.
        auto bottom = FindTopOrBottomFace(part, false);
        EXPECT_TRUE(bottom.Face);
        auto cut = part->Sketches()->Add(0, bottom.Face, "FromBelow");
        cut->Figures()->AddRectangle(-9.5, 3.5, -8.5, 4.5);
        cut->Figures()->AddArc(-5, 4, -4, 4, -6, 4); // half disc, arc above y = 4 in sketch terms
        cut->Figures()->AddLine(-6, 4, -4, 4);
        EXPECT_FALSE(CutThroughAll(part, cut)->Failed());
        vornix::EnableProfileCuts(true);
        EXPECT_EQ(vornix::ProfileCutCount() - before, profile ? 1 : 0);
        auto mine = vornix::Unwrap<vornix::TVxPart>(part);
        BRepClass3d_SolidClassifier inside(mine->Shape(), gp_Pnt(9, 4, -0.08), 1e-7);
        BRepClass3d_SolidClassifier mirrored(mine->Shape(), gp_Pnt(-9, 4, -0.08), 1e-7);
        BRepClass3d_SolidClassifier halfDisc(mine->Shape(), gp_Pnt(5, 4.5, -0.08), 1e-7);
        BRepClass3d_SolidClassifier belowDisc(mine->Shape(), gp_Pnt(5, 3.5, -0.08), 1e-7);
        EXPECT_EQ(inside.State(), TopAbs_OUT);
        EXPECT_EQ(mirrored.State(), TopAbs_OUT); // outside the board anyway
        EXPECT_EQ(halfDisc.State(), TopAbs_OUT);
        EXPECT_EQ(belowDisc.State(), TopAbs_IN);
        return std::make_pair(PartVolume(part), PartFaceCount(part));
    };
    const auto profile = build(true);
    const auto boolean = build(false);
    const double expected = (area - 1 - kPi / 2) * kThickness;
    EXPECT_NEAR(profile.first, expected, expected * 1e-9);
    EXPECT_NEAR(boolean.first, expected, expected * 1e-9);
    EXPECT_EQ(profile.second, boolean.second);
}

} // namespace
