// The Options tab of the import dialog driven through its controls: PCB-feature outlines,
// keep-out and outline boxes, hole classes and the hole filter, board thickness, the lists
// handed to the board-part build, and the jump from an error line to the file tabs.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "CommonObjects/IDFfile.h"
#include "dialog/IdfImportFormV4.h"
#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"
#include "tests/dialog/DialogTestSupport.h"
#include "utils/GetRegInfoExt.h"

namespace {

// A minimal board in millimetres: its outline is 1.6 thick and is a 100 by 80 rectangle. Each
// point row is loop number, x, y and angle, and the first point is repeated to close the loop.
const char* const kHeader = ".HEADER\n"
                            "BOARD_FILE 3.0 \"Options fixture\" 2026/01/01.00:00:00 1\n"
                            "\"opts.brd\" MM\n"
                            ".END_HEADER\n"
                            ".BOARD_OUTLINE UNOWNED\n"
                            "1.6\n"
                            "0 0 0 0\n0 100 0 0\n0 100 80 0\n0 0 80 0\n0 0 0 0\n"
                            ".END_BOARD_OUTLINE\n";

// A closed square loop of side 2 at (x, y).
std::string Loop(double x, double y) {
    // p builds one point row with loop 0 and angle 0. FloatToStr runs after the fixture has set
    // the separator to '.', so the numbers are written with dots.
    auto p = [](double a, double b) { return "0 " + FloatToStr(a) + " " + FloatToStr(b) + " 0\n"; };
    // Five rows close the square. For example, Loop(1, 1) gives (1,1), (3,1), (3,3), (1,3), (1,1).
    return p(x, y) + p(x + 2, y) + p(x + 2, y + 2) + p(x, y + 2) + p(x, y);
}

// Every section is owned by ECAD. An empty headerLine writes no line at all, as VIA_KEEPOUT needs.
// For example, Section("ROUTE_KEEPOUT", "TOP", 10, 10) gives ".ROUTE_KEEPOUT ECAD", "TOP", the
// loop at (10,10), then ".END_ROUTE_KEEPOUT".
std::string Section(const std::string& kind, const std::string& headerLine, double x, double y) {
    return "." + kind + " ECAD\n" + (headerLine.empty() ? "" : headerLine + "\n") + Loop(x, y) + ".END_" +
           kind + "\n";
}

// Every kind of keep-out and outline, OTHER_OUTLINE sections named TopOverlay, Pads_Top and
// Board2 in that order, and holes of several classes.
std::string FullBoard() {
    // Each section gets its own x offset so no two loops overlap. The holes are: plated and
    // non-plated 3.2 mounting holes, plated pins of 1.0 and 0.8, plated and non-plated 0.3 vias, a
    // 2.0 non-plated other hole, and a 2.5 plated tooling hole.
    return std::string(kHeader) + Section("OTHER_OUTLINE", "TopOverlay 0.1 TOP", 1, 1) +
           Section("OTHER_OUTLINE", "Pads_Top 0.1 TOP", 5, 1) +
           Section("OTHER_OUTLINE", "Board2 0.5 BOTTOM", 9, 1) + Section("ROUTE_KEEPOUT", "TOP", 10, 10) +
           Section("ROUTE_KEEPOUT", "BOTTOM", 14, 10) + Section("VIA_KEEPOUT", "", 18, 10) +
           Section("PLACE_KEEPOUT", "BOTH 2.0", 22, 10) + Section("ROUTE_OUTLINE", "INNER", 26, 10) +
           Section("PLACE_OUTLINE", "TOP 3.0", 30, 10) + Section("PLACE_REGION", "BOTTOM Grp1", 34, 10) +
           ".DRILLED_HOLES\n"
           "3.2 5.0 5.0 PTH BOARD MTG ECAD\n"
           "3.2 95.0 5.0 NPTH BOARD MTG UNOWNED\n"
           "1.0 22.0 22.0 PTH U2 PIN ECAD\n"
           "0.8 26.0 22.0 PTH U2 PIN ECAD\n"
           "0.3 50.0 50.0 PTH BOARD VIA ECAD\n"
           "0.3 52.0 50.0 NPTH BOARD VIA ECAD\n"
           "2.0 60.0 10.0 NPTH BOARD OTHER ECAD\n"
           "2.5 70.0 10.0 PTH BOARD TOOL ECAD\n"
           ".END_DRILLED_HOLES\n";
}

// Separator is the first member, so the decimal point is fixed before anything else is built. Form
// is the last member, so it is destroyed first, while Reg and the hive still exist.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reg.SetKey("Vornix\\IDF");
        // The key is set before the form is built, so the form reads its settings from it.
        Form = NewImportForm(Reg);
    }

    // Runs the show sequence on a board written with this text.
    void ShowBoard(const std::string& text, const std::string& name = "opts.emn") {
        const std::string path = Dir.Write(name, text);
        // The scripted open-file prompt answers with the written path. A failed ASSERT returns
        // only from this helper.
        Prompts->ExpectOpenFile(path);
        Form->ImportFormShow(Form.get());
        ASSERT_TRUE(Form->ImportButton->isEnabled());
    }

    // Replaces the model by one read from another board, and repeats the checks of loading.
    void ReadOtherBoard(const std::string& text) {
        const std::string path = Dir.Write("other.emn", text);
        // The old model is destroyed when the unique_ptr is reassigned. Units are set before
        // opening, matching the centimetres the tests expect from the show sequence (for example,
        // 2.000 mm reads back as 0.2).
        Form->FImportIDF = std::make_unique<TIdfFile>();
        Form->FImportIDF->FOutputUnits = utCM;
        ASSERT_TRUE(Form->FImportIDF->OpenIDFfilesNoDialogue(path));
        Form->CheckForSpecialPcbOutlineSections();
        Form->CheckForDrilledHoles();
        Form->ReportOnFilteredHoles();
        Form->CheckForIdfKeepoutsAndOutlines();
    }

    // This is an exact-line match, true if the line appears at least once.
    bool SummaryHas(const std::string& line) { return Form->FImportIDF->SummaryLog().IndexOf(line) >= 0; }
    // Counts exact matches, so a test can prove a summary block was not appended a second time.
    int SummaryCount(const std::string& line) {
        int n = 0;
        const TSearchStringList& log = Form->FImportIDF->SummaryLog();
        for (int i = 0; i < log.Count(); ++i)
            n += log[i] == line;
        return n;
    }

    void SetFilter(bool greaterThan, const std::string& size) {
        (greaterThan ? Form->GreaterThanRb : Form->LessThanRB)->setChecked(true);
        Form->HoleFilterSizeEdit->setText(QString::fromStdString(size));
        Form->HoleFilterCb->setChecked(true);
    }

    // Labels are collected in class index order, so expected vectors must follow that order. A box
    // counts by TIdfImportFormV4::OwnEnabled.
    std::vector<std::string> EnabledClassBoxes() {
        std::vector<std::string> names;
        for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
            if (TIdfImportFormV4::OwnEnabled(Form->HoleClassBox(c)))
                names.push_back(Form->HoleClassBox(c)->text().toStdString());
        return names;
    }

    // With '.' as the separator, texts such as "1.0" parse as numbers.
    ScopedDecimalSeparator Separator{'.'};
    TempHive Hive;
    TempDir Dir;
    ScopedPrompts Prompts;
    TGetInfoFromRegistry Reg;
    TDialogPtr Form;
};

} // namespace

TEST_F(OptionsTest, PcbFeatureOutlinesShowTheirBoxes) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    EXPECT_FALSE(f.DoOverlays->isHidden());
    EXPECT_FALSE(f.DoPads->isHidden());
    EXPECT_FALSE(f.CopperGroupBox->isHidden());
    EXPECT_FALSE(f.CopperThickness->isHidden());
    // FullBoard has no section for vias, tracks or polygons, so those boxes stay hidden and
    // FWeHaveVias is false.
    EXPECT_TRUE(f.DoVias->isHidden());
    EXPECT_TRUE(f.DoTracks->isHidden());
    EXPECT_TRUE(f.DoPolygons->isHidden());
    EXPECT_TRUE(f.FWeHaveOverLays && f.FWeHavePads && f.FWeHaveSpecialOutlines &&
                f.FWeHaveUnknownOtherOutLine);
    EXPECT_FALSE(f.FWeHaveVias);
    // The first OTHER_OUTLINE is an overlay: no "Other" box.
    EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(f.OtherOutlineCB));

    // A board without OTHER_OUTLINE sections hides the group and clears the flags again.
    ReadOtherBoard(kHeader);
    // Reading kHeader alone reruns the checks. The pad and outline flags are cleared rather than
    // kept from the previous board.
    EXPECT_TRUE(f.CopperGroupBox->isHidden());
    EXPECT_TRUE(f.DoPads->isHidden());
    EXPECT_FALSE(f.FWeHavePads || f.FWeHaveSpecialOutlines || f.FWeHaveUnknownOtherOutLine);
}

TEST_F(OptionsTest, KeepoutAndOutlineBoxesFollowTheSectionsOfEachBoard) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    // These counts follow FullBoard: two route keepouts and three other outlines, with one of
    // every other kind.
    for (const char* line :
         {"Route Outlines : 1", "Place Outlines : 1", "Route Keepouts : 2", "Via Keepouts : 1",
          "Place Keepouts : 1", "Place Regions : 1", "Other Outlines : 3"})
        EXPECT_TRUE(SummaryHas(line)) << line;
    // Every box is checked here so the next board can show that boxes for absent sections lose
    // their check.
    for (QCheckBox* box : {f.RouteOutlineCB, f.PlaceOutlineCB, f.PlaceRegionCB, f.RouteKeepoutCB,
                           f.PlaceKeepoutCB, f.ViaKeepoutCB}) {
        EXPECT_TRUE(TIdfImportFormV4::OwnEnabled(box)) << box->text().toStdString();
        box->setChecked(true);
    }
    EXPECT_TRUE(f.OutlineGroup->isEnabled());
    EXPECT_TRUE(f.KeepoutGroup->isEnabled());

    // Two PLACE_KEEPOUT sections and nothing else: counted from zero, one box left.
    ReadOtherBoard(std::string(kHeader) + Section("PLACE_KEEPOUT", "TOP 1.0", 10, 10) +
                   Section("PLACE_KEEPOUT", "BOTTOM 1.0", 20, 10));
    // The counts start again from zero for the new board: 2 place keepouts, and 0 for everything
    // FullBoard had.
    EXPECT_EQ(f.FPLACE_KEEPOUTCount, 2);
    EXPECT_EQ(f.FROUTE_KEEPOUTCount, 0);
    EXPECT_EQ(f.FOtherOutlineCount, 0);
    EXPECT_TRUE(SummaryHas("Place Keepouts : 2"));
    EXPECT_FALSE(SummaryHas("Route Keepouts : 2"));
    EXPECT_TRUE(TIdfImportFormV4::OwnEnabled(f.PlaceKeepoutCB));
    EXPECT_TRUE(f.PlaceKeepoutCB->isChecked());
    EXPECT_TRUE(f.KeepoutGroup->isEnabled());
    // With no outline sections the whole outline group is disabled, while the keepout group stays
    // enabled.
    EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(f.OutlineGroup));
    for (QCheckBox* box : {f.RouteOutlineCB, f.PlaceOutlineCB, f.PlaceRegionCB, f.OtherOutlineCB,
                           f.RouteKeepoutCB, f.ViaKeepoutCB}) {
        EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(box)) << box->text().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    }
}

TEST_F(OptionsTest, SuppressPlaceFeaturesFollowsTheBoxesThatCount) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    // Suppress is enabled only while a box that counts is checked. Unchecking the last one
    // disables it again.
    EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(f.SuppressPlaceFeatures));
    f.PlaceRegionCB->setChecked(true); // Place Region does not count
    EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(f.SuppressPlaceFeatures));
    f.RouteOutlineCB->setChecked(true);
    EXPECT_TRUE(TIdfImportFormV4::OwnEnabled(f.SuppressPlaceFeatures));
    EXPECT_TRUE(TIdfImportFormV4::OwnEnabled(f.SuppressGroupBox));
    f.RouteOutlineCB->setChecked(false);
    EXPECT_FALSE(TIdfImportFormV4::OwnEnabled(f.SuppressPlaceFeatures));
}

TEST_F(OptionsTest, HoleClassBoxesCountsAndAllNone) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    // The NPTH via is in no class; the classes present are enabled.
    EXPECT_EQ(EnabledClassBoxes(), (std::vector<std::string>{"Plated MTG", "Non Plated MTG", "Plated Pin",
                                                             "Via", "Plated Tooling", "Non Plated Other"}));
    EXPECT_EQ(f.PlatedMtgCount(), 1);
    EXPECT_EQ(f.PlatedPinCount(), 2);
    EXPECT_EQ(f.ViaCount(), 2); // the via counter takes every via, plated or not
    EXPECT_EQ(f.NonPlatedOtherCount(), 1);
    // A tooltip shows the class count as text, here the 2 plated pins.
    EXPECT_EQ(f.PlatedPinCB->toolTip().toStdString(), "2");

    // All checks only the enabled boxes and leaves disabled ones unchecked. None clears every box.
    f.AllHolesCbButtonClick(nullptr);
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c) {
        QCheckBox* box = f.HoleClassBox(c);
        EXPECT_EQ(box->isChecked(), TIdfImportFormV4::OwnEnabled(box)) << box->text().toStdString();
    }
    f.NoneHolesCbButtonClick(nullptr);
    for (int c = 0; c < OptionsRules::HoleClassCount; ++c)
        EXPECT_FALSE(f.HoleClassBox(c)->isChecked());
}

TEST_F(OptionsTest, HoleFilterEnablesPassingClassesAndSummarisesThem) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    f.AllHolesCbButtonClick(nullptr);
    // ">=" 1.0 mm keeps holes up to 1.0 mm: pins (1.0 and 0.8) and the via.
    SetFilter(true, "1.0");
    // Holes up to 1.0 pass: both pins and the 0.3 plated via. Mounting, tooling and other are
    // larger, so their boxes are disabled.
    EXPECT_EQ(EnabledClassBoxes(), (std::vector<std::string>{"Plated Pin", "Via"}));
    EXPECT_FALSE(f.PlatedMountingCB->isChecked()); // disabled boxes lose their check
    EXPECT_TRUE(f.PlatedPinCB->isChecked());
    EXPECT_EQ(f.FPlatedPinFilteredCount, 2);
    // The filtered via count is 1 although ViaCount is 2, because only the plated via is counted
    // here.
    EXPECT_EQ(f.FViaFilteredCount, 1);
    EXPECT_EQ(f.FPlatedMhFilteredCount, 0);
    EXPECT_TRUE(SummaryHas("Hole Filter Summary"));
    EXPECT_TRUE(SummaryHas("Plated Pins:\t\t2"));
    // Classes with no passing hole get no summary line.
    EXPECT_FALSE(SummaryHas("Plated Mounting: \t0"));
    EXPECT_EQ(f.PlatedPinCB->toolTip().toStdString(), "2");

    // "<=" keeps its own size; 2.0 mm leaves the other hole (2.0) plus tooling and mounting.
    f.LessThanRB->setChecked(true);
    // Each radio button keeps its own size. Switching shows the "<=" size, 100, and switching back
    // restores "1.0".
    EXPECT_EQ(f.HoleFilterSizeEdit->text().toStdString(), "100");
    // "<=" 2.0 keeps holes from 2.0 up, boundary included: both 3.2 mounting holes, the 2.5
    // tooling hole and the 2.0 other hole.
    f.HoleFilterSizeEdit->setText("2.0");
    EXPECT_EQ(EnabledClassBoxes(), (std::vector<std::string>{"Plated MTG", "Non Plated MTG", "Plated Tooling",
                                                             "Non Plated Other"}));
    f.GreaterThanRb->setChecked(true);
    EXPECT_EQ(f.HoleFilterSizeEdit->text().toStdString(), "1.0");
    EXPECT_EQ(f.FHoleFilterLessThanVal, "2.0");

    // Off again: the counts describe no filter, the summary is not repeated.
    const int summaries = SummaryCount("Hole Filter Summary");
    // Turning the filter off resets the filtered counts to 0, disables the size edit and
    // re-enables all six boxes. Logging then adds no new summary.
    f.HoleFilterCb->setChecked(false);
    EXPECT_FALSE(f.HoleFilterSizeEdit->isEnabled());
    EXPECT_EQ(EnabledClassBoxes().size(), 6u);
    EXPECT_EQ(f.FPlatedPinFilteredCount, 0);
    f.AddHoleFilterDataToLog();
    EXPECT_EQ(SummaryCount("Hole Filter Summary"), summaries);
}

TEST_F(OptionsTest, OnlyNonPlatedOtherHolesPassTheFilter) {
    ShowBoard(std::string(kHeader) + ".DRILLED_HOLES\n"
                                     "1.0 22.0 22.0 PTH U2 PIN ECAD\n"
                                     "0.3 50.0 50.0 PTH BOARD VIA ECAD\n"
                                     "2.0 60.0 10.0 NPTH BOARD OTHER ECAD\n"
                                     "2.2 62.0 10.0 NPTH BOARD OTHER ECAD\n"
                                     ".END_DRILLED_HOLES\n");
    // Only the 2.0 and 2.2 non-plated other holes reach 1.5. The pin and the via are smaller.
    SetFilter(false, "1.5"); // "<=" 1.5 mm: holes from 1.5 mm up
    EXPECT_EQ(EnabledClassBoxes(), (std::vector<std::string>{"Non Plated Other"}));
    const TSearchStringList& log = Form->FImportIDF->SummaryLog();
    // The summary is the last four log lines: a blank line, the heading, one line for the one
    // passing class, and a blank line.
    const int at = log.Count() - 4;
    ASSERT_GE(at, 0);
    EXPECT_EQ(log[at], "");
    EXPECT_EQ(log[at + 1], "Hole Filter Summary");
    EXPECT_EQ(log[at + 2], "Non Plated Other:\t2");
    EXPECT_EQ(log[at + 3], "");
    EXPECT_EQ(Form->NonPlatedOtherCB->toolTip().toStdString(), "2");
}

TEST_F(OptionsTest, FilterSizeThatIsNotANumber) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    SetFilter(true, "1.0");
    ASSERT_EQ(EnabledClassBoxes().size(), 2u);

    // The message is raised as the text changes and is shown as mtInformation.
    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Hole Filter", mtInformation);
    f.HoleFilterSizeEdit->setText("1.0x");
    EXPECT_EQ(f.FHoleFilterGreaterThanVal, "1.0"); // the stored size is kept
    // Whatever the edit shows, a text that is not a number filters nothing.
    f.HoleFilterCbClick(nullptr);
    EXPECT_EQ(EnabledClassBoxes().size(), 6u);
    double size = 0;
    EXPECT_FALSE(f.HoleFilterActive(size));

    // Size 0 and an empty size filter nothing either.
    f.HoleFilterSizeEdit->setText("0");
    EXPECT_EQ(EnabledClassBoxes().size(), 6u);
    f.HoleFilterSizeEdit->setText("");
    // An empty text stores "0" as the ">=" size.
    EXPECT_EQ(f.FHoleFilterGreaterThanVal, "0");
    EXPECT_FALSE(f.HoleFilterActive(size));
}

TEST_F(OptionsTest, BoardThicknessBetweenEditAndModel) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    // The edit shows the 1.6 from kHeader's board outline, with three decimals.
    EXPECT_EQ(f.BrdThicknessEdit->text().toStdString(), "1.600");
    f.BrdThicknessEdit->setText("2.000");
    f.UpdateBoardThickness(true);
    // 2.000 mm is 0.2 cm. It is written both to the model and to the board outline section.
    EXPECT_DOUBLE_EQ(f.FImportIDF->BoardThickness(), 0.2); // centimetres
    EXPECT_DOUBLE_EQ(f.FImportIDF->FindFirstSection(stBOARD_OUTLINE)->Thickness(), 0.2);

    // An empty edit keeps the thickness, silently.
    f.BrdThicknessEdit->setText("");
    f.UpdateBoardThickness(true);
    EXPECT_DOUBLE_EQ(f.FImportIDF->BoardThickness(), 0.2);

    // With the comma as separator a leading comma gets a 0 in front.
    SetDecimalSeparator(',');
    f.BrdThicknessEdit->setText(",5");
    // The leading-zero fix is applied as the text is set. "0,5" mm then becomes 0.05 cm.
    EXPECT_EQ(f.BrdThicknessEdit->text().toStdString(), "0,5");
    f.UpdateBoardThickness(true);
    EXPECT_DOUBLE_EQ(f.FImportIDF->BoardThickness(), 0.05);

    Prompts->ExpectMessage(mrOk, "Numbers must be entered in field : Copper Thickness");
    // The copper edit prompts as soon as its text stops being a number.
    f.CopperThickness->setText("a");
}

TEST_F(OptionsTest, HoleListsForTheBoardPart) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    f.PlatedPinCB->setChecked(true);
    f.ViaHolesCB->setChecked(true);
    f.NonPlatedOtherCB->setChecked(true);
    // Lists follow the order pins, vias, other, and each takes a colour by prefix key. The via
    // list has 1 hole because only the plated via is used.
    f.NonPlatedToolingCB->setChecked(true); // no such holes: the box is disabled and yields nothing

    TOutlineLists lists(true);
    f.GetDrilledHoleOutlineLists(lists);
    ASSERT_EQ(lists.Count(), 3);
    EXPECT_EQ(lists[0]->ListName, "PlatedPinHoles");
    EXPECT_EQ(lists[0]->Count(), 2);
    EXPECT_EQ(lists[0]->Colour, f.GetPrefixColour("COPPER"));
    EXPECT_EQ(lists[1]->ListName, "ViaHoles");
    EXPECT_EQ(lists[1]->Count(), 1);
    EXPECT_EQ(lists[2]->ListName, "NonPlatedOtherHoles");
    EXPECT_EQ(lists[2]->Colour, f.GetPrefixColour("PCB"));

    // With the filter the lists keep only passing holes (">=" 0.9 mm: the 0.8 mm pin and the via).
    SetFilter(true, "0.9");
    f.PlatedPinCB->setChecked(true);
    TOutlineLists filtered(true);
    f.GetDrilledHoleOutlineLists(filtered);
    ASSERT_EQ(filtered.Count(), 2);
    EXPECT_EQ(filtered[0]->Count(), 1);
    // A 0.8 mm diameter is 0.08 cm, and its radius is 0.04.
    EXPECT_NEAR(filtered[0]->Items(0)->Rad, 0.04, 1e-12);

    // A checked box that is disabled yields no list.
    f.ViaHolesCB->setEnabled(false);
    TOutlineLists fewer(true);
    f.GetDrilledHoleOutlineLists(fewer);
    EXPECT_EQ(fewer.Count(), 1);
}

TEST_F(OptionsTest, FeatureListsForTheBoardPart) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    TOutlineLists none(true);
    // With no box checked no list is built.
    f.GetMiscFeatureOutlineLists(none);
    EXPECT_EQ(none.Count(), 0);

    for (QCheckBox* box : {f.RouteOutlineCB, f.PlaceOutlineCB, f.RouteKeepoutCB, f.ViaKeepoutCB,
                           f.PlaceKeepoutCB, f.PlaceRegionCB})
        box->setChecked(true);
    // This is true for a checked kind and false for OTHER_OUTLINE, whose box is unchecked.
    EXPECT_TRUE(f.DoMiscOutlineSectionCheck(stVIA_KEEPOUT));
    EXPECT_FALSE(f.DoMiscOutlineSectionCheck(stOTHER_OUTLINE));

    TOutlineLists lists(true);
    f.GetMiscFeatureOutlineLists(lists);
    struct Expect {
        const char* Name;
        const char* Attribute;
        double Height;
        bool Top, Single;
        const char* ColourKey;
    } expected[] = {
        {"RouteOutline_1_Inner ", "ROUTE_OUTLINE__Inner |1", 0.0001, true, true, "OUTLINE"},
        {"PlaceOutline_1_Top", "PLACE_OUTLINE__Top|1", 0.3, true, true, "OUTLINE"},
        {"RouteKeepout_1_Top", "ROUTE_KEEPOUT__Top|1", 0.0001, true, true, "KEEPOUT"},
        {"RouteKeepout_2_Bottom", "ROUTE_KEEPOUT__Bottom|2", 0.0001, false, true, "KEEPOUT"},
        {"ViaKeepout_1_Top", "VIA_KEEPOUT__Top|1", 0.0001, true, true, "KEEPOUT"},
        {"PlaceKeepout_1_Both", "PLACE_KEEPOUT__Both|1", 0.2, true, false, "KEEPOUT"},
        {"PlaceRegion_Grp1_Bottom", "PLACE_REGION_Bottom_", -1, false, true, "OUTLINE"},
    };
    ASSERT_EQ(lists.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(expected[i].Name);
        const TBoardOutlineObjectList& l = *lists[i];
        EXPECT_EQ(l.ListName, expected[i].Name);
        EXPECT_EQ(l.AttributeName, expected[i].Attribute);
        // -1: the section's own thickness
        const double height = expected[i].Height >= 0
                                  ? expected[i].Height
                                  : f.FImportIDF->FindFirstSection(stPLACE_REGION)->Thickness();
        EXPECT_NEAR(l.BodyHeight, height, 1e-12);
        EXPECT_EQ(l.Top, expected[i].Top);
        EXPECT_EQ(l.ExtrudeSingleDir, expected[i].Single);
        EXPECT_EQ(l.Colour, f.GetPrefixColour(expected[i].ColourKey));
        // Each five-point closed loop yields 4 items.
        EXPECT_EQ(l.Count(), 4);
    }
    // Building the lists leaves the window title at FStaticCaption.
    EXPECT_EQ(f.windowTitle().toStdString(), f.FStaticCaption);
}

TEST_F(OptionsTest, ErrorLineDoubleClickOpensTheFileTab) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    // The helper selects only the first line, starts on page 5 and returns the page the handler
    // leaves active. A result of 5 therefore means no jump.
    auto doubleClick = [&](const std::string& text) {
        f.LogMemo->setPlainText(QString::fromStdString(text + "\nsecond line"));
        QTextCursor c = f.LogMemo->textCursor();
        c.setPosition(0);
        c.setPosition(static_cast<int>(text.size()), QTextCursor::KeepAnchor);
        f.LogMemo->setTextCursor(c);
        f.SetActivePage(5);
        f.LogMemoDblClick(f.LogMemo);
        return f.ActivePageIndex();
    };
    f.SummaryRadioButton->setChecked(true);
    EXPECT_EQ(doubleClick("ELECTRICAL> Line:12"), 5); // only the Error view navigates
    f.ErrorRadioButton->setChecked(true);
    // In the Error view, ELECTRICAL lines go to page 7 and BOARD_OUTLINE lines to page 6. A line
    // with no position stays on page 5.
    EXPECT_EQ(doubleClick("ELECTRICAL> Line:12"), 7);
    EXPECT_EQ(doubleClick("BOARD_OUTLINE> Line:3"), 6);
    EXPECT_EQ(doubleClick("no position here"), 5);
}

TEST_F(OptionsTest, DecimalPointAndAssemblyPathBoxes) {
    ShowBoard(FullBoard());
    auto& f = *Form;
    f.IgnoreRegionalDecPoint->setChecked(true);
    // The box writes straight into the model, in both directions.
    EXPECT_TRUE(f.FImportIDF->IgnoreRegionalDecPoint());
    f.IgnoreRegionalDecPoint->setChecked(false);
    EXPECT_FALSE(f.FImportIDF->IgnoreRegionalDecPoint());

    // After the show the box is on, which disables the path edit. The edit holds the board's
    // folder, Dir.Path().
    ASSERT_TRUE(f.AssemblyDirCb->isChecked());
    EXPECT_FALSE(f.AssemblyPathEdit->isEnabled());
    f.AssemblyDirCb->setChecked(false);
    EXPECT_TRUE(f.AssemblyPathEdit->isEnabled());
    f.AssemblyDirCb->setChecked(true);
    EXPECT_FALSE(f.AssemblyPathEdit->isEnabled());
    EXPECT_EQ(f.AssemblyPathEdit->text().toStdString(), Dir.Path());
}
