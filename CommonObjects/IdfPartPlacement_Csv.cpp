// A placement as one comma-separated line, and the list as a file of them.
// Numbers are written and read with "." whatever the process's decimal
// separator, as in the other CSV files, so a file reads the same anywhere.
#include "CommonObjects/IdfPartPlacement.h"
#include "platform/SysUtils.h"
#include "utils/IdfStrUtils.h"

std::string TIdfPartPlacementObject::ObjectToCsvLine() const {
    TStringList items;
    for (const std::string* text : {&FDes, &FPackageName, &FComment, &FActualPart})
        items.Add(*text);
    for (double v : {FX, FY, FRotation, FHeight})
        items.Add(FloatToStrPoint(v));
    items.Add(BoolToTrueFalseStr(FTop));
    items.Add(FPartName);
    items.Add(FPartConfig);
    return items.CommaText();
}

void TIdfPartPlacementObject::ObjectFromCsvLine(const std::string& aCsvLine) {
    TStringList items;
    items.SetCommaText(aCsvLine);
    // Everything is read and converted before anything is stored.
    const bool top = StrToBool(items[8]);
    const double x = StrToFloatPoint(items[4]);
    const double y = StrToFloatPoint(items[5]);
    const double rotation = StrToFloatPoint(items[6]);
    const double height = StrToFloatPoint(items[7]);
    FDes = items[0];
    FPackageName = items[1];
    FComment = items[2];
    FActualPart = items[3];
    FX = x;
    FY = y;
    FRotation = rotation;
    FHeight = height;
    FTop = top;
    if (items.Count() > 9) FPartName = items[9];
    if (items.Count() > 10) FPartConfig = items[10];
}

void TIdfPartPlacementObjectList::SavePlaceListToCsvFile(const std::string& aFilename) const {
    TStringList lines;
    for (const auto& p : *this)
        lines.Add(p->ObjectToCsvLine());
    lines.SaveToFile(aFilename);
}

bool TIdfPartPlacementObjectList::PopulateFromCsvFile(const std::string& aFilename) {
    TStringList lines;
    lines.LoadFromFile(aFilename);
    int added = 0;
    for (const std::string& line : lines) {
        auto placement = std::make_shared<TIdfPartPlacementObject>();
        placement->ObjectFromCsvLine(line);
        Add(placement);
        ++added;
    }
    return added == lines.Count();
}
