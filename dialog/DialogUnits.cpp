/*
 * Maps the units combo box to a unit with its precision and label. It also formats, converts and
 * parses lengths typed in that unit.
 */
#include "dialog/DialogUnits.h"

#include <cmath>

#include "platform/SysUtils.h"

bool DialogUnitFromIndex(int index, TDialogUnit& unit) {
    switch (index) {
    case 0:
        unit = {utMM, 3, "mm"};
        return true;
    case 1:
        unit = {utINCH, 5, "in"};
        return true;
    case 2:
        unit = {utTHOU, 2, "thou"};
        return true;
    default:
        return false;
    }
}

std::string FormatDialogLength(double value, int precision) {
    if (precision < 0) precision = 0;
    // Precision is clamped to the range 0 to 18 before it reaches the printf-style format.
    if (precision > 18) precision = 18;
    std::string text = Format("%0.*f", precision, value);
    // For -0.0004 with precision 3 the format gives "-0.000". That text holds only "-", "0" and
    // ".", so it loses its sign.
    if (text == "-0" ||
        (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos))
        text.erase(0, 1); // no "-0.000" for a value that rounds to zero
    const char separator = DecimalSeparator();
    if (separator != '.') {
        const auto dot = text.find('.');
        if (dot != std::string::npos) text[dot] = separator;
    }
    return text;
}

bool ConvertDialogLengthText(const std::string& text, TUnitsType fromUnits, TUnitsType toUnits, int precision,
                             std::string& result) {
    if (text.empty()) {
        result.clear();
        return true;
    }
    double value = 0;
    // A text that parses to infinity or NaN is rejected as well, and result is left unchanged.
    if (!TryStrToFloat(text, value) || !std::isfinite(value)) return false;
    result = FormatDialogLength(ConvertUnits(fromUnits, toUnits, value), precision);
    return true;
}

double DialogLengthToModel(const std::string& text, TUnitsType dialogUnits, TUnitsType modelUnits) {
    return ConvertUnits(dialogUnits, modelUnits, StrToFloat(text));
}
