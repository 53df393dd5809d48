#pragma once

#include "TAxisTicks.h"
#include "forms/TSystemColors.h"

namespace chart {

// What the user's desktop decides of the chart's look: how numbers are printed, and the colours
// that the system colours stand for.
struct TUserSettings {
    TNumberFormat Format;
    forms::TSystemColors Colors;
    friend bool operator==(const TUserSettings&, const TUserSettings&) = default;
};

// The user's settings as the application last read them: its format settings and the system
// colours its backend reads.
inline TUserSettings CurrentUserSettings() {
    return {NumberFormatOf(rtl::FormatSettings()), forms::SystemColors()};
}

} // namespace chart
