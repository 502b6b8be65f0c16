// Scaling, rounding, directions, mirroring, board sides, measures and the
// cylinder body settings.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"

namespace {

// The steps work on the values the previous steps left, so the numbers chain: X1 starts at 2.5,
// rounds to 2, doubles to 4 and then halves back to 2.
TEST(FurtherTransforms, RoundingPrecisionAndScaling) {
    auto l = NewList();
    l->AddLine(2.5, 3.5, 1.23456, 0);
    l->Offset = 2.5;
    l->BodyHeight = 3.5;
    // The expectations fit rounding halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and this
    // holds for the list fields and for the record's coordinates alike.
    l->ApplyRounding();
    EXPECT_EQ(l->Offset, 2);
    EXPECT_EQ(l->BodyHeight, 4);
    EXPECT_EQ(l->GetRecord(0)->X1, 2);
    EXPECT_EQ(l->GetRecord(0)->Y1, 4);
    l->BodyHeight = 1.23456;
    // The format string keeps two decimals, so 1.23456 becomes 1.23.
    l->ApplyPrecision("0.00");
    EXPECT_EQ(l->BodyHeight, 1.23);
    l->SolderMaskExpansion = 1;
    // A factor of 2 doubles BodyHeight (1.23 to 2.46), Offset (2 to 4) and the record's X1 (2 to
    // 4). SolderMaskExpansion stays at 1.
    l->ApplyFactorExtended(2);
    EXPECT_EQ(l->BodyHeight, 2.46);
    EXPECT_EQ(l->Offset, 4);
    EXPECT_EQ(l->SolderMaskExpansion, 1);
    EXPECT_EQ(l->GetRecord(0)->X1, 4);
    TOutlineLists lists;
    lists.Add(l);
    // The static ScaleLists applies one factor to every list in the collection; the single list
    // here takes X1 from 4 back to 2.
    TBoardOutlineObjectList::ScaleLists(lists, 0.5);
    EXPECT_EQ(l->GetRecord(0)->X1, 2);
    l->ApplyWidth(0.25);
    EXPECT_EQ(l->GetRecord(0)->WidthOrHeight, 0.25);
}

TEST(FurtherTransforms, ArcDirections) {
    auto l = NewList();
    // This is a quarter arc of radius 1 about the origin from 0 to 90 degrees, followed by a line
    // from (0, 1) to (1, 0).
    AddArcByAngles(*l, 0, 0, 1, 0, 90);
    l->AddLine(0, 1, 1, 0);
    l->ReverseDirection();
    EXPECT_EQ(l->GetRecord(0)->StartAngle, 90);
    EXPECT_EQ(l->GetRecord(0)->EndAngle, 0);
    EXPECT_EQ(l->GetRecord(0)->X1, 1);
    // Only the arc's IsCW flag flips; the line in record 1 keeps false.
    l->ReverseArcs();
    EXPECT_TRUE(l->GetRecord(0)->IsCW);
    EXPECT_FALSE(l->GetRecord(1)->IsCW);
    l->GetRecord(0)->StartAngle = 0;
    l->GetRecord(0)->EndAngle = 90;
    // A clockwise arc from 0 to 90 degrees covers the same points as a counter-clockwise one from
    // 90 to 0, so the start moves to angle 90. Its x is cos 90 degrees, which is not exactly 0 in
    // floating point, hence the tolerance.
    l->MakeAllArcsCcw();
    EXPECT_FALSE(l->GetRecord(0)->IsCW);
    EXPECT_NEAR(l->GetRecord(0)->X1, 0, 1e-12);
    l->GetRecord(0)->StartAngle = -90;
    // A negative angle is brought into range by adding a full turn: -90 + 360 = 270.
    l->MakeAllAnglesPositive();
    EXPECT_EQ(l->GetRecord(0)->StartAngle, 270);
}

// Xm and Ym act as sign factors on the coordinates: the start (2, 3) becomes (2 * Xm, 3 * Ym).
// IsCW ends true exactly when one axis flips and the other does not, and it is set on the line as
// well as on the arc.
TEST(MirrorAlt, Table) {
    const struct {
        int Xm, Ym;
        double X1, Y1;
        bool Cw;
    } cases[] = {{-1, 1, -2, 3, true}, {1, -1, 2, -3, true}, {1, 1, 2, 3, false}, {-1, -1, -2, -3, false}};
    for (const auto& c : cases) {
        auto l = NewList();
        l->AddLine(2, 3, 4, 5);
        AddArcByAngles(*l, 0, 0, 1, 0, 90);
        l->MirrorAlt(c.Xm, c.Ym);
        EXPECT_EQ(l->GetRecord(0)->X1, c.X1) << c.Xm << " " << c.Ym;
        EXPECT_EQ(l->GetRecord(0)->Y1, c.Y1) << c.Xm << " " << c.Ym;
        EXPECT_EQ(l->GetRecord(0)->IsCW, c.Cw) << "lines too";
        EXPECT_EQ(l->GetRecord(1)->IsCW, c.Cw) << c.Xm << " " << c.Ym;
    }
}

TEST(FurtherTransforms, ReversingShapesAndLoops) {
    auto l = NewList();
    AddSquare(*l, 0, 0, 1);
    // k marks where the second square's records begin, so only those records get loop label 1.
    const int k = l->Count();
    AddSquare(*l, 5, 5, 1);
    for (int i = k; i < l->Count(); ++i)
        l->GetRecord(i)->LoopLabel = 1;
    l->ListName = "Kept";
    auto shape = NewList();
    AddSquare(*shape, 0, 0, 1);
    // Reversing a lone square keeps its records chained end to start, and afterwards it tests
    // clockwise.
    shape->ReverseDirectionOfShape();
    ExpectClosedChainOfLines(*shape);
    EXPECT_TRUE(shape->ShapeIsClockwiseTest());
    // The whole list is reversed loop by loop. The count stays 8, the name is kept, both loops
    // test clockwise, and record 4 still carries label 1, so the second loop still follows the
    // first.
    l->ReverseDirectionOfList();
    ASSERT_EQ(l->Count(), 8);
    EXPECT_EQ(l->ListName, "Kept");
    TBoardOutlineObjectList zero, one;
    l->GetLoopByIndex(0, zero);
    l->GetLoopByIndex(1, one);
    EXPECT_TRUE(zero.ShapeIsClockwiseTest());
    EXPECT_TRUE(one.ShapeIsClockwiseTest());
    EXPECT_EQ(l->GetRecord(4)->LoopLabel, 1);
    ExpectClosedChainOfLines(one);
}

TEST(FurtherTransforms, ByIndexAndBoardSides) {
    auto l = NewList();
    l->AddLine(3, 4, 5, 4);
    // Only x changes sign here, 3 to -3, while y stays at 4.
    l->TransformToBottom(0, 7, 7);
    EXPECT_EQ(l->GetRecord(0)->X1, -3);
    EXPECT_EQ(l->GetRecord(0)->Y1, 4);
    auto r = NewList();
    AddArcByAngles(*r, 0, 0, 1, 0, 90);
    // A quarter turn about the origin moves the arc's start from (1, 0) to (0, 1) and its start
    // angle from 0 to 90.
    r->RotateRecord(0, 0, 0, M_PI / 2);
    EXPECT_NEAR(r->GetRecord(0)->StartAngle, 90, 1e-9);
    EXPECT_NEAR(r->GetRecord(0)->X1, 0, 1e-12);
    r->TransformRecordFromBottom(0, 0, 0, 0);
    EXPECT_NEAR(r->GetRecord(0)->Y1, -1, 1e-12);
    EXPECT_NEAR(r->GetRecord(0)->StartAngle, 90, 1e-9) << "angles not recomputed";
    auto b = NewList();
    b->AddLine(3, 4, 5, 4);
    b->TransformFromBottom(0, 1, 1);
    // Offset to (2, 3), mirrored to (-2, 3), half turn to (2, -3).
    EXPECT_NEAR(b->GetRecord(0)->X1, 2, 1e-12);
    EXPECT_NEAR(b->GetRecord(0)->Y1, -3, 1e-12);
    auto a = NewList();
    AddArcByAngles(*a, 1, 1, 1, 0, 90);
    // The arc is centred at (1, 1). After the transform the centre's x is still 1, and the winding
    // has flipped to clockwise.
    a->TransformFromBottomForAltiumAscii(0, 1, 1);
    EXPECT_NEAR(a->GetRecord(0)->xc, 1, 1e-12);
    EXPECT_TRUE(a->GetRecord(0)->IsCW);
    auto c = NewList();
    c->AddCircle(0, 0, 1);
    c->GetRecord(0)->WidthOrHeight = 0.5;
    // Half the width is added to the radius: 1 + 0.5 / 2 = 1.25. X2 follows the new radius, since
    // the centre's x is 0.
    c->ExpandCirclesByWidth();
    EXPECT_EQ(c->GetRecord(0)->Rad, 1.25);
    EXPECT_EQ(c->GetRecord(0)->X2, 1.25);
}

TEST(FurtherMeasures, BoxesOffsetsHeightsHolesLayers) {
    auto l = NewList();
    l->AddLine(-1e10, 0, -1e10 + 4, 2);
    l->GetRecord(0)->WidthOrHeight = 0.5;
    l->AddCircle(-1e10 + 2, 5, 1);
    double xl, yl, xh, yh;
    // The line's box grows by 0.5 on every side, so it spans -1e10 - 0.5 to -1e10 + 4.5 in x and
    // -0.5 to 2.5 in y. The circle spans 4 to 6 in y, so only its top, 5 + 1 = 6, widens the box.
    l->GetBoundingRectangleComplex(xl, yl, xh, yh);
    EXPECT_EQ(xl, -1e10 - 0.5);
    EXPECT_EQ(yl, -0.5);
    EXPECT_EQ(xh, -1e10 + 4.5);
    EXPECT_EQ(yh, 6);
    TBoardOutlineObjectList empty;
    xl = 7;
    // xl starts at 7, so the expected 0 shows that an empty list writes the outputs rather than
    // leaving them as they were.
    empty.GetBoundingRectangleComplex(xl, yl, xh, yh);
    EXPECT_EQ(xl, 0);

    auto sq = NewList();
    AddSquare(*sq, 2, 2, 4);
    double x, y;
    sq->GetCentroidLocal(x, y);
    EXPECT_NEAR(x, 2, 1e-12);
    sq->GetOffsetFromCentroid(1, 1, x, y);
    EXPECT_NEAR(x, 3, 1e-12);
    sq->GetOffsetFromBottomLeft(5, 5, x, y);
    EXPECT_EQ(x, 3);

    TOutlineLists lists;
    // An empty collection gives height 0. Otherwise the largest BodyHeight wins, 3 out of 1, 3 and
    // 2.
    EXPECT_EQ(TBoardOutlineObjectList::HeightFromLists(lists), 0);
    for (double h : {1.0, 3.0, 2.0}) {
        auto b = NewList();
        b->BodyHeight = h;
        lists.Add(b);
    }
    EXPECT_EQ(TBoardOutlineObjectList::HeightFromLists(lists), 3);

    auto holes = NewList();
    holes->AddHole(0, 0, 1, true, htIdfNONE);
    holes->AddHole(1, 0, 1, true, htIdfNONE);
    holes->AddLine(0, 0, 1, 1);
    holes->GetRecord(0)->IsMountingHole = true;
    holes->GetRecord(1)->IsVia = true;
    // NumLoops becomes 2, one for each hole; the line is not counted.
    holes->CountHoles();
    EXPECT_EQ(holes->NumLoops, 2);
    // The mounting flag gives htIdfMounting and the via flag gives htIdfVia. The line, which has
    // neither flag, gets htIdfPin.
    holes->UpdateIdfDrilledHoleData();
    EXPECT_EQ(holes->GetRecord(0)->IdfHoleType, htIdfMounting);
    EXPECT_EQ(holes->GetRecord(1)->IdfHoleType, htIdfVia);
    EXPECT_EQ(holes->GetRecord(2)->IdfHoleType, htIdfPin);
    holes->GetRecord(0)->LayerName = "Top";
    holes->GetRecord(1)->LayerName = "Bottom";
    holes->GetRecord(2)->LayerName = "TOP";
    TStringList layers;
    // Layer names come out in first-seen order with no repeats, and "TOP" adds nothing after
    // "Top", so the comparison ignores case.
    holes->GetLayerList(layers);
    EXPECT_EQ(layers.ToVector(), (std::vector<std::string>{"Top", "Bottom"}));
}

TEST(CylinderBodies, BasePlaneTable) {
    const struct {
        double Rx, Ry, Rz, Comp;
        bool Top;
        const char* Plane;
        bool Reverse;
        double RzAfter;
    } cases[] = {
        {90, 0, 0, 90, true, "xz", true, -90},     {0, 0, 45, 0, true, "xy", false, 45},
        {90, 0, 90, 0, true, "yz", false, 90},     {0, 90, 270, 0, true, "xz", true, 270},
        {0, 90, 0, 0, true, "yz", true, 0},        {180, 0, 0, 0, true, "xy", false, 0},
        {0, 180, 0, 0, true, "xy", false, 0},      {45, 0, -90, 90, true, "xy", false, 180},
        {90, 0, 180, 270, false, "yz", false, 90}, {0, 0, 0, 360, false, "xy", false, 180},
        {90, 0, 180, 0, false, "xz", true, 360},
    };
    for (const auto& c : cases) {
        auto body = NewList();
        body->AddCircle(0, 0, 1);
        body->CylRx = c.Rx, body->CylRy = c.Ry, body->CylRz = c.Rz;
        // The flag is preset to the opposite of the expected value, so the check after the call
        // shows that the method itself wrote it.
        body->ReverseExtrudeDir = !c.Reverse;
        body->SetAltiumBodyCylinderBasePlaneId(c.Comp, c.Top);
        SCOPED_TRACE(std::to_string(c.Rx) + " " + std::to_string(c.Ry) + " " + std::to_string(c.Rz));
        EXPECT_EQ(body->BodyBasePlaneId, c.Plane);
        EXPECT_EQ(body->ReverseExtrudeDir, c.Reverse);
        EXPECT_EQ(body->CylRz, c.RzAfter);
    }
}

// In the "xz" rows the plane offset 4.5 is the circle's y, 4, plus half its width of 1, and the
// centre's y takes the list Offset, 2. An unmatched plane name leaves both the offset and the
// centre as they were.
TEST(CylinderBodies, CentreHeightAndPlaneOffsetTable) {
    const struct {
        const char* Plane;
        bool Front;
        double PlaneOffset, xc, yc;
    } cases[] = {
        {"xy", true, 2, 3, 4},     {"xy", false, -2, -3, -4}, {"xz", true, 4.5, -3, 2},
        {"xz", false, 4.5, 3, 2},  {"yz", true, 3.5, -2, 4},  {"yz", false, -3.5, 4, 2},
        {"other", true, 99, 3, 4},
    };
    for (const auto& c : cases) {
        auto body = NewList();
        body->AddCircle(3, 4, 1);
        body->GetRecord(0)->WidthOrHeight = 1;
        body->Offset = 2;
        body->BodyBasePlaneId = c.Plane;
        // The offset starts at 99, so the "other" row can show that it was left untouched.
        double offset = 99;
        body->SetCylinderCenterHeightAndPlaneOffset(c.Front, offset);
        SCOPED_TRACE(std::string(c.Plane) + (c.Front ? " front" : " back"));
        EXPECT_EQ(offset, c.PlaneOffset);
        EXPECT_EQ(body->GetRecord(0)->xc, c.xc);
        EXPECT_EQ(body->GetRecord(0)->yc, c.yc);
        // In every row BodyHeight ends at 1, the circle's WidthOrHeight.
        EXPECT_EQ(body->BodyHeight, 1);
    }
}

} // namespace
