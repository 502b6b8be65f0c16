// The solid of a prism built face by face from its 2-D profile: a plane at
// the bottom and the top of each region, one lateral plane per line and one
// cylinder per arc or circle, every edge made once with its curves on the
// faces it bounds. The work grows with the number of pieces only.
#include "vornix/VornixModel.h"

#include <BRep_Builder.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax22d.hxx>

#include <cmath>

namespace vornix {

namespace {

constexpr double kTwoPi = 2 * 3.141592653589793;

// One piece of a loop as it is walked: the material on its left, looking
// down the frame's normal.
struct TPiece {
    vx2d::SegKind Kind;
    vx2d::Pt C;
    double R = 0;
    bool CounterClockwise = true; // arcs and circles
};

// A loop's edges: at the bottom and the top of each piece, and up each
// joint (joint k ends piece k).
struct TLoopEdges {
    std::vector<TPiece> Pieces;
    std::vector<vx2d::Pt> Joints;
    std::vector<double> Slack;            // how far pieces miss at each joint
    std::vector<TopoDS_Edge> Bottom, Top; // each in its curve's own direction
    std::vector<TopoDS_Edge> Up;          // at each joint, bottom to top
    std::vector<bool> WithWalk;           // curve direction along the walk
    std::vector<double> Start, End;       // curve parameters
};

class TPrismBuilder {
  public:
    explicit TPrismBuilder(const Prism& p) : P(p), H(p.H1 - p.H0) {}

    TopoDS_Shape Region(const vx2d::Region& region) {
        if (!(H > Precision::Confusion())) return TopoDS_Shape();
        std::vector<TLoopEdges> loops;
        loops.push_back(Edges(P.Loops[region.Outer], true));
        for (int hole : region.Holes)
            loops.push_back(Edges(P.Loops[hole], false));

        BRep_Builder b;
        TopoDS_Shell shell;
        b.MakeShell(shell);
        for (double h : {P.H0, P.H1}) {
            const bool top = h == P.H1;
            Handle(Geom_Plane) plane = new Geom_Plane(gp_Ax3(P.F.ToWorld(0, 0, h), P.F.N, P.F.X));
            TopoDS_Face face;
            b.MakeFace(face, plane, Precision::Confusion());
            for (TLoopEdges& loop : loops) {
                TopoDS_Wire wire;
                b.MakeWire(wire);
                for (size_t k = 0; k < loop.Pieces.size(); ++k) {
                    TopoDS_Edge& edge = top ? loop.Top[k] : loop.Bottom[k];
                    AddPlaneCurve(edge, loop, k, face);
                    b.Add(wire, edge.Oriented(loop.WithWalk[k] ? TopAbs_FORWARD : TopAbs_REVERSED));
                }
                wire.Closed(Standard_True);
                b.Add(face, wire);
            }
            // The profile's plane looks up: the bottom is that face turned over.
            b.Add(shell, top ? face : TopoDS::Face(face.Reversed()));
        }
        for (TLoopEdges& loop : loops)
            for (size_t k = 0; k < loop.Pieces.size(); ++k)
                b.Add(shell, Side(loop, k));
        shell.Closed(Standard_True);
        TopoDS_Solid solid;
        b.MakeSolid(solid);
        b.Add(solid, shell);
        return solid;
    }

  private:
    gp_Pnt At(vx2d::Pt p, double h) const { return P.F.ToWorld(p.x, p.y, h); }
    gp_Dir Along(double x, double y) const { return gp_Dir(P.F.X.XYZ() * x + P.F.Y.XYZ() * y); }

    // The pieces of a loop walked with its material on the left (an outer
    // loop counter-clockwise, a hole clockwise), with their edges.
    TLoopEdges Edges(const vx2d::Loop& loop, bool outer) {
        TLoopEdges out;
        const size_t n = loop.Segs.size();
        const bool flip = (vx2d::LoopArea(P.Segs, loop) > 0) != outer;
        std::vector<std::pair<const vx2d::Seg*, bool>> walk;
        for (size_t k = 0; k < n; ++k) {
            const size_t i = flip ? n - 1 - k : k;
            walk.emplace_back(&P.Segs[loop.Segs[i]], flip ? !loop.Reversed[i] : loop.Reversed[i]);
        }
        for (const auto& [seg, reversed] : walk) {
            TPiece piece{seg->Kind, seg->C, seg->R, true};
            if (seg->Kind == vx2d::SegKind::Arc) {
                piece.R = (std::hypot(seg->A.x - seg->C.x, seg->A.y - seg->C.y) +
                           std::hypot(seg->B.x - seg->C.x, seg->B.y - seg->C.y)) /
                          2;
                piece.CounterClockwise = !reversed;
            } else if (seg->Kind == vx2d::SegKind::Circle) {
                if (n != 1) throw Standard_Failure("a circle in a loop of several pieces");
                piece.CounterClockwise = outer;
            }
            out.Pieces.push_back(piece);
        }
        BRep_Builder b;
        if (n == 1 && out.Pieces[0].Kind == vx2d::SegKind::Circle) {
            const TPiece& c = out.Pieces[0];
            if (!(c.R > Precision::Confusion())) throw Standard_Failure("a circle without radius");
            out.Joints = {vx2d::Pt{c.C.x + c.R, c.C.y}};
            out.Slack = {0};
        } else {
            for (size_t k = 0; k < n; ++k) {
                const auto& [seg, reversed] = walk[k];
                const auto& [next, nextReversed] = walk[(k + 1) % n];
                const vx2d::Pt end = vx2d::EndOf(*seg, reversed), start = vx2d::StartOf(*next, nextReversed);
                const auto deviation = [](const vx2d::Seg& s) {
                    if (s.Kind != vx2d::SegKind::Arc) return 0.0;
                    return std::fabs(std::hypot(s.A.x - s.C.x, s.A.y - s.C.y) -
                                     std::hypot(s.B.x - s.C.x, s.B.y - s.C.y)) /
                           2;
                };
                out.Joints.push_back(end);
                out.Slack.push_back(std::hypot(end.x - start.x, end.y - start.y) + deviation(*seg) +
                                    deviation(*next));
            }
        }
        const size_t joints = out.Joints.size();
        std::vector<TopoDS_Vertex> low(joints), high(joints);
        for (size_t j = 0; j < joints; ++j) {
            const double tol = out.Slack[j] * 1.5 + Precision::Confusion();
            b.MakeVertex(low[j], At(out.Joints[j], P.H0), tol);
            b.MakeVertex(high[j], At(out.Joints[j], P.H1), tol);
            TopoDS_Edge up;
            b.MakeEdge(up, new Geom_Line(At(out.Joints[j], P.H0), P.F.N), tol);
            b.Add(up, low[j].Oriented(TopAbs_FORWARD));
            b.Add(up, high[j].Oriented(TopAbs_REVERSED));
            b.Range(up, 0, H);
            out.Up.push_back(up);
        }
        for (size_t k = 0; k < n; ++k) {
            const TPiece& piece = out.Pieces[k];
            // The piece runs from the joint before it to its own.
            const size_t from = (k + joints - 1) % joints, to = k % joints;
            const double tol = std::max(out.Slack[from], out.Slack[to]) * 1.5 + Precision::Confusion();
            bool withWalk = true;
            double first = 0, last = 0;
            Handle(Geom_Curve) low3d, high3d;
            if (piece.Kind == vx2d::SegKind::Line) {
                const vx2d::Pt a = out.Joints[from], c = out.Joints[to];
                last = std::hypot(c.x - a.x, c.y - a.y);
                if (!(last > Precision::Confusion())) throw Standard_Failure("a line without length");
                const gp_Dir d = Along(c.x - a.x, c.y - a.y);
                low3d = new Geom_Line(At(a, P.H0), d);
                high3d = new Geom_Line(At(a, P.H1), d);
            } else {
                // Arcs and circles run counter-clockwise about the normal.
                withWalk = piece.CounterClockwise;
                const vx2d::Pt a = out.Joints[withWalk ? from : to], c = out.Joints[withWalk ? to : from];
                const gp_Dir x =
                    piece.Kind == vx2d::SegKind::Circle ? P.F.X : Along(a.x - piece.C.x, a.y - piece.C.y);
                last = kTwoPi;
                if (piece.Kind == vx2d::SegKind::Arc) {
                    const double a0 = std::atan2(a.y - piece.C.y, a.x - piece.C.x);
                    last = std::atan2(c.y - piece.C.y, c.x - piece.C.x) - a0;
                    while (last <= 0)
                        last += kTwoPi;
                    if (!(last * piece.R > Precision::Confusion()))
                        throw Standard_Failure("an arc without length");
                }
                low3d = new Geom_Circle(gp_Ax2(At(piece.C, P.H0), P.F.N, x), piece.R);
                high3d = new Geom_Circle(gp_Ax2(At(piece.C, P.H1), P.F.N, x), piece.R);
            }
            const size_t start = withWalk ? from : to, end = withWalk ? to : from;
            for (int level = 0; level < 2; ++level) {
                TopoDS_Edge edge;
                b.MakeEdge(edge, level == 0 ? low3d : high3d, tol);
                const std::vector<TopoDS_Vertex>& v = level == 0 ? low : high;
                b.Add(edge, v[start].Oriented(TopAbs_FORWARD));
                b.Add(edge, v[end].Oriented(TopAbs_REVERSED));
                b.Range(edge, first, last);
                (level == 0 ? out.Bottom : out.Top).push_back(edge);
            }
            out.WithWalk.push_back(withWalk);
            out.Start.push_back(first);
            out.End.push_back(last);
        }
        return out;
    }

    // The curve of a bottom or top edge on that plane: the piece itself in
    // the frame's coordinates.
    void AddPlaneCurve(const TopoDS_Edge& edge, const TLoopEdges& loop, size_t k, const TopoDS_Face& face) {
        const TPiece& piece = loop.Pieces[k];
        const size_t joints = loop.Joints.size();
        const size_t from = (k + joints - 1) % joints, to = k % joints;
        Handle(Geom2d_Curve) curve;
        if (piece.Kind == vx2d::SegKind::Line) {
            const vx2d::Pt a = loop.Joints[from], c = loop.Joints[to];
            curve = new Geom2d_Line(gp_Pnt2d(a.x, a.y), gp_Dir2d(c.x - a.x, c.y - a.y));
        } else {
            const vx2d::Pt a = loop.Joints[loop.WithWalk[k] ? from : to];
            const gp_Dir2d x = piece.Kind == vx2d::SegKind::Circle
                                   ? gp_Dir2d(1, 0)
                                   : gp_Dir2d(a.x - piece.C.x, a.y - piece.C.y);
            curve = new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(piece.C.x, piece.C.y), x), piece.R);
        }
        BRep_Builder().UpdateEdge(edge, curve, face, BRep_Tool::Tolerance(edge));
        BRep_Builder().Range(edge, face, loop.Start[k], loop.End[k]);
    }

    // The lateral face of piece k: its bottom edge, up at its curve's end,
    // its top edge back, down at its curve's start; a plane along a line, a
    // cylinder about an arc or a circle, turned outwards.
    TopoDS_Face Side(TLoopEdges& loop, size_t k) {
        BRep_Builder b;
        const TPiece& piece = loop.Pieces[k];
        const size_t joints = loop.Joints.size();
        const size_t from = (k + joints - 1) % joints, to = k % joints;
        const bool withWalk = loop.WithWalk[k];
        const size_t start = withWalk ? from : to, end = withWalk ? to : from;
        const double length = loop.End[k];
        Handle(Geom_Surface) surface;
        bool outward = true;
        if (piece.Kind == vx2d::SegKind::Line) {
            const vx2d::Pt a = loop.Joints[from], c = loop.Joints[to];
            const gp_Dir d = Along(c.x - a.x, c.y - a.y);
            // u along the walk, v up; the normal (d x N) on the walk's right.
            surface = new Geom_Plane(gp_Ax3(At(a, P.H0), d.Crossed(P.F.N), d));
        } else {
            const vx2d::Pt a = loop.Joints[start];
            const gp_Dir x =
                piece.Kind == vx2d::SegKind::Circle ? P.F.X : Along(a.x - piece.C.x, a.y - piece.C.y);
            surface = new Geom_CylindricalSurface(gp_Ax3(At(piece.C, P.H0), P.F.N, x), piece.R);
            // A cylinder looks away from its axis: outwards where the walk
            // turns counter-clockwise around it.
            outward = piece.CounterClockwise;
        }
        TopoDS_Face face;
        b.MakeFace(face, surface, Precision::Confusion());
        auto line = [](double u, double v, double du, double dv) -> Handle(Geom2d_Curve) {
            return new Geom2d_Line(gp_Pnt2d(u, v), gp_Dir2d(du, dv));
        };
        const double tolerance = std::max(loop.Slack[from], loop.Slack[to]) * 1.5 + Precision::Confusion();
        b.UpdateEdge(loop.Bottom[k], line(0, 0, 1, 0), face, tolerance);
        b.Range(loop.Bottom[k], face, 0, length);
        b.UpdateEdge(loop.Top[k], line(0, H, 1, 0), face, tolerance);
        b.Range(loop.Top[k], face, 0, length);
        TopoDS_Wire wire;
        b.MakeWire(wire);
        b.Add(wire, loop.Bottom[k].Oriented(TopAbs_FORWARD));
        if (piece.Kind == vx2d::SegKind::Circle) {
            // One seam: walked up at u = 2 pi, down at u = 0.
            TopoDS_Edge& seam = loop.Up[0];
            b.UpdateEdge(seam, line(kTwoPi, 0, 0, 1), line(0, 0, 0, 1), face, tolerance);
            b.Range(seam, face, 0, H);
            b.Add(wire, seam.Oriented(TopAbs_FORWARD));
            b.Add(wire, loop.Top[k].Oriented(TopAbs_REVERSED));
            b.Add(wire, seam.Oriented(TopAbs_REVERSED));
        } else {
            TopoDS_Edge& up = loop.Up[end];
            TopoDS_Edge& down = loop.Up[start];
            b.UpdateEdge(up, line(length, 0, 0, 1), face, std::max(tolerance, BRep_Tool::Tolerance(up)));
            b.Range(up, face, 0, H);
            b.UpdateEdge(down, line(0, 0, 0, 1), face, std::max(tolerance, BRep_Tool::Tolerance(down)));
            b.Range(down, face, 0, H);
            b.Add(wire, up.Oriented(TopAbs_FORWARD));
            b.Add(wire, loop.Top[k].Oriented(TopAbs_REVERSED));
            b.Add(wire, down.Oriented(TopAbs_REVERSED));
        }
        wire.Closed(Standard_True);
        b.Add(face, wire);
        return outward ? face : TopoDS::Face(face.Reversed());
    }

    const Prism& P;
    const double H;
};

} // namespace

TopoDS_Shape BuildRegionSolid(const Prism& prism, const vx2d::Region& region) {
    return TPrismBuilder(prism).Region(region);
}

} // namespace vornix
