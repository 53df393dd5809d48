#include "TQtFontMetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>

#include "QtFont.h"
#include "QtText.h"

namespace qt {

int TQtFontMetrics::TextHeight(const forms::TFont& font) const { return QFontMetrics(MapFont(font)).height(); }

int TQtFontMetrics::TextWidth(const forms::TFont& font, const rtl::AnsiString& text) const {
    return static_cast<int>(std::ceil(QFontMetricsF(MapFont(font)).horizontalAdvance(ToQString(text))));
}

} // namespace qt
