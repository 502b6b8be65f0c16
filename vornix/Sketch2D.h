// The stand-in's 2-D sketch core: figures in the sketch's own frame, chaining
// of figure ends within a tolerance into loops, the closed test, the sketch
// analysis counts, and the nesting of closed loops into regions (an outer
// loop with its holes). Plain C++, no modelling kernel.
#pragma once

#include <cstddef>
#include <vector>

namespace vx2d {

struct Pt {
    double x = 0, y = 0;
};

enum class SegKind { Line, Arc, Circle };

// One drawable piece. An arc runs counter-clockwise from A to B about C; a
// circle is C with R. Source is the index of the figure the piece came from
// (a rectangle gives four lines of one figure).
struct Seg {
    SegKind Kind = SegKind::Line;
    Pt A, B, C;
    double R = 0;
    int Source = 0;
};

// Tolerance within which figure ends meet when a sketch is chained.
constexpr double kChainTolerance = 1e-6;

class FigureSet {
  public:
    int AddLine(Pt a, Pt b);
    int AddArc(Pt c, Pt a, Pt b);
    int AddCircle(Pt c, double r);
    int AddRectangle(Pt a, Pt b);
    void Append(const Seg& seg) { FSegs.push_back(seg); } // keeps its Source
    int FigureCount() const { return FFigures; }
    const std::vector<Seg>& Segs() const { return FSegs; }
    bool Empty() const { return FSegs.empty(); }

  private:
    std::vector<Seg> FSegs;
    int FFigures = 0;
};

// A piece degenerate at tolerance tol: a line shorter than tol, a radius at
// most tol, an arc whose ends lie at different distances from its centre, or
// an arc whose ends coincide.
bool IsDegenerate(const Seg& seg, double tol);

// A chained loop: pieces in walking order, Reversed[i] when piece i is walked
// from B to A. Closed when it returns to its start.
struct Loop {
    std::vector<int> Segs;
    std::vector<bool> Reversed;
    bool Closed = false;
};

struct ChainResult {
    std::vector<Loop> Loops;    // the closed loops of simple (degree-2) cycles
    int DisjointEnds = 0;       // piece ends that meet no other end
    int OpenLoops = 0;          // connected chains that are not closed
    int Junctions = 0;          // points where three or more ends meet
    int Degenerate = 0;         // degenerate figures (by source figure)
    std::vector<Pt> Vertices;   // one point per group of meeting ends
    std::vector<int> EndVertex; // 2 per piece: the vertex of its A and B end (-1 for circles)
};

ChainResult Chain(const std::vector<Seg>& segs, double tol);

// True when there are pieces, none degenerate, and every chain is a closed
// simple loop.
bool IsClosed(const std::vector<Seg>& segs, double tol);

struct AnalysisCounts {
    int DisjointEnds = 0;
    int OpenLoops = 0;
    int Intersections = 0; // crossing or touching points away from joined ends
    int Overlaps = 0;      // pairs of pieces sharing a stretch
    int Degenerate = 0;
};

AnalysisCounts Analyse(const std::vector<Seg>& segs, double tol);

// Intersections and overlaps only (the part of Analyse that compares pieces).
// Stops early once both counts are positive when stopEarly is set.
void CountCrossings(const std::vector<Seg>& segs, double tol, int& intersections, int& overlaps,
                    bool stopEarly = false);

// Point of a walked loop.
Pt StartOf(const Seg& seg, bool reversed);
Pt EndOf(const Seg& seg, bool reversed);

// Signed area of a closed loop (counter-clockwise positive), exact for arcs.
double LoopArea(const std::vector<Seg>& segs, const Loop& loop);

// A region: an outer loop and the loops of its holes (indices into Loops).
struct Region {
    int Outer = -1;
    std::vector<int> Holes;
};

// Nests the closed loops by containment: even depth loops are outer
// boundaries, odd depth loops holes of their parent.
std::vector<Region> Nest(const std::vector<Seg>& segs, const std::vector<Loop>& loops);

// A point strictly on the loop (the middle of its first piece).
Pt PointOnLoop(const std::vector<Seg>& segs, const Loop& loop);
// Whether p lies inside the closed loop (arcs stroked finely; circles exact).
bool InsideLoop(const std::vector<Seg>& segs, const Loop& loop, Pt p);

struct Box2 {
    double x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool Contains(const Box2& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
};
Box2 SegBox(const Seg& seg);
// Whether p lies on the piece, within tol (on an arc: within tol of its
// circle and between its ends).
bool OnSeg(const Seg& seg, Pt p, double tol);
Box2 LoopBox(const std::vector<Seg>& segs, const Loop& loop);

} // namespace vx2d
