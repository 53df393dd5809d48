#include "TQtScreen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "QtFont.h"

namespace qt {

int TQtScreen::PixelsPerInch() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

int TQtFontMetrics::TextHeight(const forms::TFont& font) const { return QFontMetrics(MapFont(font)).height(); }

} // namespace qt
