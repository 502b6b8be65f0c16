// Sorting the placement list in natural text order.
#include <gtest/gtest.h>
#include <memory>

#include "CommonObjects/IdfPartPlacement.h"

namespace {

// Builds a list of top-side placements that differ only by designator, all with package "PKG".
std::unique_ptr<TIdfPartPlacementObjectList> ListOf(const std::vector<std::string>& designators) {
    auto list = std::make_unique<TIdfPartPlacementObjectList>();
    for (const std::string& des : designators)
        list->Add(std::make_shared<TIdfPartPlacementObject>(des, "PKG", "", 0, 0, 0, true));
    return list;
}

// Collects FDes in list order so that orders can be compared as vectors.
std::vector<std::string> Designators(const TIdfPartPlacementObjectList& list) {
    std::vector<std::string> des;
    for (const auto& p : list)
        des.push_back(p->FDes);
    return des;
}

} // namespace

TEST(PlacementListSorting, DesignatorsInNaturalOrder) {
    const std::vector<std::string> given = {"R2", "R10", "R1A", "C5"};
    // Digit runs compare as numbers: R2 comes before R10, and R1A comes before R2 because 1 is
    // less than 2.
    const std::vector<std::string> sorted = {"C5", "R1A", "R2", "R10"};
    auto list = ListOf(given);
    EXPECT_TRUE(list->SortByDesignator());
    EXPECT_EQ(Designators(*list), sorted);

    auto complex = ListOf(given);
    EXPECT_TRUE(complex->SortBydesignatorComplex());
    EXPECT_EQ(Designators(*complex), sorted);

    auto same = ListOf(given);
    // smNONE leaves the order as given but still reports success.
    EXPECT_TRUE(same->SortListAlphaNumeric(smNONE));
    EXPECT_EQ(Designators(*same), given);
}

// Each sort orders by its own field. The keys are chosen so that natural order reverses U1, U2,
// U3. For example, QFN < SOIC8 < SOIC14, AD8 < LM10 < LM358, and DIP8 < SO8 < SO14.
TEST(PlacementListSorting, EachMethodSortsByItsKey) {
    struct Case {
        TSortMethod method;
        // A pointer to a member lets one loop fill whichever string field the case sorts on.
        std::string TIdfPartPlacementObject::*field;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {smIDFPACKAGENAME, &TIdfPartPlacementObject::FPackageName, {"SOIC14", "SOIC8", "QFN"}},
        {smIDFPARTNUMBER, &TIdfPartPlacementObject::FComment, {"LM358", "LM10", "AD8"}},
        {smFOOTPRINT, &TIdfPartPlacementObject::fFootprint, {"SO14", "SO8", "DIP8"}},
        {smPARTNAME,
         &TIdfPartPlacementObject::FActualPart,
         {"/a/z9.VX_PRT", "/z/a20.VX_PRT", "/m/a3.VX_PRT"}},
    };
    for (const Case& c : cases) {
        auto owned = ListOf({"U1", "U2", "U3"});
        TIdfPartPlacementObjectList& list = *owned;
        for (int i = 0; i < 3; ++i)
            (*list.Items(i)).*c.field = c.keys[static_cast<size_t>(i)];
        switch (c.method) {
        case smIDFPACKAGENAME:
            list.SortByPackageName();
            break;
        case smIDFPARTNUMBER:
            list.SortByIdfPartNumber();
            break;
        case smFOOTPRINT:
            list.SortByFootprint();
            break;
        default:
            list.SortByPartName(); // by file name, not by folder
            break;
        }
        // Streaming the method into the message identifies which case failed.
        EXPECT_EQ(Designators(list), (std::vector<std::string>{"U3", "U2", "U1"})) << c.method;
    }
}
