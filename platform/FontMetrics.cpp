#include "platform/FontMetrics.h"

#include "platform/qt/QtServices.h"

namespace {
std::shared_ptr<IFontMetrics>& CurrentFontMetrics() {
    static std::shared_ptr<IFontMetrics> m = CreateQtFontMetrics();
    return m;
}
} // namespace

IFontMetrics& FontMetrics() {
    return *CurrentFontMetrics();
}

void SetFontMetrics(std::shared_ptr<IFontMetrics> metrics) {
    CurrentFontMetrics() = metrics ? std::move(metrics) : CreateQtFontMetrics();
}
