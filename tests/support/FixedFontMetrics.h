#pragma once
// Font metrics from a fixed rule instead of the desktop's fonts, installed
// for the lifetime of the object: at cell height h every face measures
// height h, ascent 4h/5, average width h/2 and widest character h (integer
// division); the face "Unreadable" throws.
#include <memory>

#include "platform/Exceptions.h"
#include "platform/FontMetrics.h"

class FixedFontMetrics : public IFontMetrics {
  public:
    TTextMetric Measure(const std::string& aFaceName, int aCellHeight) override {
        ++FCalls;
        FLastHeight = aCellHeight;
        if (aFaceName == "Unreadable") throw Exception("font cannot be read");
        TTextMetric m;
        m.tmHeight = aCellHeight;
        m.tmAscent = aCellHeight * 4 / 5;
        m.tmAveCharWidth = aCellHeight / 2;
        m.tmMaxCharWidth = aCellHeight;
        return m;
    }
    int Calls() const { return FCalls; }
    int LastHeight() const { return FLastHeight; }

  private:
    int FCalls = 0;
    int FLastHeight = 0;
};

class ScopedFontMetrics {
  public:
    ScopedFontMetrics() : FMetrics(std::make_shared<FixedFontMetrics>()) { SetFontMetrics(FMetrics); }
    ~ScopedFontMetrics() { SetFontMetrics(nullptr); }
    ScopedFontMetrics(const ScopedFontMetrics&) = delete;
    ScopedFontMetrics& operator=(const ScopedFontMetrics&) = delete;
    FixedFontMetrics* operator->() { return FMetrics.get(); }

  private:
    std::shared_ptr<FixedFontMetrics> FMetrics;
};
