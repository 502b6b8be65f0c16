// The Qt font metrics: real numbers from the font system, an error for a
// height that names no font.
#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/FontMetrics.h"
#include "platform/qt/QtServices.h"

namespace {

TEST(QtFontMetrics, MeasuresAFaceAtACellHeight) {
    SetFontMetrics(CreateQtFontMetrics());
    const TTextMetric m = FontMetrics().Measure("Sans", 40);
    EXPECT_GT(m.tmHeight, 0);
    EXPECT_GT(m.tmAscent, 0);
    EXPECT_LE(m.tmAscent, m.tmHeight);
    EXPECT_GT(m.tmAveCharWidth, 0);
    EXPECT_GE(m.tmMaxCharWidth, m.tmAveCharWidth);
    EXPECT_THROW(FontMetrics().Measure("Sans", 0), Exception);
    SetFontMetrics(nullptr);
}

TEST(FontMetrics, WithoutTheQtServicesNoFontIsMeasured) {
    SetFontMetrics(nullptr);
    EXPECT_THROW(FontMetrics().Measure("Sans", 40), Exception);
}

} // namespace
