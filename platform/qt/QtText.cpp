#include "QtText.h"

#include <QStringView>

#include <string_view>

#include "rtl/Windows1251.h"

namespace qt {

QString ToQString(const rtl::AnsiString& text) { return QString::fromStdString(rtl::Windows1251::Decode(text.View())); }

rtl::AnsiString ReadAsAnsi(const QString& text) {
    return rtl::AnsiString::FromUtf16Lossy(std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

QString AsWindowTitle(const QString& text) {
    QString title = text;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}

} // namespace qt
