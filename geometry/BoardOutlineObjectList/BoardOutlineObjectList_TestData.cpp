// Source lines that rebuild outline lists in a test program.

#include "geometry/BoardOutlineObjectList.h"
#include "platform/SysUtils.h"
#include "utils/WinUtils.h"

// Writes a header with the list name and the width of element 0, then one test-data line per
// element in list order; the width header reads element 0, so the list must not be empty.
void TBoardOutlineObjectList::TestDataToStringList(bool aSimple, int aListIndex, TStringList& Slist) const {
    Slist.Add("// List Name : " + ListName);
    Slist.Add("// Width : " + FloatToStr(GetRecord(0)->WidthOrHeight));
    for (const TOutlineObjectPtr& obj : *this)
        Slist.Add(obj->ElementToTestDataLine(aSimple, aListIndex));
}

// The list index -1 goes to every element line, and the lines are only shown when aShow is set.
void TBoardOutlineObjectList::CreateTestDataSimple(bool aShow, bool aSimple) const {
    TStringList lines;
    TestDataToStringList(aSimple, -1, lines);
    if (aShow) ShowListAndOfferCopy(lines);
}

// Each list passes its own position in aLists as the list index, and the lines of all lists are
// gathered into one text.
void TBoardOutlineObjectList::CreateTestDataFromLists(const TOutlineLists& aLists) {
    TStringList lines;
    for (int i = 0; i < aLists.Count(); ++i)
        aLists[i]->TestDataToStringList(false, i, lines);
    ShowListAndOfferCopy(lines);
}
