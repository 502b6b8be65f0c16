#include "vornix/StepBrep.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <unordered_map>

namespace vornix {

using steptext::Real;
using steptext::Ref;
using steptext::TEntityWriter;

namespace {

// The edges of a wire (orientations as the face uses them) in walking
// order: each starting where the one before ends. False when they do not
// close into one chain.
bool ChainWire(const TopoDS_Wire& wire, std::vector<TopoDS_Edge>& chain) {
    chain.clear();
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
        if (it.Value().ShapeType() != TopAbs_EDGE) return false;
        chain.push_back(TopoDS::Edge(it.Value()));
    }
    if (chain.empty()) return false;
    auto first = [](const TopoDS_Edge& e) { return TopExp::FirstVertex(e, Standard_True); };
    auto last = [](const TopoDS_Edge& e) { return TopExp::LastVertex(e, Standard_True); };
    auto chained = [&] {
        for (size_t k = 0; k < chain.size(); ++k) {
            const TopoDS_Vertex end = last(chain[k]), next = first(chain[(k + 1) % chain.size()]);
            if (end.IsNull() || next.IsNull() || !end.IsSame(next)) return false;
        }
        return true;
    };
    if (chained()) return true;
    // Walk from the first edge, at each vertex taking an unused edge that
    // starts there, one that is not the way back along a seam when there is
    // a choice.
    std::vector<TopoDS_Edge> rest(chain.begin() + 1, chain.end());
    std::vector<TopoDS_Edge> walked{chain.front()};
    while (!rest.empty()) {
        const TopoDS_Vertex end = last(walked.back());
        int pick = -1;
        for (size_t k = 0; k < rest.size(); ++k) {
            const TopoDS_Vertex start = first(rest[k]);
            if (start.IsNull() || !start.IsSame(end)) continue;
            if (pick < 0 || !rest[k].IsSame(walked.back())) pick = static_cast<int>(k);
            if (!rest[k].IsSame(walked.back())) break;
        }
        if (pick < 0) return false;
        walked.push_back(rest[static_cast<size_t>(pick)]);
        rest.erase(rest.begin() + pick);
    }
    chain = std::move(walked);
    return chained();
}

bool CanWriteFace(const TopoDS_Face& face) {
    const GeomAbs_SurfaceType type = BRepAdaptor_Surface(face, Standard_False).GetType();
    if (type != GeomAbs_Plane && type != GeomAbs_Cylinder) return false;
    std::vector<TopoDS_Edge> chain;
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        if (w.Value().ShapeType() != TopAbs_WIRE || !ChainWire(TopoDS::Wire(w.Value()), chain)) return false;
        for (const TopoDS_Edge& edge : chain) {
            if (BRep_Tool::Degenerated(edge)) return false;
            double f, l;
            if (BRep_Tool::Curve(edge, f, l).IsNull()) return false;
            const GeomAbs_CurveType curve = BRepAdaptor_Curve(edge).GetType();
            if (curve != GeomAbs_Line && curve != GeomAbs_Circle) return false;
        }
    }
    return true;
}

// Writes solids face by face; edges and vertices once each, however many
// faces share them.
class TBrepWriter {
  public:
    explicit TBrepWriter(TEntityWriter& w) : W(w) {}

    int64_t Solid(const TopoDS_Shape& solid) {
        std::string faces;
        for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next())
            faces += (faces.empty() ? "" : ",") + Ref(Face(TopoDS::Face(f.Current())));
        const int64_t shell = W.Add("CLOSED_SHELL('',(" + faces + "))");
        return W.Add("MANIFOLD_SOLID_BREP(''," + Ref(shell) + ")");
    }

  private:
    int64_t Face(const TopoDS_Face& face) {
        const TopoDS_Wire outer = BRepTools::OuterWire(face);
        int wires = 0;
        for (TopoDS_Iterator w(face); w.More(); w.Next())
            ++wires;
        std::string bounds;
        std::vector<TopoDS_Edge> chain;
        for (TopoDS_Iterator w(face); w.More(); w.Next()) {
            const TopoDS_Wire& wire = TopoDS::Wire(w.Value());
            ChainWire(wire, chain);
            std::string edges;
            for (const TopoDS_Edge& edge : chain) {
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
        BRepAdaptor_Surface surface(face, Standard_False);
        gp_Ax3 position;
        std::string geometry;
        if (surface.GetType() == GeomAbs_Plane) {
            position = surface.Plane().Position();
            geometry = "PLANE(''," + Ref(Placement(position)) + ")";
        } else {
            const gp_Cylinder cylinder = surface.Cylinder();
            position = cylinder.Position();
            geometry =
                "CYLINDRICAL_SURFACE(''," + Ref(Placement(position)) + "," + Real(cylinder.Radius()) + ")";
        }
        const int64_t surfaceId = W.Add(geometry);
        const bool sameSense = (face.Orientation() != TopAbs_REVERSED) == position.Direct();
        return W.Add("ADVANCED_FACE('',(" + bounds + ")," + Ref(surfaceId) + (sameSense ? ",.T.)" : ",.F.)"));
    }

    int64_t Placement(const gp_Ax3& a) { return W.Axis(a.Location(), a.Direction(), a.XDirection()); }

    // The EDGE_CURVE of an edge, running as the edge does unreversed.
    int64_t Edge(const TopoDS_Edge& edge) {
        const int index = FEdges.Add(edge);
        if (index <= static_cast<int>(FEdgeIds.size())) return FEdgeIds[static_cast<size_t>(index - 1)];
        const TopoDS_Edge forward = TopoDS::Edge(edge.Oriented(TopAbs_FORWARD));
        const int64_t start = Vertex(TopExp::FirstVertex(forward));
        const int64_t end = Vertex(TopExp::LastVertex(forward));
        const BRepAdaptor_Curve curve(forward);
        int64_t curveId;
        if (curve.GetType() == GeomAbs_Line) {
            const gp_Lin line = curve.Line();
            const int64_t point = W.Point(line.Location());
            const int64_t vector = W.Add("VECTOR(''," + Ref(W.Direction(line.Direction())) + ",1.)");
            curveId = W.Add("LINE(''," + Ref(point) + "," + Ref(vector) + ")");
        } else {
            const gp_Circ circle = curve.Circle();
            const gp_Ax2& a = circle.Position();
            curveId = W.Add("CIRCLE(''," + Ref(W.Axis(a.Location(), a.Direction(), a.XDirection())) + "," +
                            Real(circle.Radius()) + ")");
        }
        const int64_t id =
            W.Add("EDGE_CURVE(''," + Ref(start) + "," + Ref(end) + "," + Ref(curveId) + ",.T.)");
        FEdgeIds.push_back(id);
        return id;
    }

    int64_t Vertex(const TopoDS_Vertex& vertex) {
        const int index = FVertices.Add(vertex);
        if (index <= static_cast<int>(FVertexIds.size())) return FVertexIds[static_cast<size_t>(index - 1)];
        const int64_t id = W.Add("VERTEX_POINT(''," + Ref(W.Point(BRep_Tool::Pnt(vertex))) + ")");
        FVertexIds.push_back(id);
        return id;
    }

    TEntityWriter& W;
    TopTools_IndexedMapOfShape FEdges, FVertices;
    std::vector<int64_t> FEdgeIds, FVertexIds;
};

} // namespace

bool CanWriteBrep(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return true;
    // Nothing outside solids.
    if (TopExp_Explorer(shape, TopAbs_SHELL, TopAbs_SOLID).More() ||
        TopExp_Explorer(shape, TopAbs_FACE, TopAbs_SHELL).More() ||
        TopExp_Explorer(shape, TopAbs_EDGE, TopAbs_FACE).More() ||
        TopExp_Explorer(shape, TopAbs_VERTEX, TopAbs_EDGE).More())
        return false;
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

std::vector<int64_t> WriteSolids(TEntityWriter& w, const TopoDS_Shape& shape) {
    std::vector<int64_t> solids;
    if (shape.IsNull()) return solids;
    TBrepWriter writer(w);
    for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next())
        solids.push_back(writer.Solid(s.Current()));
    return solids;
}

void WritePartText(std::ostream& out, const std::string& name, const TopoDS_Shape& shape, int colour) {
    steptext::WriteHeader(out, name, "Vornix part");
    TEntityWriter w(out);
    const steptext::TProductIds ids = steptext::WriteProduct(w, steptext::WriteApplicationContext(w), name);
    const int64_t origin = w.Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    const std::vector<int64_t> solids = WriteSolids(w, shape);
    std::string items = Ref(origin);
    for (int64_t s : solids)
        items += "," + Ref(s);
    w.Put(ids.Representation,
          std::string(solids.empty() ? "SHAPE_REPRESENTATION" : "ADVANCED_BREP_SHAPE_REPRESENTATION") +
              "('',(" + items + ")," + Ref(ids.Context) + ")");
    steptext::WriteContext(w, ids.Context);
    if (colour >= 0 && !solids.empty()) steptext::WriteColour(w, solids, colour, ids.Context);
    steptext::WriteTrailer(out);
}

} // namespace vornix
