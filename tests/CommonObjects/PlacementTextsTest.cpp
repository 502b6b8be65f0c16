// A placement as text and as tree nodes.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestServices.h"

namespace {

// Builds a bottom-side placement: the last constructor argument is false, and every text below
// expects "Bottom". Its three outline lines span x -1..1 and y -0.5..0.5, which the coordinate
// test expects as the bounding rect. The "[3]" after the region in DisplayObject appears with
// these lines and goes once the outline is cleared.
std::shared_ptr<TIdfPartPlacementObject> Sample() {
    auto p = std::make_shared<TIdfPartPlacementObject>("U1", "SOIC8", "LM358", 1.5, -2, 90, false);
    p->FHeight = 0.125;
    p->FZ = 0.16;
    p->FIdfOffset = 0.005;
    p->FPartFolder = "/parts/";
    p->FPartName = "soic8";
    p->FPartExt = ".VX_PRT";
    p->FActualPart = "/parts/soic8.VX_PRT";
    p->FPartConfig = "Default";
    p->fSubAssyIndex = 2;
    p->fSchParams = "Value=x";
    p->fBoardRegion = "Main";
    // The first three values come back as the offsets and the last three as the rotations (Rx 0,
    // Ry 90, Rz 180). With them set, ObjectDataToString ends in "Has UCS".
    p->AddOffsetData(0.1, 0.2, 0.3, 0, 90, 180);
    p->OutlineList().AddLine(-1, -0.5, 1, -0.5);
    p->OutlineList().AddLine(1, -0.5, 1, 0.5);
    p->OutlineList().AddLine(1, 0.5, -1, 0.5);
    return p;
}

} // namespace

TEST(PlacementTexts, OneLineSummaries) {
    auto p = Sample();
    EXPECT_EQ(
        TIdfPartPlacementObject::ShowFields(),
        "Des | PackageName | Comment | PartFolder/PartName/PartExt | ActualPart > Config | X, Y, Rot, Hgt)| "
        "Layer | Footprint | PartConfig | ElecStr |  AutoPartStr | SubAssyIndex | SchParms");
    // Footprint shows SOIC8 although fFootprint is never set here, so the constructor's package
    // name is used. "Existing Part" follows from FAutoPart being false.
    EXPECT_EQ(p->DisplayObject(),
              "U1 | SOIC8 | LM358 | /parts/soic8.VX_PRT | /parts/soic8.VX_PRT > Default | "
              "1.5, -2, 90, 0.125 | Bottom | SOIC8 | Default | Electrical | Existing Part | 2 | "
              "Value=x | Offsets : 0.1 0.2 0.3 0  90  180 | Main [3]");
    // Three changes at once: "Auto Part" replaces "Existing Part", the outline count leaves the
    // region column, and "Has Coord Sys" is appended. The substring from "Electrical" checks only
    // the tail.
    p->fHasCoordSys = true;
    p->FAutoPart = true;
    p->OutlineList().Clear();
    EXPECT_EQ(
        p->DisplayObject().substr(p->DisplayObject().find("Electrical")),
        "Electrical | Auto Part | 2 | Value=x | Offsets : 0.1 0.2 0.3 0  90  180 | Main | Has Coord Sys");

    EXPECT_EQ(p->ObjectDataToString(),
              "Des: U1 |  PackageName : SOIC8 |  PartNumber : LM358 | Electrical | Has UCS");
    p->FIsOffset = false;
    p->FIsElectrical = false;
    EXPECT_EQ(p->ObjectDataToString(), "Des: U1 |  PackageName : SOIC8 |  PartNumber : LM358 | Mechanical");

    EXPECT_EQ(p->DisplayStepModelRotations(), "Rot : 0 | 90 | 180");
    EXPECT_EQ(p->DisplayStepModelOffsets(), "Offsets : 0.1 | 0.2 | 0.3");
    // ReportAxisRotations reads FYRot with one decimal, so 90.04 becomes "Ry = 90.0".
    p->FYRot = 90.04;
    EXPECT_EQ(p->ReportAxisRotations(), "Rx = 0.0 | Ry = 90.0 | Rz = 180.0");
}

TEST(PlacementTexts, CoordinatesWithTheOutlineBox) {
    auto p = Sample();
    // Rotation 45.25 is written with one decimal (45.3), while coordinates and height get two (a
    // height of 0.125 gives 0.13).
    p->FRotation = 45.25;
    EXPECT_EQ(p->ObjectCoordsToString(), "xyz : 1.50, -2.00, 0.16 | Rot : 45.3 | Bottom |  Height : 0.13 | "
                                         "Bounding Rect : -1.00, -0.50, 1.00, 0.50");
    // Under a comma separator the numbers use it, while the fields stay split by ", ". The 22
    // characters end inside the z value.
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(p->ObjectCoordsToString().substr(0, 22), "xyz : 1,50, -2,00, 0,1");
}

TEST(PlacementTexts, MultiLineReport) {
    auto p = Sample();
    // The "before" line stays first because ReportObjectToList appends and does not clear.
    // Rotation gets two decimals here (90.00), and the 0.005 offset shows as 0.01.
    TStringList report;
    report.Add("before");
    p->ReportObjectToList(report);
    EXPECT_EQ(report.ToVector(), (std::vector<std::string>{
                                     "before", "Designator : U1", "Footprint : SOIC8", "Package Name : SOIC8",
                                     "Part Number : LM358", "IDF Type : Electrical", "x : 1.50", "y : -2.00",
                                     "z : 0.16", "Rotation : 90.00", "Layer : Bottom", "Height : 0.13",
                                     "Offset : 0.01", "xl : -1.00", "yl : -0.50", "xh : 1.00", "yh : 0.50"}));
    // An empty footprint drops its line entirely rather than writing "Footprint : ", so the
    // package name moves up to index 1.
    p->fFootprint = "";
    TStringList without;
    p->ReportObjectToList(without);
    EXPECT_EQ(without.IndexOf("Footprint : "), -1);
    EXPECT_EQ(without[1], "Package Name : SOIC8");

    TStringList two;
    p->DisplayObjectInList(two);
    ASSERT_EQ(two.Count(), 2);
    EXPECT_EQ(two[0], TIdfPartPlacementObject::ShowFields());
    EXPECT_EQ(two[1], p->DisplayObject());
}

TEST(PlacementTexts, ShapesOfOutlineBodiesAndAssemblyData) {
    TIdfPartPlacementObject p("U1", "PKG", "", 0, 0, 0, true);
    TStringList none;
    p.DisplayObjectShapesToList(none);
    EXPECT_EQ(none.Count(), 0); // an empty outline is not reported

    p.OutlineList().ListName = "Outline";
    p.OutlineList().AddLine(0, 0, 1, 0);
    auto body = std::make_shared<TBoardOutlineObjectList>();
    body->ListName = "Body";
    p.fBodies->Add(body);
    auto drawing = std::make_shared<TBoardOutlineObjectList>();
    drawing->ListName = "Drawing";
    p.fAssemblyData->AddObject("Assembly Top", drawing);
    // An assembly entry without an object adds only its text line. "Assembly Top" adds its text
    // and then the drawing's two lines, which puts the entries at indices 12, 13 and 15.
    p.fAssemblyData->Add("No outline");

    TStringList shapes;
    p.DisplayObjectShapesToList(shapes);
    // outline: 9 + 1 lines; body and drawing: 2 lines each; two data lines.
    ASSERT_EQ(shapes.Count(), 10 + 2 + 1 + 2 + 1);
    EXPECT_EQ(shapes[0].substr(0, 14), "Name : Outline");
    EXPECT_EQ(shapes[10].substr(0, 11), "Name : Body");
    EXPECT_EQ(shapes[12], "Assembly Top");
    EXPECT_EQ(shapes[13].substr(0, 14), "Name : Drawing");
    EXPECT_EQ(shapes[15], "No outline");
}

TEST(PlacementTreeNodes, DesignatorOutlineBodiesAndFootprintNodes) {
    TMemoryTreeView view;
    TTreeNode* root = view.AddChild(nullptr, "Placement");

    TIdfPartPlacementObject bare("R1", "RES", "", 0, 0, 0, true);
    // The bare placement, with no outline and no bodies, becomes a leaf. The full one gets "Part
    // Outline" and "Bodies" nodes, with one child per body named by its ListName.
    bare.AddToTreeView(view, root);

    TIdfPartPlacementObject full("U1", "SOIC8", "", 0, 0, 0, true);
    full.OutlineList().AddLine(0, 0, 1, 0);
    for (const char* name : {"Body A", "Body B"}) {
        auto body = std::make_shared<TBoardOutlineObjectList>();
        body->ListName = name;
        full.fBodies->Add(body);
    }
    TTreeNode* node = full.AddToTreeView(view, root);
    EXPECT_EQ(node->Text(), "U1");

    const TMemoryTreeNode& placement = view.Top().Item(0);
    EXPECT_EQ(placement.ChildTexts(), (std::vector<std::string>{"R1", "U1"}));
    EXPECT_EQ(placement.Item(0).Count(), 0);
    EXPECT_EQ(placement.Item(1).ChildTexts(), (std::vector<std::string>{"Part Outline", "Bodies"}));
    EXPECT_EQ(placement.Item(1).Item(1).ChildTexts(), (std::vector<std::string>{"Body A", "Body B"}));

    full.fFootprint = "SO8";
    full.fDesListByFootprint->Add("U1");
    full.fDesListByFootprint->Add("U2");
    // A null parent puts the footprint node at the top level after "Placement", with one child per
    // entry of fDesListByFootprint. Indexing past the two top nodes throws EListError.
    full.AddFootprintToTreeView(view, nullptr);
    EXPECT_EQ(view.Top().ChildTexts(), (std::vector<std::string>{"Placement", "SO8"}));
    EXPECT_EQ(view.Top().Item(1).ChildTexts(), (std::vector<std::string>{"U1", "U2"}));
    EXPECT_THROW(view.Top().Item(2), EListError);
}

TEST(PlacementTexts, ShapesShownUnderThePackageName) {
    TIdfPartPlacementObject p("U1", "SOIC8", "", 0, 0, 0, true);
    p.OutlineList().ListName = "Outline";
    p.OutlineList().AddLine(0, 0, 1, 0);
    ScopedPrompts prompts;
    // The first scripted box, which names the package, is answered with mrNo. After it, the shape
    // text starting with the outline's name is shown.
    prompts->ExpectMessage(mrNo, "SOIC8").ExpectShowMessage("Name : Outline");
    p.ShowObjectShapes();
}
