#pragma once

#include <vector>

#include "rtl/AnsiString.h"

namespace chart {

// What the chart's menu offers, in the order it shows them.
enum class TChartCommand { FitAll, CopyPicture, CopyPoints };

// One item of the chart's menu as it opens: its text (plain, no access-key marks) and whether it
// can be chosen now.
struct TChartMenuItem {
    TChartCommand Command;
    rtl::AnsiString Text;
    bool Enabled;
};

// The program's own words on the chart's menu and on its clipboard: each item's text, the words
// heading the copied points' columns (series, label, X, Y) and the message for a clipboard that
// another program holds.
rtl::AnsiString MenuItemText(TChartCommand command);
std::vector<rtl::AnsiString> PointsHeading();
rtl::AnsiString ClipboardBusyMessage();

} // namespace chart
