// Joining two arcs of a list at one common point.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

struct JoinCase {
    const char* name;
    double xc1, yc1, r1, a0, a1; // first arc, its end near the joint
    double xc2, yc2, r2, b0, b1; // second arc, its start near the joint
    bool touching;
    double jx, jy; // expected joint
};

} // namespace

TEST(JoinArcs, JointTable) {
    const JoinCase cases[] = {
        // Intersections (4, -3) and (4, 3): the one nearest the gap is taken.
        {"below the centre line", 0, 0, 5, 270, 320, 8, 0, 5, 220, 270, false, 4, -3},
        {"above the centre line (clockwise chain)", 0, 0, 5, 90, 40, 8, 0, 5, 140, 90, false, 4, 3},
        {"vertical centre line", 0, 0, 5, 0, 50, 0, 8, 5, 320, 270, false, 3, 4},
        {"circles apart", 0, 0, 3, 300, 355, 10, 0, 4, 185, 240, false, 4.65, 0},
        {"circles apart, touching joint", 0, 0, 3, 300, 355, 10, 0, 4, 185, 240, true, 3, 0},
        {"shifted frame", 10, 20, 5, 270, 320, 18, 20, 5, 220, 270, false, 14, 17},
    };
    for (const JoinCase& c : cases) {
        TBoardOutlineObjectList l;
        l.SetOwnsObjects(true);
        AddArcByAngles(l, c.xc1, c.yc1, c.r1, c.a0, c.a1, c.a1 < c.a0);
        AddArcByAngles(l, c.xc2, c.yc2, c.r2, c.b0, c.b1, c.b1 < c.b0);
        const double startX = l.GetRecord(0)->X1, startY = l.GetRecord(0)->Y1;
        ASSERT_TRUE(l.JoinArcsAtIntersectionPointExt(0, 1, 1e-9, c.touching)) << c.name;
        const TOutlineObject& A = *l.GetRecord(0);
        const TOutlineObject& B = *l.GetRecord(1);
        EXPECT_NEAR(A.X2, c.jx, 1e-9) << c.name;
        EXPECT_NEAR(A.Y2, c.jy, 1e-9) << c.name;
        EXPECT_NEAR(B.X1, c.jx, 1e-9) << c.name;
        EXPECT_NEAR(B.Y1, c.jy, 1e-9) << c.name;
        // Centres, radii and directions come back unchanged in value.
        EXPECT_NEAR(A.xc, c.xc1, 1e-9) << c.name;
        EXPECT_NEAR(B.yc, c.yc2, 1e-9) << c.name;
        EXPECT_EQ(A.Rad, c.r1) << c.name;
        EXPECT_EQ(B.Rad, c.r2) << c.name;
        EXPECT_EQ(A.IsCW, c.a1 < c.a0) << c.name;
        EXPECT_NEAR(A.X1, startX, 1e-9) << c.name;
        EXPECT_NEAR(A.Y1, startY, 1e-9) << c.name;
        // The moved ends carry the angles of the joint about their centres.
        EXPECT_NEAR(A.EndAngle, TOutlineObject::CalculateAngle(c.jx, c.jy, c.xc1, c.yc1, 0), 1e-6) << c.name;
        EXPECT_NEAR(B.StartAngle, TOutlineObject::CalculateAngle(c.jx, c.jy, c.xc2, c.yc2, 0), 1e-6)
            << c.name;
    }
}

// Circles touching from inside (centres 4e-6 apart, radii 4e-6 apart) meet
// only on the far side: two half circles with a gap of 8e-6 are joined in
// the middle of the gap instead, each centre moved so that its circle passes
// through both ends of its arc.
TEST(JoinArcs, CirclesTouchingFromInsideAreJoinedAtTheGap) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 2, 0, 180);
    AddArcByAngles(l, 4e-6, 0, 1.999996, 180, 360);
    ASSERT_TRUE(l.JoinArcsAtIntersectionPointExt(0, 1, 1e-5, false));
    const TOutlineObject& A = *l.GetRecord(0);
    const TOutlineObject& B = *l.GetRecord(1);
    EXPECT_NEAR(A.X2, -1.999996, 1e-12);
    EXPECT_NEAR(A.Y2, 0, 1e-12);
    EXPECT_NEAR(B.X1, -1.999996, 1e-12);
    EXPECT_NEAR(B.Y1, 0, 1e-12);
    EXPECT_NEAR(A.X1, 2, 1e-12);
    EXPECT_NEAR(B.X2, 2, 1e-12);
    for (const TOutlineObject* Arc : {&A, &B}) {
        EXPECT_NEAR(std::hypot(Arc->X1 - Arc->xc, Arc->Y1 - Arc->yc), Arc->Rad, 1e-12);
        EXPECT_NEAR(std::hypot(Arc->X2 - Arc->xc, Arc->Y2 - Arc->yc), Arc->Rad, 1e-12);
        EXPECT_NEAR(Arc->yc, 0, 1e-12);
        EXPECT_NEAR(Arc->xc, 2e-6, 3e-6);
    }
}

TEST(JoinArcs, LineIsRefused) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddArcByAngles(l, 0, 0, 5, 270, 320);
    l.AddLine(4, -3, 9, 9);
    const double x2 = l.GetRecord(0)->X2;
    EXPECT_FALSE(l.JoinArcsAtIntersectionPointExt(0, 1, 1e-9, false));
    EXPECT_EQ(l.GetRecord(0)->X2, x2);
    EXPECT_EQ(l.GetRecord(1)->X1, 4);
}

TEST(JoinArcs, ConcentricArcs) {
    // One circle: the joint is the point of the circle towards the gap.
    TBoardOutlineObjectList same;
    same.SetOwnsObjects(true);
    AddArcByAngles(same, 0, 0, 2, 0, 80);
    AddArcByAngles(same, 0, 0, 2, 100, 180);
    EXPECT_TRUE(same.JoinArcsAtIntersectionPointExt(0, 1, 1e-9, false));
    EXPECT_NEAR(same.GetRecord(0)->X2, 0, 1e-9);
    EXPECT_NEAR(same.GetRecord(0)->Y2, 2, 1e-9);
    EXPECT_NEAR(same.GetRecord(1)->X1, 0, 1e-9);
    EXPECT_NEAR(same.GetRecord(1)->Y1, 2, 1e-9);

    // Different radii about one centre have no joint: nothing changes.
    TBoardOutlineObjectList nested;
    nested.SetOwnsObjects(true);
    AddArcByAngles(nested, 0, 0, 2, 0, 80);
    AddArcByAngles(nested, 0, 0, 3, 100, 180);
    const double x2 = nested.GetRecord(0)->X2;
    EXPECT_FALSE(nested.JoinArcsAtIntersectionPointExt(0, 1, 1e-9, false));
    EXPECT_EQ(nested.GetRecord(0)->X2, x2);
}
