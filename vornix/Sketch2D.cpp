/*
 * Plane sketch geometry built from lines, counter-clockwise arcs and circles. FigureSet records
 * figures as pieces tagged with the figure they came from. Chain joins piece ends lying within a
 * tolerance into shared vertices, walks the components where every vertex meets exactly two ends
 * into closed loops, and counts loose ends, junctions and open components. CountCrossings finds
 * pairs of pieces that cross or lie on one another by sweeping their boxes along x, and Analyse
 * reports both sets of counts. LoopArea, InsideLoop and Nest work on the loops; Nest gives each
 * loop its smallest container, so loops at even depth become region outlines and loops at odd
 * depth become their holes.
 */
#include "vornix/Sketch2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <set>
#include <unordered_map>

namespace vx2d {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;

double Dist(Pt a, Pt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double AngleOf(Pt c, Pt p) {
    return std::atan2(p.y - c.y, p.x - c.x);
}

// Counter-clockwise sweep from angle a0 to a1, in (0, 2 pi].
double Sweep(double a0, double a1) {
    // fmod keeps the sign of a1 - a0, so a result of zero or less is lifted by 2 pi. For a0 = 3
    // and a1 = -3, fmod gives -6, which becomes about 0.283. Equal angles give a full turn, never
    // zero.
    double s = std::fmod(a1 - a0, kTwoPi);
    if (s <= 0) s += kTwoPi;
    return s;
}

double Radius(const Seg& s) {
    // A circle keeps its radius in R. An arc's radius is measured from C to its start A.
    return s.Kind == SegKind::Circle ? s.R : Dist(s.C, s.A);
}

// Arcs run counter-clockwise from A to B; a circle is a full turn.
double ArcSweep(const Seg& s) {
    if (s.Kind == SegKind::Circle) return kTwoPi;
    return Sweep(AngleOf(s.C, s.A), AngleOf(s.C, s.B));
}

// Whether angle a lies within the counter-clockwise range from a0 over sweep
// (widened by slack radians at both ends).
bool AngleWithin(double a, double a0, double sweep, double slack) {
    // A sweep within rounding of a full turn contains every angle. Otherwise d is a's
    // counter-clockwise offset from a0, in [0, 2 pi), and the second test accepts angles up to
    // slack before a0. A negative slack trims only the far end; angles just past a0 still pass.
    if (sweep >= kTwoPi - 1e-15) return true;
    double d = std::fmod(a - a0, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d <= sweep + slack || d >= kTwoPi - slack;
}

// Disjoint sets over 0..n-1. Find halves the path as it climbs, and Unite hangs b's root under
// a's.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int x) {
        while (parent[x] != x) {
            parent[x] = parent[parent[x]];
            x = parent[x];
        }
        return x;
    }
    void Unite(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a != b) parent[b] = a;
    }
};

// Key of a square grid cell; CellHash mixes both coordinates into one hash for unordered_map.
struct CellKey {
    int64_t x, y;
    bool operator==(const CellKey& o) const { return x == o.x && y == o.y; }
};
struct CellHash {
    size_t operator()(const CellKey& k) const {
        return std::hash<int64_t>()(k.x * 0x9E3779B97F4A7C15LL ^ (k.y + 0x632BE59BD9B4E019LL));
    }
};

} // namespace

// Each Add method appends its pieces with the current figure count as Source and returns that
// number. Figure numbers therefore run 0, 1, 2 in call order, even when one figure adds several
// pieces.
int FigureSet::AddLine(Pt a, Pt b) {
    Seg s;
    s.Kind = SegKind::Line;
    s.A = a;
    s.B = b;
    s.Source = FFigures;
    FSegs.push_back(s);
    return FFigures++;
}

// The arc is read counter-clockwise from a to b about c. R is the distance from c to a, so b may
// lie at another radius; IsDegenerate tests for this later.
int FigureSet::AddArc(Pt c, Pt a, Pt b) {
    Seg s;
    s.Kind = SegKind::Arc;
    s.A = a;
    s.B = b;
    s.C = c;
    s.R = Dist(c, a);
    s.Source = FFigures;
    FSegs.push_back(s);
    return FFigures++;
}

int FigureSet::AddCircle(Pt c, double r) {
    Seg s;
    s.Kind = SegKind::Circle;
    s.C = c;
    s.R = r;
    // A circle has no ends, but A and B are both set to its point at angle 0.
    s.A = s.B = Pt{c.x + r, c.y};
    s.Source = FFigures;
    FSegs.push_back(s);
    return FFigures++;
}

// Sorting the corners lets either diagonal be passed. The four lines run p0, p1, p2, p3 and back
// to p0, counter-clockwise, and all share one Source. For a = (4, 1) and b = (0, 3) the walk is
// (0,1), (4,1), (4,3), (0,3).
int FigureSet::AddRectangle(Pt a, Pt b) {
    const Pt p0{std::min(a.x, b.x), std::min(a.y, b.y)}, p2{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Pt p1{p2.x, p0.y}, p3{p0.x, p2.y};
    const Pt corners[5] = {p0, p1, p2, p3, p0};
    for (int i = 0; i < 4; ++i) {
        Seg s;
        s.Kind = SegKind::Line;
        s.A = corners[i];
        s.B = corners[i + 1];
        s.Source = FFigures;
        FSegs.push_back(s);
    }
    return FFigures++;
}

bool IsDegenerate(const Seg& s, double tol) {
    // Any non-finite field makes the piece degenerate, whatever its kind, before the length tests
    // for that kind.
    if (!std::isfinite(s.A.x) || !std::isfinite(s.A.y) || !std::isfinite(s.B.x) || !std::isfinite(s.B.y) ||
        !std::isfinite(s.C.x) || !std::isfinite(s.C.y) || !std::isfinite(s.R))
        return true;
    switch (s.Kind) {
    case SegKind::Line:
        return Dist(s.A, s.B) <= tol;
    case SegKind::Circle:
        return s.R <= tol;
    case SegKind::Arc: {
        const double ra = Dist(s.C, s.A), rb = Dist(s.C, s.B);
        // An arc fails when either end is within tol of the centre, when its two radii differ by
        // more than tol, or when its ends are within tol of each other.
        return ra <= tol || rb <= tol || std::fabs(ra - rb) > tol || Dist(s.A, s.B) <= tol;
    }
    }
    return true;
}

// reversed walks the piece from B to A.
Pt StartOf(const Seg& s, bool reversed) {
    return reversed ? s.B : s.A;
}
Pt EndOf(const Seg& s, bool reversed) {
    return reversed ? s.A : s.B;
}

// EndVertex has two slots per piece: 2 i for A and 2 i + 1 for B. Each holds a vertex index, or -1
// for circles and degenerate pieces.
ChainResult Chain(const std::vector<Seg>& segs, double tol) {
    ChainResult out;
    // The floor keeps the grid cell size positive when tol is zero or negative.
    tol = std::max(tol, 1e-12);
    const size_t n = segs.size();
    out.EndVertex.assign(2 * n, -1);

    // Degenerate counts figures, not pieces: a rectangle of zero height has two empty lines but
    // counts once.
    std::vector<char> degenerate(n, 0);
    std::set<int> degenerateSources;
    for (size_t i = 0; i < n; ++i)
        if (IsDegenerate(segs[i], tol)) {
            degenerate[i] = 1;
            degenerateSources.insert(segs[i].Source);
        }
    out.Degenerate = static_cast<int>(degenerateSources.size());

    // Ends of the open pieces, grouped within the tolerance.
    std::vector<Pt> ends;
    std::vector<int> endOwner; // 2 * piece + end
    for (size_t i = 0; i < n; ++i) {
        if (degenerate[i] || segs[i].Kind == SegKind::Circle) continue;
        ends.push_back(segs[i].A);
        endOwner.push_back(static_cast<int>(2 * i));
        ends.push_back(segs[i].B);
        endOwner.push_back(static_cast<int>(2 * i + 1));
    }
    UnionFind uf(ends.size());
    std::unordered_map<CellKey, std::vector<int>, CellHash> grid;
    grid.reserve(ends.size() * 2);
    // Cells are 2 tol wide, so two ends within tol of each other lie in the same or adjacent
    // cells, and checking the 3 by 3 block finds every such pair. Each end is filed only after its
    // own search, so each pair is tested once.
    const double cell = tol * 2;
    for (size_t e = 0; e < ends.size(); ++e) {
        const int64_t cx = static_cast<int64_t>(std::floor(ends[e].x / cell));
        const int64_t cy = static_cast<int64_t>(std::floor(ends[e].y / cell));
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = grid.find(CellKey{cx + dx, cy + dy});
                if (it == grid.end()) continue;
                for (int other : it->second)
                    if (Dist(ends[e], ends[other]) <= tol) uf.Unite(other, static_cast<int>(e));
            }
        grid[CellKey{cx, cy}].push_back(static_cast<int>(e));
    }
    std::unordered_map<int, int> rootToVertex;
    std::vector<int> vertexOfEnd(ends.size());
    // Joining is transitive: ends spaced 0.8 tol apart in a row all become one vertex, even when
    // the first and last are more than tol apart. Vertices are numbered in order of first
    // appearance and placed at their root end's point, not at an average.
    for (size_t e = 0; e < ends.size(); ++e) {
        const int root = uf.Find(static_cast<int>(e));
        auto [it, inserted] = rootToVertex.emplace(root, static_cast<int>(out.Vertices.size()));
        if (inserted) out.Vertices.push_back(ends[root]);
        vertexOfEnd[e] = it->second;
        out.EndVertex[endOwner[e]] = it->second;
    }
    const size_t nv = out.Vertices.size();
    // incident lists the end slots meeting at each vertex; its size is the vertex degree. A piece
    // whose two ends fall on one vertex adds two entries there.
    std::vector<std::vector<int>> incident(nv); // entries 2 * piece + end
    for (size_t e = 0; e < ends.size(); ++e)
        incident[vertexOfEnd[e]].push_back(endOwner[e]);
    // Degree 1 is a loose end; three or more ends meeting make a junction.
    for (size_t v = 0; v < nv; ++v) {
        if (incident[v].size() == 1) ++out.DisjointEnds;
        if (incident[v].size() >= 3) ++out.Junctions;
    }

    // Connected chains of open pieces.
    UnionFind comp(nv);
    // Each piece with ends (EndVertex[2 i] >= 0) joins its two vertices, which gives the connected
    // chains.
    for (size_t i = 0; i < n; ++i)
        if (out.EndVertex[2 * i] >= 0) comp.Unite(out.EndVertex[2 * i], out.EndVertex[2 * i + 1]);
    // Only components where every vertex has degree 2 are walked into loops. OpenLoops counts
    // components with at least one loose end, so a component with a junction but no loose end
    // counts as neither.
    std::unordered_map<int, bool> simple;  // component root -> every vertex of degree 2
    std::unordered_map<int, bool> hasOpen; // component root -> some vertex of degree 1
    for (size_t v = 0; v < nv; ++v) {
        const int r = comp.Find(static_cast<int>(v));
        auto s = simple.emplace(r, true).first;
        auto o = hasOpen.emplace(r, false).first;
        if (incident[v].size() != 2) s->second = false;
        if (incident[v].size() == 1) o->second = true;
    }
    for (auto& [root, open] : hasOpen)
        if (open) ++out.OpenLoops;

    std::vector<char> used(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (degenerate[i] || used[i]) continue;
        // A circle is a closed loop by itself, not reversed.
        if (segs[i].Kind == SegKind::Circle) {
            Loop loop;
            loop.Segs.push_back(static_cast<int>(i));
            loop.Reversed.push_back(false);
            loop.Closed = true;
            used[i] = 1;
            out.Loops.push_back(std::move(loop));
            continue;
        }
        const int root = comp.Find(out.EndVertex[2 * i]);
        // Pieces of components with junctions or loose ends produce no loop and stay unused.
        if (!simple[root]) continue;
        Loop loop;
        int seg = static_cast<int>(i);
        bool rev = false;
        // The walk starts at piece i's A end and goes towards B. Each loop therefore takes the
        // direction of its lowest-numbered piece, which may be clockwise; LoopArea's sign tells
        // which.
        const int startVertex = out.EndVertex[2 * i];
        while (true) {
            used[seg] = 1;
            loop.Segs.push_back(seg);
            loop.Reversed.push_back(rev);
            // arriveEnd is the end slot the walk reaches: B (2 seg + 1) going forwards, A (2 seg)
            // when reversed.
            const int arriveEnd = 2 * seg + (rev ? 0 : 1);
            const int v = out.EndVertex[arriveEnd];
            if (v == startVertex) break;
            const auto& inc = incident[v];
            // In a simple component the vertex has exactly two entries, so the other one is where
            // the walk leaves.
            const int next = inc[0] == arriveEnd ? inc[1] : inc[0];
            seg = next / 2;
            rev = (next % 2) == 1; // entering at its B end: walked B to A
            // The used check stops the walk if it comes back to a piece without reaching
            // startVertex.
            if (used[seg]) break;
        }
        loop.Closed = true;
        out.Loops.push_back(std::move(loop));
    }
    return out;
}

// True only when every piece is usable and lies in a closed loop: no degenerate figure, no loose
// end and no junction. An empty set is not closed.
bool IsClosed(const std::vector<Seg>& segs, double tol) {
    if (segs.empty()) return false;
    const ChainResult r = Chain(segs, tol);
    if (r.Degenerate > 0 || r.OpenLoops > 0 || r.Junctions > 0) return false;
    size_t inLoops = 0;
    for (const Loop& l : r.Loops)
        inLoops += l.Segs.size();
    return inLoops == segs.size();
}

bool OnSeg(const Seg& s, Pt p, double tol) {
    if (s.Kind == SegKind::Line) {
        const double dx = s.B.x - s.A.x, dy = s.B.y - s.A.y;
        const double length2 = dx * dx + dy * dy;
        // t is the projection of p onto the line, clamped to [0, 1] so the distance is to the
        // nearest point of the segment. A zero-length line measures from A.
        const double t =
            length2 > 0 ? std::clamp(((p.x - s.A.x) * dx + (p.y - s.A.y) * dy) / length2, 0.0, 1.0) : 0;
        return Dist({s.A.x + t * dx, s.A.y + t * dy}, p) <= tol;
    }
    const double radius = Radius(s);
    if (std::fabs(Dist(p, s.C) - radius) > tol) return false;
    // A distance tol along the arc is about tol / radius radians: radius 10 and tol 0.01 widen
    // each end by 0.001. The max keeps the divisor positive for tiny radii.
    return AngleWithin(AngleOf(s.C, p), AngleOf(s.C, s.A), ArcSweep(s), tol / std::max(radius, tol));
}

Box2 SegBox(const Seg& s) {
    Box2 b;
    if (s.Kind == SegKind::Line) {
        b.x0 = std::min(s.A.x, s.B.x);
        b.x1 = std::max(s.A.x, s.B.x);
        b.y0 = std::min(s.A.y, s.B.y);
        b.y1 = std::max(s.A.y, s.B.y);
        return b;
    }
    const double r = Radius(s);
    if (s.Kind == SegKind::Circle) return Box2{s.C.x - r, s.C.y - r, s.C.x + r, s.C.y + r};
    b.x0 = std::min(s.A.x, s.B.x);
    b.x1 = std::max(s.A.x, s.B.x);
    b.y0 = std::min(s.A.y, s.B.y);
    b.y1 = std::max(s.A.y, s.B.y);
    // An arc's box is the box of its ends, grown by each axis extreme (angle 0, pi/2, pi or -pi/2)
    // that the arc passes. An arc from -pi/4 to pi/4 reaches C.x + r at angle 0, beyond both ends.
    const double a0 = AngleOf(s.C, s.A), sw = ArcSweep(s);
    const double cardinal[4] = {0, kPi / 2, kPi, -kPi / 2};
    for (int k = 0; k < 4; ++k)
        if (AngleWithin(cardinal[k], a0, sw, 0)) {
            const double x = s.C.x + r * std::cos(cardinal[k]), y = s.C.y + r * std::sin(cardinal[k]);
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
        }
    return b;
}

Box2 LoopBox(const std::vector<Seg>& segs, const Loop& loop) {
    // The box starts inverted so the first piece sets every side; a loop without pieces keeps this
    // inverted box.
    Box2 b{1e300, 1e300, -1e300, -1e300};
    for (int i : loop.Segs) {
        const Box2 s = SegBox(segs[i]);
        b.x0 = std::min(b.x0, s.x0);
        b.y0 = std::min(b.y0, s.y0);
        b.x1 = std::max(b.x1, s.x1);
        b.y1 = std::max(b.y1, s.y1);
    }
    return b;
}

namespace {

// Intersection points of two pieces (not overlapping); points within slack
// of both pieces count.
void SegIntersections(const Seg& p, const Seg& q, double tol, std::vector<Pt>& pts) {
    // onPiece tells whether a point already on the piece's full line or circle falls within its
    // extent. tol becomes a parameter slack: tol / length along a line, tol / r radians along an
    // arc. Any point of a circle counts.
    auto onPiece = [tol](const Seg& s, Pt x) {
        if (s.Kind == SegKind::Line) {
            const double dx = s.B.x - s.A.x, dy = s.B.y - s.A.y, len2 = dx * dx + dy * dy;
            const double t = ((x.x - s.A.x) * dx + (x.y - s.A.y) * dy) / len2;
            const double slack = tol / std::sqrt(len2);
            return t >= -slack && t <= 1 + slack;
        }
        if (s.Kind == SegKind::Circle) return true;
        const double r = Radius(s);
        return AngleWithin(AngleOf(s.C, x), AngleOf(s.C, s.A), ArcSweep(s), tol / r);
    };
    if (p.Kind == SegKind::Line && q.Kind == SegKind::Line) {
        const double rx = p.B.x - p.A.x, ry = p.B.y - p.A.y, sx = q.B.x - q.A.x, sy = q.B.y - q.A.y;
        const double den = rx * sy - ry * sx;
        const double lp = std::hypot(rx, ry), lq = std::hypot(sx, sy);
        // The lines count as parallel when the sine of the angle between them is at most 1e-14. In
        // that case only q's ends that lie within tol of p's line and within p's span are
        // reported.
        if (std::fabs(den) <= 1e-14 * lp * lq) {
            // Parallel: touching ends only (collinear overlaps are counted apart).
            for (Pt e : {q.A, q.B}) {
                const double d = std::fabs((e.x - p.A.x) * ry - (e.y - p.A.y) * rx) / lp;
                if (d <= tol && onPiece(p, e)) pts.push_back(e);
            }
            return;
        }
        const double qx = q.A.x - p.A.x, qy = q.A.y - p.A.y;
        // t and u are the crossing's parameters along p and q, each 0 at A and 1 at B. Both may
        // overshoot by tol measured along their own piece.
        const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
        if (t >= -tol / lp && t <= 1 + tol / lp && u >= -tol / lq && u <= 1 + tol / lq)
            pts.push_back(Pt{p.A.x + t * rx, p.A.y + t * ry});
        return;
    }
    // A mixed pair is turned around so that p is the line in the code below.
    if (p.Kind != SegKind::Line && q.Kind == SegKind::Line) return SegIntersections(q, p, tol, pts);
    std::vector<Pt> cand;
    if (p.Kind == SegKind::Line) {
        const double r = Radius(q);
        // The line is written as A + s u with unit u. With f = A - C, the circle gives s^2 + 2 b s
        // + c = 0, so s = -b ± sq. For the line y = 0 from (-10, 0) to (10, 0) and centre (0, 3)
        // with r = 5: b = -10, c = 84, sq = 4, s = 6 and 14, giving points (-4, 0) and (4, 0).
        const double dx = p.B.x - p.A.x, dy = p.B.y - p.A.y, len = std::hypot(dx, dy);
        const double ux = dx / len, uy = dy / len;
        const double fx = p.A.x - q.C.x, fy = p.A.y - q.C.y;
        const double b = fx * ux + fy * uy;
        const double c = fx * fx + fy * fy - r * r;
        double disc = b * b - c;
        const double dist = std::fabs(fx * uy - fy * ux); // of the centre from the line
        // A line within tol of touching the circle still counts: disc is clamped to zero, and
        // roots closer than tol merge into the foot point at s = -b.
        if (dist > r + tol) return;
        if (disc < 0) disc = 0;
        const double sq = std::sqrt(disc);
        if (sq * 2 <= tol) {
            cand.push_back(Pt{p.A.x - b * ux, p.A.y - b * uy});
        } else {
            cand.push_back(Pt{p.A.x + (-b - sq) * ux, p.A.y + (-b - sq) * uy});
            cand.push_back(Pt{p.A.x + (-b + sq) * ux, p.A.y + (-b + sq) * uy});
        }
    } else {
        const double r1 = Radius(p), r2 = Radius(q);
        const double d = Dist(p.C, q.C);
        // Circles that are apart, one strictly within the other, or concentric (d <= tol) give
        // nothing. a is the distance from p.C along the centre line to the chord, and h is half
        // the chord. For r1 = r2 = 5 and d = 6: a = 3, h = 4, and the points are m ± 4 across the
        // line.
        if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol || d <= tol) return;
        const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
        double h2 = r1 * r1 - a * a;
        if (h2 < 0) h2 = 0;
        const double h = std::sqrt(h2);
        const double ex = (q.C.x - p.C.x) / d, ey = (q.C.y - p.C.y) / d;
        const Pt m{p.C.x + a * ex, p.C.y + a * ey};
        if (h * 2 <= tol) {
            cand.push_back(m);
        } else {
            cand.push_back(Pt{m.x - h * ey, m.y + h * ex});
            cand.push_back(Pt{m.x + h * ey, m.y - h * ex});
        }
    }
    // Candidates were found on whole lines and circles; only those within both pieces' extents are
    // kept.
    for (Pt x : cand)
        if (onPiece(p, x) && onPiece(q, x)) pts.push_back(x);
}

// Whether two pieces share a stretch longer than tol, rather than meeting at points.
bool Overlapping(const Seg& p, const Seg& q, double tol) {
    if (p.Kind == SegKind::Line && q.Kind == SegKind::Line) {
        const double rx = p.B.x - p.A.x, ry = p.B.y - p.A.y, lp = std::hypot(rx, ry);
        const double dA = std::fabs((q.A.x - p.A.x) * ry - (q.A.y - p.A.y) * rx) / lp;
        const double dB = std::fabs((q.B.x - p.A.x) * ry - (q.B.y - p.A.y) * rx) / lp;
        if (dA > tol || dB > tol) return false;
        const double tA = ((q.A.x - p.A.x) * rx + (q.A.y - p.A.y) * ry) / lp;
        const double tB = ((q.B.x - p.A.x) * rx + (q.B.y - p.A.y) * ry) / lp;
        // tA and tB are q's ends as distances along p from p.A, and the shared span is their range
        // cut to [0, lp]. For p from (0, 0) to (10, 0), q from (8, 0) to (15, 0) shares 2. q from
        // (10, 0) onwards shares 0 and only touches.
        const double lo = std::max(0.0, std::min(tA, tB)), hi = std::min(lp, std::max(tA, tB));
        return hi - lo > tol;
    }
    // A line never overlaps a curve. Two curves must share centre and radius within tol, and then
    // a circle overlaps anything on that circle.
    if (p.Kind == SegKind::Line || q.Kind == SegKind::Line) return false;
    const double r1 = Radius(p), r2 = Radius(q);
    if (Dist(p.C, q.C) > tol || std::fabs(r1 - r2) > tol) return false;
    if (p.Kind == SegKind::Circle || q.Kind == SegKind::Circle) return true;
    // Two arcs of one circle: overlap when one's middle or ends lie well inside the other.
    const double a0p = AngleOf(p.C, p.A), swp = ArcSweep(p);
    const double a0q = AngleOf(q.C, q.A), swq = ArcSweep(q);
    // inner is negative, so it trims tol / r1 radians off the far end of the range tested. Two
    // arcs overlap when either's midpoint lies inside the other, or when either's start lies in
    // the other together with a point 2 tol / r1 further along it.
    const double inner = -tol / r1;
    auto within = [&](double a, double a0, double sw) { return AngleWithin(a, a0, sw, inner); };
    return within(a0q + swq / 2, a0p, swp) || within(a0p + swp / 2, a0q, swq) ||
           (within(a0q + tol / r1 * 2, a0p, swp) && within(a0q, a0p, swp)) ||
           (within(a0p + tol / r1 * 2, a0q, swq) && within(a0p, a0q, swq));
}

// Circles have no ends, so a point on a circle never counts as a joint.
bool NearEnd(const Seg& s, Pt x, double tol) {
    if (s.Kind == SegKind::Circle) return false;
    return Dist(s.A, x) <= tol || Dist(s.B, x) <= tol;
}

} // namespace

// Pairs are found by a sweep: boxes grown by tol are sorted by left edge, and each piece is tested
// only against later ones that start before its right edge. Degenerate pieces are skipped.
void CountCrossings(const std::vector<Seg>& segs, double tol, int& intersections, int& overlaps,
                    bool stopEarly) {
    intersections = 0;
    overlaps = 0;
    tol = std::max(tol, 1e-12);
    std::vector<int> order;
    std::vector<Box2> boxes(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
        if (IsDegenerate(segs[i], tol)) continue;
        boxes[i] = SegBox(segs[i]);
        boxes[i].x0 -= tol;
        boxes[i].y0 -= tol;
        boxes[i].x1 += tol;
        boxes[i].y1 += tol;
        order.push_back(static_cast<int>(i));
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return boxes[a].x0 < boxes[b].x0; });
    std::vector<Pt> pts;
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const int i = order[oi];
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            const int j = order[oj];
            // The boxes are sorted by x0, so once one starts to the right of this box, no later
            // box can reach it.
            if (boxes[j].x0 > boxes[i].x1) break;
            if (boxes[j].y0 > boxes[i].y1 || boxes[j].y1 < boxes[i].y0) continue;
            const Seg &p = segs[i], &q = segs[j];
            // An overlapping pair counts once as an overlap and is not searched for points.
            if (Overlapping(p, q, tol)) {
                ++overlaps;
                if (stopEarly && intersections > 0) return;
                continue;
            }
            pts.clear();
            SegIntersections(p, q, tol, pts);
            std::vector<Pt> counted;
            for (Pt x : pts) {
                // A point near an end of both pieces is where a chain joins, not a crossing. A T,
                // where one piece ends on the middle of another, still counts.
                if (NearEnd(p, x, tol) && NearEnd(q, x, tol)) continue; // joined ends
                bool dup = false;
                for (Pt c : counted)
                    dup = dup || Dist(c, x) <= tol;
                if (!dup) counted.push_back(x);
            }
            intersections += static_cast<int>(counted.size());
            // With stopEarly the scan ends once both counts are above zero; the totals are then
            // lower bounds.
            if (stopEarly && intersections > 0 && overlaps > 0) return;
        }
    }
}

// Combines Chain's end counts with CountCrossings' counts over the same tolerance; Junctions is
// not carried over.
AnalysisCounts Analyse(const std::vector<Seg>& segs, double tol) {
    AnalysisCounts out;
    const ChainResult chain = Chain(segs, tol);
    out.DisjointEnds = chain.DisjointEnds;
    out.OpenLoops = chain.OpenLoops;
    out.Degenerate = chain.Degenerate;
    CountCrossings(segs, tol, out.Intersections, out.Overlaps);
    return out;
}

// Signed area by the shoelace sum, positive when the loop runs counter-clockwise. A line adds the
// cross product of its walk ends.
double LoopArea(const std::vector<Seg>& segs, const Loop& loop) {
    double twice = 0;
    for (size_t k = 0; k < loop.Segs.size(); ++k) {
        const Seg& s = segs[loop.Segs[k]];
        const bool rev = loop.Reversed[k];
        if (s.Kind == SegKind::Circle) {
            // A circle adds its full area as positive, whatever the loop's direction.
            twice += 2 * kPi * s.R * s.R;
            continue;
        }
        const Pt a = StartOf(s, rev), b = EndOf(s, rev);
        if (s.Kind == SegKind::Line) {
            twice += a.x * b.y - b.x * a.y;
            continue;
        }
        const double r = Radius(s), sw = ArcSweep(s);
        // For an arc walked from A to B, the integral of x dy - y dx is C × (B - A) + r^2 sweep. A
        // half circle of radius 1 about the origin, from (1, 0) to (-1, 0), gives pi, and the
        // closing line from (-1, 0) to (1, 0) adds 0, so the area is pi / 2. Walked backwards, the
        // term changes sign.
        const double forward = s.C.x * (s.B.y - s.A.y) - s.C.y * (s.B.x - s.A.x) + r * r * sw;
        twice += rev ? -forward : forward;
    }
    return twice / 2;
}

// A point on the loop's boundary: the middle of its first piece, or a circle's point at angle 0.
Pt PointOnLoop(const std::vector<Seg>& segs, const Loop& loop) {
    const Seg& s = segs[loop.Segs.front()];
    if (s.Kind == SegKind::Line) return Pt{(s.A.x + s.B.x) / 2, (s.A.y + s.B.y) / 2};
    const double r = Radius(s);
    const double a = s.Kind == SegKind::Circle ? 0.0 : AngleOf(s.C, s.A) + ArcSweep(s) / 2;
    return Pt{s.C.x + r * std::cos(a), s.C.y + r * std::sin(a)};
}

namespace {

// The loop as a polygon. Each line gives its walk start. Each arc or circle is sampled from its
// walk start up to, but not including, its walk end, where the next piece begins.
std::vector<Pt> Polygon(const std::vector<Seg>& segs, const Loop& loop) {
    std::vector<Pt> poly;
    for (size_t k = 0; k < loop.Segs.size(); ++k) {
        const Seg& s = segs[loop.Segs[k]];
        const bool rev = loop.Reversed[k];
        if (s.Kind == SegKind::Line) {
            poly.push_back(StartOf(s, rev));
            continue;
        }
        const double r = Radius(s), sw = ArcSweep(s);
        // step is the angle whose chord sags 1e-5 of the radius from the arc, about 0.0089
        // radians, so a full circle takes about 703 points; at least 4 are taken.
        const double step = 2 * std::acos(1 - 1e-5);
        const int n = std::max(4, static_cast<int>(std::ceil(sw / step)));
        const double a0 = s.Kind == SegKind::Circle ? 0.0 : AngleOf(s.C, s.A);
        for (int i = 0; i < n; ++i) {
            // Reversed arcs are sampled from B back towards A, so the points follow the walk.
            const double t = rev ? 1.0 - static_cast<double>(i) / n : static_cast<double>(i) / n;
            const double a = a0 + sw * t;
            poly.push_back(Pt{s.C.x + r * std::cos(a), s.C.y + r * std::sin(a)});
        }
    }
    return poly;
}

// Even-odd test with a ray towards +x. Each edge straddling p.y flips the result when it crosses
// to p's right; the half-open straddle test counts a shared vertex once. Points on the boundary
// may go either way.
bool InsidePolygon(const std::vector<Pt>& poly, Pt p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool SingleCircle(const std::vector<Seg>& segs, const Loop& loop) {
    return loop.Segs.size() == 1 && segs[loop.Segs[0]].Kind == SegKind::Circle;
}

} // namespace

// A single circle is tested exactly and strictly; any other loop is tested through its sampled
// polygon.
bool InsideLoop(const std::vector<Seg>& segs, const Loop& loop, Pt p) {
    if (SingleCircle(segs, loop)) {
        const Seg& c = segs[loop.Segs[0]];
        return Dist(c.C, p) < c.R;
    }
    return InsidePolygon(Polygon(segs, loop), p);
}

// Containment is judged from one probe point on each loop's boundary: a loop counts as inside
// another when its probe point is.
std::vector<Region> Nest(const std::vector<Seg>& segs, const std::vector<Loop>& loops) {
    const size_t n = loops.size();
    std::vector<double> area(n);
    std::vector<Box2> box(n);
    std::vector<Pt> probe(n);
    std::vector<std::vector<Pt>> poly(n);
    for (size_t i = 0; i < n; ++i) {
        area[i] = std::fabs(LoopArea(segs, loops[i]));
        box[i] = LoopBox(segs, loops[i]);
        probe[i] = PointOnLoop(segs, loops[i]);
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Largest area first, ties in input order; a loop enclosing another has the larger area, so it
    // comes first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return area[a] > area[b]; });
    std::vector<int> parent(n, -1), depth(n, 0);
    std::vector<char> havePoly(n, 0);
    for (size_t oi = 0; oi < n; ++oi) {
        const int i = order[oi];
        // Scanning back from the nearest larger loop, the first one containing i is its smallest
        // container. That loop becomes i's parent, one level shallower; a loop with no container
        // stays at depth 0.
        for (size_t oj = oi; oj-- > 0;) {
            const int j = order[oj];
            if (!box[j].Contains(box[i])) continue;
            bool inside;
            if (SingleCircle(segs, loops[j])) {
                const Seg& c = segs[loops[j].Segs[0]];
                inside = Dist(c.C, probe[i]) < c.R;
            } else {
                // Polygons are built only for loops that pass the box check as a container, and
                // are kept for later tests.
                if (!havePoly[j]) {
                    poly[j] = Polygon(segs, loops[j]);
                    havePoly[j] = 1;
                }
                inside = InsidePolygon(poly[j], probe[i]);
            }
            if (inside) {
                parent[i] = j;
                depth[i] = depth[j] + 1;
                break;
            }
        }
    }
    std::vector<Region> regions;
    std::vector<int> regionOf(n, -1);
    // Even depths start regions; odd depths are holes of their parent's region. A square holding a
    // hole that holds an island gives depths 0, 1 and 2, so two regions: the square with its hole,
    // and the island alone.
    for (int i : order)
        if (depth[i] % 2 == 0) {
            regionOf[i] = static_cast<int>(regions.size());
            regions.push_back(Region{i, {}});
        }
    // An odd-depth loop's parent has even depth, so that parent's region already exists after the
    // first pass.
    for (int i : order)
        if (depth[i] % 2 == 1) regions[regionOf[parent[i]]].Holes.push_back(i);
    return regions;
}

} // namespace vx2d
