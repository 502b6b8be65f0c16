#pragma once
// Text metrics of a font, from the desktop's font system: the cell height,
// the ascent and the average and widest character widths of a face at a cell
// height in pixels. The program asks the process-wide IFontMetrics; until the
// programs install the Qt implementation (platform/qt/QtServices.h), which
// measures real fonts, every measurement fails with "No font system is
// available". Tests put a fixed table in its place
// (tests/support/FixedFontMetrics.h).
#include <memory>
#include <string>

struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

class IFontMetrics {
  public:
    virtual ~IFontMetrics() = default;
    // The metrics of aFaceName at aCellHeight pixels; throws Exception when
    // they cannot be read.
    virtual TTextMetric Measure(const std::string& aFaceName, int aCellHeight) = 0;
};

IFontMetrics& FontMetrics();
// nullptr restores the default (no font system).
void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics);
