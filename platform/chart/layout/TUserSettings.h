#pragma once

#include "TAxisTicks.h"
#include "forms/TSystemColors.h"
#include "rtl/OwnTexts.h"
#include "rtl/UserLanguage.h"

namespace chart {

// What the user's desktop decides of the chart's look: how numbers are printed, the colours
// that the system colours stand for, and the language the chart says things in.
struct TUserSettings {
    rtl::TFormatSettings Format;
    forms::TSystemColors Colors;
    rtl::TLanguage Language = rtl::TLanguage::English;
    friend bool operator==(const TUserSettings&, const TUserSettings&) = default;
};

// The user's settings as the application last read them: its format settings, the system
// colours its backend reads and the user's language.
inline TUserSettings CurrentUserSettings() {
    return {rtl::FormatSettings(), forms::SystemColors(), rtl::UserLanguage()};
}

} // namespace chart
