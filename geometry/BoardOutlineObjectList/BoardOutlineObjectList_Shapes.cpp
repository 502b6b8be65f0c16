// Shape building: chaining loose elements end to start into closed shapes,
// closing the small gaps between them, and the length and gap measures.

#include <cmath>
#include <memory>
#include <string>

#include "geometry/BoardOutlineObjectList.h"
#include "geometry/GeometryMath.h"
#include "platform/Exceptions.h"
#include "platform/Prompts.h"
#include "platform/SysUtils.h"
#include "utils/MathUtils.h"

namespace {

// Kinds that form a shape of their own: circle up to hole.
bool ClosesOnItsOwn(TElementType e) {
    return e >= etCircle && e <= etHole;
}

// |dx| <= t and |dy| <= t with plain comparisons (t = 0: exact equality).
// A floating-point error of the subtraction is shown and answers False.
bool PlainGapTest(double xa, double ya, double xb, double yb, double t) {
    try {
        const double dx = CheckedSubtract(xa, xb);
        const double dy = CheckedSubtract(ya, yb);
        if (std::isnan(dx) || std::isnan(dy)) throw EInvalidOp("Invalid floating point operation");
        return std::fabs(dx) <= t && std::fabs(dy) <= t;
    } catch (const Exception&) {
        Prompts().ShowMessage(FloatToStr(xa) + " " + FloatToStr(xb));
        return false;
    }
}

// The end of a and the start of b equal under the default epsilon.
bool EndMeetsStartExactly(const TOutlineObject& a, const TOutlineObject& b) {
    return TBoardOutlineObjectList::PointsEqualExt(a.X2, a.Y2, b.X1, b.Y1, 0);
}

// One attach try of the chaining step: N's start (or, reversing N, its end)
// to C's end within u, then the gap closed.
bool AttachWithTolerance(const TOutlineObjectPtr& N, const TOutlineObjectPtr& C, double u) {
    if (TBoardOutlineObjectList::PointsEqualExt(N->X1, N->Y1, C->X2, C->Y2, u)) {
        // already pointing the right way
    } else if (TBoardOutlineObjectList::PointsEqualExt(N->X2, N->Y2, C->X2, C->Y2, u)) {
        N->SwapPoints();
    } else {
        return false;
    }
    if (EndMeetsStartExactly(*C, *N)) return true;
    return TBoardOutlineObjectList::CloseGapBetweenElements(N, C, u);
}

// The length measure of one element: a line's length, an arc's chord, any
// other kind the previous value.
void ElementLengthMeasure(const TOutlineObject& o, double& v) {
    if (o.Element == etLine)
        v = o.CalcLineLength();
    else if (o.Element == etArc)
        v = DistanceBetweenPoints(o.X1, o.Y1, o.X2, o.Y2);
}

} // namespace

bool TBoardOutlineObjectList::PointEqual(double p1, double P2, double aTol) {
    return SameValue(p1, P2, aTol);
}

bool TBoardOutlineObjectList::PointsEqualExt(double X1, double Y1, double X2, double Y2, double aTol) {
    return PointEqual(X1, X2, aTol) && PointEqual(Y1, Y2, aTol);
}

double TBoardOutlineObjectList::CalcCenterToCenterForTwoArcs(int i1, int i2) const {
    const TOutlineObject& a = *GetRecord(i1);
    const TOutlineObject& b = *GetRecord(i2);
    return DistanceBetweenPoints(a.xc, a.yc, b.xc, b.yc);
}

bool TBoardOutlineObjectList::ArcTouchTest(int i1, int i2, double aTolerance) const {
    return SameValue(CalcCenterToCenterForTwoArcs(i1, i2), GetRecord(i1)->Rad + GetRecord(i2)->Rad,
                     aTolerance);
}

bool TBoardOutlineObjectList::CloseGapBetweenAdjacentElements(int i1, int i2, double aTolerance,
                                                              TBoardOutlineObjectList& aList) {
    const double t = aTolerance;
    TOutlineObjectPtr E1 = aList.GetRecord(i1);
    TOutlineObjectPtr E2 = aList.GetRecord(i2);

    if (PlainGapTest(E1->X2, E1->Y2, E2->X1, E2->Y1, 0)) return true;

    bool ok = false;
    if (!PlainGapTest(E1->X2, E1->Y2, E2->X1, E2->Y1, t)) {
        // Beyond the tolerance only two arcs can still be joined.
        if (E1->Element == etArc && E2->Element == etArc)
            ok = aList.JoinArcsAtIntersectionPointExt(i1, i2, t, false);
    } else if (E1->Element == etLine && E2->Element == etLine) {
        E2->X1 = E1->X2;
        E2->Y1 = E1->Y2;
        ok = true;
    } else if (E1->Element == etArc && E2->Element == etLine) {
        E2->X1 = E1->X2;
        E2->Y1 = E1->Y2;
        ok = true;
    } else if (E1->Element == etLine && E2->Element == etArc) {
        E1->X2 = E2->X1;
        E1->Y2 = E2->Y1;
        ok = true;
    } else if (E1->Element == etArc && E2->Element == etArc) {
        // Grow the first arc until the two circles meet; stop when the gap is
        // beyond the tolerance or the radius no longer changes.
        bool failed = false;
        for (;;) {
            const double d = aList.CalcCenterToCenterForTwoArcs(i1, i2);
            const double g = d - (E1->Rad + E2->Rad);
            if (!(g > 0)) break;
            if (g > t) {
                E1->Comment = "Arcs do not intersect : " + FloatToStr(E1->xc) + "," + FloatToStr(E1->yc) +
                              " | " + FloatToStr(E2->xc) + "," + FloatToStr(E2->yc);
                failed = true;
                break;
            }
            const double grown = E1->Rad + g;
            if (grown == E1->Rad) break;
            E1->Rad = grown;
            E1->CalculateArcEndPointsUsingAngles();
        }
        if (!failed) {
            if (aList.ArcTouchTest(i1, i2, t)) {
                ok = aList.JoinArcsAtIntersectionPointExt(i1, i2, t, true);
            } else {
                aList.JoinArcsAtIntersectionPointExt(i1, i2, t, false);
                ok = true;
            }
        }
    }

    if (!ok) return false;
    return PlainGapTest(E1->X2, E1->Y2, E2->X1, E2->Y1, 10.0);
}

bool TBoardOutlineObjectList::CloseGapBetweenElements(const TOutlineObjectPtr& aNextRec,
                                                      const TOutlineObjectPtr& aRec, double aTolerance) {
    if (EndMeetsStartExactly(*aRec, *aNextRec)) return true;
    // A temporary list that refers to the two real elements.
    TBoardOutlineObjectList pair;
    pair.Add(aRec);
    pair.Add(aNextRec);
    const bool ok = CloseGapBetweenAdjacentElements(0, 1, aTolerance, pair);
    pair.Extract(aRec);
    pair.Extract(aNextRec);
    return ok;
}

bool TBoardOutlineObjectList::MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(
    const TOutlineObjectPtr& aNextRec, const TOutlineObjectPtr& aRec, const TOutlineObjectPtr& aStartObject,
    double aTolerance, bool& LoopClosed) {
    const double t = aTolerance;
    const TOutlineObjectPtr& N = aNextRec;
    const TOutlineObjectPtr& C = aRec;
    const TOutlineObjectPtr& S = aStartObject;
    LoopClosed = false;

    bool attached = AttachWithTolerance(N, C, t);
    if (!attached && N->Element == etArc && C->Element == etArc) {
        // Two arcs whose circles touch within ten times the tolerance get a
        // second try with that wider tolerance.
        TBoardOutlineObjectList copies;
        copies.SetOwnsObjects(true);
        copies.AddFromRecord(*C);
        copies.AddFromRecord(*N);
        if (copies.ArcTouchTest(0, 1, 10 * t)) attached = AttachWithTolerance(N, C, 10 * t);
    }
    if (!attached) return false;

    if (PointsEqualExt(N->X2, N->Y2, S->X1, S->Y1, t)) {
        LoopClosed = true;
        if (EndMeetsStartExactly(*N, *S)) return true;
        return CloseGapBetweenElements(S, N, t);
    }
    return true;
}

bool TBoardOutlineObjectList::FindEndMatchedElements(TOutlineObjectPtr aCurrentObject, double aTolerance,
                                                     TBoardOutlineObjectList& tmpList,
                                                     TBoardOutlineObjectList& ThisShape) {
    bool LoopClosed = false;
    int i = 0;
    while (i < tmpList.Count() && !LoopClosed) {
        TOutlineObjectPtr N = tmpList.GetRecord(i);
        if (ClosesOnItsOwn(N->Element)) {
            // Circles, holes, pads and texts are shapes of their own.
            ++i;
            continue;
        }
        const bool ok = MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(
            N, aCurrentObject, ThisShape.GetRecord(0), aTolerance, LoopClosed);
        if (ok || LoopClosed) {
            // Also when the closing join failed the element stays with its shape.
            AddThenRemoveObject(N, ThisShape, tmpList);
            if (!LoopClosed) {
                aCurrentObject = N;
                i = 0;
            }
        } else {
            ++i;
        }
    }
    return LoopClosed;
}

bool TBoardOutlineObjectList::CreateShapesWithErrorList(double aTolerance, TOutlineLists& Lists) const {
    auto work = std::make_unique<TBoardOutlineObjectList>();
    work->SetOwnsObjects(true);
    work->AddFromList(*this);
    if (work->Count() == 0) return false;

    int appended = 0;
    TBoardOutlineObjectListPtr lastChain;
    bool lastClosed = true;
    while (work->Count() > 0) {
        if (ClosesOnItsOwn(work->GetRecord(0)->Element)) {
            // A run of elements that close on their own (a hole list) each
            // becomes a one-element shape; the run leaves the work list in one
            // step instead of one removal from its front per element.
            int k = 0;
            while (k < work->Count() && ClosesOnItsOwn(work->GetRecord(k)->Element)) {
                auto shape = std::make_shared<TBoardOutlineObjectList>();
                shape->SetOwnsObjects(true);
                shape->AddListProperties(*this);
                shape->Add(work->GetRecord(k));
                shape->Closed = true;
                Lists.Add(shape);
                ++appended;
                lastChain = shape;
                lastClosed = true;
                ++k;
            }
            auto rest = std::make_unique<TBoardOutlineObjectList>();
            rest->SetOwnsObjects(true);
            for (int i = k; i < work->Count(); ++i)
                rest->Add(work->GetRecord(i));
            work = std::move(rest);
            continue;
        }

        auto shape = std::make_shared<TBoardOutlineObjectList>();
        shape->SetOwnsObjects(true);
        shape->AddListProperties(*this);
        TOutlineObjectPtr current = work->GetRecord(0);
        AddThenRemoveObject(current, *shape, *work);
        const bool closed = FindEndMatchedElements(current, aTolerance, *work, *shape);
        if (closed) {
            shape->Closed = true;
            Lists.Add(shape);
            ++appended;
        }
        lastChain = shape;
        lastClosed = closed;
    }

    // Judged by what this call appended, not by what Lists held before.
    const bool result = appended > 0;
    if (!lastClosed && appended > 0 && lastChain->Count() > 0) {
        lastChain->ListName = GapErrorsListName;
        lastChain->Closed = false;
        Lists.Add(lastChain);
    }
    return result;
}

bool TBoardOutlineObjectList::MakeIdfShapes(double aTol) {
    TOutlineLists shapes;
    shapes.SetOwnsObjects(true);
    if (!CreateShapesWithErrorList(aTol, shapes)) return false;
    // Shape building keeps only the last open chain: with another one the
    // list stays as it was rather than lose it.
    if (CountElementsinLists(shapes) != Count()) return false;
    Clear();
    MoveObjectsFromLists(shapes);
    return true;
}

bool TBoardOutlineObjectList::MakeShapeExt(double aTol) {
    TOutlineLists shapes;
    shapes.SetOwnsObjects(true);
    if (!CreateShapesWithErrorList(aTol, shapes)) return false;
    TBoardOutlineObjectList& first = *shapes[0];
    Clear();
    MoveObjectsFromList(first);
    AddListProperties(first);
    AssignLoopLabelForList(0);
    return true;
}

void TBoardOutlineObjectList::GetMinLengthLine(double& length, int& index) const {
    length = 2147483647.0;
    double v = 0;
    for (int i = 0; i < Count(); ++i) {
        ElementLengthMeasure(*GetRecord(i), v);
        if (v < length) {
            length = v;
            index = i;
        }
    }
}

void TBoardOutlineObjectList::GetMaxGap(double& Gap, int& index) const {
    Gap = 0;
    if (!ContainsLinesAndArcsOnly()) return;
    for (int i = 0; i + 1 < Count(); ++i) {
        const TOutlineObject& a = *GetRecord(i);
        const TOutlineObject& b = *GetRecord(i + 1);
        const double g = DistanceBetweenPoints(a.X2, a.Y2, b.X1, b.Y1);
        if (g > Gap) {
            Gap = g;
            index = i;
        }
    }
}

double TBoardOutlineObjectList::GetAverageLength() const {
    if (Count() == 0) return 0;
    double v = 0;
    double sum = 0;
    for (int i = 0; i < Count(); ++i) {
        ElementLengthMeasure(*GetRecord(i), v);
        sum += v;
    }
    return sum / Count();
}
