// Older and alternative ways of chaining loose elements into loops: separate
// chaining and closing tolerances without gap closing, gap closing by moving
// start points, chains kept whether they close or not, and Protel ASCII data.
// Loops here refer to the same elements as the lists they came from (shared
// elements, no copies, unless a member says it copies).

#include <cmath>
#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// |dx| <= t and |dy| <= t (False when either is not a number).
bool Within(double xa, double ya, double xb, double yb, double t) {
    // This is a square box test, not a distance test: (0,0) and (0.1,0.1) match at t=0.1 even
    // though they are about 0.141 apart.
    return std::fabs(xa - xb) <= t && std::fabs(ya - yb) <= t;
}

// Kinds that close a loop alone in CreateLoops: circle to octagonal pad, hole
// to sphere (a text is chained like a line).
bool ClosesAloneInLoops(TElementType e) {
    return (e >= etCircle && e <= etOctagonalPad) || (e >= etHole && e <= etSphere);
}

// Kinds that close a shape alone in CreateShapes: circle to hole.
bool ClosesAloneInShapes(TElementType e) {
    return e >= etCircle && e <= etHole;
}

// With owns false, the loop only refers to elements that still belong to the list they were taken
// from.
TBoardOutlineObjectListPtr NewLoop(bool owns) {
    auto l = std::make_shared<TBoardOutlineObjectList>();
    l->SetOwnsObjects(owns);
    return l;
}

} // namespace

// ---------------------------------------------------------------------------
// Chaining steps

bool TBoardOutlineObjectList::MatchObjectAtEitherEnd(const TOutlineObjectPtr& NextRec,
                                                     const TOutlineObjectPtr& StartRec,
                                                     const TOutlineObjectPtr& Rec, double tolerance,
                                                     double closetolerance, bool& LoopClosed) {
    // The closing point is StartRec's first point; the rest is done by
    // MatchObjectAtEitherEndAndClose.
    return MatchObjectAtEitherEndAndClose(NextRec, Rec, StartRec->X1, StartRec->Y1, tolerance, closetolerance,
                                          LoopClosed);
}

bool TBoardOutlineObjectList::MatchObjectAtEitherEndAndClose(const TOutlineObjectPtr& NextRec,
                                                             const TOutlineObjectPtr& Rec, double StartX,
                                                             double StartY, double tolerance,
                                                             double closetolerance, bool& LoopClosed) {
    // LoopClosed is reset first, so a false return never reports a closed loop.
    LoopClosed = false;
    if (!Within(NextRec->X1, NextRec->Y1, Rec->X2, Rec->Y2, tolerance)) {
        // When only NextRec's end meets Rec's end, SwapPoints reverses NextRec in place so it runs
        // on from Rec. For example, Rec ends at (10,0) and NextRec (10,5)->(10,0) becomes
        // (10,0)->(10,5).
        if (!Within(NextRec->X2, NextRec->Y2, Rec->X2, Rec->Y2, tolerance)) return false;
        NextRec->SwapPoints();
    }
    // The closing test uses closetolerance on NextRec's end after any swap, compared against the
    // chain's start point.
    if (Within(NextRec->X2, NextRec->Y2, StartX, StartY, closetolerance)) LoopClosed = true;
    return true;
}

bool TBoardOutlineObjectList::MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(
    const TOutlineObjectPtr& aNextRec, const TOutlineObjectPtr& aRec, double aStartX, double aStartY,
    double aTolerance, double aClosetolerance, bool& LoopClosed) {
    LoopClosed = false;
    if (!PointsEqualExt(aNextRec->X1, aNextRec->Y1, aRec->X2, aRec->Y2, aTolerance)) {
        if (!PointsEqualExt(aNextRec->X2, aNextRec->Y2, aRec->X2, aRec->Y2, aTolerance)) return false;
        aNextRec->SwapPoints();
    }
    // A gap that is not exactly zero must be closed by CloseGapBetweenElements, or the match
    // fails. Any swap done just before this is kept even when the match fails.
    if (!PointsEqualExt(aRec->X2, aRec->Y2, aNextRec->X1, aNextRec->Y1, 0) &&
        !CloseGapBetweenElements(aNextRec, aRec, aTolerance))
        return false;
    // On closing, the gap is also mended between this list's own last and first elements; the
    // result of that call is not checked.
    if (PointsEqualExt(aNextRec->X2, aNextRec->Y2, aStartX, aStartY, aClosetolerance)) {
        if (!IsEmpty()) {
            const TOutlineObjectPtr& first = GetRecord(0);
            const TOutlineObjectPtr& last = GetRecord(Count() - 1);
            if (!PointsEqualExt(last->X2, last->Y2, first->X1, first->Y1, 0))
                CloseGapBetweenElements(first, last, aClosetolerance);
        }
        LoopClosed = true;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Loops with separate chaining and closing tolerances

bool TBoardOutlineObjectList::CreateLoops(TBoardOutlineObjectList& theList, double tolerance,
                                          double closetolerance, TOutlineLists& Temp_List) {
    // Marks where this call's loops begin in Temp_List, so the rollback below removes only those
    // loops and leaves earlier ones.
    const int firstOfThisCall = Temp_List.Count();
    while (!theList.IsEmpty()) {
        auto loop = NewLoop(false);
        const TOutlineObjectPtr start = theList.ExtractAt(0);
        loop->Add(start);
        bool closed = ClosesAloneInLoops(start->Element);
        const double sx = start->X1, sy = start->Y1;
        TOutlineObjectPtr current = start;
        int i = 0;
        // After each attach the scan restarts at 0, because the chain's new end may match an
        // element that was passed over earlier.
        while (!closed && i < theList.Count()) {
            const TOutlineObjectPtr next = theList.GetRecord(i);
            bool loopClosed = false;
            if (MatchObjectAtEitherEndAndClose(next, current, sx, sy, tolerance, closetolerance,
                                               loopClosed)) {
                loop->Add(theList.ExtractAt(i));
                current = next;
                closed = loopClosed;
                i = 0;
            } else {
                ++i;
            }
        }
        if (!closed) {
            // Every element taken by this call goes back to the front, the
            // open loop's first, then the loops made before it.
            for (int k = loop->Count() - 1; k >= 0; --k)
                Insert(0, loop->ExtractAt(k));
            for (int l = Temp_List.Count() - 1; l >= firstOfThisCall; --l) {
                TBoardOutlineObjectList& made = *Temp_List[l];
                for (int k = made.Count() - 1; k >= 0; --k)
                    Insert(0, made.ExtractAt(k));
                Temp_List.Delete(l);
            }
            return false;
        }
        Temp_List.Add(loop);
    }
    // With an empty theList this reports whether Temp_List already held loops from before.
    return Temp_List.Count() > 0;
}

// ListName is copied even when CreateLoops then fails. On success the loops are appended outer
// first, and CountLoops runs after that.
bool TBoardOutlineObjectList::MakeListWithTolerance(TBoardOutlineObjectList& theList, double tolerance,
                                                    double closetolerance) {
    ListName = theList.ListName;
    TOutlineLists loops;
    if (!CreateLoops(theList, tolerance, closetolerance, loops)) return false;
    AppendLoopsOuterFirst(loops);
    CountLoops();
    return true;
}

// Shapes are chained from a private owning work list, so the shapes refer to work's elements. The
// first shape appended takes this list's name.
bool TBoardOutlineObjectList::CreateShapes(double aTolerance, double aClosetolerance,
                                           TOutlineLists& Lists) const {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddDataFromList(*this);
    auto append = [&](const TBoardOutlineObjectListPtr& shape) {
        if (Lists.IsEmpty()) shape->ListName = ListName;
        Lists.Add(shape);
    };
    while (!work.IsEmpty()) {
        auto shape = NewLoop(false);
        const TOutlineObjectPtr start = work.ExtractAt(0);
        shape->Add(start);
        // Elements that close alone form a one-element shape and are never chained into another
        // shape.
        if (ClosesAloneInShapes(start->Element)) {
            append(shape);
            continue;
        }
        bool closed = false;
        TOutlineObjectPtr current = start;
        int i = 0;
        while (!closed && i < work.Count()) {
            const TOutlineObjectPtr next = work.GetRecord(i);
            if (!ClosesAloneInShapes(next->Element) &&
                MatchObjectAtEitherEndAndClose(next, current, start->X1, start->Y1, aTolerance,
                                               aClosetolerance, closed)) {
                shape->Add(work.ExtractAt(i));
                current = next;
                i = 0;
            } else {
                ++i;
            }
        }
        // The first open chain stops everything with false; shapes already appended stay in Lists.
        // An empty list also gives false.
        if (!closed) return false;
        append(shape);
    }
    return !Lists.IsEmpty();
}

// ---------------------------------------------------------------------------
// Gap closing by moving start points

void TBoardOutlineObjectList::CloseGapsForShape() {
    // Each start point is moved onto the previous element's end, and the first start onto the last
    // end, so the ends stay fixed. For example, A ends at (10,0) and B starts at (10.02,0), so B
    // now starts at (10,0).
    if (Count() < 2) return;
    for (int i = 1; i < Count(); ++i) {
        GetRecord(i)->X1 = GetRecord(i - 1)->X2;
        GetRecord(i)->Y1 = GetRecord(i - 1)->Y2;
    }
    GetRecord(0)->X1 = GetRecord(Count() - 1)->X2;
    GetRecord(0)->Y1 = GetRecord(Count() - 1)->Y2;
}

// A list whose first element is text is left as it is and reported as done.
bool TBoardOutlineObjectList::CloseGapsSimple(double aTolerance) {
    if (!IsEmpty() && GetRecord(0)->Element == etText) return true;
    TOutlineLists shapes;
    if (!CreateShapes(aTolerance, aTolerance, shapes)) return false;
    Clear();
    for (const TBoardOutlineObjectListPtr& shape : shapes) {
        shape->CloseGapsForShape();
        AddDataFromList(*shape);
    }
    return MakeListWithTolerance(*this, aTolerance, aTolerance);
}

// Each chain owns its elements, takes this list's properties, and is kept whether or not it
// closes. The result is false only when this list was empty.
bool TBoardOutlineObjectList::CreateListsOfEndMatchingElements(double aTolerance,
                                                               TOutlineLists& Lists) const {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddFromList(*this);
    while (!work.IsEmpty()) {
        auto chain = NewLoop(true);
        chain->AddListProperties(*this);
        const TOutlineObjectPtr start = work.GetRecord(0);
        AddThenRemoveObject(start, *chain, work);
        // Elements that close alone stay as one-element chains; every other element gets
        // end-matched partners searched for in work.
        if (!ClosesAloneInShapes(start->Element)) FindEndMatchedElements(start, aTolerance, work, *chain);
        Lists.Add(chain);
    }
    return !Lists.IsEmpty();
}

// The list's contents are replaced by the chains' elements in chain order; the result is false
// only for an empty list.
bool TBoardOutlineObjectList::CloseGapsIgnoreShapes(double aTolerance) {
    TOutlineLists chains;
    if (!CreateListsOfEndMatchingElements(aTolerance, chains)) return false;
    Clear();
    MoveObjectsFromLists(chains);
    return true;
}

// ---------------------------------------------------------------------------
// Single shapes

bool TBoardOutlineObjectList::MakeShape(double aTol) {
    // Succeeds only when exactly one shape holds every element; otherwise the list is unchanged.
    // The contents are then replaced in chain order and direction.
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTol, shapes) || shapes.Count() != 1) return false;
    if (shapes[0]->Count() != Count()) return false;
    Clear();
    for (const TOutlineObjectPtr& o : *shapes[0])
        Add(o);
    return true;
}

// A failure does not stop the loop, so every list is still tried.
bool TBoardOutlineObjectList::MakeShapeForLists(double aTol, const TOutlineLists& aLists) {
    bool result = true;
    for (const TBoardOutlineObjectListPtr& l : aLists)
        if (!l->MakeShape(aTol)) result = false;
    return result;
}

bool TBoardOutlineObjectList::MakeListExt(double aTolerance) {
    TOutlineLists shapes;
    if (!CreateShapesWithErrorList(aTolerance, shapes)) return false;
    Clear();
    if (shapes.IsEmpty()) return true;
    AddListProperties(*shapes[0]);
    for (int k = 0; k < shapes.Count(); ++k) {
        if (shapes[k]->IsGapErrorList()) continue;
        for (const TOutlineObjectPtr& o : *shapes[k]) {
            const int i = AddFromRecord(*o);
            // LoopLabel is the shape's index in shapes, counting skipped gap-error lists, so
            // labels can skip numbers. For example, shapes [outline, gap errors, hole] give labels
            // 0 and 2.
            GetRecord(i)->LoopLabel = k;
        }
    }
    return true;
}

// Entries whose object is not a TBoardOutlineObjectList are skipped, and one failure does not stop
// the others.
bool TBoardOutlineObjectList::MakeIdfShapesFromStringList(const TStringList& aLists, double aTol) {
    bool result = true;
    for (int i = 0; i < aLists.Count(); ++i) {
        const auto list = aLists.ObjectAs<TBoardOutlineObjectList>(i);
        if (list && !list->MakeIdfShapes(aTol)) result = false;
    }
    return result;
}

// Elements are extracted from theList until it is empty. Every chain is kept, open or closed, and
// only the closed ones are counted in the result.
int TBoardOutlineObjectList::MakeListForProtelAscii(TObjectList<TOutlineObject>& theList, double tolerance) {
    TOutlineLists chains;
    int closedCount = 0;
    while (!theList.IsEmpty()) {
        auto chain = NewLoop(false);
        const TOutlineObjectPtr start = theList.ExtractAt(0);
        chain->Add(start);
        const double sx = start->X1, sy = start->Y1;
        TOutlineObjectPtr current = start;
        bool closed = false;
        int i = 0;
        while (!closed && i < theList.Count()) {
            const TOutlineObjectPtr next = theList[i];
            bool attached = true;
            // One tolerance serves both attaching and closing here, and a reversed element is
            // flipped with SwapPoints before it is attached.
            if (!Within(next->X1, next->Y1, current->X2, current->Y2, tolerance)) {
                if (Within(next->X2, next->Y2, current->X2, current->Y2, tolerance))
                    next->SwapPoints();
                else
                    attached = false;
            }
            if (!attached) {
                ++i;
                continue;
            }
            chain->Add(theList.ExtractAt(i));
            current = next;
            i = 0;
            // Closing is checked on the end of the element just attached, against the chain's
            // first start point.
            if (Within(next->X2, next->Y2, sx, sy, tolerance)) {
                closed = true;
                ++closedCount;
            }
        }
        chains.Add(chain);
    }
    AppendLoopsOuterFirst(chains);
    return closedCount;
}
