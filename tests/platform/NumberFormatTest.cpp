// Number to text and text to number under the process-wide decimal separator.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

namespace {

// One row: a value and the exact text FloatToStr must give for it.
struct TGeneralCase {
    double Value;
    const char* Text;
};

// Fifteen significant digits, with fixed notation from 1e-5 up to just below 1e15 and exponent
// notation outside that range: 0.0000099 becomes 9.9E-6, and the 16-digit 1234567890123456 rounds
// to 1.23456789012346E15. The rounding also hides binary error, so 0.1 + 0.2 prints "0.3".
TEST(FloatToStr, GeneralFormTable) {
    // The separator is process-wide, so each test sets, for its own scope, the separator its
    // expected texts use.
    ScopedDecimalSeparator dot('.');
    const TGeneralCase cases[] = {
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {0.0000123, "0.0000123"},
        {0.0000099, "9.9E-6"},
        {0.0001234, "0.0001234"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {1e14, "100000000000000"},
        {1234567890123456.0, "1.23456789012346E15"},
        {123.456, "123.456"},
        {-123.456, "-123.456"},
        {-0.0, "0"},
        {0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-1.5e-7, "-1.5E-7"},
        {1.5e20, "1.5E20"},
        {1e100, "1E100"},
        {0.9999999999999999, "1"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.Value), c.Text) << "value " << c.Value;
}

// NaN and the infinities come out as fixed words whatever the separator.
TEST(FloatToStr, UsesTheProcessSeparatorAndNamesNonFiniteValues) {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(-1.5e-7), "-1,5E-7");
    EXPECT_EQ(FloatToStr(0.00001), "0,00001");
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
    EXPECT_EQ(FloatToStr(HUGE_VAL), "INF");
    EXPECT_EQ(FloatToStr(-HUGE_VAL), "-INF");
}

struct TPatternCase {
    const char* Pattern;
    double Value;
    const char* Text;
};

TEST(FormatFloat, PatternTable) {
    ScopedDecimalSeparator dot('.');
    // '0' writes a digit even when it is zero, '#' writes only a significant one, ',' groups
    // thousands, "E-" writes the exponent's sign only when it is negative, and ';' splits
    // positive, negative and zero sections. Halves round away from zero on the stored binary
    // value: 0.125 gives "0.13", but 2.675, stored just below the half, gives "2.67".
    const TPatternCase cases[] = {
        {"0.000", 1.5, "1.500"},
        {"0.000", -2.25, "-2.250"},
        {"0.000", -0.0004, "0.000"}, // rounds to zero: no minus sign
        {"0.000", 0, "0.000"},
        {"0.000000000", 3, "3.000000000"},
        {"0.000000000", 0.1, "0.100000000"},
        {"0.000000000", -0.0, "0.000000000"},
        {"0.00", 0.125, "0.13"}, // an exact half rounds away from zero
        {"0.00", -0.125, "-0.13"},
        {"0.00", 2.675, "2.67"}, // 2.67499999... in binary
        {"0.00", 1.005, "1.00"},
        {"0.00", 99.995, "100.00"},
        {"0.00000", -12.3456789, "-12.34568"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 12.5, "12.50"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"0", 2.5, "3"},
        {"0", 1234.4, "1234"},
        {"00.0", 2.675, "02.7"},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.0#", 1.25, "1.25"},
        {"0.0#", 1.2, "1.2"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E-00", 0.00123, "1.23E-03"},
        {"0.00E-00", 1234.5, "1.23E03"},
        {"0.0 'mm'", 1.25, "1.3 mm"},
        {"0;(0)", -5, "(5)"},
        {"0;(0);'zero'", 0, "zero"},
        {"", 0.000001, "1E-6"},
        // the class library's own examples (1234, -1234, 0.5, 0)
        {"0", 1234, "1234"},
        {"0", -1234, "-1234"},
        {"0", 0.5, "1"},
        {"0", 0, "0"},
        {"0.00", 0.5, "0.50"},
        {"#.##", -1234, "-1234"},
        {"#.##", 0, ""},
        {"#,##0.00", 1234, "1,234.00"},
        {"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"},
        {"#,##0.00;(#,##0.00)", 0.5, "0.50"},
        {"#,##0.00;;Zero", 0, "Zero"},
        {"#,##0.00;;Zero", -1234, "-1,234.00"},
        {"0.000E+00", 1234, "1.234E+03"},
        {"0.000E+00", -1234, "-1.234E+03"},
        {"0.000E+00", 0.5, "5.000E-01"},
        {"0.000E+00", 0, "0.000E+00"},
        {"#.###E-0", 1234, "1.234E3"},
        {"#.###E-0", 0.5, "5E-1"},
        {"#.###E-0", 0, "0E0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.Pattern, c.Value), c.Text)
            << "pattern \"" << c.Pattern << "\" value " << c.Value;
}

// A ',' separator moves the grouping to '.', so 1234.5 becomes "1.234,50".
TEST(FormatFloat, CommaSeparatorSwapsTheGrouping) {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(FormatFloat("0.000", 1.5), "1,500");
    EXPECT_EQ(FormatFloat("0.000000000", 10), "10,000000000");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

TEST(FormatFloat, AgreesWithFloatToStrOnRoundTrips) {
    // Text written with a pattern reads back to the rounded value.
    ScopedDecimalSeparator dot('.');
    for (double v : {0.1, 1.23456789, -1234.5678, 1e-4, 25.4}) {
        // Nine decimals read back as the value rounded to 1e-9, within the few units of last place
        // that EXPECT_DOUBLE_EQ allows, while FloatToStr's text reads back exactly.
        EXPECT_DOUBLE_EQ(StrToFloat(FormatFloat("0.000000000", v)), std::round(v * 1e9) / 1e9);
        EXPECT_EQ(StrToFloat(FloatToStr(v)), v);
    }
}

TEST(FloatToStrF, FixedNumberExponent) {
    ScopedDecimalSeparator dot('.');
    EXPECT_EQ(FloatToStrF(3.14159, ffFixed, 15, 2), "3.14");
    EXPECT_EQ(FloatToStrF(1234567.5, ffNumber, 15, 1), "1,234,567.5");
    // Precision 4 means four significant digits and the 2 means a two-digit exponent, so 1234.5
    // rounds half away from zero to 1.235E+03.
    EXPECT_EQ(FloatToStrF(1234.5, ffExponent, 4, 2), "1.235E+03");
    EXPECT_EQ(FloatToStrF(1.0 / 3, ffGeneral, 5, 0), "0.33333");
}

// Apart from surrounding spaces, the whole text must be a number in the current separator; words,
// hex, a doubled separator or sign, and values beyond the double range all raise EConvertError.
TEST(StrToFloat, StrictWholeTextWithTheCurrentSeparator) {
    ScopedDecimalSeparator dot('.');
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_EQ(StrToFloat(" -2.5E3 "), -2500);
    EXPECT_EQ(StrToFloat("+.5"), 0.5);
    EXPECT_EQ(StrToFloat("5."), 5);
    // Underflow is no error: 1e-400 reads as 0, while 1e309 overflows and is rejected.
    EXPECT_EQ(StrToFloat("1e-400"), 0);
    const std::string tooLarge(400, '9');
    for (const char* bad : {"", " ", "1,5", "1.5x", "abc", "1.2.3", "e5", "1e", "--1", "1 2", "0x10", "INF",
                            "-inf", "+INF", "NAN", "nan", "1e309", "-1E400", tooLarge.c_str()})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << '"' << bad << '"';
    try {
        StrToFloat("1,5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1,5' is not a valid floating point value");
    }
    double v = 7;
    // On failure TryStrToFloat leaves its output as it was, so v keeps 7.
    EXPECT_FALSE(TryStrToFloat("x", v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(StrToFloatDef("x", -1), -1);
    EXPECT_FALSE(TryStrToFloat("1e999", v));
}

TEST(StrToFloat, CommaSeparator) {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(StrToFloat("1,5"), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

// Decimal, or hex with a "$" or "0x" prefix, held to the 32-bit signed range; leading spaces pass
// and trailing ones do not.
TEST(StrToInt, DecimalAndHexWithRangeChecks) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt(" -17"), -17);
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToInt("0x10"), 16);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 is out of int range before the
    // minus applies.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", "2147483648", "1.0", "12a", "- 1", "42 "})
        EXPECT_THROW(StrToInt(bad), EConvertError) << '"' << bad << '"';
    EXPECT_EQ(StrToIntDef("x", 9), 9);
    try {
        StrToInt("abc");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(IntToStr(-12345678901LL), "-12345678901");
}

TEST(Round, TiesToEvenAndRangeErrors) {
    // Ties go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2.
    const std::pair<double, int64_t> cases[] = {
        {0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {1e15, 1000000000000000}};
    for (auto [v, r] : cases)
        EXPECT_EQ(Round(v), r) << v;
    EXPECT_THROW(Round(std::nan("")), EInvalidOp);
    EXPECT_THROW(Round(HUGE_VAL), EInvalidOp);
    // 1e19 exceeds the largest int64, about 9.22e18, so it raises EInvalidOp.
    EXPECT_THROW(Round(1e19), EInvalidOp);
    EXPECT_THROW(Round(-1e19), EInvalidOp);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_THROW(Trunc(std::nan("")), EInvalidOp);
    try {
        Round(std::nan(""));
    } catch (const EMathError& e) {
        EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
}

TEST(SameValue, ToleranceRule) {
    // eps 0: 1e-12 relative to the smaller magnitude, at least 1e-12
    EXPECT_TRUE(SameValue(1.0, 1.0 + 5e-13));
    EXPECT_FALSE(SameValue(1.0, 1.0 + 3e-12));
    // The 1e-12 relative rule allows a gap of 1e-6 at 1e6, so a difference of 1e-7 counts as the
    // same and one of 1e-5 does not.
    EXPECT_TRUE(SameValue(1e6, 1e6 + 1e-7));
    EXPECT_FALSE(SameValue(1e6, 1e6 + 1e-5));
    // Beside zero only the 1e-12 floor applies, so 1e-12 passes and 2e-12 fails.
    EXPECT_TRUE(SameValue(0, 1e-12));
    EXPECT_FALSE(SameValue(0, 2e-12));
    // The extra 1e-15 covers the binary error that makes 1.05 - 1.0 a little over 0.05.
    EXPECT_TRUE(SameValue(1.0, 1.05, 0.05 + 1e-15));
    EXPECT_EQ(CompareValue(1, 2), -1);
    EXPECT_EQ(CompareValue(2, 1), 1);
    EXPECT_EQ(CompareValue(1, 1 + 1e-7, 1e-6), 0);
    EXPECT_TRUE(IsZero(1e-13));
    EXPECT_FALSE(IsZero(1e-11));
    EXPECT_TRUE(IsZero(0.01, 0.1));
}

} // namespace
