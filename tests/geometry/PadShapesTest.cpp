// Outlines of pad and hole shapes given by their sizes.

#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

TEST(PadShapes, CreateOvalShape) {
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.CreateOvalShape(0, 0, 10, 4, 0, true);
    ASSERT_EQ(l.Count(), 4);
    const double want[4][6] = {
        {5, 2, -5, 2, 0, 0}, {-5, 2, -5, -2, -5, 0}, {-5, -2, 5, -2, 0, 0}, {5, -2, 5, 2, 5, 0}};
    for (int i = 0; i < 4; ++i) {
        const TOutlineObject& e = *l.GetRecord(i);
        EXPECT_EQ(e.Element, i % 2 ? etArc : etLine) << i;
        EXPECT_NEAR(e.X1, want[i][0], 1e-12) << i;
        EXPECT_NEAR(e.Y1, want[i][1], 1e-12) << i;
        EXPECT_NEAR(e.X2, want[i][2], 1e-12) << i;
        EXPECT_NEAR(e.Y2, want[i][3], 1e-12) << i;
        if (i % 2) {
            EXPECT_NEAR(e.xc, want[i][4], 1e-12) << i;
            EXPECT_EQ(e.Rad, 2) << i;
            EXPECT_FALSE(e.IsCW) << i;
        }
    }
}

TEST(PadShapes, AltiumOvalIsAlwaysLongAlongItsLongerSide) {
    TBoardOutlineObjectList tall, expected;
    tall.SetOwnsObjects(true);
    expected.SetOwnsObjects(true);
    tall.AddAltiumOvalShape(1, 1, 4, 10, 0, true);
    expected.CreateOvalShape(1, 1, 6, 4, 90, true);
    ASSERT_EQ(tall.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(tall.GetRecord(i)->X1, expected.GetRecord(i)->X1, 1e-12) << i;
        EXPECT_NEAR(tall.GetRecord(i)->Y2, expected.GetRecord(i)->Y2, 1e-12) << i;
    }
    EXPECT_NEAR(tall.GetRecord(0)->X1, -1, 1e-12);
    EXPECT_NEAR(tall.GetRecord(0)->Y1, 4, 1e-12);

    // On the bottom side the turn goes the other way (seen from the top),
    // then the shape is mirrored in x about the centre.
    TBoardOutlineObjectList bottom;
    bottom.SetOwnsObjects(true);
    bottom.Top = false;
    bottom.AddAltiumOvalShape(0, 0, 10, 4, 30, true);
    TBoardOutlineObjectList top;
    top.SetOwnsObjects(true);
    top.AddAltiumOvalShape(0, 0, 10, 4, -30, true);
    top.Mirror(true, false, true);
    ASSERT_EQ(bottom.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bottom.GetRecord(i)->X1, top.GetRecord(i)->X1, 1e-9) << i;
        EXPECT_EQ(bottom.GetRecord(i)->IsCW, top.GetRecord(i)->IsCW) << i;
    }

    top.AddAltiumOvalShape(0, 0, 0, 4, 0, true);
    EXPECT_EQ(top.Count(), 4);
}

TEST(PadShapes, AddOvalShapeFromItsPoints) {
    // The oval (0, 0, 10, 4) through its six points.
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddOvalShape(-5, 2, 5, 2, 5, 0, 5, -2, -5, -2, -5, 0, 1e-9);
    ASSERT_EQ(l.Count(), 4);
    const TOutlineObject& left = *l.GetRecord(0);
    EXPECT_EQ(left.Element, etArc);
    EXPECT_NEAR(left.Rad, 2, 1e-12);
    EXPECT_NEAR(left.StartAngle, 90, 1e-9);
    EXPECT_NEAR(left.EndAngle, 270, 1e-9);
    EXPECT_EQ(l.GetRecord(1)->X1, -5);
    EXPECT_EQ(l.GetRecord(1)->X2, 5);
    EXPECT_NEAR(l.GetRecord(2)->StartAngle, 270, 1e-9);
    EXPECT_EQ(l.GetRecord(3)->X2, -5);
}
