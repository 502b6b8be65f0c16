// The sketch core: closed test, analysis counts, arcs, and the errors of
// sketch calls.
#include "VornixTestUtil.h"

#include "vornix/Sketch2D.h"

using namespace vxtest;

namespace {

// Unused entries of v stay zero; a circle uses three and a line or rectangle four.
struct Fig {
    char kind; // 'L' line, 'A' arc (centre, start, end), 'C' circle (centre, r), 'R' rectangle
    double v[6];
};

// The expected closed flag and counts of each analysis collection for one drawing.
struct SketchCase {
    const char* name;
    std::vector<Fig> figures;
    bool closed;
    int disjointEnds, openLoops, intersections, overlaps, degenerate;
};

// A kind outside the four handled letters draws nothing, since the switch has no default.
void Draw(const std::shared_ptr<IVXSketch>& sketch, const std::vector<Fig>& figures) {
    auto f = sketch->Figures();
    for (const Fig& g : figures)
        switch (g.kind) {
        case 'L':
            f->AddLine(g.v[0], g.v[1], g.v[2], g.v[3]);
            break;
        case 'A':
            f->AddArc(g.v[0], g.v[1], g.v[2], g.v[3], g.v[4], g.v[5]);
            break;
        case 'C':
            f->AddCircle(g.v[0], g.v[1], Variant(g.v[2]));
            break;
        case 'R':
            f->AddRectangle(g.v[0], g.v[1], g.v[2], g.v[3]);
            break;
        }
}

const std::vector<Fig> kSquare = {
    {'L', {0, 0, 1, 0}}, {'L', {1, 0, 1, 1}}, {'L', {1, 1, 0, 1}}, {'L', {0, 1, 0, 0}}};

// The base is taken by value, so a shared list such as kSquare is copied, never changed.
std::vector<Fig> With(std::vector<Fig> base, std::initializer_list<Fig> more) {
    base.insert(base.end(), more);
    return base;
}

// The 1e-9 and 0.75e-6 gaps still chain shut, while a 1e-3 gap leaves two disjoint ends and one
// open loop. A zero-size figure counts as degenerate without breaking the square; the flat
// rectangle counts both as an overlap and as degenerate. The empty sketch is not closed.
const SketchCase kCases[] = {
    {"closed square", kSquare, true, 0, 0, 0, 0, 0},
    {"square with 1e-9 gaps",
     {{'L', {0, 0, 1, 1e-9}}, {'L', {1, 0, 1, 1}}, {'L', {1, 1 + 1e-9, 0, 1}}, {'L', {0, 1, 0, 0}}},
     true,
     0,
     0,
     0,
     0,
     0},
    {"square with gaps of 0.75 of the chain tolerance",
     {{'L', {0, 0, 1, 0.75e-6}}, {'L', {1, 0, 1, 1}}, {'L', {1, 1 + 0.75e-6, 0, 1}}, {'L', {0, 1, 0, 0}}},
     true,
     0,
     0,
     0,
     0,
     0},
    {"square with a 1e-3 gap",
     {{'L', {0, 0, 1, 0}}, {'L', {1, 0, 1, 1}}, {'L', {1, 1, 0, 1}}, {'L', {0, 1, 0, 0.001}}},
     false,
     2,
     1,
     0,
     0,
     0},
    {"three sides", {{'L', {0, 0, 1, 0}}, {'L', {1, 0, 1, 1}}, {'L', {1, 1, 0, 1}}}, false, 2, 1, 0, 0, 0},
    {"crossing lines", {{'L', {0, 0, 1, 1}}, {'L', {0, 1, 1, 0}}}, false, 4, 2, 1, 0, 0},
    {"square crossed by a line", With(kSquare, {{'L', {-1, 0.5, 2, 0.5}}}), false, 2, 1, 2, 0, 0},
    {"collinear overlap", {{'L', {0, 0, 2, 0}}, {'L', {1, 0, 3, 0}}}, false, 4, 2, 0, 1, 0},
    {"zero-length line", With(kSquare, {{'L', {5, 5, 5, 5}}}), false, 0, 0, 0, 0, 1},
    {"circle", {{'C', {0, 0, 1}}}, true, 0, 0, 0, 0, 0},
    {"zero circle", {{'C', {0, 0, 0}}}, false, 0, 0, 0, 0, 1},
    {"duplicate circle", {{'C', {0, 0, 1}}, {'C', {0, 0, 1}}}, true, 0, 0, 0, 1, 0},
    {"two circles crossing", {{'C', {0, 0, 1}}, {'C', {1, 0, 1}}}, true, 0, 0, 2, 0, 0},
    {"circle and line through it", {{'C', {0, 0, 1}}, {'L', {-2, 0, 2, 0}}}, false, 2, 1, 2, 0, 0},
    {"half disc (arc and line)", {{'A', {0, 0, 1, 0, -1, 0}}, {'L', {-1, 0, 1, 0}}}, true, 0, 0, 0, 0, 0},
    {"arc with ends off its radius",
     {{'A', {0, 0, 1, 0, -2, 0}}, {'L', {-2, 0, 1, 0}}},
     false,
     2,
     1,
     0,
     0,
     1},
    {"two arcs of one circle overlapping",
     {{'A', {0, 0, 1, 0, -1, 0}}, {'A', {0, 0, 0, 1, 0, -1}}},
     false,
     4,
     2,
     0,
     1,
     0},
    {"arc crossed by a line once", {{'A', {0, 0, 1, 0, -1, 0}}, {'L', {0, -2, 0, 2}}}, false, 4, 2, 1, 0, 0},
    {"T junction", With(kSquare, {{'L', {0.5, 0, 0.5, 0.5}}}), false, 2, 1, 1, 0, 0},
    {"rectangle and a hole in it", {{'R', {0, 0, 4, 3}}, {'C', {2, 1.5, 0.5}}}, true, 0, 0, 0, 0, 0},
    {"flat rectangle", {{'R', {0, 0, 4, 0}}}, false, 0, 0, 0, 1, 1},
    {"empty", {}, false, 0, 0, 0, 0, 0},
};

class SketchAnalysis : public ::testing::TestWithParam<SketchCase> {};

TEST_P(SketchAnalysis, CountsAndClosed) {
    const SketchCase& c = GetParam();
    auto root = NewRoot();
    auto part = root->NewPart("P", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), c.name);
    // The figures are drawn inside a BeginEdit/EndEdit pair before the sketch is judged.
    sketch->BeginEdit();
    Draw(sketch, c.figures);
    sketch->EndEdit();
    EXPECT_EQ(sketch->IsClosed(), c.closed);
    auto analysis = sketch->Analyse(true, true, -1, true, true, true, 1e-4);
    // Each count below is compared with its column of the table row.
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->DisjointEnds()->Count(), c.disjointEnds);
    EXPECT_EQ(analysis->OpenLoops()->Count(), c.openLoops);
    EXPECT_EQ(analysis->Intersections()->Count(), c.intersections);
    EXPECT_EQ(analysis->Overlaps()->Count(), c.overlaps);
    EXPECT_EQ(analysis->DegenerateFigures()->Count(), c.degenerate);
}

// Test names may hold only letters, digits and underscores, so "closed square" becomes
// "closed_square". The cast keeps std::isalnum away from negative char values.
INSTANTIATE_TEST_SUITE_P(Table, SketchAnalysis, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SketchCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Counter-clockwise from (1, 0) to (-1, 0) passes through (0, 1), giving y 0..1. Swapping the ends
// passes through (0, -1), giving y -1..0. Either half disc has area pi/2.
TEST(SketchCore, ArcRunsCounterClockwiseFromStartToEnd) {
    // The same end points give the upper or the lower half disc.
    vx2d::FigureSet upper, lower;
    upper.AddArc({0, 0}, {1, 0}, {-1, 0});
    upper.AddLine({-1, 0}, {1, 0});
    lower.AddArc({0, 0}, {-1, 0}, {1, 0});
    lower.AddLine({1, 0}, {-1, 0});
    for (auto* set : {&upper, &lower}) {
        auto chain = vx2d::Chain(set->Segs(), vx2d::kChainTolerance);
        ASSERT_EQ(chain.Loops.size(), 1u);
        EXPECT_NEAR(std::fabs(vx2d::LoopArea(set->Segs(), chain.Loops[0])), 3.141592653589793 / 2, 1e-12);
        const vx2d::Box2 box = vx2d::LoopBox(set->Segs(), chain.Loops[0]);
        if (set == &upper) {
            EXPECT_NEAR(box.y1, 1, 1e-12);
            EXPECT_NEAR(box.y0, 0, 1e-12);
        } else {
            EXPECT_NEAR(box.y0, -1, 1e-12);
            EXPECT_NEAR(box.y1, 0, 1e-12);
        }
    }
}

TEST(SketchCore, NestingMakesHolesAndIslands) {
    vx2d::FigureSet set;
    set.AddRectangle({0, 0}, {10, 10}); // outer
    set.AddCircle({5, 5}, 4);           // hole
    set.AddCircle({5, 5}, 2);           // island in the hole
    set.AddRectangle({20, 0}, {22, 2}); // a second outer
    set.AddCircle({1, 1}, 0.5);         // hole of the first
    // Five loops: the two rectangles and the circles of radius 4, 2 and 0.5.
    auto chain = vx2d::Chain(set.Segs(), vx2d::kChainTolerance);
    ASSERT_EQ(chain.Loops.size(), 5u);
    auto regions = vx2d::Nest(set.Segs(), chain.Loops);
    // The three regions are the first rectangle, the island of radius 2 and the second rectangle.
    // The circles of radius 4 and 0.5 both become holes of the first rectangle.
    ASSERT_EQ(regions.size(), 3u);
    size_t holes = 0;
    for (const auto& r : regions)
        holes += r.Holes.size();
    EXPECT_EQ(holes, 2u);
    EXPECT_EQ(regions[0].Holes.size(), 2u); // the largest outer holds both holes

    // A square filling more than half of the circle around it is its hole,
    // however the circle's area is reckoned.
    vx2d::FigureSet round;
    round.AddCircle({0, 0}, 1);
    // The square of side 1.4 has area 1.96, more than half of the circle's pi.
    round.AddRectangle({-0.7, -0.7}, {0.7, 0.7});
    auto roundChain = vx2d::Chain(round.Segs(), vx2d::kChainTolerance);
    ASSERT_EQ(roundChain.Loops.size(), 2u);
    auto roundRegions = vx2d::Nest(round.Segs(), roundChain.Loops);
    ASSERT_EQ(roundRegions.size(), 1u);
    EXPECT_EQ(roundRegions[0].Holes.size(), 1u);
    // Outer indexes the chain's loops, and the region's outer loop must be the circle, of area pi.
    EXPECT_NEAR(std::fabs(vx2d::LoopArea(round.Segs(), roundChain.Loops[roundRegions[0].Outer])),
                3.141592653589793, 1e-12);
}

TEST(SketchCore, OnSegTakesLinesWithinTheirEndsAndArcsBetweenTheirEnds) {
    vx2d::FigureSet set;
    set.AddLine({0, 0}, {2, 0});
    set.AddArc({0, 0}, {1, 0}, {0, 1}); // the quarter from 0 to 90 degrees
    set.AddCircle({5, 5}, 1);
    const auto& segs = set.Segs();
    // Points within 1e-6 of a piece count as on it. Thus 2 + 5e-7 lies past the line's end but
    // within reach, while 2.1 and a 1e-3 offset do not.
    const double tol = 1e-6;
    struct Case {
        int seg;
        vx2d::Pt p;
        // On the quarter arc, (0.6, 0.8) lies at radius 1 and about 53 degrees. (-0.6, 0.8) is at
        // radius 1 but outside the sweep, and (0.5, 0.5) is inside the sweep but off the radius at
        // about 0.707.
        bool on;
    } cases[] = {
        {0, {1, 0}, true},      {0, {2 + 5e-7, 0}, true}, {0, {2.1, 0}, false},    {0, {1, 1e-3}, false},
        {1, {0.6, 0.8}, true},  {1, {1, 0}, true},        {1, {-0.6, 0.8}, false}, {1, {0.6, -0.8}, false},
        {1, {0.5, 0.5}, false}, {2, {5, 4}, true},        {2, {4, 5}, true},       {2, {5, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx2d::OnSeg(segs[static_cast<size_t>(c.seg)], c.p, tol), c.on)
            << "piece " << c.seg << " at (" << c.p.x << ", " << c.p.y << ")";
}

TEST(SketchErrors, BadCallsRaiseEOleException) {
    auto root = NewRoot();
    auto part = root->NewPart("P", 0);
    auto sketch = part->Sketches()->Add(0, XyPlane(part), "S");
    auto figures = sketch->Figures();
    // A radius that is not a number, a negative radius and a NaN coordinate are each refused.
    EXPECT_THROW(figures->AddCircle(0, 0, Variant("wide")), EOleException);
    EXPECT_THROW(figures->AddCircle(0, 0, Variant(-1.0)), EOleException);
    EXPECT_THROW(figures->AddLine(0, 0, std::nan(""), 1), EOleException);
    // Lengths beyond a kilometre (in centimetres) are beyond the model's size.
    EXPECT_THROW(figures->AddLine(0, 0, 1e300, 1), EOleException);
    EXPECT_THROW(figures->AddArc(0, 0, 1e5 + 1, 0, 0, 1e5 + 1), EOleException);
    EXPECT_THROW(figures->AddCircle(0, 0, Variant(2e5)), EOleException);
    // Coordinates of magnitude 1e5 are still accepted, while the 1e5 + 1 arc and the 2e5 radius
    // above are not.
    EXPECT_NO_THROW(figures->AddLine(-1e5, -1e5, 1e5, 1e5));
    // EndEdit without a matching BeginEdit raises.
    EXPECT_THROW(sketch->EndEdit(), EOleException);
    EXPECT_THROW(part->Sketches()->Add(0, nullptr, "None"), EOleException);
    // Only indices 0 to 2 exist among the three design planes, and a part without bodies has no
    // Item(0).
    EXPECT_THROW(Supports<IVXPartDesign>(part)->DesignPlanes()->Item(Variant(3)), EOleException);
    EXPECT_THROW(part->Bodies()->Item(0), EOleException);
    // A plane of another part is refused.
    auto other = root->NewPart("Q", 0);
    EXPECT_THROW(part->Sketches()->Add(0, XyPlane(other), "Foreign"), EOleException);
    // A sketch still being edited cannot be extruded.
    figures->AddRectangle(0, 0, 1, 1);
    sketch->BeginEdit();
    // The extrusion is refused while the sketch is open for editing, and a depth of 0 is refused
    // after EndEdit. Only the third call builds a body.
    EXPECT_THROW(Boss(part, sketch, 1.0, false), EOleException);
    sketch->EndEdit();
    EXPECT_THROW(Boss(part, sketch, 0.0, false), EOleException);
    EXPECT_FALSE(Boss(part, sketch, 1.0, false)->Failed());
    EXPECT_EQ(part->Bodies()->Count(), 1);
    // After Close every call on the part and its objects raises.
    Supports<IVXSession>(part)->Close(false);
    EXPECT_THROW(figures->AddLine(0, 0, 1, 1), EOleException);
    EXPECT_THROW(sketch->IsClosed(), EOleException);
    EXPECT_THROW(part->Colour(5), EOleException);
}

TEST(DesignPlanes, ExactNormalsInOrder) {
    auto root = NewRoot();
    auto part = root->NewPart("P", 0);
    auto planes = Supports<IVXPartDesign>(part)->DesignPlanes();
    ASSERT_EQ(planes->Count(), 3);
    // The exact normals expected for indices 0, 1 and 2: XY, YZ and ZX. EXPECT_EQ demands them
    // without any rounding.
    const double expected[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        auto plane = Supports<IVXDesignPlane>(planes->Item(Variant(i)));
        ASSERT_TRUE(plane);
        auto normal = plane->Plane()->Normal();
        EXPECT_EQ(normal->X(), expected[i][0]);
        EXPECT_EQ(normal->Y(), expected[i][1]);
        EXPECT_EQ(normal->Z(), expected[i][2]);
    }
}

} // namespace
