// The IDF writer: the exact lines it writes, the words it writes for values
// the reader did not know, the save dialog form, and what it refuses.
#include <gtest/gtest.h>

#include "CommonObjects/WriteToIdf.h"
#include "platform/SysUtils.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// A fixed time for ScopedClock so the timestamps written into headers can be compared exactly.
TDateTime May7th() {
    return EncodeDate(2024, 5, 7) + EncodeTime(9, 3, 1, 0);
}

// The list as a vector, so whole outputs compare in one EXPECT_EQ.
std::vector<std::string> Lines(const TStringList& l) {
    return l.ToVector();
}

// A record with only its type and point set; other fields keep their defaults.
std::unique_ptr<TDataRec> Rec(TRecordType type, double x, double y) {
    auto r = std::make_unique<TDataRec>();
    r->RecType = type;
    r->X = x;
    r->Y = y;
    return r;
}

// A standalone section, not yet part of any model.
std::shared_ptr<TSection> Section(TSectionType kind, TUnitsType units = utMM) {
    auto s = TSection::CreateNew();
    s->SetSectType(kind);
    s->SetUnits(units);
    return s;
}

// A model of a header and the given sections.
struct Model {
    TIdfFile idf;
    // The header, named with a blank and in metres, is at index 0; the given sections follow in
    // order and stay shared with the caller, so a test can see what the writer changes in them.
    explicit Model(std::initializer_list<std::shared_ptr<TSection>> sections = {}) {
        TSection* header = nullptr;
        idf.AddSection(header, stHEADER, "Built Board", utMETRE);
        for (const auto& s : sections)
            idf.SectionList().Add(s);
    }
};

// The fixture board read in millimetres.
bool LoadWriterFixture(TIdfFile& idf, const std::string& board = "writer3.emn") {
    // The unit is set before loading so the fixture's lengths are held in millimetres.
    idf.SetOutputUnits(utMM);
    return LoadFixture(idf, board, "writer3.emp");
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The line after the first that equals `line` ("" when there is none).
std::string LineAfter(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    // Empty text both when the line is missing and when it is the last one.
    return it == lines.end() || it + 1 == lines.end() ? "" : *(it + 1);
}

} // namespace

TEST(IdfWriter, SampleBoardIsWrittenBackByteForByte) {
    ScopedClock clock(May7th());
    TIdfFile idf;
    TStringList brd, lib;
    // The generated sample is read in and then written at version 3, in millimetres with two
    // decimals; every board and library line must come out as it went in.
    CreateIDFDataForNewECAD(brd, lib, "TestIdf");
    ASSERT_TRUE(idf.LoadFiles(brd, lib));
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();
    EXPECT_EQ(idf.WarningLog().Count(), 0) << idf.WarningLog().Text();

    TStringList outBrd, outLib;
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 2, outBrd, outLib));
    EXPECT_EQ(Lines(outBrd), Lines(brd));
    EXPECT_EQ(Lines(outLib), Lines(lib));
}

TEST(IdfWriter, LengthsAreConvertedAndAlwaysWrittenWithADot) {
    auto s = Section(stOTHER_OUTLINE, utMM);
    s->Add(Rec(rtLINE, 2.54, -1.27));
    s->Add(Rec(rtLINE, -0.00001, 0)); // rounds to zero: no sign
    for (char separator : {'.', ','}) {
        ScopedDecimalSeparator sep(separator);
        TIdfFile idf;
        TStringList out;
        // With three decimals, from millimetres into thou: 2.54 mm is 100 thou and -1.27 mm is
        // -50; -0.00001 mm is about -0.0004 thou, which rounds to 0.000 and is written without a
        // minus sign. Both separators give dots, and each line record ends with the angle 0.000.
        idf.AddSectionData(*s, out, 3, utMM, utTHOU);
        EXPECT_EQ(Lines(out), (std::vector<std::string>{"0 100.000 -50.000 0.000", "0 0.000 0.000 0.000"}))
            << separator;
    }
    // A TNM length converts with the reader's factor both ways.
    TIdfFile idf;
    TStringList out;
    auto tnm = Section(stOTHER_OUTLINE, utTNM);
    tnm->Add(Rec(rtLINE, 2540000, 0));
    // 2540000 TNM comes out as 2.540 mm, so one millimetre is 1,000,000 TNM; the other way with
    // one decimal, 2.54 mm gives 2540000.0 and -0.00001 mm gives -10.0.
    idf.AddSectionData(*tnm, out, 3, utTNM, utMM);
    idf.AddSectionData(*s, out, 1, utMM, utTNM);
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"0 2.540 0.000 0.000", "0 2540000.0 -1270000.0 0.0",
                                                    "0 -10.0 0.0 0.0"}));
}

TEST(IdfWriter, LoopPointAnglesByRecordKind) {
    auto make = [](int direction) {
        auto s = Section(stOTHER_OUTLINE);
        s->Add(Rec(rtLINE, 1, 0));
        // The arc follows the line record, whose point (1,0) is where it starts.
        auto arc = Rec(rtARC, 0, 1);
        arc->Direction = static_cast<int8_t>(direction);
        s->Add(std::move(arc));
        auto circle = Rec(rtCIRCLE, 2, 1);
        circle->Radius = 2;
        s->Add(std::move(circle));
        return s;
    };
    TIdfFile idf;
    TStringList out;
    // With Direction +1 the arc from (1,0) to (0,1) is written with 90 degrees and with -1 as
    // -270, the same end points reached the other way round (90 - 360); the circle record gets 360
    // either way. The decimals argument sets the width, three and then one.
    idf.AddSectionData(*make(+1), out, 3, utMM, utMM);
    idf.AddSectionData(*make(-1), out, 1, utMM, utMM);
    EXPECT_EQ(Lines(out), (std::vector<std::string>{"0 1.000 0.000 0.000", "0 0.000 1.000 90.000",
                                                    "0 2.000 1.000 360.000", "0 1.0 0.0 0.0",
                                                    "0 0.0 1.0 -270.0", "0 2.0 1.0 360.0"}));

    // An arc without a point before it starts the outline; a record of
    // another kind has no angle.
    auto odd = Section(stOTHER_OUTLINE);
    odd->Add(Rec(rtARC, 3, 4));
    odd->Add(Rec(rtNOTE, 5, 6));
    TStringList oddOut;
    idf.AddSectionData(*odd, oddOut, 2, utMM, utMM);
    // The leading arc is written with angle 0.00, and the note's line stops after its point with a
    // trailing blank.
    EXPECT_EQ(Lines(oddOut), (std::vector<std::string>{"0 3.00 4.00 0.00", "0 5.00 6.00 "}));
}

TEST(IdfWriter, HeaderRecordAndFileVersionDigit) {
    ScopedClock clock(May7th());
    // The version strings "1.0", "12" and the empty one all give digit 1; only "2" gives 2.
    for (const auto& [version, digit] :
         std::vector<std::pair<std::string, std::string>>{{"1.0", "1"}, {"12", "1"}, {"", "1"}, {"2", "2"}}) {
        Model m;
        m.idf.FFileVersion = version;
        m.idf.LibStrings().Add("old library line");
        // WriteBoardHeader fills both line lists with the same four header lines, so the old
        // library line is gone; the unit written is the argument's MM, not the header section's
        // metres, and the name is quoted for its blank.
        m.idf.WriteBoardHeader(*m.idf.SectionList()[0], 3, 3, utMM);
        EXPECT_EQ(Lines(m.idf.BoardStrings()),
                  (std::vector<std::string>{".HEADER",
                                            "BOARD_FILE 3.0 \"Trevanic IDF\" 2024/05/07.09:03:01 " + digit,
                                            "\"Built Board\" MM", ".END_HEADER"}))
            << version;
        EXPECT_EQ(Lines(m.idf.LibStrings()), Lines(m.idf.BoardStrings()));
    }
    Model panel;
    panel.idf.FIsPanelFile = true;
    panel.idf.FSource = "";
    // A panel model writes PANEL_FILE; version 2 shows as "2.0" and the empty source as a pair of
    // quotes.
    panel.idf.WriteBoardFileData(2, 3, utTHOU);
    EXPECT_EQ(panel.idf.BoardStrings()[1], "PANEL_FILE 2.0 \"\" 2024/05/07.09:03:01 1");
    EXPECT_EQ(panel.idf.BoardStrings()[2], "\"Built Board\" THOU");
}

TEST(IdfWriter, Idf2Layouts) {
    TIdfFile idf;
    ASSERT_TRUE(LoadWriterFixture(idf));
    // At version 2 the ROUTE_OUTLINE has no layer line, OTHER_OUTLINE a name and thickness but no
    // layer, holes end without type and owner, NOTES is left out and a placement has three numbers
    // with no z offset.
    idf.WriteBoardFileDataExt(2, 3, utMM);
    const std::vector<std::string> out = Lines(idf.BoardStrings());
    EXPECT_TRUE(Holds(out, ".BOARD_OUTLINE MCAD"));                     // the owner stays
    EXPECT_EQ(LineAfter(out, ".ROUTE_OUTLINE"), "0 1.000 1.000 0.000"); // no layer line
    EXPECT_EQ(LineAfter(out, ".PLACE_OUTLINE"), "0 30.000 30.000 0.000");
    EXPECT_EQ(LineAfter(out, ".OTHER_OUTLINE"), "\"Logo Area\" 0.250");
    EXPECT_EQ(LineAfter(out, ".ROUTE_KEEPOUT"), "BOTH");
    EXPECT_EQ(LineAfter(out, ".PLACE_KEEPOUT"), "BOTTOM 3.000");
    EXPECT_TRUE(Holds(out, "0.300 12.000 40.000 PTH BOARD "));
    EXPECT_FALSE(Holds(out, ".NOTES"));
    EXPECT_EQ(LineAfter(out, "RES_0805 \"10k 1%\" R1"), "20.000 20.000 90.000 TOP PLACED");

    // At version 3 keywords carry owners, outlines their layers, regions their names, holes their
    // type and owner, and placements an offset before the rotation and a status.
    idf.WriteBoardFileDataExt(3, 3, utMM);
    const std::vector<std::string> out3 = Lines(idf.BoardStrings());
    EXPECT_EQ(LineAfter(out3, ".ROUTE_OUTLINE ECAD"), "ALL");
    EXPECT_EQ(LineAfter(out3, ".PLACE_OUTLINE MCAD"), "TOP 12.500");
    EXPECT_EQ(LineAfter(out3, ".OTHER_OUTLINE ECAD"), "\"Logo Area\" 0.250 BOTTOM");
    EXPECT_EQ(LineAfter(out3, ".PLACE_REGION UNOWNED"), "BOTTOM \"Power Group\"");
    EXPECT_TRUE(Holds(out3, "0.300 12.000 40.000 PTH BOARD VIA ECAD"));
    EXPECT_TRUE(Holds(out3, "1.000 14.000 40.000 PTH \"J 1\" SLOT UNOWNED"));
    EXPECT_EQ(LineAfter(out3, ".NOTES"), "20.000 5.000 1.500 30.000 \"Board rev 2, do not scale\"");
    // The reader made the package name a file name.
    EXPECT_EQ(LineAfter(out3, "\"SO 8_narrow\" NE555 U12"), "40.000 10.000 0.500 -90.000 BOTTOM ECAD");
}

// IDF 2 names a placement's status PLACED, UNPLACED or FIXED; ECAD and MCAD
// came with IDF 3.
TEST(IdfWriter, Idf2PlacementStatusWords) {
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    ASSERT_TRUE(LoadFixture(idf, "status2.emn", "mm2.emp"));
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();
    TSection* placement = idf.FindFirstSection(stPLACEMENT);
    ASSERT_NE(placement, nullptr);
    ASSERT_EQ(placement->Count(), 3);
    EXPECT_EQ(placement->Items(2)->Status, otMCAD); // FIXED
    // The second part is left as read, UNPLACED.
    placement->Items(0)->Status = otECAD;           // as an IDF 3 file has it

    TStringList brd2, lib2, brd3, lib3;
    ASSERT_TRUE(idf.SaveIdfToLists(2, utMM, 1, brd2, lib2));
    ASSERT_TRUE(idf.SaveIdfToLists(3, utMM, 1, brd3, lib3));
    const std::vector<std::string> out2 = Lines(brd2), out3 = Lines(brd3);
    // In IDF 2 ECAD is written as PLACED and MCAD as FIXED, while IDF 3 keeps ECAD and MCAD; the
    // version 2 lines also drop the z offset.
    EXPECT_EQ(LineAfter(out2, "DIP8 LM358 U1"), "10.0 20.0 45.0 TOP PLACED");
    EXPECT_EQ(LineAfter(out2, "SOT23 BC847 Q1"), "30.0 20.0 -90.0 BOTTOM UNPLACED");
    EXPECT_EQ(LineAfter(out2, "DIP8 LM358 U2"), "40.0 10.0 0.0 TOP FIXED");
    EXPECT_EQ(LineAfter(out3, "DIP8 LM358 U1"), "10.0 20.0 0.0 45.0 TOP ECAD");
    EXPECT_EQ(LineAfter(out3, "DIP8 LM358 U2"), "40.0 10.0 0.0 0.0 TOP MCAD");

    TIdfFile back;
    ASSERT_TRUE(back.LoadFiles(brd2, lib2));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    TSection* read = back.FindFirstSection(stPLACEMENT);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Count(), 3);
    // Read back from IDF 2, the first part is PLACED, so the ECAD status set above does not
    // survive that version; FIXED comes back as MCAD.
    EXPECT_EQ(read->Items(0)->Status, otPLACED);
    EXPECT_EQ(read->Items(1)->Status, otUNPLACED);
    EXPECT_EQ(read->Items(2)->Status, otMCAD);
}

TEST(IdfWriter, FixedOrderAndListOrderBoardFiles) {
    TIdfFile idf;
    ASSERT_TRUE(LoadWriterFixture(idf));
    // With this flag set the extended writer puts the part number before the package name, as the
    // R1 line shows.
    idf.fExchangePackageNameAndPartType = true;
    idf.WriteBoardFileDataExt(3, 1, utMM);
    std::vector<std::string> keywords;
    for (const std::string& line : Lines(idf.BoardStrings()))
        if (line.starts_with(".") && !line.starts_with(".END_")) keywords.push_back(line);
    // Only opening keywords are kept; the extended writer puts the sections in this order, drilled
    // holes before the other outlines.
    EXPECT_EQ(keywords,
              (std::vector<std::string>{".HEADER", ".BOARD_OUTLINE MCAD", ".DRILLED_HOLES",
                                        ".OTHER_OUTLINE ECAD", ".ROUTE_OUTLINE ECAD", ".PLACE_OUTLINE MCAD",
                                        ".ROUTE_KEEPOUT ECAD", ".VIA_KEEPOUT UNOWNED", ".PLACE_KEEPOUT MCAD",
                                        ".PLACE_REGION UNOWNED", ".NOTES", ".PLACEMENT"}));
    EXPECT_TRUE(Holds(Lines(idf.BoardStrings()), "\"10k 1%\" RES_0805 R1"));

    // The list-order writer keeps the package first and puts two blanks
    // before the rotation.
    idf.WriteBoardFileData(3, 1, utMM);
    const std::vector<std::string> out = Lines(idf.BoardStrings());
    EXPECT_EQ(LineAfter(out, "RES_0805 \"10k 1%\" R1"), "20.0 20.0 0.0  90.0 TOP PLACED");
    // Entries 0 to 3 of out are the header, so the board outline follows directly.
    EXPECT_EQ(out[4], ".BOARD_OUTLINE MCAD");
}

TEST(IdfWriter, ShortSectionsAreNotWritten) {
    auto one = Section(stOTHER_OUTLINE);
    one->SetGeometryName("One");
    one->Add(Rec(rtLINE, 0, 0));
    auto two = Section(stOTHER_OUTLINE);
    two->SetGeometryName("Two");
    two->Add(Rec(rtLINE, 0, 0));
    two->Add(Rec(rtLINE, 1, 0));
    auto region = Section(stPLACE_REGION);
    region->Add(Rec(rtLINE, 0, 0));
    region->Add(Rec(rtLINE, 1, 0));
    Model m{one, two, region, Section(stDRILLED_HOLES), Section(stNOTES), Section(stPLACEMENT)};
    // The one-record outline and the empty holes, notes and placement sections are left out; "Two"
    // and the region each take five lines, their keyword, a description line, two points and the
    // end line.
    m.idf.WriteBoardFileDataExt(3, 0, utMM);
    EXPECT_EQ(Lines(m.idf.BoardStrings()).size(), 4u + 5u + 5u); // header, Two, the region
    m.idf.WriteBoardFileData(3, 0, utMM);
    // The list-order writer also drops the two-record region.
    EXPECT_EQ(Lines(m.idf.BoardStrings()).size(), 4u + 5u); // a region needs three records here
}

TEST(IdfWriter, WordsTheReaderDidNotKnowAreWrittenAsItsDefaults) {
    const auto unknownOwner = IdfInvalid<TOwnerType>();
    auto outline = Section(stROUTE_KEEPOUT);
    outline->SetOwnerType(unknownOwner);
    outline->SetLayerType(IdfInvalid<TLayerType>());
    outline->Add(Rec(rtLINE, 0, 0));
    outline->Add(Rec(rtLINE, 1, 0));
    auto holes = Section(stDRILLED_HOLES);
    auto hole = Rec(rtDRILLED_HOLE, 1, 1);
    hole->Radius = 0.5;
    hole->PlatingStyle = IdfInvalid<TPlatingStyle>();
    hole->AssocPart = apBOARD;
    hole->HoleType = IdfInvalid<THoleType>();
    hole->HoleOwner = unknownOwner;
    holes->Add(std::move(hole));
    auto placement = Section(stPLACEMENT);
    auto part = Rec(rtPLACEMENT, 2, 2);
    part->PackageName = "PKG";
    part->Designator = "U1";
    part->Side = IdfInvalid<TLayerType>();
    part->Status = unknownOwner;
    placement->Add(std::move(part));
    auto unplaced = Rec(rtPLACEMENT, 3, 3);
    unplaced->PackageName = "PKG";
    unplaced->Designator = "U2";
    placement->Add(std::move(unplaced)); // side and status NONE, no part number
    Model m{outline, holes, placement};

    TStringList brd, lib;
    // Unknown owners are written UNOWNED, an unknown layer NONE and unknown plating and hole type
    // NONE; a placement's unknown or unset side and status become TOP and PLACED, and a missing
    // part number becomes "Unknown".
    ASSERT_TRUE(m.idf.SaveIdfToLists(3, utMM, 2, brd, lib));
    const std::vector<std::string> out = Lines(brd);
    EXPECT_TRUE(Holds(out, ".ROUTE_KEEPOUT UNOWNED"));
    EXPECT_EQ(LineAfter(out, ".ROUTE_KEEPOUT UNOWNED"), "NONE");
    EXPECT_TRUE(Holds(out, "1.00 1.00 1.00 NONE BOARD NONE UNOWNED"));
    EXPECT_TRUE(Holds(out, "2.00 2.00 0.00 0.00 TOP PLACED"));
    EXPECT_TRUE(Holds(out, "PKG Unknown U2"));
    EXPECT_TRUE(Holds(out, "3.00 3.00 0.00 0.00 TOP PLACED"));
    // What was filled in stays in the model.
    EXPECT_EQ(placement->Items(0)->Side, ltTOP);
    EXPECT_EQ(placement->Items(0)->Status, otPLACED);
    EXPECT_EQ(placement->Items(1)->PartNo, "Unknown");

    TIdfFile back;
    // The written files read back without errors, the hole and both parts kept.
    ASSERT_TRUE(back.LoadFiles(brd, lib));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    ASSERT_NE(back.FindFirstSection(stDRILLED_HOLES), nullptr);
    EXPECT_EQ(back.FindFirstSection(stDRILLED_HOLES)->Count(), 1);
    EXPECT_EQ(back.FindFirstSection(stPLACEMENT)->Count(), 2);
    EXPECT_EQ(back.FindFirstSection(stROUTE_KEEPOUT)->OwnerType(), otUNOWNED);
}

TEST(IdfWriter, TextFieldsStayOneFieldOfOneRecord) {
    auto notes = Section(stNOTES);
    auto note = Rec(rtNOTE, 1, 2);
    note->TextHeight = 1;
    note->TextLength = 10;
    // The CR LF pair and the tab come back as three blanks in all, "first line  second third", so
    // the note stays one field on one line.
    note->Designator = "first line\r\nsecond\tthird";
    notes->Add(std::move(note));
    auto holes = Section(stDRILLED_HOLES);
    auto hole = Rec(rtDRILLED_HOLE, 1, 1);
    hole->Radius = 0.5;
    hole->PlatingStyle = psPTH;
    hole->AssocPart = apDESIGNATOR;
    hole->Designator = "J 1";
    hole->HoleType = htPIN;
    hole->HoleOwner = otECAD;
    holes->Add(std::move(hole));
    // IDF has no escape for a double quote: it is written as an apostrophe.
    auto placement = Section(stPLACEMENT);
    // The part number also holds a blank, so of the three fields it alone is quoted, giving "PN
    // 'X'".
    auto part = Rec(rtPLACEMENT, 5, 5);
    part->PackageName = "\"LEAD";
    part->PartNo = "PN \"X\"";
    part->Designator = "Q\"5";
    part->Side = ltTOP;
    part->Status = otPLACED;
    placement->Add(std::move(part));
    Model m{notes, holes, placement};
    TStringList brd, lib;
    ASSERT_TRUE(m.idf.SaveIdfToLists(3, utMM, 1, brd, lib));
    // The designator "J 1" is quoted for its blank and reads back as one field.
    EXPECT_TRUE(Holds(Lines(brd), "1.0 1.0 1.0 PTH \"J 1\" PIN ECAD"));
    EXPECT_TRUE(Holds(Lines(brd), "'LEAD \"PN 'X'\" Q'5")) << brd.Text();

    TIdfFile back;
    ASSERT_TRUE(back.LoadFiles(brd, lib));
    EXPECT_EQ(back.ErrorLog().Count(), 0) << back.ErrorLog().Text();
    TSection* readNotes = back.FindFirstSection(stNOTES);
    ASSERT_NE(readNotes, nullptr);
    ASSERT_EQ(readNotes->Count(), 1);
    EXPECT_EQ(readNotes->Items(0)->Designator, "first line  second third");
    TSection* readHoles = back.FindFirstSection(stDRILLED_HOLES);
    ASSERT_EQ(readHoles->Count(), 1);
    EXPECT_EQ(readHoles->Items(0)->AssocPart, apDESIGNATOR);
    EXPECT_EQ(readHoles->Items(0)->Designator, "J 1");
    TSection* readPlacement = back.FindFirstSection(stPLACEMENT);
    ASSERT_NE(readPlacement, nullptr);
    ASSERT_EQ(readPlacement->Count(), 1);
    EXPECT_EQ(readPlacement->Items(0)->PackageName, "'LEAD");
    EXPECT_EQ(readPlacement->Items(0)->PartNo, "PN 'X'");
    EXPECT_EQ(readPlacement->Items(0)->Designator, "Q'5");
}

TEST(IdfWriter, OtherOutlineToListLeavesTheBoardLines) {
    TIdfFile idf;
    ASSERT_TRUE(LoadWriterFixture(idf));
    const std::vector<std::string> before = Lines(idf.BoardStrings());
    TStringList list;
    list.Add("kept");
    // The name is matched regardless of case against "Logo Area"; seven lines with two decimals
    // are appended after "kept", and the model's BoardStrings are untouched.
    idf.OtherOutlineSectionToList("logo area", utMM, list);
    EXPECT_EQ(Lines(idf.BoardStrings()), before);
    ASSERT_EQ(list.Count(), 1 + 7);
    EXPECT_EQ(list[1], ".OTHER_OUTLINE ECAD");
    EXPECT_EQ(list[2], "\"Logo Area\" 0.25 BOTTOM");
    EXPECT_EQ(list[5], "0 9.00 9.00 90.00");
    // An unknown name appends nothing.
    idf.OtherOutlineSectionToList("No Such Outline", utMM, list);
    EXPECT_EQ(list.Count(), 8);
}

TEST(IdfWriter, LibraryEntries) {
    auto single = Section(stELECTRICAL);
    // An ELECTRICAL section with a single record is not written: the output holds three header
    // lines, the body's five and the step model's four.
    single->Add(Rec(rtLINE, 0, 0));
    auto body = Section(stALTIUMBODYELEMENT);
    body->SetGeometryName("CAP");
    body->SetPartNumber("C 1");
    body->SetThickness(11);
    body->SetOffset(0.5);
    body->SetBodyColour(255);
    body->Add(Rec(rtLINE, 0, 0));
    auto circle = Rec(rtCIRCLE, 2.5, 0);
    circle->Radius = 2.5;
    body->Add(std::move(circle));
    auto step = Section(stSTEPMODEL);
    step->SetGeometryName("CONN");
    step->SetPartNumber("PN");
    step->SetThickness(7.5);
    step->SetXoffset(1.5);
    step->SetZRot(90);
    step->SetYRot(1e-7);
    auto line = Rec(rtSTEPLINE, 0, 0);
    line->Designator = "ISO-10303-21;";
    step->Add(std::move(line));
    Model m{single, body, step};

    // The comma separator is held for both writers, yet every number is written with a dot.
    ScopedDecimalSeparator comma(',');
    for (bool ext : {false, true}) {
        if (ext)
            m.idf.WriteLibraryFileDataExt(3, 2, utMM);
        else
            m.idf.WriteLibraryFileData(3, 2, utMM);
        const std::vector<std::string> out = Lines(m.idf.LibStrings());
        ASSERT_EQ(out.size(), 3u + 5u + 4u) << ext;
        EXPECT_EQ(out[3], ".ALTIUMBODYELEMENT");
        // Name, quoted part number, unit, thickness and offset with two decimals, then the colour
        // as an integer.
        EXPECT_EQ(out[4], "CAP \"C 1\" MM 11.00 0.50 255");
        EXPECT_EQ(out[8], ".STEPMODEL");
        EXPECT_EQ(out[9], "CONN PN MM 7.50");
        // The X offset 1.5 leads, the Y rotation 1e-7 shows as 1E-7 and the Z rotation 90 ends the
        // line, each in its shortest form rather than with two decimals.
        EXPECT_EQ(out[10], "1.5 0 0 0 1E-7 90");
        EXPECT_EQ(out[11], ".END_STEPMODEL");
    }
    // a cylinder's rotations as made under the "," separator
    body->SetCylOrSphereData("90,5|-0|XY");
    m.idf.WriteLibraryFileData(3, 2, utMM);
    // The comma in "90,5" becomes a dot and "-0" is written as 0.
    EXPECT_EQ(m.idf.LibStrings()[4], "CAP \"C 1\" MM 11.00 0.50 255 90.5|0|XY");
}

TEST(IdfWriter, LibraryExtensionOfABoardPath) {
    TIdfFile idf;
    // The board extension is matched regardless of case and the library extension comes back in
    // lower case; an unknown or missing extension gives empty text.
    EXPECT_EQ(idf.GetLibFileExtension("/boards/x.EMN"), ".emp");
    EXPECT_EQ(idf.GetLibFileExtension("x.brd"), ".lib");
    EXPECT_EQ(idf.GetLibFileExtension("x.idb"), ".idl");
    EXPECT_EQ(idf.GetLibFileExtension("x.txt"), "");
    EXPECT_EQ(idf.GetLibFileExtension("x"), "");
}

TEST(IdfWriter, ModelsThatCannotBeWrittenAreRefused) {
    TIdfFile headerless;
    headerless.SectionList().Add(Section(stNOTES));
    Model m;
    struct Case {
        TIdfFile* idf;
        TUnitsType units;
        const char* message;
    };
    // Units NONE and INCH are refused, and so is a model without a HEADER section; each error
    // names its cause.
    for (const Case& c : {Case{&m.idf, utNONE, "NONE"}, Case{&m.idf, utINCH, "INCH"},
                          Case{&headerless, utMM, "no HEADER section"}}) {
        TStringList brd, lib;
        brd.Add("kept");
        EXPECT_FALSE(c.idf->SaveIdfToLists(3, c.units, 3, brd, lib));
        // A refused save leaves the board list as it was and the library list empty.
        EXPECT_EQ(Lines(brd), std::vector<std::string>{"kept"});
        EXPECT_EQ(lib.Count(), 0);
        ASSERT_GT(c.idf->ErrorLog().Count(), 0);
        EXPECT_TRUE(Contains(c.idf->ErrorLog().Last(), c.message)) << c.idf->ErrorLog().Last();
    }
    TempDir dir;
    ScopedPrompts prompts;
    // Through SaveIDFfiles the same refusal is shown as an error message and no board file is
    // created.
    prompts->ExpectMessage(mrOk, "no HEADER section", mtError);
    std::string path = dir.File("board.emn");
    EXPECT_FALSE(headerless.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", false));
    EXPECT_FALSE(FileExists(path));
}

TEST(IdfWriter, TnmFilesReadBackInTnm) {
    TIdfFile idf;
    ASSERT_TRUE(LoadWriterFixture(idf));
    TStringList brd, lib;
    // Written in TNM the header names that unit, and read back in millimetres without warnings the
    // outline point, thickness and package point come back as 80, 1.6 and -1.
    ASSERT_TRUE(idf.SaveIdfToLists(3, utTNM, 0, brd, lib));
    EXPECT_EQ(brd[2], "\"Writer Board\" TNM");
    TIdfFile back;
    back.SetOutputUnits(utMM);
    ASSERT_TRUE(back.LoadFiles(brd, lib));
    EXPECT_EQ(back.WarningLog().Count(), 0) << back.WarningLog().Text();
    TSection* outline = back.FindFirstSection(stBOARD_OUTLINE);
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->Items(1)->X, 80.0, 1e-9);
    EXPECT_NEAR(outline->Thickness(), 1.6, 1e-9);
    TSection* part = back.FindFirstSection(stELECTRICAL);
    ASSERT_NE(part, nullptr);
    EXPECT_NEAR(part->Items(0)->X, -1.0, 1e-9);
}

// ---- the save dialog form ----

class SaveIdfFiles : public ::testing::Test {
  protected:
    // Each test starts from the fixture read in millimetres, with a fresh temporary folder and
    // scripted prompts.
    void SetUp() override { ASSERT_TRUE(LoadWriterFixture(idf)); }
    TIdfFile idf;
    TempDir dir;
    ScopedPrompts prompts;
};

TEST_F(SaveIdfFiles, AnExistingLibraryFileAloneMakesItAskAndCancelWritesNothing) {
    const std::string lib = dir.Write("board.emp", "mine\n");
    std::string path = dir.File("board.emn");
    // With prompting on, an existing library file alone is enough to show the save dialog; the
    // empty answer cancels, so nothing is written and path keeps its value.
    prompts->Expect(ScriptedPrompts::TKind::SaveFile, [](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Options.Filter, "IDF Board files (*.emn)|*.EMN");
        EXPECT_EQ(shown.Options.Title, "Save IDF files [*.EMN]");
        EXPECT_EQ(ExtractFileName(shown.Options.FileName), "board.emn");
        return ScriptedPrompts::TAnswer{};
    });
    EXPECT_FALSE(idf.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", true));
    EXPECT_EQ(dir.Read("board.emp"), "mine\n");
    EXPECT_FALSE(FileExists(dir.File("board.emn")));
    EXPECT_EQ(path, dir.File("board.emn"));
}

TEST_F(SaveIdfFiles, TheFilterShowsTheExtensionInLowerAndInUpperCase) {
    const struct {
        const char* ext;
        const char* filter;
        const char* title;
    } cases[] = {{".BRD", "IDF Board files (*.brd)|*.BRD", "Save IDF files [*.BRD]"},
                 {".Idb", "IDF Board files (*.idb)|*.IDB", "Save IDF files [*.IDB]"}};
    for (const auto& c : cases) {
        prompts->Expect(ScriptedPrompts::TKind::SaveFile, [&](const ScriptedPrompts::TShown& shown) {
            // The filter's description shows the extension in lower case and its pattern, like the
            // title, in upper case: ".Idb" gives "*.idb" and "*.IDB".
            EXPECT_EQ(shown.Options.Filter, c.filter);
            EXPECT_EQ(shown.Options.Title, c.title);
            return ScriptedPrompts::TAnswer{};
        });
        std::string path;
        EXPECT_FALSE(idf.SaveIDFfiles(3, utMM, 3, path, c.ext, ".emp", true));
    }
}

TEST_F(SaveIdfFiles, AChosenNameWhoseLibraryExistsIsConfirmedFirst) {
    dir.Write("other.emp", "mine\n");
    std::string path;
    // The chosen board name's library file exists, so a confirmation follows; answering No writes
    // nothing.
    prompts->ExpectSaveFile(dir.File("other.emn"));
    prompts->ExpectMessage(mrNo, "other.emp already exists", mtConfirmation);
    EXPECT_FALSE(idf.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", true));
    EXPECT_EQ(dir.Read("other.emp"), "mine\n");
    EXPECT_FALSE(FileExists(dir.File("other.emn")));

    prompts->ExpectSaveFile(dir.File("other.emn"));
    prompts->ExpectMessage(mrYes, "other.emp already exists", mtConfirmation);
    // Answering Yes writes both files and path takes the chosen name.
    EXPECT_TRUE(idf.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", true));
    EXPECT_EQ(path, dir.File("other.emn"));
    EXPECT_NE(dir.Read("other.emp"), "mine\n");
}

TEST_F(SaveIdfFiles, WithoutPromptingExistingFilesAreReplaced) {
    dir.Write("board.emn", "old\n");
    dir.Write("board.emp", "old\n");
    std::string path = dir.File("sub/board.emn"); // the folder is made
    // With prompting off no dialog or question is shown even when files exist, and both files are
    // replaced.
    EXPECT_TRUE(idf.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", false));
    EXPECT_TRUE(FileExists(dir.File("sub/board.emp")));
    path = dir.File("board.emn");
    // The second save is at version 2, as its header line below shows.
    EXPECT_TRUE(idf.SaveIDFfiles(2, utTHOU, 2, path, ".emn", ".emp", false));
    EXPECT_TRUE(prompts->History().empty());

    // UTF-8 text without a byte-order mark, each line ended by CR LF.
    const std::string board = dir.Read("board.emn");
    EXPECT_TRUE(board.starts_with(".HEADER\r\nBOARD_FILE 2.0 \"Writer Test\" "));
    EXPECT_TRUE(board.ends_with(".END_PLACEMENT\r\n"));
    EXPECT_TRUE(dir.Read("board.emp").starts_with(".HEADER\r\nLIBRARY_FILE 2.0 "));

    TIdfFile back;
    back.SetOutputUnits(utMM);
    back.FBoardFile.Path = path;
    back.FLibFile.Path = dir.File("board.emp");
    // The written pair reads back, the library's package included.
    ASSERT_TRUE(back.LoadFiles(false));
    EXPECT_EQ(back.FindFirstSection(stELECTRICAL)->GeometryName(), "RES_0805");
}

TEST_F(SaveIdfFiles, AnEmptyPathAlwaysAsks) {
    std::string path;
    prompts->ExpectSaveFile(dir.File("chosen.EMN"));
    // An empty path shows the dialog even with prompting off; the chosen ".EMN" comes back as
    // ".emn" and the library is written beside it.
    EXPECT_TRUE(idf.SaveIDFfiles(3, utMM, 3, path, ".emn", ".emp", false));
    EXPECT_EQ(path, dir.File("chosen.emn"));
    EXPECT_TRUE(FileExists(dir.File("chosen.emn")));
    EXPECT_TRUE(FileExists(dir.File("chosen.emp")));
}
