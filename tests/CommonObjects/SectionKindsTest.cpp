// The table of IDF section kinds: one row per kind in member order, the
// outline kinds, and where each kind's records begin in IDF 2 and IDF 3.
#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"

namespace {

// Row i of SectionKinds() is the kind whose enum value is i, keyed by the matching
// TSectionTypeNames entry. The address check shows that SectionKind returns a reference into that
// same table, not a copy.
TEST(SectionKinds, OneRowPerKindNamedAsTheMember) {
    const auto kinds = SectionKinds();
    ASSERT_EQ(kinds.size(), std::size(TSectionTypeNames));
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto type = static_cast<TSectionType>(i);
        EXPECT_EQ(kinds[i].Type, type);
        EXPECT_EQ(kinds[i].Keyword, SectionTypeName(type));
        EXPECT_EQ(&SectionKind(type), &kinds[i]);
    }
    // Keyword lines put a dot before the name and end lines put ".END_" before it. An invalid type
    // falls back to the stNONE row.
    EXPECT_EQ(SectionKeywordLine(stBOARD_OUTLINE), ".BOARD_OUTLINE");
    EXPECT_EQ(SectionEndLine(stALTIUMBODYELEMENT), ".END_ALTIUMBODYELEMENT");
    EXPECT_EQ(SectionKind(IdfInvalid<TSectionType>()).Type, stNONE);
}

TEST(SectionKinds, OutlineKinds) {
    const std::vector<TSectionType> outlines = {stBOARD_OUTLINE, stPANEL_OUTLINE, stOTHER_OUTLINE,
                                                stROUTE_OUTLINE, stPLACE_OUTLINE, stROUTE_KEEPOUT,
                                                stVIA_KEEPOUT,   stPLACE_KEEPOUT, stPLACE_REGION,
                                                stELECTRICAL,    stMECHANICAL,    stALTIUMBODYELEMENT};
    // The list is exact in both directions: each kind named above is an outline kind, and every
    // other row, stNONE included, is not.
    for (const TIdfSectionKind& kind : SectionKinds()) {
        const bool outline = std::find(outlines.begin(), outlines.end(), kind.Type) != outlines.end();
        EXPECT_EQ(IsOutlineKind(kind.Type), outline) << kind.Keyword;
    }
    EXPECT_FALSE(IsOutlineKind(IdfInvalid<TSectionType>()));
}

TEST(SectionKinds, RecordsBeginAfterTheHeaderLinesOfTheVersion) {
    struct Case {
        TSectionType type;
        int idf2, idf3; // header lines after the keyword line
    };
    // Only ROUTE_OUTLINE and PLACE_OUTLINE differ between versions, with no header line in IDF 2
    // and one in IDF 3. STEPMODEL has two header lines in both versions.
    const Case cases[] = {
        {stBOARD_OUTLINE, 1, 1}, {stPANEL_OUTLINE, 1, 1}, {stOTHER_OUTLINE, 1, 1},
        {stROUTE_OUTLINE, 0, 1}, {stPLACE_OUTLINE, 0, 1}, {stROUTE_KEEPOUT, 1, 1},
        {stVIA_KEEPOUT, 0, 0},   {stPLACE_KEEPOUT, 1, 1}, {stPLACE_REGION, 1, 1},
        {stDRILLED_HOLES, 0, 0}, {stNOTES, 0, 0},         {stPLACEMENT, 0, 0},
        {stELECTRICAL, 1, 1},    {stMECHANICAL, 1, 1},    {stALTIUMBODYELEMENT, 1, 1},
        {stSTEPMODEL, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeaderLinesAfterKeyword(SectionKind(c.type), 2), c.idf2) << SectionTypeName(c.type);
        EXPECT_EQ(HeaderLinesAfterKeyword(SectionKind(c.type), 3), c.idf3) << SectionTypeName(c.type);
    }
    // The owner word follows the keyword in IDF 3 only.
    for (TSectionType t : {stBOARD_OUTLINE, stOTHER_OUTLINE, stVIA_KEEPOUT, stPLACE_REGION}) {
        auto onKeywordLine = [](std::span<const THeaderField> fields) {
            return std::any_of(fields.begin(), fields.end(), [](const THeaderField& f) {
                return f.Role == THeaderRole::Owner && f.Line == 1;
            });
        };
        EXPECT_FALSE(onKeywordLine(SectionKind(t).Idf2)) << SectionTypeName(t);
        EXPECT_TRUE(onKeywordLine(SectionKind(t).Idf3)) << SectionTypeName(t);
    }
}

} // namespace
