#pragma once
// Closed outline shapes as plane polygons, for judging where shapes lie
// against one another (inside, beside, crossing): the board shape, its
// cut-outs and holes. Arcs and circles are walked in chords.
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

} // namespace OutlinePolygons
