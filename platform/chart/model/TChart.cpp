#include "TChart.h"

#include "forms/TComponentClassRegistry.h"

namespace chart {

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
