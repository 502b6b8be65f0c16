#include "CommonObjects/BoardMaterial.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CommonObjects/OutlinePolygons.h"

using namespace OutlinePolygons;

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
    static_cast<TMeetPolygon&>(s) = MeetPolygon(Elements);
    const TOutlineObject& first = *Elements.GetRecord(0);
    if (Elements.Count() == 1 && (first.Element == etHole || first.Element == etCircle)) {
        s.Round = true;
        s.Centre = {first.xc, first.yc};
        s.Radius = std::fabs(first.Rad);
    } else if (!s.Points.empty()) {
        s.Centre = {(s.MinX + s.MaxX) / 2, (s.MinY + s.MaxY) / 2};
    }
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
    return PolygonsMeet(b.Points, Hole.Points);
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
