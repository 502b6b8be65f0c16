// The 3D bodies of a placement's part.
#include <functional>
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"

namespace {

// Builds a closed square of four lines with its corner at (x, y) and the given side length,
// carrying BodyHeight as its extrusion height.
std::shared_ptr<TBoardOutlineObjectList> Square(double x, double y, double size, double height) {
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->SetOwnsObjects(true);
    body->BodyHeight = height;
    body->AddLine(x, y, x + size, y);
    body->AddLine(x + size, y, x + size, y + size);
    body->AddLine(x + size, y + size, x, y + size);
    body->AddLine(x, y + size, x, y);
    return body;
}

// Builds a body of one element of the given kind, centred at the origin, with radius 1 and a full
// 0 to 360 sweep.
std::shared_ptr<TBoardOutlineObjectList> Round(TElementType kind, double height) {
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->SetOwnsObjects(true);
    body->BodyHeight = height;
    body->Add(std::make_shared<TOutlineObject>(kind, 0, 0, 0, 0, 0, 0, 1, 0, 360, false));
    return body;
}

} // namespace

// The two boxes, (0, 0)-(2, 2) and (1, -1)-(4, 2), join into (0, -1)-(4, 2). The outline takes the
// taller height, 5, and a name built from the package name.
TEST(PlacementBodies, OutlineFromTheBoxOfAllBodies) {
    TIdfPartPlacementObject p("U1", "SOIC8", "", 0, 0, 0, true);
    p.fBodies->Add(Square(0, 0, 2, 3));
    p.fBodies->Add(Square(1, -1, 3, 5));
    // The weak pointer expires only when no owner of the first body is left, so the test shows
    // that the bodies are released as well as removed from the list.
    std::weak_ptr<TBoardOutlineObjectList> body = p.fBodies->Items(0);
    p.PopulateOutlineFromBodies();
    EXPECT_EQ(p.fBodies->Count(), 0);
    EXPECT_TRUE(body.expired());
    const TBoardOutlineObjectList& outline = p.OutlineList();
    ASSERT_EQ(outline.Count(), 4);
    double xl = 0, yl = 0, xh = 0, yh = 0;
    outline.GetBoundingRectangle(xl, yl, xh, yh);
    EXPECT_EQ(xl, 0);
    EXPECT_EQ(yl, -1);
    EXPECT_EQ(xh, 4);
    EXPECT_EQ(yh, 2);
    EXPECT_EQ(outline.ListName, "SOIC8_Default_Brect");
    EXPECT_EQ(outline.BodyHeight, 5);
}

TEST(PlacementBodies, GroupingKeepsApartWhatCannotBeExtrudedTogether) {
    struct Case {
        std::string name;
        std::function<void(TBoardOutlineObjectList&)> changeSecond;
        TElementType secondKind;
        int groups;
    };
    // Each row changes only the second body and gives the expected number of groups. A height
    // difference of 100 still groups, 150 does not, an offset of 101 does not, and any change of
    // colour or opacity splits. A cylinder or a sphere is never joined with an extruded square.
    const std::vector<Case> cases = {
        {"equal extruded bodies", [](TBoardOutlineObjectList&) {}, etLine, 1},
        {"height within 100", [](TBoardOutlineObjectList& b) { b.BodyHeight += 100; }, etLine, 1},
        {"height beyond 100", [](TBoardOutlineObjectList& b) { b.BodyHeight += 150; }, etLine, 2},
        {"offset beyond 100", [](TBoardOutlineObjectList& b) { b.Offset = 101; }, etLine, 2},
        {"other colour", [](TBoardOutlineObjectList& b) { b.Colour = 0xFF; }, etLine, 2},
        {"other opacity", [](TBoardOutlineObjectList& b) { b.Opacity = 0.999; }, etLine, 2},
        {"a cylinder", [](TBoardOutlineObjectList&) {}, etCylinder, 2},
        {"a sphere", [](TBoardOutlineObjectList&) {}, etSphere, 2},
    };
    for (const Case& c : cases) {
        TIdfPartPlacementObject p;
        p.fBodies->Add(Square(0, 0, 1, 10));
        // The second square sits at x = 5, apart from the first.
        auto second = c.secondKind == etLine ? Square(5, 0, 1, 10) : Round(c.secondKind, 10);
        c.changeSecond(*second);
        p.fBodies->Add(second);
        p.GroupBodies();
        EXPECT_EQ(p.fBodies->Count(), c.groups) << c.name;
    }
}

// The bodies arrive as cylinder, square, cylinder, far cylinder, square, sphere, sphere. Later
// bodies join the first group they match, so five groups remain in the order they were first made.
TEST(PlacementBodies, GroupsAreRebuiltIntoLoopsInTheOrderMade) {
    TIdfPartPlacementObject p;
    auto cylinder = Round(etCylinder, 4);
    cylinder->CylRx = 90;
    p.fBodies->Add(cylinder);
    p.fBodies->Add(Square(0, 0, 1, 10));
    auto otherCylinder = Round(etCylinder, 4);
    otherCylinder->CylRx = 0; // within 100 of 90
    p.fBodies->Add(otherCylinder);
    auto farCylinder = Round(etCylinder, 4);
    farCylinder->CylRz = 180;
    p.fBodies->Add(farCylinder);
    auto square = Square(5, 0, 1, 10);
    square->ListName = "second";
    p.fBodies->Add(square);
    p.fBodies->Add(Round(etSphere, 1));
    p.fBodies->Add(Round(etSphere, 1));

    p.GroupBodies();
    ASSERT_EQ(p.fBodies->Count(), 5);
    EXPECT_EQ(p.fBodies->Items(0)->Count(), 2); // the two near cylinders
    // The group keeps the attributes of its first member, here the cylinder with CylRx 90.
    EXPECT_EQ(p.fBodies->Items(0)->CylRx, 90);
    const TBoardOutlineObjectList& squares = *p.fBodies->Items(1);
    ASSERT_EQ(squares.Count(), 8);
    // The two squares become one list of eight lines in two loops, labelled 0 and 1 in the order
    // they were added.
    EXPECT_EQ(squares.NumLoops, 2);
    EXPECT_EQ(squares.GetRecord(0)->LoopLabel, 0);
    EXPECT_EQ(squares.GetRecord(7)->LoopLabel, 1);
    EXPECT_EQ(p.fBodies->Items(2)->Count(), 1); // the far cylinder
    EXPECT_EQ(p.fBodies->Items(3)->Count(), 1); // each sphere alone
    EXPECT_EQ(p.fBodies->Items(4)->Count(), 1);

    // A single body stays as one group.
    TIdfPartPlacementObject one;
    one.fBodies->Add(Square(0, 0, 1, 1));
    one.GroupBodies();
    EXPECT_EQ(one.fBodies->Count(), 1);
}
