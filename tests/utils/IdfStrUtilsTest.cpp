// IDF line tokenising, the search string list and the small text helpers.
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"
#include "utils/IdfStrUtils.h"

namespace {

// One table row: a raw IDF line and the exact text TokeniseIdfLine must return for it.
struct TTokenCase {
    const char* Raw;
    const char* Cleaned;
};

TEST(TokeniseIdfLine, Cases) {
    // Every expected result wraps each field in double quotes and joins the fields with commas.
    // Blanks and tabs between fields collapse, an empty quoted field becomes "UNKNOWN", an
    // unmatched quote runs to the end of the line, and an empty or blank line gives a single empty
    // quoted field.
    const TTokenCase cases[] = {
        {".HEADER", "\".HEADER\""},
        {"BOARD_FILE 3.0 \"Sample File Generator\" 10/22/96.16:41:37 1",
         "\"BOARD_FILE\",\"3.0\",\"Sample File Generator\",\"10/22/96.16:41:37\",\"1\""},
        {"0\t100.0  \t 200.0    0.0", "\"0\",\"100.0\",\"200.0\",\"0.0\""},
        {"  \t leading and trailing \t ", "\"leading\",\"and\",\"trailing\""},
        {"\"My Board\" MM", "\"My Board\",\"MM\""},
        {"\"\"", "\"UNKNOWN\""},
        {"R1 \"\" 0805", "\"R1\",\"UNKNOWN\",\"0805\""},
        {"abc \"def ghi  jkl", "\"abc\",\"def ghi  jkl\""}, // unmatched quote
        {"A \" B\"", "\"A\",\"B\""},                        // blanks opening a later field go
        {"\" A\" B", "\" A\",\"B\""},                       // ... but not the first field's
        {"A \"B \"", "\"A\",\"B \""},                       // nor the last field's closing ones
        {"0 1,5 2,25 0", "\"0\",\"1,5\",\"2,25\",\"0\""},   // decimal commas stay in their field
        {"", "\"\""},
        {" \t\r", "\"\""},
    };
    // The raw line is streamed with each failure, so the failing row can be found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(TokeniseIdfLine(c.Raw), c.Cleaned) << "raw: " << c.Raw;
}

// The tokenised text must split back into the original fields through comma-text parsing. A comma
// inside a quoted name or a decimal comma therefore stays within one field.
TEST(TokeniseIdfLine, FieldsSplitBackAsCommaText) {
    TStringList fields;
    fields.SetCommaText(TokeniseIdfLine("BOARD_FILE 3.0 \"Board, rev A\" 0 1,5"));
    EXPECT_EQ(fields.ToVector(), (std::vector<std::string>{"BOARD_FILE", "3.0", "Board, rev A", "0", "1,5"}));
}

// DelimitStrings tokenises each line in place and drops the lines that come out empty. Eight lines
// go in and four come out. A quoted empty field is kept, as "UNKNOWN".
TEST(TSearchStringList, DelimitStringsCleansAndDropsBlankLines) {
    TSearchStringList list;
    for (const char* s : {".HEADER", "", "  \t ", "\"\"", "\t", "a  b", ".END_HEADER", ""})
        list.Add(s);
    list.DelimitStrings();
    EXPECT_EQ(list.ToVector(),
              (std::vector<std::string>{"\".HEADER\"", "\"UNKNOWN\"", "\"a\",\"b\"", "\".END_HEADER\""}));
}

// Matching is a case-insensitive substring test. FindFirst leaves SearchIndex one past the match,
// so FindNext resumes there. Once the end is passed, SearchIndex equals Count and FindNext keeps
// returning -1.
TEST(TSearchStringList, FindFirstAfterNext) {
    TSearchStringList list;
    for (const char* s : {"x .BOARD_OUTLINE y", "other", ".board_outline", "\xc3\xa9t\xc3\xa9", "end"})
        list.Add(s);
    EXPECT_EQ(list.FindFirst(".Board_Outline"), 0);
    EXPECT_EQ(list.SearchIndex(), 1);
    EXPECT_EQ(list.FindNext(), 2);
    EXPECT_EQ(list.FindNext(), -1);
    EXPECT_EQ(list.SearchIndex(), list.Count());
    EXPECT_EQ(list.FindNext(), -1) << "stays at -1 until a new start";
    EXPECT_EQ(list.FindAfter("outline", 1), 2);
    EXPECT_EQ(list.FindAfter("outline", 10), -1);
    // An empty search text matches no line.
    EXPECT_EQ(list.FindFirst(""), -1);
    EXPECT_EQ(list.FindFirst("\xc3\x89"), -1) << "non-ASCII bytes compare exactly";
    EXPECT_EQ(list.FindFirst("\xc3\xa9t"), 3);
}

// Each field but the last gets tabs equal to the width (three here) minus its length divided by
// eight, rounded down. For example, 7 characters gives 3 tabs, 8 or 15 gives 2, 16 or 23 gives 1,
// and 24 gives none. The last field is appended as it is.
TEST(TSearchStringList, AddTabbedWidths) {
    TSearchStringList list;
    list.AddTabbed({"", "1234567", "12345678", "123456789012345", "1234567890123456", std::string(23, 'x'),
                    std::string(24, 'y'), "last"});
    EXPECT_EQ(list[0], "\t\t\t1234567\t\t\t12345678\t\t123456789012345\t\t1234567890123456\t" +
                           std::string(23, 'x') + "\t" + std::string(24, 'y') + "last");
    // A single field is also the last field, so it gets no tabs.
    list.AddTabbed({"alone"});
    EXPECT_EQ(list[1], "alone");
    // With width 1, "ab" gets 1 - 2/8 = 1 tab.
    list.SetTabbedWidth(1);
    list.AddTabbed({"ab", "c"});
    EXPECT_EQ(list[2], "ab\tc");
    EXPECT_EQ(AppendColumnTabs("12345678", 3), "12345678\t\t");
    // Columns count characters: eight letters of two bytes each are one column.
    EXPECT_EQ(AppendColumnTabs("ÉÉÉÉÉÉÉÉ", 3), "ÉÉÉÉÉÉÉÉ\t\t");
    // Seven characters, one of them two bytes long, still round down to 0 and get all 3 tabs.
    EXPECT_EQ(AppendColumnTabs("RECTÉMM", 3), "RECTÉMM\t\t\t");
}

// AddPadded pads each field but the last with spaces up to PadWidth, which is 32 unless changed. A
// 32-character field gets no spaces, and the last field is appended unpadded.
TEST(TSearchStringList, AddPadded) {
    TSearchStringList list;
    EXPECT_EQ(list.PadWidth(), 32);
    list.AddPadded({"ab", "", std::string(32, 'z'), "tail"});
    EXPECT_EQ(list[0], "ab" + std::string(30, ' ') + std::string(32, 'z') + "tail");
    // "Größe" is five characters in seven bytes and gets 27 spaces, so padding counts characters.
    list.AddPadded({"Größe", "x"});
    EXPECT_EQ(list[1], "Größe" + std::string(27, ' ') + "x");
}

TEST(TextHelpers, SmallFunctions) {
    // Deleting "ab" from "aabb" leaves "ab", which is deleted in turn, so the result is empty.
    EXPECT_EQ(DeleteAllSubStr("aabb", "ab"), "") << "occurrences made by a deletion go too";
    EXPECT_EQ(DeleteAllSubStr("", "x"), "");
    EXPECT_EQ(ReplaceAllChars("a.b.c", '.', ','), "a,b,c");
    EXPECT_EQ(ReplaceCharInsideQuotes("a b \"c d\" e", ' ', '_'), "a b \"c_d\" e");
    EXPECT_EQ(BoolToTrueFalseStr(true), "True");
    EXPECT_EQ(BoolToTrueFalseStr(false), "False");
    EXPECT_EQ(TopOrBottomStr(true), "Top");
    EXPECT_EQ(TopOrBottomStr(false), "Bottom");
    EXPECT_EQ(ReplaceInvalidFileNameChars("a\\b/c:d*e?f\"g<h>i|j k.l"), "a_b_c_d_e_f_g_h_i_j k.l");
    // The length of 14 is passed explicitly so the embedded NUL is kept. The NUL and the bytes
    // below 0x20 or equal to 0x7F become underscores, while bytes of 0x80 and above are kept.
    EXPECT_EQ(ReplaceInvalidFileNameChars(std::string("brd\0x\x01\x1f\x7f\xc3\x89.brd", 14)),
              "brd_x___\xc3\x89.brd");
}

// The name at the index loses its first two characters. A negative index or one past the end gives
// empty text.
TEST(TextHelpers, EnumNameWithoutPrefix) {
    const char* const names[] = {"stNONE", "stBOARD_OUTLINE", "stOTHER_OUTLINE"};
    EXPECT_EQ(EnumNameWithoutPrefix(names, 1), "BOARD_OUTLINE");
    EXPECT_EQ(EnumNameWithoutPrefix(names, -1), "");
    EXPECT_EQ(EnumNameWithoutPrefix(names, 3), "");
    std::vector<const char*> many(23, "xxNAME");
    // With 23 names, index 21 is still accepted and index 22 is not.
    EXPECT_EQ(EnumNameWithoutPrefix(many, 21), "NAME");
    EXPECT_EQ(EnumNameWithoutPrefix(many, 22), "");
}

// LocaliseDecimalSeparator changes only the first occurrence of the other separator into the
// current one. When the current separator is neither '.' nor ',', the text comes back unchanged.
TEST(TextHelpers, LocaliseDecimalSeparator) {
    {
        ScopedDecimalSeparator dot('.');
        EXPECT_EQ(LocaliseDecimalSeparator("1,5"), "1.5");
        EXPECT_EQ(LocaliseDecimalSeparator("1,5,6"), "1.5,6") << "only the first";
        EXPECT_EQ(LocaliseDecimalSeparator("1.5"), "1.5");
        EXPECT_EQ(StrToFloat(LocaliseDecimalSeparator("-2,25")), -2.25);
    }
    {
        ScopedDecimalSeparator comma(',');
        EXPECT_EQ(LocaliseDecimalSeparator("1.5"), "1,5");
        EXPECT_EQ(LocaliseDecimalSeparator("1.5.6"), "1,5.6");
        EXPECT_EQ(StrToFloat(LocaliseDecimalSeparator("100.0")), 100.0);
    }
    {
        ScopedDecimalSeparator other(';');
        EXPECT_EQ(LocaliseDecimalSeparator("1.5,2"), "1.5,2");
    }
}

TEST(TextHelpers, StripFileExt) {
    // Only the extension of the last path part goes; dots in folder names stay.
    EXPECT_EQ(StripFileExt("/x/x.emn.files/board.emn"), "/x/x.emn.files/board");
    EXPECT_EQ(StripFileExt("/x/x.emn.files/board"), "/x/x.emn.files/board");
    EXPECT_EQ(StripFileExt("board"), "board");
    // Only the last extension is removed.
    EXPECT_EQ(StripFileExt("a.b.c"), "a.b");
}

} // namespace
