/*
 * Converts colour text to a TColor, first by looking the text up among the standard identifiers of
 * a fixed name table, then by reading it as an integer.
 */
#include "platform/Graphics.h"

#include "platform/SysUtils.h"

namespace {
struct TColorName {
    TColor Value;
    const char* Name;
};
// The class library's standard colour identifiers, in its order (the first
// name of a value wins when converting to text).
const TColorName kNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};
} // namespace

bool IdentToColor(const std::string& text, TColor& colour) {
    for (const auto& n : kNames)
        if (SameText(n.Name, text)) {
            colour = n.Value;
            return true;
        }
    int v;
    if (TryStrToInt(text, v)) {
        // No range check is applied to the integer; it is stored unchanged.
        colour = v;
        return true;
    }
    return false;
}

TColor StringToColor(const std::string& text) {
    TColor c;
    if (!IdentToColor(text, c)) throw EConvertError("'" + text + "' is not a valid integer value");
    return c;
}
