#include "TQtTextMetrics.h"

#include <cmath>

#include "QtText.h"

namespace qt {
namespace {

QFont ChartFont(int pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int FontIndex(chart::TFontRole role) {
    if (role == chart::TFontRole::Title) return 0;
    return role == chart::TFontRole::Exponent ? 2 : 1;
}

} // namespace

TQtTextMetrics::TQtTextMetrics()
    : titleFont_(ChartFont(13, true)), textFont_(ChartFont(11, false)), exponentFont_(ChartFont(8, false)),
      titleMetrics_(titleFont_), textMetrics_(textFont_), exponentMetrics_(exponentFont_) {}

const QFont& TQtTextMetrics::Font(chart::TFontRole role) const {
    const QFont* fonts[] = {&titleFont_, &textFont_, &exponentFont_};
    return *fonts[FontIndex(role)];
}

const QFontMetricsF& TQtTextMetrics::Metrics(chart::TFontRole role) const {
    const QFontMetricsF* metrics[] = {&titleMetrics_, &textMetrics_, &exponentMetrics_};
    return *metrics[FontIndex(role)];
}

double TQtTextMetrics::TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const {
    auto& widths = widths_[FontIndex(role)];
    if (auto it = widths.find(text.Bytes()); it != widths.end()) return it->second;
    const double width = std::ceil(Metrics(role).horizontalAdvance(ToQString(text)));
    widths.emplace(text.Bytes(), width);
    return width;
}

double TQtTextMetrics::LineHeight(chart::TFontRole role) const { return std::ceil(Metrics(role).height()); }

} // namespace qt
