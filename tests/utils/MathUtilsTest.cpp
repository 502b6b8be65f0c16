// Units and plane geometry.
#include <cmath>
#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "utils/MathUtils.h"

namespace {

// Arguments are source unit, target unit and value, so 1000 thou comes out as 25.4 mm.
TEST(ConvertUnits, EdgeCases) {
    EXPECT_NEAR(ConvertUnits(utTHOU, utMM, 1000), 25.4, 1e-12);
    EXPECT_NEAR(ConvertUnits(utMM, utCM, 16), 1.6, 1e-15);
    EXPECT_NEAR(ConvertUnits(utINCH, utTHOU, 1), 1000, 1e-10);
}

TEST(ConvertUnits, EveryPairThroughMetres) {
    const TUnitsType units[] = {utMM, utTHOU, utINCH, utMETRE, utCM};
    // Converting from a to b must equal value * metres[a] / metres[b]. All 25 ordered pairs are
    // checked, identities included, and each is also converted back.
    const double metres[] = {0.001, 2.54e-5, 0.0254, 1.0, 0.01}; // one unit in metres
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            const double expected = 3.5 * metres[a] / metres[b];
            const double got = ConvertUnits(units[a], units[b], 3.5);
            // The tolerance scales with the expected value, so a large result such as 3.5 m in
            // thou (about 137795) is judged at the same relative precision as a small one.
            EXPECT_NEAR(got, expected, std::fabs(expected) * 1e-14)
                << UnitsTypeName(units[a]) << " -> " << UnitsTypeName(units[b]);
            EXPECT_NEAR(ConvertUnits(units[b], units[a], got), 3.5, 1e-13);
        }
}

// The thou-to-metre factor must be exactly the double nearest to 2.54e-5. The quotient 0.0254 /
// 1000 rounds to the next double below it, which the nextafter check pins down.
TEST(ConvertUnits, ThouFactorIsTheNearestDoubleTo254eMinus5) {
    // The store's thou factor; the IDF reader's own is 0.0254 / 1000, one unit
    // in the last place smaller. Both must stay what they are.
    EXPECT_EQ(ConvertUnits(utTHOU, utMETRE, 1), 2.54e-5);
    EXPECT_NE(2.54e-5, 0.0254 / 1000);
    EXPECT_EQ(std::nextafter(2.54e-5, 0.0), 0.0254 / 1000);
    // Metres to thou and metres to inches must equal these exact divisions bit for bit, so the
    // operation order in the conversion must not change.
    EXPECT_EQ(ConvertUnits(utMETRE, utTHOU, 1), 1000000 / 25.4);
    EXPECT_EQ(ConvertUnits(utMETRE, utINCH, 2), 2 * 1000 / 25.4);
}

TEST(ConvertUnits, UnitsWithoutAFactor) {
    // A unit with no factor as the source counts as one metre whatever the value, so 5 gives 1000
    // mm.
    EXPECT_EQ(ConvertUnits(utNONE, utMM, 5), 1000); // taken as one metre
    EXPECT_EQ(ConvertUnits(utTNM, utMETRE, 5), 1);
    // With no factor on the target side the result is 1.0, whatever the value.
    EXPECT_EQ(ConvertUnits(utMM, utNONE, 5), 1.0);
    EXPECT_EQ(UnitsTypeName(utMETRE), "METRE");
    EXPECT_EQ(UnitsTypeName(utTHOU), "THOU");
}

TEST(PlaneGeometry, DistancesAndRadians) {
    EXPECT_EQ(DistanceBetweenPoints(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(TRealPoint{1, 1}, TRealPoint{4, 5}), 5);
    // The result must match degrees * 2π / 360 exactly as written, not just approximately.
    EXPECT_EQ(DegreesToRadians(180), 180 * 6.283185307179586 / 360);
    EXPECT_NEAR(DegreesToRadians(90), M_PI / 2, 1e-15);
}

// Arguments are the output centre, start, end and sweep in radians. The chord runs (0,0) to (2,0):
// a sweep of +π/2 puts the centre at (1,1), left of the chord, and -π/2 puts it at (1,-1), to the
// right.
TEST(PlaneGeometry, ArcCentreFromEndPoints) {
    TRealPoint c;
    ArcCentreFromEndPoints(c, TRealPoint{0, 0}, TRealPoint{2, 0}, M_PI / 2);
    EXPECT_NEAR(c.X, 1, 1e-12);
    EXPECT_NEAR(c.Y, 1, 1e-12);
    ArcCentreFromEndPoints(c, TRealPoint{0, 0}, TRealPoint{2, 0}, -M_PI / 2);
    EXPECT_NEAR(c.X, 1, 1e-12);
    EXPECT_NEAR(c.Y, -1, 1e-12);
    // A half-circle sweep puts the centre at the chord's midpoint.
    ArcCentreFromEndPoints(c, TRealPoint{1, 0}, TRealPoint{-1, 0}, M_PI); // half circle
    EXPECT_NEAR(c.X, 0, 1e-12);
    EXPECT_NEAR(c.Y, 0, 1e-12);
}

// A zero sweep with distinct ends raises EZeroDivide. Coincident ends with zero sweep, or a NaN
// coordinate, raise EInvalidOp. The output point keeps its previous value (5,5) whenever an
// exception is raised.
TEST(PlaneGeometry, ArcCentreWithoutAnArcRaisesTheDivisionError) {
    // The IDF reader reports these as invalid arcs; with traps off they must be
    // raised explicitly, never returned as infinities.
    TRealPoint c{5, 5};
    EXPECT_THROW(ArcCentreFromEndPoints(c, TRealPoint{0, 0}, TRealPoint{2, 0}, 0), EZeroDivide);
    EXPECT_THROW(ArcCentreFromEndPoints(c, TRealPoint{0, 0}, TRealPoint{0, 0}, 0), EInvalidOp);
    EXPECT_THROW(ArcCentreFromEndPoints(c, TRealPoint{0, 0}, TRealPoint{std::nan(""), 0}, 1), EInvalidOp);
    EXPECT_EQ(c.X, 5);
    EXPECT_EQ(c.Y, 5);
}

// Angles are in degrees about the centre (0,0). The table's results run from -45 to 270, so
// callers cannot assume one fixed interval, and a point on the centre gives 180.
TEST(PlaneGeometry, AngleAboutCentre) {
    struct TCase {
        double X, Y, Angle;
    };
    const TCase cases[] = {{1, -1, -45}, {-1, -1, 225}, {-1, 1, 135}, {0, 1, 90},
                           {0, -1, 270}, {-1, 0, 180},  {0, 0, 180},  {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(AngleAboutCentre(c.X, c.Y, 0, 0), c.Angle, 1e-12) << c.X << "," << c.Y;
    double r, a1, a2;
    // The arguments are centre (1,1), start (3,1) and end (1,3). This gives a radius of 2, a start
    // angle of 0° and an end angle of 90°.
    RadiusAndAnglesFromCentre(1, 1, 3, 1, 1, 3, r, a1, a2);
    EXPECT_EQ(r, 2);
    EXPECT_NEAR(a1, 0, 1e-12);
    EXPECT_EQ(a2, 90);
}

// Two unit circles at (0,0) and (1,0) meet at x = 0.5, y = ±√0.75. The first output point gets the
// negative y.
TEST(PlaneGeometry, CircleCircleIntersection) {
    double xa = 9, ya = 9, xb = 9, yb = 9;
    CircleCircleIntersection(0, 0, 1, 1, 0, 1, xa, ya, xb, yb);
    EXPECT_NEAR(xa, 0.5, 1e-12);
    EXPECT_NEAR(ya, -std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(xb, 0.5, 1e-12);
    EXPECT_NEAR(yb, std::sqrt(0.75), 1e-12);
    // The base point lies along the centre line at (d² + r0² - r1²) / 2d. Here that is (9 + 1 - 1)
    // / 6 = 1.5, and when the circles do not meet both outputs get it.
    CircleCircleIntersection(0, 0, 1, 3, 0, 1, xa, ya, xb, yb); // apart: the base point twice
    EXPECT_EQ(std::vector<double>({xa, ya, xb, yb}), std::vector<double>({1.5, 0, 1.5, 0}));
    // For touching circles d = 2, so the base point is 4 / 4 = 1, the single contact point.
    CircleCircleIntersection(0, 0, 1, 2, 0, 1, xa, ya, xb, yb); // touching
    EXPECT_EQ(std::vector<double>({xa, ya, xb, yb}), std::vector<double>({1, 0, 1, 0}));
    xa = ya = xb = yb = 7;
    // When the circles are concentric, d is 0 and every output keeps its prior value of 7.
    CircleCircleIntersection(2, 2, 1, 2, 2, 3, xa, ya, xb, yb); // concentric
    EXPECT_EQ(std::vector<double>({xa, ya, xb, yb}), std::vector<double>({7, 7, 7, 7}));
}

} // namespace

namespace {

// Each direction is given as a pair of points, and the result is in degrees.
TEST(AngleBetweenDirections, ParallelDirectionsGiveZero) {
    const TRealPoint dirs[][2] = {
        {{0, 0}, {199, 35}}, {{0, 0}, {1, 0}}, {{1.1, 2.2}, {3.3, 7.7}}, {{-5, 3}, {12345.6789, -0.001}},
        {{0, 0}, {0, -3}},
    };
    for (const auto& d : dirs) {
        // A unit vector's dot product with itself may land a little above or
        // below 1: never NaN, at most a rounding error's angle.
        const double a = AngleBetweenDirections(d[0], d[1], d[0], d[1]);
        // The 1e-5 tolerance admits only the small angle that a dot product just below 1 produces.
        EXPECT_NEAR(a, 0, 1e-5) << d[1].X << "," << d[1].Y;
    }
    // This pair must give exactly 0.
    EXPECT_EQ(AngleBetweenDirections({0, 0}, {199, 35}, {0, 0}, {199, 35}), 0);
    // Opposite directions give exactly 180.
    EXPECT_EQ(AngleBetweenDirections({0, 0}, {1, 0}, {0, 0}, {-1, 0}), 180);
    EXPECT_NEAR(AngleBetweenDirections({0, 0}, {1, 0}, {0, 0}, {0, 5}), 90, 1e-12);
}

// The arguments are first point, vertex, second point and direction, where 1 sweeps
// counter-clockwise for a positive angle and -1 sweeps clockwise for a negative one. From (1,0) to
// (0,1) that is 90 one way and -270 the other.
TEST(SignedIncludedAngle, SweepInTheGivenDirection) {
    EXPECT_NEAR(SignedIncludedAngle({1, 0}, {0, 0}, {0, 1}, 1), 90, 1e-12);
    EXPECT_NEAR(SignedIncludedAngle({1, 0}, {0, 0}, {0, 1}, -1), -270, 1e-12);
    EXPECT_NEAR(SignedIncludedAngle({0, 1}, {0, 0}, {1, 0}, -1), -90, 1e-12);
    // Points on either side of the vertex on one line give 180.
    EXPECT_NEAR(SignedIncludedAngle({3, 2}, {2, 2}, {1, 2}, 1), 180, 1e-12);
}

TEST(Vectors, UnitVectorsProductsAndPoints) {
    const TRealPoint u = UnitVector({1, 1}, {4, 5});
    EXPECT_DOUBLE_EQ(u.X, 0.6);
    EXPECT_DOUBLE_EQ(u.Y, 0.8);
    // A zero-length direction gives (0,0) rather than a division by zero.
    const TRealPoint z = UnitVector({2, 2}, {2, 2});
    EXPECT_EQ(z.X, 0);
    EXPECT_EQ(z.Y, 0);
    EXPECT_EQ(DotProduct({1, 2}, {3, 4}), 11);
    // The cross product is the z component: 1·4 - 2·3 = -2.
    EXPECT_EQ(CrossProduct({1, 2}, {3, 4}), -2);
    EXPECT_EQ(SignOf(-0.1), -1);
    // Zero counts as positive.
    EXPECT_EQ(SignOf(0), 1);
    EXPECT_TRUE(SamePoint(1, 2, 1.005, 1.995, 0.01));
    EXPECT_FALSE(SamePoint(1, 2, 1.02, 2, 0.01));
    // A zero tolerance rejects any difference at all.
    EXPECT_FALSE(SamePoint(1, 2, 1, 2.000001, 0));
}

} // namespace
