/*
 * Looks up the words of the chart's menu, of the copied points' heading and of the clipboard
 * message in the language given, keeping no state of its own.
 */
#include "TChartMenu.h"

namespace chart {

rtl::AnsiString MenuItemText(TChartCommand command, rtl::TLanguage language) {
    switch (command) {
    case TChartCommand::FitAll: return rtl::OwnText(rtl::TOwnText::MenuFitAllPoints, language);
    case TChartCommand::CopyPicture: return rtl::OwnText(rtl::TOwnText::MenuCopyPicture, language);
    case TChartCommand::CopyPoints: return rtl::OwnText(rtl::TOwnText::MenuCopyPoints, language);
    }
    // Each enumerator returns above, so only a value outside them gets here, and it gives an empty
    // text.
    return {};
}

std::vector<rtl::AnsiString> PointsHeading(rtl::TLanguage language) {
    return {rtl::OwnText(rtl::TOwnText::PointsHeadingSeries, language),
            rtl::OwnText(rtl::TOwnText::PointsHeadingLabel, language), rtl::OwnText(rtl::TOwnText::PointsHeadingX, language),
            rtl::OwnText(rtl::TOwnText::PointsHeadingY, language)};
}

rtl::AnsiString ClipboardBusyMessage(rtl::TLanguage language) {
    return rtl::OwnText(rtl::TOwnText::ClipboardBusy, language);
}

} // namespace chart
