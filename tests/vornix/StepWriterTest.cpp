// The stand-in's own STEP writer: values and names in their exchange form,
// solids that read back valid with their volume, shapes beyond it through
// OpenCASCADE's translator, and assemblies put together from their parts'
// text with every placement and colour.
#include "VornixTestUtil.h"

#include "tests/stepcheck/StepTextCheck.h"
#include "vornix/StepText.h"
#include "vornix/VornixInspect.h"
#include "vornix/VornixModel.h"
#include "vornix/VornixStep.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

using namespace vxtest;

namespace {

constexpr double kPi = 3.141592653589793;

TEST(StepText, RealsReadBackExactlyWithADecimalPoint) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {{0.0, "0."},
                 {-0.0, "0."},
                 {1.0, "1."},
                 {-2.5, "-2.5"},
                 {1e-7, "1.E-7"},
                 {0.1, "0.1"},
                 {1e20, "1.E20"},
                 {-1.25e-300, "-1.25E-300"},
                 {86 / 255.0, "0.33725490196078434"}};
    for (const auto& c : cases)
        EXPECT_EQ(vornix::steptext::Real(c.Value), c.Text);
    for (double v : {kPi, -1 / 3.0, 123456.789e10, 5e-324})
        EXPECT_EQ(std::strtod(vornix::steptext::Real(v).c_str(), nullptr), v) << v;
    EXPECT_THROW(vornix::steptext::Real(std::nan("")), EOleException);
}

TEST(StepText, StringsAreEscapedAndEncoded) {
    const struct {
        const char* Text;
        const char* Step;
    } cases[] = {{"plain", "'plain'"},
                 {"it's", "'it''s'"},
                 {"a\\b", "'a\\\\b'"},
                 {"RECT\xC3\x89MM", "'RECT\\X2\\00C9\\X0\\MM'"}, // UTF-8
                 {"\xC3\xA9\xC3\xA8", "'\\X2\\00E900E8\\X0\\'"}, // one run
                 {"RECT\xC9MM", "'RECT\\X\\C9MM'"},              // a Latin-1 byte
                 {"\xF0\x9F\x98\x80", "'\\X2\\D83DDE00\\X0\\'"}, // beyond the BMP
                 {"tab\there", "'tab\\X2\\0009\\X0\\here'"}};
    for (const auto& c : cases)
        EXPECT_EQ(vornix::steptext::String(c.Text), c.Step) << c.Text;
}

bool WrittenByOwnWriter(const std::string& file) {
    return ReadFileText(file).find("'Vornix STEP writer'") != std::string::npos;
}

// The file read back: one valid shape of the given volume.
void ExpectReadsBack(const std::string& file, double volume, int solids) {
    auto read = vornix::ReadStepFile(file);
    ASSERT_FALSE(read->Shape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(read->Shape).IsValid()) << file;
    GProp_GProps props;
    BRepGProp::VolumeProperties(read->Shape, props);
    EXPECT_NEAR(props.Mass(), volume, std::fabs(volume) * 1e-9) << file;
    EXPECT_EQ(ReadStepSummary(file).Solids, solids) << file;
}

std::shared_ptr<IVXSketch> Sketch(const std::shared_ptr<IVXPartModel>& part, const IDispatchPtr& on) {
    return part->Sketches()->Add(0, on, "S");
}

TEST(StepWriter, BuiltSolidsReadBackValidWithTheirVolume) {
    TempDir folder;
    auto root = NewRoot();
    struct Built {
        std::string Name;
        std::shared_ptr<IVXPartModel> Part;
    };
    std::vector<Built> built;

    // A board with a rounded corner, holes inside, one across the edge and a
    // slot-shaped cut-out: cut on its profile.
    {
        auto part = root->NewPart("Board", 0);
        auto outline = Sketch(part, XyPlane(part));
        auto f = outline->Figures();
        f->AddLine(0, 0, 10, 0);
        f->AddLine(10, 0, 10, 7);
        f->AddArc(9, 7, 10, 7, 9, 8);
        f->AddLine(9, 8, 0, 8);
        f->AddLine(0, 8, 0, 0);
        ASSERT_FALSE(Boss(part, outline, 0.16, true)->Failed());
        auto holes = Sketch(part, FindTopOrBottomFace(part, true).Face);
        for (int i = 0; i < 20; ++i)
            holes->Figures()->AddCircle(1 + i * 0.4, 4, Variant(0.1));
        holes->Figures()->AddCircle(10, 2, Variant(0.3));
        holes->Figures()->AddArc(3, 6, 3, 5.8, 3, 6.2);
        holes->Figures()->AddLine(3, 6.2, 2, 6.2);
        holes->Figures()->AddArc(2, 6, 2, 6.2, 2, 5.8);
        holes->Figures()->AddLine(2, 5.8, 3, 5.8);
        ASSERT_FALSE(CutThroughAll(part, holes)->Failed());
        built.push_back({"Board", part});
    }
    // A block cut by a 3-D Boolean operation, and one standing on the
    // bottom face of another (sketched with x negated).
    {
        vornix::EnableProfileCuts(false);
        auto part = root->NewPart("Boolean", 0);
        auto sketch = Sketch(part, XyPlane(part));
        sketch->Figures()->AddRectangle(0, 0, 4, 3);
        Boss(part, sketch, 1, false);
        auto cut = Sketch(part, FindTopOrBottomFace(part, true).Face);
        cut->Figures()->AddCircle(4, 3, Variant(1));
        cut->Figures()->AddCircle(2, 1.5, Variant(0.5));
        EXPECT_FALSE(CutThroughAll(part, cut)->Failed());
        vornix::EnableProfileCuts(true);
        built.push_back({"Boolean", part});

        auto stacked = root->NewPart("Stacked", 0);
        auto base = Sketch(stacked, XyPlane(stacked));
        base->Figures()->AddRectangle(0, 0, 5, 5);
        Boss(stacked, base, 1, false);
        auto under = Sketch(stacked, FindTopOrBottomFace(stacked, false).Face);
        under->Figures()->AddCircle(-2, 2, Variant(1));
        Boss(stacked, under, 0.5, false);
        built.push_back({"Stacked", stacked});
    }
    for (const Built& b : built) {
        SCOPED_TRACE(b.Name);
        const double volume = PartVolume(b.Part);
        const int solids = Supports<IVXPartModel>(b.Part)->Bodies()->Count();
        Supports<IVXSession>(b.Part)->SaveAs(Variant(folder.Path()), b.Name);
        const std::string file = folder.File(b.Name + ".VX_PRT");
        EXPECT_TRUE(WrittenByOwnWriter(file));
        ExpectReadsBack(file, volume, solids);
    }
}

TEST(StepWriter, MirroredSolidsKeepTheirInside) {
    TempDir folder;
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
    const TopoDS_Shape box = BRepBuilderAPI_Transform(BRepPrimAPI_MakeBox(2, 3, 4).Shape(), mirror).Shape();
    const std::string file = folder.File("Mirrored.VX_PRT");
    vornix::WriteStepPart(file, "Mirrored", box, -1);
    EXPECT_TRUE(WrittenByOwnWriter(file));
    ExpectReadsBack(file, 24, 1);
    EXPECT_NEAR(ReadStepSummary(file).Box.XMin, -2, 1e-9);
}

// A solid whose faces hold their edges in no walking order (as a shape
// rebuilt by a modelling operation may): the writer chains each wire itself,
// the seam of a round hole included, and the file reads back whole.
TEST(StepWriter, WiresWhoseEdgesComeScrambledAreChained) {
    // A 40-sided prism with a round hole.
    BRepBuilderAPI_MakePolygon polygon;
    const int sides = 40;
    for (int k = 0; k < sides; ++k)
        polygon.Add(gp_Pnt(5 * std::cos(2 * kPi * k / sides), 5 * std::sin(2 * kPi * k / sides), 0));
    polygon.Close();
    BRepBuilderAPI_MakeFace base(polygon.Wire(), true);
    const TopoDS_Edge circle =
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(1, 0, 0), gp_Dir(0, 0, -1)), 1)).Edge();
    base.Add(BRepBuilderAPI_MakeWire(circle).Wire());
    const TopoDS_Shape prism = BRepPrimAPI_MakePrism(base.Face(), gp_Vec(0, 0, 2)).Shape();

    // Every face rebuilt on its own surface, each wire's edges (the same
    // edges, so the shell stays closed) added in a shuffled order.
    std::mt19937 random(37);
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (TopExp_Explorer f(prism, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        TopoDS_Face rebuilt = TopoDS::Face(face.EmptyCopied());
        for (TopoDS_Iterator w(face); w.More(); w.Next()) {
            std::vector<TopoDS_Shape> edges;
            // the edges as the wire holds them, its own orientation set below
            for (TopoDS_Iterator e(w.Value(), Standard_False); e.More(); e.Next())
                edges.push_back(e.Value());
            std::shuffle(edges.begin(), edges.end(), random);
            TopoDS_Wire wire;
            builder.MakeWire(wire);
            for (const TopoDS_Shape& e : edges)
                builder.Add(wire, e);
            wire.Orientation(w.Value().Orientation());
            builder.Add(rebuilt, wire);
        }
        builder.Add(shell, rebuilt);
    }
    shell.Closed(true);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);

    GProp_GProps props;
    BRepGProp::VolumeProperties(prism, props);
    TempDir folder;
    const std::string file = folder.File("Scrambled.VX_PRT");
    vornix::WriteStepPart(file, "Scrambled", solid, -1);
    EXPECT_TRUE(WrittenByOwnWriter(file));
    ExpectReadsBack(file, props.Mass(), 1);
}

// A face in a colour of its own keeps it, whichever writer writes the part,
// and in an assembly that shows the part in another colour.
TEST(StepWriter, AFaceInAColourOfItsOwnKeepsItInThePartAndInARecolouredAssembly) {
    TempDir folder;
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(3, 0, 0), 1, 1, 1).Shape();
    TopoDS_Shape top;
    for (TopExp_Explorer f(box, TopAbs_FACE); f.More(); f.Next())
        if (BRepAdaptor_Surface(TopoDS::Face(f.Current())).Value(0, 0).Z() > 0.5) top = f.Current();
    ASSERT_FALSE(top.IsNull());
    TopoDS_Compound both;
    BRep_Builder builder;
    builder.MakeCompound(both);
    builder.Add(both, BRepPrimAPI_MakeSphere(1).Shape());
    builder.Add(both, box);
    const struct {
        const char* name;
        TopoDS_Shape shape;
        bool ownWriter;
        std::map<int, int> faces; // colour: how many faces show it
    } cases[] = {
        {"Box", box, true, {{0x0000FF, 5}, {0x00FF00, 1}}},
        {"BallAndBox", both, false, {{0x0000FF, 6}, {0x00FF00, 1}}},
    };
    auto root = NewRoot();
    auto assembly = root->NewAssembly("Shown");
    auto factory = Supports<IVXSession>(assembly)->GeometryFactory();
    for (const auto& c : cases) {
        const std::string file = folder.File(std::string(c.name) + ".VX_PRT");
        vornix::WriteStepPart(file, c.name, c.shape, 0x0000FF, {{top, 0x00FF00}});
        EXPECT_EQ(WrittenByOwnWriter(file), c.ownWriter) << c.name;
        EXPECT_EQ(stepcheck::FaceColoursRead(file)[c.name], c.faces) << c.name;
        assembly->RootOccurrence()
            ->Occurrences()
            ->Add(Variant(file), factory->CreateTranslation(0, 0, 0))
            ->Colour(0x123456);
    }
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "Shown");
    const auto read = stepcheck::FaceColoursRead(folder.File("Shown.VX_ASM"));
    for (const auto& c : cases) {
        std::map<int, int> faces = c.faces;
        faces[0x123456] = faces[0x0000FF];
        faces.erase(0x0000FF);
        EXPECT_EQ(read.at(c.name), faces) << c.name;
    }
}

// A cut's colour goes on the walls it made, straight and round, on the
// board and on a block the cut went through, and nowhere else; a later cut
// without a colour leaves the earlier walls as they were.
TEST(StepWriter, ACutsColourGoesOnTheWallsItMade) {
    TempDir folder;
    auto root = NewRoot();
    auto part = MakeBlock(root, "Slotted"); // 2 x 1 x 0.5
    part->Colour(0xFF0000);
    // A slot: two lines and two half circles, colour 0x00FF00.
    auto slot = Sketch(part, FindTopOrBottomFace(part, true).Face);
    slot->Figures()->AddLine(0.5, 0.4, 1.0, 0.4);
    slot->Figures()->AddArc(1.0, 0.5, 1.0, 0.4, 1.0, 0.6);
    slot->Figures()->AddLine(1.0, 0.6, 0.5, 0.6);
    slot->Figures()->AddArc(0.5, 0.5, 0.5, 0.6, 0.5, 0.4);
    auto cut = CutThroughAll(part, slot, "Slot");
    ASSERT_FALSE(cut->Failed());
    cut->Colour(0x00FF00);
    // A round hole cut afterwards with no colour of its own.
    auto hole = Sketch(part, FindTopOrBottomFace(part, true).Face);
    hole->Figures()->AddCircle(1.6, 0.5, Variant(0.2));
    ASSERT_FALSE(CutThroughAll(part, hole, "Hole")->Failed());
    Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), "Slotted");
    std::map<int, int> faces = stepcheck::FaceColoursRead(folder.File("Slotted.VX_PRT"))["Slotted"];
    EXPECT_EQ(faces[0x00FF00], 4);     // two flat walls and two round ones
    EXPECT_GE(faces[0xFF0000], 6 + 1); // the block's six faces and the hole's wall
    EXPECT_EQ(faces.size(), 2u);
}

TEST(StepWriter, ShapesBeyondPlanesAndCylindersGoThroughTheTranslator) {
    TempDir folder;
    const std::string file = folder.File("Ball.VX_PRT");
    vornix::WriteStepPart(file, "Ball", BRepPrimAPI_MakeSphere(2).Shape(), 0x0000FF);
    EXPECT_FALSE(WrittenByOwnWriter(file));
    ExpectReadsBack(file, 4.0 / 3 * kPi * 8, 1);

    // Placed twice, once in its own colour and once in another, beside an
    // own part shown in two colours.
    auto root = NewRoot();
    auto block = root->NewPart("Block", 0);
    auto sketch = Sketch(block, XyPlane(block));
    sketch->Figures()->AddRectangle(0, 0, 1, 1);
    Boss(block, sketch, 1, false);
    block->Colour(0x00FF00);
    Supports<IVXSession>(block)->SaveAs(Variant(folder.Path()), "Block");
    auto assembly = root->NewAssembly("Mixed");
    auto factory = Supports<IVXSession>(assembly)->GeometryFactory();
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    occurrences->Add(Variant(file), factory->CreateTranslation(10, 0, 0));
    occurrences->Add(Variant(file), factory->CreateTranslation(20, 0, 0))->Colour(0x123456);
    occurrences->Add(Variant(folder.File("Block.VX_PRT")), nullptr)->Colour(0xABCDEF);
    occurrences->Add(Variant(folder.File("Block.VX_PRT")), factory->CreateTranslation(0, 5, 0));
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "Mixed");
    const TVxStepSummary summary = ReadStepSummary(folder.File("Mixed.VX_ASM"));
    ASSERT_EQ(summary.Components.size(), 4u);
    const int colours[] = {0x0000FF, 0x123456, 0xABCDEF, 0x00FF00};
    const double x0[] = {8, 18, 0, 0}, y0[] = {-2, -2, 0, 5};
    const char* names[] = {"Ball", "Ball", "Block", "Block"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(summary.Components[i].Name, names[i]);
        EXPECT_EQ(summary.Components[i].Colour, colours[i]);
        EXPECT_NEAR(summary.Components[i].Box.XMin, x0[i], 1e-6);
        EXPECT_NEAR(summary.Components[i].Box.YMin, y0[i], 1e-6);
    }
    EXPECT_NEAR(summary.Volume, 2 * 4.0 / 3 * kPi * 8 + 2, 1e-6);
}

TEST(StepWriter, AFileChangedAfterPlacingIsWrittenAsItWasPlaced) {
    TempDir folder;
    auto root = NewRoot();
    for (double size : {1.0, 2.0}) {
        auto part = root->NewPart("Cube", 0);
        auto sketch = Sketch(part, XyPlane(part));
        sketch->Figures()->AddRectangle(0, 0, size, size);
        Boss(part, sketch, size, false);
        Supports<IVXSession>(part)->SaveAs(Variant(folder.Path()), size == 1 ? "Small" : "Large");
    }
    auto assembly = root->NewAssembly("A");
    assembly->RootOccurrence()->Occurrences()->Add(Variant(folder.File("Small.VX_PRT")), nullptr);
    std::filesystem::copy_file(folder.File("Large.VX_PRT"), folder.File("Small.VX_PRT"),
                               std::filesystem::copy_options::overwrite_existing);
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "A");
    const TVxStepSummary summary = ReadStepSummary(folder.File("A.VX_ASM"));
    ASSERT_EQ(summary.Components.size(), 1u);
    EXPECT_EQ(summary.Components[0].Name, "Small");
    EXPECT_NEAR(summary.Components[0].Volume, 1.0, 1e-9);
}

} // namespace
