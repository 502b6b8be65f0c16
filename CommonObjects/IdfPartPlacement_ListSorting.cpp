// Sorting the list in natural text order (letters, then the number that
// follows, then the rest).
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

namespace {

// smPARTNAME uses only the file name of the resolved part, with its folder dropped. smNONE, and
// any value not listed, give an empty key.
std::string SortKey(const TIdfPartPlacementObject& p, TSortMethod aSortMethod) {
    switch (aSortMethod) {
    case smDESIGNATOR:
        return p.FDes;
    case smIDFPACKAGENAME:
        return p.FPackageName;
    case smIDFPARTNUMBER:
        return p.FComment;
    case smPARTNAME:
        return ExtractFileName(p.FActualPart);
    case smFOOTPRINT:
        return p.fFootprint;
    case smNONE:
        break;
    }
    return std::string();
}

} // namespace

bool TIdfPartPlacementObjectList::SortListAlphaNumeric(TSortMethod aSortMethod) {
    // smNONE leaves the order as it is; every path through this method returns true.
    if (aSortMethod == smNONE) return true;
    // This is an exchange sort: after pass i, position i holds the smallest key among positions i
    // to the end. Keys are rebuilt on each comparison. Equal keys can change order, e.g. B1, B2, A
    // becomes A, B2, B1.
    for (int i = 0; i < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j)
            if (NaturalCompareStr(SortKey(*Items(i), aSortMethod), SortKey(*Items(j), aSortMethod)) > 0)
                Exchange(i, j);
    return true;
}

bool TIdfPartPlacementObjectList::SortByDesignator() {
    return SortListAlphaNumeric(smDESIGNATOR);
}

bool TIdfPartPlacementObjectList::SortByPackageName() {
    return SortListAlphaNumeric(smIDFPACKAGENAME);
}

bool TIdfPartPlacementObjectList::SortByIdfPartNumber() {
    return SortListAlphaNumeric(smIDFPARTNUMBER);
}

bool TIdfPartPlacementObjectList::SortByPartName() {
    return SortListAlphaNumeric(smPARTNAME);
}

bool TIdfPartPlacementObjectList::SortByFootprint() {
    return SortListAlphaNumeric(smFOOTPRINT);
}

bool TIdfPartPlacementObjectList::SortBydesignatorComplex() {
    TStringList designators;
    // If adding a designator throws an Exception, the method returns false before any placement
    // has moved.
    try {
        for (const auto& p : *this)
            designators.Add(p->FDes);
    } catch (const Exception&) {
        return false;
    }
    NaturalSortStringList(designators);
    // Each designator, in sorted order, is moved to position i, so positions 0 to i end up in
    // natural designator order.
    for (int i = 0; i < designators.Count(); ++i)
        Move(GetIndexOfDes(designators[i]), i);
    return true;
}
