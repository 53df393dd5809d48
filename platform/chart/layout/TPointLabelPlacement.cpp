#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "TChartLayoutStages.h"

namespace chart {
namespace {

// A point's label that may go under the bottom axis.
struct TLabelCandidate {
    double Position;
    const TChartSeries* Series;
    std::uint32_t Label;
};

// The first labelled point of each logical pixel column of the axis in front, so that the cost
// of placing the labels does not grow with their widths. Points outside a view set by hand have
// no label under the axis.
class TLabelColumns {
public:
    TLabelColumns(const TAxisLayout& axis, const TRectF& plot, double depth)
        : axis_(axis), left_(plot.Left - depth), lowest_(plot.Left - TickSlack),
          highest_(plot.Right - depth + TickSlack),
          byColumn_(static_cast<std::size_t>(std::max(1.0, std::ceil(plot.Width()) + 1)), TLabelCandidate{0, nullptr, 0}),
          lastColumn_(static_cast<double>(byColumn_.size() - 1)) {}

    // Points in any order: read one by one.
    void ConsiderEach(const TChartSeries& series) {
        series.Points().ForEach([&](const TStoredPoint& point) { Consider(series, point); });
    }

    // Points in ascending X are not read one by one: the run in view is found by binary search,
    // and after the first labelled point of a column a binary search skips the rest of it.
    void ConsiderAscending(const TChartSeries& series) {
        const TPointStore& points = series.Points();
        std::size_t i = points.PartitionPointX([&](double x) { return axis_.PointPosition(x) < lowest_; });
        while (i < points.Count()) {
            const TStoredPoint point = points[i];
            if (axis_.PointPosition(point.X) > highest_) break;
            if (!Consider(series, point)) {
                ++i;
                continue;
            }
            const std::size_t column = ColumnOf(axis_.PointPosition(point.X));
            const std::size_t next =
                points.PartitionPointX([&](double x) { return ColumnOf(axis_.PointPosition(x)) <= column; });
            i = std::max(i + 1, next);
        }
    }

    // By column, left to right; a column without a label has no series. Taken once, at the end.
    std::vector<TLabelCandidate> Take() { return std::move(byColumn_); }

private:
    std::size_t ColumnOf(double position) const {
        return static_cast<std::size_t>(std::clamp(std::floor(position - left_), 0.0, lastColumn_));
    }

    // Whether the point has a label in view; its column takes it if it has none yet.
    bool Consider(const TChartSeries& series, const TStoredPoint& point) {
        if (point.Label == 0 || !std::isfinite(point.X)) return false;
        const double position = axis_.PointPosition(point.X);
        if (!(position >= lowest_ && position <= highest_)) return false;
        TLabelCandidate& slot = byColumn_[ColumnOf(position)];
        if (slot.Series == nullptr) slot = {position, &series, point.Label};
        return true;
    }

    const TAxisLayout& axis_;
    double left_;
    double lowest_;
    double highest_;
    std::vector<TLabelCandidate> byColumn_;
    double lastColumn_; // the index of the last column
};

std::vector<TLabelCandidate> PointLabelCandidates(const TAxisLayout& axis, const TChart& chart, const TRectF& plot,
                                                  double depth) {
    TLabelColumns columns(axis, plot, depth);
    for (const TChartSeries* series : chart.SeriesList()) {
        if (!series->HasLabels()) continue;
        if (series->Points().IsAscendingX()) {
            columns.ConsiderAscending(*series);
        } else {
            columns.ConsiderEach(*series);
        }
    }
    return columns.Take();
}

// Labels offered from left to right, thinned so that none overlaps another: a label is kept
// when it clears the one kept before it; the last one offered is kept whatever it overlaps, in
// place of as many kept before it as it needs room from (the first stays).
class TLabelThinning {
public:
    void Offer(const rtl::AnsiString& text, const TRectF& box, double position) {
        last_ = {text, box};
        lastPosition_ = position;
        lastKept_ = kept_.empty() || box.Left >= kept_.back().Box.Right + Gap;
        if (lastKept_) {
            kept_.push_back(last_);
            keptPositions_.push_back(position);
        }
    }

    // The labels kept, and the positions of their points as the axis's ticks.
    void Finish(TAxisLayout& axis) {
        if (!kept_.empty() && !lastKept_) {
            while (kept_.size() > 1 && kept_.back().Box.Right + Gap > last_.Box.Left) {
                kept_.pop_back();
                keptPositions_.pop_back();
            }
            if (kept_.back().Box.Right + Gap <= last_.Box.Left) {
                kept_.push_back(last_);
                keptPositions_.push_back(lastPosition_);
            }
        }
        axis.Labels = std::move(kept_);
        axis.TickPositions = std::move(keptPositions_);
    }

private:
    std::vector<TPlacedText> kept_;
    std::vector<double> keptPositions_;
    TPlacedText last_;
    double lastPosition_ = 0;
    bool lastKept_ = false;
};

} // namespace

void LayoutBottomPointLabels(TAxisLayout& axis, const TChart& chart, const TChartLayout& layout,
                             const TTextMetrics& metrics) {
    const double lineHeight = metrics.LineHeight(TFontRole::Axis);
    const double top = BottomLabelsTop(layout);
    TLabelThinning thinning;
    for (const TLabelCandidate& candidate : PointLabelCandidates(axis, chart, layout.Plot, layout.Depth)) {
        if (candidate.Series == nullptr) continue;
        const rtl::AnsiString& text = candidate.Series->LabelTable()[candidate.Label];
        const TRectF box =
            CentredBox(candidate.Position, metrics.TextWidth(text, TFontRole::Axis), top, lineHeight, layout.Width);
        thinning.Offer(text, box, candidate.Position);
    }
    thinning.Finish(axis);
    axis.Scale = {};
}

} // namespace chart
