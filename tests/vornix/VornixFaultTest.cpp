// The fault-injecting decorator around the real stand-in.
#include "VornixTestUtil.h"

#include "tests/support/FaultInjectingVornix.h"
#include "vornix/VornixInspect.h"

using namespace vxtest;

namespace {

struct Decorated {
    std::shared_ptr<TFaultInjector> Faults = std::make_shared<TFaultInjector>();
    std::shared_ptr<IVXRoot> Root;
    Decorated() { Root = Supports<IVXRoot>(WrapVornix(CreateVornixStandIn(), Faults)->Root()); }
};

// A 4 x 4 plate, 0.1 thick, extruded reversed from the XY plane, so its volume is 1.6. It makes
// the first IVXRoot.NewPart call of a test.
std::shared_ptr<IVXPartModel> Plate(const std::shared_ptr<IVXRoot>& root) {
    auto part = root->NewPart("Plate", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Plate");
    sketch->Figures()->AddRectangle(0, 0, 4, 4);
    EXPECT_FALSE(Boss(part, sketch, 0.1, true)->Failed());
    return part;
}

// A circle of radius 0.25 at (1, 1) on the plate's top face, which CutThroughAll turns into a
// hole.
std::shared_ptr<IVXSketch> HoleSketch(const std::shared_ptr<IVXPartModel>& part) {
    auto top = FindTopOrBottomFace(part, true);
    EXPECT_TRUE(top.Face);
    auto sketch = part->Sketches()->Add(0, top.Face, "Holes");
    sketch->Figures()->AddCircle(1, 1, Variant(0.25));
    return sketch;
}

TEST(FaultInjector, DecoratedObjectsWorkLikeTheStandIn) {
    Decorated v;
    auto part = Plate(v.Root);
    ASSERT_TRUE(Supports<IVXSession>(part));
    ASSERT_TRUE(Supports<IVXPartDesign>(part));
    EXPECT_FALSE(CutThroughAll(part, HoleSketch(part))->Failed());
    // The expected volume is 16 x 0.1 less the hole's pi x 0.25² x 0.1, about 1.6 - 0.0196 =
    // 1.5804.
    EXPECT_NEAR(PartVolume(part), (16 - 3.141592653589793 * 0.0625) * 0.1, 1e-9);
    EXPECT_EQ(v.Faults->Calls("IVXFeatures.AddCut"), 1);
    EXPECT_EQ(v.Faults->Calls("IVXRoot.NewPart"), 1);
}

TEST(FaultInjector, ChosenCallRaisesEOleException) {
    Decorated v;
    // In Throw mode, the message given here comes back with the call's key appended in
    // parentheses, as the catch below checks.
    v.Faults->FailOn("IVXFeatures.AddCut", TFaultMode::Throw, 0, "Cut refused");
    auto part = Plate(v.Root);
    const double before = PartVolume(part);
    try {
        CutThroughAll(part, HoleSketch(part));
        FAIL() << "no exception";
    } catch (const EOleException& e) {
        EXPECT_EQ(e.Message(), "Cut refused (IVXFeatures.AddCut)");
    }
    // A refused cut must leave the plate's geometry untouched.
    EXPECT_DOUBLE_EQ(PartVolume(part), before);
}

TEST(FaultInjector, NilAndFailedResultsOnTheNthCall) {
    Decorated v;
    v.Faults->FailOn("IVXFeatures.AddCut", TFaultMode::ReportFailed);
    // The count 2 arms only the second NewPart call. Plate's own call is the first, so "Second"
    // gets nil and "Third" succeeds again.
    v.Faults->FailOn("IVXRoot.NewPart", TFaultMode::ReturnNil, 2);
    auto part = Plate(v.Root);
    const double before = PartVolume(part);
    auto cut = CutThroughAll(part, HoleSketch(part));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->Failed());
    EXPECT_DOUBLE_EQ(PartVolume(part), before);
    EXPECT_FALSE(v.Root->NewPart("Second", 0));
    EXPECT_TRUE(v.Root->NewPart("Third", 0));
}

TEST(FaultInjector, FailingPlacementAndProbe) {
    TempDir folder;
    Decorated v;
    auto part = Plate(v.Root);
    Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), "Plate");
    // Only the second Add raises. The first and third succeed, and the refused one adds nothing,
    // so the count is 2.
    v.Faults->FailOn("IVXOccurrences.Add", TFaultMode::Throw, 2);
    // No mode is given here; the test relies on this default mode raising EOleException.
    v.Faults->FailOn("IVXRoot.Probe");
    auto assembly = v.Root->NewAssembly("A");
    ASSERT_TRUE(Supports<IVXSession>(assembly));
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    EXPECT_TRUE(occurrences->Add(Variant(folder.Path() + "Plate.VX_PRT"), nullptr));
    EXPECT_THROW(occurrences->Add(Variant(folder.Path() + "Plate.VX_PRT"), nullptr), EOleException);
    EXPECT_TRUE(occurrences->Add(Variant(folder.Path() + "Plate.VX_PRT"), nullptr));
    EXPECT_EQ(occurrences->Count(), 2);
    EXPECT_THROW(v.Root->Probe(), EOleException);
}

TEST(FaultInjector, RegisteredAsTheRunningInstance) {
    auto faults = std::make_shared<TFaultInjector>();
    faults->FailOn("IAutomationHook.Root", TFaultMode::ReturnNil);
    RegisterActiveVornix(WrapVornix(CreateVornixStandIn(), faults));
    TAutomationHook hook;
    EXPECT_FALSE(hook.DefaultInterface()->Root());
    RevokeActiveVornix();
}

} // namespace
