// The verify-log report of an outline list.

#include <gtest/gtest.h>

#include <string>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/ColourText.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "tests/geometry/OutlineTestShapes.h"
#include "tests/support/TestServices.h"

// A new empty list appends only two header lines after the existing content: name, net and
// comment, then the attributes with their defaults.
TEST(ListReport, EmptyNewListGivesTwoLines) {
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList l;
    TStringList report;
    report.Add("kept");
    l.ShowOutlineObjectsToList(report);
    ASSERT_EQ(report.Count(), 3);
    EXPECT_EQ(report[0], "kept");
    EXPECT_EQ(report[1], "Name :  | Net :  | Comment : ");
    EXPECT_EQ(report[2],
              "Attribute :  >  | Height : 0 | Offset : 0 | Loops : 0 | Colour : clBlack | Layer : Top"
              " | Layer Name :  | Reverse Dir : False | OutlineType : 0");
}

TEST(ListReport, SquareMatchesFixture) {
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    AddSquare(l, 0, 0, 10);
    l.ListName = "Square";
    l.ListNetName = "GND";
    l.ListComment = "ten by ten";
    l.AttributeName = "Feature";
    l.ParameterValue = "1";
    l.BodyHeight = 1.6;
    l.Offset = 0.05;
    l.NumLoops = 1;
    l.Colour = 0x0000FF;
    l.Top = false;
    l.LayerName = "BOTTOM";
    l.ReverseExtrudeDir = true;
    l.OutlineType = otBoardCutOut;
    TStringList report;
    l.ShowOutlineObjectsToList(report);
    // Two header lines, one line per element and seven summary lines: 2 + 4 + 7.
    EXPECT_EQ(report.Count(), 9 + 4);

    TStringList expected;
    // The whole report must equal the fixture text under the source directory.
    expected.LoadFromFile(std::string(VORNIX_SOURCE_DIR) + "/tests/fixtures/geometry/square_report.txt");
    EXPECT_EQ(report.Text(), expected.Text());
}

TEST(ListReport, CircleMeasures) {
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddCircle(3, 4, 2);
    TStringList report;
    l.ShowOutlineObjectsToList(report);
    // Two header lines, one element line and seven summary lines make 10.
    ASSERT_EQ(report.Count(), 10);
    EXPECT_EQ(report[2],
              "0 : 0 | Circle >  | 3.000000000 , 4.000000000 | 2.000000000 |  ; w=0.000000000 |  |  |  | ");
    // The circle adds no lengths, so the minimum reads 0, the maximum -1 and the gap index -1.
    EXPECT_EQ(report[3], "Min Length : 0.000000000 |  Index : 0");
    EXPECT_EQ(report[4], "Max Length : -1.000000000 |  Index : 0");
    EXPECT_EQ(report[5], "MaxGap : 0.000000000 |  Index : -1");
    EXPECT_EQ(report[6], "Average Length : 0.000000000");
    EXPECT_EQ(report[7], "Centroid : 3.000000000 | 4.000000000");
    // The box is the centre plus or minus the radius, (3 - 2, 4 - 2) to (3 + 2, 4 + 2), giving a
    // size of 4 by 4.
    EXPECT_EQ(report[8], "Bounding Rect : 1.000000000 | 2.000000000 ; 5.000000000 | 6.000000000");
    EXPECT_EQ(report[9], "x, y size : 4.000000000 | 4.000000000");
}

TEST(ListReport, GapBetweenNeighbours) {
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 1, 0);
    l.AddLine(1.5, 0, 3, 0);
    TStringList report;
    l.ShowOutlineObjectsToList(report);
    EXPECT_EQ(report[4], "Min Length : 1.000000000 |  Index : 0");
    EXPECT_EQ(report[5], "Max Length : 1.500000000 |  Index : 1");
    EXPECT_EQ(report[6], "MaxGap : 0.500000000 |  Index : 0");
}

TEST(ListReport, GeneralNumberFormAndCommaSeparator) {
    ScopedDecimalSeparator guard(',');
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.AddLine(0, 0, 10, 0);
    l.BodyHeight = 0.000001;
    l.Offset = 1.25;
    TStringList report;
    l.ShowOutlineObjectsToList(report);
    // Header numbers use a short general form (1E-6, 1,25) with the current separator, while
    // measures always print nine decimals.
    EXPECT_NE(report[1].find("Height : 1E-6 | Offset : 1,25 | "), std::string::npos) << report[1];
    EXPECT_EQ(report[3], "Min Length : 10,000000000 |  Index : 0");
    EXPECT_EQ(report[9], "x, y size : 10,000000000 | 0,000000000");
}

TEST(ListReport, LayerAndColourTexts) {
    TBoardOutlineObjectList l;
    // The layer text follows Top. ColorToString gives names for some values and otherwise '$'
    // followed by eight hex digits.
    EXPECT_EQ(l.GetLayerStr(), "Top");
    l.Top = false;
    EXPECT_EQ(l.GetLayerStr(), "Bottom");
    EXPECT_EQ(ColorToString(0), "clBlack");
    EXPECT_EQ(ColorToString(0xFFFFFF), "clWhite");
    EXPECT_EQ(ColorToString(0x1FFFFFFF), "clNone");
    EXPECT_EQ(ColorToString(static_cast<TColor>(0xFF00000F)), "clBtnFace");
    EXPECT_EQ(ColorToString(0x00123456), "$00123456");
    EXPECT_EQ(ColorToString(static_cast<TColor>(0xFF0000AA)), "$FF0000AA");
}

TEST(ListReport, ShowListsToListAppendsEveryReport) {
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(NewList());
    lists[0]->ListName = "A";
    lists[1]->ListName = "B";
    lists[1]->AddLine(0, 0, 1, 0);
    TStringList text;
    text.Add("kept");
    TBoardOutlineObjectList::ShowListsToList(lists, text);
    // A gives two header lines. B gives 2 + 1 + 7 = 10, all after the kept line.
    ASSERT_EQ(text.Count(), 1 + 2 + 10);
    EXPECT_EQ(text[1], "Name : A | Net :  | Comment : ");
    EXPECT_EQ(text[3], "Name : B | Net :  | Comment : ");
}

TEST(ListReport, ShowListsWithoutListsShowsThisList) {
    // With no lists and an empty list, ShowLists shows only an information message naming the
    // list.
    ScopedPrompts prompts;
    prompts->ExpectMessage(mrOk, "No Objects in List for : Holes", mtInformation);
    TBoardOutlineObjectList holes;
    holes.ListName = "Holes";
    TOutlineLists none;
    holes.ShowLists(none);
    ASSERT_EQ(prompts->History().size(), 1u);
    EXPECT_EQ(prompts->History()[0].Text, "No Objects in List for : Holes");

    ScopedClipboard clipboard;
    // Once the list has an element, answering Yes copies the report to the clipboard, starting
    // with the list's name line.
    prompts->ExpectMessage(mrYes, "Name : Holes", mtInformation);
    holes.AddCircle(1, 1, 1);
    holes.ShowLists(none);
    EXPECT_EQ(clipboard->GetText().rfind("Name : Holes | ", 0), 0u) << clipboard->GetText();
}

TEST(ListReport, ShowListsReplacesAFailingReportByItsIndex) {
    ScopedPrompts prompts;
    std::string shown;
    // Captures the shown text and answers No.
    prompts->Expect(ScriptedPrompts::TKind::Message, [&](const ScriptedPrompts::TShown& s) {
        shown = s.Text;
        ScriptedPrompts::TAnswer a;
        a.Result = mrNo;
        return a;
    });
    TOutlineLists lists;
    lists.Add(NewList());
    lists.Add(nullptr); // no outline list: its report raises
    lists.Add(NewList());
    lists[0]->ListName = "First";
    lists[2]->ListName = "Third";
    lists[2]->AddLine(0, 0, 1, 0);
    TBoardOutlineObjectList self;
    // The failing entry's report is replaced by one "Exception for index : 1" line. The other
    // reports are still produced, and the message also asks whether to copy to the clipboard.
    self.ShowLists(lists);
    TStringList lines;
    lines.SetText(shown);
    // First gives 2 lines, the failure 1 line and Third 10 lines.
    ASSERT_GE(lines.Count(), 2 + 1 + 10);
    EXPECT_EQ(lines[0], "Name : First | Net :  | Comment : ");
    EXPECT_EQ(lines[2], "Exception for index : 1");
    EXPECT_EQ(lines[3], "Name : Third | Net :  | Comment : ");
    EXPECT_NE(shown.find("Copy to Clipboard? "), std::string::npos);
}

TEST(ListReport, FormattedOutputToList) {
    ScopedDecimalSeparator guard('.');
    TBoardOutlineObjectList l;
    l.SetOwnsObjects(true);
    l.ListName = "Keepout";
    l.AttributeName = "Feature";
    l.ParameterValue = "2";
    l.BodyHeight = 1.5;
    l.Offset = 0.000001;
    l.NumLoops = 1;
    l.Colour = 0x0000FF;
    l.Top = false;
    l.LayerName = "BOTTOM";
    l.ListNetName = "GND";
    l.ListComment = "c";
    l.ReverseExtrudeDir = true;
    l.AddLine(0, 0, 1, 0);
    l.AddCircle(0, 0, 1);
    TStringList out;
    out.Add("kept");
    // Output is a name line, an attribute line, then one line per element prefixed with its index.
    // Offset 0.000001 prints as 1E-6 and colour 0x0000FF as clRed.
    l.FormattedOutputToList(out);
    ASSERT_EQ(out.Count(), 1 + 2 + 2);
    EXPECT_EQ(out[1], "Name=Keepout");
    EXPECT_EQ(out[2], "Attribute=Feature>2|Height=1.5|Offset=1E-6|Loops=1|Colour=clRed|Layer=Bottom"
                      "|Layer Name=BOTTOM|Net Name=GND|Comment=c|ReversDir=True");
    EXPECT_EQ(out[3], "0" + l.GetRecord(0)->FormattedOutput());
    EXPECT_EQ(out[4], "1" + l.GetRecord(1)->FormattedOutput());
    EXPECT_EQ(out[3].rfind("0 : 0|", 0), 0u) << out[3];
}
