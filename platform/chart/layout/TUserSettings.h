#pragma once

#include "TAxisTicks.h"
#include "forms/TUserSettings.h"
#include "rtl/OwnTexts.h"
#include "rtl/UserLanguage.h"

namespace chart {

// What the user's desktop decides of the chart's look: how numbers are printed, the colours
// that the system colours stand for, and the language the chart says things in. The chart is
// told them as every control is (TChart::UserSettingsChanged) and hands them to its peer.
using TUserSettings = forms::TUserSettings;

// The user's settings as the application last read them: its format settings, the system
// colours its backend reads and the user's language.
inline TUserSettings CurrentUserSettings() {
    return {rtl::FormatSettings(), forms::SystemColors(), rtl::UserLanguage()};
}

} // namespace chart
