#pragma once

#include "forms/TSystemColors.h"
#include "forms/TUserSettings.h"
#include "rtl/FormatSettings.h"
#include "rtl/UserLanguage.h"

// The user's settings as the process holds them now (a test's format settings override and
// language included), as the application tells its forms after the system announces a change.
// A test that puts settings of its own in effect hands them on with a form's or a chart's
// UserSettingsChanged, as the application would.
inline forms::TUserSettings SettingsInEffect() {
    return {rtl::FormatSettings(), forms::SystemColors(), rtl::UserLanguage()};
}
