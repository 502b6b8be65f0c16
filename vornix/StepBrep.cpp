/*
 * Writes STEP AP214 entity text for solids whose faces are planes or cylinders and whose edges are
 * lines or circles, and whole part files built around those solids. CanWriteBrep checks a shape
 * beforehand, using the same SurfaceOf and CurveOf tests the writer uses, so an accepted shape can
 * still fail later only when a wire does not chain. TBrepWriter walks each solid face by face and
 * keeps index maps so each edge and vertex is written once per writer. WriteSolids makes one
 * writer per shape and reports the entity numbers of requested faces and solids. WritePartText
 * writes the solids first, then fills in the representation and context numbers that
 * steptext::WriteProduct reserved, and then writes the colour styles.
 */
#include "vornix/StepBrep.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Lin.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <optional>
#include <set>
#include <vector>

namespace vornix {

using steptext::Real;
using steptext::Ref;
using steptext::TEntityWriter;

namespace {

// The edges of a wire (orientations as the face uses them) in walking
// order: each starting where the one before ends. False when they do not
// close into one chain.
bool ChainWire(const TopoDS_Wire& wire, std::vector<TopoDS_Edge>& chain) {
    // The vector is rebuilt on each call because Face reuses one vector for all of a face's wires.
    chain.clear();
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
        // A wire holding anything other than edges cannot be chained, and the caller then throws
        // TCannotWriteBrep.
        if (it.Value().ShapeType() != TopAbs_EDGE) return false;
        chain.push_back(TopoDS::Edge(it.Value()));
    }
    if (chain.empty()) return false;
    // Vertices are taken with orientation counted, so a reversed edge's first vertex is its
    // geometric end, matching the direction in which the face walks it.
    auto first = [](const TopoDS_Edge& e) { return TopExp::FirstVertex(e, Standard_True); };
    auto last = [](const TopoDS_Edge& e) { return TopExp::LastVertex(e, Standard_True); };
    // The check wraps around: for three edges it compares the end of 0 with the start of 1, then 1
    // with 2, then 2 with 0.
    auto chained = [&] {
        for (size_t k = 0; k < chain.size(); ++k) {
            const TopoDS_Vertex end = last(chain[k]), next = first(chain[(k + 1) % chain.size()]);
            if (end.IsNull() || next.IsNull() || !end.IsSame(next)) return false;
        }
        return true;
    };
    // Wires that already come in walking order return here, so the index below is built only for
    // wires that do not.
    if (chained()) return true;
    // Walk from the first edge, at each vertex taking the first unused edge
    // (in the wire's order) that starts there, one that is not the way back
    // along a seam when there is a choice. An index from each start vertex
    // to the edges that start there keeps the walk linear in the edges.
    TopTools_IndexedMapOfShape starts; // vertices, told apart as IsSame does
    std::vector<std::vector<size_t>> startingAt;
    for (size_t k = 0; k < chain.size(); ++k) {
        const TopoDS_Vertex start = first(chain[k]);
        if (start.IsNull()) continue;
        // Add returns the existing 1-based index for a vertex seen before, so startingAt grows
        // only when a new vertex is met.
        const size_t index = static_cast<size_t>(starts.Add(start));
        if (index > startingAt.size()) startingAt.resize(index);
        startingAt[index - 1].push_back(k);
    }
    // Each entry advances past used candidates, so repeated visits to a busy vertex do not rescan
    // from its first edge.
    std::vector<size_t> unusedFrom(startingAt.size(), 0); // earlier entries are all used
    std::vector<bool> used(chain.size(), false);
    // The walk always starts from the wire's first edge; the final chained() call decides whether
    // the walk closes back onto it.
    used[0] = true;
    std::vector<TopoDS_Edge> walked{chain.front()};
    walked.reserve(chain.size());
    while (walked.size() < chain.size()) {
        const TopoDS_Vertex end = last(walked.back());
        // FindIndex gives 0 for a vertex at which no edge starts, which is the same result as a
        // null end, so both are dead ends.
        const int index = end.IsNull() ? 0 : starts.FindIndex(end);
        if (index == 0) return false;
        const std::vector<size_t>& candidates = startingAt[static_cast<size_t>(index - 1)];
        size_t& from = unusedFrom[static_cast<size_t>(index - 1)];
        while (from < candidates.size() && used[candidates[from]])
            ++from;
        std::optional<size_t> pick;
        // The first unused candidate is kept as a fallback. A candidate that IsSame the previous
        // edge (the other use of a seam) is passed over whenever another unused candidate exists.
        for (size_t c = from; c < candidates.size(); ++c) {
            const size_t k = candidates[c];
            if (used[k]) continue;
            if (!pick) pick = k;
            if (!chain[k].IsSame(walked.back())) {
                pick = k;
                break;
            }
        }
        if (!pick) return false;
        used[*pick] = true;
        walked.push_back(chain[*pick]);
    }
    chain = std::move(walked);
    // Every edge has been used exactly once, but the last edge may not end where the first begins;
    // chained() checks that closing step.
    return chained();
}

// The surface of a face where it lies: a plane or a cylinder, else none.
struct TSurface {
    // Radius is read only when Cylinder is true.
    bool Cylinder = false;
    gp_Ax3 Position;
    double Radius = 0;
};

// Removes one level of rectangular trimming, then accepts only a plane or a cylinder. The face's
// location moves the placement into the shape's frame.
bool SurfaceOf(const TopoDS_Face& face, TSurface& out) {
    TopLoc_Location location;
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
    if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    if (auto plane = Handle(Geom_Plane)::DownCast(surface)) {
        out.Cylinder = false;
        out.Position = plane->Position();
    } else if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(surface)) {
        out.Cylinder = true;
        out.Position = cylinder->Position();
        out.Radius = cylinder->Radius();
    } else {
        return false;
    }
    if (!location.IsIdentity()) out.Position.Transform(location.Transformation());
    return true;
}

// The curve of an edge where it lies: a line or a circle, else none.
struct TCurve {
    bool Circle = false;
    gp_Ax2 Position; // a line's location and direction in its main axis
    double Radius = 0;
};

// Degenerated edges are refused, as is any curve that is not a line or a circle, after one level
// of trimming is removed.
bool CurveOf(const TopoDS_Edge& edge, TCurve& out) {
    if (BRep_Tool::Degenerated(edge)) return false;
    TopLoc_Location location;
    double first, last;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve)) curve = trimmed->BasisCurve();
    if (auto line = Handle(Geom_Line)::DownCast(curve)) {
        out.Circle = false;
        // A line needs only its location and direction; Edge reads nothing else from this axis.
        out.Position = gp_Ax2(line->Lin().Location(), line->Lin().Direction());
    } else if (auto circle = Handle(Geom_Circle)::DownCast(curve)) {
        out.Circle = true;
        out.Position = circle->Position();
        out.Radius = circle->Radius();
    } else {
        return false;
    }
    if (!location.IsIdentity()) out.Position.Transform(location.Transformation());
    return true;
}

// Checks the same things Face and Edge later require (a known surface, and every edge a line or
// circle). Wire closure is not checked here, so Face can still throw.
bool CanWriteFace(const TopoDS_Face& face) {
    TSurface surface;
    if (!SurfaceOf(face, surface)) return false;
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        if (w.Value().ShapeType() != TopAbs_WIRE) return false;
        for (TopoDS_Iterator e(w.Value()); e.More(); e.Next()) {
            TCurve curve;
            if (e.Value().ShapeType() != TopAbs_EDGE || !CurveOf(TopoDS::Edge(e.Value()), curve))
                return false;
        }
    }
    return true;
}

// Writes solids face by face; edges and vertices once each, however many
// faces share them.
class TBrepWriter {
  public:
    explicit TBrepWriter(TEntityWriter& w) : W(w) {}

    // Entity numbers are kept for the faces and solids in 'wanted'.
    void Keep(const TopTools_IndexedMapOfShape& wanted) {
        // Only a pointer to the map is held, so the map must outlive the Solid calls; WriteSolids
        // keeps both in one scope. Zeroing the ids lets a wanted shape that is never met report 0.
        FWanted = &wanted;
        FWantedIds.assign(static_cast<size_t>(wanted.Extent()), 0);
    }
    const std::vector<int64_t>& KeptIds() const { return FWantedIds; }

    // Faces, the shell and the brep are written in that order, so every reference points to an
    // entity already written. Each face visit writes a new face entity, so a wanted face's
    // recorded number is the last one written for it.
    int64_t Solid(const TopoDS_Shape& solid) {
        std::string faces;
        for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
            const int64_t id = Face(TopoDS::Face(f.Current()));
            if (FWanted)
                if (const int k = FWanted->FindIndex(f.Current()); k > 0)
                    FWantedIds[static_cast<size_t>(k - 1)] = id;
            faces += (faces.empty() ? "" : ",") + Ref(id);
        }
        const int64_t shell = W.Add("CLOSED_SHELL('',(" + faces + "))");
        const int64_t id = W.Add("MANIFOLD_SOLID_BREP(''," + Ref(shell) + ")");
        if (FWanted)
            if (const int k = FWanted->FindIndex(solid); k > 0) FWantedIds[static_cast<size_t>(k - 1)] = id;
        return id;
    }

  private:
    // The wires are counted first because FACE_OUTER_BOUND is used only when a face has several
    // bounds. For example, a plate with two holes has three wires: its outer wire gets
    // FACE_OUTER_BOUND and the two holes get FACE_BOUND, while a face with a lone wire gets only
    // FACE_BOUND.
    int64_t Face(const TopoDS_Face& face) {
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        int wires = 0;
        for (TopoDS_Iterator w(face); w.More(); w.Next())
            ++wires;
        std::string bounds;
        std::vector<TopoDS_Edge> chain;
        for (TopoDS_Iterator w(face); w.More(); w.Next()) {
            const TopoDS_Wire& wire = TopoDS::Wire(w.Value());
            if (!ChainWire(wire, chain)) throw TCannotWriteBrep();
            std::string edges;
            for (const TopoDS_Edge& edge : chain) {
                // The flag tells whether this face walks the shared EDGE_CURVE the way it was
                // written (the edge unreversed) or against it. Each use of an edge gets its own
                // ORIENTED_EDGE.
                const bool forward = edge.Orientation() != TopAbs_REVERSED;
                edges +=
                    (edges.empty() ? "" : ",") +
                    Ref(W.Add("ORIENTED_EDGE('',*,*," + Ref(Edge(edge)) + (forward ? ",.T.)" : ",.F.)")));
            }
            const int64_t loop = W.Add("EDGE_LOOP('',(" + edges + "))");
            const bool isOuter = wires > 1 && wire.IsSame(outer);
            bounds += (bounds.empty() ? "" : ",") +
                      Ref(W.Add(std::string(isOuter ? "FACE_OUTER_BOUND" : "FACE_BOUND") + "(''," +
                                Ref(loop) + ",.T.)"));
        }
        // STEP surfaces are placed right-handed, with their normal along the
        // placement's axis (away from a cylinder's axis); the face's normal
        // agrees with it when the face is not reversed on a right-handed surface.
        TSurface surface;
        if (!SurfaceOf(face, surface)) throw TCannotWriteBrep();
        const int64_t placement = Placement(surface.Position);
        const int64_t surfaceId =
            surface.Cylinder
                ? W.Add("CYLINDRICAL_SURFACE(''," + Ref(placement) + "," + Real(surface.Radius) + ")")
                : W.Add("PLANE(''," + Ref(placement) + ")");
        // A forward face on a right-handed placement gives .T.; a reversed face on the same
        // placement gives .F.; a forward face on a left-handed placement also gives .F.
        const bool sameSense = (face.Orientation() != TopAbs_REVERSED) == surface.Position.Direct();
        return W.Add("ADVANCED_FACE('',(" + bounds + ")," + Ref(surfaceId) + (sameSense ? ",.T.)" : ",.F.)"));
    }

    // Only the location, main direction and X direction are written, and STEP derives Y from them.
    // A left-handed gp_Ax3 therefore comes out right-handed, which is why Face compares Direct().
    int64_t Placement(const gp_Ax3& a) { return W.Axis(a.Location(), a.Direction(), a.XDirection()); }

    // The EDGE_CURVE of an edge, running as the edge does unreversed.
    int64_t Edge(const TopoDS_Edge& edge) {
        // The map matches edges as IsSame does, ignoring orientation, so an edge shared by two
        // faces returns the same EDGE_CURVE. A new edge gets index size+1 because ids are pushed
        // in the same order the map assigns indices.
        const int index = FEdges.Add(edge);
        if (index <= static_cast<int>(FEdgeIds.size())) return FEdgeIds[static_cast<size_t>(index - 1)];
        // The forward copy makes the vertices and curve describe the edge unreversed, matching the
        // .T. sense written into the EDGE_CURVE.
        const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
        const int64_t start = Vertex(TopExp::FirstVertex(forward));
        const int64_t end = Vertex(TopExp::LastVertex(forward));
        TCurve curve;
        if (!CurveOf(forward, curve)) throw TCannotWriteBrep();
        const gp_Ax2& a = curve.Position;
        int64_t curveId;
        if (!curve.Circle) {
            const int64_t point = W.Point(a.Location());
            // The vector has unit magnitude; the vertices, not the line, bound the edge.
            const int64_t vector = W.Add("VECTOR(''," + Ref(W.Direction(a.Direction())) + ",1.)");
            curveId = W.Add("LINE(''," + Ref(point) + "," + Ref(vector) + ")");
        } else {
            curveId = W.Add("CIRCLE(''," + Ref(W.Axis(a.Location(), a.Direction(), a.XDirection())) + "," +
                            Real(curve.Radius) + ")");
        }
        const int64_t id =
            W.Add("EDGE_CURVE(''," + Ref(start) + "," + Ref(end) + "," + Ref(curveId) + ",.T.)");
        FEdgeIds.push_back(id);
        return id;
    }

    int64_t Vertex(const TopoDS_Vertex& vertex) {
        // Uses the same scheme as Edge: the map index minus one addresses FVertexIds, and a vertex
        // shared by several edges is written once.
        const int index = FVertices.Add(vertex);
        if (index <= static_cast<int>(FVertexIds.size())) return FVertexIds[static_cast<size_t>(index - 1)];
        const int64_t id = W.Add("VERTEX_POINT(''," + Ref(W.Point(BRep_Tool::Pnt(vertex))) + ")");
        FVertexIds.push_back(id);
        return id;
    }

    TEntityWriter& W;
    // Stays null unless Keep is called, in which case no numbers are recorded.
    const TopTools_IndexedMapOfShape* FWanted = nullptr;
    std::vector<int64_t> FWantedIds;
    // Each map runs parallel to its id vector: the shape at map index k has its entity number at
    // position k-1.
    TopTools_IndexedMapOfShape FEdges, FVertices;
    std::vector<int64_t> FEdgeIds, FVertexIds;
};

} // namespace

bool CanWriteBrep(const TopoDS_Shape& shape) {
    // A null shape has no solids and is accepted; WriteSolids then writes nothing.
    if (shape.IsNull()) return true;
    // Nothing outside solids.
    if (TopExp_Explorer(shape, TopAbs_SHELL, TopAbs_SOLID).More() ||
        TopExp_Explorer(shape, TopAbs_FACE, TopAbs_SHELL).More() ||
        TopExp_Explorer(shape, TopAbs_EDGE, TopAbs_FACE).More() ||
        TopExp_Explorer(shape, TopAbs_VERTEX, TopAbs_EDGE).More())
        return false;
    // Each solid must hold exactly one shell, and that shell must be closed; a solid with an inner
    // void has two shells and is refused.
    for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next()) {
        int shells = 0;
        for (TopoDS_Iterator it(s.Current()); it.More(); it.Next()) {
            if (it.Value().ShapeType() != TopAbs_SHELL || !BRep_Tool::IsClosed(it.Value())) return false;
            ++shells;
        }
        if (shells != 1) return false;
        for (TopExp_Explorer f(s.Current(), TopAbs_FACE); f.More(); f.Next())
            if (!CanWriteFace(TopoDS::Face(f.Current()))) return false;
    }
    return true;
}

std::vector<int64_t> WriteSolids(TEntityWriter& w, const TopoDS_Shape& shape,
                                 std::vector<std::pair<TopoDS_Shape, int64_t>>* shapeIds) {
    std::vector<int64_t> solids;
    if (shape.IsNull()) return solids;
    TBrepWriter writer(w);
    TopTools_IndexedMapOfShape wanted;
    // Requested shapes go into one map, so duplicates in shapeIds collapse to a single index.
    if (shapeIds) {
        for (const auto& [wantedShape, id] : *shapeIds)
            wanted.Add(wantedShape);
        writer.Keep(wanted);
    }
    for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next())
        solids.push_back(writer.Solid(s.Current()));
    if (shapeIds)
        for (auto& [wantedShape, id] : *shapeIds)
            id = writer.KeptIds()[static_cast<size_t>(wanted.FindIndex(wantedShape) - 1)];
    return solids;
}

void WritePartText(std::ostream& out, const std::string& name, const TopoDS_Shape& shape, int colour,
                   const std::vector<std::pair<TopoDS_Shape, int>>& ownColours) {
    steptext::WriteHeader(out, name, "Vornix part");
    TEntityWriter w(out);
    const steptext::TProductIds ids = steptext::WriteProduct(w, steptext::WriteApplicationContext(w), name);
    // The origin placement is always the first item of the representation, even when there are no
    // solids.
    const int64_t origin = w.Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    std::vector<std::pair<TopoDS_Shape, int64_t>> shapeIds;
    for (const auto& [own, ownColour] : ownColours)
        shapeIds.emplace_back(own, 0);
    const std::vector<int64_t> solids = WriteSolids(w, shape, &shapeIds);
    std::string items = Ref(origin);
    for (int64_t s : solids)
        items += "," + Ref(s);
    // Fills the number WriteProduct reserved, now that the solids exist. With no solids it becomes
    // a plain SHAPE_REPRESENTATION holding only the origin.
    w.Put(ids.Representation,
          std::string(solids.empty() ? "SHAPE_REPRESENTATION" : "ADVANCED_BREP_SHAPE_REPRESENTATION") +
              "('',(" + items + ")," + Ref(ids.Context) + ")");
    steptext::WriteContext(w, ids.Context);
    std::vector<std::pair<int64_t, int>> own;
    std::set<int64_t> ownItems;
    // An own colour is skipped when its shape was not written (id 0), when the colour is negative,
    // or when the item was already styled, in which case the first listing wins. The mask drops
    // the top byte.
    for (size_t k = 0; k < ownColours.size(); ++k)
        if (shapeIds[k].second && ownColours[k].second >= 0 && ownItems.insert(shapeIds[k].second).second)
            own.emplace_back(shapeIds[k].second, ownColours[k].second & 0xFFFFFF);
    std::vector<std::pair<int64_t, int>> part;
    // The part's colour goes only to solids without a colour of their own, so no solid is styled
    // twice.
    if (colour >= 0)
        for (int64_t solid : solids)
            if (!ownItems.count(solid)) part.emplace_back(solid, colour);
    steptext::WriteColours(w, part, ids.Context);
    steptext::WriteColours(w, own, ids.Context, steptext::kOwnColourStyle);
    steptext::WriteTrailer(out);
}

} // namespace vornix
