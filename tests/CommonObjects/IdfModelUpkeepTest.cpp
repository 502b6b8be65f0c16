// The model's members outside the import: taking sections out, logs, file
// names, the summary written anew, units, the sample board read from lists,
// and the section queries.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "CommonObjects/WriteToIdf.h"
#include "tests/CommonObjects/IdfTestSupport.h"

namespace {

// Builds a fresh shared section of the given type. An empty name leaves the geometry name unset.
std::shared_ptr<TSection> SectionOf(TSectionType kind, const std::string& name = "") {
    auto s = TSection::CreateNew();
    s->SetSectType(kind);
    if (!name.empty()) s->SetGeometryName(name);
    return s;
}

// The note text goes in Designator, which is the field NotesToList reads back.
void AddNote(TSection& s, const std::string& text) {
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = rtNOTE;
    rec->Designator = text;
    s.Add(std::move(rec));
}

} // namespace

TEST(IdfModelUpkeep, DeleteSectionByTypeKeepsTheOrderAndReleasesWhatItTakesOut) {
    TIdfFile idf;
    std::vector<std::weak_ptr<TSection>> notes;
    // Nine sections, with NOTES at positions 3 and 7. Weak pointers watch only the notes, so
    // release can be checked without keeping them alive.
    for (int i = 0; i < 9; ++i) {
        const bool isNotes = i == 3 || i == 7;
        auto s = SectionOf(isNotes ? stNOTES : stOTHER_OUTLINE, "S" + std::to_string(i));
        if (isNotes) notes.push_back(s);
        idf.SectionList().Add(s);
    }
    // Both NOTES sections go, and the other seven keep their relative order, S0 to S8 without S3
    // and S7.
    idf.DeleteSectionByType(stNOTES);
    ASSERT_EQ(idf.SectionList().Count(), 7);
    const std::vector<std::string> expected = {"S0", "S1", "S2", "S4", "S5", "S6", "S8"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(idf.SectionList()[i]->GeometryName(), expected[i]);
    // Each weak pointer expires, so the model held the last owning reference to the removed
    // sections.
    for (const auto& w : notes)
        EXPECT_TRUE(w.expired());

    // One remaining section is watched so ClearAllSections can be shown to release sections too.
    std::weak_ptr<TSection> any = idf.SectionList()[0];
    idf.ClearAllSections();
    EXPECT_EQ(idf.SectionList().Count(), 0);
    EXPECT_TRUE(any.expired());
}

// A default-built section already has its log and properties lists, an empty log and type stNONE.
TEST(IdfModelUpkeep, EveryConstructorGivesSectionsWithLists) {
    TSection plain;
    ASSERT_NE(plain.Log(), nullptr);
    ASSERT_NE(plain.Properties(), nullptr);
    EXPECT_EQ(plain.Log()->Count(), 0);
    EXPECT_EQ(plain.SectType(), stNONE);
}

// Five logs get a line and are cleared. The debug log is filled too but keeps its line.
TEST(IdfModelUpkeep, ClearAllLogsEmptiesTheFiveLogs) {
    TIdfFile idf;
    for (TSearchStringList* log :
         {&idf.SummaryLog(), &idf.VerifyLog(), &idf.ErrorLog(), &idf.WarningLog(), &idf.StatusLog()})
        log->Add("x");
    idf.DebugLog().Add("kept");
    idf.ClearAllLogs();
    for (TSearchStringList* log :
         {&idf.SummaryLog(), &idf.VerifyLog(), &idf.ErrorLog(), &idf.WarningLog(), &idf.StatusLog()})
        EXPECT_EQ(log->Count(), 0);
    EXPECT_EQ(idf.DebugLog().Count(), 1);
}

TEST(IdfModelUpkeep, FileFieldsSetOnlyWhatIsGiven) {
    TIdfFile idf;
    // An empty argument means "leave as is". After both calls, only Directory has taken the second
    // value.
    idf.SetBoardFileFields("/a/b.emn", "/a/", "b", ".emn");
    idf.SetBoardFileFields("", "/c/", "", "");
    EXPECT_EQ(idf.BoardFile().Path, "/a/b.emn");
    EXPECT_EQ(idf.BoardFile().Directory, "/c/");
    EXPECT_EQ(idf.BoardFile().FileName, "b");
    // Library fields start empty, and setting only the extension leaves Path empty.
    idf.SetLibraryFileFields("", "", "", ".emp");
    EXPECT_EQ(idf.LibFile().Extension, ".emp");
    EXPECT_EQ(idf.LibFile().Path, "");
}

TEST(IdfModelUpkeep, SummaryIsWrittenAnewWithItsLabels) {
    // The clock is pinned so the date on the "IDF Import Log" line equals DateTimeToStr(Now())
    // inside the test.
    ScopedClock clock(EncodeDate(2024, 5, 7) + EncodeTime(9, 3, 1, 0));
    TIdfFile idf;
    ASSERT_TRUE(LoadFixture(idf, "thou3.emn", "thou3.emp"));
    idf.CreateIdfSummary();
    // The summary has exactly these 19 lines in this order. Each starts with its padded label, so
    // only prefixes are checked.
    const std::vector<std::string> labels = {
        "IDF Import Log ", "Board File:    ",      "Lib File:      ",     "Board Name:    ",
        "Board Units:   ", "Board IDF Ver:",       "Board Source:  ",     "Board Created: ",
        "Board Release: ", "Parts:         ",      "Drilled Holes  ",     "Lib Name:   ",
        "Lib IDF Ver:  ",  "Lib Created:  ",       "Lib Release:  ",      "Elec Parts   ",
        "Mech Parts   ",   "Altium Body Parts   ", "Decimal Separator:  "};
    const TSearchStringList& log = idf.SummaryLog();
    ASSERT_EQ(log.Count(), static_cast<int>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_TRUE(log[static_cast<int>(i)].starts_with(labels[i])) << log[static_cast<int>(i)];
    // AddTabbed joins label and value the same way the summary does, so whole lines can be
    // compared without spelling out the separator. The values 4, 3.0 and 1 come from the thou3
    // fixture.
    TSearchStringList expected;
    expected.AddTabbed({"Drilled Holes  ", "4"});
    EXPECT_EQ(log[10], expected[0]);
    expected.AddTabbed({"IDF Import Log ", DateTimeToStr(Now())});
    EXPECT_EQ(log[0], expected[1]);
    expected.AddTabbed({"Board IDF Ver:", "3.0"});
    EXPECT_EQ(log[5], expected[2]);
    expected.AddTabbed({"Altium Body Parts   ", "1"});
    EXPECT_EQ(log[17], expected[3]);
}

// Unit words match in any letter case. "millimetre" and the empty string give utNONE.
TEST(IdfModelUpkeep, UnitWords) {
    const std::vector<std::pair<std::string, TUnitsType>> cases = {
        {"Thou", utTHOU},   {"MM", utMM}, {"mm", utMM},           {"tnm", utTNM}, {"INCH", utINCH},
        {"metre", utMETRE}, {"Cm", utCM}, {"millimetre", utNONE}, {"", utNONE}};
    for (const auto& [word, unit] : cases)
        EXPECT_EQ(TIdfFile::StrToUnits(word), unit) << word;
    // Every unit survives UnitsToStr followed by StrToUnits.
    for (TUnitsType u : {utMM, utTHOU, utTNM, utINCH, utMETRE, utCM})
        EXPECT_EQ(TIdfFile::StrToUnits(TIdfFile::UnitsToStr(u)), u);
    EXPECT_EQ(TIdfFile::UnitsToStr(utNONE), "");

    TIdfFile idf;
    // With no header section the board unit is utNONE and its text is empty.
    EXPECT_EQ(idf.GetBoardFileUnits(), utNONE);
    EXPECT_EQ(idf.GetBoardFileUnitStr(), "");
    TSection* header = nullptr;
    // Adding a header in THOU makes the board unit text "thou", in lower case.
    idf.AddSection(header, stHEADER, "B", utTHOU);
    EXPECT_EQ(idf.GetBoardFileUnitStr(), "thou");
}

TEST(IdfModelUpkeep, NotesAndStepModelsHandedOn) {
    TIdfFile idf;
    auto first = SectionOf(stNOTES);
    AddNote(*first, "one");
    AddNote(*first, "two");
    idf.SectionList().Add(first);
    // NOTES sections without records are skipped, so three sections give two lists.
    idf.SectionList().Add(SectionOf(stNOTES)); // no records: skipped
    auto second = SectionOf(stNOTES);
    AddNote(*second, "three");
    idf.SectionList().Add(second);
    TObjectList<TStringList> lists;
    idf.NotesToList(lists);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0]->ToVector(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(lists[1]->ToVector(), std::vector<std::string>{"three"});

    TIdfFile lib;
    ASSERT_TRUE(LoadFixture(lib, "thou3.emn", "thou3.emp"));
    TSection* step = lib.FindFirstSection(stSTEPMODEL);
    ASSERT_NE(step, nullptr);
    TIdfPartPlacementObject obj;
    // The STEP model section yields the package name, the comment, a height equal to the section
    // thickness, and the X, Y, Z offsets and Z rotation from the fixture.
    lib.StepSectiontoPlacementObject(*step, obj);
    EXPECT_EQ(obj.PackageName(), "CONN_STEP");
    EXPECT_EQ(obj.Comment(), "CONNPN");
    EXPECT_DOUBLE_EQ(obj.Height(), step->Thickness());
    EXPECT_EQ(obj.FXOffset, 1.0);
    EXPECT_EQ(obj.FYOffset, 2.0);
    EXPECT_EQ(obj.FZOffset, 0.5);
    EXPECT_EQ(obj.FZRot, 90.0);
    TStringList stepLines;
    lib.StepSectiontoStepList(*step, stepLines);
    EXPECT_EQ(stepLines.Count(), 2);
}

TEST(IdfModelUpkeep, SampleBoardReadsFromListsWithoutComplaint) {
    TIdfFile idf;
    // The built-in sample board loads with no errors or warnings.
    ASSERT_TRUE(idf.PopulateIdfWithTestData());
    EXPECT_EQ(idf.ErrorLog().Count(), 0) << idf.ErrorLog().Text();
    EXPECT_EQ(idf.WarningLog().Count(), 0) << idf.WarningLog().Text();
    EXPECT_EQ(idf.IdfBoardName(), "TestIdf");
    TOutlineLists shapes;
    // The sample has one outline, and it is closed.
    ASSERT_TRUE(idf.GetBoardOutlineorPanelData(shapes));
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_TRUE(shapes[0]->Closed);

    // The same lines through the list form of LoadFiles.
    TStringList brd, lib;
    // The same board and library lines are built as string lists and loaded through the list
    // overload of LoadFiles. It makes as many sections, with "LoadFiles" as the first status line.
    CreateIDFDataForNewECAD(brd, lib, "TestIdf");
    TIdfFile fromLists;
    ASSERT_TRUE(fromLists.LoadFiles(brd, lib));
    EXPECT_EQ(fromLists.SectionList().Count(), idf.SectionList().Count());
    EXPECT_EQ(fromLists.StatusLog()[0], "LoadFiles");
    EXPECT_EQ(fromLists.ErrorLog().Count(), 0);
}

TEST(IdfModelUpkeep, SectionQueries) {
    auto placement = SectionOf(stPLACEMENT);
    auto rec = std::make_unique<TDataRec>();
    rec->RecType = rtPLACEMENT;
    rec->PackageName = "Res_0805";
    placement->Add(std::move(rec));
    // The package match on placement records ignores case.
    EXPECT_TRUE(placement->hasPackageName("RES_0805"));
    EXPECT_FALSE(placement->hasPackageName("RES_0603"));
    // An electrical section named RES_0805 but holding no placement records gives false, so the
    // section's own name is not consulted.
    EXPECT_FALSE(SectionOf(stELECTRICAL, "RES_0805")->hasPackageName("RES_0805"));
    EXPECT_EQ(placement->TypeName(), "PLACEMENT");

    auto body = SectionOf(stALTIUMBODYELEMENT);
    double rx = 5, ry = 5;
    std::string plane;
    // Data is "rx|ry|plane". IsCyl reports true and fills all three outputs from the fields.
    body->SetCylOrSphereData("90|0|XY");
    EXPECT_TRUE(body->IsCyl(rx, ry, plane));
    EXPECT_EQ(rx, 90);
    EXPECT_EQ(ry, 0);
    EXPECT_EQ(plane, "XY");
    EXPECT_FALSE(body->IsSphere());

    // "sphere" makes IsSphere true and IsCyl false, and IsCyl then zeroes rx and ry even though
    // both were 5.
    body->SetCylOrSphereData("sphere");
    rx = ry = 5;
    EXPECT_FALSE(body->IsCyl(rx, ry, plane));
    EXPECT_EQ(rx, 0);
    EXPECT_EQ(ry, 0);
    EXPECT_TRUE(body->IsSphere());
    // With only two fields the data is not taken as a cylinder.
    body->SetCylOrSphereData("90|XY");
    EXPECT_FALSE(body->IsCyl(rx, ry, plane));
}

TEST(IdfModelUpkeep, LineListsRebuiltFromTheSectionsAndShown) {
    TIdfFile idf;
    ASSERT_TRUE(idf.PopulateIdfWithTestData());
    // Prompts and clipboard are replaced for the test, so the Show calls run against the expected
    // messages and their scripted answers.
    ScopedPrompts prompts;
    ScopedClipboard clipboard;
    prompts->ExpectMessage(mrYes, ".BOARD_OUTLINE ECAD\r\n39.370\r\n", mtInformation);
    idf.ShowBoardFile();
    EXPECT_EQ(idf.BoardStrings()[2], "TestIdf THOU");
    EXPECT_TRUE(Contains(clipboard->GetText(), "0 3897.638 3937.008 0.000"));

    prompts->ExpectMessage(mrNo, "Template1 PartNum1 THOU 39.370", mtInformation);
    idf.ShowLibraryFile();

    // LoadLists rebuilds both line lists in the given unit, so the same 39.370 thou is written as
    // 1.000 in millimetres.
    idf.LoadLists(utMM);
    EXPECT_EQ(idf.BoardStrings()[2], "TestIdf MM");
    EXPECT_EQ(idf.LibStrings()[4], "Template1 PartNum1 MM 1.000");
}
