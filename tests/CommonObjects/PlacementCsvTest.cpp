// A placement as one CSV line, and the list as a CSV file.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"

namespace {

// The designator holds a space and a comma, the package a double quote, X is negative, the part is
// on the bottom and the height is one millionth. Together these force quoting, quote doubling and
// exponent output in the CSV line.
std::shared_ptr<TIdfPartPlacementObject> Awkward() {
    auto p = std::make_shared<TIdfPartPlacementObject>("R 1,a", "PK\"G", "10k", -1.5, 2, 270, false);
    p->FActualPart = "/parts/a b.VX_PRT";
    p->FHeight = 0.000001;
    p->FPartName = "res";
    return p;
}

// These eleven fields are the ones a CSV line carries, in the line's order apart from the last
// two.
void ExpectSameEleven(const TIdfPartPlacementObject& a, const TIdfPartPlacementObject& b) {
    EXPECT_EQ(a.FDes, b.FDes);
    EXPECT_EQ(a.FPackageName, b.FPackageName);
    EXPECT_EQ(a.FComment, b.FComment);
    EXPECT_EQ(a.FActualPart, b.FActualPart);
    EXPECT_EQ(a.FX, b.FX);
    EXPECT_EQ(a.FY, b.FY);
    EXPECT_EQ(a.FRotation, b.FRotation);
    EXPECT_EQ(a.FHeight, b.FHeight);
    EXPECT_EQ(a.FTop, b.FTop);
    EXPECT_EQ(a.FPartName, b.FPartName);
    EXPECT_EQ(a.FPartConfig, b.FPartConfig);
}

} // namespace

TEST(PlacementCsv, LineReadsBackUnderEitherDecimalSeparator) {
    // With either decimal separator in force, numbers are written with a dot (-1.5, 1E-6), so the
    // line reads back the same under both. Fields holding a comma, space or quote are quoted with
    // inner quotes doubled, the bottom side is written as False, and the empty configuration
    // leaves a trailing comma.
    for (char separator : {'.', ','}) {
        ScopedDecimalSeparator sep(separator);
        auto p = Awkward();
        const std::string line = p->ObjectToCsvLine();
        EXPECT_EQ(line, "\"R 1,a\",\"PK\"\"G\",10k,\"/parts/a b.VX_PRT\",-1.5,2,270,1E-6,False,res,")
            << separator;
        TIdfPartPlacementObject q;
        // FTop starts true so that reading False must really change it.
        q.FTop = true;
        q.ObjectFromCsvLine(line);
        ExpectSameEleven(*p, q);
    }
}

TEST(PlacementCsv, ShortAndBadLinesLeaveThePlacementAsItWas) {
    auto p = Awkward();
    p->FPartConfig = "Cfg";
    // A nine-item line sets everything from designator to side, and "1" reads as top. The part
    // name and configuration, which such a line lacks, are left alone.
    p->ObjectFromCsvLine("U1,SOIC8,LM358,/p/soic.VX_PRT,1,2,90,0.5,1");
    EXPECT_EQ(p->FDes, "U1");
    EXPECT_TRUE(p->FTop);
    EXPECT_EQ(p->FPartName, "res"); // a nine-item line keeps these
    EXPECT_EQ(p->FPartConfig, "Cfg");

    // Eight items raise EListError. A non-number, a side other than True/False, or a malformed
    // number raise EConvertError. After each, FDes, FX and FHeight keep the nine-item line's
    // values, so no field is written from a rejected line.
    const std::vector<std::string> bad = {"U2,A,B,C,1,2,3,4", "U2,A,B,C,1,x,3,4,True",
                                          "U2,A,B,C,1,2,3,4,Maybe", "U2,A,B,C,1,2,3,4.5.6,True"};
    for (const std::string& line : bad) {
        if (line == bad[0])
            EXPECT_THROW(p->ObjectFromCsvLine(line), EListError);
        else
            EXPECT_THROW(p->ObjectFromCsvLine(line), EConvertError) << line;
        EXPECT_EQ(p->FDes, "U1") << line;
        EXPECT_EQ(p->FX, 1);
        EXPECT_EQ(p->FHeight, 0.5);
    }
}

TEST(PlacementCsv, FileOfThreePlacementsReadsBack) {
    TempDir dir;
    TIdfPartPlacementObjectList list;
    list.Add(Awkward());
    list.Add(std::make_shared<TIdfPartPlacementObject>("U1", "SOIC8", "", 10.25, -3, 0, true));
    list.Add(std::make_shared<TIdfPartPlacementObject>("J1", "HDR", "Header 2x5", 0, 0, 90, true));
    list.Items(2)->FPartConfig = "Long pins";
    const std::string file = dir.File("places.csv");
    // Each placement is written as one CSV line in list order.
    list.SavePlaceListToCsvFile(file);

    TIdfPartPlacementObjectList back;
    // Reading returns true and rebuilds the three placements in the same order.
    EXPECT_TRUE(back.PopulateFromCsvFile(file));
    ASSERT_EQ(back.Count(), 3);
    for (int i = 0; i < 3; ++i)
        ExpectSameEleven(*list.Items(i), *back.Items(i));

    // A file that does not exist raises EInOutError and leaves the three loaded placements in
    // place.
    EXPECT_THROW(back.PopulateFromCsvFile(dir.File("missing.csv")), EInOutError);
    EXPECT_EQ(back.Count(), 3);
}
