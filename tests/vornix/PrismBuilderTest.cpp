// Prism solids built face by face from the 2-D profile are valid and the
// same solid OpenCASCADE's extrusion of the profile's face gives: volume,
// area and the count of faces, edges and vertices, for every kind of piece,
// walking direction and frame.
#include <gtest/gtest.h>

#include "vornix/VornixModel.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <functional>

namespace {

using vornix::Prism;

// Volume, area and the counts of distinct faces, edges and vertices used to compare two solids.
struct Measures {
    double Volume = 0, Area = 0;
    int Faces = 0, Edges = 0, Vertices = 0;
};

// Volume and area come from the mass properties. The indexed maps count each shared sub-shape
// once, so an edge bounding two faces counts as one edge.
Measures Measure(const TopoDS_Shape& shape) {
    Measures m;
    GProp_GProps volume, area;
    BRepGProp::VolumeProperties(shape, volume);
    BRepGProp::SurfaceProperties(shape, area);
    m.Volume = volume.Mass();
    m.Area = area.Mass();
    for (auto [kind, count] : {std::pair{TopAbs_FACE, &m.Faces}, std::pair{TopAbs_EDGE, &m.Edges},
                               std::pair{TopAbs_VERTEX, &m.Vertices}}) {
        TopTools_IndexedMapOfShape map;
        TopExp::MapShapes(shape, kind, map);
        *count = map.Extent();
    }
    return m;
}

// One profile: the drawing function, the frame it lies in, and the heights H0 and H1 along the
// frame normal between which the prism spans.
struct Case {
    const char* Name;
    std::function<void(vx2d::FigureSet&)> Draw;
    vornix::Frame F;
    double H0, H1;
};

// The normal points down -z, the X axis is flipped to -x, and the origin sits at z = -0.16.
vornix::Frame BottomFrame() {
    vornix::Frame f;
    f.N = gp_Dir(0, 0, -1);
    f.X = gp_Dir(-1, 0, 0);
    f.O = gp_Pnt(0, 0, -0.16);
    return f;
}

class PrismBuilder : public ::testing::TestWithParam<Case> {};

// The order is fixed: draw, chain the segments into loops, then nest loops into regions using
// both. Faces are made at H0, and each region's built solid is compared with the library's
// extrusion of its face by (H1 - H0) along N.
TEST_P(PrismBuilder, SameSolidAsTheExtrudedFace) {
    const Case& c = GetParam();
    vx2d::FigureSet figures;
    c.Draw(figures);
    Prism prism;
    prism.F = c.F;
    prism.Segs = figures.Segs();
    prism.Loops = vx2d::Chain(prism.Segs, vx2d::kChainTolerance).Loops;
    prism.Regions = vx2d::Nest(prism.Segs, prism.Loops);
    prism.H0 = c.H0;
    prism.H1 = c.H1;
    ASSERT_FALSE(prism.Regions.empty());
    const std::vector<TopoDS_Face> faces =
        vornix::MakeFaces(prism.F, prism.Segs, prism.Loops, prism.Regions, prism.H0);
    // One face per region, so faces[r] pairs with Regions[r].
    ASSERT_EQ(faces.size(), prism.Regions.size());
    for (size_t r = 0; r < prism.Regions.size(); ++r) {
        SCOPED_TRACE(r);
        const TopoDS_Shape built = vornix::BuildRegionSolid(prism, prism.Regions[r]);
        ASSERT_FALSE(built.IsNull());
        EXPECT_TRUE(BRepCheck_Analyzer(built).IsValid());
        const TopoDS_Shape extruded =
            BRepPrimAPI_MakePrism(faces[r], gp_Vec(prism.F.N) * (prism.H1 - prism.H0), Standard_True).Shape();
        const Measures ours = Measure(built), theirs = Measure(extruded);
        EXPECT_GT(ours.Volume, 0);
        // Volume and area must agree to one part in a billion.
        EXPECT_NEAR(ours.Volume, theirs.Volume, theirs.Volume * 1e-9);
        EXPECT_NEAR(ours.Area, theirs.Area, theirs.Area * 1e-9);
        // The topology counts must match exactly, so the built solid may not split or merge faces
        // or edges.
        EXPECT_EQ(ours.Faces, theirs.Faces);
        EXPECT_EQ(ours.Edges, theirs.Edges);
        EXPECT_EQ(ours.Vertices, theirs.Vertices);
    }
}

// Six profiles cover holes, arcs, gaps, both walking directions, a flipped frame and nested loops.
// The final lambda turns each profile's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Profiles, PrismBuilder,
    ::testing::Values(Case{"RectangleWithRoundHoles",
                           [](vx2d::FigureSet& f) {
                               f.AddRectangle({0, 0}, {10, 8});
                               for (int i = 0; i < 3; ++i)
                                   f.AddCircle({2.0 + 3 * i, 4}, 0.4 + 0.1 * i);
                           },
                           vornix::Frame{}, -0.16, 0},
                      Case{"ConvexAndConcaveArcsWithGaps",
                           [](vx2d::FigureSet& f) {
                               f.AddLine({0, 0}, {10, 0});
                               // The 1e-9 offsets leave tiny gaps that chaining has to close.
                               f.AddLine({10, 0}, {10, 6 + 1e-9});
                               // Arguments are centre, start and end: a half circle bulging out
                               // above the top edge.
                               f.AddArc({8, 6}, {10, 6}, {6, 6}); // bulging out
                               f.AddLine({6, 6}, {4, 6});
                               // This half circle, centred at (3,6) and running from (2,6) to
                               // (4,6), cuts a notch into the top edge.
                               f.AddArc({3, 6}, {2, 6}, {4, 6}); // a notch: walked clockwise
                               f.AddLine({2, 6}, {0, 6});
                               f.AddLine({0, 6}, {0, 1e-9});
                           },
                           vornix::Frame{}, 0, 0.5},
                      Case{"SlotHoleAndClockwiseOutline",
                           [](vx2d::FigureSet& f) {
                               // The outline runs clockwise, and the hole is a slot closed by two
                               // half circles of radius 0.5.
                               f.AddLine({0, 0}, {0, 5});
                               f.AddLine({0, 5}, {8, 5});
                               f.AddLine({8, 5}, {8, 0});
                               f.AddLine({8, 0}, {0, 0});
                               f.AddArc({3, 2.5}, {3, 2}, {3, 3});
                               f.AddLine({3, 3}, {2, 3});
                               f.AddArc({2, 2.5}, {2, 3}, {2, 2});
                               f.AddLine({2, 2}, {3, 2});
                           },
                           vornix::Frame{}, -1, 1},
                      Case{"OnABottomFace",
                           [](vx2d::FigureSet& f) {
                               f.AddRectangle({-5, 1}, {-1, 4});
                               f.AddCircle({-3, 2.5}, 0.5);
                           },
                           BottomFrame(), 0, 0.3},
                      Case{"WasherAndAnIsland",
                           [](vx2d::FigureSet& f) {
                               // The ring between radii 3 and 2 and the island of radius 1 inside
                               // its hole make two regions. Their volumes are 5π · 0.2 = π and π ·
                               // 0.2.
                               f.AddCircle({0, 0}, 3);
                               f.AddCircle({0, 0}, 2);
                               f.AddCircle({0, 0}, 1);
                           },
                           vornix::Frame{}, 0, 0.2},
                      Case{"Triangle",
                           [](vx2d::FigureSet& f) {
                               f.AddLine({0, 0}, {4, 0});
                               f.AddLine({4, 0}, {1, 3});
                               f.AddLine({1, 3}, {0, 0});
                           },
                           vornix::Frame{}, 0, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

} // namespace
