// An outline list as IDF loop-point lines.
#include <gtest/gtest.h>

#include "geometry/BoardOutlineObjectList.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

namespace {

// Collects the lines of either the IDF outline form or the keep-out form into a vector; the factor
// and separator are passed through unchanged.
std::vector<std::string> Points(const TBoardOutlineObjectList& l, double factor = 1, char sep = ',',
                                bool keepout = false) {
    TStringList out;
    if (keepout)
        l.FormatForIdfKeepout(out, factor, sep);
    else
        l.FormatForIDF(out, factor, sep);
    return out.ToVector();
}

TEST(FormatForIDF, ClosedSquare) {
    auto l = NewList();
    AddSquare(*l, 0, 0, 10);
    // Each line holds the loop label, x, y and an angle, with five decimals. Four lines give five
    // points because the start point is repeated to close the loop.
    EXPECT_EQ(Points(*l),
              (std::vector<std::string>{"0,0.00000,0.00000,0.00000", "0,10.00000,0.00000,0.00000",
                                        "0,10.00000,10.00000,0.00000", "0,0.00000,10.00000,0.00000",
                                        "0,0.00000,0.00000,0.00000"}));
    // The factor divides the coordinates: the corner (10, 10) becomes (5, 5) with factor 2.
    EXPECT_EQ(Points(*l, 2)[2], "0,5.00000,5.00000,0.00000");
    // The keep-out form separates its fields with spaces and ignores the ',' it is given.
    EXPECT_EQ(Points(*l, 1, ',', true)[1], "0 10.00000 0.00000 0.00000");
    TBoardOutlineObjectList empty;
    EXPECT_TRUE(Points(empty).empty());
    ScopedDecimalSeparator comma(',');
    // With a comma as the decimal separator, the decimals print with ',' and the fields are split
    // by ';'. Factor 4 turns 10 into 2,50000.
    EXPECT_EQ(Points(*l, 4, ';')[1], "0;2,50000;0,00000;0,00000");
}

TEST(FormatForIDF, ArcsCarryTheirSignedSweepOnTheNextPoint) {
    for (bool cw : {false, true}) {
        auto l = NewList();
        l->AddLine(0, 0, 10, 0);
        if (!cw)
            AddArcByAngles(*l, 10, 5, 5, 270, 0);
        else
            l->AddArcExt(10, 0, 15, 5, 10, 5, 5, 270, 0, true);
        l->AddLine(15, 5, 0, 0);
        const std::vector<std::string> p = Points(*l);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[1], "0,10.00000,0.00000,0.00000");
        // The point that ends an arc carries its signed sweep. Counter-clockwise from 270 to 0
        // degrees is +90. The same end points traced clockwise give -270.
        EXPECT_EQ(p[2], cw ? "0,15.00000,5.00000,-270.00000" : "0,15.00000,5.00000,90.00000");
    }
    auto quarter = NewList();
    quarter->AddLine(0, 0, 1, 0);
    quarter->AddArcExt(1, 0, 0, 1, 0, 0, 1, 0, 90, true);
    // The sweep follows the direction flag, not the angle order: clockwise from 0 to 90 degrees
    // goes the long way round, 270 degrees, so the value is -270.
    EXPECT_EQ(Points(*quarter)[2], "0,0.00000,1.00000,-270.00000");
    auto cwQuarter = NewList();
    cwQuarter->AddLine(0, 0, 0, 1);
    cwQuarter->AddArcExt(0, 1, 1, 0, 0, 0, 1, 90, 0, true);
    // Clockwise from 90 to 0 degrees is the short way, hence -90.
    EXPECT_EQ(Points(*cwQuarter)[2], "0,1.00000,0.00000,-90.00000");
}

TEST(FormatForIDF, CirclesAsCentreAndRightmostPoint) {
    auto l = NewList();
    l->AddCircle(5, 5, 2);
    l->AddCircle(20, 0, 1);
    l->GetRecord(1)->LoopLabel = 1;
    const std::vector<std::string> expected = {"0,5.00000,5.00000,0.00000", "0,7.00000,5.00000,360.00000",
                                               "1,20.00000,0.00000,0.00000", "1,21.00000,0.00000,360.00000"};
    // A circle takes two points: its centre with angle 0, then the point at (xc + r, yc) with 360.
    // Each line is tagged with the record's LoopLabel.
    EXPECT_EQ(Points(*l), expected);
    // The keep-out form closes a circle on the circle too, never on a stored corner.
    std::vector<std::string> blanks;
    // The keep-out expectation is derived by turning the commas into spaces. This works because
    // the decimals here use '.'.
    for (std::string s : expected) {
        for (char& c : s)
            if (c == ',') c = ' ';
        blanks.push_back(s);
    }
    EXPECT_EQ(Points(*l, 1, ',', true), blanks);
}

} // namespace
