#pragma once

// The clipping layer: turns outline lists made of straight lines into the
// integer polygons of the Clipper library, runs a union or an intersection
// under the non-zero fill rule, and turns the resulting polygons back into
// closed outline lists.
//
// Coordinates are rounded to the integer grid with ties to even. A value that
// is not a number, that no 64-bit integer holds or that lies outside the range
// Clipper accepts is refused before Clipper sees it: the conversion raises,
// and the clipping calls answer False and leave the caller's lists untouched.

#include <cstdint>

#include <polyclipping/clipper.hpp>

#include "geometry/BoardOutlineObjectList.h"

// The largest coordinate magnitude Clipper accepts with 64-bit coordinates.
inline constexpr std::int64_t ClipperMaxCoordinate = ClipperLib::hiRange;

// One coordinate on the clipping grid: the nearest integer, ties to even.
// Raises EInvalidOp for NaN, infinities, values outside the 64-bit range and
// values beyond ClipperMaxCoordinate.
ClipperLib::cInt ClipperGridValue(double value);

// One point per element: its start point (X1, Y1) on the grid. Raises as
// ClipperGridValue; nothing is returned then.
ClipperLib::Path ListToPolygon(const TBoardOutlineObjectList& aList);

// Rebuilds one polygon as a new closed chain of lines in aList (which should
// be new and empty); False when the points do not chain into a closed list.
bool PolygonToList(const ClipperLib::Path& aPolygon, TBoardOutlineObjectList& aList);

// True when every list that is not empty holds lines only; empty lists pass.
bool ListsContainLinesOnly(const TOutlineLists& Lists);

// The polygon itself when Clipper's orientation test is False, else the
// polygon with its points reversed: afterwards it runs clockwise (y up).
ClipperLib::Path NormalisePolygonOrientation(const ClipperLib::Path& aPolygon);
void NormalisePolygonsOrientation(ClipperLib::Paths& aPolygons);

// Clips the subject polygons against the clip polygons, non-zero fill rule
// for both. A failure inside Clipper answers False.
bool ClipPolygons(const ClipperLib::Paths& subjects, const ClipperLib::Paths& clip,
                  ClipperLib::Paths& solution, ClipperLib::ClipType aClipType);

// Appends one new owning outline list per polygon to Lists; stops at the first
// polygon that does not chain into a closed list and answers False.
bool PolygonsToLists(const ClipperLib::Paths& solution, TOutlineLists& Lists);

// Clips the first list of Lists (the clip) against all the others (the
// subjects, their orientation normalised) and replaces the contents of Lists
// by the result lists, each carrying the list properties of the former first
// list. False, with Lists unchanged, when Lists is empty, a list holds
// anything but lines, a list cannot be converted to the grid, Clipper fails or
// a result polygon does not chain into a closed list.
bool ClipOutlineLists(TOutlineLists& Lists, ClipperLib::ClipType aClipType);
bool UnionOutlineLists(TOutlineLists& Lists);
bool IntersectOutlineLists(TOutlineLists& Lists);

// The clip polygon (the first list) and the subject polygons (the other
// lists that are not empty, their orientation normalised) of Lists. False,
// with both sets empty, when Lists is empty, a list holds anything but lines
// or a subject list cannot be put on the grid. A first list that cannot be put
// on the grid raises as ClipperGridValue.
bool ListsToClipAndSubjectPolygons(const TOutlineLists& Lists, ClipperLib::Paths& subjects,
                                   ClipperLib::Paths& clip);
// As ClipOutlineLists, but the result lists are appended to OutLists and the
// input lists keep their elements. False, with OutLists unchanged, when the
// polygons cannot be made, Clipper fails or a result polygon does not chain
// into a closed list. A first list that cannot be put on the grid raises.
bool ClipOutlineListsToLists(const TOutlineLists& Lists, ClipperLib::ClipType aClipType,
                             TOutlineLists& OutLists);
bool IntersectOutlineListsToLists(const TOutlineLists& Lists, TOutlineLists& OutLists);
