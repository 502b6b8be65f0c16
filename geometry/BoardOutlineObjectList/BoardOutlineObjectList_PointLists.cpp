// Lists of points (one point per element, in its start) turned into chains.

#include <vector>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

namespace {

// Each element ends where the next one starts.
void ChainPoints(TBoardOutlineObjectList& aList) {
    for (int i = aList.Count() - 1; i >= 1; --i) {
        TOutlineObject& before = *aList.GetRecord(i - 1);
        const TOutlineObject& next = *aList.GetRecord(i);
        before.X2 = next.X1;
        before.Y2 = next.Y1;
    }
}

// Both coordinates equal after rounding to integers; False when a value is
// too large to round.
bool SameRoundedPoint(double xa, double ya, double xb, double yb) {
    try {
        return Round(xa) == Round(xb) && Round(ya) == Round(yb);
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

void TBoardOutlineObjectList::PointsToLines() {
    if (Count() == 0) return;
    ChainPoints(*this);
    Delete(Count() - 1);
}

void TBoardOutlineObjectList::SeEdgesToLines() {
    PointsToLines();
}

bool TBoardOutlineObjectList::PadsPourPointsToNormalList() {
    if (Count() == 0) return false;
    const double x0 = GetRecord(0)->X1, y0 = GetRecord(0)->Y1;
    // The point before an arc is where the arc starts: it leaves the list.
    std::vector<int> beforeArc;
    for (int i = 0; i + 1 < Count(); ++i)
        if (GetRecord(i + 1)->Element == etArc) beforeArc.push_back(i);
    for (auto it = beforeArc.rbegin(); it != beforeArc.rend(); ++it)
        ExtractAt(*it);
    ChainPoints(*this);
    if (Count() > 0 && SameRoundedPoint(Last()->X1, Last()->Y1, x0, y0)) Delete(Count() - 1);
    return false;
}
