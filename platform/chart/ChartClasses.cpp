// The published properties of the chart and its series, as a form description names them.

#include "ChartClasses.h"

#include "TChart.h"
#include "TPointSeries.h"
#include "forms/TComponentClassRegistry.h"

namespace chart {
namespace {

using forms::TComponent;
using forms::TPropertiesOf;
using forms::TPropertyTable;

// Half a square's side and a mark's distance from its square, in pixels: what the layout draws
// (it keeps to the same bounds whatever the code sets).
constexpr forms::TIntRange PointerSizeRange{0, 1000};
constexpr forms::TIntRange MarkArrowRange{0, 1000};

// Works from the inside out: each nested property table is filled before the table that refers to
// it through Sub, and TChartSeries is registered before TPointSeries, which names it as its base.
// The tables are static, so they outlive this call. They are filled in place, so the body is meant
// to run once, which RegisterChartClasses sees to.
void Register(forms::TComponentClassRegistry& registry) {
    static TPropertyTable stringsTable;
    // The lines arrive by value and are moved in, replacing the whole list rather than adding to
    // it.
    TPropertiesOf<rtl::TStrings>(stringsTable).Strings("Strings", [](rtl::TStrings& s, rtl::TStrings lines) { s = std::move(lines); });
    static TPropertyTable titleTable;
    TPropertiesOf<TChartTitle>(titleTable).Sub("Text", &TChartTitle::Text, stringsTable);
    static TPropertyTable brushTable;
    // The layout fills the back wall only for bsSolid; bsClear leaves it unfilled.
    TPropertiesOf<TChartBrush>(brushTable)
        .Color("Color", &TChartBrush::Color)
        .Enum<TBrushStyle>("Style", &TChartBrush::Style, {{"bsSolid", bsSolid}, {"bsClear", bsClear}});
    static TPropertyTable wallTable;
    TPropertiesOf<TChartWall>(wallTable).Sub("Brush", &TChartWall::Brush, brushTable);

    TPropertiesOf<TChart, TComponent>(registry.Register<TChart, forms::TControl>("TChart").Properties)
        .Sub("Title", &TChart::Title, titleTable)
        .Sub("BackWall", &TChart::BackWall, wallTable)
        .Bool("View3D", &TChart::View3D);

    static TPropertyTable valuesTable;
    // One table serves both XValues and YValues. Each Only entry pairs a converter with a test for
    // the accepted value and the reason for refusing others: a Multiplier of 1 passes, 2 does not.
    // The comparison is exact, which is sound because 1.0 has an exact double.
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
    // Runs when a series is nested in another object. The container's type is checked at run time,
    // since a description can nest a series in any component.
    series.PlaceIn = [](TComponent& self, TComponent& container) {
        auto* chart = dynamic_cast<TChart*>(&container);
        if (chart == nullptr) throw rtl::Exception("Series " + self.Name() + " can only be placed inside a chart");
        // The cast is unchecked, so this hook must stay on TChartSeries and its kinds. AddSeries
        // appends without looking for duplicates, so the order of placing is the order of drawing.
        chart->AddSeries(static_cast<TChartSeries*>(&self));
    };
    TPropertiesOf<TChartSeries, TComponent>(series.Properties)
        .Color("SeriesColor", &TChartSeries::SeriesColor)
        .String("Title", &TChartSeries::Title)
        .Sub("Marks", &TChartSeries::Marks, marksTable)
        .Sub("XValues", &TChartSeries::XValues, valuesTable)
        .Sub("YValues", &TChartSeries::YValues, valuesTable);

    static TPropertyTable pointerTable;
    // Sizes are half sides: a HorizSize of 4 gives a square 2 * 4 + 1 = 9 logical pixels wide.
    TPropertiesOf<TSeriesPointer>(pointerTable)
        .Bool("Visible", &TSeriesPointer::Visible)
        .Only("Style",
              [](const forms::TValue& v) {
                  // All the style names are listed, though one is accepted, so that psCircle is
                  // recognised as a style here and turned down by the test that follows.
                  return forms::LookUpName<TSeriesPointerStyle>(
                      {{"psRectangle", psRectangle}, {"psCircle", psCircle}, {"psTriangle", psTriangle},
                       {"psDownTriangle", psDownTriangle}, {"psCross", psCross}, {"psDiagCross", psDiagCross},
                       {"psStar", psStar}, {"psDiamond", psDiamond}, {"psSmallDot", psSmallDot}},
                      forms::ValueToIdentifier(v));
              },
              [](TSeriesPointerStyle style) { return style == psRectangle; },
              "points are drawn as squares, only psRectangle is implemented",
              [](TSeriesPointer& pointer, TSeriesPointerStyle style) { pointer.Style = style; })
        .Bool("InflateMargins", &TSeriesPointer::InflateMargins)
        .Int("HorizSize", &TSeriesPointer::HorizSize, PointerSizeRange)
        .Int("VertSize", &TSeriesPointer::VertSize, PointerSizeRange);
    TPropertiesOf<TPointSeries, TComponent>(registry.Register<TPointSeries, TChartSeries>("TPointSeries").Properties)
        .Sub("Pointer", &TPointSeries::Pointer, pointerTable);
}

} // namespace

void RegisterChartClasses() {
    // Register returns nothing, so the comma expression supplies the value. A local static is
    // initialised once, even with concurrent callers; if Register throws, the next call tries
    // again.
    static const bool registered = (Register(forms::ComponentClasses()), true);
    (void)registered;
}

} // namespace chart
