#include "QtText.h"

#include "rtl/Windows1251.h"

namespace qt {

QString ToQString(const rtl::AnsiString& text) { return QString::fromStdString(rtl::Windows1251::Decode(text.View())); }

rtl::AnsiString ReadAsAnsi(const QString& text) { return rtl::AnsiString::FromUtf8Lossy(text.toStdString()); }

} // namespace qt
