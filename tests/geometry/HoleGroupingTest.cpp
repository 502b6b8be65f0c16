// Holes grouped by type, plating and size; hole lists and outlines compared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

TEST(HoleGrouping, ByTypeSizeAndPlating) {
    // The decimal separator is fixed to '.' so that sizes formatted with "0.000" read as "0.150"
    // in the expected group names.
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList holes;
    holes.SetOwnsObjects(true);
    holes.AddHole(0, 0, 0.15, true, htIdfVia);
    // 0.1502 formats as "0.150" under the three-decimal format, so this hole joins the first one
    // and that group counts 2.
    holes.AddHole(1, 0, 0.1502, true, htIdfVia); // same size text
    holes.AddHole(2, 0, 0.15, false, htIdfVia);
    holes.AddHole(3, 0, 0.4, true, htIdfVia);
    holes.AddHole(4, 0, 0.15, true, htIdfPin); // another type
    // The line is not a hole and is skipped. The circle is turned into a non-plated via by hand
    // and is expected in the "NonPlatedVia_0.400" group, so a via-typed circle is grouped like a
    // hole.
    holes.AddLine(0, 0, 1, 0);
    const int circle = holes.AddCircle(5, 0, 0.4);
    holes.GetRecord(circle)->IdfHoleType = htIdfVia;
    holes.GetRecord(circle)->Plated = false;

    TOutlineLists lists;
    holes.GroupHolesByTypeSizeAndPlating(lists, htIdfVia, "0.000");
    // The expected order puts both plated groups before the non-plated ones, with sizes ascending
    // in each, although a non-plated hole was added before the plated 0.4 one.
    EXPECT_EQ(NamesAndCounts(lists),
              (std::vector<std::string>{"PlatedVia_0.150:2", "PlatedVia_0.400:1", "NonPlatedVia_0.150:1",
                                        "NonPlatedVia_0.400:1"}));
    // Record 1 of the first group is the hole added at x = 1, so members keep their order of
    // addition.
    EXPECT_EQ(lists[0]->GetRecord(1)->xc, 1);
    // Groups hold their own owned copies of the records, and the source list still has all seven
    // of its records.
    EXPECT_NE(lists[0]->GetRecord(0), holes.GetRecord(0)) << "copies";
    EXPECT_TRUE(lists[0]->OwnsObjects());
    EXPECT_EQ(holes.Count(), 7);

    TOutlineLists mounting;
    // With no mounting hole present, no group is made. After one is added, the same call yields
    // one group named with "Mtg" and the two decimals of "0.00".
    holes.GroupHolesByTypeSizeAndPlating(mounting, htIdfMounting, "0.00");
    EXPECT_EQ(mounting.Count(), 0);
    holes.AddHole(9, 9, 1.5, false, htIdfMounting);
    holes.GroupHolesByTypeSizeAndPlating(mounting, htIdfMounting, "0.00");
    EXPECT_EQ(NamesAndCounts(mounting), (std::vector<std::string>{"NonPlatedMtg_1.50:1"}));
}

TEST(HoleGrouping, CompareListsOfHoles) {
    TBoardOutlineObjectList a, b;
    a.SetOwnsObjects(true);
    b.SetOwnsObjects(true);
    // Two empty lists compare as equal.
    EXPECT_TRUE(TBoardOutlineObjectList::CompareListsOfHoles(a, b, 0.01));
    a.AddHole(1, 1, 0.5, true, htIdfPin);
    a.AddHole(2, 2, 0.3, true, htIdfPin);
    b.AddHole(2.005, 2, 0.3, true, htIdfPin);
    b.AddHole(1, 1, 0.8, true, htIdfPin); // concentric, another size
    b.AddHole(1, 1, 0.5, true, htIdfPin);
    b.AddHole(7, 7, 0.5, true, htIdfPin); // no partner needed
    // Each hole of a needs a partner in b at the same centre within 0.01 and of the same size.
    // Here 2.005 is 0.005 from 2, and b's extra holes at (1, 1) size 0.8 and at (7, 7) do no harm.
    EXPECT_TRUE(TBoardOutlineObjectList::CompareListsOfHoles(a, b, 0.01));
    // The match goes by coordinates alone and takes the first hit: the concentric 0.8 hole at
    // index 1 is found before the equal-sized one at index 2.
    EXPECT_EQ(b.GetIndexOfMatchingHoleCoords(*a.GetRecord(0), 0.01), 1);
    EXPECT_EQ(b.GetIndexOfMatchingHoleCoords(*a.GetRecord(1), 0.001), -1);
    EXPECT_FALSE(TBoardOutlineObjectList::CompareListsOfHoles(a, b, 0.001));
    // The comparison runs from the first list to the second only: b's hole at (7, 7) has no
    // partner in a, so swapping the lists fails.
    EXPECT_FALSE(TBoardOutlineObjectList::CompareListsOfHoles(b, a, 0.01));
    EXPECT_TRUE(TBoardOutlineObjectList::CompareHoleRad(*a.GetRecord(0), *b.GetRecord(2), 0));
    // Sizes 0.5 and 0.8 differ by 0.3, which is beyond the 0.2 tolerance.
    EXPECT_FALSE(TBoardOutlineObjectList::CompareHoleRad(*a.GetRecord(0), *b.GetRecord(1), 0.2));
}

TEST(HoleGrouping, CompareListsSimple) {
    TBoardOutlineObjectList a, moved;
    a.SetOwnsObjects(true);
    moved.SetOwnsObjects(true);
    AddSquare(a, 0, 0, 10);
    moved.AddDataFromList(a);
    EXPECT_TRUE(TBoardOutlineObjectList::CompareListsSimple(a, moved, 0));
    // Every element is moved 0.05 along x, which lies within a tolerance of 0.1 but not of 0.01.
    moved.AddOffsetToList(0.05, 0);
    EXPECT_TRUE(TBoardOutlineObjectList::CompareListsSimple(a, moved, 0.1));
    EXPECT_FALSE(TBoardOutlineObjectList::CompareListsSimple(a, moved, 0.01));
}
