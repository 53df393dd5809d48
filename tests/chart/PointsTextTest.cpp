#include "chart/screen/TPointsText.h"

#include <gtest/gtest.h>

#include <string>

#include "CopiedPoints.h"
#include "Form1ChartSettings.h"
#include "chart/model/TPointSeries.h"

namespace {

// The copied points line by line for each separator and line end; a bare line feed inside a
// CRLF text would be a line of its own to a spreadsheet, so neither end may appear alone.
TEST(PointsText, LinesForEachSeparatorAndLineEnd) {
    for (const copied::TCopiedCase& c : copied::Cases()) {
        for (const std::string lineEnd : {"\n", "\r\n"}) {
            SCOPED_TRACE(testing::Message() << "separator " << c.Separator << ", language " << static_cast<int>(c.Language) << ", line end of " << lineEnd.size());
            chart::TChart chart;
            chart::TPointSeries series1, series2;
            SetUpLikeForm1Chart(chart, series1, series2);
            copied::Fill(chart);
            const std::string text = chart::PointsText(chart, c.Separator, c.Language, lineEnd).ToUtf8();
            bool everyLineEnded = false;
            EXPECT_EQ(copied::SplitLines(text, lineEnd, everyLineEnded), c.Lines);
            EXPECT_TRUE(everyLineEnded);
            if (lineEnd == "\r\n") {
                std::size_t feeds = 0, returns = 0;
                for (const char ch : text) {
                    feeds += ch == '\n';
                    returns += ch == '\r';
                }
                EXPECT_EQ(feeds, c.Lines.size());
                EXPECT_EQ(returns, c.Lines.size());
            }
        }
    }
}

// The legend's names: a series' title, else its component name; and a chart without points
// copies the heading alone.
TEST(PointsText, SeriesNamedAsTheLegendNamesThem) {
    chart::TChart chart;
    chart::TPointSeries series1, series2;
    SetUpLikeForm1Chart(chart, series1, series2);
    EXPECT_EQ(chart::PointsText(chart, '.', rtl::TLanguage::English, "\n").Bytes(), "Series\tLabel\tX\tY\n");
    series1.Title = "Measured";
    series2.SetName("Series7");
    series1.AddXY(1, 2);
    series2.AddXY(3, 4, "p");
    EXPECT_EQ(chart::PointsText(chart, '.', rtl::TLanguage::English, "\n").Bytes(), "Series\tLabel\tX\tY\nMeasured\t\t1\t2\nSeries7\tp\t3\t4\n");
}

} // namespace
