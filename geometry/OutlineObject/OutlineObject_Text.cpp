// Text elements: font scale factors kept per font in the settings, text sizes
// from the font's metrics, placement parameters for other CAD hosts, and the
// justification codes of sketch texts and PADS.

#include <cmath>

#include "geometry/GeometryMath.h"
#include "geometry/OutlineObject.h"
#include "platform/SysUtils.h"
#include "utils/FontUtils.h"
#include "utils/GetRegInfoExt.h"
#include "utils/IdfStrUtils.h"

namespace {

// Metres per thou.
constexpr double MetresPerThou = 25.4 / 1000000;

// The point size (thou) of a length in metres.
int PointSizeOf(double aMetres) {
    // Rounds to whole thou: 0.000254 m times 1000000 / 25.4 gives 10.
    return static_cast<int>(Round(aMetres * 1000000 / 25.4));
}

// The number of characters of a text, which its length on the board follows:
// "Ω" is one character, though two bytes.
double CharactersOf(const std::string& aText) {
    // Counts characters rather than bytes, so every text length below grows by one step per
    // visible character.
    return static_cast<double>(Utf8CharacterCount(aText));
}

// A factor of the font data: the text with ".", else 1.0.
double FactorOf(const std::string& aText) {
    // A field that does not convert throws EConvertError and gives the neutral factor 1.0, so the
    // text keeps its metric size.
    try {
        return StrToFloatPoint(aText);
    } catch (const EConvertError&) {
        return 1.0;
    }
}

// (x, y) turned by aDegrees about (axc, ayc).
void TurnAbout(double& x, double& y, double axc, double ayc, double aDegrees) {
    // Degrees become radians before RotatePoint, so 90 degrees passes GeomPi / 2, and the turned
    // point is written back into x and y.
    TOutlineObject::RotatePoint(x, y, axc, ayc, aDegrees * GeomPi / 180, true, x, y);
}

} // namespace

// Items are separated by '|' and read name=height,width, as the FORMAT item states; a name
// containing spaces is quoted.
const char* const TOutlineObject::DefaultFontData =
    "DEFAULT=1.25,1.1|FORMAT=H,W|ARIAL=0.75,0.75|CANDARA=1.0,1.0|TAHOMA=1.0,1.0|\"SONY SKETCH EF\"=1.1,1.2";

// ---------------------------------------------------------------------------
// Font factors

void TOutlineObject::SetTextScaleFactors(const std::string& aRegKey) {
    // FontData is read from aRegKey; when it is empty the defaults are written back, so the next
    // call reads them from the registry.
    TGetInfoFromRegistry reg;
    reg.SetKey(aRegKey);
    std::string data = reg.GetStringFromRegistry("FontData");
    if (data.empty()) {
        data = DefaultFontData;
        reg.SetStringInRegistry("FontData", data);
    }
    // An empty font name uses the DEFAULT item.
    const std::string key = FontName.empty() ? std::string("DEFAULT") : FontName;
    // This is a substring search over the whole data, so a key found anywhere in it, even inside a
    // longer name, counts as present and nothing is added.
    if (UpperCase(data).find(UpperCase(key)) == std::string::npos) {
        // A new font gets neutral factors 1.0,1.0 and is stored, so later calls find it; a name
        // with a comma or space goes through QuoteIfNeeded, like "SONY SKETCH EF" in the defaults.
        data += "|" + (key.find_first_of(", ") != std::string::npos ? QuoteIfNeeded(key) : key) + "=1.0,1.0";
        reg.SetStringInRegistry("FontData", data);
    }
    // Item names are matched without regard to ASCII case; the values are numbers.
    const std::string value = GetValueForKey(UpperCase(data), '|', UpperCase(key));
    // Field 1 is the height and field 2 the width, after FORMAT=H,W; ARIAL=0.75,0.75 sets both
    // factors to 0.75.
    TextHeightFactor = FactorOf(GetDelimitedField(value, 1, ',', false));
    TextWidthFactor = FactorOf(GetDelimitedField(value, 2, ',', false));
}

// Sets only TextWidthFactor, from fixed values and not from the registry data; the name is
// upper-cased first, and any other font gets 1.0.
void TOutlineObject::SetTextWidthFactor() {
    const std::string font = UpperCase(FontName);
    if (font == "CANDARA")
        TextWidthFactor = 0.89;
    else if (font == "TAHOMA")
        TextWidthFactor = 0.9;
    else if (font == "SONY SKETCH EF")
        TextWidthFactor = 0.76;
    else
        TextWidthFactor = 1.0;
}

// Writes fixed factors into the two out parameters and leaves the members untouched; an unknown
// font gets 0.75 and 1.1.
void TOutlineObject::SetAltiumTextHeightAndWidthFactors(double& HeightFactor, double& WidthFactor) const {
    const std::string font = UpperCase(FontName);
    if (font == "ARIAL") {
        HeightFactor = 0.75, WidthFactor = 1.05;
    } else if (font == "CANDARA") {
        HeightFactor = 0.65, WidthFactor = 1.01;
    } else if (font == "TAHOMA") {
        HeightFactor = 0.65, WidthFactor = 1.1;
    } else if (font == "SONY SKETCH EF") {
        HeightFactor = 0.61, WidthFactor = 0.99;
    } else {
        HeightFactor = 0.75, WidthFactor = 1.1;
    }
}

// ---------------------------------------------------------------------------
// Text sizes

double TOutlineObject::CalcTextLineLength(double aHeightInThou) const {
    // The height is rounded to whole thou for the metric query; the length is the mean of the
    // average and maximum widths per character, so widths 6 and 10 with 5 characters give 40.
    const TTextMetric m = GetTextMetricsOfFont(static_cast<int>(Round(aHeightInThou)), FontName);
    return (m.tmAveCharWidth + m.tmMaxCharWidth) / 2.0 * CharactersOf(Comment);
}

void TOutlineObject::GetSwTextSize(double& aTextHeight, double& aTextLength, double& /*aWidthFactor*/) const {
    // The height in metres goes to thou for the query, and the results come back in metres; the
    // maximum width makes every character as wide as the widest, and the width factor is left
    // unwritten.
    const TTextMetric m = GetTextMetricsOfFont(PointSizeOf(TextHeight), FontName);
    aTextLength = m.tmMaxCharWidth * MetresPerThou * CharactersOf(Comment);
    aTextHeight = m.tmAscent * MetresPerThou;
}

void TOutlineObject::GetTextSizeUsingTextMetric(int aTextSizeInThou, double& aTextHeight,
                                                double& aTextLength) const {
    const TTextMetric m = GetTextMetricsOfFont(aTextSizeInThou, FontName);
    // Results stay in the metric's units, with no conversion to metres: 2.5 average widths per
    // character, and the ascent scaled by TextHeightFactor from SetTextScaleFactors.
    aTextLength = m.tmAveCharWidth * CharactersOf(Comment) * 2.5;
    aTextHeight = m.tmAscent * TextHeightFactor;
}

void TOutlineObject::GetAltiumTtTextSize(double& aTextHeight, double& aTextLength) const {
    const TTextMetric m = GetTextMetricsOfFont(PointSizeOf(TextHeight), FontName);
    // The same formula as GetTextSizeUsingTextMetric, in metres: an average width of 4 thou and 3
    // characters give 4 * 0.0000254 * 3 * 2.5 m.
    aTextLength = m.tmAveCharWidth * MetresPerThou * CharactersOf(Comment) * 2.5;
    aTextHeight = m.tmAscent * MetresPerThou * TextHeightFactor;
}

void TOutlineObject::GetAltiumStrokeTextSize(double& aTextHeight, double& aTextLength) const {
    const TTextMetric m = GetTextMetricsOfFont(PointSizeOf(TextHeight), FontName);
    // Stroke text uses 2.1 average widths per character and the full tmHeight rather than the
    // ascent, with no TextHeightFactor.
    aTextLength = m.tmAveCharWidth * 2.1 * MetresPerThou * CharactersOf(Comment);
    aTextHeight = m.tmHeight * MetresPerThou;
}

// ---------------------------------------------------------------------------
// Placement parameters

void TOutlineObject::BaseLineAtAngle(double aLength, double aAngle, double& aX1, double& aY1, double& aX2,
                                     double& aY2) const {
    // The baseline starts at (xc, yc) and runs aLength at aAngle degrees; at 90 only y grows, by
    // aLength.
    aX1 = xc;
    aY1 = yc;
    aX2 = aX1 + aLength * std::cos(aAngle * GeomPi / 180);
    aY2 = aY1 + aLength * std::sin(aAngle * GeomPi / 180);
}

void TOutlineObject::GetSwTextParams(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2,
                                     double& SwTextHeight, int& VerticalFlip, int& HorizontalFlip) const {
    double length = 0;
    // The TrueType sizing is used here whatever IsTtFont holds.
    GetAltiumTtTextSize(SwTextHeight, length);
    double a;
    if (aTop) {
        // On the top side, angles strictly between 90 and 180 turn half round, so 135 gives 315,
        // and set both flip flags; all other angles are kept and both flags cleared.
        const bool flip = StartAngle > 90 && StartAngle < 180;
        a = flip ? StartAngle + 180 : StartAngle;
        VerticalFlip = HorizontalFlip = flip ? 1 : 0;
    } else {
        // The bottom side always sets both flips; angles strictly between 180 and 270 turn a
        // quarter (200 gives 290), others a half (90 gives 270, 350 gives 530, which cos and sin
        // accept).
        a = (StartAngle > 180 && StartAngle < 270) ? StartAngle + 90 : StartAngle + 180;
        VerticalFlip = HorizontalFlip = 1;
    }
    BaseLineAtAngle(length, a, aX1, aY1, aX2, aY2);
}

void TOutlineObject::GetSwBoardsmithTextParams(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2,
                                               double& SwTextHeight, int& VerticalFlip, int& HorizontalFlip) {
    double length = 0;
    // The size comes from the TrueType or the stroke formula, chosen by IsTtFont.
    if (IsTtFont)
        GetAltiumTtTextSize(SwTextHeight, length);
    else
        GetAltiumStrokeTextSize(SwTextHeight, length);
    // This changes StartAngle itself, so 360 and 0 take the same branches below and afterwards.
    if (StartAngle == 360) StartAngle = 0;
    double a = StartAngle;
    VerticalFlip = 0;
    if (aTop) {
        // Unlike GetSwTextParams, 180 is turned here too, to 360.
        if (StartAngle == 180 || (StartAngle > 90 && StartAngle < 180)) {
            a = StartAngle + 180;
            VerticalFlip = 1;
        }
    } else if (!(StartAngle >= 180 && StartAngle <= 225)) {
        a = StartAngle + 180;
        VerticalFlip = 1;
    }
    HorizontalFlip = 0;
    BaseLineAtAngle(length, a, aX1, aY1, aX2, aY2);
}

void TOutlineObject::GetSwTextParamsExt(bool aTop, double& aX1, double& aY1, double& aX2, double& aY2,
                                        double& Xt, double& Yt, double& SwTextHeight, int& HJust,
                                        int& VerticalFlip, int& HorizontalFlip) const {
    double length = 0;
    GetAltiumTtTextSize(SwTextHeight, length);
    const double sa = StartAngle;
    double a = sa;
    if (aTop) {
        const bool flip = sa > 90 && sa < 180;
        if (flip) a = sa + 180;
        VerticalFlip = HorizontalFlip = flip ? 1 : 0;
    } else {
        // Bottom mapping: 0, 180 and 360 turn half round, 90 and 270 stay, other angles in (0,180)
        // add 90 and those in (180,360) subtract 90, so 45 gives 135 and 300 gives 210; angles
        // outside 0..360 keep the flip out-parameters as they came in.
        bool flip = true;
        if (sa == 0 || sa == 180 || sa == 360)
            a = sa + 180;
        else if (sa == 90 || sa == 270)
            a = sa;
        else if (sa > 0 && sa < 180)
            a = sa + 90;
        else if (sa > 180 && sa < 360)
            a = sa - 90;
        else
            flip = false;
        if (flip) VerticalFlip = HorizontalFlip = 1;
    }
    // HJust carries the enum's integer value.
    HJust = static_cast<int>(TextHorizontalJustification);
    Xt = xc;
    // The text point sits one text height above or below yc, or on it, by vertical justification;
    // any other value leaves Yt unwritten.
    switch (TextVerticleJustification) {
    case vjUpper:
        Yt = yc + SwTextHeight;
        break;
    case vjMiddle:
        Yt = yc;
        break;
    case vjLower:
        Yt = yc - SwTextHeight;
        break;
    }
    const double L = length;
    double from, to, y;
    // With xc 0 and L 10, the top baseline runs 0 to 10 for left, -5 to 5 for center, and 5 to -5
    // for any other justification.
    if (aTop) {
        y = yc;
        switch (TextHorizontalJustification) {
        case hjLeft:
            from = xc, to = xc + L;
            break;
        case hjCenter:
            from = xc - L / 2, to = xc + L / 2;
            break;
        default:
            from = xc + L / 2, to = xc - L / 2;
            break;
        }
    } else {
        // The bottom baseline drops one text height below yc and reverses each run, so left gives
        // 0 to -10.
        y = yc - SwTextHeight;
        switch (TextHorizontalJustification) {
        case hjLeft:
            from = xc, to = xc - L;
            break;
        case hjCenter:
            from = xc + L / 2, to = xc - L / 2;
            break;
        default:
            from = xc - L / 2, to = xc + L / 2;
            break;
        }
    }
    aX1 = from, aY1 = y, aX2 = to, aY2 = y;
    // Both ends turn about (xc, yc) by the chosen angle, so the baseline keeps its length L.
    TurnAbout(aX1, aY1, xc, yc, a);
    TurnAbout(aX2, aY2, xc, yc, a);
}

void TOutlineObject::AdjustInventorTextBox(bool aTop, bool& JustifyLeft) {
    JustifyLeft = true;
    const double sa = StartAngle;
    // Angles within 0.01 degrees of a right angle snap to it; only an angle near 180 clears
    // JustifyLeft.
    auto near = [sa](double v) { return SameValue(sa, v, 0.01); };
    if (aTop) {
        // On the top side, an angle near 0 or 360 is left exactly as it was, so 359.995 stays;
        // (0,90) snaps to 0, (90,270) to 180 with JustifyLeft kept true, and (270,360) to 270, so
        // 300 gives 270.
        if (near(0) || near(360)) {
        } else if (near(90)) {
            StartAngle = 90;
        } else if (near(180)) {
            StartAngle = 180;
            JustifyLeft = false;
        } else if (near(270)) {
            StartAngle = 270;
        } else if (sa > 0 && sa < 90) {
            StartAngle = 0;
        } else if (sa > 90 && sa < 270) {
            StartAngle = 180;
        } else if (sa > 270 && sa < 360) {
            StartAngle = 270;
        }
    } else {
        // The bottom side swaps 90 and 270 and makes 0 or 360 into 0; (0,90) and (270,360) snap to
        // 0, and (90,270) without 180 to 270; angles outside 0..360 are left unchanged.
        if (near(0) || near(360)) {
            StartAngle = 0;
        } else if (near(90)) {
            StartAngle = 270;
        } else if (near(180)) {
            StartAngle = 180;
            JustifyLeft = false;
        } else if (near(270)) {
            StartAngle = 90;
        } else if (sa > 0 && sa < 90) {
            StartAngle = 0;
        } else if ((sa > 90 && sa < 180) || (sa > 180 && sa < 270)) {
            StartAngle = 270;
        } else if (sa > 270 && sa < 360) {
            StartAngle = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// Justification codes

std::string TOutlineObject::BuildSketchTextJustificationStr() const {
    // The result is two letters, horizontal then vertical; a value past hjRight or vjLower falls
    // back to the first entry of its table.
    static const char H[] = {'L', 'C', 'R'};
    static const char V[] = {'U', 'M', 'L'};
    std::string s;
    s += H[TextHorizontalJustification <= hjRight ? TextHorizontalJustification : 0];
    s += V[TextVerticleJustification <= vjLower ? TextVerticleJustification : 0];
    return s;
}

void TOutlineObject::DecodeJustificationStr(const std::string& aJustificationStr) {
    // Only two-character codes are read, case-sensitively, and an unknown letter leaves that
    // justification as it was; 'L' means left in the first position but lower in the second.
    if (aJustificationStr.size() != 2) return;
    switch (aJustificationStr[0]) {
    case 'L':
        TextHorizontalJustification = hjLeft;
        break;
    case 'C':
        TextHorizontalJustification = hjCenter;
        break;
    case 'R':
        TextHorizontalJustification = hjRight;
        break;
    default:
        break;
    }
    switch (aJustificationStr[1]) {
    case 'U':
        TextVerticleJustification = vjUpper;
        break;
    case 'M':
        TextVerticleJustification = vjMiddle;
        break;
    case 'L':
        TextVerticleJustification = vjLower;
        break;
    default:
        break;
    }
}

void TOutlineObject::AssignTextJustificationFromPADS(const std::string& aHJustStr,
                                                     const std::string& aVjustStr) {
    // Matching ignores case and unknown words keep the current value; "CENTER" means middle in the
    // vertical string.
    const std::string h = UpperCase(aHJustStr);
    const std::string v = UpperCase(aVjustStr);
    if (h == "CENTER")
        TextHorizontalJustification = hjCenter;
    else if (h == "LEFT")
        TextHorizontalJustification = hjLeft;
    else if (h == "RIGHT")
        TextHorizontalJustification = hjRight;
    if (v == "UP")
        TextVerticleJustification = vjUpper;
    else if (v == "CENTER")
        TextVerticleJustification = vjMiddle;
    else if (v == "DOWN")
        TextVerticleJustification = vjLower;
}

void TOutlineObject::FormatSketchTextComment(const std::string& aId) {
    // Appends four '|'-separated fields to Comment: the id, font name, angle with two decimals and
    // layer. With Comment "A", id "7" and angle 90 this gives "A|7|<font>|90.00|<layer>"; a second
    // call appends again.
    Comment = Comment + "|" + aId + "|" + FontName + "|" + FormatFloat("0.00", StartAngle) + "|" + LayerName;
}
