#pragma once

#include <memory>

#include "forms/TPeer.h"

namespace chart {

class TChart;

// Creates the native side of a chart. A backend's peer factory implements this beside
// forms::TPeerFactory; a chart whose backend does not gets an empty panel of its size.
class TChartPeerFactory {
public:
    virtual std::unique_ptr<forms::TControlPeer> CreateChartPeer(TChart& chart, forms::TControlPeer& parent) = 0;

protected:
    ~TChartPeerFactory() = default;
};

} // namespace chart
