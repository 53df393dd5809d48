#include "TChart.h"

#include <algorithm>

#include "forms/TComponentClassRegistry.h"

namespace chart {

// Clearing every series ends a view set by hand: there is nothing left in it to look at.
void TChart::TSeriesRelay::SeriesChanged(TChartSeries&) {
    const std::vector<TChartSeries*>& all = chart_.SeriesList();
    if (std::all_of(all.begin(), all.end(), [](const TChartSeries* s) { return s->Count() == 0; })) {
        chart_.View.Reset();
    }
    if (chart_.listener_ != nullptr) chart_.listener_->PointsChanged(chart_);
}

// A point the user adds is never out of sight.
void TChart::TSeriesRelay::PointAdded(TChartSeries& series, double x, double y) {
    chart_.View.ShowPoint(x, y);
    if (chart_.listener_ != nullptr) chart_.listener_->PointAdded(chart_, series, x, y);
}

// A series destroyed before its chart leaves the chart's list.
void TChart::TSeriesRelay::SeriesDestroyed(TChartSeries& series) { chart_.RemoveSeries(&series); }

void TChart::UserSettingsChanged(const forms::TUserSettings& settings) {
    settings_ = settings;
    // A chart whose backend has no chart peer shows an empty panel, which shows no settings.
    if (auto* peer = dynamic_cast<TChartPeer*>(Peer())) peer->SetUserSettings(settings_);
    forms::TControl::UserSettingsChanged(settings);
}

void RegisterChart(forms::TComponentClassRegistry& registry) {
    using forms::TComponent;
    using forms::TPropertiesOf;
    using forms::TPropertyTable;
    static TPropertyTable stringsTable;
    TPropertiesOf<rtl::TStrings>(stringsTable).Strings("Strings", [](rtl::TStrings& s, rtl::TStrings lines) { s = std::move(lines); });
    static TPropertyTable titleTable;
    TPropertiesOf<TChartTitle>(titleTable).Sub("Text", &TChartTitle::Text, stringsTable);
    static TPropertyTable brushTable;
    TPropertiesOf<TChartBrush>(brushTable)
        .Color("Color", &TChartBrush::Color)
        .Enum<TBrushStyle>("Style", &TChartBrush::Style, {{"bsSolid", bsSolid}, {"bsClear", bsClear}});
    static TPropertyTable wallTable;
    TPropertiesOf<TChartWall>(wallTable).Sub("Brush", &TChartWall::Brush, brushTable);

    TPropertiesOf<TChart, TComponent>(registry.Register<TChart, forms::TControl>("TChart").Properties)
        .Sub("Title", &TChart::Title, titleTable)
        .Sub("BackWall", &TChart::BackWall, wallTable)
        .Bool("View3D", &TChart::View3D);
}

} // namespace chart
