// The stand-alone header records and the sample board of a new ECAD design.
#include <gtest/gtest.h>

#include "CommonObjects/WriteToIdf.h"
#include "platform/DateTime.h"
#include "tests/support/TestServices.h"

namespace {

// A fixed clock instant, so every header line written under ScopedClock can be compared exactly.
TDateTime May7th() {
    return EncodeDate(2024, 5, 7) + EncodeTime(9, 3, 1, 0);
}

TStringList ListOf(std::initializer_list<const char*> lines) {
    TStringList l;
    for (const char* s : lines)
        l.Add(s);
    return l;
}

} // namespace

// A blank at either end counts. The trailing blank stays inside the quotes and an empty string
// gets no quotes. Each of CR, LF and tab becomes one blank, so "\r\n" yields two.
TEST(WriteToIdf, BlanksAndQuotes) {
    EXPECT_TRUE(ContainsBlank("ends with "));
    EXPECT_TRUE(ContainsBlank(" starts"));
    EXPECT_FALSE(ContainsBlank("none"));
    EXPECT_EQ(QuoteIfContainsBlank("My Board "), "\"My Board \"");
    EXPECT_EQ(QuoteIfContainsBlank("Board"), "Board");
    EXPECT_EQ(QuoteIfContainsBlank(""), "");
    EXPECT_EQ(BlankControlChars("a\r\nb\tc"), "a  b c");
}

TEST(WriteToIdf, HeaderDateTimeComesFromTheProcessClock) {
    ScopedClock clock(May7th());
    EXPECT_EQ(IdfHeaderDateTime(), "2024/05/07.09:03:01");
    // The 999 milliseconds are dropped, not rounded up, so the seconds stay 58.
    clock->SetNow(EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 58, 999));
    EXPECT_EQ(IdfHeaderDateTime(), "2025/12/31.23:59:58");
}

TEST(WriteToIdf, BoardAndLibraryHeaders) {
    ScopedClock clock(May7th());
    ScopedPrompts prompts;
    TStringList board = ListOf({"after"});
    // The header is inserted in front of what the list holds, so "after" ends up last. Version 2
    // is written as 2.0, fields are joined by the given separator, and the name with a trailing
    // blank is quoted.
    WriteIdfBoardFileHeader(board, "My Board ", "THOU", "Trevanic IDF", 2, ',');
    EXPECT_EQ(board.ToVector(),
              (std::vector<std::string>{".HEADER", "BOARD_FILE,2.0,\"Trevanic IDF\",2024/05/07.09:03:01,1",
                                        "\"My Board \",THOU", ".END_HEADER", "after"}));

    TStringList lib;
    WriteIdfLibraryFileHeader(lib, "", 3, ' ');
    // An empty source leaves no field between the separators.
    EXPECT_EQ(lib.ToVector(), (std::vector<std::string>{".HEADER", "LIBRARY_FILE 3.0  2024/05/07.09:03:01 1",
                                                        ".END_HEADER"}));
    EXPECT_TRUE(prompts->History().empty());
}

TEST(WriteToIdf, HeaderVersionIsWrittenWithADotUnderAnyDecimalSeparator) {
    ScopedClock clock(May7th());
    ScopedDecimalSeparator comma(',');
    TStringList board;
    WriteIdfBoardFileHeader(board, "B", "MM", "S", 3, ' ');
    EXPECT_EQ(board[1], "BOARD_FILE 3.0 S 2024/05/07.09:03:01 1");
}

TEST(WriteToIdf, MissingHeaderTextsAreReportedAndWritingGoesOn) {
    ScopedClock clock(May7th());
    ScopedPrompts prompts;
    prompts->ExpectMessage(mrOk, "Programmer Error\n\rBoard File Header String Unassigned", mtError);
    TStringList board;
    // The empty unit raises the error box but writing goes on. The name's line break becomes a
    // blank, which in turn makes the name quoted.
    WriteIdfBoardFileHeader(board, "Board\nTwo", "", "Src", 3, ' ');
    // No line break reaches the file; an empty unit is written as MM.
    EXPECT_EQ(board.ToVector(),
              (std::vector<std::string>{".HEADER", "BOARD_FILE 3.0 Src 2024/05/07.09:03:01 1",
                                        "\"Board Two\" MM", ".END_HEADER"}));
}

TEST(WriteToIdf, AnUnknownVersionWritesTheKeywordAloneAndSplicesNothing) {
    ScopedPrompts prompts;
    prompts->ExpectMessage(mrOk, "Problem writing IDF Header section", mtError);
    TStringList empty;
    // Version 4 is unknown, so only ".HEADER" is inserted at the front. No ".END_HEADER" follows
    // it, and the lines the list already held stay after it.
    WriteIdfBoardFileHeader(empty, "B", "MM", "S", 4, ' ');
    EXPECT_EQ(empty.ToVector(), std::vector<std::string>{".HEADER"});

    prompts->ExpectMessage(mrOk, "Problem writing IDF Header section", mtError);
    TStringList three = ListOf({"one", "two", "three"});
    WriteIdfBoardFileHeader(three, "B", "MM", "S", 4, ' ');
    EXPECT_EQ(three.ToVector(), (std::vector<std::string>{".HEADER", "one", "two", "three"}));

    prompts->ExpectMessage(mrOk, "Problem writing Library File Header section", mtError);
    TStringList lib = ListOf({"x"});
    // Version 1 is also unknown for library headers.
    WriteIdfLibraryFileHeader(lib, "S", 1, ' ');
    EXPECT_EQ(lib.ToVector(), (std::vector<std::string>{".HEADER", "x"}));
}

TEST(WriteToIdf, SampleBoardIsAppendedAfterWhatTheListsHold) {
    ScopedClock clock(May7th());
    TStringList brd = ListOf({"kept"});
    TStringList lib = ListOf({"kept too"});
    // Both lists keep their earlier lines first. Index 1 then holds ".HEADER", the header record
    // and the name line with unit MM follow, index 4 closes the header, and the board outline
    // section starts at 5. The board file ends with the placement section and the library with an
    // electrical one.
    CreateIDFDataForNewECAD(brd, lib, "New Board");
    ASSERT_GE(brd.Count(), 6);
    EXPECT_EQ(brd[0], "kept");
    EXPECT_EQ(brd[2], "BOARD_FILE 3.0 Trevanic 2024/05/07.09:03:01 1");
    EXPECT_EQ(brd[3], "\"New Board\" MM");
    EXPECT_EQ(brd[5], ".BOARD_OUTLINE ECAD");
    EXPECT_EQ(brd.Last(), ".END_PLACEMENT");
    EXPECT_EQ(lib[0], "kept too");
    EXPECT_EQ(lib[2], "LIBRARY_FILE 3.0 Trevanic 2024/05/07.09:03:01 1");
    EXPECT_EQ(lib.Last(), ".END_ELECTRICAL");
}
