// Frames, planar faces from 2-D regions, prisms, and the cut of a prism on
// its 2-D profile.
#include "vornix/VornixModel.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vornix {

// Every check in these files reports through this, as an EOleException carrying the message.
void Fail(const std::string& message) {
    throw EOleException(message);
}

namespace {
// Process-wide settings, read and changed only through the functions below; the count only ever
// grows.
bool gProfileCuts = true;
int gProfileCutCount = 0;
} // namespace

int ProfileCutCount() {
    return gProfileCutCount;
}
void CountProfileCut() {
    ++gProfileCutCount;
}

void EnableProfileCuts(bool enable) {
    gProfileCuts = enable;
}
bool ProfileCutsEnabled() {
    return gProfileCuts;
}

gp_Pnt Frame::ToWorld(double u, double v, double h) const {
    // O + u·X + v·Y + h·N. For example, a frame with O = (0, 0, 5) and axes along the world axes
    // maps (1, 2, 0) to (1, 2, 5).
    return gp_Pnt(O.XYZ() + X.XYZ() * u + Y.XYZ() * v + N.XYZ() * h);
}

vx2d::Pt Frame::ToLocal(const gp_Pnt& p) const {
    // Projects onto X and Y and drops the height. It undoes ToWorld because FrameOnFace builds X,
    // Y and N orthonormal.
    const gp_XYZ d = p.XYZ() - O.XYZ();
    return vx2d::Pt{d.Dot(X.XYZ()), d.Dot(Y.XYZ())};
}

double Frame::Height(const gp_Pnt& p) const {
    return (p.XYZ() - O.XYZ()).Dot(N.XYZ());
}

Frame FrameOnFace(const TopoDS_Face& face) {
    BRepAdaptor_Surface surface(face, Standard_False);
    // N is the face's outward normal: the plane's axis, flipped for a reversed face. X and Y are
    // derived from world axes only, so faces with the same plane and orientation always get the
    // same frame.
    if (surface.GetType() != GeomAbs_Plane) Fail("The face is not planar");
    const gp_Pln plane = surface.Plane();
    gp_Dir n = plane.Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
    Frame f;
    f.N = n;
    // Mostly horizontal faces take X from world ±X with its normal part removed. Since |N.Z| >
    // 0.5, |N.X| stays below about 0.87, so the projection cannot vanish. A top face N = (0, 0, 1)
    // gets X = (1, 0, 0), Y = (0, 1, 0); a bottom face N = (0, 0, -1) gets X = (-1, 0, 0), Y = N ×
    // X = (0, 1, 0).
    if (std::fabs(n.Z()) > 0.5) {
        // Horizontal face: x along world X looking up, world -X looking down.
        gp_Vec x(n.Z() > 0 ? 1.0 : -1.0, 0, 0);
        x -= gp_Vec(n) * x.Dot(gp_Vec(n));
        f.X = gp_Dir(x);
    } else {
        // Mostly vertical faces take the horizontal X = Z × N, which is non-zero because |N.Z| ≤
        // 0.5. A wall with N = (1, 0, 0) gets X = (0, 1, 0) and Y = (0, 0, 1), so Y points up.
        f.X = gp_Dir(gp_Vec(0, 0, 1).Crossed(gp_Vec(n)));
    }
    f.Y = gp_Dir(gp_Vec(n).Crossed(gp_Vec(f.X)));
    // The world origin projected onto the face's plane.
    const gp_XYZ p0 = plane.Location().XYZ();
    // O is the foot of the perpendicular from the world origin. It does not depend on which point
    // the plane stores or on N's sign: the plane z = 5 gives O = (0, 0, 5) either way.
    const double h = p0.Dot(n.XYZ());
    f.O = gp_Pnt(n.XYZ() * h);
    return f;
}

namespace {

double ArcRadius(const vx2d::Seg& s) {
    // The mean of the centre's distances to both ends, so an arc whose 2-D ends sit at slightly
    // different radii still gets one radius.
    return (std::hypot(s.A.x - s.C.x, s.A.y - s.C.y) + std::hypot(s.B.x - s.C.x, s.B.y - s.C.y)) / 2;
}

// How far an arc's ends lie off its mean radius.
double RadiusDeviation(const vx2d::Seg& s) {
    if (s.Kind != vx2d::SegKind::Arc) return 0;
    return std::fabs(std::hypot(s.A.x - s.C.x, s.A.y - s.C.y) - std::hypot(s.B.x - s.C.x, s.B.y - s.C.y)) / 2;
}

TopoDS_Vertex MakeVertex(const gp_Pnt& p, double tol) {
    TopoDS_Vertex v;
    // The tolerance never drops below Precision::Confusion.
    BRep_Builder().MakeVertex(v, p, std::max(tol, Precision::Confusion()));
    return v;
}

// The wire of a closed loop, walked in the loop's order; reversed when
// wantCounterClockwise does not match its turning.
TopoDS_Wire MakeLoopWire(const Frame& f, const std::vector<vx2d::Seg>& segs, const vx2d::Loop& loop, double h,
                         bool wantCounterClockwise) {
    BRep_Builder builder;
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    const size_t n = loop.Segs.size();
    // A lone full circle becomes one closed edge with its own vertex, using the stored radius R.
    if (n == 1 && segs[loop.Segs[0]].Kind == vx2d::SegKind::Circle) {
        const vx2d::Seg& s = segs[loop.Segs[0]];
        gp_Circ circ(gp_Ax2(f.ToWorld(s.C.x, s.C.y, h), f.N, f.X), s.R);
        TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circ).Edge();
        builder.Add(wire, edge);
    } else {
        // One vertex between each walked piece and the next.
        std::vector<TopoDS_Vertex> joints(n);
        // Joint k is placed at the end of piece k. Its tolerance is 1.5 × (gap to the next piece's
        // start + both pieces' radius deviations) + Confusion, so slightly mismatched 2-D ends
        // still share one vertex. For example, two lines with a 0.001 gap get a tolerance of
        // 0.0015 plus Confusion.
        for (size_t k = 0; k < n; ++k) {
            const size_t next = (k + 1) % n;
            const vx2d::Pt end = vx2d::EndOf(segs[loop.Segs[k]], loop.Reversed[k]);
            const vx2d::Pt start = vx2d::StartOf(segs[loop.Segs[next]], loop.Reversed[next]);
            const double gap = std::hypot(end.x - start.x, end.y - start.y);
            const double slack =
                gap + RadiusDeviation(segs[loop.Segs[k]]) + RadiusDeviation(segs[loop.Segs[next]]);
            joints[k] = MakeVertex(f.ToWorld(end.x, end.y, h), slack * 1.5 + Precision::Confusion());
        }
        for (size_t k = 0; k < n; ++k) {
            const vx2d::Seg& s = segs[loop.Segs[k]];
            const bool rev = loop.Reversed[k];
            // Walked start and end vertices; the edge is made from A to B.
            const TopoDS_Vertex& vStart = joints[(k + n - 1) % n];
            const TopoDS_Vertex& vEnd = joints[k];
            // Edges are made from A to B, so a piece walked backwards takes its vertices swapped.
            // The edge is then reversed, so the wire still follows the loop's walking order.
            const TopoDS_Vertex& vA = rev ? vEnd : vStart;
            const TopoDS_Vertex& vB = rev ? vStart : vEnd;
            TopoDS_Edge edge;
            if (s.Kind == vx2d::SegKind::Line) {
                BRepBuilderAPI_MakeEdge make(vA, vB);
                if (!make.IsDone()) Fail("Cannot make a line of the sketch");
                edge = make.Edge();
            } else {
                // Arcs are kept counter-clockwise from A to B in the frame. A circle with axis N
                // therefore runs its parameter from vA to vB.
                Handle(Geom_Circle) circle =
                    new Geom_Circle(gp_Ax2(f.ToWorld(s.C.x, s.C.y, h), f.N, f.X), ArcRadius(s));
                BRepBuilderAPI_MakeEdge make(circle, vA, vB);
                if (!make.IsDone()) Fail("Cannot make an arc of the sketch");
                edge = make.Edge();
            }
            if (rev) edge.Reverse();
            builder.Add(wire, edge);
        }
    }
    // A wire put together with BRep_Builder is not flagged closed by itself.
    wire.Closed(Standard_True);
    // A positive signed area means counter-clockwise. Outer loops are asked for counter-clockwise
    // and holes for clockwise, which keeps the material on the left when seen from N.
    const bool counterClockwise = vx2d::LoopArea(segs, loop) > 0;
    if (counterClockwise != wantCounterClockwise) wire.Reverse();
    return wire;
}

} // namespace

std::vector<TopoDS_Face> MakeFaces(const Frame& f, const std::vector<vx2d::Seg>& segs,
                                   const std::vector<vx2d::Loop>& loops,
                                   const std::vector<vx2d::Region>& regions, double h) {
    std::vector<TopoDS_Face> faces;
    // The plane has axis N and X direction and is lifted to height h, so every face lies at that
    // height.
    const gp_Pln plane(gp_Ax3(f.ToWorld(0, 0, h), f.N, f.X));
    for (const vx2d::Region& region : regions) {
        BRepBuilderAPI_MakeFace make(plane, MakeLoopWire(f, segs, loops[region.Outer], h, true),
                                     Standard_True);
        if (!make.IsDone()) Fail("Cannot make a face of the sketch");
        TopoDS_Face face = make.Face();
        BRep_Builder builder;
        // The face made by MakeFace is frozen. BRep_Builder::Add raises on a frozen shape, so the
        // face is freed before the hole wires go in.
        face.Free(Standard_True);
        for (int hole : region.Holes)
            builder.Add(face, MakeLoopWire(f, segs, loops[hole], h, false));
        faces.push_back(face);
    }
    return faces;
}

TopoDS_Shape MakePrismShape(const Prism& prism) {
    std::vector<TopoDS_Shape> solids;
    for (const vx2d::Region& region : prism.Regions) {
        TopoDS_Shape solid;
        // Each region becomes one solid. The face-by-face builder is tried first; an OpenCASCADE
        // failure is treated like a null result.
        try {
            solid = BuildRegionSolid(prism, region);
        } catch (const Standard_Failure&) {
            solid.Nullify();
        }
        if (solid.IsNull()) {
            // A region the face-by-face builder does not take: its face extruded.
            const std::vector<TopoDS_Face> faces =
                MakeFaces(prism.F, prism.Segs, prism.Loops, std::vector<vx2d::Region>{region}, prism.H0);
            // The region's face is taken at H0 and swept by H1 - H0 along N: H0 = 0 and H1 = 10
            // give a 10-long solid. The result is a null shape with no regions, the solid itself
            // with one region, and a compound otherwise.
            BRepPrimAPI_MakePrism make(faces.front(), gp_Vec(prism.F.N) * (prism.H1 - prism.H0),
                                       Standard_True);
            if (!make.IsDone()) Fail("Cannot extrude the sketch");
            solid = make.Shape();
        }
        solids.push_back(solid);
    }
    if (solids.empty()) return TopoDS_Shape();
    if (solids.size() == 1) return solids.front();
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& s : solids)
        builder.Add(compound, s);
    return compound;
}

namespace {

// Buckets of boxes on a uniform grid, for finding the boxes around a point.
class BoxGrid {
  public:
    // Each side gets 2·⌊√n⌋ cells, clamped to 1..1024, so 10 boxes give a 6×6 grid. Each box is
    // listed in every cell it overlaps. The grid keeps a reference to the boxes, so the vector
    // must outlive it.
    BoxGrid(const std::vector<vx2d::Box2>& boxes) : FBoxes(boxes) {
        if (boxes.empty()) return;
        vx2d::Box2 all{1e300, 1e300, -1e300, -1e300};
        for (const auto& b : boxes) {
            all.x0 = std::min(all.x0, b.x0);
            all.y0 = std::min(all.y0, b.y0);
            all.x1 = std::max(all.x1, b.x1);
            all.y1 = std::max(all.y1, b.y1);
        }
        FAll = all;
        const int cells =
            std::clamp(static_cast<int>(std::sqrt(static_cast<double>(boxes.size()))) * 2, 1, 1024);
        FNx = FNy = cells;
        // A minimum cell size keeps Cx and Cy from dividing by zero when all boxes are flat or a
        // single point.
        FCw = std::max((all.x1 - all.x0) / FNx, 1e-12);
        FCh = std::max((all.y1 - all.y0) / FNy, 1e-12);
        FCells.resize(static_cast<size_t>(FNx) * FNy);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const int x0 = Cx(boxes[i].x0), x1 = Cx(boxes[i].x1), y0 = Cy(boxes[i].y0), y1 = Cy(boxes[i].y1);
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    FCells[static_cast<size_t>(y) * FNx + x].push_back(static_cast<int>(i));
        }
    }
    // Indices of boxes containing p.
    template <class Fn> void ForEachAround(vx2d::Pt p, Fn fn) const {
        // A point outside the overall extent has no candidates. Inside it, only the boxes of the
        // point's cell are tested, with boundaries counting as inside.
        if (FCells.empty() || p.x < FAll.x0 || p.x > FAll.x1 || p.y < FAll.y0 || p.y > FAll.y1) return;
        for (int i : FCells[static_cast<size_t>(Cy(p.y)) * FNx + Cx(p.x)]) {
            const auto& b = FBoxes[i];
            if (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1) fn(i);
        }
    }

  private:
    // Clamping puts a point on the far edge into the last cell instead of one past it.
    int Cx(double x) const { return std::clamp(static_cast<int>((x - FAll.x0) / FCw), 0, FNx - 1); }
    int Cy(double y) const { return std::clamp(static_cast<int>((y - FAll.y0) / FCh), 0, FNy - 1); }
    const std::vector<vx2d::Box2>& FBoxes;
    vx2d::Box2 FAll;
    int FNx = 0, FNy = 0;
    double FCw = 1, FCh = 1;
    std::vector<std::vector<int>> FCells;
};

} // namespace

namespace {

// The quick case: every cut loop lies clear inside the material or clear
// outside it, touching nothing, and becomes a hole of its region. False when
// that does not hold.
bool AddCutLoopsAsHoles(Prism& prism, const Frame& cut, const std::vector<vx2d::Seg>& cutSegs,
                        const std::vector<vx2d::Loop>& cutLoops, const std::vector<vx2d::Region>& cutRegions,
                        bool& changed) {
    const double tol = vx2d::kChainTolerance;
    const double parallel = prism.F.N.Dot(cut.N);
    // Cut regions that have holes of their own are left to the general path.
    for (const vx2d::Region& r : cutRegions)
        if (!r.Holes.empty()) return false;

    // The cut's closed loops in the prism's frame.
    const bool mirrored = parallel < 0;
    std::vector<vx2d::Seg> mapped;
    std::vector<vx2d::Loop> loops;
    auto toPrism = [&](vx2d::Pt p) { return prism.F.ToLocal(cut.ToWorld(p.x, p.y)); };
    const int segBase = static_cast<int>(prism.Segs.size());
    for (const vx2d::Region& r : cutRegions) {
        const vx2d::Loop& src = cutLoops[r.Outer];
        vx2d::Loop loop;
        loop.Closed = true;
        for (size_t k = 0; k < src.Segs.size(); ++k) {
            vx2d::Seg s = cutSegs[src.Segs[k]];
            s.A = toPrism(s.A);
            s.B = toPrism(s.B);
            s.C = toPrism(s.C);
            bool rev = src.Reversed[k];
            // Mirroring flips turning: swapping an arc's ends keeps it counter-clockwise from A to
            // B. The walk flag is flipped too, so the loop still walks the same way.
            if (mirrored && s.Kind == vx2d::SegKind::Arc) {
                std::swap(s.A, s.B); // counter-clockwise again in the prism's frame
                rev = !rev;
            }
            // A circle's start is reset to its point at +x in the prism's frame, where
            // MakeLoopWire and the 2-D code expect it.
            if (s.Kind == vx2d::SegKind::Circle) s.A = s.B = vx2d::Pt{s.C.x + s.R, s.C.y};
            // New pieces are numbered after the profile's own pieces, so the loops index correctly
            // into the combined list built below.
            loop.Segs.push_back(segBase + static_cast<int>(mapped.size()));
            loop.Reversed.push_back(rev);
            mapped.push_back(s);
        }
        loops.push_back(std::move(loop));
    }
    // With no cut regions there is nothing to add. The call succeeds and leaves changed as it was.
    if (loops.empty()) return true;

    // No piece of the cut may cross or touch the profile or another cut loop.
    {
        std::vector<vx2d::Seg> all = prism.Segs;
        all.insert(all.end(), mapped.begin(), mapped.end());
        int crossings = 0, overlaps = 0;
        // Any crossing or overlap between profile and cut pieces hands the cut to the general
        // path.
        vx2d::CountCrossings(all, tol, crossings, overlaps, true);
        if (crossings > 0 || overlaps > 0) return false;
    }
    std::vector<vx2d::Seg> combined = prism.Segs;
    combined.insert(combined.end(), mapped.begin(), mapped.end());

    // One box and one probe point per cut loop. Since nothing crosses, a whole loop is inside
    // another exactly when its probe point is.
    std::vector<vx2d::Box2> cutBoxes;
    std::vector<vx2d::Pt> cutProbe;
    for (const vx2d::Loop& l : loops) {
        cutBoxes.push_back(vx2d::LoopBox(combined, l));
        cutProbe.push_back(vx2d::PointOnLoop(combined, l));
    }
    const BoxGrid cutGrid(cutBoxes);
    // Cut loops inside one another, or profile loops inside a cut loop: not simple.
    for (size_t i = 0; i < loops.size(); ++i) {
        bool nested = false;
        cutGrid.ForEachAround(cutProbe[i], [&](int j) {
            if (static_cast<size_t>(j) != i && !nested && vx2d::InsideLoop(combined, loops[j], cutProbe[i]))
                nested = true;
        });
        if (nested) return false;
    }
    // A profile loop lying inside a cut loop would be removed whole, which holes cannot express.
    std::vector<vx2d::Box2> profileBoxes;
    for (const vx2d::Loop& l : prism.Loops) {
        const vx2d::Pt p = vx2d::PointOnLoop(prism.Segs, l);
        bool swallowed = false;
        cutGrid.ForEachAround(p, [&](int j) {
            if (!swallowed && vx2d::InsideLoop(combined, loops[j], p)) swallowed = true;
        });
        if (swallowed) return false;
        profileBoxes.push_back(vx2d::LoopBox(prism.Segs, l));
    }

    // Each cut loop becomes a hole of the innermost region whose material holds it.
    std::vector<int> regionOfOuter(prism.Loops.size(), -1), regionOfHole(prism.Loops.size(), -1);
    for (size_t r = 0; r < prism.Regions.size(); ++r) {
        regionOfOuter[prism.Regions[r].Outer] = static_cast<int>(r);
        for (int hole : prism.Regions[r].Holes)
            regionOfHole[hole] = static_cast<int>(r);
    }
    const BoxGrid profileGrid(profileBoxes);
    std::vector<std::pair<int, int>> additions; // region, cut loop
    for (size_t i = 0; i < loops.size(); ++i) {
        // The smallest outer loop around the probe is the innermost region holding it. If that
        // region also has a hole around the probe, the cut lies in empty space. Cut loops outside
        // all material are dropped as well, since cutting empty space changes nothing.
        int bestRegion = -1;
        double bestArea = 1e300;
        std::vector<int> holesAround;
        profileGrid.ForEachAround(cutProbe[i], [&](int j) {
            if (!vx2d::InsideLoop(prism.Segs, prism.Loops[j], cutProbe[i])) return;
            if (regionOfOuter[j] >= 0) {
                const double area = std::fabs(vx2d::LoopArea(prism.Segs, prism.Loops[j]));
                if (area < bestArea) {
                    bestArea = area;
                    bestRegion = regionOfOuter[j];
                }
            } else if (regionOfHole[j] >= 0) {
                holesAround.push_back(regionOfHole[j]);
            }
        });
        if (bestRegion < 0) continue; // outside the material
        if (std::find(holesAround.begin(), holesAround.end(), bestRegion) != holesAround.end())
            continue; // in an existing hole
        additions.emplace_back(bestRegion, static_cast<int>(i));
    }
    if (additions.empty()) return true;
    // The profile is changed only here, after every test has passed. So a false result always
    // leaves the prism as it was.
    for (const auto& [region, i] : additions) {
        vx2d::Loop loop = loops[i];
        prism.Regions[region].Holes.push_back(static_cast<int>(prism.Loops.size()));
        prism.Loops.push_back(std::move(loop));
    }
    // The combined list starts with the old pieces, so the indices of existing loops stay valid.
    prism.Segs = std::move(combined);
    changed = true;
    return true;
}

// Converts planar faces lying in the prism's plane back into 2-D loops and
// regions. False when an edge is neither a line nor a circle.
bool FacesToProfile(const std::vector<TopoDS_Face>& faces, const Frame& f, std::vector<vx2d::Seg>& segs,
                    std::vector<vx2d::Loop>& loops, std::vector<vx2d::Region>& regions) {
    auto local = [&f](const gp_Pnt& p) { return f.ToLocal(p); };
    auto wireLoop = [&](const TopoDS_Wire& wire, vx2d::Loop& loop) {
        // The explorer walks edges in connection order. With CumOri set, FirstVertex and
        // LastVertex give each edge's ends in walking direction.
        for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
            const TopoDS_Edge& edge = it.Current();
            if (BRep_Tool::Degenerated(edge)) continue;
            BRepAdaptor_Curve curve(edge);
            const gp_Pnt walkStart = BRep_Tool::Pnt(TopExp::FirstVertex(edge, Standard_True));
            const gp_Pnt walkEnd = BRep_Tool::Pnt(TopExp::LastVertex(edge, Standard_True));
            vx2d::Seg seg;
            bool reversed = false;
            // Lines keep their walked ends as A and B and are never marked reversed.
            if (curve.GetType() == GeomAbs_Line) {
                seg.Kind = vx2d::SegKind::Line;
                seg.A = local(walkStart);
                seg.B = local(walkEnd);
            } else if (curve.GetType() == GeomAbs_Circle) {
                const gp_Circ circ = curve.Circle();
                seg.C = local(circ.Location());
                seg.R = circ.Radius();
                // A closed edge, or one whose ends coincide, is a full circle whose start is at
                // +x.
                if (BRep_Tool::IsClosed(edge) || walkStart.Distance(walkEnd) <= Precision::Confusion()) {
                    seg.Kind = vx2d::SegKind::Circle;
                    seg.A = seg.B = vx2d::Pt{seg.C.x + seg.R, seg.C.y};
                    // A whole circle walked clockwise in the frame.
                    const bool axisUp = circ.Axis().Direction().Dot(f.N) > 0;
                    // Marked reversed when walked clockwise seen from N. An axis along N walks
                    // counter-clockwise forward and clockwise when the edge is reversed; an axis
                    // against N does the opposite.
                    reversed = axisUp == (edge.Orientation() == TopAbs_REVERSED);
                } else {
                    seg.Kind = vx2d::SegKind::Arc;
                    // Walking with the parameter turns counter-clockwise when the axis is the normal.
                    const bool axisUp = circ.Axis().Direction().Dot(f.N) > 0;
                    const bool withParameter = edge.Orientation() != TopAbs_REVERSED;
                    // Arcs are stored counter-clockwise from A to B. For example, an arc with its
                    // axis against N, walked forward, turns clockwise, so A is its walk end and
                    // the piece is marked reversed.
                    const bool counterClockwise = axisUp == withParameter;
                    seg.A = local(counterClockwise ? walkStart : walkEnd);
                    seg.B = local(counterClockwise ? walkEnd : walkStart);
                    reversed = !counterClockwise;
                }
            } else {
                return false;
            }
            loop.Segs.push_back(static_cast<int>(segs.size()));
            loop.Reversed.push_back(reversed);
            segs.push_back(seg);
        }
        loop.Closed = true;
        // A loop with no usable edges, for example only degenerated ones, fails the whole
        // conversion.
        return !loop.Segs.empty();
    };
    for (const TopoDS_Face& face : faces) {
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        if (outer.IsNull()) return false;
        vx2d::Region region;
        vx2d::Loop outerLoop;
        if (!wireLoop(outer, outerLoop)) return false;
        region.Outer = static_cast<int>(loops.size());
        loops.push_back(std::move(outerLoop));
        for (TopoDS_Iterator it(face); it.More(); it.Next()) {
            // Every wire other than the outer one is a hole. IsSame ignores orientation, so the
            // outer wire is skipped however it is oriented.
            if (it.Value().ShapeType() != TopAbs_WIRE || it.Value().IsSame(outer)) continue;
            vx2d::Loop hole;
            if (!wireLoop(TopoDS::Wire(it.Value()), hole)) return false;
            region.Holes.push_back(static_cast<int>(loops.size()));
            loops.push_back(std::move(hole));
        }
        regions.push_back(std::move(region));
    }
    return true;
}

// The general case: the profile's faces minus the cut's faces as a planar
// Boolean operation, read back into a profile. False when it cannot be done.
bool CutProfileByFaces(Prism& prism, const Frame& cut, const std::vector<vx2d::Seg>& cutSegs,
                       const std::vector<vx2d::Loop>& cutLoops, const std::vector<vx2d::Region>& cutRegions,
                       bool& changed) {
    const std::vector<TopoDS_Face> profile =
        MakeFaces(prism.F, prism.Segs, prism.Loops, prism.Regions, prism.H0);
    // The cut's faces in the same plane.
    const double h = (prism.F.ToWorld(0, 0, prism.H0).XYZ() - cut.O.XYZ()).Dot(cut.N.XYZ());
    const std::vector<TopoDS_Face> tools = MakeFaces(cut, cutSegs, cutLoops, cutRegions, h);
    // With either side empty there is nothing to cut, so the caller is told this path failed.
    if (profile.empty() || tools.empty()) return false;
    TopTools_ListOfShape arguments, toolList;
    for (const auto& f : profile)
        arguments.Append(f);
    for (const auto& f : tools)
        toolList.Append(f);
    BRepAlgoAPI_Cut op;
    op.SetArguments(arguments);
    op.SetTools(toolList);
    op.Build();
    if (!op.IsDone() || op.HasErrors()) return false;
    std::vector<TopoDS_Face> result;
    for (TopExp_Explorer e(op.Shape(), TopAbs_FACE); e.More(); e.Next()) {
        TopoDS_Face face = TopoDS::Face(e.Current());
        // Keep every face looking along the prism's normal.
        BRepAdaptor_Surface surface(face, Standard_False);
        if (surface.GetType() != GeomAbs_Plane) return false;
        gp_Dir n = surface.Plane().Axis().Direction();
        if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
        // Faces of the Boolean result may face either way. Each is turned to look along N, so
        // FacesToProfile reads outer loops as counter-clockwise in the prism's frame.
        if (n.Dot(prism.F.N) < 0) face.Reverse();
        result.push_back(face);
    }
    Prism next;
    next.F = prism.F;
    next.H0 = prism.H0;
    next.H1 = prism.H1;
    // The result is built into a new prism carrying over the frame and heights, so a failed
    // read-back leaves the original profile untouched.
    if (!FacesToProfile(result, prism.F, next.Segs, next.Loops, next.Regions)) return false;
    prism = std::move(next);
    changed = true;
    return true;
}

} // namespace

bool CutPrismIn2D(Prism& prism, const Frame& cut, const std::vector<vx2d::Seg>& cutSegs,
                  const std::vector<vx2d::Loop>& cutLoops, const std::vector<vx2d::Region>& cutRegions,
                  int sign, bool& changed) {
    // True means the cut was handled here, with changed telling whether the profile changed. False
    // means it could not be done in 2-D.
    changed = false;
    const double tol = vx2d::kChainTolerance;
    const double parallel = prism.F.N.Dot(cut.N);
    // Only cuts whose sketch plane is parallel to the profile plane, within 1e-12 either way, are
    // handled.
    if (std::fabs(std::fabs(parallel) - 1.0) > 1e-12) return false;
    // Extent of the prism along the cut direction, measured from the sketch plane.
    const gp_XYZ dir = cut.N.XYZ() * sign;
    const double base = (prism.F.O.XYZ() - cut.O.XYZ()).Dot(dir);
    const double along = prism.F.N.XYZ().Dot(dir);
    const double e0 = base + prism.H0 * along, e1 = base + prism.H1 * along;
    const double lo = std::min(e0, e1), hi = std::max(e0, e1);
    if (hi <= tol) return true;  // wholly behind the sketch: untouched
    if (lo < -tol) return false; // the sketch plane passes through the prism
    // The hole-only path is tried first, then the Boolean one. Any OpenCASCADE failure there
    // becomes false.
    if (AddCutLoopsAsHoles(prism, cut, cutSegs, cutLoops, cutRegions, changed)) return true;
    try {
        return CutProfileByFaces(prism, cut, cutSegs, cutLoops, cutRegions, changed);
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace vornix
