#pragma once

#include "chart/model/TChart.h"
#include "chart/model/TPointSeries.h"

// Sets up a chart and its two series as Form1's description sets up Chart1, Series1 and Series2,
// for tests that build the chart in code. MainForm checks that the two agree.
inline void SetUpLikeForm1Chart(chart::TChart& chart, chart::TPointSeries& series1, chart::TPointSeries& series2) {
    chart.Title.Text.Add(rtl::AnsiString("\xCF\xF0\xE8\xEC\xE5\xF0 \xE3\xF0\xE0\xF4\xE8\xEA\xE0")); // Пример графика
    chart.BackWall.Brush.Color = chart::clWhite;
    chart.BackWall.Brush.Style = chart::bsClear;
    for (chart::TPointSeries* series : {&series1, &series2}) {
        series->XValues.Name = "X";
        series->XValues.Order = chart::loAscending;
        series->YValues.Name = "Y";
        series->Marks.Visible = false;
        series->Marks.ArrowLength = 0;
        series->Pointer.Visible = true;
        series->Pointer.Style = chart::psRectangle;
        series->Pointer.InflateMargins = true;
        chart.AddSeries(series);
    }
    series1.SeriesColor = chart::clRed;
    series2.SeriesColor = chart::clGreen;
}
