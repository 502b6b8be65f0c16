#pragma once
// Closed outline shapes as plane polygons, for judging where shapes lie
// against one another (inside, beside, crossing): the board shape, its
// cut-outs and holes. Arcs and circles are walked in chords.
#include <algorithm>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "utils/MathUtils.h"

namespace OutlinePolygons {

// The points of one element from its first end to its second, arcs and
// circles in steps of at most a StepsPerTurn-th of a turn.
std::vector<TRealPoint> ElementPoints(const TOutlineObject& e, int StepsPerTurn);

// A closed shape as a polygon, walked element by element whichever way
// round each element is stored: the ends of its lines, and its arcs and
// circles in steps of at most a StepsPerTurn-th of a turn.
std::vector<TRealPoint> ShapePolygon(const TBoardOutlineObjectList& Shape, int StepsPerTurn = 16);

// The box around a polygon's points (all zero for no points).
struct TPolygonBox {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};
TPolygonBox PolygonBox(const std::vector<TRealPoint>& Poly);

// Whether P lies inside the polygon (a point on its edge either way).
bool InsidePolygon(const std::vector<TRealPoint>& Poly, const TRealPoint& P);

// Whether the segments ab and cd cross or touch.
bool SegmentsCross(const TRealPoint& a, const TRealPoint& b, const TRealPoint& c, const TRealPoint& d);

double PointSegmentDistance(const TRealPoint& p, const TRealPoint& a, const TRealPoint& b);

// The least distance from P to the closed polygon's outline.
double DistanceToOutline(const std::vector<TRealPoint>& Poly, const TRealPoint& P);

// Whether the closed polygons A and B share some of the plane: a point of B
// inside A, A's first point inside B, or their edges crossing or touching.
bool PolygonsMeet(const std::vector<TRealPoint>& A, const std::vector<TRealPoint>& B);

// A closed shape as a polygon fine enough to judge how it lies against
// others: arcs and circles in steps of a 64th of a turn, whose chords lie at
// most Sag inside them.
struct TMeetPolygon : TPolygonBox {
    std::vector<TRealPoint> Points;
    double Sag = 0; // how far its chords may lie from the outline
    size_t Edge(size_t i) const { return (i + 1) % Points.size(); }
    bool BoxMeets(const TRealPoint& a, const TRealPoint& b, double Gap) const {
        return std::max(a.X, b.X) >= MinX - Gap && std::min(a.X, b.X) <= MaxX + Gap &&
               std::max(a.Y, b.Y) >= MinY - Gap && std::min(a.Y, b.Y) <= MaxY + Gap;
    }
};
TMeetPolygon MeetPolygon(const TBoardOutlineObjectList& Shape);

} // namespace OutlinePolygons
