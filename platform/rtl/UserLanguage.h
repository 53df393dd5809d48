#pragma once

#include <string>
#include <vector>

#include "OwnTexts.h"
#include "os/LocaleSource.h"

namespace rtl {

// The language of the program's own texts for the user's languages, most wanted first, as the
// system names them ("ru_RU.UTF-8", "ru", "en-GB", "C"): the first that is English or Russian by
// its language part (the name up to "_", "-", "." or "@"; "C" and "POSIX" are English), English
// when none is.
TLanguage LanguageOfNames(const std::vector<std::string>& names);

// The language for the source's interface languages.
TLanguage LanguageFrom(const os::TLocaleSource& source);

// The language in effect: read once from the user's settings before the program's own code
// runs, and again by ReadUserLanguage (the application object reads it at its start).
TLanguage& UserLanguage();
void ReadUserLanguage(const os::TLocaleSource& source);

} // namespace rtl
