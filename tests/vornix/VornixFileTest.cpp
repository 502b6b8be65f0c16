// Saving parts and assemblies as STEP in centimetres, reading them back,
// placing parts with their transformations.
#include "VornixTestUtil.h"

#include "vornix/VornixInspect.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Writer.hxx>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace vxtest;

namespace {

constexpr double kPi = 3.141592653589793;

// An annulus centred at (1, 1) with radii 1.5 and 0.5, extruded 0.25 in reverse, so it spans z
// from -0.25 to 0. Its minimum x is 1 - 1.5 = -0.5.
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
    // The file must declare its length unit as centimetres.
    EXPECT_NE(text.find(".CENTI."), std::string::npos);

    const TVxStepSummary summary = ReadStepSummary(file);
    // pi x (1.5² - 0.5²) x 0.25 = pi x 0.5, about 1.5708 cubic centimetres.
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
    // Once the session is closed, even reaching the sketches of the part raises.
    EXPECT_THROW(part->Sketches(), EOleException);
}

TEST(VornixFile, EmptyPartStillSaves) {
    TempDir folder;
    auto root = NewRoot();
    auto part = root->NewPart("Nothing", 0);
    Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), "Nothing");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "Nothing.VX_PRT"));
}

// Each bad target must raise before anything is written: a subfolder that does not exist, an empty
// folder, a name climbing out with "../", and an empty folder for SaveToFolder. The folder
// therefore stays empty.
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
    // Block A first spans x 5..7 and y 3..4. A quarter turn about (5, 3) maps (x, y) to (5 - (y -
    // 3), 3 + (x - 5)), giving x 4..5 and y 3..5, which is aBox.
    a->ApplyTransformation(factory->CreateRotation(factory->CreateVector(0, 0, 1),
                                                   factory->CreatePoint(5, 3, 0), 90 * kPi / 180));

    auto b =
        occurrences->Add(Variant(folder.Path() + "Block.VX_PRT"), factory->CreateTranslation(5, 3, -0.16));
    // Block B starts at x 5..7, y 3..4, z -0.16..0.34. The half turn about the x axis through y =
    // 3, z = -0.16 maps y to 6 - y and z to -0.32 - z, giving y 2..3 and z -0.66..-0.16.
    b->ApplyTransformation(
        factory->CreateRotation(factory->CreateVector(1, 0, 0), factory->CreatePoint(0, 3, -0.16), kPi));
    // The angle is written as 180 minus the placement angle of 0. The half turn about (5, 3) maps
    // x to 10 - x and y to 6 - y, giving x 3..5 and y 3..4, which is bBox.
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
    // The root occurrence's box is the union of the three: the board's x/y extent, B's bottom at
    // -0.66 and A's top at 0.5.
    check(OccurrenceBox(assembly->RootOccurrence()), Expect{0, 0, -0.66, 10, 8, 0.5});

    session->SaveAs(Variant(folder.Path()), "Top");
    const std::string file = folder.Path() + "Top.VX_ASM";
    const TVxStepSummary summary = ReadStepSummary(file);
    // The components are expected in the order the occurrences were added.
    ASSERT_EQ(summary.Components.size(), 3u);
    check(summary.Components[0].Box, boardBox);
    check(summary.Components[1].Box, aBox);
    check(summary.Components[2].Box, bBox);
    EXPECT_EQ(summary.Components[0].Name, "Board");
    EXPECT_EQ(summary.Components[1].Name, "Block");
    EXPECT_EQ(summary.Components[0].Colour, 0x00FF00);
    EXPECT_EQ(summary.Components[2].Colour, 0x0000FF);
    // Board 10 x 8 x 0.16 = 12.8, plus two blocks of 2 x 1 x 0.5 = 1.0 each, giving 14.8.
    EXPECT_NEAR(summary.Volume, 10 * 8 * 0.16 + 2 * 1.0, 1e-6);
    check(summary.Box, Expect{0, 0, -0.66, 10, 8, 0.5});

    // An assembly file places like a part.
    auto outer = root->NewAssembly("Outer");
    // A saved assembly is placed as one occurrence. Lifting it by 1 moves z from -0.66..0.5 to
    // 0.34..1.5.
    auto sub = outer->RootOccurrence()->Occurrences()->Add(
        Variant(file), Supports<IVXSession>(outer)->GeometryFactory()->CreateTranslation(0, 0, 1));
    check(OccurrenceBox(sub), Expect{0, 0, 0.34, 10, 8, 1.5});
    Supports<IVXSession>(outer)->SaveAs(Variant(folder.Path()), "Outer");
    const TVxStepSummary nested = ReadStepSummary(folder.Path() + "Outer.VX_ASM");
    ASSERT_EQ(nested.Components.size(), 1u);
    check(nested.Components[0].Box, Expect{0, 0, 0.34, 10, 8, 1.5});
    // Nesting must not change the total volume.
    EXPECT_NEAR(nested.Volume, summary.Volume, 1e-6);
}

// Loading goes by the STEP content, not the extension: a .VX_ASM copy and a .step copy of one part
// both place. That gives two blocks of 1.0, so 2.0 in all.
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
    // The component's name comes from the file's stem ("Other"), not from the part's name "Lib".
    EXPECT_EQ(summary.Components[0].Name, "Other");
}

// An empty Variant, a missing file and a non-STEP file each raise. None of them leaves an
// occurrence behind, and ReadStepSummary refuses the junk file as well.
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

namespace {

// A STEP file of two boxes side by side, each a free shape (a product of its
// own), as other CAD tools write a library file of several bodies (in
// millimetres, the translator's default).
TEST(VornixFile, ALibraryFileOfTwoFreeShapesKeepsBoth) {
    // Written with the translator's default millimetres, the boxes are 1 and 2 cubic centimetres,
    // spanning 0..3 cm in x and up to 2 cm in y.
    TempDir folder;
    const std::string lib = folder.File("Pair.VX_PRT");
    {
        STEPControl_Writer writer;
        writer.Transfer(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Shape(), STEPControl_AsIs);
        writer.Transfer(BRepPrimAPI_MakeBox(gp_Pnt(20, 0, 0), 10, 20, 10).Shape(), STEPControl_AsIs);
        ASSERT_EQ(writer.Write(lib.c_str()), IFSelect_RetDone);
    }
    auto root = NewRoot();
    auto assembly = root->NewAssembly("A");
    auto session = Supports<IVXSession>(assembly);
    auto placed = assembly->RootOccurrence()->Occurrences()->Add(
        Variant(lib), session->GeometryFactory()->CreateTranslation(10, 0, 0));
    ASSERT_TRUE(placed);
    // Both free shapes are kept: 1 + 2 = 3 cubic centimetres.
    EXPECT_NEAR(OccurrenceVolume(assembly->RootOccurrence()), 3.0, 1e-9);
    // and a second time in a colour of its own
    assembly->RootOccurrence()
        ->Occurrences()
        ->Add(Variant(lib), session->GeometryFactory()->CreateTranslation(10, 5, 0))
        ->Colour(0x00FF00);
    // Two placements of two bodies each give 6 cubic centimetres and 4 solids but only 2
    // components. The box runs x 10..13 and y 0..7, the second copy adding 5 to y.
    session->SaveAs(Variant(folder.Path()), "A");
    const TVxStepSummary summary = ReadStepSummary(folder.File("A.VX_ASM"));
    EXPECT_NEAR(summary.Volume, 6.0, 1e-9);
    EXPECT_EQ(summary.Solids, 4);
    ASSERT_EQ(summary.Components.size(), 2u);
    // The colour goes on both bodies of the second copy.
    const std::string text = ReadFileText(folder.File("A.VX_ASM"));
    std::set<std::string> solids;
    // Collects the instance ids of every solid, so that styled items can be matched to them.
    const std::regex solid("#(\\d+) = MANIFOLD_SOLID_BREP\\(");
    for (std::sregex_iterator m(text.begin(), text.end(), solid), end; m != end; ++m)
        solids.insert((*m)[1].str());
    EXPECT_EQ(solids.size(), 4u);
    int styled = 0;
    // Counts colour styles pointing straight at a solid. Exactly two must exist, the bodies of the
    // second copy, and green 0x00FF00 must appear as RGB (0, 1, 0).
    const std::regex style("STYLED_ITEM\\('color',\\(#\\d+\\),#(\\d+)\\)");
    for (std::sregex_iterator m(text.begin(), text.end(), style), end; m != end; ++m)
        styled += solids.count((*m)[1].str()) ? 1 : 0;
    EXPECT_EQ(styled, 2);
    EXPECT_NE(text.find("COLOUR_RGB('',0.,1.,0.)"), std::string::npos);
    EXPECT_NEAR(summary.Box.XMin, 10, 1e-9);
    EXPECT_NEAR(summary.Box.XMax, 13, 1e-9);
    EXPECT_NEAR(summary.Box.YMax, 7, 1e-9);
}

} // namespace

namespace {

// The body of instance #id of a STEP text ("" when it has none).
std::string Body(const std::string& text, const std::string& id) {
    std::smatch m;
    // The first "#id = ...;" instance is taken. The trailing " = " keeps, for example, "#12" from
    // matching when id is "1".
    return std::regex_search(text, m, std::regex("#" + id + " = ([^;]*);")) ? m[1].str() : "";
}

// The three numbers of a CARTESIAN_POINT or DIRECTION.
gp_XYZ Triple(const std::string& body) {
    std::smatch m;
    // The first parenthesised group of three numbers. The character class takes digits, signs,
    // points and exponents as STEP writes them, and no match gives the origin.
    const std::regex triple("\\(([-0-9.E]+),([-0-9.E]+),([-0-9.E]+)\\)");
    if (!std::regex_search(body, m, triple)) return gp_XYZ();
    return gp_XYZ(std::stod(m[1]), std::stod(m[2]), std::stod(m[3]));
}

// The displacement an AXIS2_PLACEMENT_3D of the text stands for.
gp_Trsf Frame(const std::string& text, const std::string& id) {
    std::smatch m;
    const std::string body = Body(text, id);
    // An AXIS2_PLACEMENT_3D refers to its location, its axis (local z) and its reference direction
    // (local x), in that order. With no such references the identity is returned.
    if (!std::regex_search(body, m, std::regex("#(\\d+),#(\\d+),#(\\d+)"))) return gp_Trsf();
    gp_Trsf t;
    t.SetTransformation(gp_Ax3(gp_Pnt(Triple(Body(text, m[1]))), gp_Dir(Triple(Body(text, m[2]))),
                               gp_Dir(Triple(Body(text, m[3])))));
    // SetTransformation yields the map from absolute into the axis's local coordinates, so its
    // inverse is the displacement of local coordinates to where the axis stands.
    return t.Inverted();
}

// A part whose own frame (the placement item of its representation) is not
// at the origin: read on its own it stands moved by that frame, and the
// assembly puts it there moved by the placement. Its placement starts from an
// axis at the identity, which readers take alike (OpenCASCADE composes the two
// axes of a placement the other way round, so one starting from the part's
// frame would put the turned part elsewhere in it and in FreeCAD).
TEST(VornixFile, APartWhoseFrameIsNotAtTheOriginIsPlacedFromWhereItStandsOnItsOwn) {
    TempDir folder;
    auto root = NewRoot();
    Supports<IVXSession>(MakeBlock(root, "Block"))->SaveAs(Variant(folder.Path()), "Block");
    // The frame at (1, 2, 3) cm, turned a quarter about z.
    const std::string framed =
        folder.Write("Framed.VX_PRT", WithQuarterTurnedFrame(ReadFileText(folder.File("Block.VX_PRT")), 1, 2, 3));
    // The same frame as written into the file: moved to (1, 2, 3), with local x along global y,
    // i.e. a quarter turn about z.
    const gp_Trsf frame = [] {
        gp_Trsf t;
        t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), kPi / 2);
        t.SetTranslationPart(gp_Vec(1, 2, 3));
        return t;
    }();
    // On its own: the 2 x 1 x 0.5 block turned a quarter and moved to (1, 2, 3).
    const TVxBox alone = ReadStepSummary(framed).Box;
    // The 2 x 1 x 0.5 block turned a quarter spans x -1..0 and y 0..2. Moved by (1, 2, 3), it
    // spans x 0..1, y 2..4 and z 3..3.5.
    EXPECT_NEAR(alone.XMin, 0, 1e-9);
    EXPECT_NEAR(alone.YMin, 2, 1e-9);
    EXPECT_NEAR(alone.ZMin, 3, 1e-9);
    EXPECT_NEAR(alone.XMax, 1, 1e-9);

    auto assembly = root->NewAssembly("A");
    auto session = Supports<IVXSession>(assembly);
    // Translating by 10 along x and then turning about the x axis through (10, 0, 0) equals this
    // turn about the origin's x axis followed by the same translation, since both act along x.
    const gp_Trsf placement = [] {
        gp_Trsf t;
        t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), kPi / 2);
        t.SetTranslationPart(gp_Vec(10, 0, 0));
        return t;
    }();
    auto placed = assembly->RootOccurrence()->Occurrences()->Add(
        Variant(framed), session->GeometryFactory()->CreateTranslation(10, 0, 0));
    placed->ApplyTransformation(session->GeometryFactory()->CreateRotation(
        session->GeometryFactory()->CreateVector(1, 0, 0), session->GeometryFactory()->CreatePoint(10, 0, 0),
        kPi / 2));
    session->SaveAs(Variant(folder.Path()), "A");
    const std::string written = ReadFileText(folder.File("A.VX_ASM"));
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(written, m, std::regex("ITEM_DEFINED_TRANSFORMATION\\('','',#(\\d+),#(\\d+)\\)")));
    const gp_Trsf from = Frame(written, m[1]), to = Frame(written, m[2]);
    // The part should end where it stood alone and was then placed: the frame first, then the
    // placement.
    const gp_Trsf moved = placement * frame;
    // An affine map is fixed by the origin and the three unit points, so checking these four
    // compares the whole transformation.
    for (const gp_Pnt& point : {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 1)}) {
        EXPECT_LT(point.Transformed(from).Distance(point), 1e-12) << "the first axis is at the identity";
        EXPECT_LT(point.Transformed(to).Distance(point.Transformed(moved)), 1e-12)
            << point.X() << " " << point.Y() << " " << point.Z();
    }
    // OpenCASCADE's reading puts it where the stand-in shows it.
    const TVxStepSummary summary = ReadStepSummary(folder.File("A.VX_ASM"));
    ASSERT_EQ(summary.Components.size(), 1u);
    const TVxBox shown = OccurrenceBox(placed), read = summary.Components[0].Box;
    EXPECT_NEAR(shown.XMin, 10 + alone.XMin, 1e-9);
    // Standing alone the block reaches y = 2. The quarter turn about x carries that to z = 2, and
    // x only gains the 10 of the translation.
    EXPECT_NEAR(shown.ZMin, alone.YMin, 1e-9) << "the quarter turn about x takes y to z";
    for (const auto& [a, b] : {std::pair(read.XMin, shown.XMin), std::pair(read.YMin, shown.YMin),
                               std::pair(read.ZMin, shown.ZMin), std::pair(read.XMax, shown.XMax),
                               std::pair(read.YMax, shown.YMax), std::pair(read.ZMax, shown.ZMax)})
        EXPECT_NEAR(a, b, 1e-9);
}

} // namespace
