// The building blocks on the Vornix stand-in: the XY plane, the first body
// and the top and bottom faces, saving, and placing part files with their
// transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "cad/VornixFaceUtils.h"
#include "cad/VornixPlacement.h"
#include "cad/VornixPlaneUtils.h"
#include "cad/VornixSessionUtils.h"
#include "platform/Services.h"
#include "tests/support/FaultInjectingVornix.h"
#include "vornix/VornixConnection.h"
#include "vornix/VornixInspect.h"

namespace {

namespace fs = std::filesystem;

class VornixBuildingBlocks : public ::testing::Test {
  protected:
    void SetUp() override {
        // The no-op sleep keeps waits in the code under test from costing time; a test that checks
        // the waits installs a recorder instead.
        SetSleepFunction([](int) {});
        Root = Supports<IVXRoot>(CreateVornixStandIn()->Root());
        // A fatal failure in SetUp skips the test body, so no test runs against a null root.
        ASSERT_TRUE(Root);
        // The folder name joins the process id and the test's name, so concurrent runs and
        // separate tests never share saved part files.
        Folder =
            fs::temp_directory_path() / ("cad_blocks_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override {
        // Clears the hook, including any recorder a test installed together with the shared state
        // it captured.
        SetSleepFunction(nullptr);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(Folder, ec);
    }

    // A w x h box on the XY plane, extruded by Depth (downwards with Reverse).
    std::shared_ptr<IVXPartModel> Box(const std::string& Name, double w, double h, double Depth,
                                      bool Reverse) {
        // The rectangle runs from (0, 0) to (w, h); with Reverse the board test expects its top
        // face at z = 0 and its bottom at z = -Depth.
        auto Part = Root->NewPart(Name, 0);
        auto Plane = FindXyDesignPlane(Supports<IVXPartDesign>(Part));
        auto Sketch = Part->Sketches()->Add(0, Plane, Name);
        Sketch->BeginEdit();
        Sketch->Figures()->AddRectangle(0, 0, w, h);
        Sketch->EndEdit();
        auto Feature = Part->Features()->AddBoss(Sketch, Variant(Depth), vxExtentToDepth, 0, 0, 0.0, 0, 0, 0,
                                                 Reverse, Variant(0), false, Name, 0, 0);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void; a failed extrusion is recorded and the part is still returned.
        EXPECT_TRUE(Feature && !Feature->Failed());
        return Part;
    }

    std::string Saved(const std::shared_ptr<IVXPartModel>& Part, const std::string& Name) {
        // The file lands in the test's folder as Name plus ".VX_PRT"; a failed save is recorded
        // but the path is still returned, so a caller checking the file finds it missing.
        std::string File = (Folder / (Name + ".VX_PRT")).string();
        EXPECT_TRUE(SaveSessionAs(Supports<IVXSession>(Part), File));
        return File;
    }

    std::shared_ptr<IVXRoot> Root;
    fs::path Folder;
};

TEST_F(VornixBuildingBlocks, FindsTheXyPlaneAndItsNormal) {
    auto Part = Root->NewPart("P", 0);
    auto Plane = FindXyDesignPlane(Supports<IVXPartDesign>(Part));
    ASSERT_TRUE(Plane);
    EXPECT_TRUE(IsXyPlane(Plane->Plane()));
    // A null design yields no plane.
    EXPECT_FALSE(FindXyDesignPlane(nullptr));
}

TEST_F(VornixBuildingBlocks, FindsTheTopAndBottomFacesOfABoardExtrudedDownwards) {
    // A 10 x 8 rectangle extruded 0.16 downwards puts the top face at z = 0 and the bottom at z =
    // -0.16; the surface point at parameters (0.5, 0.5) lies on the face, so its z tells which
    // face was found.
    auto Part = Box("Board", 10, 8, 0.16, true);
    ASSERT_TRUE(GetFirstBody(Part));
    for (bool Top : {true, false}) {
        auto Face = FindTopOrBottomFace(Part, Top);
        ASSERT_TRUE(Face) << Top;
        auto Surface = Face->Surface();
        auto Point = Surface->PointAt(0.5, 0.5);
        EXPECT_NEAR(Point->Z(), Top ? 0.0 : -0.16, 1e-9);
        auto Normal = Surface->NormalAt(Point);
        // The normal is negated for a reversed face, so z is the face's outward direction: +1 for
        // the top, -1 for the bottom.
        double z = Face->IsReversed() ? -Normal->Z() : Normal->Z();
        EXPECT_NEAR(z, Top ? 1.0 : -1.0, 1e-9);
    }
}

TEST_F(VornixBuildingBlocks, APartWithoutBodiesHasNoFirstBodyAndNoFaces) {
    auto Part = Root->NewPart("Empty", 0);
    // Both look-ups give nothing when the part has no body.
    EXPECT_FALSE(GetFirstBody(Part));
    EXPECT_FALSE(FindTopOrBottomFace(Part, true));
}

TEST_F(VornixBuildingBlocks, BothBodyLookUpsWait500MsBeforeReadingTheBodies) {
    auto Faults = std::make_shared<TFaultInjector>();
    // The wrapper counts every call to IVXPartModel.Bodies, and the recorder stores each sleep
    // with the count of reads made so far, so a pair (500, n) shows the wait came before any read
    // after the n-th.
    auto Part = Supports<IVXPartModel>(WrapDispatch(Box("Board", 10, 8, 0.16, true), Faults));
    ASSERT_TRUE(Part);
    // Each wait, with the number of body reads made before it.
    using TWaits = std::vector<std::pair<int, int>>;
    auto Waits = std::make_shared<TWaits>();
    SetSleepFunction(
        [Waits, Faults](int Ms) { Waits->emplace_back(Ms, Faults->Calls("IVXPartModel.Bodies")); });
    ASSERT_TRUE(GetFirstBody(Part));
    EXPECT_EQ(*Waits, (TWaits{{500, 0}}));
    const int Reads = Faults->Calls("IVXPartModel.Bodies");
    ASSERT_TRUE(FindTopOrBottomFace(Part, true));
    // The second pair's count equals the first look-up's reads, so FindTopOrBottomFace waits its
    // own 500 ms before it reads the bodies again.
    EXPECT_EQ(*Waits, (TWaits{{500, 0}, {500, Reads}}));
}

TEST_F(VornixBuildingBlocks, NormalTestsAllowOneTenThousandth) {
    struct Vec : IVXVector {
        double x, y, z;
        Vec(double a, double b, double c) : x(a), y(b), z(c) {}
        double X() override { return x; }
        double Y() override { return y; }
        double Z() override { return z; }
    };
    // Each component lies within 1e-4 of (0, 0, 1), so it counts as up, while 2e-4 off in x does
    // not; with the second argument true, (0, 0, -1) counts as up.
    EXPECT_TRUE(NormalIsUp(std::make_shared<Vec>(1e-4, -1e-4, 1 - 1e-4), false));
    EXPECT_FALSE(NormalIsUp(std::make_shared<Vec>(2e-4, 0, 1), false));
    EXPECT_TRUE(NormalIsUp(std::make_shared<Vec>(0, 0, -1), true));
    EXPECT_TRUE(NormalIsDown(std::make_shared<Vec>(0, 0, -1), false));
    EXPECT_FALSE(NormalIsDown(std::make_shared<Vec>(0, 0, 1), false));
}

TEST_F(VornixBuildingBlocks, SavingReportsAFailureInsteadOfSwallowingIt) {
    auto Part = Box("P", 1, 1, 0.1, false);
    std::string File = Saved(Part, "P");
    EXPECT_TRUE(fs::exists(File));
    // A 1 x 1 x 0.1 box has volume 0.1, read back from the saved file.
    EXPECT_NEAR(ReadStepSummary(File).Volume, 0.1, 1e-9);

    std::string Error;
    // The missing subfolder is not created, so the save fails and the error text is filled.
    EXPECT_FALSE(
        SaveSessionAs(Supports<IVXSession>(Part), (Folder / "missing" / "P.VX_PRT").string(), &Error));
    EXPECT_FALSE(Error.empty());
    // A part whose save failed is not closed: it can still be saved.
    EXPECT_FALSE(
        SaveSessionAndClose(Supports<IVXSession>(Part), (Folder / "missing" / "P.VX_PRT").string(), true));
    // Only the closing save into an existing folder succeeds and writes Q.
    EXPECT_TRUE(SaveSessionAndClose(Supports<IVXSession>(Part), (Folder / "Q.VX_PRT").string(), true));
    EXPECT_TRUE(fs::exists(Folder / "Q.VX_PRT"));
}

// The 3x4 matrix of a transformation, compared to an expected one.
void ExpectMatrix(const std::shared_ptr<IVXTransformation>& T, const std::array<double, 12>& M) {
    // ASSERT here ends only this helper. Values are read row by row, with column 3 as the
    // translation, matching M[r * 4 + c].
    ASSERT_TRUE(T);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(T->Value(r, c), M[r * 4 + c], 1e-12) << "row " << r << " column " << c;
}

TEST_F(VornixBuildingBlocks, BottomPlacementTransforms) {
    auto Assembly = Root->NewAssembly("A");
    // Bottom at (10, 5) on a 0.16 board with rotation 90: T only moves by (10, 5, -0.16), the flip
    // sends y to 10 - y and z to -0.32 - z, and the turn sends x to 15 - y and y to x - 5, so (10,
    // 5) stays put.
    TPlacementTransforms X = BuildPlacementTransforms(Assembly, 10, 5, 0.16, 90, false);
    ExpectMatrix(X.T, {1, 0, 0, 10, 0, 1, 0, 5, 0, 0, 1, -0.16});
    // Half turn about the X-parallel line through (0, 5, -0.16).
    ExpectMatrix(X.F, {1, 0, 0, 0, 0, -1, 0, 10, 0, 0, -1, -0.32});
    // 180 - 90 = 90 degrees about the vertical through (10, 5).
    ExpectMatrix(X.R, {0, -1, 0, 15, 1, 0, 0, -5, 0, 0, 1, 0});

    // On top, T keeps z at 0 and there is no flip; the turn is the same 90 degrees, so at this
    // rotation the top and bottom R match.
    TPlacementTransforms Top = BuildPlacementTransforms(Assembly, 10, 5, 0.16, 90, true);
    ExpectMatrix(Top.T, {1, 0, 0, 10, 0, 1, 0, 5, 0, 0, 1, 0});
    ExpectMatrix(Top.R, {0, -1, 0, 15, 1, 0, 0, -5, 0, 0, 1, 0});
    EXPECT_FALSE(Top.F);
}

TEST_F(VornixBuildingBlocks, PlacesTopAndBottomPartsAndRefusesMissingFiles) {
    std::string File = Saved(Box("Chip", 2, 1, 0.5, false), "Chip");
    auto Assembly = Root->NewAssembly("A");

    // A file that does not exist yields no occurrence.
    EXPECT_FALSE(AddPartOccurrence(Assembly, (Folder / "none.VX_PRT").string(), 0, 0, 0, 0, true));

    // Top, rotation 0: only moved.
    auto Top = AddPartOccurrence(Assembly, File, 3, 4, 0.16, 0, true);
    ASSERT_TRUE(Top);
    // The chip's 2 x 1 x 0.5 box moved by (3, 4) gives x in [3, 5] and y in [4, 5]; on top, the
    // board thickness does not shift z.
    TVxBox B = OccurrenceBox(Top);
    EXPECT_NEAR(B.XMin, 3, 1e-9);
    EXPECT_NEAR(B.XMax, 5, 1e-9);
    EXPECT_NEAR(B.YMin, 4, 1e-9);
    EXPECT_NEAR(B.YMax, 5, 1e-9);
    EXPECT_NEAR(B.ZMin, 0, 1e-9);
    EXPECT_NEAR(B.ZMax, 0.5, 1e-9);

    // Bottom at (10, 5), rotation 90, board 0.16 thick: hangs below the
    // board's bottom face.
    auto Bottom = AddPartOccurrence(Assembly, File, 10, 5, 0.16, 90, false);
    // The expected box matches the chip's box taken through T, then F, then R; T lowers z to
    // [-0.16, 0.34], and the flip's z -> -0.32 - z gives [-0.66, -0.16].
    ASSERT_TRUE(Bottom);
    B = OccurrenceBox(Bottom);
    EXPECT_NEAR(B.ZMax, -0.16, 1e-9);
    EXPECT_NEAR(B.ZMin, -0.66, 1e-9);
    // The flip turns the 2 x 1 footprint to y in [4, 5]; the 90 degree turn
    // about (10, 5) then gives x in [10, 11], y in [5, 7].
    EXPECT_NEAR(B.XMin, 10, 1e-9);
    EXPECT_NEAR(B.XMax, 11, 1e-9);
    EXPECT_NEAR(B.YMin, 5, 1e-9);
    EXPECT_NEAR(B.YMax, 7, 1e-9);
}

} // namespace
