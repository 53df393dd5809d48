/*
 * Keeps a series' points, label texts and coordinate ranges in step, and describes its published
 * properties to the component registry. A series reports to at most one listener, which a chart
 * sets when the series is added to it. Clearing and destruction go out through that listener, so
 * the chart can reset its view or drop the series. A series in no chart has no listener and
 * reports nothing.
 */
#include "TChartSeries.h"

#include "TChart.h"
#include "forms/TComponentClassRegistry.h"

namespace chart {
namespace {

// A mark's distance from its square, in pixels: what the layout draws (it keeps to the same
// bounds whatever the code sets).
constexpr forms::TIntRange MarkArrowRange{0, 1000};

} // namespace

TChartSeries::TChartSeries(forms::TComponent* owner)
    : forms::TComponent(owner), XValues(points_, TSeriesCoordinate::X), YValues(points_, TSeriesCoordinate::Y) {
    StartLabels();
}

// The chart's relay answers by calling RemoveSeries, which calls SetChangeListener on this object.
// That works because the members are still alive while this body runs. A chart destroyed first has
// already set the listener to null.
TChartSeries::~TChartSeries() {
    if (listener_ != nullptr) listener_->SeriesDestroyed(*this);
}

// Makes the empty text the first one interned, both in a new series and after Clear.
void TChartSeries::StartLabels() {
    // After the first time the room is there: a series cleared allocates nothing.
    labels_.Intern(rtl::AnsiString());
}

void TChartSeries::Clear() {
    points_.Clear();
    labels_.Clear();
    StartLabels();
    XValues.ResetRange();
    YValues.ResetRange();
    // Comes last because the chart's relay asks each series for its Count and resets the view only
    // when all are 0.
    Changed();
}

// A point stored with clTeeColor follows SeriesColor, even when that is changed later; other
// colours are returned as stored.
TColor TChartSeries::ValueColor(std::size_t index) const {
    const TColor color = points_[index].Color;
    return color == clTeeColor ? SeriesColor : color;
}

void TChartSeries::Changed() {
    if (listener_ != nullptr) listener_->SeriesChanged(*this);
}

void RegisterChartSeries(forms::TComponentClassRegistry& registry) {
    using forms::TComponent;
    using forms::TPropertiesOf;
    using forms::TPropertyTable;
    static TPropertyTable valuesTable;
    TPropertiesOf<TSeriesCoordinate>(valuesTable)
        .String("Name", &TSeriesCoordinate::Name)
        .Only("DateTime", forms::ValueToBool, [](bool dateTime) { return !dateTime; },
              "values are plain numbers, only False is implemented",
              [](TSeriesCoordinate& list, bool dateTime) { list.DateTime = dateTime; })
        .Only("Multiplier", forms::ValueToFloat, [](double multiplier) { return multiplier == 1.0; },
              "values are used unscaled, only 1 is implemented",
              [](TSeriesCoordinate& list, double multiplier) { list.Multiplier = multiplier; })
        .Enum<TChartListOrder>("Order", &TSeriesCoordinate::Order,
                               {{"loNone", loNone}, {"loAscending", loAscending}, {"loDescending", loDescending}});
    static TPropertyTable marksTable;
    TPropertiesOf<TSeriesMarks>(marksTable).Bool("Visible", &TSeriesMarks::Visible).Int("ArrowLength", &TSeriesMarks::ArrowLength, MarkArrowRange);

    forms::TComponentClass& series = registry.Register<TChartSeries>("TChartSeries");
    series.Create = nullptr; // only its kinds (TPointSeries) are made by name
    // Series are drawn in the order they are placed, since AddSeries appends.
    series.PlaceIn = [](TComponent& self, TComponent& container) {
        auto* chart = dynamic_cast<TChart*>(&container);
        if (chart == nullptr) throw rtl::Exception("Series " + self.Name() + " can only be placed inside a chart");
        chart->AddSeries(static_cast<TChartSeries*>(&self));
    };
    TPropertiesOf<TChartSeries, TComponent>(series.Properties)
        .Color("SeriesColor", &TChartSeries::SeriesColor)
        .String("Title", &TChartSeries::Title)
        .Sub("Marks", &TChartSeries::Marks, marksTable)
        .Sub("XValues", &TChartSeries::XValues, valuesTable)
        .Sub("YValues", &TChartSeries::YValues, valuesTable);
}

} // namespace chart
