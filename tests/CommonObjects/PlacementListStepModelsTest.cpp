// STEP models of a placement list's parts, and package outlines from bodies.
#include <gtest/gtest.h>

#include "CommonObjects/IdfPartPlacement.h"
#include "tests/CommonObjects/PlacementTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestServices.h"

namespace {

// Adds a placement with one model line and returns a reference to it, so that offsets can be
// chained on.
TIdfPartPlacementObject& AddWithStep(TIdfPartPlacementObjectList& list, const std::string& des,
                                     const std::string& package, const std::string& stepLine) {
    TIdfPartPlacementObject& p = AddPlacement(list, des, package);
    p.fStepModel->Add(stepLine);
    return p;
}

} // namespace

TEST(PlacementListStepModels, PopulateStepDataOncePerPackage) {
    TIdfPartPlacementObjectList list;
    AddPlacement(list, "U0", "NOSTEP");
    TIdfPartPlacementObject& u1 = AddPlacement(list, "U1", "SO8"); // first of SO8, without a model
    AddWithStep(list, "U2", "so8", "so8 model").AddOffsetData(0, 0, 1, 0, 0, 90);
    AddWithStep(list, "U3", "SO8", "other so8 model");
    AddWithStep(list, "U4", "A/B", "ab model");
    TStringList models;
    // Models get one entry per package, compared case-insensitively, from the first placement of
    // that package that has a model. Here that is U2, so the entry is named "so8.step" after U2's
    // spelling. U1 is skipped because it has no model, and U3's model is ignored.
    EXPECT_TRUE(list.PopulateStepData("/boards/board.emn", "Altium", models));
    ASSERT_EQ(models.Count(), 3);
    EXPECT_EQ(models[0], "so8.step");
    EXPECT_EQ(models.ObjectAs<TStringList>(0), list.Items(2)->fStepModel); // the placement's own lines
    // A '/' in a package name becomes '_' in both the file name and the transform key.
    EXPECT_EQ(models[1], "A_B.step");
    // The last entry is the board file with its extension replaced by ".PCO". Its object holds one
    // transform line per listed package, with the source given by the second argument.
    EXPECT_EQ(models[2], "/boards/board.PCO");
    auto transforms = models.ObjectAs<TStringList>(2);
    EXPECT_EQ(transforms->ToVector(),
              (std::vector<std::string>{"so8=TOP,0,0,1,0,0,90,Altium", "A_B=TOP,0,0,0,0,0,0,Altium"}));
    EXPECT_EQ(u1.fStepModel->Count(), 0);

    TIdfPartPlacementObjectList none;
    AddPlacement(none, "U1");
    TStringList empty;
    // When no placement has a model, the call still returns true and adds nothing, not even the
    // ".PCO" entry.
    EXPECT_TRUE(none.PopulateStepData("board.emn", "x", empty));
    EXPECT_EQ(empty.Count(), 0);
}

TEST(PlacementListStepModels, StepModelsTakenFromAnotherList) {
    TIdfPartPlacementObjectList list, models;
    AddWithStep(list, "U1", "SO8", "old");
    AddWithStep(list, "U2", "SO8", "old");
    AddPlacement(list, "R1", "R0603");
    // With an empty source list, the update reports false.
    EXPECT_FALSE(list.UpdateStepModelsInPlaceList(models));

    TIdfPartPlacementObject& source = AddWithStep(models, "X1", "so8", "new 1");
    source.fStepModel->Add("new 2");
    AddWithStep(models, "X2", "QFN", "unused");
    // Matching is case-insensitive ("so8" to SO8), but only the first SO8 placement takes the
    // lines. U2 keeps "old", and R1, which has no match, stays empty.
    EXPECT_TRUE(list.UpdateStepModelsInPlaceList(models));
    EXPECT_EQ(list.Items(0)->fStepModel->ToVector(), (std::vector<std::string>{"new 1", "new 2"}));
    EXPECT_EQ(list.Items(1)->fStepModel->ToVector(), std::vector<std::string>{"old"});
    EXPECT_EQ(list.Items(2)->fStepModel->Count(), 0);
    source.fStepModel->Clear(); // a copy, not the other's list
    EXPECT_EQ(list.Items(0)->fStepModel->Count(), 2);
}

TEST(PlacementListStepModels, ObjectsToTransformAreCopies) {
    TIdfPartPlacementObjectList list, result;
    AddWithStep(list, "U1", "SO8", "m").AddOffsetData(0, 0, 0, 90, 0, 0);
    AddWithStep(list, "U2", "so8", "m").AddOffsetData(0, 0, 0, 90, 0, 0);
    AddWithStep(list, "U3", "QFN", "m");                             // no offsets or rotations
    AddPlacement(list, "U4", "BGA").AddOffsetData(1, 0, 0, 0, 0, 0); // no model
    AddWithStep(list, "U5", "SOT", "m").AddOffsetData(0, 0.5, 0, 0, 0, 0);
    // Copies are taken of placements that have a model and some offset or rotation, once per
    // package compared case-insensitively. U2 falls out as a second "so8", U3 has all values zero,
    // and U4 has no model.
    EXPECT_TRUE(list.GetObjectsWithStepModelsToTransform(result));
    ASSERT_EQ(result.Count(), 2);
    EXPECT_EQ(result.Items(0)->FDes, "U1");
    EXPECT_EQ(result.Items(1)->FDes, "U5");
    // The results are separate objects that keep the values, and the source list keeps all five
    // placements.
    EXPECT_NE(result.Items(0), list.Items(0));
    EXPECT_EQ(result.Items(0)->FXRot, 90);
    EXPECT_EQ(list.Count(), 5);

    TIdfPartPlacementObjectList plain, none;
    AddPlacement(plain, "U1");
    // When nothing qualifies, the call returns false and adds nothing.
    EXPECT_FALSE(plain.GetObjectsWithStepModelsToTransform(none));
    EXPECT_EQ(none.Count(), 0);
}

TEST(PlacementListStepModels, SaveStepModelsToTheTemporaryFolder) {
    TempDir temp;
    // The models are written to the folder named by the TEMP environment variable.
    ScopedEnv env("TEMP", temp.Path().c_str());
    TIdfPartPlacementObjectList list;
    AddWithStep(list, "../U1", "SO8", "ISO-10303-21;").fStepModel->Add("END-ISO-10303-21;");
    AddPlacement(list, "U2");
    // One file is written per placement with a model, named after the designator with '/' turned
    // into '_' and extension "stp" by default. The lines are joined by CRLF, fStepFileName is set,
    // and the count is returned. U2, which has no model, keeps an empty name.
    EXPECT_EQ(list.SaveStepModelsToFiles(), 1);
    EXPECT_EQ(list.Items(0)->fStepFileName, temp.File(".._U1.stp"));
    EXPECT_EQ(temp.Read(".._U1.stp"), "ISO-10303-21;\r\nEND-ISO-10303-21;\r\n");
    EXPECT_EQ(list.Items(1)->fStepFileName, "");
    // The extension is passed without a dot.
    EXPECT_EQ(list.SaveStepModelsToFiles("step"), 1);
    EXPECT_EQ(list.Items(0)->fStepFileName, temp.File(".._U1.step"));
}

TEST(PlacementListStepModels, OutlinesFromBodiesOncePerPackage) {
    TIdfPartPlacementObjectList list;
    for (const char* des : {"U1", "U2"}) {
        TIdfPartPlacementObject& p = AddPlacement(list, des, des[1] == '1' ? "SO8" : "so8");
        auto body = std::make_shared<TBoardOutlineObjectList>();
        body->AddLine(0, 0, 2, 1);
        body->BodyHeight = 3;
        p.fBodies->Add(body);
    }
    // Only the first placement of each package, compared case-insensitively, turns its bodies into
    // an outline. It gets four records and the body height, and its bodies are moved out. The
    // "so8" placement keeps its body and has no outline.
    list.PopulateOutlinesFromBodies();
    EXPECT_EQ(list.Items(0)->OutlineList().Count(), 4);
    EXPECT_EQ(list.Items(0)->OutlineList().BodyHeight, 3);
    EXPECT_EQ(list.Items(0)->fBodies->Count(), 0);
    EXPECT_EQ(list.Items(1)->OutlineList().Count(), 0);
    EXPECT_EQ(list.Items(1)->fBodies->Count(), 1);
}
