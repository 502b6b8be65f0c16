// Options-tab rules that do not depend on controls.

#include "dialog/OptionsRules.h"

#include "platform/SysUtils.h"

#include <gtest/gtest.h>

using namespace OptionsRules;

namespace {
// Restores the process-wide decimal separator at the end of a test.
struct SeparatorGuard {
    // The current separator is captured when the guard is built, before the test changes it.
    char Saved = DecimalSeparator();
    ~SeparatorGuard() { SetDecimalSeparator(Saved); }
};
} // namespace

// Each name gets a feature kind and a flag for the other-outline box. Overlays match only their
// exact names, and when a name fits several rules the first one wins (PADSVIAS gives Pads).
TEST(OptionsRules, OtherOutlineNames) {
    struct Case {
        const char* Name;
        TPcbFeatureKind Kind;
        bool OtherBox;
    } cases[] = {
        {"Pads_Top", pfPads, false},
        {"TopVias", pfVias, true},
        {"bottomtracks", pfTracks, false},
        {"TopOverlay", pfOverlays, false},
        {"TopOverlay2", pfUnknown, false}, // overlays only by the exact names
        {"BOTTOMOVERLAYTEXT", pfOverlayText, false},
        {"TopPolygons", pfPolygons, false},
        {"Polygon", pfUnknown, false},
        {"Board2", pfUnknown, true},
        {"PADSVIAS", pfPads, false}, // first rule that applies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ClassifyOtherOutlineName(c.Name), c.Kind);
        EXPECT_EQ(OtherOutlineBoxAllowed(c.Name), c.OtherBox);
    }
}

// The filter is active only when the box is checked and the text is a positive number in the
// current separator. With '.' set, "1,5" fails, as do empty, zero and negative text.
TEST(OptionsRules, HoleFilterIsActiveOnlyForAPositiveNumber) {
    SeparatorGuard guard;
    SetDecimalSeparator('.');
    struct Case {
        bool Checked;
        const char* Text;
        bool Active;
        double Size;
    } cases[] = {
        {true, "1.5", true, 1.5}, {false, "1.5", false, 0}, {true, "", false, 0},    {true, "0", false, 0},
        {true, "-2", false, 0},   {true, "abc", false, 0},  {true, "1,5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The size starts at -1 so a written value is visible; it is compared only for active
        // cases.
        double size = -1;
        EXPECT_EQ(HoleFilterIsActive(c.Checked, c.Text, size), c.Active);
        if (c.Active) {
            EXPECT_EQ(size, c.Size);
        }
    }
}

// The separator passed in decides validity: ",5" passes and gains a leading zero, becoming "0,5".
TEST(OptionsRules, NumberTextCheck) {
    SeparatorGuard guard;
    SetDecimalSeparator(',');
    std::string t = ",5";
    EXPECT_EQ(CheckNumberText(t, ','), ntNumber);
    EXPECT_EQ(t, "0,5");
    t = "";
    EXPECT_EQ(CheckNumberText(t, ','), ntEmpty);
    t = "x";
    EXPECT_EQ(CheckNumberText(t, ','), ntNotNumber);
    // Text with the other separator is rejected and left untouched.
    t = ".5"; // not the separator in use
    EXPECT_EQ(CheckNumberText(t, ','), ntNotNumber);
    EXPECT_EQ(t, ".5");
}

// Library section names map to one page in any case, and board sections to another. Text without
// "Line:" or with nothing at all gives -1.
TEST(OptionsRules, ErrorSelectionPages) {
    EXPECT_EQ(PageForErrorSelection("ELECTRICAL> Line:12"), 7);
    EXPECT_EQ(PageForErrorSelection("mechanical>Line:3"), 7);
    EXPECT_EQ(PageForErrorSelection("BOARD_OUTLINE> Line:4"), 6);
    EXPECT_EQ(PageForErrorSelection("PLACEMENT> Line:40 | something"), 6);
    EXPECT_EQ(PageForErrorSelection("ELECTRICAL> line 12"), -1);
    EXPECT_EQ(PageForErrorSelection(""), -1);
}
