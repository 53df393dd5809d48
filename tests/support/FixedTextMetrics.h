#pragma once

#include "chart/model/TChartCanvas.h"

// Every character 7 units wide: enough to tell where texts go and whether they overlap.
class TFixedTextMetrics final : public chart::TTextMetrics {
public:
    double TextWidth(const rtl::AnsiString& text, chart::TFontRole) const override {
        return 7.0 * static_cast<double>(text.Length());
    }
    double LineHeight(chart::TFontRole role) const override {
        if (role == chart::TFontRole::Title) return 16;
        return role == chart::TFontRole::Exponent ? 10 : 14;
    }
};
