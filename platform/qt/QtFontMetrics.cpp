// Font metrics from Qt's font system (needs a QGuiApplication).
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include "platform/Exceptions.h"
#include "platform/FontMetrics.h"
#include "platform/qt/QtServices.h"

namespace {

class TQtFontMetrics : public IFontMetrics {
  public:
    TTextMetric Measure(const std::string& aFaceName, int aCellHeight) override {
        // Fonts need a QGuiApplication, so with a plain QCoreApplication or no application at all,
        // measuring throws instead of asking Qt for a font.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
            throw Exception("No font system is available");
        if (aCellHeight <= 0) throw Exception("Invalid font height " + std::to_string(aCellHeight));
        QFont font(QString::fromStdString(aFaceName));
        // The height is set as a pixel size, so the metrics below come back in pixels for that
        // height.
        font.setPixelSize(aCellHeight);
        const QFontMetrics fm(font);
        TTextMetric m;
        // Only these four fields are filled here; the rest of TTextMetric keeps whatever its
        // construction gives it.
        m.tmHeight = fm.height();
        m.tmAscent = fm.ascent();
        m.tmAveCharWidth = fm.averageCharWidth();
        m.tmMaxCharWidth = fm.maxWidth();
        return m;
    }
};

} // namespace

std::shared_ptr<IFontMetrics> CreateQtFontMetrics() {
    return std::make_shared<TQtFontMetrics>();
}
