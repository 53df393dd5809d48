#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "chart/store/TChartColors.h"
#include "TSeriesCoordinate.h"
#include "chart/store/TInternTable.h"
#include "chart/store/TPointStore.h"
#include "rtl/AnsiString.h"
#include "forms/TComponent.h"

namespace forms {
class TComponentClassRegistry;
}

namespace chart {

class TChartSeries;

// Told whenever a series' points change; the chart that draws the series listens here to
// repaint.
class TSeriesChangeListener {
public:
    virtual void SeriesChanged(TChartSeries& series) = 0;
    // A point was added at (x, y); the series changed as for SeriesChanged.
    virtual void PointAdded(TChartSeries& series, double /*x*/, double /*y*/) { SeriesChanged(series); }
    // The series is being destroyed; it reports nothing afterwards.
    virtual void SeriesDestroyed(TChartSeries& series) = 0;

protected:
    ~TSeriesChangeListener() = default;
};

// The caption boxes that a series can draw over its points.
struct TSeriesMarks {
    bool Visible = true;
    int ArrowLength = 8;
};

// A series of points with X and Y values, a label and a colour each.
class TChartSeries : public forms::TComponent {
public:
    explicit TChartSeries(forms::TComponent* owner = nullptr);
    ~TChartSeries() override;

    TSeriesCoordinate XValues;
    TSeriesCoordinate YValues;
    // The series' own colour: for the legend, and for points added in clTeeColor.
    TColor SeriesColor = clRed;
    rtl::AnsiString Title;
    TSeriesMarks Marks;

    // Stores the point where XValues.Order puts it (after every point with equal X) and returns
    // its index. Every point is accepted. Tells the listener.
    std::size_t AddXY(double x, double y, const rtl::AnsiString& label = {}, TColor color = clTeeColor) {
        // Inline, for the common case of a point with the label of the one before appended at
        // the end: a million such points cost a few milliseconds.
        const TStoredPoint point{x, y, color, labels_.Intern(label)};
        TInsertOrder order = TInsertOrder::Append;
        if (XValues.Order == loAscending) order = TInsertOrder::AscendingX;
        if (XValues.Order == loDescending) order = TInsertOrder::DescendingX;
        const std::size_t index = points_.Insert(point, order);
        XValues.Include(x);
        YValues.Include(y);
        if (listener_ != nullptr) listener_->PointAdded(*this, x, y);
        return index;
    }
    // Removes every point with its label and colour. Tells the listener.
    void Clear();

    std::size_t Count() const { return points_.Count(); }
    const rtl::AnsiString& XLabel(std::size_t index) const { return labels_[points_[index].Label]; }
    // The colour a point is drawn in: its own, or the series' colour for clTeeColor.
    TColor ValueColor(std::size_t index) const;
    // True while some point has a non-empty label.
    bool HasLabels() const { return labels_.Size() > 1; }
    const TPointStore& Points() const { return points_; }
    // The distinct labels by index, the empty label first.
    const std::vector<rtl::AnsiString>& LabelTable() const { return labels_.Values(); }

    void SetChangeListener(TSeriesChangeListener* listener) { listener_ = listener; }

private:
    struct TLabelTraits {
        static std::size_t Hash(const rtl::AnsiString& label) { return std::hash<std::string_view>()(label.View()); }
        static bool Same(const rtl::AnsiString& a, const rtl::AnsiString& b) { return a == b; }
        static constexpr const char* TooMany = "too many labels";
    };
    // Makes the empty label index 0.
    void StartLabels();
    void Changed();

    TPointStore points_;
    TInternTable<rtl::AnsiString, TLabelTraits> labels_;
    TSeriesChangeListener* listener_ = nullptr;
};

// Registers TChartSeries (made by name only as one of its kinds) with its published properties
// and its placing inside a chart.
void RegisterChartSeries(forms::TComponentClassRegistry& registry);

} // namespace chart
