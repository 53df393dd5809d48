#include "QtColor.h"

namespace qt {

QColor ToQColor(forms::TColor color, const QPalette& palette) {
    if (!forms::IsSystemColor(color)) return QColor(forms::RedOf(color), forms::GreenOf(color), forms::BlueOf(color));
    switch (forms::SystemColorIndex(color)) {
    case 5: return palette.color(QPalette::Base);             // clWindow
    case 8: return palette.color(QPalette::WindowText);       // clWindowText
    case 13: return palette.color(QPalette::Highlight);       // clHighlight
    case 14: return palette.color(QPalette::HighlightedText); // clHighlightText
    case 15: return palette.color(QPalette::Button);          // clBtnFace
    case 16: return palette.color(QPalette::Dark);            // clBtnShadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text); // clGrayText
    case 18: return palette.color(QPalette::ButtonText);      // clBtnText
    default: return palette.color(QPalette::Window);
    }
}

} // namespace qt
