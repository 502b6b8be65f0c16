// Outline shapes walked as polygons.
#include <gtest/gtest.h>

#include <cmath>

#include "CommonObjects/OutlinePolygons.h"
#include "geometry/OutlineObject.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Circles walked with one step count after another (the angles of a whole
// circle are kept from one call to the next): each walk has its own count of
// points, each on the circle at its own angle, from angle 0 round to it again.
TEST(OutlinePolygons, CirclesTakeTheirOwnStepsWhateverWasWalkedBefore) {
    struct Case {
        TElementType Kind;
        double Xc, Yc, Rad;
        int StepsPerTurn;
    };
    const Case cases[] = {
        {etHole, 1, 2, 0.5, 64},
        {etCircle, -3, 4, 2, 8},
        {etHole, 10, -1, 0.25, 64},
        {etHole, 0, 0, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.StepsPerTurn);
        const TOutlineObject e(c.Kind, 0, 0, 0, 0, c.Xc, c.Yc, c.Rad, 0, 360, false);
        const auto points = OutlinePolygons::ElementPoints(e, c.StepsPerTurn);
        ASSERT_EQ(points.size(), static_cast<size_t>(c.StepsPerTurn) + 1);
        for (size_t k = 0; k < points.size(); ++k) {
            const double a = kTwoPi * static_cast<double>(k) / c.StepsPerTurn;
            EXPECT_NEAR(points[k].X, c.Xc + c.Rad * std::cos(a), 1e-12) << k;
            EXPECT_NEAR(points[k].Y, c.Yc + c.Rad * std::sin(a), 1e-12) << k;
        }
    }
}

// An arc after a circle walks its own angles, from its first end to its second.
TEST(OutlinePolygons, AnArcAfterACircleRunsFromItsFirstEndToItsSecond) {
    const TOutlineObject circle(etHole, 0, 0, 0, 0, 0, 0, 1, 0, 360, false);
    OutlinePolygons::ElementPoints(circle, 16);
    const TOutlineObject arc(etArc, 1, 0, 0, 1, 0, 0, 1, 0, 90, false); // a quarter, anticlockwise
    const auto points = OutlinePolygons::ElementPoints(arc, 16);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points.front().X, 1, 1e-12);
    EXPECT_NEAR(points.back().Y, 1, 1e-12);
    EXPECT_NEAR(points[2].X, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(points[2].Y, std::sqrt(0.5), 1e-12);
}

} // namespace
