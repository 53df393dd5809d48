#pragma once

#include <algorithm>
#include <vector>

#include "ChartClasses.h"
#include "chart/store/TChartColors.h"
#include "TChartPeer.h"
#include "TChartPeerFactory.h"
#include "TChartSeries.h"
#include "TChartView.h"
#include "forms/TControl.h"
#include "forms/TUserSettings.h"
#include "rtl/TStrings.h"

namespace forms {
class TComponentClassRegistry;
}

namespace chart {

enum TBrushStyle { bsSolid, bsClear };

struct TChartBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TChartWall {
    TChartBrush Brush;
};

struct TChartTitle {
    rtl::TStrings Text;
};

// The legend: shown with the automatic style, one entry per series once there are two or more.
struct TChartLegend {
    bool Visible = true;
};

class TChart;

// Told when the chart needs repainting: after any change of its series' points (and of the view
// that the change brought back to automatic fitting). Many changes in a row may each call it;
// the listener coalesces them into one repaint.
class TChartChangeListener {
public:
    virtual void ChartChanged(TChart& chart) = 0;
    // Points of a series went (it was cleared); the chart changed as for ChartChanged.
    virtual void PointsChanged(TChart& chart) { ChartChanged(chart); }
    // A point was added at (x, y) to series; the chart changed as for ChartChanged.
    virtual void PointAdded(TChart& chart, TChartSeries& /*series*/, double /*x*/, double /*y*/) { ChartChanged(chart); }

protected:
    ~TChartChangeListener() = default;
};

// A chart: a title, a three-dimensional plot area with its back wall, a legend, a left and a
// bottom axis, and the series it draws, in order. The chart does not own its series.
class TChart : public forms::TControl {
public:
    explicit TChart(forms::TComponent* owner = nullptr) : forms::TControl(owner) {}
    // Its series stop reporting to it; they may outlive it. The peer reads the chart, so it goes
    // first, while the chart is whole.
    ~TChart() override {
        DestroyPeer();
        for (TChartSeries* series : series_) series->SetChangeListener(nullptr);
    }

    TChartTitle Title;
    TChartWall BackWall;
    TChartLegend Legend;
    bool View3D = true;
    // What the plot shows: ranges fitted to the data, or set by hand with the pointer.
    TChartView View;

    // Draws the series after those already added, and repaints when its points change.
    void AddSeries(TChartSeries* series) {
        series_.push_back(series);
        series->SetChangeListener(&relay_);
        RequestRepaint();
    }
    // Stops drawing the series and listening to it (for a series about to be destroyed).
    void RemoveSeries(TChartSeries* series) {
        std::erase(series_, series);
        series->SetChangeListener(nullptr);
        RequestRepaint();
    }
    const std::vector<TChartSeries*>& SeriesList() const { return series_; }

    // The one listener told about repaints (nullptr for none).
    void SetChangeListener(TChartChangeListener* listener) { listener_ = listener; }
    // Asks for a repaint.
    void RequestRepaint() {
        if (listener_ != nullptr) listener_->ChartChanged(*this);
    }

    // The user's settings the chart is shown in: the last it was told (until then, the
    // defaults: "." and no grouping, the light theme's colours, English). Its peer is made in
    // them and hears of each change.
    const forms::TUserSettings& UserSettings() const { return settings_; }
    void UserSettingsChanged(const forms::TUserSettings& settings) override;

protected:
    // The backend's chart peer, or an empty panel where the backend has none.
    std::unique_ptr<forms::TControlPeer> CreatePeer(forms::TPeerFactory& factory, forms::TControlPeer& parent) override {
        if (auto* charts = dynamic_cast<TChartPeerFactory*>(&factory)) return charts->CreateChartPeer(*this, parent);
        return forms::TControl::CreatePeer(factory, parent);
    }

private:
    // Hears the chart's series and tells the chart's listener.
    struct TSeriesRelay final : TSeriesChangeListener {
        explicit TSeriesRelay(TChart& chart) : chart_(chart) {}
        void SeriesChanged(TChartSeries& series) override;
        void PointAdded(TChartSeries& series, double x, double y) override;
        void SeriesDestroyed(TChartSeries& series) override;
        TChart& chart_;
    };

    std::vector<TChartSeries*> series_;
    TSeriesRelay relay_{*this};
    TChartChangeListener* listener_ = nullptr;
    forms::TUserSettings settings_;
};

// Registers TChart with its published properties.
void RegisterChart(forms::TComponentClassRegistry& registry);

} // namespace chart
