// Holes sorted into one list per type, plating and size; hole lists and
// outlines compared.

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"

namespace {

// The type word of a group's name: the element's own word, "None" for none.
std::string HoleTypeWord(TIdfHoleType aType) {
    return aType == htIdfNONE ? "None" : IdfHoleTypeWord(aType);
}

// The test is inclusive: a difference of exactly aTol still counts as equal.
bool WithinTol(double a, double b, double aTol) {
    return std::fabs(a - b) <= aTol;
}

} // namespace

void TBoardOutlineObjectList::GroupHolesByTypeSizeAndPlating(TOutlineLists& aLists, TIdfHoleType aHoleType,
                                                             const std::string& aHoleSizeFormat) const {
    for (bool plated : {true, false}) {
        // The list made for each size text in this pass.
        std::map<std::string, TBoardOutlineObjectListPtr> bySize;
        for (const auto& e : *this) {
            if (e->Element != etCircle && e->Element != etHole) continue;
            if (e->IdfHoleType != aHoleType || e->Plated != plated) continue;
            const std::string size = FormatFloat(aHoleSizeFormat, e->Rad);
            // A size not seen yet in this pass gets a null entry here, which makes the block below
            // create, name and register its list.
            TBoardOutlineObjectListPtr& list = bySize[size];
            if (!list) {
                list = std::make_shared<TBoardOutlineObjectList>();
                list->SetOwnsObjects(true);
                list->ListName =
                    std::string(plated ? "Plated" : "NonPlated") + HoleTypeWord(aHoleType) + "_" + size;
                aLists.Add(list);
            }
            list->AddFromRecord(*e);
        }
    }
}

// Linear scan where the first match wins; -1 means none, also for an empty list.
int TBoardOutlineObjectList::GetIndexOfMatchingHoleCoords(const TOutlineObject& aObj, double aTol) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->CoordsMatch(aObj, aTol)) return i;
    return -1;
}

bool TBoardOutlineObjectList::CompareHoleRad(const TOutlineObject& aHole1, const TOutlineObject& aHole2,
                                             double aTol) {
    return CompareValue(aHole1.Rad, aHole2.Rad, aTol) == 0;
}

// One-directional: each hole of aList1 needs a partner in aList2, but extra holes in aList2 are
// ignored and one partner may serve several holes, so an empty aList1 always gives true.
bool TBoardOutlineObjectList::CompareListsOfHoles(const TBoardOutlineObjectList& aList1,
                                                  const TBoardOutlineObjectList& aList2, double aTol) {
    for (const auto& hole : aList1) {
        // Any partner at the same centre with the same radius: concentric
        // holes of other sizes do not hide it.
        bool found = false;
        for (const auto& other : aList2)
            if (other->CoordsMatch(*hole, aTol) && CompareHoleRad(*hole, *other, aTol)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

// Compares the bounding rectangles corner by corner and their centres, e.g. (0,0)-(10,5) and
// (0.01,0)-(10.01,5) match with aTol 0.02; the elements themselves are not compared.
bool TBoardOutlineObjectList::CompareListsSimple(const TBoardOutlineObjectList& aList1,
                                                 const TBoardOutlineObjectList& aList2, double aTol) {
    double xl1 = 0, yl1 = 0, xh1 = 0, yh1 = 0, xl2 = 0, yl2 = 0, xh2 = 0, yh2 = 0;
    aList1.GetBoundingRectangle(xl1, yl1, xh1, yh1);
    aList2.GetBoundingRectangle(xl2, yl2, xh2, yh2);
    return WithinTol((xl1 + xh1) / 2, (xl2 + xh2) / 2, aTol) &&
           WithinTol((yl1 + yh1) / 2, (yl2 + yh2) / 2, aTol) && WithinTol(xl1, xl2, aTol) &&
           WithinTol(yl1, yl2, aTol) && WithinTol(xh1, xh2, aTol) && WithinTol(yh1, yh2, aTol);
}
