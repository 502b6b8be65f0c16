// The update mode's placement comparison.
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "dialog/UpdateModeRules.h"

namespace {

// This appends a top-side placement record; the section takes ownership of it through the move.
void AddPlacement(TSection& s, const char* des, double x, double y, const char* package = "R0603") {
    auto r = std::make_unique<TDataRec>();
    r->RecType = rtPLACEMENT;
    r->Designator = des;
    r->X = x;
    r->Y = y;
    r->PackageName = package;
    r->Side = ltTOP;
    s.Add(std::move(r));
}

} // namespace

// Records match by designator, not position, since the IDF order differs. R1 is unchanged, R2 and
// R4 differ, R3 is absent and C9 is new. C9 sits at R4's old coordinates yet is still placed, so
// position plays no part in matching.
TEST(UpdateMode, PlacementsAreKeptMovedDeletedOrPlaced) {
    auto mcad = TSection::CreateNew(), idf = TSection::CreateNew();
    AddPlacement(*mcad, "R1", 1, 2);
    AddPlacement(*mcad, "R2", 3, 4);
    AddPlacement(*mcad, "R3", 5, 6);
    AddPlacement(*mcad, "R4", 7, 8);
    AddPlacement(*idf, "R4", 7, 80); // moved in Y only
    AddPlacement(*idf, "R2", 30, 4, "R0805");
    idf->Last()->Rotation = 90;
    idf->Last()->Side = ltBOTTOM;
    AddPlacement(*idf, "R1", 1, 2);
    AddPlacement(*idf, "C9", 7, 8, "C0402");

    // The MCAD section is updated in place, with actions set and the unmatched IDF record
    // appended.
    GetPlacementUpdateList(mcad.get(), idf.get());
    ASSERT_EQ(mcad->Count(), 5);
    EXPECT_EQ(mcad->Items(0)->UpdatePlacementAction, upNONE);
    const TDataRec& moved = *mcad->Items(1);
    // A moved record takes every changed IDF value: X, rotation, side and package.
    EXPECT_EQ(moved.UpdatePlacementAction, upMOVE);
    EXPECT_EQ(moved.X, 30);
    EXPECT_EQ(moved.Rotation, 90);
    EXPECT_EQ(moved.Side, ltBOTTOM);
    EXPECT_EQ(moved.PackageName, "R0805");
    EXPECT_EQ(mcad->Items(2)->UpdatePlacementAction, upDELETE);
    EXPECT_EQ(mcad->Items(3)->UpdatePlacementAction, upMOVE);
    EXPECT_EQ(mcad->Items(3)->Y, 80);
    const TDataRec& placed = *mcad->Items(4);
    EXPECT_EQ(placed.UpdatePlacementAction, upPLACE);
    EXPECT_EQ(placed.Designator, "C9");

    // The appended record is a copy: each section owns its own.
    EXPECT_NE(mcad->Items(4), idf->Items(3));
    // Changing the appended copy leaves the IDF record at its own X of 7.
    mcad->Items(4)->X = 99;
    EXPECT_EQ(idf->Items(3)->X, 7);
    ASSERT_EQ(idf->Count(), 4);
    // Destroying the MCAD section leaves the IDF record alive, so neither section frees the
    // other's records.
    mcad.reset();
    EXPECT_EQ(idf->Items(3)->Designator, "C9");
}

// A null IDF section leaves the action at upNONE. An empty one marks the record upDELETE but keeps
// it in the section.
TEST(UpdateMode, AnEmptyIdfSectionDeletesEveryPlacementAndAMissingSectionChangesNothing) {
    auto mcad = TSection::CreateNew(), idf = TSection::CreateNew();
    AddPlacement(*mcad, "R1", 1, 2);
    GetPlacementUpdateList(mcad.get(), nullptr);
    EXPECT_EQ(mcad->Items(0)->UpdatePlacementAction, upNONE);
    GetPlacementUpdateList(mcad.get(), idf.get());
    EXPECT_EQ(mcad->Items(0)->UpdatePlacementAction, upDELETE);
    EXPECT_EQ(mcad->Count(), 1);
}
