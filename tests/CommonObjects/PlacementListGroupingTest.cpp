// Placements grouped by package, comment, footprint and sub-assembly.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"
#include "tests/support/ScriptedPrompts.h"

TEST(PlacementListGrouping, UniquePackageNamesCountPerPackage) {
    TIdfPartPlacementObjectList list;
    for (const char* package : {"A", "B", "A", "a"})
        AddPlacement(list, "U", package);
    // Each name gets a suffix counting placements whose package matches without regard to case. A,
    // A and a share one count (0, 1, 2), and each keeps its own spelling, while B starts its own
    // count at 0.
    list.AssignUniquePackageNames();
    std::vector<std::string> names;
    for (const auto& p : list)
        names.push_back(p->UniquePackageName());
    EXPECT_EQ(names, (std::vector<std::string>{"A_0", "B_0", "A_1", "a_2"}));
}

TEST(PlacementListGrouping, DesignatorListsByCommentAndFootprint) {
    TIdfPartPlacementObjectList list;
    const std::vector<std::pair<const char*, const char*>> parts = {
        {"R1", "10k"}, {"R2", "22k"}, {"R3", "10K"}, {"R4", "10k"}, {"X1", ""}};
    for (const auto& [des, comment] : parts)
        AddPlacement(list, des).FComment = comment;
    // Placements whose comment matches a group exactly get every designator of that group. R3,
    // whose "10K" differs only in case, is named in R1's and R4's lists yet gets an empty list
    // itself. An empty comment also gets an empty list.
    list.PopulateDesListsByComment();
    const auto desList = [&](int i) { return list.Items(i)->fDesListByComment->ToVector(); };
    EXPECT_EQ(desList(0), (std::vector<std::string>{"R1", "R3", "R4"}));
    EXPECT_EQ(desList(1), std::vector<std::string>{"R2"});
    EXPECT_EQ(desList(2), std::vector<std::string>{}); // "10K" is not exactly "10k"
    EXPECT_EQ(desList(3), (std::vector<std::string>{"R1", "R3", "R4"}));
    EXPECT_EQ(desList(4), std::vector<std::string>{});

    list.Items(0)->fFootprint = "R0603";
    list.Items(1)->fFootprint = "r0603";
    list.Items(2)->fFootprint = "R0805";
    list.Items(3)->fFootprint = "";
    list.Items(4)->fFootprint = "";
    // Footprints group without regard to case, so R0603 and r0603 fall together in R1's list, and
    // R0805 stands alone.
    list.PopulateDesListsByFootprint();
    EXPECT_EQ(list.Items(0)->fDesListByFootprint->ToVector(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(list.Items(2)->fDesListByFootprint->ToVector(), std::vector<std::string>{"R3"});
}

TEST(PlacementListGrouping, PlaceListOfPartsHoldsTheFirstPlacementOfEachPackage) {
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "R1", "RES");
    AddPlacement(list, "U1", "SOIC");
    AddPlacement(list, "R2", "res");
    TStringList parts;
    parts.Add("SOIC");
    // Packages already present, matched without regard to case, are skipped. Only RES is added,
    // with its first placement, R1, attached as the item's object.
    list.GetPlaceListOfParts(parts);
    EXPECT_EQ(parts.ToVector(), (std::vector<std::string>{"SOIC", "RES"}));
    EXPECT_EQ(parts.ObjectAs<TIdfPartPlacementObject>(1).get(), list.Items(0).get());
}

TEST(PlacementListGrouping, SubAssembliesByLetterAndSize) {
    TIdfPartPlacementObjectList list;
    for (const char* des : {"C1", "C2", "C3", "R1", "", "", "r2"})
        AddPlacement(list, des).FActualPart = std::string("/p/") + des;
    // Groups start at 1 and are named from the designator's leading letter in upper case, with at
    // most two parts each. C1 and C2 fill group 1, C3 spills into group 2, R1 is group 3, the two
    // empty designators share group 4 named "_SubAssy_4", and r2 gets group 5.
    list.SetPartsPerSubAssembly(2);
    list.AssignObjectsToSubAssemblies();
    EXPECT_EQ(
        list.SubAssemblyNameList().ToVector(),
        (std::vector<std::string>{"C_SubAssy_1", "C_SubAssy_2", "R_SubAssy_3", "_SubAssy_4", "R_SubAssy_5"}));
    std::vector<int> groups;
    for (const auto& p : list)
        groups.push_back(p->fSubAssyIndex);
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 3, 4, 4, 5}));

    // The group's list indices are stored as strings, here "4" and "5". An unknown group leaves
    // the index list empty.
    list.GetPartsForSubAssy(4);
    EXPECT_EQ(list.SubAssemblyPartIndexList().ToVector(), (std::vector<std::string>{"4", "5"}));
    list.GetPartsForSubAssy(9);
    EXPECT_EQ(list.SubAssemblyPartIndexList().Count(), 0);

    ScopedPrompts prompts;
    // The message expected here lists groups 1 to 3, each name followed by its parts' FActualPart
    // values, all separated by CRLF.
    prompts->ExpectShowMessage(
        "C_SubAssy_1\r\n/p/C1\r\n/p/C2\r\nC_SubAssy_2\r\n/p/C3\r\nR_SubAssy_3\r\n/p/R1");
    list.TestPlaceBySubAssy();
}

TEST(PlacementListGrouping, NoSizeLimitWithoutPartsPerSubAssembly) {
    // A limit of zero or below puts no size cap on groups, so C1 to C3 share one group and D1 gets
    // the next.
    for (int perGroup : {0, -1}) {
        TIdfPartPlacementObjectList list;
        for (const char* des : {"C1", "C2", "C3", "D1"})
            AddPlacement(list, des);
        list.SetPartsPerSubAssembly(perGroup);
        list.AssignObjectsToSubAssemblies();
        EXPECT_EQ(list.SubAssemblyNameList().ToVector(),
                  (std::vector<std::string>{"C_SubAssy_1", "D_SubAssy_2"}))
            << perGroup;
    }
}
