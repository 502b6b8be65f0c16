// Font metrics through the platform's font system (a fixed table here).
#include <gtest/gtest.h>

#include "tests/support/FixedFontMetrics.h"
#include "tests/support/TestServices.h"
#include "utils/FontUtils.h"

namespace {

// ScopedFontMetrics installs the fixed table, so these are that table's values for Arial at height
// 50, read through GetTextMetricsOfFont.
TEST(GetFontTextMetrics, MetricsOfTheFace) {
    ScopedFontMetrics metrics;
    const TTextMetric m = GetTextMetricsOfFont(50, "Arial");
    EXPECT_EQ(m.tmHeight, 50);
    EXPECT_EQ(m.tmAscent, 40);
    EXPECT_EQ(m.tmAveCharWidth, 25);
    EXPECT_EQ(m.tmMaxCharWidth, 50);
}

// With the "Unreadable" face, GetFontTextMetrics shows an error box, answered here with OK, and
// then returns every metric as zero.
TEST(GetFontTextMetrics, UnreadableMetricsAreZeroAfterTheErrorBox) {
    ScopedFontMetrics metrics;
    ScopedPrompts prompts;
    prompts->ExpectMessage(mrOk, "Get Text Metric failed | font cannot be read", mtError);
    const TTextMetric m = GetFontTextMetrics(50, "Unreadable");
    EXPECT_EQ(m.tmHeight, 0);
    EXPECT_EQ(m.tmAscent, 0);
    EXPECT_EQ(m.tmAveCharWidth, 0);
    EXPECT_EQ(m.tmMaxCharWidth, 0);
}

} // namespace
