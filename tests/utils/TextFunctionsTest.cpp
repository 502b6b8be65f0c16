// Natural order, field splitting, quoting and key look-ups of the text helpers.
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"
#include "utils/IdfStrUtils.h"

namespace {

struct TCompareCase {
    const char* A;
    const char* B;
    int Expected;
};

// The result is -1, 0 or 1. Digit runs compare by numeric value, so C01 equals C1 and R2 comes
// before R10. Letters compare case-sensitively with lower case after upper case, and a string that
// is a prefix of the other comes first.
TEST(NaturalCompareStr, Cases) {
    const TCompareCase cases[] = {
        {"C1", "C1", 0},     {"C01", "C1", 0}, {"R2", "R10", -1}, {"R10", "R2", 1}, {"R10A", "R10", 1},
        {"R10", "R10A", -1}, {"C1", "R1", -1}, {"r1", "R1", 1},   {"R", "R1", -1},  {"10", "9", 1},
        {"U1B", "U1A", 1},   {"", "", 0},      {"X", "", 1},
    };
    for (const TCompareCase& c : cases)
        EXPECT_EQ(NaturalCompareStr(c.A, c.B), c.Expected) << c.A << " vs " << c.B;
}

// The list's Sorted flag is cleared and the order becomes natural, so C9 comes before C10 and R10
// before R10A.
TEST(NaturalSortStringList, DesignatorsInNaturalOrder) {
    TStringList list;
    for (const char* s : {"R10", "R2", "R10A", "C1", "U3", "C10", "C9"})
        list.Add(s);
    list.SetSorted(true);
    NaturalSortStringList(list);
    EXPECT_FALSE(list.Sorted());
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"C1", "C9", "C10", "R2", "R10", "R10A", "U3"}));
}

TEST(DigitRuns, FromEitherEnd) {
    // The flag picks the start (true) or end (false) of the text. A text with no digits counts as
    // one whole run.
    EXPECT_EQ(NonDigitRunLength("RN12A", true), 2);
    EXPECT_EQ(NonDigitRunLength("RN12AB", false), 2);
    EXPECT_EQ(NonDigitRunLength("ABC", true), 3);
    EXPECT_EQ(NonDigitRunLength("ABC", false), 3);
    EXPECT_EQ(DigitRunLength("123AB45", true), 3);
    EXPECT_EQ(DigitRunLength("123AB45", false), 2);
    // A text starting with a letter has a leading digit run of 0.
    EXPECT_EQ(DigitRunLength("AB", true), 0);
}

TEST(TextFields, QuotingPaddingAndConversion) {
    // Empty text and text containing a blank or a comma get quotes, while plain text is returned
    // as it is.
    EXPECT_EQ(QuoteIfNeeded(""), "\"\"");
    EXPECT_EQ(QuoteIfNeeded("two words"), "\"two words\"");
    EXPECT_EQ(QuoteIfNeeded("a,b"), "\"a,b\"");
    EXPECT_EQ(QuoteIfNeeded("plain"), "plain");
    EXPECT_EQ(StripEnclosingQuotes("\"x y\""), "x y");
    // A leading and a trailing quote are each removed only if present, so a lone quote leaves
    // empty text.
    EXPECT_EQ(StripEnclosingQuotes("\"x"), "x");
    EXPECT_EQ(StripEnclosingQuotes("\""), "");
    EXPECT_EQ(StripEnclosingQuotes(""), "");
    EXPECT_EQ(PadRightToWidth("ab", '.', 5), "ab...");
    // Empty text stays empty instead of being padded.
    EXPECT_EQ(PadRightToWidth("", '.', 5), "");
    EXPECT_EQ(PadRightToWidth("abcde", '.', 5), "abcde");
    // The start position is 1-based: from position 3 up to the next delimiter, or to the end if
    // there is none.
    EXPECT_EQ(CopyUpToDelimiter("ab|cd|ef", 3, '|'), "cd");
    EXPECT_EQ(CopyUpToDelimiter("ab|cd", 3, ';'), "cd");
    EXPECT_EQ(CountCharOccurrences("a|b||c", '|'), 3);
    // With ',' as the separator, "1.5" fails to parse and gives the default, as empty text does.
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(StrToFloatWithDefault("1,5", 7), 1.5);
    EXPECT_EQ(StrToFloatWithDefault("1.5", 7), 7);
    EXPECT_EQ(StrToFloatWithDefault("", 7), 7);
}

TEST(GetDelimitedField, EmptyAndMissingFields) {
    // The field index is 1-based. An empty field between two delimiters and an index past the last
    // field both give "". The last argument upper-cases the result.
    EXPECT_EQ(GetDelimitedField("a|b||c", 1, '|', false), "a");
    EXPECT_EQ(GetDelimitedField("a|b||c", 3, '|', false), "");
    EXPECT_EQ(GetDelimitedField("a|b||c", 4, '|', false), "c");
    EXPECT_EQ(GetDelimitedField("a|b||c", 5, '|', false), "");
    EXPECT_EQ(GetDelimitedField("a|bee", 2, '|', true), "BEE");
}

TEST(SplitToStringList, FieldsAndTrailingDelimiter) {
    const struct {
        const char* Text;
        std::vector<std::string> Fields;
    } cases[] = {
        {"a;b", {"a", "b"}}, {"a;b;", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {";", {""}}, {"", {}},
    };
    // Fields are appended after the existing entry "kept". A trailing delimiter adds no empty
    // field, a lone ";" gives one empty field, and empty text adds nothing.
    for (const auto& c : cases) {
        TStringList list;
        list.Add("kept");
        SplitToStringList(c.Text, ';', list);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.Fields.begin(), c.Fields.end());
        EXPECT_EQ(list.ToVector(), expected) << c.Text;
    }
}

TEST(GetValueForKey, QuotedNamesAndExactKeys) {
    // Keys written in quotes match the unquoted key. Keys must match exactly, and a missing key
    // gives empty text.
    const std::string text = "\"x\"=1,y=2,\"SONY SKETCH EF\"=1.1";
    EXPECT_EQ(GetValueForKey(text, ',', "y"), "2");
    EXPECT_EQ(GetValueForKey(text, ',', "x"), "1");
    EXPECT_EQ(GetValueForKey(text, ',', "Y"), "") << "keys are case-sensitive";
    EXPECT_EQ(GetValueForKey(text, ',', "z"), "");
    // The split is at the first separator. Text without one is all name, with an empty value.
    EXPECT_EQ(NameOrValuePart("a=b=c", "=", true), "a");
    EXPECT_EQ(NameOrValuePart("a=b=c", "=", false), "b=c");
    EXPECT_EQ(NameOrValuePart("abc", "=", true), "abc");
    EXPECT_EQ(NameOrValuePart("abc", "=", false), "");
}

} // namespace
