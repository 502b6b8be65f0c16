/*
 * Turns outline elements into point lists and closed shapes into polygons, then answers plane
 * questions about them: box, point inside, crossing segments, distances and whether two polygons
 * meet. ShapePolygon joins ElementPoints pieces end to end, and MeetPolygon builds a
 * 64-steps-per-turn polygon with its box and its largest chord sag. The tests take polygons whose
 * last point joins back to the first without repeating it.
 */
#include "CommonObjects/OutlinePolygons.h"

#include <algorithm>
#include <cmath>

namespace OutlinePolygons {

namespace {

constexpr double TwoPi = 6.283185307179586;

constexpr int MeetStepsPerTurn = 64;
// A chord over angle θ sags r(1 − cos(θ/2)) inside its arc; for a 64th of a turn that is about
// 0.0012 r.
const double MeetSag = 1 - std::cos(TwoPi / MeetStepsPerTurn / 2);

double Distance(const TRealPoint& a, const TRealPoint& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

} // namespace

// The points of one element from its first end to its second, arcs and
// circles in steps of at most a StepsPerTurn-th of a turn.
std::vector<TRealPoint> ElementPoints(const TOutlineObject& e, int StepsPerTurn) {
    std::vector<TRealPoint> points;
    auto stepsOf = [&](double sweep) {
        // At least one step: at 16 per turn a sweep of π/2 (a quarter turn, π/8 per step) takes 4
        // steps, so 5 points.
        return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (TwoPi / StepsPerTurn))));
    };
    auto along = [&](double xc, double yc, double r, double a0, double sweep) {
        const int steps = stepsOf(sweep);
        points.reserve(steps + 1);
        for (int k = 0; k <= steps; ++k) {
            const double a = a0 + sweep * k / steps;
            points.push_back({xc + r * std::cos(a), yc + r * std::sin(a)});
        }
    };
    // Whole circles all take the same angles: their cosines and sines are
    // worked out once (a board has thousands of round holes).
    auto circle = [&](double xc, double yc, double r) {
        struct TUnit {
            int Steps = 0;
            std::vector<double> Cos, Sin;
        };
        // One per thread, so threads never share it; refilled only when the step count changes.
        thread_local TUnit unit;
        const int steps = stepsOf(TwoPi);
        if (unit.Steps != steps) {
            unit.Steps = steps;
            unit.Cos.clear();
            unit.Sin.clear();
            for (int k = 0; k <= steps; ++k) {
                const double a = 0 + TwoPi * k / steps;
                unit.Cos.push_back(std::cos(a));
                unit.Sin.push_back(std::sin(a));
            }
        }
        points.reserve(steps + 1);
        // The last point, at 2π, repeats the first, so a circle closes on itself like a whole-turn
        // arc.
        for (int k = 0; k <= steps; ++k)
            points.push_back({xc + r * unit.Cos[k], yc + r * unit.Sin[k]});
    };
    if (e.Element == etArc) {
        const double a0 = std::atan2(e.Y1 - e.yc, e.X1 - e.xc);
        double sweep = std::atan2(e.Y2 - e.yc, e.X2 - e.xc) - a0;
        // Clockwise sweeps are made negative and others positive, so ends at one angle give a
        // whole turn; counter-clockwise from 0 to −π/2 gives −π/2, raised to 3π/2.
        if (e.IsCW) {
            while (sweep >= 0)
                sweep -= TwoPi;
        } else {
            while (sweep <= 0)
                sweep += TwoPi;
        }
        along(e.xc, e.yc, e.Rad, a0, sweep);
    } else if (e.Element == etCircle || e.Element == etHole) {
        circle(e.xc, e.yc, e.Rad);
    } else {
        // Any other element counts as a line between its two ends.
        points = {{e.X1, e.Y1}, {e.X2, e.Y2}};
    }
    return points;
}

// A closed shape as a polygon, walked element by element whichever way
// round each element is stored: the ends of its lines, and its arcs and
// circles in steps of at most a StepsPerTurn-th of a turn.
std::vector<TRealPoint> ShapePolygon(const TBoardOutlineObjectList& Shape, int StepsPerTurn) {
    // Pieces join in list order, so the elements must follow one another round the shape; only
    // each one's direction is chosen here.
    std::vector<std::vector<TRealPoint>> pieces;
    for (const auto& e : Shape)
        pieces.push_back(ElementPoints(*e, StepsPerTurn));
    auto nearestEnd = [](const TRealPoint& p, const std::vector<TRealPoint>& piece) {
        return std::min(Distance(p, piece.front()), Distance(p, piece.back()));
    };
    // The first piece runs towards the second.
    if (pieces.size() > 1 &&
        nearestEnd(pieces[0].front(), pieces[1]) < nearestEnd(pieces[0].back(), pieces[1]))
        std::reverse(pieces[0].begin(), pieces[0].end());
    std::vector<TRealPoint> points;
    for (auto& piece : pieces) {
        if (!points.empty() && Distance(points.back(), piece.back()) < Distance(points.back(), piece.front()))
            std::reverse(piece.begin(), piece.end());
        // Each piece's last point is the next one's first (or the polygon's).
        if (!points.empty()) points.pop_back();
        points.insert(points.end(), piece.begin(), piece.end());
    }
    // The closing point repeats the first: a lone circle at 16 steps gives 17 points and a
    // 16-point polygon. An empty shape gives no points.
    if (points.size() > 1) points.pop_back();
    return points;
}

TPolygonBox PolygonBox(const std::vector<TRealPoint>& Poly) {
    TPolygonBox b;
    if (Poly.empty()) return b;
    b.MinX = b.MaxX = Poly[0].X;
    b.MinY = b.MaxY = Poly[0].Y;
    for (const TRealPoint& p : Poly) {
        b.MinX = std::min(b.MinX, p.X);
        b.MaxX = std::max(b.MaxX, p.X);
        b.MinY = std::min(b.MinY, p.Y);
        b.MaxY = std::max(b.MaxY, p.Y);
    }
    return b;
}

bool InsidePolygon(const std::vector<TRealPoint>& Poly, const TRealPoint& P) {
    bool inside = false;
    // j trails i, so the pair (last, first) closes the polygon; with no points the loop never
    // runs.
    for (size_t i = 0, j = Poly.size() - 1; i < Poly.size(); j = i++) {
        const TRealPoint& a = Poly[i];
        const TRealPoint& b = Poly[j];
        // Even-odd rule along a ray towards +X; the height test guarantees b.Y differs from a.Y
        // before the division. For square (0,0)–(2,2) and P (1,1) only the right edge flips, so P
        // is inside.
        if ((a.Y > P.Y) != (b.Y > P.Y) && P.X < (b.X - a.X) * (P.Y - a.Y) / (b.Y - a.Y) + a.X)
            inside = !inside;
    }
    return inside;
}

bool SegmentsCross(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d) {
    auto side = [](const TRealPoint& p, const TRealPoint& q, const TRealPoint& r) {
        return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    };
    // Cross products: d1 and d2 place c and d against line ab, d3 and d4 place a and b against
    // line cd; zero means on the line.
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    if (d1 == 0 && d2 == 0) // on one line: they meet where their extents overlap
        return std::max(std::min(a.X, b.X), std::min(c.X, d.X)) <=
                   std::min(std::max(a.X, b.X), std::max(c.X, d.X)) &&
               std::max(std::min(a.Y, b.Y), std::min(c.Y, d.Y)) <=
                   std::min(std::max(a.Y, b.Y), std::max(c.Y, d.Y));
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
}

double PointSegmentDistance(const TRealPoint& p, const TRealPoint& a, const TRealPoint& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
    // p (3,0) against (0,0)–(2,0) gives t 1.5, clamped to 1: distance 1. A zero-length segment
    // measures to a.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double DistanceToOutline(const std::vector<TRealPoint>& Poly, const TRealPoint& P) {
    double d = INFINITY;
    for (size_t i = 0, j = Poly.size() - 1; i < Poly.size(); j = i++)
        d = std::min(d, PointSegmentDistance(P, Poly[j], Poly[i]));
    return d;
}

bool PolygonsMeet(const std::vector<TRealPoint>& A, const std::vector<TRealPoint>& B) {
    if (A.empty() || B.empty()) return false;
    // These point tests catch one polygon lying wholly in the other, where no edges cross.
    for (const TRealPoint& p : B)
        if (InsidePolygon(A, p)) return true;
    if (InsidePolygon(B, A.front())) return true;
    // Outlines that cross: only A's edges near B's box can.
    const TPolygonBox box = PolygonBox(B);
    const size_t n = A.size(), m = B.size();
    for (size_t j = 0; j < n; ++j) {
        const TRealPoint &c = A[j], &d = A[(j + 1) % n];
        // An edge of A outside B's box cannot cross B's edges, so it skips the m crossing tests.
        if (std::max(c.X, d.X) < box.MinX || std::min(c.X, d.X) > box.MaxX || std::max(c.Y, d.Y) < box.MinY ||
            std::min(c.Y, d.Y) > box.MaxY)
            continue;
        for (size_t i = 0; i < m; ++i)
            if (SegmentsCross(B[i], B[(i + 1) % m], c, d)) return true;
    }
    return false;
}

TMeetPolygon MeetPolygon(const TBoardOutlineObjectList& Shape) {
    TMeetPolygon p;
    p.Points = ShapePolygon(Shape, MeetStepsPerTurn);
    for (const auto& e : Shape)
        if (e->Element == etArc || e->Element == etCircle || e->Element == etHole)
            p.Sag = std::max(p.Sag, std::fabs(e->Rad) * MeetSag);
    static_cast<TPolygonBox&>(p) = PolygonBox(p.Points);
    return p;
}

} // namespace OutlinePolygons
