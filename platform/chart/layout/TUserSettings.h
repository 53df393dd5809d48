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

} // namespace chart
