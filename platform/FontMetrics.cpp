/*
 * Holds the process-wide font measurer, whose default throws on every Measure call; SetFontMetrics
 * installs another, and a null argument restores the throwing default.
 */
#include "platform/FontMetrics.h"

#include "platform/Exceptions.h"

namespace {

// Without a desktop there is no font system to measure.
class TNoFontMetrics : public IFontMetrics {
  public:
    TTextMetric Measure(const std::string&, int) override { throw Exception("No font system is available"); }
};

std::shared_ptr<IFontMetrics> DefaultFontMetrics() {
    return std::make_shared<TNoFontMetrics>();
}

std::shared_ptr<IFontMetrics>& CurrentFontMetrics() {
    // Built on first use and kept for the process.
    static std::shared_ptr<IFontMetrics> m = DefaultFontMetrics();
    return m;
}

} // namespace

IFontMetrics& FontMetrics() {
    return *CurrentFontMetrics();
}

void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics) {
    CurrentFontMetrics() = metrics ? std::move(metrics) : DefaultFontMetrics();
}
