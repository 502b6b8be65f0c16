// Replacing the arcs, circles and ovals of outline lists by straight chords,
// so that the outlines can be handed to the integer polygon clipping.

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/BoardOutlineObjectList.h"

namespace {

// Strokes aElement (a working copy: the stroking may reverse and turn it) and
// moves its chords to the end of aTarget.
void AppendChordsOf(TOutlineObject& aElement, double aTol, double aSweepAngle,
                    TBoardOutlineObjectList& aTarget) {
    TOutlineLists chordLists;
    if (aElement.ArcObjectToListInObjectList(aTol, aSweepAngle, chordLists) < 0) return;
    // The chords themselves move over to aTarget.
    TBoardOutlineObjectList& chords = *chordLists[0];
    for (const auto& chord : chords)
        aTarget.Add(chord);
    chords.Clear();
}

} // namespace

bool TBoardOutlineObjectList::StrokeObjectLists(const TOutlineLists& aLists, double aTol) {
    bool result = true;
    for (const auto& list : aLists)
        if (!list->StrokeArcs(aTol)) result = false;
    return result;
}

bool TBoardOutlineObjectList::StrokeArcs(double aTol) {
    return StrokeArcsWithSweepAngle(aTol, 5);
}

void TBoardOutlineObjectList::ArcObjectToLines(int aIndex, double aTol, double aSweepAngle,
                                               TBoardOutlineObjectList& List) const {
    // The chords are made from a copy, so the element keeps its direction.
    const auto copy = TOutlineObject::CreateFromRecord(*GetRecord(aIndex));
    AppendChordsOf(*copy, aTol, aSweepAngle, List);
}

bool TBoardOutlineObjectList::StrokeArcsWithSweepAngle(double aTol, double aSweepAngle) {
    if (ContainsLinesOnly()) return true;
    if (!(aSweepAngle > 0) || !std::isfinite(aSweepAngle)) return false;

    // The elements of this list are only read here: when the chords do not
    // chain into a closed shape the list stays exactly as it was.
    TBoardOutlineObjectList stroked;
    stroked.SetOwnsObjects(true);
    stroked.AddListProperties(*this);
    for (int i = 0; i < Count(); ++i) {
        const auto& rec = GetRecord(i);
        if (rec->Element == etArc) {
            ArcObjectToLines(i, aTol, aSweepAngle, stroked);
        } else if (rec->IsCircleTest()) {
            const auto copy = TOutlineObject::CreateFromRecord(*rec);
            copy->StartAngle = 0;
            copy->EndAngle = 360;
            AppendChordsOf(*copy, aTol, aSweepAngle, stroked);
        } else if (rec->Element == etOval) {
            TOutlineLists polygons;
            rec->ElementToPolygon(aTol, polygons);
            if (polygons.Count() == 1) stroked.MoveObjectsFromList(*polygons[0]);
        } else {
            stroked.AddFromRecord(*rec);
        }
    }

    if (stroked.IsOneClosedChainAsItStands(aTol)) {
        // Shape building would hand back the very same chain as loop 0.
        Clear();
        AddListProperties(stroked);
        stroked.AssignLoopLabelForList(0);
        for (const auto& rec : stroked)
            Add(rec);
        stroked.Clear();
        CountLoops();
        return true;
    }
    TOutlineLists shapes;
    if (!stroked.CreateShapesWithErrorList(aTol, shapes)) return false;
    // An open chain that shape building dropped (any but the last) would be
    // lost: the list stays as it was.
    if (CountElementsinLists(shapes) != stroked.Count()) return false;
    Clear();
    MoveObjectsFromLists(shapes);
    return true;
}

bool TBoardOutlineObjectList::IsOneClosedChainAsItStands(double aTol) const {
    const int n = Count();
    if (n < 2) return false;
    for (const auto& rec : *this)
        if (rec->Element != etLine) return false;
    const TOutlineObject& first = *GetRecord(0);
    for (int k = 0; k < n; ++k) {
        const TOutlineObject& line = *GetRecord(k);
        const TOutlineObject& next = *GetRecord((k + 1) % n);
        if (line.X2 != next.X1 || line.Y2 != next.Y1) return false;
        if (k > 0 && k < n - 1 && PointsEqualExt(line.X2, line.Y2, first.X1, first.Y1, aTol))
            return false; // the chain would close early
    }
    return true;
}

// ---------------------------------------------------------------------------
// Stroking variants

void TBoardOutlineObjectList::StrokeArcsOnly(double aSweepAngle, double aTol) {
    TBoardOutlineObjectList stroked;
    stroked.SetOwnsObjects(true);
    for (int i = 0; i < Count(); ++i) {
        if (GetRecord(i)->Element == etArc)
            ArcObjectToLines(i, aTol, aSweepAngle, stroked);
        else
            stroked.AddFromRecord(*GetRecord(i));
    }
    Clear();
    AddDataFromList(stroked);
}

void TBoardOutlineObjectList::StrokeObjectListsWithSweepAngle(const TOutlineLists& aLists, double aTol,
                                                              double aSweepAngle) {
    for (const auto& list : aLists)
        list->StrokeArcsWithSweepAngle(aTol, aSweepAngle);
}

bool TBoardOutlineObjectList::StrokeObjectListsWithErrorLists(TOutlineLists& aLists, double aTol,
                                                              TOutlineLists& Errors) {
    std::vector<int> failed;
    for (int i = 0; i < aLists.Count(); ++i)
        if (!aLists[i]->StrokeArcs(aTol)) failed.push_back(i);
    for (auto it = failed.rbegin(); it != failed.rend(); ++it)
        Errors.Add(aLists.ExtractAt(*it));
    return failed.empty();
}
