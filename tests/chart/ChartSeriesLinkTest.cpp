#include <gtest/gtest.h>

#include <memory>

#include "chart/model/TChart.h"
#include "chart/model/TPointSeries.h"

using namespace chart;

namespace {

class TCountingRepaints final : public TChartChangeListener {
public:
    void ChartChanged(TChart&) override { ++repaints; }
    int repaints = 0;
};

// The form destroys its components last created first, so a series may go before its chart or
// after it; neither order may leave a dangling link.
TEST(ChartSeriesLink, EitherMayBeDestroyedFirst) {
    {
        TChart chart;
        TCountingRepaints repaints;
        chart.SetChangeListener(&repaints);
        auto series = std::make_unique<TPointSeries>();
        chart.AddSeries(series.get());
        series->AddXY(1, 2);
        EXPECT_EQ(repaints.repaints, 2);
        series.reset();
        EXPECT_TRUE(chart.SeriesList().empty());
        EXPECT_EQ(repaints.repaints, 3) << "the chart repaints without the series";
    }
    {
        TPointSeries series;
        {
            TChart chart;
            chart.AddSeries(&series);
        }
        series.AddXY(1, 2); // reports to nobody
        series.Clear();
        EXPECT_EQ(series.Count(), 0u);
    }
}

} // namespace
