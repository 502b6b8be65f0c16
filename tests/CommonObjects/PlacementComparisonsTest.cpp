// Comparing placements and reading their schematic parameters.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/TestServices.h"

TEST(PlacementComparisons, RotationsAreFoldedOnceThenCompared) {
    struct Case {
        double a, b;
        bool same;
    };
    // A rotation is folded by 360 only once, so -450 becomes -90, not 270, and 720 becomes 360,
    // not 0. A difference of 0.005 still counts as the same rotation, but 0.02 does not.
    const std::vector<Case> cases = {{360, 0, true},     {-90, 270, true},   {90.005, 90, true},
                                     {90.02, 90, false}, {-450, 270, false}, {0, -360, true},
                                     {720, 0, false}};
    for (const Case& c : cases) {
        TIdfPartPlacementObject a, b;
        a.FRotation = c.a;
        b.FRotation = c.b;
        EXPECT_EQ(a.CompareRotation(b), c.same) << c.a << " and " << c.b;
    }
}

// Each call to CompareWithObject appends its notes to FComment, which starts from the part number,
// so repeating a call repeats the note.
TEST(PlacementComparisons, CompareWithObjectNotesEachChangeOncePerCall) {
    TIdfPartPlacementObject mine("U1", "PKG", "PN", 1, 1, 90, true);
    TIdfPartPlacementObject flipped("U1", "PKG", "PN", 1, 1, 90, false);
    EXPECT_TRUE(mine.ChangeSideTest(flipped, 0.001));
    EXPECT_FALSE(mine.CompareWithObject(flipped, 0.001));
    EXPECT_EQ(mine.FComment, "PN | Changed Sides");
    EXPECT_FALSE(mine.CompareWithObject(flipped, 0.001));
    EXPECT_EQ(mine.FComment, "PN | Changed Sides | Changed Sides");

    TIdfPartPlacementObject a("U1", "PKG", "PN", 1, 1, 90, true);
    TIdfPartPlacementObject turned("U1", "PKG", "PN", 1, 1, 180, true);
    EXPECT_FALSE(a.CompareWithObject(turned, 0.001));
    // The rotation note shows the old and new values, as old > new.
    EXPECT_EQ(a.FComment, "PN | Rotation Changed 90 > 180");

    TIdfPartPlacementObject b("U1", "PKG", "PN", 1, 1, 90.5, true);
    TIdfPartPlacementObject all("U1", "PKG", "PN", 1, 1, 0, false);
    all.FIdfOffset = 0.2;
    EXPECT_FALSE(b.CompareWithObject(all, 0.001));
    // When several things change, the notes follow this order: offset, rotation, then side.
    EXPECT_EQ(b.FComment, "PN | Offset Changed | Rotation Changed 90.5 > 0 | Changed Sides");

    // A move is found but not noted; the tolerance is inclusive.
    TIdfPartPlacementObject c("U1", "PKG", "PN", 1, 1, 0, true);
    // The part moves 0.5 in x. A tolerance of 0.25 reports the move without adding a note, while
    // 0.5 passes.
    TIdfPartPlacementObject moved("U1", "PKG", "PN", 1.5, 1, 0, true);
    EXPECT_FALSE(c.CompareWithObject(moved, 0.25));
    EXPECT_EQ(c.FComment, "PN");
    EXPECT_FALSE(c.ChangeSideTest(moved, 0.25));
    EXPECT_TRUE(c.CompareWithObject(moved, 0.5));
    EXPECT_TRUE(c.CompareWithObject(c, 0));
}

// The note is written with the current decimal separator, and with an empty part number FComment
// begins with " | ".
TEST(PlacementComparisons, RotationNoteUsesTheDecimalSeparator) {
    ScopedDecimalSeparator comma(',');
    TIdfPartPlacementObject a("U1", "PKG", "", 0, 0, 90.5, true);
    TIdfPartPlacementObject b("U1", "PKG", "", 0, 0, 0, true);
    a.CompareWithObject(b, 0);
    EXPECT_EQ(a.FComment, " | Rotation Changed 90,5 > 0");
}

// Package names, part numbers, parameter names and parameter values all compare without regard to
// case. A parameter that is absent fails the check even when the asked value is empty, and
// GetParamValue returns an empty string for it.
TEST(PlacementComparisons, PackageAndPartNumberAndParameters) {
    TIdfPartPlacementObject p("R1", "Res_0603", "10K", 0, 0, 0, true);
    EXPECT_TRUE(p.MatchByPackageNameAndPartNumber("RES_0603", "10k"));
    EXPECT_FALSE(p.MatchByPackageNameAndPartNumber("RES_0603", "22k"));

    p.fSchParams = "Value=10k|Tolerance=1%|Supplier=Acme";
    EXPECT_TRUE(p.CheckForParameter("Value", "10K"));
    EXPECT_TRUE(p.CheckForParameter("tolerance", "1%"));
    EXPECT_FALSE(p.CheckForParameter("Value", "22k"));
    EXPECT_FALSE(p.CheckForParameter("Power", ""));
    EXPECT_EQ(p.GetParamValue("Supplier"), "Acme");
    EXPECT_EQ(p.GetParamValue("Power"), "");
    // The delimited-text rule splits at blanks too.
    p.fSchParams = "Value=10 k|Note=x";
    // "10 k" is cut at the blank, so only "10" is returned.
    EXPECT_EQ(p.GetParamValue("Value"), "10");
}
