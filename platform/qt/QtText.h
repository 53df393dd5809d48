#pragma once

#include <QString>

#include "rtl/AnsiString.h"

namespace qt {

// Text between the core (8-bit, Windows-1251) and Qt (Unicode), through the code page's table in
// rtl::Windows1251, which the Windows backend uses for its wide-character calls too. Every byte
// has its character; the code page's unassigned byte shows as U+FFFD.
QString ToQString(const rtl::AnsiString& text);
// A text the user entered, read as 8-bit text through the code page's strict table
// (rtl::AnsiString::FromUtf16Lossy, which the Windows backend reads its fields through too):
// each character the code page lacks becomes "?" (never a best-fit look-alike), so a command
// sees a text that fails loudly rather than an older one.
rtl::AnsiString ReadAsAnsi(const QString& text);
// A text as QWidget::setWindowTitle takes it to show it as it is: a window's title reads "[*]" as
// the place of its modified mark and removes it while the window is not modified, and shows a
// doubled "[*][*]" as "[*]"; each "[*]" of the text is doubled.
QString AsWindowTitle(const QString& text);

} // namespace qt
