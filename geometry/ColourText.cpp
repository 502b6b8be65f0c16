/*
 * Maps a colour value to its name by a linear search of a fixed table of standard colours, system
 * colours and the two marker values, and otherwise formats it as "$" plus eight upper-case
 * hexadecimal digits. The table pairs each value with its identifier, and ColorToString returns
 * the first entry whose value matches.
 */
#include "geometry/ColourText.h"

#include <cstdint>
#include <cstdio>

namespace {

// One table entry: a colour value and its identifier.
struct TColourIdent {
    std::uint32_t Value;
    const char* Name;
};

// A system colour value: the index in the low bits with the high byte set, so SysColour(15) is
// 0xFF00000F.
constexpr std::uint32_t SysColour(std::uint32_t index) {
    return 0xFF000000u | index;
}

// Standard colours first, then the system colours and the two markers.
constexpr TColourIdent ColourIdents[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {SysColour(10), "clActiveBorder"},
    {SysColour(2), "clActiveCaption"},
    {SysColour(12), "clAppWorkSpace"},
    {SysColour(1), "clBackground"},
    {SysColour(15), "clBtnFace"},
    {SysColour(20), "clBtnHighlight"},
    {SysColour(16), "clBtnShadow"},
    {SysColour(18), "clBtnText"},
    {SysColour(9), "clCaptionText"},
    {0x20000000, "clDefault"},
    {SysColour(27), "clGradientActiveCaption"},
    {SysColour(28), "clGradientInactiveCaption"},
    {SysColour(17), "clGrayText"},
    {SysColour(13), "clHighlight"},
    {SysColour(14), "clHighlightText"},
    {SysColour(26), "clHotLight"},
    {SysColour(11), "clInactiveBorder"},
    {SysColour(3), "clInactiveCaption"},
    {SysColour(19), "clInactiveCaptionText"},
    {SysColour(24), "clInfoBk"},
    {SysColour(23), "clInfoText"},
    {SysColour(4), "clMenu"},
    {SysColour(30), "clMenuBar"},
    {SysColour(29), "clMenuHighlight"},
    {SysColour(7), "clMenuText"},
    {0x1FFFFFFF, "clNone"},
    {SysColour(0), "clScrollBar"},
    {SysColour(21), "cl3DDkShadow"},
    {SysColour(22), "cl3DLight"},
    {SysColour(5), "clWindow"},
    {SysColour(6), "clWindowFrame"},
    {SysColour(8), "clWindowText"},
};

} // namespace

std::string ColorToString(TColor aColour) {
    // The unsigned cast lets signed system colours match the unsigned table values: -16777201
    // becomes 0xFF00000F, which is clBtnFace.
    const auto value = static_cast<std::uint32_t>(aColour);
    for (const TColourIdent& c : ColourIdents)
        if (c.Value == value) return c.Name;
    char buf[16];
    // The 16-byte buffer holds "$", eight digits and the terminator; 0x00123456 gives "$00123456".
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(value));
    return buf;
}
