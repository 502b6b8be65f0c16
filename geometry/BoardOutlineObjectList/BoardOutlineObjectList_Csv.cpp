// The list as a CSV file: one element a line.

#include <memory>

#include "geometry/BoardOutlineObjectList.h"
#include "platform/Classes.h"

void TBoardOutlineObjectList::LoadFromCsv(const TStringList& aList) {
    for (int i = 0; i < aList.Count(); ++i) {
        // Appended once its line has been read, so a bad line leaves no
        // half-filled element behind.
        auto element = std::make_shared<TOutlineObject>(etLine, 0, 0, 0, 0, 0, 0, 0, 0, 0, false);
        element->ElementFromCsvLine(aList[i]);
        Add(element);
    }
}

void TBoardOutlineObjectList::DumpToCsv(TStringList& List) const {
    for (const auto& element : *this)
        List.Add(element->DumpToCsvLine());
}
