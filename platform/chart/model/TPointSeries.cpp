/*
 * Publishes the settings of a point series by name: a table for the nested pointer record is
 * filled first, then attached as the Pointer property of the class registered on top of
 * TChartSeries. Sizes are bounded by one shared range, and the style is restricted to the shape
 * that is drawn.
 */
#include "TPointSeries.h"

#include "forms/TComponentClassRegistry.h"

namespace chart {
namespace {

// Half a square's side, in pixels: what the layout draws (it keeps to the same bounds whatever
// the code sets).
constexpr forms::TIntRange PointerSizeRange{0, 1000};

} // namespace

void RegisterPointSeries(forms::TComponentClassRegistry& registry) {
    using forms::TComponent;
    using forms::TPropertiesOf;
    using forms::TPropertyTable;
    // Static, so the table outlives this call; it is filled before Sub receives it below.
    static TPropertyTable pointerTable;
    TPropertiesOf<TSeriesPointer>(pointerTable)
        .Bool("Visible", &TSeriesPointer::Visible)
        .Only("Style",
              [](const forms::TValue& v) {
                  // All nine enumerators are listed so that a known style can be told from an
                  // unknown word, though the test after it accepts only psRectangle. A new
                  // enumerator needs an entry here too.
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

} // namespace chart
