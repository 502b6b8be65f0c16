// Saving parts and assemblies as STEP in centimetres, reading them back,
// placing parts with their transformations.
#include "VornixTestUtil.h"

#include "vornix/VornixInspect.h"

#include <filesystem>
#include <fstream>

using namespace vxtest;

namespace {

constexpr double kPi = 3.141592653589793;

TEST(VornixFile, PartSavedAndReadBackKeepsVolumeInCentimetres) {
    TempDir folder;
    auto root = NewRoot();
    auto part = root->NewPart("Disc", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "Disc");
    sketch->Figures()->AddCircle(1, 1, Variant(1.5));
    sketch->Figures()->AddCircle(1, 1, Variant(0.5));
    ASSERT_FALSE(Boss(part, sketch, 0.25, true)->Failed());
    part->Colour(0x0000FF); // red as a TColor
    auto session = Supports<IVXSession>(part);
    ASSERT_TRUE(session);
    session->SaveAs(Variant(folder.Path()), "Disc");
    const std::string file = folder.Path() + "Disc.VX_PRT";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(session->FullName(), file);

    const std::string text = ReadFileText(file);
    EXPECT_NE(text.find("AUTOMOTIVE_DESIGN"), std::string::npos); // AP214
    EXPECT_NE(text.find(".CENTI."), std::string::npos);

    const TVxStepSummary summary = ReadStepSummary(file);
    const double expected = kPi * (2.25 - 0.25) * 0.25;
    EXPECT_NEAR(summary.Volume, expected, expected * 1e-6);
    EXPECT_NEAR(summary.Box.XMin, -0.5, 1e-6);
    EXPECT_NEAR(summary.Box.ZMin, -0.25, 1e-6);
    EXPECT_NEAR(summary.Box.ZMax, 0, 1e-6);
    EXPECT_EQ(summary.Solids, 1);

    // SaveToFolder uses the document's own name; Close ends the session.
    TempDir other;
    session->SaveToFolder(other.Path());
    EXPECT_TRUE(std::filesystem::exists(other.Path() + "Disc.VX_PRT"));
    session->Close(false);
    EXPECT_THROW(part->Sketches(), EOleException);
}

TEST(VornixFile, EmptyPartStillSaves) {
    TempDir folder;
    auto root = NewRoot();
    auto part = root->NewPart("Nothing", 0);
    Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), "Nothing");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "Nothing.VX_PRT"));
}

TEST(VornixFile, SaveFailuresRaiseAndLeaveNoFile) {
    TempDir folder;
    auto root = NewRoot();
    auto session = Supports<IVXSession>(MakeBlock(root, "Block"));
    EXPECT_THROW(session->SaveAs(Variant(folder.Path() + "missing/"), "Block"), EOleException);
    EXPECT_THROW(session->SaveAs(Variant(""), "Block"), EOleException);
    EXPECT_THROW(session->SaveAs(Variant(folder.Path()), "../Block"), EOleException);
    EXPECT_THROW(session->SaveToFolder(""), EOleException);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Board 10 x 8 x 0.16 below z = 0; block A on top at (5, 3) turned 90
// degrees; block B on the bottom at (5, 3), angle 0, flipped as the
// placement code does it.
TEST(VornixFile, AssemblyPlacesRotatedAndFlippedParts) {
    TempDir folder;
    auto root = NewRoot();
    {
        auto board = root->NewPart("Board", 0);
        auto sketch = board->Sketches()->Add(0, XyPlane(board), "Board");
        sketch->Figures()->AddRectangle(0, 0, 10, 8);
        ASSERT_FALSE(Boss(board, sketch, 0.16, true)->Failed());
        board->Colour(0xFF0000);
        auto session = Supports<IVXSession>(board);
        session->SaveAs(Variant(folder.Path()), "Board");
        session->Close(false);
        auto block = Supports<IVXSession>(MakeBlock(root, "Block"));
        block->SaveAs(Variant(folder.Path()), "Block");
        block->Close(false);
    }
    auto assembly = root->NewAssembly("Top");
    auto session = Supports<IVXSession>(assembly);
    ASSERT_TRUE(session);
    ASSERT_TRUE(Supports<IVXAssemblySession>(assembly));
    auto factory = session->GeometryFactory();
    auto occurrences = assembly->RootOccurrence()->Occurrences();

    auto board =
        occurrences->Add(Variant(folder.Path() + "Board.VX_PRT"), factory->CreateTranslation(0, 0, 0));
    board->Anchored(true);
    board->Colour(0x00FF00);
    EXPECT_TRUE(board->Anchored());

    auto a = occurrences->Add(Variant(folder.Path() + "Block.VX_PRT"), factory->CreateTranslation(5, 3, 0));
    a->ApplyTransformation(factory->CreateRotation(factory->CreateVector(0, 0, 1),
                                                   factory->CreatePoint(5, 3, 0), 90 * kPi / 180));

    auto b =
        occurrences->Add(Variant(folder.Path() + "Block.VX_PRT"), factory->CreateTranslation(5, 3, -0.16));
    b->ApplyTransformation(
        factory->CreateRotation(factory->CreateVector(1, 0, 0), factory->CreatePoint(0, 3, -0.16), kPi));
    b->ApplyTransformation(factory->CreateRotation(factory->CreateVector(0, 0, 1),
                                                   factory->CreatePoint(5, 3, 0), (180 - 0) * kPi / 180));
    b->Colour(0x0000FF);
    EXPECT_EQ(occurrences->Count(), 3);

    struct Expect {
        double x0, y0, z0, x1, y1, z1;
    };
    const Expect boardBox{0, 0, -0.16, 10, 8, 0};
    const Expect aBox{4, 3, 0, 5, 5, 0.5};
    const Expect bBox{3, 3, -0.66, 5, 4, -0.16};
    auto check = [](const TVxBox& box, const Expect& e) {
        ASSERT_FALSE(box.IsVoid);
        EXPECT_NEAR(box.XMin, e.x0, 1e-6);
        EXPECT_NEAR(box.YMin, e.y0, 1e-6);
        EXPECT_NEAR(box.ZMin, e.z0, 1e-6);
        EXPECT_NEAR(box.XMax, e.x1, 1e-6);
        EXPECT_NEAR(box.YMax, e.y1, 1e-6);
        EXPECT_NEAR(box.ZMax, e.z1, 1e-6);
    };
    check(OccurrenceBox(board), boardBox);
    check(OccurrenceBox(a), aBox);
    check(OccurrenceBox(b), bBox);
    check(OccurrenceBox(assembly->RootOccurrence()), Expect{0, 0, -0.66, 10, 8, 0.5});

    session->SaveAs(Variant(folder.Path()), "Top");
    const std::string file = folder.Path() + "Top.VX_ASM";
    const TVxStepSummary summary = ReadStepSummary(file);
    ASSERT_EQ(summary.Components.size(), 3u);
    check(summary.Components[0].Box, boardBox);
    check(summary.Components[1].Box, aBox);
    check(summary.Components[2].Box, bBox);
    EXPECT_EQ(summary.Components[0].Name, "Board");
    EXPECT_EQ(summary.Components[1].Name, "Block");
    EXPECT_EQ(summary.Components[0].Colour, 0x00FF00);
    EXPECT_EQ(summary.Components[2].Colour, 0x0000FF);
    EXPECT_NEAR(summary.Volume, 10 * 8 * 0.16 + 2 * 1.0, 1e-6);
    check(summary.Box, Expect{0, 0, -0.66, 10, 8, 0.5});

    // An assembly file places like a part.
    auto outer = root->NewAssembly("Outer");
    auto sub = outer->RootOccurrence()->Occurrences()->Add(
        Variant(file), Supports<IVXSession>(outer)->GeometryFactory()->CreateTranslation(0, 0, 1));
    check(OccurrenceBox(sub), Expect{0, 0, 0.34, 10, 8, 1.5});
    Supports<IVXSession>(outer)->SaveAs(Variant(folder.Path()), "Outer");
    const TVxStepSummary nested = ReadStepSummary(folder.Path() + "Outer.VX_ASM");
    ASSERT_EQ(nested.Components.size(), 1u);
    check(nested.Components[0].Box, Expect{0, 0, 0.34, 10, 8, 1.5});
    EXPECT_NEAR(nested.Volume, summary.Volume, 1e-6);
}

TEST(VornixFile, AnyStepFileUnderThePartNamesLoads) {
    TempDir folder;
    auto root = NewRoot();
    auto part = MakeBlock(root, "Lib");
    part->Colour(0x123456);
    auto block = Supports<IVXSession>(part);
    block->SaveAs(Variant(folder.Path()), "Lib");
    std::filesystem::copy_file(folder.Path() + "Lib.VX_PRT", folder.Path() + "Other.VX_ASM");
    std::filesystem::copy_file(folder.Path() + "Lib.VX_PRT", folder.Path() + "plain.step");
    auto assembly = root->NewAssembly("A");
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    EXPECT_TRUE(occurrences->Add(Variant(folder.Path() + "Other.VX_ASM"), nullptr));
    EXPECT_TRUE(occurrences->Add(Variant(folder.Path() + "plain.step"), nullptr));
    EXPECT_NEAR(OccurrenceVolume(assembly->RootOccurrence()), 2.0, 1e-9);
    // The part's own colour comes along from the file.
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "A");
    const TVxStepSummary summary = ReadStepSummary(folder.Path() + "A.VX_ASM");
    ASSERT_EQ(summary.Components.size(), 2u);
    EXPECT_EQ(summary.Components[0].Colour, 0x123456);
    EXPECT_EQ(summary.Components[0].Name, "Other");
}

TEST(VornixFile, MissingOrBadFilesRaise) {
    TempDir folder;
    { std::ofstream(folder.Path() + "junk.VX_PRT") << "this is not STEP\n"; }
    auto root = NewRoot();
    auto assembly = root->NewAssembly("A");
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    EXPECT_THROW(occurrences->Add(Variant(), nullptr), EOleException);
    EXPECT_THROW(occurrences->Add(Variant(folder.Path() + "none.VX_PRT"), nullptr), EOleException);
    EXPECT_THROW(occurrences->Add(Variant(folder.Path() + "junk.VX_PRT"), nullptr), EOleException);
    EXPECT_EQ(occurrences->Count(), 0);
    EXPECT_THROW(ReadStepSummary(folder.Path() + "junk.VX_PRT"), EOleException);
}

} // namespace
