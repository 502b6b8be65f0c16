/*
 * Moves outline lists to and from ClipperLib integer polygons and runs union or intersection on
 * them. Only line lists are accepted; each becomes a path of its start points rounded to the
 * integer grid, the first list acting as clip and the rest as subjects. The result paths come back
 * through PolygonToList, which adds lines with empty ends and lets PolygonPointsToNormalList fill
 * in the ends and close the chain. The in-place form converts every list before it touches the
 * caller's lists, and each result list takes over the list-level fields of the first input list.
 */
#include "geometry/Clipper4Connector.h"

#include <memory>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

cInt ClipperGridValue(double value) {
    const std::int64_t v = Round(value); // ties to even; raises for NaN and out of range
    // Values beyond ClipperMaxCoordinate in either direction are refused with EInvalidOp rather
    // than passed on to the clipper.
    if (v > ClipperMaxCoordinate || v < -ClipperMaxCoordinate)
        throw EInvalidOp("Coordinate outside allowed range");
    return v;
}

// One vertex per element, taken from its start point; the end point is not used, since in a closed
// chain it is the next element's start.
Path ListToPolygon(const TBoardOutlineObjectList& aList) {
    Path polygon;
    polygon.reserve(static_cast<size_t>(aList.Count()));
    for (const auto& rec : aList)
        polygon.emplace_back(ClipperGridValue(rec->X1), ClipperGridValue(rec->Y1));
    return polygon;
}

bool PolygonToList(const Path& aPolygon, TBoardOutlineObjectList& aList) {
    // Each vertex becomes a line whose end is left at (0,0) for now.
    for (const IntPoint& pt : aPolygon)
        aList.AddLine(static_cast<double>(pt.X), static_cast<double>(pt.Y), 0, 0);
    // The first point is appended again; a square of 4 points thus gives 5 lines, and with
    // tolerance 0 the fifth is deleted again as equal to the first.
    if (!aPolygon.empty())
        aList.AddLine(static_cast<double>(aPolygon.front().X), static_cast<double>(aPolygon.front().Y), 0, 0);
    return aList.PolygonPointsToNormalList(0);
}

bool ListsContainLinesOnly(const TOutlineLists& Lists) {
    for (const auto& list : Lists)
        if (list->Count() > 0 && !list->ContainsLinesOnly()) return false;
    return true;
}

Path NormalisePolygonOrientation(const Path& aPolygon) {
    Path result = aPolygon;
    // Reversed whenever ClipperLib::Orientation reports true, so every path returned has the
    // orientation Orientation reports as false.
    if (ClipperLib::Orientation(result)) ClipperLib::ReversePath(result);
    return result;
}

void NormalisePolygonsOrientation(Paths& aPolygons) {
    for (Path& polygon : aPolygons)
        if (ClipperLib::Orientation(polygon)) ClipperLib::ReversePath(polygon);
}

// Nonzero filling for both subject and clip; a clipper exception gives false with an empty
// solution.
bool ClipPolygons(const Paths& subjects, const Paths& clip, Paths& solution, ClipperLib::ClipType aClipType) {
    solution.clear();
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subjects, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        return clipper.Execute(aClipType, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    } catch (const ClipperLib::clipperException&) {
        solution.clear();
        return false;
    }
}

bool PolygonsToLists(const Paths& solution, TOutlineLists& Lists) {
    for (const Path& polygon : solution) {
        auto list = std::make_shared<TBoardOutlineObjectList>();
        list->SetOwnsObjects(true);
        if (!PolygonToList(polygon, *list)) return false;
        Lists.Add(list);
    }
    return true;
}

bool ClipOutlineLists(TOutlineLists& Lists, ClipperLib::ClipType aClipType) {
    if (Lists.Count() == 0) return false;
    // The first list's fields are saved now because Lists is cleared before the results take them
    // over.
    TBoardOutlineObjectList properties;
    properties.AddListProperties(*Lists[0]);
    if (!ListsContainLinesOnly(Lists)) return false;

    // Every list is converted before anything is changed, so that a list that
    // cannot be put on the grid leaves the caller's lists as they were.
    Paths clip;
    try {
        clip.push_back(ListToPolygon(*Lists[0]));
    } catch (const EMathError&) {
        // Only a failure on the clip list shows its elements; a failure among the subjects returns
        // quietly.
        Lists[0]->ShowOutlineObjects();
        return false;
    }
    Paths subjects;
    subjects.reserve(static_cast<size_t>(Lists.Count()));
    try {
        for (int i = 1; i < Lists.Count(); ++i)
            if (Lists[i]->Count() > 0) subjects.push_back(ListToPolygon(*Lists[i]));
    } catch (const EMathError&) {
        return false;
    }
    NormalisePolygonsOrientation(subjects);

    Paths solution;
    if (!ClipPolygons(subjects, clip, solution, aClipType)) return false;
    TOutlineLists results;
    if (!PolygonsToLists(solution, results)) return false;

    // Only from here on are the caller's lists replaced; every earlier failure returns with Lists
    // unchanged.
    Lists.Clear();
    for (const auto& result : results) {
        result->AddListProperties(properties);
        Lists.Add(result);
    }
    return true;
}

bool UnionOutlineLists(TOutlineLists& Lists) {
    return ClipOutlineLists(Lists, ClipperLib::ctUnion);
}

bool IntersectOutlineLists(TOutlineLists& Lists) {
    return ClipOutlineLists(Lists, ClipperLib::ctIntersection);
}

// Same split as ClipOutlineLists, except that an exception while converting the first list is not
// caught here.
bool ListsToClipAndSubjectPolygons(const TOutlineLists& Lists, Paths& subjects, Paths& clip) {
    subjects.clear();
    clip.clear();
    if (Lists.Count() == 0 || !ListsContainLinesOnly(Lists)) return false;
    Paths first{ListToPolygon(*Lists[0])};
    Paths others;
    try {
        for (int i = 1; i < Lists.Count(); ++i)
            if (Lists[i]->Count() > 0) others.push_back(ListToPolygon(*Lists[i]));
    } catch (const EMathError&) {
        return false;
    }
    NormalisePolygonsOrientation(others);
    clip = std::move(first);
    subjects = std::move(others);
    return true;
}

// Results are appended to OutLists without clearing it, and Lists itself is not changed.
bool ClipOutlineListsToLists(const TOutlineLists& Lists, ClipperLib::ClipType aClipType,
                             TOutlineLists& OutLists) {
    Paths subjects, clip;
    if (!ListsToClipAndSubjectPolygons(Lists, subjects, clip)) return false;
    Paths solution;
    if (!ClipPolygons(subjects, clip, solution, aClipType)) return false;
    TOutlineLists results;
    if (!PolygonsToLists(solution, results)) return false;
    for (const auto& result : results) {
        result->AddListProperties(*Lists[0]);
        OutLists.Add(result);
    }
    return true;
}

bool IntersectOutlineListsToLists(const TOutlineLists& Lists, TOutlineLists& OutLists) {
    return ClipOutlineListsToLists(Lists, ClipperLib::ctIntersection, OutLists);
}

// ---- rebuilding a closed chain from polygon points ----

bool TBoardOutlineObjectList::StartAndEndPointsEqualTest(double aTol) const {
    // Compares the start points of the first and the last element, so the list must not be empty.
    const auto& first = GetRecord(0);
    const auto& last = GetRecord(Count() - 1);
    return SameValue(first->X1, last->X1, aTol) && SameValue(first->Y1, last->Y1, aTol);
}

bool TBoardOutlineObjectList::PolygonPointsToNormalList(double aTol) {
    if (Count() == 0) return false;
    // Walking back, each element's end is set to the next element's start, which fills in the ends
    // PolygonToList left open.
    for (int i = Count() - 1; i >= 1; --i) {
        const auto& prev = GetRecord(i - 1);
        const auto& cur = GetRecord(i);
        prev->X2 = cur->X1;
        prev->Y2 = cur->Y1;
    }
    // A repeated closing point is dropped; otherwise the last element is closed onto the first
    // start.
    if (StartAndEndPointsEqualTest(aTol)) {
        Delete(Count() - 1);
    } else {
        const auto& first = GetRecord(0);
        const auto& last = GetRecord(Count() - 1);
        last->X2 = first->X1;
        last->Y2 = first->Y1;
    }
    for (const auto& rec : *this)
        if (rec->Element == etArc) rec->CalculateArcAnglesUsingEndPoints();

    if (IsOneClosedChainAsItStands(aTol)) {
        // Shape building would give back these very lines as the first shape.
        DeleteZeroLengthLines(0);
        return true;
    }
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTol, shapes)) return false;
    // Only the first shape is kept, with this list's name and body height.
    const auto& shape = shapes[0];
    shape->ListName = ListName;
    shape->BodyHeight = BodyHeight;
    shape->DeleteZeroLengthLines(0);
    Clear();
    if (shape->ContainsLinesOnly()) {
        // A copy of a line is the line itself: hand the lines over.
        MoveObjectsFromList(*shape);
        AddListProperties(*shape);
    } else {
        AddFromList(*shape);
    }
    return true;
}
