#pragma once

#include "forms/TUserSettings.h"

namespace chart {

// What a chart's native peer hears from its chart besides what every control's peer does: a
// backend's chart peer implements it beside forms::TControlPeer. The peer is made in the chart's
// settings (TChart::UserSettings) and told each change of them.
class TChartPeer {
public:
    // The user's settings are these now: lay the chart out and paint it again in them.
    virtual void SetUserSettings(const forms::TUserSettings& settings) = 0;

protected:
    ~TChartPeer() = default;
};

} // namespace chart
