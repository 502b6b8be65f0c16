// The cross-reference and search-path list files and their two editors.
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "dialog/OrderedPaths.h"
#include "dialog/PartXref.h"
#include "dialog/XrefFile.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

namespace {

// Builds a TStringList holding the given strings in the order given, so each case can state its
// input list inline.
TStringList Lines(std::initializer_list<const char*> items) {
    TStringList l;
    for (const char* s : items)
        l.Add(s);
    return l;
}

// Converts to std::vector so that EXPECT_EQ compares whole lists and prints both sides when they
// differ.
std::vector<std::string> V(const TStringList& l) {
    return l.ToVector();
}

// Writes the widget's current rendering as an image in the build folder named by
// VORNIX_BINARY_DIR; the tests only write it and compare nothing with it.
void SavePng(QWidget& w, const std::string& name) {
    w.grab().save(QString::fromStdString(std::string(VORNIX_BINARY_DIR) + "/" + name));
}

} // namespace

// Only the first delimiter splits: "R0603=a=b.VX_PRT" with "=" gives the name "R0603" and the
// value "a=b.VX_PRT". A text without the delimiter is all name, with an empty value.
TEST(XrefFile, NameValueSplitsAtTheFirstDelimiter) {
    struct Case {
        const char *text, *delim;
        bool name;
        const char* expected;
    } cases[] = {
        {"R0603=a=b.VX_PRT", "=", true, "R0603"},
        {"R0603=a=b.VX_PRT", "=", false, "a=b.VX_PRT"},
        {"R0603", "=", true, "R0603"},
        {"R0603", "=", false, ""},
        {"p.VX_PRT|Big", "|", true, "p.VX_PRT"},
        {"p.VX_PRT|Big", "|", false, "Big"},
    };
    // Streaming the text names the failing case in the message.
    for (const auto& c : cases)
        EXPECT_EQ(GetDataFromNameValueDelimitedString(c.text, c.delim, c.name), c.expected) << c.text;
}

// Packages are matched without regard to case. The library's "r0603" serves the board's "R0603",
// and the row keeps the board's spelling, the bare file name and the "|Small" configuration. A
// package absent from the library, such as QFN, still gets a row, "QFN=". With true, the folder is
// kept. BuildAllXrefEntries takes its names and order from the library, so "r0603" stays lower
// case there.
TEST(XrefFile, BoardViewShowsEachPackageWithOrWithoutFolder) {
    const TStringList lib = Lines({"r0603=/lib/R0603.VX_PRT|Small", "C0805=", "SOT23=/lib/sot.VX_PRT"});
    EXPECT_EQ(V(BuildBoardPackageEntries({"R0603", "C0805", "QFN"}, lib, false)),
              (std::vector<std::string>{"R0603=R0603.VX_PRT|Small", "C0805=", "QFN="}));
    EXPECT_EQ(V(BuildBoardPackageEntries({"SOT23"}, lib, true)),
              (std::vector<std::string>{"SOT23=/lib/sot.VX_PRT"}));
    EXPECT_EQ(V(BuildAllXrefEntries(lib, false)),
              (std::vector<std::string>{"r0603=R0603.VX_PRT|Small", "C0805=", "SOT23=sot.VX_PRT"}));
}

// A matching row takes the new spelling "r0603" and the new part file but keeps "|Small". An empty
// part file drops the configuration, leaving "R0603=". An unknown package is appended at the end.
TEST(XrefFile, ARowKeepsTheConfigurationButAClearedRowDropsIt) {
    TStringList lib = Lines({"R0603=/lib/R0603.VX_PRT|Small"});
    PutXrefRow(lib, "r0603", "R0603.VX_PRT");
    EXPECT_EQ(lib[0], "r0603=R0603.VX_PRT|Small");
    PutXrefRow(lib, "R0603", "");
    EXPECT_EQ(lib[0], "R0603=");
    PutXrefRow(lib, "QFN", "q.VX_PRT");
    EXPECT_EQ(V(lib), (std::vector<std::string>{"R0603=", "QFN=q.VX_PRT"}));
}

// "sot23=" leaves SOT23's entry and configuration as they were. "c0805=/new/..." replaces the
// value but keeps the file's spelling "C0805". "QFN=" has no entry to update, so it is not
// written. BGA is added. The output is sorted, the blank line is dropped and lines end in CRLF.
TEST(XrefFile, MergeNeverClearsAnEntryAndWritesSortedWithoutBlankLines) {
    TempDir dir;
    const std::string file = dir.Write("parts.xrf", "SOT23=/lib/sot.VX_PRT|A\r\n\r\nC0805=/lib/c.VX_PRT\r\n");
    UpdateXrefFile(file, Lines({"sot23=", "c0805=/new/c.VX_PRT", "QFN=", "BGA=/lib/bga.VX_PRT"}));
    EXPECT_EQ(dir.Read("parts.xrf"),
              "BGA=/lib/bga.VX_PRT\r\nC0805=/new/c.VX_PRT\r\nSOT23=/lib/sot.VX_PRT|A\r\n");
    // What the merge wrote reads back as the same entries.
    EXPECT_EQ(V(LoadListFile(file)), (std::vector<std::string>{"BGA=/lib/bga.VX_PRT", "C0805=/new/c.VX_PRT",
                                                               "SOT23=/lib/sot.VX_PRT|A"}));
}

// The first file starts with a UTF-16 little-endian byte-order mark, each character followed by a
// zero byte. The second starts with a UTF-8 byte-order mark. Both read back as plain lines.
TEST(XrefFile, ListFilesReadInTheEncodingTheirMarkNames) {
    TempDir dir;
    // The explicit length 12 (the 2-byte mark plus 10 bytes of text) is needed because the literal
    // holds zero bytes, and construction from a bare char pointer would stop at the first one.
    const std::string utf16("\xFF\xFE"
                            "A\0=\0b\0\r\0\n\0",
                            12);
    EXPECT_EQ(V(LoadListFile(dir.Write("a.xrf", utf16))), (std::vector<std::string>{"A=b"}));
    EXPECT_EQ(V(LoadListFile(dir.Write("b.sp", "\xEF\xBB\xBF/lib\r\n"))), (std::vector<std::string>{"/lib"}));
}

// "/A" and "/a" count as one path, and the first spelling met is kept. The empty line is dropped,
// and the rest sort ignoring case.
TEST(XrefFile, SearchPathsSortWithoutRegardToCaseOnce) {
    EXPECT_EQ(V(SortedSearchPaths(Lines({"/b", "/A", "/a", ""}))), (std::vector<std::string>{"/A", "/b"}));
}

TEST(XrefFile, SortsByPartFileOrConfigurationKeepingEveryLine) {
    // As the grid gives them: package and part file; equal part files go by package.
    const TStringList grid = Lines({"B=z.prt", "a=", "D=A.prt", "C=a.prt", "E=big.prt"});
    // Only C and E carry a configuration, so the configuration sort has two lines to order and
    // three to leave in place.
    const TStringList withConfig = Lines({"B=z.prt", "a=", "C=A.prt|x", "D=a.prt", "E=big.prt|Big"});
    // By part file, ascending: the empty "a=" comes first. "a.prt" and "A.prt" are equal ignoring
    // case, so package C goes before D. Then come "big.prt" and "z.prt". Descending reverses the
    // whole order. By configuration, "Big" sorts before "x", so E comes before C (C before E
    // descending), and B, a, D follow in their input order.
    struct Case {
        const TStringList& lines;
        bool byConfiguration, ascending;
        std::vector<std::string> expected;
    } cases[] = {
        {grid, false, true, {"a=", "C=a.prt", "D=A.prt", "E=big.prt", "B=z.prt"}},
        {grid, false, false, {"B=z.prt", "E=big.prt", "D=A.prt", "C=a.prt", "a="}},
        // Without a configuration: after the sorted lines, in their order.
        {withConfig, true, true, {"E=big.prt|Big", "C=A.prt|x", "B=z.prt", "a=", "D=a.prt"}},
        {withConfig, true, false, {"C=A.prt|x", "E=big.prt|Big", "B=z.prt", "a=", "D=a.prt"}},
    };
    // Each case sorts its own copy, because both sort functions reorder the list in place.
    for (const auto& c : cases) {
        TStringList lines = c.lines;
        if (c.byConfiguration)
            SortXrefLinesByConfiguration(lines, c.ascending);
        else
            SortXrefLinesByPartFile(lines, c.ascending);
        // Streams the two flags so a failure shows which case it was.
        EXPECT_EQ(V(lines), c.expected) << c.byConfiguration << c.ascending;
    }
}

// Each test gets its own temporary settings hive, folder and scripted prompts. The constructor
// body runs after all members exist, so the key is set only once the temporary hive is in place.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() { reg.SetKey("Vornix\\IDF"); }
    // A search-path editor as the import dialog opens it for the board "board".
    void SetUpSearchPath(TSearchPath& form) {
        form.SetReg(&reg);
        form.SetFileName("board");
        // Given with its dot here, the extension is reported back without it as "sp".
        form.SetPathListExt(".sp");
    }
    TempHive hive;
    TempDir dir;
    ScopedPrompts prompts;
    TGetInfoFromRegistry reg;
};

TEST_F(EditorTest, SearchPathEditorAddsMovesSavesAndLoads) {
    const std::string a = dir.MakeDir("A"), b = dir.MakeDir("B");
    TSearchPath form;
    SetUpSearchPath(form);
    form.SetInitialDir(dir.Path());
    // The folder that does not exist makes show ask whether to delete it. Answered Yes, it leaves
    // only b.
    form.SetItems(Lines({b.c_str(), "/no/such/folder"}));
    prompts->ExpectMessage(mrYes, "/no/such/folder does not exist, Delete?");
    form.show();
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{b}));
    EXPECT_EQ(form.PathListExt(), "sp");

    // A folder already listed in another case is refused.
    std::string upper = b;
    // An upper-case copy of b names the same folder in another case, so the count stays at 1.
    for (auto& c : upper)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    form.editFolder->setText(QString::fromStdString(upper));
    form.AddButton->click();
    EXPECT_EQ(form.Items().Count(), 1);

    form.editFolder->setText(QString::fromStdString(a));
    form.AddButton->click();
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{b, a}));
    // The folder just added, a, is current; down on the last row leaves the order alone.
    form.DownButton->click(); // the last item: nothing moves
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{b, a}));
    form.UpButton->click();
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{a, b}));
    form.PathList->setCurrentRow(0);
    form.UpButton->click(); // the first item: nothing moves, it stays selected
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{a, b}));
    EXPECT_EQ(form.PathList->currentRow(), 0);
    SavePng(form, "search_path_editor.png");

    // Saved sorted; saving over it with No appends.
    const std::string sp = dir.File("board.sp");
    // The save prompt proposes the board name with the list extension, and the filter offers all
    // files and path lists.
    prompts->Expect(ScriptedPrompts::TKind::SaveFile, [&](const ScriptedPrompts::TShown& shown) {
        EXPECT_EQ(shown.Options.FileName, "board.sp");
        EXPECT_EQ(shown.Options.Filter, "All Files (*.*)|*.*|Path List(*.sp)|*.sp");
        ScriptedPrompts::TAnswer answer;
        answer.File = sp;
        return answer;
    });
    form.UpButton->setFocus();
    // Row 1 moved up gives b, a on screen, yet the file below reads a then b, because the list is
    // saved sorted.
    form.PathList->setCurrentRow(1);
    form.UpButton->click(); // b, a
    form.SaveTo->click();
    EXPECT_EQ(dir.Read("board.sp"), a + "\r\n" + b + "\r\n");
    // Saving over the same file now asks first. No appends, so the file holds the two lines twice.
    prompts->ExpectSaveFile(sp).ExpectMessage(mrNo, "Yes to OverWrite, No to Append, Cancel to do nothing");
    form.SaveTo->click();
    EXPECT_EQ(dir.Read("board.sp"), a + "\r\n" + b + "\r\n" + a + "\r\n" + b + "\r\n");

    // A load replaces the items, and the blank line in the file is dropped.
    prompts->ExpectOpenFile(dir.Write("other.sp", "/x\r\n\r\n/y\r\n"));
    form.LoadFrom->click();
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{"/x", "/y"}));

    form.move(40, 30);
    // Created just before OK, the counter sees only the saves that OK makes. The position stored
    // must equal where the form was moved.
    HiveSaveCounter saves;
    form.OkButton->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(saves.Count(), 1) << "the form's settings in one save";
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("SearchPathFormLeft", 0), form.x());
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("SearchPathFormTop", 0), form.y());
}

// A list holding just an empty row has that row filled by the first Add, rather than keeping "" at
// the top. The next folder is appended, and the current row ends on the last folder added.
TEST_F(EditorTest, SearchPathEditorFillsALoneEmptyRowThenAppendsAtTheEnd) {
    const std::string a = dir.MakeDir("A"), b = dir.MakeDir("B");
    TSearchPath form;
    SetUpSearchPath(form);
    form.SetItems(Lines({""}));
    form.show();
    for (const std::string& folder : {a, b}) {
        form.editFolder->setText(QString::fromStdString(folder));
        form.AddButton->click();
    }
    EXPECT_EQ(V(form.Items()), (std::vector<std::string>{a, b}));
    EXPECT_EQ(form.PathList->currentRow(), 1);
}

// With PartXrefIncludePath false, the grid shows bare file names. The board's "r0603" matches the
// file's R0603. "/lib/sot=1.VX_PRT" splits only at its first "=", so the cell keeps
// "sot=1.VX_PRT". Cell takes the column first, then the row.
TEST_F(EditorTest, XrefEditorShowsFileNamesAndMergesOnOk) {
    const std::string file = dir.Write(
        "parts.xrf", "R0603=/lib/R0603.VX_PRT|Small\r\nSOT23=/lib/sot=1.VX_PRT\r\nZZZ=/lib/z.VX_PRT\r\n");
    reg.SetBooleanInRegistry("PartXrefIncludePath", false);
    TPartXrefForm form;
    form.setWindowTitle("IDF Package to Part Cross Reference");
    form.SetReg(&reg);
    form.SetPartExt(".VX_PRT");
    form.SetPartXrefLibFilename(file);
    for (const char* p : {"r0603", "SOT23", "QFN"})
        form.FootprintHolder().Add(p);
    form.show();
    ASSERT_EQ(form.RowCount(), 3);
    EXPECT_EQ(form.Cell(1, 0), "R0603.VX_PRT");
    EXPECT_EQ(form.Cell(1, 1), "sot=1.VX_PRT");
    EXPECT_EQ(form.Cell(1, 2), "");
    EXPECT_EQ(form.windowTitle().toStdString(), "IDF Package to Part Cross Reference - parts.xrf");
    SavePng(form, "xref_editor.png");

    // Sorting by the heading: first descending, then ascending; a path holding "=" stays whole.
    form.FootPrintGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(form.Cell(0, 0), "SOT23");
    EXPECT_EQ(form.Cell(1, 0), "sot=1.VX_PRT");
    form.FootPrintGrid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(form.Cell(0, 0), "QFN");

    // Clearing SOT23 must leave its entry in the file as it was.
    form.FootPrintGrid->setCurrentCell(2, 1);
    ASSERT_EQ(form.Cell(0, 2), "SOT23");
    form.ClearEntryButton->click();
    // Created after the clear, the counter sees only OK's saves. The merge on OK rewrites R0603
    // with the bare file name and the file's spelling, and keeps the cleared SOT23 and ZZZ, which
    // is not on the board, as they were.
    HiveSaveCounter saves;
    form.OKButton->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(saves.Count(), 1) << "the form's settings in one save";
    EXPECT_EQ(dir.Read("parts.xrf"),
              "R0603=R0603.VX_PRT|Small\r\nSOT23=/lib/sot=1.VX_PRT\r\nZZZ=/lib/z.VX_PRT\r\n");
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("XrefFormWidth", 0), form.width());
    EXPECT_EQ(reg.GetIntegerFromRegistryExt("XrefFormCol0Width", -1), form.FootPrintGrid->columnWidth(0));
}

// Show all adds the file's B and A to the board's C. Save As writes the file's order with C after
// them, empty value included, and the editor then works on the copy.
TEST_F(EditorTest, XrefEditorSaveAsWritesEntriesInFileOrderAndCancelKeepsItOpen) {
    const std::string file = dir.Write("parts.xrf", "B=b.VX_PRT\r\nA=a.VX_PRT\r\n");
    TPartXrefForm form;
    form.SetReg(&reg);
    form.SetPartXrefLibFilename(file);
    form.FootprintHolder().Add("C");
    form.show();
    form.ShowAllButton->click();
    EXPECT_TRUE(form.ShowingAll());
    EXPECT_EQ(form.RowCount(), 3); // B, A and the board's C added by the view change
    const std::string copy = dir.File("copy.xrf");
    prompts->ExpectSaveFile(copy);
    form.SaveAsButton->click();
    EXPECT_EQ(dir.Read("copy.xrf"), "B=b.VX_PRT\r\nA=a.VX_PRT\r\nC=\r\n");
    EXPECT_EQ(form.PartXrefLibFilename(), copy);

    // OK with no file name asks for one; a cancelled choice keeps the editor open.
    form.SetPartXrefLibFilename("");
    prompts->ExpectSaveFile(std::nullopt);
    form.OKButton->click();
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_TRUE(form.isVisible());
}

// Without a file, a save proposes the board's name (not a hidden ".xrf") in
// the folder given; a cancelled Save As keeps the editor's own caption.
TEST_F(EditorTest, XrefEditorProposesTheBoardsNameAndKeepsItsCaption) {
    TPartXrefForm form;
    form.setWindowTitle("IDF Package to Part Cross Reference");
    form.SetReg(&reg);
    form.SetPartXrefExt(".xrf");
    form.SetDefaultFileName("board", dir.Path());
    form.FootprintHolder().Add("C");
    form.show();
    // Cancelled here, so the caption keeps no file name. The second, answered Save As below
    // appends " - board.xrf".
    prompts->ExpectSaveFile(std::nullopt);
    form.SaveAsButton->click();
    ASSERT_FALSE(prompts->History().empty());
    EXPECT_EQ(prompts->History().back().Options.FileName, "board.xrf");
    EXPECT_EQ(prompts->History().back().Options.InitialDir, dir.Path());
    EXPECT_EQ(form.windowTitle().toStdString(), "IDF Package to Part Cross Reference");

    prompts->ExpectSaveFile(dir.File("board.xrf"));
    form.SaveAsButton->click();
    EXPECT_EQ(dir.Read("board.xrf"), "C=\r\n");
    EXPECT_EQ(form.windowTitle().toStdString(), "IDF Package to Part Cross Reference - board.xrf");
}

TEST_F(EditorTest, XrefEditorSortsByPartFileAndByConfiguration) {
    const std::string file = dir.Write(
        "parts.xrf", "R0603=/lib/r.VX_PRT|Small\r\nSOT23=/lib/a.VX_PRT\r\nQFN=/lib/q.VX_PRT|Big\r\n");
    reg.SetBooleanInRegistry("PartXrefIncludePath", false);
    TPartXrefForm form;
    form.SetReg(&reg);
    form.SetPartXrefLibFilename(file);
    for (const char* p : {"R0603", "SOT23", "QFN", "BGA"})
        form.FootprintHolder().Add(p);
    form.show();
    // Joins each row's package and part cell as name=value, so the whole grid order can be
    // compared at once.
    const auto rows = [&form] {
        std::vector<std::string> r;
        for (int i = 0; i < form.RowCount(); ++i)
            r.push_back(form.Cell(0, i) + "=" + form.Cell(1, i));
        return r;
    };
    // Column 1 sorts by part file, with the empty BGA first. Column 2 sorts by configuration: Big
    // before Small, then BGA and SOT23, which have none, in the order the previous sort left them.
    form.SortGrid(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"BGA=", "SOT23=a.VX_PRT", "QFN=q.VX_PRT", "R0603=r.VX_PRT"}));
    form.SortGrid(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"QFN=q.VX_PRT", "R0603=r.VX_PRT", "BGA=", "SOT23=a.VX_PRT"}));
}

TEST_F(EditorTest, XrefEditorCtrlCCopiesCellsTabbedWithinARowAndOneCarriageReturnBetweenRows) {
    const std::string file = dir.Write("parts.xrf", "C1=/lib/c.VX_PRT\r\nR1=/lib/r.VX_PRT|Small\r\n");
    reg.SetBooleanInRegistry("PartXrefIncludePath", false);
    TPartXrefForm form;
    form.SetReg(&reg);
    form.SetPartXrefLibFilename(file);
    for (const char* p : {"C1", "R1", "U1"})
        form.FootprintHolder().Add(p);
    form.show();
    // The window is activated and the grid focused first, so the key clicks act on the grid as a
    // user's presses would.
    QApplication::setActiveWindow(&form);
    form.FootPrintGrid->setFocus();
    ScopedClipboard clip;
    QTest::keyClick(form.FootPrintGrid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.FootPrintGrid, Qt::Key_C, Qt::ControlModifier);
    // Cells in a row are joined by a tab and rows by one carriage return, with none at the end.
    // U1's empty part leaves "U1\t", and the "|Small" configuration is not copied.
    EXPECT_EQ(clip->GetText(), "C1\tc.VX_PRT\rR1\tr.VX_PRT\rU1\t");
}

TEST_F(EditorTest, XrefEditorQuotingSpaceBarAndPackageList) {
    TPartXrefForm form;
    form.SetReg(&reg);
    form.SetPartExt(".VX_PRT");
    // "R-0603" is quoted and "R0603" is not. Removal strips only a complete pair, so a lone
    // leading quote stays.
    EXPECT_EQ(form.LocalAddQuotesIfNeeded("R-0603"), "\"R-0603\"");
    EXPECT_EQ(form.LocalAddQuotesIfNeeded("R0603"), "R0603");
    EXPECT_EQ(form.LocalRemoveQuotes("\"R-0603\""), "R-0603");
    EXPECT_EQ(form.LocalRemoveQuotes("\"R0603"), "\"R0603");

    // A package that cannot be added is named, and the others still come in.
    form.FootprintHolder().SetSorted(true);
    form.FootprintHolder().SetDuplicates(dupError);
    prompts->ExpectShowMessage("exception R1");
    form.PopulateFootprintList(Lines({"R1", "C1", "R1", "Q1"}));
    EXPECT_EQ(V(form.FootprintHolder()), (std::vector<std::string>{"C1", "Q1", "R1"}));

    form.show();
    form.FootPrintGrid->setCurrentCell(0, 1);
    // Enter on the part cell opens nothing: the scripted prompts expect no dialog. Space opens the
    // file choice, and the answer fills C1's part cell.
    form.FootPrintGridKeyDown(Qt::Key_Enter); // no browser
    prompts->ExpectOpenFile("/lib/C1.VX_PRT");
    form.FootPrintGridKeyDown(Qt::Key_Space);
    EXPECT_EQ(form.Cell(1, 0), "/lib/C1.VX_PRT");
}

// Remove starts disabled with no folders. A list change keeps it disabled while the list is empty
// and enables it once a folder is listed.
TEST_F(EditorTest, SearchPathListChangeEnablesRemoveOnlyWithFolders) {
    TSearchPath form;
    SetUpSearchPath(form);
    form.show();
    ASSERT_FALSE(form.RemoveButton->isEnabled());
    form.PathListChange(form.PathList);
    EXPECT_FALSE(form.RemoveButton->isEnabled());
    form.SetItems(Lines({"/lib"}));
    form.PathListChange(form.PathList);
    EXPECT_TRUE(form.RemoveButton->isEnabled());
}
