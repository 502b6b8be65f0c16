#pragma once
// Text metrics of a font at a size, through the platform's font system.
#include <string>

#include "platform/FontMetrics.h"

// The metrics of aFaceName with a cell height of aSize pixels. When they
// cannot be read an error box shows "Get Text Metric failed | " + the reason
// and the metrics are all zero.
TTextMetric GetFontTextMetrics(int aSize, const std::string& aFaceName);
// GetFontTextMetrics.
TTextMetric GetTextMetricsOfFont(int aSize, const std::string& aFaceName);
