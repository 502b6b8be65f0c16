#include "CommonObjects/BoardMaterial.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CommonObjects/OutlinePolygons.h"

using namespace OutlinePolygons;

namespace {

// Arcs in steps of a 64th of a turn, whose chords lie at most Sag x radius
// inside the arc.
constexpr int StepsPerTurn = 64;
const double Sag = 1 - std::cos(6.283185307179586 / StepsPerTurn / 2);

double DistanceToOutline(const std::vector<TRealPoint>& Poly, const TRealPoint& P) {
    double d = INFINITY;
    for (size_t i = 0, j = Poly.size() - 1; i < Poly.size(); j = i++)
        d = std::min(d, PointSegmentDistance(P, Poly[j], Poly[i]));
    return d;
}

} // namespace

TBoardMaterial::TBoardMaterial(double Tolerance) : FTolerance(Tolerance) {}

std::vector<std::vector<int>> TBoardMaterial::Loops(const TBoardOutlineObjectList& List) {
    std::vector<std::vector<int>> loops;
    std::map<int, size_t> byLabel;
    for (int i = 0; i < List.Count(); ++i) {
        const auto [it, added] = byLabel.emplace(List.GetRecord(i)->LoopLabel, loops.size());
        if (added) loops.emplace_back();
        loops[it->second].push_back(i);
    }
    return loops;
}

TBoardMaterial::TShape TBoardMaterial::ShapeOf(const TBoardOutlineObjectList& Elements) {
    TShape s;
    const TOutlineObject& first = *Elements.GetRecord(0);
    if (Elements.Count() == 1 && (first.Element == etHole || first.Element == etCircle)) {
        s.Round = true;
        s.Centre = {first.xc, first.yc};
        s.Radius = std::fabs(first.Rad);
        s.Points = ElementPoints(first, StepsPerTurn);
        if (s.Points.size() > 1) s.Points.pop_back(); // the first point again
    } else {
        s.Points = ShapePolygon(Elements, StepsPerTurn);
    }
    for (const auto& e : Elements)
        if (e->Element == etArc || e->Element == etCircle || e->Element == etHole)
            s.Sag = std::max(s.Sag, std::fabs(e->Rad) * Sag);
    if (s.Points.empty()) return s;
    static_cast<OutlinePolygons::TPolygonBox&>(s) = OutlinePolygons::PolygonBox(s.Points);
    if (!s.Round) s.Centre = {(s.MinX + s.MaxX) / 2, (s.MinY + s.MaxY) / 2};
    return s;
}

void TBoardMaterial::SetBoard(const TBoardOutlineObjectList& Board) {
    FHasBoard = false;
    if (Board.Count() == 0) return;
    FBoard = ShapeOf(Board);
    FHasBoard = FBoard.Points.size() >= 3;
}

void TBoardMaterial::AddCutAway(const TBoardOutlineObjectList& Shapes) {
    for (const std::vector<int>& loop : Loops(Shapes)) {
        TBoardOutlineObjectList elements; // borrows them
        for (int i : loop)
            elements.Add(Shapes.GetRecord(i));
        TShape s = ShapeOf(elements);
        if (s.Points.size() >= 3) FCutAway.push_back(std::move(s));
    }
}

bool TBoardMaterial::MeetsBoard(const TShape& Hole) const {
    const TShape& b = FBoard;
    if (Hole.MaxX < b.MinX - FTolerance || Hole.MinX > b.MaxX + FTolerance ||
        Hole.MaxY < b.MinY - FTolerance || Hole.MinY > b.MaxY + FTolerance)
        return false;
    if (Hole.Round && InsidePolygon(b.Points, Hole.Centre)) return true;
    for (const TRealPoint& p : Hole.Points)
        if (InsidePolygon(b.Points, p)) return true;
    if (InsidePolygon(Hole.Points, b.Points.front())) return true;
    // Outlines that cross: only the board's edges near the hole can.
    const size_t n = b.Points.size(), m = Hole.Points.size();
    for (size_t j = 0; j < n; ++j) {
        const TRealPoint &c = b.Points[j], &d = b.Points[(j + 1) % n];
        if (std::max(c.X, d.X) < Hole.MinX || std::min(c.X, d.X) > Hole.MaxX ||
            std::max(c.Y, d.Y) < Hole.MinY || std::min(c.Y, d.Y) > Hole.MaxY)
            continue;
        for (size_t i = 0; i < m; ++i)
            if (SegmentsCross(Hole.Points[i], Hole.Points[(i + 1) % m], c, d)) return true;
    }
    return false;
}

bool TBoardMaterial::Inside(const TShape& Hole, const TShape& Around) const {
    const double gap = FTolerance + Hole.Sag + Around.Sag;
    if (Hole.MinX < Around.MinX - gap || Hole.MaxX > Around.MaxX + gap || Hole.MinY < Around.MinY - gap ||
        Hole.MaxY > Around.MaxY + gap)
        return false;
    if (Hole.Round && Around.Round)
        return std::hypot(Hole.Centre.X - Around.Centre.X, Hole.Centre.Y - Around.Centre.Y) + Hole.Radius <=
               Around.Radius + FTolerance;
    if (Hole.Round)
        return InsidePolygon(Around.Points, Hole.Centre) &&
               DistanceToOutline(Around.Points, Hole.Centre) >= Hole.Radius - gap;
    for (const TRealPoint& p : Hole.Points)
        if (!InsidePolygon(Around.Points, p) && DistanceToOutline(Around.Points, p) > gap) return false;
    return true;
}

std::vector<TBoardMaterial::THole> TBoardMaterial::PlaceHoles(const TBoardOutlineObjectList& Holes) const {
    std::vector<THole> holes;
    for (std::vector<int>& loop : Loops(Holes)) {
        TBoardOutlineObjectList elements; // borrows them
        for (int i : loop)
            elements.Add(Holes.GetRecord(i));
        const TShape shape = ShapeOf(elements);
        THole hole;
        hole.Elements = std::move(loop);
        hole.Centre = shape.Centre;
        if (FHasBoard && shape.Points.size() >= 3) {
            if (!MeetsBoard(shape))
                hole.Place = THolePlace::BesideBoard;
            else if (std::any_of(FCutAway.begin(), FCutAway.end(),
                                 [&](const TShape& c) { return Inside(shape, c); }))
                hole.Place = THolePlace::InCutAway;
        }
        holes.push_back(std::move(hole));
    }
    return holes;
}
