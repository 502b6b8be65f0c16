/*
 * Measures the face at the size through FontMetrics; any std::exception becomes an error box and
 * zeroed metrics, and GetTextMetricsOfFont simply forwards to it.
 */
#include "utils/FontUtils.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/Prompts.h"

TTextMetric GetFontTextMetrics(int aSize, const std::string& aFaceName) {
    try {
        return FontMetrics().Measure(aFaceName, aSize);
    } catch (const std::exception& e) {
        Prompts().MessageDlg(std::string("Get Text Metric failed | ") + e.what(), mtError,
                             TMsgDlgButtons{mbOK});
        return TTextMetric{};
    }
}

TTextMetric GetTextMetricsOfFont(int aSize, const std::string& aFaceName) {
    return GetFontTextMetrics(aSize, aFaceName);
}
