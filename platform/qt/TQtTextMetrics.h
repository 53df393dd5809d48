#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <string>
#include <unordered_map>

#include "chart/model/TChartCanvas.h"
#include "chart/model/TChartStyle.h"

namespace qt {

// The chart's fonts (chart/model/TChartStyle.h, sized in pixels, in the desktop's sans-serif face,
// which stands in for the chart's family on the desktop) and their measures, without a
// painter: the chart's surface lays out with it between paints, and the canvas paints in the
// same fonts. Widths measured are kept: a layout measures the same labels again and again, and
// shaping a text costs far more than looking it up.
class TQtTextMetrics final : public chart::TTextMetrics {
public:
    TQtTextMetrics();

    double TextWidth(const rtl::AnsiString& text, chart::TFontRole role) const override;
    double LineHeight(chart::TFontRole role) const override;
    // The font a text of the role is set in.
    const QFont& Font(chart::TFontRole role) const;

private:
    const QFontMetricsF& Metrics(chart::TFontRole role) const;

    QFont titleFont_;
    QFont textFont_;
    QFont exponentFont_;
    QFontMetricsF titleMetrics_;
    QFontMetricsF textMetrics_;
    QFontMetricsF exponentMetrics_;
    // By font, as chart::ChartFontIndex numbers them: title, text (the axes and the legend
    // share it), exponent.
    mutable std::unordered_map<std::string, double> widths_[chart::ChartFontCount];
};

} // namespace qt
