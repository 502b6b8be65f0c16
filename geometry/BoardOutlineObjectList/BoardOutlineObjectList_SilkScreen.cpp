// Loose silk-screen elements chained into lists of their own.

#include <memory>

#include "geometry/BoardOutlineObjectList.h"

namespace {

// Kinds that are a closed outline on their own.
bool ClosedOnItsOwn(TElementType e) {
    return (e >= etCircle && e <= etOctagonalPad) || e == etHole;
}

// An owning list with copies of aChain's elements appended to List.
void DeliverChain(const TBoardOutlineObjectList& aChain, bool aClosed, TOutlineLists& List) {
    auto out = std::make_shared<TBoardOutlineObjectList>();
    out->SetOwnsObjects(true);
    out->AddDataFromList(aChain);
    out->Closed = aClosed;
    List.Add(out);
}

} // namespace

void TBoardOutlineObjectList::CreateSilkScreenOutline(TOutlineLists& List, double tolerance) const {
    TBoardOutlineObjectList work;
    work.SetOwnsObjects(true);
    work.AddDataFromList(*this);
    while (work.Count() > 0) {
        TBoardOutlineObjectList chain;
        chain.SetOwnsObjects(true);
        const TOutlineObjectPtr start = work.ExtractAt(0);
        chain.Add(start);
        if (ClosedOnItsOwn(start->Element)) {
            DeliverChain(chain, true, List);
            continue;
        }
        // Grow the chain at its end, searching from the front after each match.
        bool closed = false;
        int i = 0;
        while (!closed && i < work.Count()) {
            const TOutlineObjectPtr next = work.GetRecord(i);
            if (ClosedOnItsOwn(next->Element) ||
                !MatchObjectAtEitherEnd(next, start, chain.Last(), tolerance, tolerance, closed)) {
                ++i;
                continue;
            }
            chain.Add(work.ExtractAt(i));
            i = 0;
        }
        // A chain that nothing continues is delivered open; the next chain
        // starts afresh.
        DeliverChain(chain, closed, List);
    }
}
