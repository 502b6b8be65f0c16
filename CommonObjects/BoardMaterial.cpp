#include "CommonObjects/BoardMaterial.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CommonObjects/OutlinePolygons.h"

using namespace OutlinePolygons;

namespace {

// Shapes by where they lie, so that a point is offered only the shapes
// whose box, grown by its margin, holds it: a grid of square cells about
// as many as the shapes, each listing the shapes whose grown box covers it;
// a shape that would cover very many cells is offered for every point.
class TShapeGrid {
  public:
    // Margin(i): how far shape i's box is grown.
    template <class TShapes, class TMargin> TShapeGrid(const TShapes& Shapes, TMargin Margin) {
        std::vector<TPolygonBox> boxes;
        for (size_t i = 0; i < Shapes.size(); ++i) {
            const double m = Margin(i);
            boxes.push_back({Shapes[i].MinX - m, Shapes[i].MinY - m, Shapes[i].MaxX + m, Shapes[i].MaxY + m});
        }
        FCount = boxes.size();
        if (boxes.empty()) return;
        auto finite = [](const TPolygonBox& b) {
            return std::isfinite(b.MinX) && std::isfinite(b.MinY) && std::isfinite(b.MaxX) &&
                   std::isfinite(b.MaxY);
        };
        // Shapes whose box is not a number are offered for every point.
        if (!std::all_of(boxes.begin(), boxes.end(), finite)) {
            for (size_t i = 0; i < boxes.size(); ++i)
                FEverywhere.push_back(i);
            return;
        }
        FExtent = boxes[0];
        for (const TPolygonBox& b : boxes) {
            FExtent.MinX = std::min(FExtent.MinX, b.MinX);
            FExtent.MinY = std::min(FExtent.MinY, b.MinY);
            FExtent.MaxX = std::max(FExtent.MaxX, b.MaxX);
            FExtent.MaxY = std::max(FExtent.MaxY, b.MaxY);
        }
        const double w = FExtent.MaxX - FExtent.MinX, h = FExtent.MaxY - FExtent.MinY;
        FCell = std::max(
            {std::sqrt(w * h / static_cast<double>(boxes.size())), std::max(w, h) / MaxCellsAcross, 1e-12});
        FColumns = Cells(w);
        FRows = Cells(h);
        FCells.resize(static_cast<size_t>(FColumns) * static_cast<size_t>(FRows));
        for (size_t i = 0; i < boxes.size(); ++i) {
            const TPolygonBox& b = boxes[i];
            const int c0 = Column(b.MinX), c1 = Column(b.MaxX), r0 = Row(b.MinY), r1 = Row(b.MaxY);
            if ((c1 - c0 + 1) * (r1 - r0 + 1) > MaxCellsPerShape) {
                FEverywhere.push_back(i);
                continue;
            }
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    FCells[static_cast<size_t>(r) * FColumns + c].push_back(i);
        }
    }

    // Whether Test holds for any shape offered for P.
    template <class TTest> bool AnyAt(const TRealPoint& P, TTest Test) const {
        return !EachAt(P, [&](size_t i) { return !Test(i); });
    }

    // Visit(i) for each shape offered for P (each once) while it gives
    // true; false when a visit gave false.
    template <class TVisit> bool EachAt(const TRealPoint& P, TVisit Visit) const {
        if (!std::isfinite(P.X) || !std::isfinite(P.Y)) {
            for (size_t i = 0; i < FCount; ++i)
                if (!Visit(i)) return false;
            return true;
        }
        for (size_t i : FEverywhere)
            if (!Visit(i)) return false;
        if (FCells.empty() || P.X < FExtent.MinX || P.X > FExtent.MaxX || P.Y < FExtent.MinY ||
            P.Y > FExtent.MaxY)
            return true;
        for (size_t i : FCells[static_cast<size_t>(Row(P.Y)) * FColumns + Column(P.X)])
            if (!Visit(i)) return false;
        return true;
    }

  private:
    static constexpr double MaxCellsAcross = 4096;
    static constexpr int MaxCellsPerShape = 64;
    int Cells(double Length) const {
        return std::clamp(static_cast<int>(Length / FCell) + 1, 1, static_cast<int>(MaxCellsAcross) + 1);
    }
    int Column(double X) const {
        return std::clamp(static_cast<int>((X - FExtent.MinX) / FCell), 0, FColumns - 1);
    }
    int Row(double Y) const { return std::clamp(static_cast<int>((Y - FExtent.MinY) / FCell), 0, FRows - 1); }

    size_t FCount = 0;
    TPolygonBox FExtent;
    double FCell = 1;
    int FColumns = 0, FRows = 0;
    std::vector<std::vector<size_t>> FCells;
    std::vector<size_t> FEverywhere;
};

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
    AddShapes(Shapes, FCutAway);
}

void TBoardMaterial::AddSketchLoops(const TBoardOutlineObjectList& Shapes) {
    AddShapes(Shapes, FSketchLoops);
}

void TBoardMaterial::AddShapes(const TBoardOutlineObjectList& Shapes, std::vector<TShape>& To) {
    for (const std::vector<int>& loop : Loops(Shapes)) {
        TBoardOutlineObjectList elements; // borrows them
        for (int i : loop)
            elements.Add(Shapes.GetRecord(i));
        TShape s = ShapeOf(elements);
        if (s.Points.size() >= 3) To.push_back(std::move(s));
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
    std::vector<TShape> shapes;
    double holeSag = 0;
    for (std::vector<int>& loop : Loops(Holes)) {
        TBoardOutlineObjectList elements; // borrows them
        for (int i : loop)
            elements.Add(Holes.GetRecord(i));
        shapes.push_back(ShapeOf(elements));
        holeSag = std::max(holeSag, shapes.back().Sag);
        THole hole;
        hole.Elements = std::move(loop);
        hole.Centre = shapes.back().Centre;
        holes.push_back(std::move(hole));
    }
    if (!FHasBoard) return holes;
    // A hole lies inside a shape cut away only when its box, and so its
    // box's centre, lies inside the shape's box grown by the gap Inside
    // allows: only those shapes are asked.
    const TShapeGrid cutAway(FCutAway, [&](size_t i) { return FTolerance + FCutAway[i].Sag + holeSag; });
    // The sketch's loops a hole lies inside, or whose outline it crosses:
    // a crossed loop's box, grown by half the hole's size, holds the hole's
    // middle too.
    double holeReach = 0;
    for (const TShape& shape : shapes)
        if (!shape.Points.empty())
            holeReach = std::max({holeReach, (shape.MaxX - shape.MinX) / 2, (shape.MaxY - shape.MinY) / 2});
    const TShapeGrid sketchLoops(
        FSketchLoops, [&](size_t i) { return FTolerance + FSketchLoops[i].Sag + holeSag + holeReach; });
    for (size_t k = 0; k < shapes.size(); ++k) {
        const TShape& shape = shapes[k];
        if (shape.Points.size() < 3) continue;
        const TRealPoint middle{(shape.MinX + shape.MaxX) / 2, (shape.MinY + shape.MaxY) / 2};
        if (!MeetsBoard(shape))
            holes[k].Place = THolePlace::BesideBoard;
        else if (cutAway.AnyAt(middle, [&](size_t i) { return Inside(shape, FCutAway[i]); }) ||
                 InSketchCutAway(shape, middle, sketchLoops))
            holes[k].Place = THolePlace::InCutAway;
    }
    return holes;
}

int TBoardMaterial::SketchIslands() const {
    const TShapeGrid loops(FSketchLoops, [&](size_t i) { return FTolerance + 2 * FSketchLoops[i].Sag; });
    int islands = 0;
    for (size_t k = 0; k < FSketchLoops.size(); ++k) {
        const TShape& loop = FSketchLoops[k];
        const TRealPoint middle{(loop.MinX + loop.MaxX) / 2, (loop.MinY + loop.MaxY) / 2};
        int depth = 0;
        loops.EachAt(middle, [&](size_t i) {
            if (i != k && Inside(loop, FSketchLoops[i])) ++depth;
            return true;
        });
        if (depth % 2 == 1) ++islands;
    }
    return islands;
}

template <class TGrid>
bool TBoardMaterial::InSketchCutAway(const TShape& Hole, const TRealPoint& Middle, const TGrid& Loops) const {
    // Nested loops of the sketch alternate: inside one loop is cut away,
    // inside two an island of material, and so on. A hole that crosses a
    // loop's outline has material on one side of it.
    int depth = 0;
    const bool crossesNone = Loops.EachAt(Middle, [&](size_t i) {
        const TShape& loop = FSketchLoops[i];
        if (Inside(Hole, loop)) {
            ++depth;
            return true;
        }
        return !PolygonsMeet(loop.Points, Hole.Points);
    });
    return crossesNone && depth % 2 == 1;
}
