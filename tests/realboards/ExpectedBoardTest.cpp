// Checks the test's own IDF reading on a board whose numbers are worked out by hand.
#include "tests/realboards/ExpectedBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
std::string Fixture(const std::string& name) {
    return std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/realboards/" + name;
}
} // namespace

TEST(ExpectedBoard, AreasAndBoxesOfArcsCircleAndSlot) {
    auto b = expected::Read(Fixture("rounded.emn"), Fixture("rounded.emp"));
    const double pi = 3.141592653589793;
    // 10 x 10 mm square with its top-right corner rounded by r = 2 mm (a quarter disc
    // replaces a 2 x 2 corner), a circular cut-out of r = 1 mm and a 1 x 1 mm slot
    // with half discs of r = 0.5 mm on both ends; all in cm^2.
    double board = (100 - 4 + pi * 4 / 4) / 100;
    double cutouts = (pi * 1 + 1 + pi * 0.25) / 100;
    EXPECT_NEAR(b.OutlineArea(), board - cutouts, 1e-12);
    EXPECT_NEAR(b.thickness, 0.16, 1e-15);
    EXPECT_NEAR(b.HoleArea(), pi * 0.05 * 0.05, 1e-15);
    auto box = b.OutlineBox();
    EXPECT_NEAR(box.minX, 0, 1e-12);
    EXPECT_NEAR(box.maxX, 1.0, 1e-12);
    EXPECT_NEAR(box.maxY, 1.0, 1e-12);
    // The slot's left half disc reaches x = 0.5 mm.
    auto slot = b.outline[2].Bounds();
    EXPECT_NEAR(slot.minX, 0.05, 1e-12);
    EXPECT_NEAR(slot.maxX, 0.25, 1e-12);
    ASSERT_EQ(b.placements.size(), 1u);
    EXPECT_FALSE(b.placements[0].top);
    EXPECT_DOUBLE_EQ(b.placements[0].rotation, 45);
    const auto* e = b.Entry("RECTMM", "A");
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->height, 0.2, 1e-15);
}

TEST(ExpectedBoard, PlacedBoxesFollowRotationAndSide) {
    expected::LibraryEntry e{
        "P", "N", 0.2, {{0, {{0, 0, 0}, {0.2, 0, 0}, {0.2, 0.1, 0}, {0, 0.1, 0}, {0, 0, 0}}}}};
    struct Case {
        bool top;
        double rotation;
        expected::Box xy;
        double minZ, maxZ;
    } cases[] = {
        {true, 0, {1, 2, 1.2, 2.1}, 0, 0.2},
        {true, 90, {0.9, 2, 1, 2.2}, 0, 0.2},
        // bottom, angle 0: turned 180 degrees after the flip, so x runs backwards
        {false, 0, {0.8, 2, 1, 2.1}, -0.36, -0.16},
        {false, 90, {1, 2, 1.1, 2.2}, -0.36, -0.16},
    };
    for (const auto& c : cases) {
        expected::Placement p{"P", "N", "U1", 1, 2, 0, c.rotation, c.top};
        auto b = expected::PlacedBox(e, p, 0.16);
        EXPECT_NEAR(b.xy.minX, c.xy.minX, 1e-12) << c.top << " " << c.rotation;
        EXPECT_NEAR(b.xy.minY, c.xy.minY, 1e-12) << c.top << " " << c.rotation;
        EXPECT_NEAR(b.xy.maxX, c.xy.maxX, 1e-12) << c.top << " " << c.rotation;
        EXPECT_NEAR(b.xy.maxY, c.xy.maxY, 1e-12) << c.top << " " << c.rotation;
        EXPECT_NEAR(b.minZ, c.minZ, 1e-12);
        EXPECT_NEAR(b.maxZ, c.maxZ, 1e-12);
    }
}
