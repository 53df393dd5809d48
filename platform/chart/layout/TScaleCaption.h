#pragma once

#include <vector>

#include "TAxisTicks.h"
#include "chart/model/TChartCanvas.h"

namespace chart {

// One piece of an axis's scale caption: text in the axis font, a raised exponent in the exponent
// font, or a multiplication sign (which the code page lacks, so the painter draws it as a cross).
struct TCaptionRun {
    enum class TKind { Text, Exponent, Times };
    TKind Kind = TKind::Text;
    rtl::AnsiString Text;
    TRectF Box;
};

// The shared power of ten and offset of an axis's labels as a reader writes them, for example
// "×10⁻¹⁶ + 1": the runs side by side in Box, each in its own box. Empty for an empty scale.
struct TScaleCaption {
    std::vector<TCaptionRun> Runs;
    TRectF Box;

    bool Empty() const { return Runs.empty(); }
};

// The height of a caption: a line of the axis font with the exponent raised above it.
double ScaleCaptionHeight(const TTextMetrics& metrics);

// The caption of a scale, measured, with its top-left corner at (left, top).
TScaleCaption MakeScaleCaption(const TAxisScale& scale, double left, double top, const TTextMetrics& metrics);

} // namespace chart
