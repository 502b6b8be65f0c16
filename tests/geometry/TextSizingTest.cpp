// Font factors kept in the settings, text sizes from fixed metrics, text
// placement parameters and justification codes.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/OutlineObject.h"
#include "tests/support/FixedFontMetrics.h"
#include "tests/support/TempHive.h"
#include "tests/support/TestServices.h"
#include "utils/GetRegInfoExt.h"

namespace {

// Registry key under which the font factor list is kept; each test that reads or writes it first
// creates a TempHive.
const char* const Key = "Vornix\\IDF\\Fonts";

// Reads back the raw FontData string so a test can compare exactly what SetTextScaleFactors
// stored.
std::string StoredFontData() {
    TGetInfoFromRegistry reg;
    reg.SetKey(Key);
    return reg.GetStringFromRegistry("FontData");
}

// Writes FontData before a test runs, so SetTextScaleFactors finds the user's own entries instead
// of writing the defaults.
void StoreFontData(const std::string& data) {
    TGetInfoFromRegistry reg;
    reg.SetKey(Key);
    reg.SetStringInRegistry("FontData", data);
}

// With nothing stored, the default list is written; FORMAT=H,W gives the order of each pair, so
// "SONY SKETCH EF"=1.1,1.2 means height 1.1 and width 1.2. Names match regardless of case, and a
// name with a space is quoted. Tahoma is already listed, so nothing is appended.
TEST(SetTextScaleFactors, DefaultDataWrittenAndKnownFonts) {
    TempHive hive;
    TOutlineObject t;
    t.FontName = "Tahoma";
    t.SetTextScaleFactors(Key);
    EXPECT_EQ(StoredFontData(), "DEFAULT=1.25,1.1|FORMAT=H,W|ARIAL=0.75,0.75|CANDARA=1.0,1.0|TAHOMA=1.0,1.0|"
                                "\"SONY SKETCH EF\"=1.1,1.2");
    EXPECT_EQ(t.TextHeightFactor, 1.0);
    EXPECT_EQ(t.TextWidthFactor, 1.0);
    t.FontName = "Sony Sketch EF";
    t.SetTextScaleFactors(Key);
    EXPECT_EQ(t.TextHeightFactor, 1.1);
    EXPECT_EQ(t.TextWidthFactor, 1.2);
}

// An unlisted font is appended with 1.0,1.0: "|Courier=1.0,1.0" is 16 characters, hence the
// substr. Zeroing the factors before the second call shows they come back from the stored entry.
TEST(SetTextScaleFactors, NewFontAppendedAndFoundAgain) {
    TempHive hive;
    TOutlineObject t;
    t.FontName = "Courier";
    t.SetTextScaleFactors(Key);
    const std::string once = StoredFontData();
    EXPECT_EQ(once.substr(once.size() - 16), "|Courier=1.0,1.0");
    t.TextHeightFactor = t.TextWidthFactor = 0;
    t.SetTextScaleFactors(Key);
    EXPECT_EQ(StoredFontData(), once) << "appended once";
    EXPECT_EQ(t.TextHeightFactor, 1.0);
    EXPECT_EQ(t.TextWidthFactor, 1.0);
    t.FontName = "My Font";
    t.SetTextScaleFactors(Key);
    // "My Font" contains a space, so its appended name is quoted.
    EXPECT_EQ(StoredFontData(), once + "|\"My Font\"=1.0,1.0");
}

// "bad" matches BAD regardless of case; its height "x" does not convert and falls back to 1.0,
// while the valid width 0.5 is kept. An empty font name takes the DEFAULT pair 1.25,1.1.
TEST(SetTextScaleFactors, UsersFactorsUnderEitherSeparator) {
    TempHive hive;
    StoreFontData(std::string(TOutlineObject::DefaultFontData) + "|Courier=0.8,0.9|BAD=x,0.5");
    for (char sep : {'.', ','}) {
        // The stored text uses '.', so each pass checks that parsing does not depend on the
        // current decimal separator.
        ScopedDecimalSeparator separator(sep);
        TOutlineObject t;
        t.FontName = "Courier";
        t.SetTextScaleFactors(Key);
        EXPECT_EQ(t.TextHeightFactor, 0.8);
        EXPECT_EQ(t.TextWidthFactor, 0.9);
        t.FontName = "";
        t.SetTextScaleFactors(Key);
        EXPECT_EQ(t.TextHeightFactor, 1.25);
        EXPECT_EQ(t.TextWidthFactor, 1.1);
        t.FontName = "bad";
        t.SetTextScaleFactors(Key);
        EXPECT_EQ(t.TextHeightFactor, 1.0) << "a factor that does not convert";
        EXPECT_EQ(t.TextWidthFactor, 0.5);
    }
}

// Neither call reads the registry. The names are in mixed case, and the table fixes the width and
// the two Altium factors expected for each.
TEST(FontFactorTables, PerFont) {
    const struct {
        const char* Font;
        double Width, AltHeight, AltWidth;
    } cases[] = {
        {"arial", 1.0, 0.75, 1.05},           {"Candara", 0.89, 0.65, 1.01}, {"TAHOMA", 0.9, 0.65, 1.1},
        {"Sony Sketch EF", 0.76, 0.61, 0.99}, {"Courier", 1.0, 0.75, 1.1},
    };
    for (const auto& c : cases) {
        TOutlineObject t;
        t.FontName = c.Font;
        t.SetTextWidthFactor();
        double h = 0, w = 0;
        t.SetAltiumTextHeightAndWidthFactors(h, w);
        EXPECT_EQ(t.TextWidthFactor, c.Width) << c.Font;
        EXPECT_EQ(h, c.AltHeight) << c.Font;
        EXPECT_EQ(w, c.AltWidth) << c.Font;
    }
}

// A text 0.00127 m (50 thou) high: the fixed metrics give height 50, ascent
// 40, average width 25 and widest 50.
TOutlineObject& FiftyThouText(TOutlineObject& t) {
    t.Element = etText;
    t.Comment = "ABCD";
    t.FontName = "Arial";
    // 50 thou at 25.4e-6 m per thou is 0.00127 m.
    t.TextHeight = 0.00127;
    // This 0.5 is the factor that halves the Altium TrueType height below.
    t.TextHeightFactor = 0.5;
    // The anchor (1, 2) comes back as the baseline start in the placement tests.
    t.xc = 1, t.yc = 2;
    return t;
}

// Trace at 50 thou with m metres per thou: the SolidWorks length is widest 50 × 4 characters, and
// its height is ascent 40. The Altium TrueType length is average 25 × 4 × 2.5 = 250 m, and its
// height is 40 × 0.5. The stroke length is 25 × 2.1 × 4 and its height is the full 50. At cell
// height 20 the metrics give ascent 16, average 10 and widest 20, and those results are in the
// metric units.
TEST(TextSizes, FromTheFontMetricsAndTheNumberOfCharacters) {
    // Four characters each, whatever the number of bytes.
    for (const char* comment : {"ABCD", "Ω°ÄB", "€€€€"}) {
        SCOPED_TRACE(comment);
        ScopedFontMetrics metrics;
        TOutlineObject t;
        FiftyThouText(t);
        t.Comment = comment;
        const double m = 25.4 / 1000000;
        // wf starts at 7 to show that GetSwTextSize leaves it untouched.
        double h = 0, l = 0, wf = 7;
        t.GetSwTextSize(h, l, wf);
        EXPECT_EQ(metrics->LastHeight(), 50);
        EXPECT_DOUBLE_EQ(l, 50 * m * 4);
        EXPECT_DOUBLE_EQ(h, 40 * m);
        EXPECT_EQ(wf, 7);
        t.GetAltiumTtTextSize(h, l);
        EXPECT_DOUBLE_EQ(l, 25 * m * 4 * 2.5);
        EXPECT_DOUBLE_EQ(h, 40 * m * 0.5);
        t.GetAltiumStrokeTextSize(h, l);
        EXPECT_DOUBLE_EQ(l, 25 * 2.1 * m * 4);
        EXPECT_DOUBLE_EQ(h, 50 * m);
        t.GetTextSizeUsingTextMetric(20, h, l);
        EXPECT_EQ(metrics->LastHeight(), 20);
        EXPECT_DOUBLE_EQ(l, 10 * 4 * 2.5);
        EXPECT_DOUBLE_EQ(h, 16 * 0.5);
        // The expected 15 per character is the mean of the average width 10 and widest 20 measured
        // at height 20.
        EXPECT_DOUBLE_EQ(t.CalcTextLineLength(20.4), (10 + 20) / 2.0 * 4);
    }
}

// The baseline runs from the anchor for the Altium TrueType length l along the angle Used; the
// table shows which StartAngle on each side turns the baseline and sets both flip flags.
TEST(GetSwTextParams, FlipsAndBaseLine) {
    ScopedFontMetrics metrics;
    TOutlineObject t;
    FiftyThouText(t);
    double h, l;
    t.GetAltiumTtTextSize(h, l);
    const struct {
        bool Top;
        double Angle, Used;
        int Flip;
    } cases[] = {
        {true, 30, 30, 0},   {true, 120, 300, 1},  {false, 200, 290, 1},
        {false, 30, 210, 1}, {false, 270, 450, 1},
    };
    for (const auto& c : cases) {
        t.StartAngle = c.Angle;
        double x1, y1, x2, y2, sh;
        // Starting at -1 shows that both flags are always written.
        int vf = -1, hf = -1;
        t.GetSwTextParams(c.Top, x1, y1, x2, y2, sh, vf, hf);
        EXPECT_EQ(vf, c.Flip) << c.Angle;
        EXPECT_EQ(hf, c.Flip) << c.Angle;
        EXPECT_EQ(x1, 1);
        EXPECT_EQ(y1, 2);
        EXPECT_NEAR(x2, 1 + l * std::cos(c.Used * M_PI / 180), 1e-15) << c.Angle;
        EXPECT_NEAR(y2, 2 + l * std::sin(c.Used * M_PI / 180), 1e-15) << c.Angle;
        EXPECT_DOUBLE_EQ(sh, h);
    }
}

// With a stroke font, sh is the full 50-thou height rather than an ascent. A StartAngle of 360 is
// stored back as 0.
TEST(GetSwBoardsmithTextParams, StrokeFontAndFullTurn) {
    ScopedFontMetrics metrics;
    TOutlineObject t;
    FiftyThouText(t);
    t.IsTtFont = false;
    t.StartAngle = 360;
    double x1, y1, x2, y2, sh;
    int vf, hf;
    t.GetSwBoardsmithTextParams(true, x1, y1, x2, y2, sh, vf, hf);
    EXPECT_EQ(t.StartAngle, 0);
    EXPECT_EQ(vf, 0);
    EXPECT_EQ(hf, 0);
    EXPECT_DOUBLE_EQ(sh, 50 * 25.4 / 1000000);
    EXPECT_GT(x2, x1);
    t.StartAngle = 200;
    t.GetSwBoardsmithTextParams(false, x1, y1, x2, y2, sh, vf, hf);
    EXPECT_EQ(vf, 0);
    t.StartAngle = 230;
    t.GetSwBoardsmithTextParams(false, x1, y1, x2, y2, sh, vf, hf);
    EXPECT_EQ(vf, 1);
    t.StartAngle = 180;
    t.GetSwBoardsmithTextParams(true, x1, y1, x2, y2, sh, vf, hf);
    EXPECT_EQ(vf, 1);
    // A top text at 180 is flipped and its baseline points along +x, so x2 - x1 equals the whole
    // length.
    EXPECT_NEAR(x2, x1 + std::hypot(x2 - x1, y2 - y1), 1e-15) << "turned to 360";
}

// At angle 0 with lower justification, the text point is (1, 2 - h). Centre spreads the baseline
// L/2 each side of x = 1, and right runs it from 1 + L/2 back to 1 - L/2.
TEST(GetSwTextParamsExt, JustifiedBaseLines) {
    ScopedFontMetrics metrics;
    TOutlineObject t;
    FiftyThouText(t);
    double h, L;
    t.GetAltiumTtTextSize(h, L);
    const struct {
        bool Top;
        THorJust Just;
        double From, To;
    } cases[] = {
        {true, hjLeft, 1, 1 + L},
        {true, hjCenter, 1 - L / 2, 1 + L / 2},
        {true, hjRight, 1 + L / 2, 1 - L / 2},
        {false, hjLeft, 1, 1 + L},
        {false, hjCenter, 1 - L / 2, 1 + L / 2},
        {false, hjRight, 1 + L / 2, 1 - L / 2},
    };
    t.StartAngle = 0;
    for (const auto& c : cases) {
        t.TextHorizontalJustification = c.Just;
        t.TextVerticleJustification = vjLower;
        double x1, y1, x2, y2, xt, yt, sh;
        // hf is not checked; only vf is, and it is set only for the bottom side.
        int hj, vf = 0, hf = 0;
        t.GetSwTextParamsExt(c.Top, x1, y1, x2, y2, xt, yt, sh, hj, vf, hf);
        SCOPED_TRACE(std::to_string(c.Top) + " " + std::to_string(c.Just));
        EXPECT_EQ(hj, static_cast<int>(c.Just));
        EXPECT_EQ(xt, 1);
        EXPECT_DOUBLE_EQ(yt, 2 - h);
        // The bottom side turns the line by 180 degrees about the anchor.
        EXPECT_NEAR(x1, c.From, 1e-12);
        EXPECT_NEAR(x2, c.To, 1e-12);
        EXPECT_NEAR(y1, c.Top ? 2 : 2 + h, 1e-12);
        EXPECT_EQ(vf, c.Top ? 0 : 1);
    }
}

// Examples from the table: a top text at 45 snaps to 0 and at 200 to 180. A bottom text at 135
// snaps to 270 and at 270.005 to 90. A top text at 359.995 or at -10 is left as it is, and a top
// text at 179.995 is the only case that clears left.
TEST(AdjustInventorTextBox, SnapsToQuarterTurns) {
    const struct {
        bool Top;
        double Angle, Snapped;
        bool Left;
    } cases[] = {
        {false, 89.995, 270, true}, {true, 200, 180, true},  {true, 179.995, 180, false},
        {true, 45, 0, true},        {true, 300, 270, true},  {true, 359.995, 359.995, true},
        {false, 359.995, 0, true},  {false, 135, 270, true}, {false, 300, 0, true},
        {false, 270.005, 90, true}, {true, -10, -10, true},
    };
    for (const auto& c : cases) {
        TOutlineObject t;
        t.StartAngle = c.Angle;
        bool left = false;
        t.AdjustInventorTextBox(c.Top, left);
        EXPECT_EQ(t.StartAngle, c.Snapped) << c.Top << " " << c.Angle;
        EXPECT_EQ(left, c.Left) << c.Top << " " << c.Angle;
    }
}

// "RUX" leaves the previous "CL" untouched, while "RQ" takes R and keeps the lower vertical
// setting. With PADS codes, "middle" leaves the horizontal setting at L and "center" gives
// vertical M. FormatSketchTextComment joins comment, tag, font, angle to two decimals and layer
// with '|'.
TEST(JustificationCodes, SketchTextAndPads) {
    TOutlineObject t;
    t.DecodeJustificationStr("CL");
    EXPECT_EQ(t.TextHorizontalJustification, hjCenter);
    EXPECT_EQ(t.TextVerticleJustification, vjLower);
    EXPECT_EQ(t.BuildSketchTextJustificationStr(), "CL");
    t.DecodeJustificationStr("RUX");
    EXPECT_EQ(t.BuildSketchTextJustificationStr(), "CL");
    t.DecodeJustificationStr("RQ");
    EXPECT_EQ(t.BuildSketchTextJustificationStr(), "RL");
    t.AssignTextJustificationFromPADS("left", "Up");
    EXPECT_EQ(t.BuildSketchTextJustificationStr(), "LU");
    t.AssignTextJustificationFromPADS("middle", "center");
    EXPECT_EQ(t.BuildSketchTextJustificationStr(), "LM");
    t.Comment = "REF";
    t.FontName = "Arial";
    t.StartAngle = 90;
    t.LayerName = "Top";
    t.FormatSketchTextComment("SketchText");
    EXPECT_EQ(t.Comment, "REF|SketchText|Arial|90.00|Top");
}

} // namespace
