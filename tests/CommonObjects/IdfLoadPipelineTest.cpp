// Choosing and pairing the board and library files, the header checks, and
// the model's small members.
#include <gtest/gtest.h>

#include "tests/CommonObjects/IdfTestSupport.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// The placement record means a library is needed. PlainBoard has only an outline, and such a board
// reads no library, as a later test checks.
const std::string PlacementBoard = Idf3Header() +
                                   ".BOARD_OUTLINE MCAD\n1.6\n0 0 0 0\n0 10 0 0\n0 10 10 0\n0 0 0 0\n"
                                   ".END_BOARD_OUTLINE\n"
                                   ".PLACEMENT\nPKG PN U1\n1.0 2.0 0.0 0.0 TOP PLACED\n.END_PLACEMENT\n";
const std::string PlainBoard = Idf3Header() +
                               ".BOARD_OUTLINE MCAD\n1.6\n0 0 0 0\n0 10 0 0\n0 10 10 0\n0 0 0 0\n"
                               ".END_BOARD_OUTLINE\n";
// Builds library text with one electrical package named by the argument. The first package name
// then shows which library file was read.
std::string Library(const std::string& package) {
    return ".HEADER\nLIBRARY_FILE 3.0 \"Tester\" 2026/01/01.00:00:00 1\n.END_HEADER\n.ELECTRICAL\n" +
           package + " PN MM 2.0\n0 0 0 0\n0 1 0 0\n0 1 1 0\n0 0 0 0\n.END_ELECTRICAL\n";
}

// Returns the geometry name of the first ELECTRICAL section, or an empty string if no library
// section was read.
std::string FirstLibraryPackage(TIdfFile& idf) {
    TSection* s = idf.FindFirstSection(stELECTRICAL);
    return s ? s->GeometryName() : std::string();
}

} // namespace

TEST(IdfPairing, BrdBoardPrefersLibOverPro) {
    TempDir dir;
    dir.Write("x.brd", PlacementBoard);
    dir.Write("x.lib", Library("FROM_LIB"));
    dir.Write("x.pro", Library("FROM_PRO"));
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("x.brd")));
    EXPECT_EQ(idf.LibFile().Path, dir.File("x.lib"));
    EXPECT_EQ(FirstLibraryPackage(idf), "FROM_LIB");

    TempDir dir2;
    dir2.Write("x.brd", PlacementBoard);
    dir2.Write("x.pro", Library("FROM_PRO"));
    TIdfFile idf2;
    ASSERT_TRUE(idf2.OpenIDFfilesNoDialogue(dir2.File("x.brd")));
    EXPECT_EQ(idf2.LibFile().Path, dir2.File("x.pro"));
    EXPECT_EQ(FirstLibraryPackage(idf2), "FROM_PRO");
}

// The board is asked for in lower case but found as "BOARD.EMN". Path and extension keep the
// spelling on disk, and the library is paired without regard to case.
TEST(IdfPairing, NamesPairWithoutRegardToCaseUsingTheSpellingOnDisk) {
    TempDir dir;
    dir.Write("BOARD.EMN", PlacementBoard);
    dir.Write("board.emp", Library("PKG"));
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("board.emn")));
    EXPECT_EQ(idf.BoardFile().Path, dir.File("BOARD.EMN"));
    EXPECT_EQ(idf.BoardFile().Extension, ".EMN");
    EXPECT_EQ(idf.LibFile().Path, dir.File("board.emp"));
    EXPECT_EQ(FirstLibraryPackage(idf), "PKG");
    EXPECT_TRUE(idf.ErrorLog().IsEmpty()) << idf.ErrorLog().Text();
}

// The .brd name is given, yet x.emn is tried first and loaded, so the placement section comes from
// it.
TEST(IdfPairing, EmnIsProbedBeforeTheGivenBrd) {
    TempDir dir;
    dir.Write("x.brd", PlainBoard);
    dir.Write("x.emn", PlacementBoard);
    dir.Write("x.emp", Library("PKG"));
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("x.brd")));
    EXPECT_EQ(idf.BoardFile().Extension, ".emn");
    EXPECT_EQ(idf.BoardFile().Path, dir.File("x.emn"));
    EXPECT_NE(idf.FindFirstSection(stPLACEMENT), nullptr);
}

// A missing board returns false before any status or error line is written.
TEST(IdfPairing, NoBoardFileFoundReturnsFalseWithoutLogging) {
    TempDir dir;
    TIdfFile idf;
    EXPECT_FALSE(idf.OpenIDFfilesNoDialogue(dir.File("missing.emn")));
    EXPECT_TRUE(idf.StatusLog().IsEmpty());
    EXPECT_TRUE(idf.ErrorLog().IsEmpty());
}

TEST(IdfPairing, BoardWithoutPlacementsReadsNoLibraryAndNeverItselfAsOne) {
    TempDir dir;
    dir.Write("x.emn", PlainBoard);
    dir.Write("x.emp", Library("PKG"));
    TIdfFile idf;
    // The dialog hands over the board record as library record too.
    idf.FBoardFile.Path = dir.File("x.emn");
    idf.FLibFile = idf.FBoardFile;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("x.emn")));
    // The library record handed over is cleared rather than used. The board is not read a second
    // time as its own library, so only its two sections exist.
    EXPECT_EQ(idf.LibFile().Path, "");
    EXPECT_TRUE(idf.LibStrings().IsEmpty());
    ASSERT_EQ(idf.SectionList().Count(), 2); // HEADER and BOARD_OUTLINE, once
    EXPECT_EQ(idf.FindFirstSection(stELECTRICAL), nullptr);
    EXPECT_TRUE(idf.ErrorLog().IsEmpty()) << idf.ErrorLog().Text();
}

// The expected library is missing, so one open-file prompt is shown with the library title and
// filter. Cancelling it loads the board alone and logs one line.
TEST(IdfPairing, MissingLibraryAsksAndACancelledChoiceLoadsTheBoardAlone) {
    TempDir dir;
    dir.Write("x.emn", PlacementBoard);
    ScopedPrompts prompts;
    prompts->ExpectOpenFile(std::nullopt);
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("x.emn")));
    ASSERT_EQ(prompts->History().size(), 1u);
    EXPECT_EQ(prompts->History()[0].Options.Title, "Select IDF Library file");
    EXPECT_EQ(prompts->History()[0].Options.Filter, idf.SetLibFileBrowseExt());
    EXPECT_EQ(idf.LibFile().Path, "");
    // The line names the library file the board asked for.
    EXPECT_EQ(idf.ErrorLog().ToVector(),
              (std::vector<std::string>{
                  "Library file : " + dir.File("x.emp") +
                  " is missing and none was chosen; components are placed without outlines"}));
    EXPECT_NE(idf.FindFirstSection(stPLACEMENT), nullptr);
}

// A file chosen in a subfolder sets the library path and a Directory that ends with a slash.
TEST(IdfPairing, MissingLibraryChosenInTheDialog) {
    TempDir dir;
    dir.Write("x.emn", PlacementBoard);
    const std::string other = dir.Write("lib/other.emp", Library("CHOSEN"));
    ScopedPrompts prompts;
    prompts->ExpectOpenFile(other);
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIDFfilesNoDialogue(dir.File("x.emn")));
    EXPECT_EQ(idf.LibFile().Path, other);
    EXPECT_EQ(idf.LibFile().Directory, dir.Path() + "lib/");
    EXPECT_EQ(FirstLibraryPackage(idf), "CHOSEN");
}

// The board dialog opens in the directory of the given name. Cancelling returns false and leaves
// the model and the board record empty.
TEST(IdfPairing, OpenIdfFilesThroughTheBoardDialog) {
    TempDir dir;
    const std::string board = dir.Write("x.emn", PlacementBoard);
    dir.Write("x.emp", Library("PKG"));
    {
        ScopedPrompts prompts;
        prompts->ExpectOpenFile(std::nullopt);
        TIdfFile idf;
        EXPECT_FALSE(idf.OpenIdfFiles(dir.File("start.emn")));
        EXPECT_EQ(prompts->History()[0].Options.Title, "Select IDF Board file");
        EXPECT_EQ(prompts->History()[0].Options.InitialDir, dir.Path());
        EXPECT_TRUE(idf.SectionList().IsEmpty());
        EXPECT_EQ(idf.BoardFile().Path, "");
    }
    ScopedPrompts prompts;
    // Choosing the board splits its path into directory, name and extension. The status log starts
    // with the name that was passed in, and the library is paired by extension.
    prompts->ExpectOpenFile(board);
    TIdfFile idf;
    ASSERT_TRUE(idf.OpenIdfFiles(dir.File("start.emn")));
    EXPECT_EQ(idf.StatusLog()[0], "OpenIDFfiles>" + dir.File("start.emn"));
    EXPECT_EQ(idf.BoardFile().Directory, dir.Path());
    EXPECT_EQ(idf.BoardFile().FileName, "x");
    EXPECT_EQ(idf.BoardFile().Extension, ".emn");
    EXPECT_EQ(idf.LibFile().Path, dir.File("x.emp"));
    EXPECT_EQ(FirstLibraryPackage(idf), "PKG");
}

TEST(IdfPairing, LibraryExtensionOfBoardExtension) {
    TempDir dir;
    TIdfFile idf;
    idf.FLibFile.Directory = dir.Path();
    idf.FLibFile.FileName = "x";
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".BRD"), ".pro");
    dir.Write("x.lib", "");
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".brd"), ".lib");
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".bdf"), ".ldf");
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".Emn"), ".emp");
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".IDB"), ".idl");
    EXPECT_EQ(idf.GetLibraryFileExtFromBoardFileExt(".txt"), "");
}

// Loading with true from an unreadable path raises EInOutError. The board lines read before stay,
// and nothing is logged.
TEST(IdfPairing, UnreadableBoardFileRaisesAndKeepsTheLines) {
    TIdfFile idf;
    idf.FBoardStrings.Add("kept");
    idf.FBoardFile.Path = "/nonexistent/folder/x.emn";
    EXPECT_THROW(idf.LoadFiles(true), EInOutError);
    EXPECT_EQ(idf.BoardStrings().ToVector(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(idf.ErrorLog().IsEmpty());
}

// Each bad board fails with exactly one error line. Exceptions name the section, the line and the
// list index reached.
TEST(IdfHeaderChecks, BadBoardFilesFailWithOneMessage) {
    struct Case {
        std::string name, text, message;
    };
    const std::vector<Case> cases = {
        {"empty", "", "Board file : {path} is an empty file"},
        {"blank", "  \n\t\n\n", "{path} is not a valid IDF Board or IDF Panel file."},
        {"comments only", "# one\n# two\n", "{path} is not a valid IDF Board or IDF Panel file."},
        {"ends after .HEADER", "# comment\n.HEADER\n", "{path} is not a valid IDF Board or IDF Panel file."},
        {"library header", ".HEADER\nLIBRARY_FILE 3.0 x y 1\n.END_HEADER\n",
         "{path} is not a valid IDF Board or IDF Panel file."},
        {"idf3 outline without owner",
         Idf3Header() + ".BOARD_OUTLINE\n1.6\n0 0 0 0\n0 1 0 0\n.END_BOARD_OUTLINE\n",
         "Exception : BOARD_OUTLINE>Line:5 | List index out of bounds (1)"},
        {"keyword on the last line", Idf3Header() + ".NOTES\n",
         "Exception : NOTES>Line:5 | List index out of bounds (5)"},
        {"short header record", ".HEADER\nBOARD_FILE 3.0 x\nb MM\n.END_HEADER\n",
         "Exception : HEADER>Line:1 | List index out of bounds (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TIdfFile idf;
        EXPECT_FALSE(LoadTexts(idf, dir, c.text));
        std::string message = c.message;
        // The number 6 is the length of "{path}", which is replaced by the board path known only
        // after loading.
        if (const size_t p = message.find("{path}"); p != std::string::npos)
            message.replace(p, 6, idf.BoardFile().Path);
        EXPECT_EQ(idf.ErrorLog().ToVector(), std::vector<std::string>{message});
    }
}

// The comment line is dropped before the header record is read, so PANEL_FILE is found and the
// file counts as a panel.
TEST(IdfHeaderChecks, CommentBetweenHeaderAndRecordIsRemovedFirst) {
    TempDir dir;
    TIdfFile idf;
    EXPECT_TRUE(LoadTexts(idf, dir, ".HEADER\n# exporter note\nPANEL_FILE 3.0 x y 1\np MM\n.END_HEADER\n"));
    EXPECT_TRUE(idf.IsPanelFile());
}

// A library whose header says BOARD_FILE, or that holds only a comment, is rejected with one line
// naming its path.
TEST(IdfHeaderChecks, LibraryFiles) {
    {
        TempDir dir;
        TIdfFile idf;
        EXPECT_FALSE(LoadTexts(idf, dir, PlacementBoard, ".HEADER\nBOARD_FILE 3.0 x y 1\n.END_HEADER\n"));
        EXPECT_EQ(idf.ErrorLog().ToVector(),
                  std::vector<std::string>{idf.LibFile().Path + " is not a valid library file."});
    }
    {
        TempDir dir;
        TIdfFile idf;
        EXPECT_FALSE(LoadTexts(idf, dir, PlacementBoard, "# nothing but a comment\n"));
        EXPECT_EQ(idf.ErrorLog().ToVector(),
                  std::vector<std::string>{idf.LibFile().Path + " is not a valid library file."});
    }
    {
        // An empty library only adds its line; the board still loads.
        TempDir dir;
        TIdfFile idf;
        idf.FBoardFile.Path = dir.Write("b.emn", PlacementBoard);
        idf.FLibFile.Path = dir.Write("b.emp", "");
        // An empty library adds only its "empty file" line, and the call still returns true.
        EXPECT_TRUE(idf.LoadFiles(false));
        EXPECT_EQ(idf.ErrorLog().ToVector(),
                  std::vector<std::string>{"Library file : " + idf.LibFile().Path + " is an empty file"});
        EXPECT_NE(idf.FindFirstSection(stPLACEMENT), nullptr);
    }
}

// A header without a units line is reported once, with the same text in the warning and error
// logs, and loading still succeeds.
TEST(IdfHeaderChecks, BoardHeaderWithoutUnitsIsReportedAndReadUnscaled) {
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    const std::string board = ".HEADER\nBOARD_FILE 3.0 x y 1\n.END_HEADER\n"
                              ".BOARD_OUTLINE MCAD\n1.6\n0 0 0 0\n0 10 0 0\n0 0 0 0\n.END_BOARD_OUTLINE\n";
    EXPECT_TRUE(LoadTexts(idf, dir, board));
    ASSERT_EQ(idf.WarningLog().Count(), 1);
    ASSERT_EQ(idf.ErrorLog().Count(), 1);
    EXPECT_TRUE(Contains(idf.ErrorLog()[0], idf.BoardFile().Path));
    EXPECT_TRUE(ContainsText(idf.ErrorLog()[0], "units"));
    EXPECT_EQ(idf.WarningLog()[0], idf.ErrorLog()[0]);
    // No HEADER section; the outline's lengths are not converted (factor 1
    // into millimetres gives 1000).
    ASSERT_EQ(idf.SectionList().Count(), 1);
    EXPECT_EQ(idf.SectionList()[0]->SectType(), stBOARD_OUTLINE);
    EXPECT_EQ((*idf.SectionList()[0])[1]->X, 10.0 * 1000);
    // Its log is not lost from the detail log.
    EXPECT_GE(idf.VerifyLog().IndexOf("BOARD_OUTLINE"), 0);
}

TEST(IdfScanner, NumbersAreParsedStrictly) {
    // The guard restores the system separator when the test ends. The separator is forced to '.'
    // so the messages do not depend on the machine.
    ScopedDecimalSeparator restore;
    SetDecimalSeparator('.');
    TempDir dir;
    TIdfFile idf;
    const std::string board = Idf3Header() +
                              ".BOARD_OUTLINE MCAD\n1.6mm\n0 0 0 0\n0 1 0 0\n0 0 0 0\n.END_BOARD_OUTLINE\n"
                              ".OTHER_OUTLINE MCAD\nlabel 1.0 TOP\n0 0 0 0\n0 1,5x 0 0\n.END_OTHER_OUTLINE\n";
    EXPECT_TRUE(LoadTexts(idf, dir, board));
    // Each bad number drops its whole section and logs one line. The message shows the comma
    // turned into a dot before parsing, as '1.5x'.
    EXPECT_EQ(idf.ErrorLog().ToVector(),
              (std::vector<std::string>{"Exception : BOARD_OUTLINE>Line:5 creating Board Outline section : "
                                        ".BOARD_OUTLINE,MCAD | '1.6mm' is "
                                        "not a valid floating point value",
                                        "Exception : OTHER_OUTLINE> Line:14 creating Other Outline section : "
                                        "label | '1.5x' is not a valid "
                                        "floating point value"}));
    EXPECT_EQ(idf.SectionList().Count(), 1); // only the HEADER section
}

// The second model, loaded after the first in the same process, shows only mm2 values: its name,
// region name, part count and ten sections.
TEST(IdfScanner, SectionsAndNamesOfASecondModelStartAfresh) {
    ScopedDecimalSeparator restore;
    TIdfFile first;
    first.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(first, "thou3.emn", "thou3.emp"));
    TIdfFile second;
    second.SetOutputUnits(utCM);
    ASSERT_TRUE(LoadFixture(second, "mm2.emn", "mm2.emp"));
    EXPECT_EQ(second.IdfBoardName(), "simple_board");
    EXPECT_EQ(second.FindFirstSection(stPLACE_REGION)->GeometryName(), "Place_Region_1");
    EXPECT_EQ(second.FindFirstSection(stOTHER_OUTLINE), nullptr);
    EXPECT_EQ(second.ElecPartCount(), 2);
    EXPECT_TRUE(second.ErrorLog().IsEmpty());
    EXPECT_EQ(second.SectionList().Count(), 10);
}

// A second LoadFiles on the same object appends: the sections and the summary lines both double.
TEST(IdfScanner, LoadingTheSameModelTwiceDoublesSectionsAndSummary) {
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "mm2.emn", "mm2.emp"));
    const int sections = idf.SectionList().Count();
    const int summary = idf.SummaryLog().Count();
    ASSERT_TRUE(idf.LoadFiles(false));
    EXPECT_EQ(idf.SectionList().Count(), 2 * sections);
    EXPECT_EQ(idf.SummaryLog().Count(), 2 * summary);
}

TEST(IdfScanner, SectionBoundariesAndCarriedTexts) {
    TempDir dir;
    TIdfFile idf;
    idf.SetOutputUnits(utMM);
    const std::string board = Idf3Header() +
                              // a note text holding the end keyword ends the section at that line
                              ".NOTES\n1 1 2 10 first\n1 1 2 10 \"see .END_NOTES\"\n1 1 2 10 lost\n"
                              // a keyword without its dot between sections starts a section
                              "PLACE_KEEPOUT MCAD\nTOP 5.0\n0 0 0 0\n0 1 0 0\n0 0 0 0\n.END_PLACE_KEEPOUT\n"
                              ".PLACE_REGION UNOWNED\nTOP\n0 0 0 0\n0 1 0 0\n0 0 0 0\n.END_PLACE_REGION\n"
                              // a one-line placement pairs with the end line
                              ".PLACEMENT\nPKG PN U1\n.END_PLACEMENT\n"
                              // three lines: one pair, the third line ignored; the
                              // further section is read into the first
                              ".PLACEMENT\nPKG PN U2\n1 2 0 0 TOP PLACED\nPKG PN U3\n.END_PLACEMENT\n";
    // The notes section keeps one record, because the quoted end keyword closes it. The undotted
    // keyword still opens a place keep-out.
    EXPECT_TRUE(LoadTexts(idf, dir, board));
    TSection* notes = idf.FindFirstSection(stNOTES);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Count(), 1);
    TSection* keepout = idf.FindFirstSection(stPLACE_KEEPOUT);
    ASSERT_NE(keepout, nullptr);
    EXPECT_EQ(keepout->Thickness(), 5.0);
    TSection* region = idf.FindFirstSection(stPLACE_REGION);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Thickness(), 5.0); // carried from the keep-out
    TSection* place = idf.FindFirstSection(stPLACEMENT);
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->Count(), 1);
    EXPECT_EQ((*place)[0]->Designator, "U2");
    // The one-line placement logs an error naming its end line. The three-line section keeps only
    // the pair for U2.
    EXPECT_NE(idf.ErrorLog().IndexOf("Line 2: .END_PLACEMENT"), -1);
    // Past the last match FindNextSection keeps returning null, while FindFirstSection starts over
    // and finds the same section.
    EXPECT_EQ(idf.FindNextSection(), nullptr);
    EXPECT_EQ(idf.FindNextSection(), nullptr);
    EXPECT_EQ(idf.FindFirstSection(stPLACEMENT), place);
}

// IdfUnitFactor converts from the file's units word to the output units and sets fileUnits. The
// word is matched without regard to case. INCH is not recognised, giving factor 1 and utNONE, and
// an empty word gives 1000 into millimetres.
TEST(IdfRecords, UnitFactorsAreExactDoubles) {
    struct Case {
        std::string word;
        TUnitsType output;
        double factor;
        TUnitsType fileUnits;
    };
    const std::vector<Case> cases = {
        {"THOU", utCM, 0.0025399999999999997, utTHOU},
        {"mm", utMETRE, 0.001, utMM},
        {"MM", utCM, 0.1, utMM},
        {"MM", utMM, 1.0, utMM},
        {"THOU", utTHOU, 1.0, utTHOU},
        {"TNM", utMETRE, 1e-9, utTNM},
        {"INCH", utMETRE, 1.0, utNONE},
        {"", utMM, 1000.0, utNONE},
        {"MM", utINCH, 0.001 * 1000 / 25.4, utMM},
    };
    // Factors are compared exactly, so rounding matters. The MM-to-INCH expectation is written as
    // the same product so that it rounds the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " to " + UnitsTypeName(c.output));
        TUnitsType fileUnits = utCM;
        EXPECT_EQ(IdfUnitFactor(c.word, c.output, fileUnits), c.factor);
        EXPECT_EQ(fileUnits, c.fileUnits);
    }
    TUnitsType units = utNONE;
    // 0.0025399999999999997 times 1000 gives 2.5399999999999996, not 2.54.
    EXPECT_EQ(1000 * IdfUnitFactor("THOU", utCM, units), 2.5399999999999996);
}

TEST(IdfRecords, ArcsCirclesAndLoopLabels) {
    struct Case {
        double angle;
        int direction;
        double xc, yc;
    };
    // The arc runs from (0,0) to (2,0). A chord of 2 with a 90° sweep gives radius √2 and a centre
    // 1 off the midpoint: (1,1) for +90, anticlockwise, and (1,-1) for -90, clockwise.
    for (const Case& c : {Case{90, 1, 1, 1}, Case{-90, -1, 1, -1}}) {
        TempDir dir;
        TIdfFile idf;
        idf.SetOutputUnits(utMM);
        EXPECT_TRUE(LoadTexts(idf, dir,
                              Idf3Header() + ".OTHER_OUTLINE MCAD\nloop 1.0 TOP\n3 0.0 0.0 0\n3 2.0 0.0 " +
                                  FloatToStr(c.angle) +
                                  "\n4 5.0 5.0 0\n4 6.0 5.0 360\n.END_OTHER_OUTLINE\n"));
        TSection* s = idf.FindFirstSection(stOTHER_OUTLINE);
        ASSERT_NE(s, nullptr);
        const TDataRec& arc = *(*s)[1];
        EXPECT_EQ(arc.Direction, c.direction);
        EXPECT_NEAR(arc.Xorig, c.xc, 1e-12);
        EXPECT_NEAR(arc.Yorig, c.yc, 1e-12);
        // Labels 3 and 4 become 0 and 1; the loop count follows the last one.
        EXPECT_EQ((*s)[0]->Loop, 0);
        EXPECT_EQ((*s)[3]->Loop, 1);
        EXPECT_EQ(s->NumLoops(), 2);
        // A 360° pair becomes one circle record. Its radius is 1, the distance from (5,5) to
        // (6,5).
        EXPECT_EQ((*s)[3]->RecType, rtCIRCLE);
        EXPECT_EQ((*s)[3]->Radius, 1.0);
    }
}

// Words are matched without regard to case. END_ forms and unknown words give IdfInvalid, and an
// invalid value's name is empty.
TEST(IdfRecords, WordsMatchMembersIgnoringCase) {
    EXPECT_EQ(SectionTypeFromWord("board_outline"), stBOARD_OUTLINE);
    EXPECT_EQ(SectionTypeFromWord("ALTIUMBODYELEMENT"), stALTIUMBODYELEMENT);
    EXPECT_EQ(SectionTypeFromWord("END_BOARD_OUTLINE"), IdfInvalid<TSectionType>());
    EXPECT_EQ(OwnerTypeFromWord("Mcad"), otMCAD);
    EXPECT_EQ(LayerTypeFromWord("bottom"), ltBOTTOM);
    EXPECT_EQ(LayerTypeFromWord("SIDE"), IdfInvalid<TLayerType>());
    EXPECT_EQ(PlatingStyleFromWord("npth"), psNPTH);
    EXPECT_EQ(HoleTypeFromWord("TOOL"), htTOOL);
    EXPECT_EQ(AssocPartFromWord("norefdes"), apNOREFDES);
    EXPECT_EQ(FileTypeFromWord("panel_file"), ftPANEL_FILE);
    EXPECT_EQ(UnitsTypeFromWord("thou"), utTHOU);
    EXPECT_EQ(OwnerTypeName(IdfInvalid<TOwnerType>()), "");
    EXPECT_EQ(SectionTypeName(stPLACE_REGION), "PLACE_REGION");
}

// Both file versions are 3, the output units are metres, and the separator is one space. The
// extension map lists its pairs in the order the pairing tries them.
TEST(IdfModel, CreatedDefaults) {
    TIdfFile idf;
    EXPECT_EQ(idf.BrdFileVersion(), 3);
    EXPECT_EQ(idf.LibFileVersion(), 3);
    EXPECT_EQ(idf.Source(), "Trevanic IDF");
    EXPECT_EQ(idf.FFileVersion, "1.0");
    EXPECT_EQ(idf.OutputUnits(), utMETRE);
    EXPECT_EQ(idf.IdfSeparator(), " ");
    EXPECT_EQ(idf.FFileExtMap.ToVector(),
              (std::vector<std::string>{"brd=lib", "brd=pro", "bdf=ldf", "emn=emp", "idb=idl"}));
    EXPECT_TRUE(idf.TopAssemblyElements().Top);
    EXPECT_FALSE(idf.BottomAssemblyElements().Top);
    EXPECT_TRUE(idf.CommandList().OwnsObjects());
    EXPECT_EQ(idf.FindFirstSection(stNONE), nullptr);
}

// Times are fractions of a day. 3725 s gives 1:2:5 with no zero padding, and the 0.4 s of 65.4 s
// is dropped, leaving 0:1:5.
TEST(IdfModel, SmallMembers) {
    TIdfFile idf;
    idf.FTimeStart = 0.25;
    idf.FTimeFinish = 0.25 + 3725.0 / 86400;
    EXPECT_EQ(idf.ElapsedTime(), "Time elapsed : 1:2:5");
    idf.FProgressTimeStart = 0.5;
    idf.FProgressTimeFinish = 0.5 + 65.4 / 86400;
    EXPECT_EQ(idf.ProgressElapsedTime(), "0:1:5");
    // A run that passes midnight counts on.
    idf.FTimeStart = 1 - 10.0 / 86400;
    idf.FTimeFinish = 5.0 / 86400;
    EXPECT_EQ(idf.ElapsedTime(), "Time elapsed : 0:0:15");

    // The text is split at the first separator: true returns the name and false the value. With no
    // separator the whole text is the name and the value is empty.
    EXPECT_EQ(idf.GetNameValueData("a=b=c", "=", true), "a");
    EXPECT_EQ(idf.GetNameValueData("a=b=c", "=", false), "b=c");
    EXPECT_EQ(idf.GetNameValueData("abc", "=", true), "abc");
    EXPECT_EQ(idf.GetNameValueData("abc", "=", false), "");

    EXPECT_EQ(idf.IdfFileTypeToStr(ftBOARD_FILE), "Board File");
    EXPECT_EQ(idf.IdfFileTypeToStr(ftPANEL_FILE), "Panel File");
    EXPECT_EQ(idf.IdfFileTypeToStr(ftLIBRARY_FILE), "Library File");
    EXPECT_EQ(idf.IdfFileTypeToStr(ftNONE), "");

    // ReportException writes "Exception : item | message", while ReportErrors adds its line
    // unchanged, in call order.
    idf.ReportException("step item", "went wrong");
    idf.ReportErrors("plain line");
    EXPECT_EQ(idf.ErrorLog().ToVector(),
              (std::vector<std::string>{"Exception : step item | went wrong", "plain line"}));

    // The filter is description and pattern pairs joined by '|', and the first pair covers every
    // extension.
    EXPECT_EQ(idf.SetBoardFileBrowseExt(),
              "IDF Board files (*.emn;*.brd;*.bdf;*.idb)|*.EMN;*.BRD;*.BDF;*.IDB|IDF Board "
              "Files(*.emn)|*.EMN|PCAD IDF "
              "Board Files(*.brd)|*.BRD|Allegro IDF Board Files(*.bdf)|*.BDF|IDF Board Files(*.idb)|*.IDB");
    EXPECT_EQ(
        idf.SetLibFileBrowseExt(),
        "IDF Library files (*.lib;*.ldf;*.emp;*.idl;*.pro)|*.LIB;*.LDF;*.EMP;*.IDL;*.PRO|IDF Library "
        "Files(*.emp)|*.EMP|PCAD IDF Library Files(*.pro)|*.Pro|IDF Library Files(*.lib)|*.LIB|Allegro IDF "
        "Library Files(*.ldf)|*.LDF|IDF Library Files(*.idl)|*.IDL");
}

TEST(IdfModel, DecimalSeparatorTexts) {
    ScopedDecimalSeparator restore;
    TIdfFile idf;
    const std::vector<std::pair<char, std::string>> cases = {
        {'.', "Dot"}, {',', "Comma"}, {';', "; (Unknown)"}};
    // SetDecimalSep reads the system separator and describes it. An unknown one is shown with
    // "(Unknown)".
    for (const auto& [sep, text] : cases) {
        SetDecimalSeparator(sep);
        idf.SetDecimalSep();
        EXPECT_EQ(idf.DecimalSepStr(), text);
        EXPECT_EQ(DecimalSeparator(), sep);
    }
    // Ignoring the regional setting forces '.' as the separator and says so in the text.
    idf.SetIgnoreRegionalDecPoint(true);
    idf.SetDecimalSep();
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(idf.DecimalSepStr(), "Dot - Regional Setting Ignored");
}

TEST(IdfModel, AddSectionAndBoardThickness) {
    TIdfFile idf;
    TSection* s = nullptr;
    // AddSection returns 0 here and writes the new section to the pointer, with owner ECAD, part
    // "UndefinedPart" and thickness 1.0.
    EXPECT_EQ(idf.AddSection(s, stBOARD_OUTLINE, "made", utMM), 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GeometryName(), "made");
    EXPECT_EQ(s->OwnerType(), otECAD);
    EXPECT_EQ(s->PartNumber(), "UndefinedPart");
    EXPECT_EQ(s->Thickness(), 1.0);
    s->SetThickness(2.5);
    // UpdateBoardThickness picks up the 2.5 set on the board outline section.
    idf.UpdateBoardThickness();
    EXPECT_EQ(idf.BoardThickness(), 2.5);
}
