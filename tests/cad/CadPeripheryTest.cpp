// The CAD dialog's entry for a root handed in by a caller and the parts-placing
// worker it prepares but never starts.
#include "CommonObjects/IdfPartPlacement.h"
#include "cad/PlacePartsThread.h"
#include "tests/cad/CadTestSupport.h"

namespace {
class NotARoot : public virtual IDispatch {};
} // namespace

TEST_F(CadImportTest, RunImportRefusesAnObjectThatIsNoRootBeforeShowingAnything) {
    CreateDialog();
    EXPECT_THROW(Dialog->Run_Import(0, std::make_shared<NotARoot>()), EInvalidCast);
    EXPECT_TRUE(Prompts->History().empty());
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Dialog->fVornixRoot, nullptr);
}

TEST_F(CadImportTest, RunImportForHelpReleasesTheRootWhenDone) {
    CreateDialog();
    Dialog->fVornixRoot.reset();
    Prompts->ExpectMessage(mrOk, "VornixIDF.Hlp does not exist");
    Dialog->Run_Import(2, Root);
    EXPECT_EQ(Dialog->fVornixRoot, nullptr);
    EXPECT_FALSE(Dialog->isVisible());
    // No root: nothing at all.
    Dialog->Run_Import(0, nullptr);
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(CadImportTest, PlacingInAThreadRebuildsThePlacementsAndStartsNothing) {
    OpenBoard("parts");
    Dialog->PlacePartsInAssemblyInThread();
    const TPlacePartsThread* first = Dialog->PlacePartsThread();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->PlaceList(), nullptr);
    EXPECT_GT(first->PlaceList()->Count(), 0);
    EXPECT_EQ(first->tmpVornixRoot(), Dialog->fVornixRoot);
    EXPECT_EQ(first->AssySession(), nullptr); // its body never ran
    // Each call replaces the worker; the placements are rebuilt, not added to.
    const int count = first->PlaceList()->Count();
    Dialog->PlacePartsInAssemblyInThread();
    ASSERT_NE(Dialog->PlacePartsThread(), nullptr);
    EXPECT_EQ(Dialog->PlacePartsThread()->PlaceList()->Count(), count);
}

TEST_F(CadImportTest, AWorkerLeftWithoutARootRaisesInsteadOfCrashing) {
    // A run for a handed-in root clears the worker's root when it ends.
    OpenBoard("parts");
    Dialog->PlacePartsInAssemblyInThread();
    TPlacePartsThread worker;
    worker.SetPlaceList(Dialog->PlacePartsThread()->PlaceList());
    EXPECT_THROW(worker.Execute(), EOleException);
    EXPECT_EQ(worker.AssySession(), nullptr);
}
