// Splitting an outline list into groups of elements or shapes, and
// regrouping lists of lists by layer, colour, net, loop label or body.

#include <memory>

#include "geometry/BoardOutlineObjectList.h"

namespace {

std::shared_ptr<TBoardOutlineObjectList> NewOwningList() {
    auto list = std::make_shared<TBoardOutlineObjectList>();
    list->SetOwnsObjects(true);
    return list;
}

} // namespace

bool TBoardOutlineObjectList::GroupByLoopLabel(TOutlineLists& aLists) {
    CountLoops();
    int copied = 0;
    for (int label = 0; label < NumLoops; ++label) {
        auto loop = NewOwningList();
        if (!GetLoopByIndex(label, *loop)) continue;
        copied += loop->Count();
        aLists.Add(loop);
    }
    return Count() > 0 && copied == Count();
}
