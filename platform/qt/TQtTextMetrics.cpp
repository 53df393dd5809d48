#include "TQtTextMetrics.h"

#include <cmath>

#include "QtFont.h"
#include "QtText.h"
#include "chart/model/TChartStyle.h"

namespace qt {
namespace {

// The desktop's sans-serif face stands in for chart::ChartFontFamily.
QFont ChartFont(chart::TChartFont style) { return SansSerifFont(style.Size, style.Bold); }

} // namespace

TQtTextMetrics::TQtTextMetrics()
    : titleFont_(ChartFont(chart::ChartFontOf(chart::TFontRole::Title))),
      textFont_(ChartFont(chart::ChartFontOf(chart::TFontRole::Axis))),
      exponentFont_(ChartFont(chart::ChartFontOf(chart::TFontRole::Exponent))),
      titleMetrics_(titleFont_), textMetrics_(textFont_), exponentMetrics_(exponentFont_) {}

const QFont& TQtTextMetrics::Font(chart::TFontRole role) const {
    const QFont* fonts[] = {&titleFont_, &textFont_, &exponentFont_};
    return *fonts[chart::ChartFontIndex(role)];
}

const QFontMetricsF& TQtTextMetrics::Metrics(chart::TFontRole role) const {
    const QFontMetricsF* metrics[] = {&titleMetrics_, &textMetrics_, &exponentMetrics_};
    return *metrics[chart::ChartFontIndex(role)];
}

double TQtTextMetrics::TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const {
    auto& widths = widths_[chart::ChartFontIndex(role)];
    if (auto it = widths.find(text.Bytes()); it != widths.end()) return it->second;
    const double width = std::ceil(Metrics(role).horizontalAdvance(ToQString(text)));
    widths.emplace(text.Bytes(), width);
    return width;
}

double TQtTextMetrics::LineHeight(chart::TFontRole role) const { return std::ceil(Metrics(role).height()); }

} // namespace qt
