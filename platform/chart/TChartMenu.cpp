/*
 * Answers each call from fixed English literals and keeps no state, so the calls can come in any
 * order.
 */
#include "TChartMenu.h"

namespace chart {

rtl::AnsiString MenuItemText(TChartCommand command) {
    switch (command) {
    case TChartCommand::FitAll: return "Fit all points";
    case TChartCommand::CopyPicture: return "Copy picture";
    case TChartCommand::CopyPoints: return "Copy points";
    }
    // A value outside the three commands gets an empty text.
    return {};
}

std::vector<rtl::AnsiString> PointsHeading() { return {"Series", "Label", "X", "Y"}; }

rtl::AnsiString ClipboardBusyMessage() { return "The clipboard is in use by another program; nothing was copied."; }

} // namespace chart
