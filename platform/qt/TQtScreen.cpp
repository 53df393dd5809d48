#include "TQtScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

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

} // namespace qt
