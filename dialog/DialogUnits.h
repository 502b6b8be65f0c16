#pragma once
// The import dialog's length unit: every length typed into the dialog (default
// height, heights grid, copper and board thickness, hole-filter size) is in
// this unit. The unit is chosen by the index of the "Units" combo box.
#include <string>

#include "utils/MathUtils.h"

struct TDialogUnit {
    TUnitsType Units = utMM;
    int Precision = 3;
    std::string Label = "mm";
};

// Index of the units combo box: 0 "Millimeter", 1 "Inch", 2 "Thou".
// False (and `unit` untouched) for any other index.
bool DialogUnitFromIndex(int index, TDialogUnit& unit);

// A length as the dialog shows it: fixed notation with `precision` decimals
// ("%0.*f") and the current decimal separator.
std::string FormatDialogLength(double value, int precision);

// Converts the number in `text` from one unit into another and formats it
// with `precision` decimals. An empty text stays empty (true); a text that is
// not a number gives false and leaves `result` untouched.
bool ConvertDialogLengthText(const std::string& text, TUnitsType fromUnits, TUnitsType toUnits, int precision,
                             std::string& result);

// The number of a length text (current decimal separator); throws
// EConvertError when the text is not a number.
double DialogLengthToModel(const std::string& text, TUnitsType dialogUnits, TUnitsType modelUnits);
