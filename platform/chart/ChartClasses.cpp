// The published properties of the chart and its series, as a form description names them.

#include "ChartClasses.h"

#include "TChart.h"
#include "TPointSeries.h"
#include "forms/TClassRegistry.h"

namespace chart {
namespace {

using forms::TComponent;
using forms::TPropertiesOf;
using forms::TPropertyTable;

void Register(forms::TClassRegistry& registry) {
    static TPropertyTable stringsTable("TStrings");
    TPropertiesOf<rtl::TStrings>(stringsTable).Strings("Strings", [](rtl::TStrings& s, rtl::TStrings lines) { s = std::move(lines); });
    static TPropertyTable titleTable("TChartTitle");
    TPropertiesOf<TChartTitle>(titleTable).Sub("Text", &TChartTitle::Text, stringsTable);
    static TPropertyTable brushTable("TChartBrush");
    TPropertiesOf<TChartBrush>(brushTable)
        .Color("Color", &TChartBrush::Color)
        .Enum<TBrushStyle>("Style", &TChartBrush::Style, {{"bsSolid", bsSolid}, {"bsClear", bsClear}});
    static TPropertyTable wallTable("TChartWall");
    TPropertiesOf<TChartWall>(wallTable).Sub("Brush", &TChartWall::Brush, brushTable);

    TPropertiesOf<TChart, TComponent>(registry.Register<TChart, forms::TControl>("TChart").Properties)
        .Sub("Title", &TChart::Title, titleTable)
        .Sub("BackWall", &TChart::BackWall, wallTable)
        .Bool("View3D", &TChart::View3D);

    static TPropertyTable valuesTable("TChartValueList");
    TPropertiesOf<TChartValueList>(valuesTable)
        .String("Name", &TChartValueList::Name)
        .Bool("DateTime", &TChartValueList::DateTime)
        .Float("Multiplier", &TChartValueList::Multiplier)
        .Enum<TChartListOrder>("Order", &TChartValueList::Order,
                               {{"loNone", loNone}, {"loAscending", loAscending}, {"loDescending", loDescending}});
    static TPropertyTable marksTable("TSeriesMarks");
    TPropertiesOf<TSeriesMarks>(marksTable).Bool("Visible", &TSeriesMarks::Visible).Int("ArrowLength", &TSeriesMarks::ArrowLength);

    forms::TClassInfo& series = registry.Register<TChartSeries>("TChartSeries");
    series.Create = nullptr; // only its kinds (TPointSeries) are made by name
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

    static TPropertyTable pointerTable("TSeriesPointer");
    TPropertiesOf<TSeriesPointer>(pointerTable)
        .Bool("Visible", &TSeriesPointer::Visible)
        .Enum<TSeriesPointerStyle>("Style", &TSeriesPointer::Style,
                                   {{"psRectangle", psRectangle}, {"psCircle", psCircle}, {"psTriangle", psTriangle},
                                    {"psDownTriangle", psDownTriangle}, {"psCross", psCross}, {"psDiagCross", psDiagCross},
                                    {"psStar", psStar}, {"psDiamond", psDiamond}, {"psSmallDot", psSmallDot}})
        .Bool("InflateMargins", &TSeriesPointer::InflateMargins)
        .Int("HorizSize", &TSeriesPointer::HorizSize)
        .Int("VertSize", &TSeriesPointer::VertSize);
    TPropertiesOf<TPointSeries, TComponent>(registry.Register<TPointSeries, TChartSeries>("TPointSeries").Properties)
        .Sub("Pointer", &TPointSeries::Pointer, pointerTable);
}

} // namespace

void RegisterChartClasses() {
    static const bool registered = (Register(forms::Classes()), true);
    (void)registered;
}

} // namespace chart
