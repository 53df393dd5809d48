#include "TScaleCaption.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace chart {
namespace {

using TKind = TCaptionRun::TKind;

// Where the middle of the exponent's line sits below the top of the axis line, as a part of the
// axis line's height: about the top of the digits beside it.
constexpr double ExponentMiddle = 0.1;

// How far the axis line sits below the caption's top: the exponent line starts at the top.
double BaseDrop(const TTextMetrics& metrics) {
    return std::max(0.0, metrics.LineHeight(TFontRole::Exponent) / 2 -
                             metrics.LineHeight(TFontRole::Axis) * ExponentMiddle);
}

// "×10" and the exponent; the power of ten 10^power alone.
void AppendPowerOfTen(int power, std::vector<TCaptionRun>& runs, bool times) {
    if (times) runs.push_back({TKind::Times, {}, {}});
    runs.push_back({TKind::Text, "10", {}});
    runs.push_back({TKind::Exponent, rtl::AnsiString(std::to_string(power)), {}});
}

std::vector<TCaptionRun> Runs(const TAxisScale& scale) {
    std::vector<TCaptionRun> runs;
    if (scale.HasPower) AppendPowerOfTen(scale.Power, runs, true);
    if (scale.HasOffset) {
        const char* const signs[2][2] = {{"+ ", "- "}, {" + ", " - "}};
        const std::string sign = signs[scale.HasPower ? 1 : 0][scale.OffsetNegative ? 1 : 0];
        if (scale.OffsetPower == 0) {
            runs.push_back({TKind::Text, rtl::AnsiString(sign + scale.OffsetMantissa.Bytes()), {}});
        } else if (scale.OffsetMantissa == "1") {
            runs.push_back({TKind::Text, rtl::AnsiString(sign), {}});
            AppendPowerOfTen(scale.OffsetPower, runs, false);
        } else {
            runs.push_back({TKind::Text, rtl::AnsiString(sign + scale.OffsetMantissa.Bytes()), {}});
            AppendPowerOfTen(scale.OffsetPower, runs, true);
        }
    }
    return runs;
}

} // namespace

double ScaleCaptionHeight(const TTextMetrics& metrics) {
    return std::max(BaseDrop(metrics) + metrics.LineHeight(TFontRole::Axis), metrics.LineHeight(TFontRole::Exponent));
}

TScaleCaption MakeScaleCaption(const TAxisScale& scale, double left, double top, const TTextMetrics& metrics) {
    TScaleCaption caption;
    caption.Runs = Runs(scale);
    const double axisLine = metrics.LineHeight(TFontRole::Axis);
    const double baseTop = top + BaseDrop(metrics);
    const double exponentTop = top;
    const double exponentLine = metrics.LineHeight(TFontRole::Exponent);
    // The sign takes the width of a narrow letter, with a little room on each side.
    const double timesWidth = std::max(3.0, std::round(axisLine * 0.6));
    double x = left;
    for (TCaptionRun& run : caption.Runs) {
        switch (run.Kind) {
        case TKind::Text:
            run.Box = {x, baseTop, x + metrics.TextWidth(run.Text, TFontRole::Axis), baseTop + axisLine};
            break;
        case TKind::Exponent:
            run.Box = {x, exponentTop, x + metrics.TextWidth(run.Text, TFontRole::Exponent),
                       exponentTop + exponentLine};
            break;
        case TKind::Times:
            run.Box = {x, baseTop, x + timesWidth, baseTop + axisLine};
            break;
        }
        x = run.Box.Right;
    }
    caption.Box = {left, top, x, top + ScaleCaptionHeight(metrics)};
    return caption;
}

} // namespace chart
