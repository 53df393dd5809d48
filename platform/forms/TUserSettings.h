#pragma once

#include "TSystemColors.h"
#include "rtl/FormatSettings.h"
#include "rtl/OwnTexts.h"

namespace forms {

// What the user's desktop decides of how controls show things: how numbers are printed, the
// colours that the system colours stand for, and the language the program's own words are in.
// The application reads them and tells its forms, a form its controls (TControl::UserSettingsChanged).
struct TUserSettings {
    rtl::TFormatSettings Format;
    TSystemColors Colors;
    rtl::TLanguage Language = rtl::TLanguage::English;
    friend bool operator==(const TUserSettings&, const TUserSettings&) = default;
};

} // namespace forms
