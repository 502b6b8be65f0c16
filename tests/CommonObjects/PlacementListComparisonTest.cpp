// Comparing two placement lists: actions, statuses, values taken over and
// the reports of the differences.
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"

namespace {

// Lines flattens a string list into a vector so whole reports can be compared at once.
std::vector<std::string> Lines(const TStringList& list) {
    return list.ToVector();
}

// Three lines are added that close back at the origin, and the outline is named. Later checks rely
// on a count of 3 and on the name.
void AddSquareOutline(TIdfPartPlacementObject& p, double size, const std::string& name) {
    p.OutlineList().AddLine(0, 0, size, 0);
    p.OutlineList().AddLine(size, 0, size, size);
    p.OutlineList().AddLine(size, size, 0, 0);
    p.OutlineList().ListName = name;
}

} // namespace

TEST(PlacementListComparison, ActionsStatusesAndReport) {
    // Each case builds this list's U1 and, unless other is nullopt, the other list's U1 from the
    // same record, then edited by other.
    struct Case {
        const char* name;
        bool inThisList;
        // The other list's U1 made from a copy of this list's U1; nullopt: absent.
        std::optional<std::function<void(TIdfPartPlacementObject&)>> other;
        TUpdateAction action;
        TCompareStatus status;
        std::vector<std::string> report;
        std::function<void(const TIdfPartPlacementObject&)> check;
    };
    // none is the check for cases with nothing beyond action, status and report.
    const auto none = [](const TIdfPartPlacementObject&) {};
    const std::vector<Case> cases = {
        {"identical",
         true,
         [](TIdfPartPlacementObject&) {},
         uaNONE,
         csNONE,
         {"No Placement Differences"},
         none},
        {"moved and turned",
         true,
         [](TIdfPartPlacementObject& o) {
             // X, Z, height and rotation differ, so U1 counts as moved and takes over all four
             // values.
             o.FX = 1;
             o.FZ = 0.5;
             o.FHeight = 3;
             o.FRotation = 90;
         },
         uaMOVE,
         csMOVEDINOTHERLIST,
         {"Placement Differences Report", "", "U1 has moved"},
         [](const TIdfPartPlacementObject& p) {
             EXPECT_EQ(p.FX, 1);
             EXPECT_EQ(p.FZ, 0.5);
             EXPECT_EQ(p.FHeight, 3);
             EXPECT_EQ(p.FRotation, 90);
             // The old and new rotations are appended to the comment: 0 before, 90 after.
             EXPECT_NE(p.FComment.find(" | Rotation Changed 0 > 90"), std::string::npos) << p.FComment;
         }},
        {"moved within the tolerance",
         true,
         [](TIdfPartPlacementObject& o) { o.FX = 0.0005; },
         uaNONE,
         csNONE,
         {"No Placement Differences"},
         [](const TIdfPartPlacementObject& p) { EXPECT_EQ(p.FX, 0); }},
        {"missing from the other list",
         true,
         std::nullopt,
         uaDELETE,
         csMISSINGFROMOTHERLIST,
         {"Placement Differences Report", "", "U1 is missing from PCB"},
         none},
        {"only in the other list",
         false,
         [](TIdfPartPlacementObject&) {},
         uaPLACE,
         csMISSINGFROMTHISLIST,
         {"Placement Differences Report", "", "U1 is missing from Assembly"},
         none},
        {"package changed",
         true,
         [](TIdfPartPlacementObject& o) {
             // A changed package marks the part uaCHANGEPART, and the new package is taken over.
             o.FPackageName = "PKG2";
             o.FX = 7; // not compared once the package differs
         },
         uaCHANGEPART,
         csCHANGEDINOTHERLIST,
         {"Placement Differences Report", "", "U1 Part has changed"},
         [](const TIdfPartPlacementObject& p) {
             EXPECT_EQ(p.FPackageName, "PKG2");
             // X stays 0 because positions are not compared or taken once the package differs.
             EXPECT_EQ(p.FX, 0);
         }},
        {"side changed alone",
         true,
         [](TIdfPartPlacementObject& o) { o.FTop = false; },
         uaCHANGESIDE,
         csNONE,
         {"Placement Differences Report", "", "U1 has changed sides"},
         [](const TIdfPartPlacementObject& p) { EXPECT_FALSE(p.FTop); }},
    };
    // The tolerance case moves X by 0.0005, below the 0.001 tolerance passed in, so it counts as
    // identical and X is not taken. A side change alone gives uaCHANGESIDE yet leaves the status
    // csNONE.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIdfPartPlacementObjectList mine, other;
        TIdfPartPlacementObject u1("U1", "PKG", "", 0, 0, 0, true);
        // AddFromRecord stores a copy of the record and returns its index, which is how the other
        // list's U1 is reached for editing.
        if (c.inThisList) mine.AddFromRecord(u1);
        if (c.other) {
            TIdfPartPlacementObject& o = *other.Items(other.AddFromRecord(u1));
            (*c.other)(o);
        }
        TStringList report;
        // Comparing marks this list's placements, takes values from the other list, appends
        // placements found only there, and writes the report; 0.001 is the position tolerance.
        mine.GetDifferenceReport(other, 0.001, report);
        // The count is 1 even when U1 was only in the other list, because such placements are
        // appended here with uaPLACE.
        ASSERT_EQ(mine.Count(), 1);
        const TIdfPartPlacementObject& p = *mine.Items(0);
        EXPECT_EQ(p.FUpdateAction, c.action);
        EXPECT_EQ(p.FCompareStatus, c.status);
        EXPECT_EQ(Lines(report), c.report);
        c.check(p);
        // The other list keeps its size whether or not it had U1.
        EXPECT_EQ(other.Count(), c.other ? 1 : 0); // the other list is not changed
    }
}

TEST(PlacementListComparison, EarlierMarksAreResetAndTheReportGoesOnTop) {
    TIdfPartPlacementObjectList mine, other;
    // U1's earlier uaMOVE and U2's earlier status must both be cleared, since both match the other
    // list exactly.
    AddPlacement(mine, "U1").FUpdateAction = uaMOVE;
    AddPlacement(mine, "U2").FCompareStatus = csCHANGEDINOTHERLIST;
    AddPlacement(mine, "U3");
    AddPlacement(other, "U1");
    AddPlacement(other, "U2");
    AddPlacement(other, "U4");
    AddPlacement(other, "U5");
    TStringList report;
    report.Add("earlier line");
    // The header and a blank line are inserted above the report's existing lines. Placements
    // missing here follow, this list's own missing ones first, then the other list's extras in
    // their order.
    mine.GetDifferenceReport(other, 0.001, report);
    EXPECT_EQ(Lines(report), (std::vector<std::string>{
                                 "Placement Differences Report", "", "earlier line", "U3 is missing from PCB",
                                 "U4 is missing from Assembly", "U5 is missing from Assembly"}));
    EXPECT_EQ(mine.Items(0)->FUpdateAction, uaNONE);
    EXPECT_EQ(mine.Items(1)->FCompareStatus, csNONE);
}

TEST(PlacementListComparison, CompareResultReportsFromBothSides) {
    // The assembly's placements and the IDF file's.
    const auto makeLists = [](TIdfPartPlacementObjectList& assembly, TIdfPartPlacementObjectList& idf) {
        // U1 differs in X, U2 exists only in the assembly, U3 differs in package, and U4 exists
        // only in the IDF list.
        AddPlacement(assembly, "U1").FX = 1;
        AddPlacement(assembly, "U2");
        AddPlacement(assembly, "U3");
        AddPlacement(idf, "U1");
        AddPlacement(idf, "U3", "PKG2");
        AddPlacement(idf, "U4");
    };
    {
        TIdfPartPlacementObjectList assembly, idf;
        makeLists(assembly, idf);
        assembly.ComparePlacementLists(idf, 0.001);
        TStringList report;
        // This report opens with a blank line, the header and another blank line, and each entry
        // ends with " | " and a package. For U3 that package is PKG2, taken from the IDF side.
        assembly.ReportAssemblyIdfCompareResult(report);
        EXPECT_EQ(Lines(report),
                  (std::vector<std::string>{"", "Placement Differences Report", "",
                                            "U1 position different in IDF | PKG", "U2 missing from IDF | PKG",
                                            "U3 Package Name changed in IDF | PKG2",
                                            "U4 missing from Assembly | PKG"}));
    }
    {
        // Seen from the IDF placements' side, a placement this list lacks is
        // missing from the IDF file.
        TIdfPartPlacementObjectList assembly, idf;
        makeLists(assembly, idf);
        idf.ComparePlacementLists(assembly, 0.001);
        TStringList report;
        // This report has no header and words a package change as "Part Name changed". The list's
        // own entries come in order, and the placement appended from the other list comes last.
        idf.ReportIdfAssemblyCompareResult(report);
        EXPECT_EQ(Lines(report), (std::vector<std::string>{
                                     "U1 position different in Assembly", "U3 Part Name changed in Assembly",
                                     "U4 missing from Assembly", "U2 missing from IDF"}));
    }

    TIdfPartPlacementObjectList same;
    AddPlacement(same, "U1");
    // A list compared with itself has no differences. Only the assembly-side report keeps its
    // header lines.
    same.ComparePlacementLists(same, 0.001);
    TStringList a, b;
    same.ReportAssemblyIdfCompareResult(a);
    same.ReportIdfAssemblyCompareResult(b);
    EXPECT_EQ(Lines(a), (std::vector<std::string>{"", "Placement Differences Report", "",
                                                  "No differences between Assembly and IDF"}));
    EXPECT_EQ(Lines(b), std::vector<std::string>{"No differences between IDF and Assembly"});
}

TEST(PlacementListComparison, AltiumComparisonForEachFlagCombination) {
    struct Case {
        bool update, selected;
        TUpdateAction moved, missing;
        double movedX;
        std::optional<TUpdateAction> appended; // U4, only in the assembly
    };
    // Each case gives, in order: update and selected, U1's action, U2's action, U1's X afterwards,
    // and U4's action (nullopt when U4 is not appended).
    const Case cases[] = {
        {true, false, uaMOVE, uaDELETE, 5, uaPLACE},
        {true, true, uaMOVE, uaDELETE, 5, uaPLACE},
        {false, false, uaMOVE, uaPLACE, 0, uaDELETE},
        {false, true, uaMOVE, uaPLACE, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "update " << c.update << " selected " << c.selected);
        TIdfPartPlacementObjectList pcb, assembly;
        AddPlacement(pcb, "U1");
        AddPlacement(pcb, "U2");
        AddPlacement(pcb, "U3");
        AddPlacement(pcb, "U5");
        TIdfPartPlacementObject& a1 = AddPlacement(assembly, "U1");
        a1.FX = 5;
        a1.FHeight = 2;
        AddSquareOutline(a1, 3, "AssemblyOutline");
        AddPlacement(assembly, "U3");
        TIdfPartPlacementObject& a5 = AddPlacement(assembly, "U5", "PKG2");
        a5.fFootprint = "FP2";
        a5.FActualPart = "/parts/fp2.prt";
        AddPlacement(assembly, "U4");

        // With update set, U1 takes the assembly's X, height and outline, U2 (absent from the
        // assembly) becomes uaDELETE and U4 is appended with uaPLACE, whatever selected is.
        // Without update, no values are taken, U2 becomes uaPLACE, and U4 is appended with
        // uaDELETE unless selected is set.
        EXPECT_TRUE(pcb.ComparePlacementListsForAltium(assembly, 0.001, c.update, c.selected));
        const TIdfPartPlacementObject& u1 = *pcb.Items(0);
        EXPECT_EQ(u1.FUpdateAction, c.moved);
        EXPECT_EQ(u1.FX, c.movedX);
        EXPECT_EQ(u1.OutlineList().Count(), c.update ? 3 : 0);
        EXPECT_EQ(u1.OutlineList().ListName, c.update ? "AssemblyOutline" : "");
        EXPECT_EQ(u1.FHeight, c.update ? 2 : 0);
        EXPECT_EQ(pcb.Items(1)->FUpdateAction, c.missing);
        EXPECT_EQ(pcb.Items(2)->FUpdateAction, uaNONE);
        // U5's package differs, so it is marked uaCHANGEPART either way, but the package and
        // actual part are taken only with update.
        const TIdfPartPlacementObject& u5 = *pcb.Items(3);
        EXPECT_EQ(u5.FUpdateAction, uaCHANGEPART);
        EXPECT_EQ(u5.FPackageName, c.update ? "PKG2" : "PKG");
        EXPECT_EQ(u5.FActualPart, c.update ? "/parts/fp2.prt" : "");
        ASSERT_EQ(pcb.Count(), c.appended ? 5 : 4);
        if (c.appended) {
            EXPECT_EQ(pcb.Items(4)->FDes, "U4");
            EXPECT_EQ(pcb.Items(4)->FUpdateAction, *c.appended);
        }
        // The assembly's outline was copied, not shared.
        EXPECT_EQ(a1.OutlineList().Count(), 3);
        // The copy lives in U1's own outline; the assembly still holds its three records.
        EXPECT_NE(&u1.OutlineList(), &a1.OutlineList());
    }
}

TEST(PlacementListComparison, AltiumResultTellsWhetherAnythingDiffers) {
    struct Case {
        bool update, selected, withExtra, result;
    };
    // The result is true only when U2 exists in the assembly alone and is appended. The case with
    // update off and selected on appends nothing, so it returns false.
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, false}, {false, false, true, true},
        {true, true, true, true},     {false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.update << c.selected << c.withExtra);
        TIdfPartPlacementObjectList pcb, assembly;
        AddPlacement(pcb, "U1");
        AddPlacement(assembly, "U1");
        if (c.withExtra) AddPlacement(assembly, "U2");
        EXPECT_EQ(pcb.ComparePlacementListsForAltium(assembly, 0.001, c.update, c.selected), c.result);
        // The matching U1 stays unmarked in every combination.
        EXPECT_EQ(pcb.Items(0)->FUpdateAction, uaNONE);
    }
}

TEST(PlacementListComparison, UpdateFromObjectTakesThePlacementAndACopyOfTheOutline) {
    TIdfPartPlacementObjectList list;
    TIdfPartPlacementObject& p = AddPlacement(list, "U1");
    AddSquareOutline(p, 1, "Old");
    TIdfPartPlacementObject o("U9", "OTHER", "part no", 4, 5, 180, false);
    o.FIdfOffset = 0.2;
    o.FIsElectrical = false;
    o.FHeight = 1.5;
    o.FAutoPart = true;
    o.FPartName = "name";
    o.FPartFolder = "/lib/";
    o.FPartExt = ".prt";
    o.FPartConfig = "cfg";
    o.FActualPart = "/lib/name.prt";
    o.FAttributeName = "attr";
    o.FPdmKey = "key";
    AddSquareOutline(o, 2, "New");
    o.OutlineList().BodyHeight = 1.5;

    // Unlike the placement's own UpdateFromObject, this call keeps the designator and package, and
    // gives the outline the source's name and body height along with copies of its records.
    list.UpdateFromObject(0, o);
    EXPECT_EQ(p.FDes, "U1"); // designator and package stay
    EXPECT_EQ(p.FPackageName, "PKG");
    EXPECT_EQ(p.FComment, "part no");
    EXPECT_EQ(p.FX, 4);
    EXPECT_EQ(p.FY, 5);
    EXPECT_EQ(p.FRotation, 180);
    EXPECT_FALSE(p.FTop);
    EXPECT_EQ(p.FIdfOffset, 0.2);
    EXPECT_FALSE(p.FIsElectrical);
    EXPECT_EQ(p.FHeight, 1.5);
    EXPECT_TRUE(p.FAutoPart);
    EXPECT_EQ(p.FPartName + p.FPartFolder + p.FPartExt + p.FPartConfig, "name/lib/.prtcfg");
    EXPECT_EQ(p.FActualPart, "/lib/name.prt");
    EXPECT_EQ(p.FAttributeName, "attr");
    EXPECT_EQ(p.FPdmKey, "key");
    ASSERT_EQ(p.OutlineList().Count(), 3);
    EXPECT_EQ(p.OutlineList().ListName, "New");
    EXPECT_EQ(p.OutlineList().BodyHeight, 1.5);
    EXPECT_EQ(p.OutlineList().GetRecord(0)->X2, 2);
    EXPECT_NE(p.OutlineList().GetRecord(0), o.OutlineList().GetRecord(0));

    // Updating from itself neither empties nor doubles the outline; it keeps its 3 records.
    list.UpdateFromObject(0, p); // from itself: the outline stays
    EXPECT_EQ(p.OutlineList().Count(), 3);
    // The list holds one placement, so index 1 raises EListError.
    EXPECT_THROW(list.UpdateFromObject(1, o), EListError);
}
