#pragma once

#include "TChartWidget.h"
#include "forms/TPeer.h"

namespace qt {

// The chart's native peer: the chart widget placed in its parent's window. It never takes the
// focus.
class TQtChartPeer final : public TChartWidget, public forms::TControlPeer {
public:
    TQtChartPeer(chart::TChart& chart, QWidget* parent) : TChartWidget(chart, parent) { setFocusPolicy(Qt::NoFocus); }
    void SetBounds(int left, int top, int width, int height) override { setGeometry(left, top, width, height); }
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
};

} // namespace qt
