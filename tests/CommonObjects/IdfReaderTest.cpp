// Reading whole fixture boards: sections, records, counts and the exact log
// lines the reader writes.
#include <gtest/gtest.h>

#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// Turns a string list into a vector, so a mismatch prints every line of both sides.
std::vector<std::string> Lines(const TStringList& list) {
    return list.ToVector();
}

// True when the list has a line exactly equal to the text.
bool HasLine(const TStringList& list, const std::string& line) {
    return list.IndexOf(line) >= 0;
}

// The unit out parameter is discarded; only the factor is needed.
double ThouToCm() {
    TUnitsType u;
    return IdfUnitFactor("THOU", utCM, u);
}

class Thou3Board : public ::testing::Test {
  protected:
    // Every test in this fixture works in centimetres on the same board and library pair.
    void SetUp() override {
        idf.SetOutputUnits(utCM);
        // The result is kept rather than asserted here, so each test asserts it before reading the
        // model.
        loaded = LoadFixture(idf, "thou3.emn", "thou3.emp");
    }
    // Sections are addressed by their position in file order, as the first test lists them.
    TSection& Sec(int i) { return *idf.SectionList()[i]; }
    TIdfFile idf;
    bool loaded = false;
};

} // namespace

TEST_F(Thou3Board, LoadsEverySectionKindInFileOrder) {
    ASSERT_TRUE(loaded);
    struct Expected {
        TSectionType kind;
        std::string name;
        TOwnerType owner;
        TLayerType layer;
        int records;
    };
    // DRILLED_HOLES, NOTES and PLACEMENT show the name Place_Region_2, from the region read before
    // them. The placement and library sections carry neither owner nor layer.
    const std::vector<Expected> expected = {
        {stHEADER, "My Board.brd", otECAD, ltTOP, 0},
        {stBOARD_OUTLINE, "My Board.brd", otECAD, ltTOP, 7},
        {stROUTE_KEEPOUT, "My Board.brd", otECAD, ltBOTH, 2},
        {stOTHER_OUTLINE, "Logo Area", otMCAD, ltBOTTOM, 4},
        {stROUTE_OUTLINE, "Logo Area", otECAD, ltALL, 4},
        {stPLACE_OUTLINE, "Logo Area", otMCAD, ltTOP, 4},
        {stVIA_KEEPOUT, "Logo Area", otECAD, ltTOP, 4},
        {stPLACE_KEEPOUT, "Logo Area", otMCAD, ltBOTTOM, 4},
        {stPLACE_REGION, "Place_Region_1", otUNOWNED, ltTOP, 4},
        {stPLACE_REGION, "Power Group", otUNOWNED, ltBOTTOM, 4},
        {stPLACE_REGION, "Place_Region_2", otUNOWNED, ltBOTTOM, 4},
        {stDRILLED_HOLES, "Place_Region_2", otUNOWNED, ltTOP, 4},
        {stNOTES, "Place_Region_2", otUNOWNED, ltTOP, 1},
        {stPLACEMENT, "Place_Region_2", otNONE, ltNONE, 3},
        {stELECTRICAL, "RES_0805", otNONE, ltNONE, 5},
        {stELECTRICAL, "SO 8_narrow", otNONE, ltNONE, 5},
        {stMECHANICAL, "MTG_HOLE", otNONE, ltNONE, 2},
        {stALTIUMBODYELEMENT, "CAP_RADIAL", otNONE, ltNONE, 2},
        {stSTEPMODEL, "CONN_STEP", otNONE, ltNONE, 2},
        {stELECTRICAL, "CYL_INCH", otNONE, ltNONE, 2},
    };
    ASSERT_EQ(idf.SectionList().Count(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("section " + std::to_string(i));
        TSection& s = Sec(static_cast<int>(i));
        EXPECT_EQ(s.SectType(), expected[i].kind);
        EXPECT_EQ(s.GeometryName(), expected[i].name);
        EXPECT_EQ(s.OwnerType(), expected[i].owner);
        EXPECT_EQ(s.LayerType(), expected[i].layer);
        EXPECT_EQ(s.Count(), expected[i].records);
        // The header is not checked for a unit, while every later section is stored in the output
        // unit.
        if (i > 0) {
            EXPECT_EQ(s.Units(), utCM);
        }
    }
}

TEST_F(Thou3Board, ModelFieldsFromHeadersAndCounts) {
    ASSERT_TRUE(loaded);
    const double f = ThouToCm();
    // This is the exact double of the thou-to-centimetre factor. The checks below multiply it, so
    // they must match bit for bit.
    EXPECT_EQ(f, 0.0025399999999999997);
    EXPECT_EQ(idf.BrdFileVersion(), 3);
    EXPECT_EQ(idf.LibFileVersion(), 3);
    EXPECT_EQ(idf.IdfBoardName(), "My Board.brd");
    EXPECT_EQ(idf.IDFBoardUnits(), "THOU");
    EXPECT_EQ(idf.Source(), "Test Exporter 1.0");
    EXPECT_EQ(idf.BrdCreated(), "2026/01/02.03:04:05");
    EXPECT_EQ(idf.FileCreated(), "2026/01/02.03:04:05");
    EXPECT_EQ(idf.BrdRelease(), "2");
    EXPECT_EQ(idf.LibCreated(), "2026/01/02.03:04:06");
    EXPECT_EQ(idf.LibRelease(), "3");
    EXPECT_EQ(idf.IDFLibraryName(), "Test Exporter 1.0");
    EXPECT_FALSE(idf.IsPanelFile());
    // The board thickness is 62 thou times f.
    EXPECT_EQ(idf.BoardThickness(), 62.0 * f);
    // Part and hole counts come back as text.
    EXPECT_EQ(idf.PartsOnPCB(), "3");
    EXPECT_EQ(idf.DrilledHolesInPCB(), "4");
    // The board has three electrical parts, one mechanical part, one body element and one STEP
    // model.
    EXPECT_EQ(idf.ElecPartCount(), 3);
    EXPECT_EQ(idf.MechPartCount(), 1);
    EXPECT_EQ(idf.AltiumBodyCount(), 1);
    EXPECT_EQ(idf.FStepModelCount, 1);
}

TEST_F(Thou3Board, OutlineRecordsAreScaledIntoTheOutputUnit) {
    ASSERT_TRUE(loaded);
    const double f = ThouToCm();
    TSection& board = Sec(1);
    EXPECT_EQ(board.Thickness(), 62.0 * f);
    EXPECT_EQ(board.NumLines(), 5); // the first record of a section is no line
    EXPECT_EQ(board.NumCircles(), 1);
    EXPECT_EQ(board.NumLoops(), 2);
    EXPECT_EQ(board[1]->RecType, rtLINE);
    // 4000 thou in centimetres; each record also carries the section's side.
    EXPECT_EQ(board[1]->X, 4000.0 * f);
    EXPECT_EQ(board[1]->Side, ltTOP);
    // The last record is a circle on loop 1, with a radius of 250 thou.
    EXPECT_EQ(board[6]->RecType, rtCIRCLE);
    EXPECT_EQ(board[6]->Loop, 1);
    EXPECT_DOUBLE_EQ(board[6]->Radius, 250.0 * f);

    // A ROUTE_KEEPOUT carries the thickness of the BOARD_OUTLINE before it.
    EXPECT_EQ(Sec(2).Thickness(), 62.0 * f);

    TSection& other = Sec(3);
    EXPECT_EQ(other.Thickness(), 10.0 * f);
    EXPECT_EQ(other.NumArcs(), 1);
    EXPECT_EQ(other.NumLines(), 2);
    // The arc record holds its direction and its origin, and the origin is scaled like any
    // coordinate.
    const TDataRec& arc = *other[2];
    EXPECT_EQ(arc.RecType, rtARC);
    EXPECT_EQ(arc.Direction, 1);
    EXPECT_NEAR(arc.Xorig, 200.0 * f, 1e-12);
    EXPECT_NEAR(arc.Yorig, 200.0 * f, 1e-12);

    // Sec(5) is the place outline, 250 thou high. Sec(7) and Sec(8) below are the place keep-out
    // and the first place region, both written with zero height.
    EXPECT_EQ(Sec(5).Thickness(), 250.0 * f);
    // Zero-height keep-outs and regions apply to every part.
    EXPECT_EQ(Sec(7).Thickness(), 1e-5);
    EXPECT_EQ(Sec(8).Thickness(), 1e-5);
}

TEST_F(Thou3Board, HoleNoteAndPlacementRecords) {
    ASSERT_TRUE(loaded);
    const double f = ThouToCm();
    TSection& holes = Sec(11);
    EXPECT_EQ(holes.NumDrilledHoles(), 4);
    EXPECT_EQ(holes.NumLoops(), 4);
    const TDataRec& h0 = *holes[0];
    EXPECT_EQ(h0.RecType, rtDRILLED_HOLE);
    // The radius is half the 30 thou diameter.
    EXPECT_EQ(h0.Radius, 30.0 * f / 2);
    EXPECT_EQ(h0.X, 1000.0 * f);
    EXPECT_EQ(h0.PlatingStyle, psPTH);
    EXPECT_EQ(h0.AssocPart, apDESIGNATOR);
    EXPECT_EQ(h0.Designator, "U12");
    EXPECT_EQ(h0.HoleType, htPIN);
    EXPECT_EQ(h0.HoleOwner, otECAD);
    // The second hole is unplated, belongs to the board with no designator, and is owned by MCAD.
    const TDataRec& h1 = *holes[1];
    EXPECT_EQ(h1.PlatingStyle, psNPTH);
    EXPECT_EQ(h1.AssocPart, apBOARD);
    EXPECT_EQ(h1.Designator, "");
    EXPECT_EQ(h1.HoleType, htMTG);
    EXPECT_EQ(h1.HoleOwner, otMCAD);
    const TDataRec& h2 = *holes[2];
    EXPECT_EQ(h2.Designator, "J 1");
    EXPECT_EQ(h2.HoleType, htOTHER);
    // A hole type outside the fixed kinds reads as htOTHER, and the file's word is kept in
    // UserHoleType.
    EXPECT_EQ(h2.UserHoleType, "SLOT_ROUTED_");
    const TDataRec& h3 = *holes[3];
    EXPECT_EQ(h3.AssocPart, apNOREFDES);
    EXPECT_EQ(h3.HoleType, htVIA);
    EXPECT_EQ(h3.HoleOwner, otUNOWNED);

    const TDataRec& note = *Sec(12)[0];
    EXPECT_EQ(note.RecType, rtNOTE);
    // The note text keeps its comma.
    EXPECT_EQ(note.Designator, "Test note, with comma");
    // Text height and length are scaled like coordinates.
    EXPECT_EQ(note.TextHeight, 50.0 * f);
    EXPECT_EQ(note.TextLength, 800.0 * f);

    TSection& place = Sec(13);
    EXPECT_EQ(place.NumPlacements(), 3);
    const TDataRec& r1 = *place[0];
    EXPECT_EQ(r1.RecType, rtPLACEMENT);
    EXPECT_EQ(r1.PackageName, "RES_0805");
    EXPECT_EQ(r1.PartNo, "10k 1%");
    EXPECT_EQ(r1.RefDesignator, apDESIGNATOR);
    EXPECT_EQ(r1.Designator, "R1");
    // The exact double of 1000 times f.
    EXPECT_EQ(r1.X, 2.5399999999999996); // 1000 thou in centimetres
    EXPECT_EQ(r1.Y, 2000.0 * f);
    EXPECT_EQ(r1.Offset, 0.0);
    EXPECT_EQ(r1.Rotation, 90.0);
    EXPECT_EQ(r1.Side, ltTOP);
    EXPECT_EQ(r1.Status, otPLACED);
    const TDataRec& u12 = *place[1];
    EXPECT_EQ(u12.PackageName, "SO 8_narrow"); // the slash cannot be in a file name
    EXPECT_EQ(u12.Offset, 5.0 * f);
    EXPECT_EQ(u12.Rotation, -90.0); // as written, not folded
    EXPECT_EQ(u12.Side, ltBOTTOM);
    EXPECT_EQ(u12.Status, otECAD);
    const TDataRec& mtg = *place[2];
    // The mechanical placement has the part number UNKNOWN, belongs to the board, and carries the
    // status MCAD.
    EXPECT_EQ(mtg.PartNo, "UNKNOWN");
    EXPECT_EQ(mtg.RefDesignator, apBOARD);
    EXPECT_EQ(mtg.Designator, "BOARD");
    EXPECT_EQ(mtg.Status, otMCAD);
}

TEST_F(Thou3Board, LibraryEntries) {
    ASSERT_TRUE(loaded);
    const double f = ThouToCm();
    TSection& res = Sec(14);
    EXPECT_EQ(res.PartNumber(), "10k 1%");
    // Each library entry has its own unit. RES_0805 is in millimetres, so its coordinate 1.0
    // becomes 0.1 cm, while the next entry's height is in thou.
    EXPECT_DOUBLE_EQ(res.Thickness(), 0.06);
    // The entry's single PROP line is kept as a raw text line.
    ASSERT_EQ(res.Properties()->Count(), 1);
    EXPECT_EQ((*res.Properties())[0], "PROP,VALUE,10k");
    EXPECT_EQ(res[1]->X, 1.0 * 0.1);
    EXPECT_EQ(Sec(15).Thickness(), 68.0 * f);
    // A height below 5e-5 reads as 0.
    EXPECT_EQ(Sec(16).Thickness(), 0.0);
    // A mechanical entry with a height below the limit also reads its part number as UNKNOWN.
    EXPECT_EQ(Sec(16).PartNumber(), "UNKNOWN");

    TSection& body = Sec(17);
    // The body-element entry keeps its height, offset, colour and cylinder data text.
    EXPECT_DOUBLE_EQ(body.Thickness(), 1.1);
    EXPECT_DOUBLE_EQ(body.Offset(), 0.05);
    EXPECT_EQ(body.BodyColour(), 255);
    EXPECT_EQ(body.CylOrSphereData(), "90|0|XY");

    TSection& step = Sec(18);
    // The STEP entry keeps its X, Y and Z offsets and its Z rotation.
    EXPECT_EQ(step.Xoffset(), 1.0);
    EXPECT_EQ(step.Yoffset(), 2.0);
    EXPECT_EQ(step.Zoffset(), 0.5);
    EXPECT_EQ(step.ZRot(), 90.0);
    EXPECT_EQ(step[0]->RecType, rtSTEPLINE);
    // Each STEP text line is one record holding the line, quotes included.
    EXPECT_EQ(step[0]->Designator, "\"ISO-10303-21;\"");

    // A library unit other than MM, THOU and TNM has the file factor 1.0
    // (taken as metres), then the output unit's factor.
    EXPECT_EQ(Sec(19).Thickness(), 0.25 * 100);
    // A radius of 0.1 metres is 10 centimetres.
    EXPECT_EQ(Sec(19)[1]->Radius, 0.1 * 100);
}

TEST_F(Thou3Board, ErrorWarningAndDetailLogs) {
    ASSERT_TRUE(loaded);
    // A library line with five fields where four belong is logged, with its file line and its
    // text, while the load still succeeds.
    EXPECT_EQ(Lines(idf.ErrorLog()),
              (std::vector<std::string>{
                  "Library File Line: 26 > Incorrect number of fields (should be 4 - there are 5)",
                  "            BAD_ENTRY,PN,MM,1.0,extra"}));
    EXPECT_EQ(Lines(idf.WarningLog()),
              (std::vector<std::string>{
                  "Library file : MECHANICAL | Package Name: MTG_HOLE>Line:21 thickness is zero"}));

    // The detail log opens with the zero-thickness notices, in file order.
    const std::vector<std::string> detail = Lines(idf.VerifyLog());
    ASSERT_GT(detail.size(), 30u);
    EXPECT_EQ(detail[0], "PLACE_KEEPOUT>Line:47 thickness is zero, applies to all Parts");
    EXPECT_EQ(detail[1], "PLACE_REGION>Line:54 thickness is zero, applies to all Parts");
    // The summary follows, then every section's own log behind a rule.
    const int rule = idf.VerifyLog().IndexOf("-----------------------------------");
    ASSERT_GT(rule, 0);
    // The board block follows. 62 thou is 0.15748 cm, printed with three decimals as 0.157, and
    // the block reports its five lines, no arcs and one circle.
    EXPECT_EQ(std::vector<std::string>(detail.begin() + rule, detail.begin() + rule + 8),
              (std::vector<std::string>{"-----------------------------------", "BOARD_OUTLINE",
                                        "Name:        \t\tMy Board.brd", "Owner:       \t\tECAD",
                                        "Thickness:\t\t0.157", "Lines:       \t\t5", "Arcs:        \t\t0",
                                        "Circles:     \t\t1"}));
    // 250 thou is 0.635 cm, the height the place outline was read with.
    EXPECT_TRUE(HasLine(idf.VerifyLog(), "Height: \t\t0.635cm"));
    EXPECT_TRUE(HasLine(idf.VerifyLog(), "Group:  \t\tPower Group"));
    EXPECT_TRUE(HasLine(idf.VerifyLog(), "Drilled holes:   \t4"));
    EXPECT_TRUE(HasLine(idf.VerifyLog(), "Input:   \t\tNONE"));
    // The RES_0805 height of 0.06 cm, printed with three decimals.
    EXPECT_TRUE(HasLine(idf.VerifyLog(), "Height   \t\t0.060cm"));

    // The electrical entry's log ends with its PROP lines.
    const std::vector<std::string> resLog = Lines(*Sec(14).Log());
    // A section's own log starts with PART, and its PROP lines follow the type line at the end.
    EXPECT_EQ(resLog.front(), "PART");
    EXPECT_EQ(resLog.back(), "PROP,VALUE,10k");
    EXPECT_EQ(resLog[resLog.size() - 2], "Type:    \t\tELECTRICAL");
}

TEST_F(Thou3Board, SummaryLog) {
    ASSERT_TRUE(loaded);
    const std::vector<std::string> s = Lines(idf.SummaryLog());
    // A title line followed by fourteen value lines.
    ASSERT_EQ(s.size(), 15u);
    // Only the start of the title is checked.
    EXPECT_EQ(s[0].rfind("IDF Import Log \t\t", 0), 0u);
    EXPECT_EQ(
        std::vector<std::string>(s.begin() + 1, s.end()),
        (std::vector<std::string>{
            "Board File:    \t\t" + IdfFixture("thou3.emn"), "Lib File:      \t\t" + IdfFixture("thou3.emp"),
            "Board Units:   \t\tTHOU", "Board IDF Ver:\t\t3.0", "Board Source:  \t\tTest Exporter 1.0",
            "Board Created: \t\t2026/01/02.03:04:05", "Board Release: \t\t2", "Target Units: \t\tCM",
            "Drilled Holes: \t\t4", "Parts:         \t\t3", "Elec Parts\t\t3", "Mech Parts\t\t1",
            "Altium Body Parts\t1", "Step Models\t\t1"}));
}

TEST_F(Thou3Board, StatusLogTrailsThePosition) {
    ASSERT_TRUE(loaded);
    const TSearchStringList& status = idf.StatusLog();
    // The status log records each loading stage and, for each section, how far reading got.
    EXPECT_EQ(status[0], "LoadFiles");
    EXPECT_EQ(status[1], "LoadSections");
    EXPECT_EQ(status[2], "HEADER>Line:1");
    EXPECT_EQ(status[3], "BOARD_OUTLINE>Line:5");
    EXPECT_EQ(status[4], "BOARD_OUTLINE> Line:7");
    // Library sections are tagged with the library file, their kind and their package name.
    EXPECT_TRUE(HasLine(status, "Library file : ELECTRICAL | Package Name: RES_0805>Line:4"));
    EXPECT_TRUE(HasLine(status, "Library file : ALTIUMBODYELEMENT | Package Name: CAP_RADIAL>Line:31"));
    EXPECT_TRUE(HasLine(status, "STEPMODEL>Line:36"));
}

TEST(IdfReader, Idf2BoardInMillimetres) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "mm2.emn", "mm2.emp"));
    EXPECT_TRUE(idf.ErrorLog().IsEmpty()) << idf.ErrorLog().Text();
    EXPECT_EQ(idf.BrdFileVersion(), 2);
    EXPECT_EQ(idf.LibFileVersion(), 2);
    EXPECT_EQ(idf.IdfBoardName(), "simple_board"); // folder part dropped

    TSection* board = idf.FindFirstSection(stBOARD_OUTLINE);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->OwnerType(), otUNOWNED); // IDF 2 has no owner word
    EXPECT_EQ(board->Thickness(), 1.6);
    TSection* keepout = idf.FindFirstSection(stROUTE_KEEPOUT);
    ASSERT_NE(keepout, nullptr);
    EXPECT_EQ(keepout->LayerType(), ltBOTTOM);
    // The route keep-out takes the board's thickness of 1.6.
    EXPECT_EQ(keepout->Thickness(), 1.6);
    TSection* placeOutline = idf.FindFirstSection(stPLACE_OUTLINE);
    ASSERT_NE(placeOutline, nullptr);
    EXPECT_EQ(placeOutline->Count(), 4); // records start right after the keyword
    EXPECT_EQ(placeOutline->Thickness(), 1.6);
    TSection* placeKeepout = idf.FindFirstSection(stPLACE_KEEPOUT);
    ASSERT_NE(placeKeepout, nullptr);
    // The place keep-out and the place region both read a height of 5.0.
    EXPECT_EQ(placeKeepout->Thickness(), 5.0);
    TSection* region = idf.FindFirstSection(stPLACE_REGION);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Thickness(), 5.0);
    EXPECT_EQ(region->GeometryName(), "Place_Region_1");

    TSection* holes = idf.FindFirstSection(stDRILLED_HOLES);
    ASSERT_NE(holes, nullptr);
    ASSERT_EQ(holes->Count(), 2);
    // In millimetres the hole radius is 0.4. IDF 2 hole records carry no owner, so the owner is
    // unowned.
    EXPECT_EQ((*holes)[0]->Radius, 0.4);
    EXPECT_EQ((*holes)[0]->Designator, "U1");
    EXPECT_EQ((*holes)[0]->HoleType, htPIN);
    EXPECT_EQ((*holes)[0]->HoleOwner, otUNOWNED);
    EXPECT_EQ((*holes)[1]->AssocPart, apBOARD);

    TSection* place = idf.FindFirstSection(stPLACEMENT);
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->Count(), 2);
    EXPECT_EQ((*place)[0]->Rotation, 45.0);
    EXPECT_EQ((*place)[0]->Offset, 0.0);
    // IDF 2 placements keep their PLACED and UNPLACED status words.
    EXPECT_EQ((*place)[0]->Status, otPLACED);
    EXPECT_EQ((*place)[1]->Side, ltBOTTOM);
    EXPECT_EQ((*place)[1]->Status, otUNPLACED);

    TSection* dip = idf.FindFirstSection(stELECTRICAL);
    ASSERT_NE(dip, nullptr);
    // Loop labels starting at 1 are renumbered from 0.
    EXPECT_EQ((*dip)[0]->Loop, 0);
    EXPECT_EQ(dip->NumLoops(), 1);
    EXPECT_EQ(dip->Thickness(), 4.5);
}

TEST(IdfReader, InchBoardDefaultsToMillimetresWithWarnings) {
    TIdfFile idf;
    // No output unit is set, so coordinates come out in metres.
    ASSERT_TRUE(LoadFixture(idf, "inch3.emn"));
    EXPECT_EQ(
        Lines(idf.WarningLog()),
        (std::vector<std::string>{"The units defined in the Board File Header section are incorrect : INCH",
                                  "They can either be mm or thou", "Defaulting to : mm"}));
    // The board's unit text is replaced by mm.
    EXPECT_EQ(idf.IDFBoardUnits(), "mm");
    TSection* board = idf.FindFirstSection(stBOARD_OUTLINE);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ((*board)[1]->X, 10.0 * 0.001); // read as millimetres into metres
}

TEST(IdfReader, DecimalCommaFileReadsUnderEitherSeparator) {
    // Keeps the separator that was in place when the test started and restores it at the end.
    ScopedDecimalSeparator restore;
    // The same decimal-comma file must read the same under either regional separator.
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        SetDecimalSeparator(separator);
        TIdfFile idf;
        idf.SetOutputUnits(utMM);
        ASSERT_TRUE(LoadFixture(idf, "comma3.emn", "comma3.emp"));
        EXPECT_TRUE(idf.ErrorLog().IsEmpty()) << idf.ErrorLog().Text();
        // Each load puts back the separator it found.
        EXPECT_EQ(DecimalSeparator(), separator); // put back after each file
        EXPECT_EQ(idf.IdfBoardName(), "comma board");
        TSection* board = idf.FindFirstSection(stBOARD_OUTLINE);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->Thickness(), 1.6);
        EXPECT_EQ((*board)[2]->X, 12.5);
        EXPECT_EQ((*board)[2]->Y, 7.25);
        TSection* holes = idf.FindFirstSection(stDRILLED_HOLES);
        ASSERT_NE(holes, nullptr);
        EXPECT_EQ((*holes)[0]->Radius, 0.4);
        TSection* place = idf.FindFirstSection(stPLACEMENT);
        ASSERT_NE(place, nullptr);
        EXPECT_DOUBLE_EQ((*place)[0]->Offset, 0.1);
        EXPECT_EQ((*place)[0]->Rotation, 22.5);
        EXPECT_EQ((*place)[0]->PartNo, "PN 1");
        TSection* body = idf.FindFirstSection(stALTIUMBODYELEMENT);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Thickness(), 2.5);
        EXPECT_EQ(body->Offset(), 0.5);
        EXPECT_EQ(body->BodyColour(), 12345);
        TSection* step = idf.FindFirstSection(stSTEPMODEL);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->Thickness(), 3.5);
        EXPECT_EQ(step->Xoffset(), 0.5);
        EXPECT_EQ(step->Yoffset(), 1.5);
        EXPECT_EQ(step->Zoffset(), 0.25);
        EXPECT_EQ(step->ZRot(), 90.0);
    }
}

TEST(IdfReader, ForcedDotStaysAfterTheLoad) {
    ScopedDecimalSeparator restore;
    SetDecimalSeparator(',');
    TIdfFile idf;
    // Asks the model to use a dot regardless of the regional separator.
    idf.SetIgnoreRegionalDecPoint(true);
    idf.SetDecimalSep(); // what the dialog does before a load
    ASSERT_TRUE(LoadFixture(idf, "comma3.emn", "comma3.emp"));
    // Unlike the previous test, the forced dot remains after the load.
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(idf.DecimalSepStr(), "Dot - Regional Setting Ignored");
}

TEST(IdfReader, BadRecordsAreDroppedAndReportedWhileTheLoadGoesOn) {
    TIdfFile idf;
    idf.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(idf, "bad3.emn"));
    // Each bad record is logged with its section, file line and cause, and reading goes on.
    EXPECT_EQ(Lines(idf.ErrorLog()),
              (std::vector<std::string>{
                  "BOARD_OUTLINE> Line:8 incorrect number of fields (should be 4) | 0,10.0,0.0",
                  "Exception : OTHER_OUTLINE> Line:15 creating Other Outline section : circle_first | List "
                  "index out of "
                  "bounds (-1)",
                  "Exception : OTHER_OUTLINE> Line:20 creating Other Outline section : bad_number | 'abc' is "
                  "not a valid "
                  "floating point value",
                  "ROUTE_KEEPOUT> Line:27 invalid arc definition | PROP,NAME,x",
                  "PLACE_OUTLINE>Line:39 No Height entry",
                  "DRILLED_HOLES> Line:46 incorrect number of fields | 0.8,1.0,1.0,PTH,U1,PIN",
                  "NOTES> Line:50 incorrect number of fields",
                  "Part Ommitted from Placement Section - incorrect number of fields in first line:",
                  "Line 1: R,R,R,R", "Line 2: 1.0,2.0,0.0,0.0,TOP,PLACED",
                  "Part Ommitted from Placement Section - incorrect number of fields in second line:",
                  "Line 1: C1,CPN,C1", "Line 2: 1.0,2.0,0.0,TOP,PLACED"}));
    // An empty via keep-out is only a warning.
    EXPECT_EQ(Lines(idf.WarningLog()), (std::vector<std::string>{"VIA_KEEPOUT>Line:30 No outline data"}));
    EXPECT_EQ(idf.VerifyLog()[0], "PLACE_KEEPOUT>Line:33 thickness is zero, applies to all Parts");
    EXPECT_EQ(idf.VerifyLog()[1], "PLACE_OUTLINE>Line:39 thickness is zero, no height restriction");

    std::vector<TSectionType> kinds;
    for (const auto& s : idf.SectionList())
        kinds.push_back(s->SectType());
    // The two OTHER_OUTLINE sections whose reading raised an exception are left out. The other
    // sections stay, even the empty ones.
    EXPECT_EQ(kinds, (std::vector<TSectionType>{stHEADER, stBOARD_OUTLINE, stROUTE_KEEPOUT, stVIA_KEEPOUT,
                                                stPLACE_KEEPOUT, stPLACE_OUTLINE, stDRILLED_HOLES, stNOTES,
                                                stPLACEMENT}));
    // The board keeps its four good records, and the route keep-out keeps two.
    EXPECT_EQ(idf.FindFirstSection(stBOARD_OUTLINE)->Count(), 4);
    EXPECT_EQ(idf.FindFirstSection(stROUTE_KEEPOUT)->Count(), 2);
    TSection* via = idf.FindFirstSection(stVIA_KEEPOUT);
    EXPECT_EQ(via->Count(), 0);
    EXPECT_EQ(via->Units(), utMM); // a section without outline data keeps the file's unit
    EXPECT_TRUE(via->Log()->IsEmpty());
    // A missing height leaves the thickness at 0.
    EXPECT_EQ(idf.FindFirstSection(stPLACE_OUTLINE)->Thickness(), 0.0);
    EXPECT_EQ(idf.FindFirstSection(stDRILLED_HOLES)->Count(), 1);
    EXPECT_EQ(idf.FindFirstSection(stNOTES)->Count(), 0);
    TSection* place = idf.FindFirstSection(stPLACEMENT);
    // Of the three placements only U1 remains; both faulty parts are dropped.
    ASSERT_EQ(place->Count(), 1);
    EXPECT_EQ((*place)[0]->Designator, "U1");
}

// Further DRILLED_HOLES and PLACEMENT sections are read into the first of
// their kind, as one section of each: the model holds one of each with every
// record in file order, the summary counts them all once, and each further
// section is named in the warning log.
TEST(IdfReader, RepeatedHoleAndPlacementSectionsAreReadAsOne) {
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    const std::string holes = ".DRILLED_HOLES\n1.0 1.0 1.0 PTH U1 PIN ECAD\n.END_DRILLED_HOLES\n";
    const std::string place = ".PLACEMENT\nR R0805 R1\n1.0 2.0 0.0 0.0 TOP PLACED\n.END_PLACEMENT\n";
    // Holes, placement, holes, placement, placement: two hole records and three placements in all.
    ASSERT_TRUE(LoadTexts(idf, dir, Idf3Header() + holes + place + holes + place + place));

    std::vector<TSectionType> kinds;
    for (const auto& s : idf.SectionList())
        kinds.push_back(s->SectType());
    // Only one section of each kind appears, at the position of the first.
    EXPECT_EQ(kinds, (std::vector<TSectionType>{stHEADER, stDRILLED_HOLES, stPLACEMENT}));
    EXPECT_EQ(idf.FindFirstSection(stDRILLED_HOLES)->Count(), 2);
    EXPECT_EQ(idf.FindFirstSection(stDRILLED_HOLES)->NumDrilledHoles(), 2);
    EXPECT_EQ(idf.FindFirstSection(stDRILLED_HOLES)->NumLoops(), 2);
    EXPECT_EQ(idf.FindFirstSection(stPLACEMENT)->Count(), 3);
    EXPECT_EQ(idf.FindFirstSection(stPLACEMENT)->NumPlacements(), 3);
    EXPECT_EQ(idf.DrilledHolesInPCB(), "2");
    EXPECT_EQ(idf.PartsOnPCB(), "3");
    const std::vector<std::string> summary = Lines(idf.SummaryLog());
    // Each total appears once, with the merged count.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), "Drilled Holes: \t\t2"), 1);
    EXPECT_EQ(std::count(summary.begin(), summary.end(), "Parts:         \t\t3"), 1);
    EXPECT_EQ(std::count_if(
                  summary.begin(), summary.end(),
                  [](const std::string& l) { return l.starts_with("Parts:") || l.starts_with("Drilled"); }),
              2);
    // Each further section is logged with the file line it starts on.
    EXPECT_EQ(Lines(idf.WarningLog()),
              (std::vector<std::string>{"Further DRILLED_HOLES section read as part of the first : Line:12",
                                        "Further PLACEMENT section read as part of the first : Line:15",
                                        "Further PLACEMENT section read as part of the first : Line:19"}));
}

TEST(IdfReader, MissingSectionEndEndsTheLoadKeepingWhatWasRead) {
    TIdfFile idf;
    // A section without its end ends the whole load, which then returns false.
    EXPECT_FALSE(LoadFixture(idf, "noend3.emn"));
    EXPECT_EQ(Lines(idf.ErrorLog()),
              (std::vector<std::string>{"Exception : DRILLED_HOLES>Line:12 | Section end not found!"}));
    // The header and board outline read before that point stay; the unfinished DRILLED_HOLES
    // section is not kept.
    ASSERT_EQ(idf.SectionList().Count(), 2);
    EXPECT_EQ(idf.SectionList()[1]->SectType(), stBOARD_OUTLINE);
}

TEST(IdfReader, PanelFile) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "panel3.emn"));
    EXPECT_TRUE(idf.IsPanelFile());
    EXPECT_EQ(idf.IdfBoardName(), "test panel");
    // The last board or panel outline read sets the board thickness.
    EXPECT_EQ(idf.BoardThickness(), 1.6 * 0.001);
    EXPECT_NE(idf.FindFirstSection(stPANEL_OUTLINE), nullptr);
}

namespace {

// A section's header data and records as one line each, for comparing loads.
std::vector<std::string> SectionTexts(TIdfFile& idf) {
    std::vector<std::string> out;
    for (int i = 0; i < idf.SectionList().Count(); ++i) {
        const TSection& s = *idf.SectionList()[i];
        out.push_back(SectionTypeName(s.SectType()) + "|" + s.GeometryName() + "|" + s.PartNumber() + "|" +
                      FloatToStr(s.Thickness()) + "|" + IntToStr(s.Count()));
        for (int k = 0; k < s.Count(); ++k) {
            const TDataRec& r = *s.Items(k);
            out.push_back(" " + RecordTypeName(r.RecType) + "|" + FloatToStr(r.X) + "|" + FloatToStr(r.Y) +
                          "|" + FloatToStr(r.Radius) + "|" + r.Designator + "|" + r.PackageName + "|" +
                          r.PartNo);
        }
    }
    return out;
}

} // namespace

TEST(IdfReader, Utf16FilesWithAByteOrderMarkReadLikeTheirUtf8Twins) {
    // The board is little-endian UTF-16, its library big-endian.
    TIdfFile utf8, utf16;
    ASSERT_TRUE(LoadFixture(utf8, "encoding/utf8.emn", "encoding/utf8.emp"));
    ASSERT_TRUE(LoadFixture(utf16, "encoding/utf16.emn", "encoding/utf16.emp")) << utf16.ErrorLog().Text();
    // The decoded lines equal those of the UTF-8 files, line by line.
    EXPECT_EQ(Lines(utf16.BoardStrings()), Lines(utf8.BoardStrings()));
    EXPECT_EQ(Lines(utf16.LibStrings()), Lines(utf8.LibStrings()));
    // Sections, records and all three logs must match as well.
    EXPECT_EQ(SectionTexts(utf16), SectionTexts(utf8));
    EXPECT_EQ(Lines(utf16.ErrorLog()), Lines(utf8.ErrorLog()));
    EXPECT_EQ(Lines(utf16.WarningLog()), Lines(utf8.WarningLog()));
    EXPECT_EQ(Lines(utf16.StatusLog()), Lines(utf8.StatusLog()));
    // The texts arrive as UTF-8.
    EXPECT_EQ(utf16.IdfBoardName(), "Platine Größe");
    EXPECT_EQ(utf16.Source(), "Exporter ÄÖÜ");
    ASSERT_NE(utf16.FindFirstSection(stNOTES), nullptr);
    EXPECT_EQ(utf16.FindFirstSection(stNOTES)->First()->Designator, "Ø3 mm Befestigung");
    EXPECT_EQ(utf16.ElecPartCount(), 1);
}
