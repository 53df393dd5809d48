#include "TQtScreen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "QtFont.h"
#include "QtText.h"

namespace qt {

int TQtScreen::PixelsPerInch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

forms::TScreenArea TQtScreen::WorkArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

int TQtFontMetrics::TextHeight(const forms::TFont& font) const { return QFontMetrics(MapFont(font)).height(); }

int TQtFontMetrics::TextWidth(const forms::TFont& font, const rtl::AnsiString& text) const {
    return static_cast<int>(std::ceil(QFontMetricsF(MapFont(font)).horizontalAdvance(ToQString(text))));
}

} // namespace qt
