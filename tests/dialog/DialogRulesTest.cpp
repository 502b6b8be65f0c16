// The rules beside the import dialog's form: the dialog unit table, length
// texts, and the colour table.
#include <gtest/gtest.h>

#include "dialog/ColourTable.h"
#include "dialog/DialogUnits.h"
#include "platform/SysUtils.h"
#include "tests/support/TestServices.h"

TEST(DialogUnitsTest, ComboIndexGivesUnitDecimalsAndLabel) {
    struct Case {
        int Index;
        TUnitsType Units;
        int Precision;
        const char* Label;
    };
    // Combo indices 0, 1 and 2 give mm with 3 decimals, inches with 5 and thou with 2.
    for (const Case& c : {Case{0, utMM, 3, "mm"}, Case{1, utINCH, 5, "in"}, Case{2, utTHOU, 2, "thou"}}) {
        TDialogUnit u;
        ASSERT_TRUE(DialogUnitFromIndex(c.Index, u));
        EXPECT_EQ(u.Units, c.Units);
        EXPECT_EQ(u.Precision, c.Precision);
        EXPECT_EQ(u.Label, c.Label);
    }
    TDialogUnit kept{utTHOU, 2, "thou"};
    // Indices outside 0..2 return false and leave the passed unit as it was.
    EXPECT_FALSE(DialogUnitFromIndex(3, kept));
    EXPECT_FALSE(DialogUnitFromIndex(-1, kept));
    EXPECT_EQ(kept.Units, utTHOU);
}

TEST(DialogUnitsTest, LengthTextsConvertBetweenUnits) {
    struct Case {
        const char* Text;
        TUnitsType From, To;
        int Precision;
        const char* Expected;
    };
    // 10 mm is 0.393700... in and 1.75 mm is 0.068897... in, rounded to 5 decimals; 0.00039 in
    // back is 0.0099 mm, which rounds to 0.010. An empty text converts to an empty text.
    const Case cases[] = {
        {"10.000", utMM, utINCH, 5, "0.39370"}, {"1.750", utMM, utINCH, 5, "0.06890"},
        {"0.01", utMM, utINCH, 5, "0.00039"},   {"0.39370", utINCH, utMM, 3, "10.000"},
        {"0.06890", utINCH, utMM, 3, "1.750"},  {"0.00039", utINCH, utMM, 3, "0.010"},
        {"1", utINCH, utTHOU, 2, "1000.00"},    {"", utMM, utINCH, 5, ""},
    };
    for (const Case& c : cases) {
        std::string out = "untouched";
        ASSERT_TRUE(ConvertDialogLengthText(c.Text, c.From, c.To, c.Precision, out)) << c.Text;
        EXPECT_EQ(out, c.Expected) << c.Text;
    }
    std::string out = "untouched";
    // Without the comma separator set, "1,5" fails just like "abc", and a failure leaves the
    // output untouched.
    EXPECT_FALSE(ConvertDialogLengthText("1,5", utMM, utINCH, 5, out));
    EXPECT_FALSE(ConvertDialogLengthText("abc", utMM, utINCH, 5, out));
    EXPECT_EQ(out, "untouched");
}

TEST(DialogUnitsTest, LengthsUseTheCurrentDecimalSeparator) {
    // Holds ',' as the decimal separator for this test's scope only.
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(FormatDialogLength(10, 3), "10,000");
    // -0.0001 rounds to zero at 3 decimals and is shown without a minus sign.
    EXPECT_EQ(FormatDialogLength(-0.0001, 3), "0,000");
    std::string out;
    ASSERT_TRUE(ConvertDialogLengthText("25,4", utMM, utINCH, 5, out));
    EXPECT_EQ(out, "1,00000");
    EXPECT_DOUBLE_EQ(DialogLengthToModel("16", utMM, utCM), 1.6);
    // 16 mm is 1.6 cm; "1.6" throws because "." is not the separator here.
    EXPECT_THROW(DialogLengthToModel("1.6", utMM, utCM), EConvertError);
}

TEST(ColourTableTest, DefaultTableHasThirtyTwoEntries) {
    const auto table = ColourTableFromSetting("");
    ASSERT_EQ(table.size(), 32u);
    // PCB comes first, then the letters A to Z at indices 1 to 26, then five named entries ending
    // with KEEPOUT.
    EXPECT_EQ(table[0], "PCB=$003AC556");
    EXPECT_EQ(table[1], "A=clMaroon");
    EXPECT_EQ(table[26], "Z=clBlue");
    EXPECT_EQ(table[31], "KEEPOUT=clSKYBLUE");
    // A stored leading "|" with one entry gives that entry alone.
    EXPECT_EQ(ColourTableFromSetting("|A=clRed"), (std::vector<std::string>{"A=clRed"}));
}

TEST(ColourTableTest, EntriesSplitAndJoinBackUnchanged) {
    const std::vector<std::string> entries{"PCB=clRed", "X=a|b", "Q=\"q\"", "S=with blank"};
    // The round trip survives a "|" inside a value, quotes and blanks; an entry without "=" has an
    // empty value.
    EXPECT_EQ(SplitColourTable(JoinColourTable(entries)), entries);
    EXPECT_EQ(ColourEntryKey("PCB=clRed"), "PCB");
    EXPECT_EQ(ColourEntryValue("PCB=clRed"), "clRed");
    EXPECT_EQ(ColourEntryValue("PCB"), "");
}

TEST(ColourTableTest, ColoursByNameOrNumberAndLookUpByKey) {
    TColor c = 0;
    ASSERT_TRUE(TextToColour("clSKYBLUE", c));
    EXPECT_EQ(c, clSkyBlue);
    ASSERT_TRUE(TextToColour("$00FF8000", c));
    // "$00FF8000" parses to the number 0xFF8000; ColourToText gives the name for a named colour
    // and the $ form otherwise.
    EXPECT_EQ(c, 0xFF8000);
    EXPECT_FALSE(TextToColour("notacolour", c));
    EXPECT_EQ(ColourToText(clRed), "clRed");
    EXPECT_EQ(ColourToText(0xFF8000), "$00FF8000");

    const auto table = ColourTableFromSetting("");
    // Keys match without regard to case; a missing key, an empty value or a value that is no
    // colour gives -1.
    EXPECT_EQ(LookUpPrefixColour(table, "pcb"), 0x3AC556);
    EXPECT_EQ(LookUpPrefixColour(table, "keepout"), clSkyBlue);
    EXPECT_EQ(LookUpPrefixColour({"A=clRed"}, "Q"), -1);
    EXPECT_EQ(LookUpPrefixColour({"A="}, "A"), -1);
    EXPECT_EQ(LookUpPrefixColour({"A=green"}, "A"), -1);
}

TEST(ColourTableTest, ColourInfoTextsTakeNamedEntriesAndLettersInUse) {
    const std::vector<std::string> table{"R=clRed",        "PCB=clGreen",     "",        "U=clBlack",
                                         "keepout=clBlue", "OVERLAY=clWhite", "C=clAqua"};
    const auto inUse = [](char letter) { return letter == 'R' || letter == 'C'; };
    // Entries keep their table order; the empty entry and the unused letter U are dropped, and
    // named entries stay whatever their case.
    EXPECT_EQ(ColourInfoText(table, inUse),
              "R=clRed\rPCB=clGreen\rkeepout=clBlue\rOVERLAY=clWhite\rC=clAqua\r");
    // The board-part entries come in their fixed order, whatever the table's.
    EXPECT_EQ(PcbPartColourInfoText(table), "PCB=clGreen\rOVERLAY=clWhite\rkeepout=clBlue\r");
    // With none of its entries in the table, the board-part text is empty.
    EXPECT_EQ(PcbPartColourInfoText({"A=clRed"}), "");
}
