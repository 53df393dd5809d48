#pragma once

#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/OwnTexts.h"

namespace chart {

// What the chart's menu offers, in the order it shows them.
enum class TChartCommand { FitAll, CopyPicture, CopyPoints };

// One item of the chart's menu as it opens: its text ("&" marks its access key, as in captions)
// and whether it can be chosen now.
struct TChartMenuItem {
    TChartCommand Command;
    rtl::AnsiString Text;
    bool Enabled;
};

// The program's own words on the chart's menu and on its clipboard, in language, from the
// catalogue: each item's text, the words heading the copied points' columns (series, label, X,
// Y) and the message for a clipboard that another program holds.
rtl::AnsiString MenuItemText(TChartCommand command, rtl::TLanguage language);
std::vector<rtl::AnsiString> PointsHeading(rtl::TLanguage language);
rtl::AnsiString ClipboardBusyMessage(rtl::TLanguage language);

} // namespace chart
