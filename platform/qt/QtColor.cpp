/*
 * Translates colours both ways between the core's TColor values and Qt. ReadSystemColors fills the
 * system colour table from a palette, and ToQColor looks colours up in that table, so a QColor
 * made before the table is refreshed keeps its old value.
 */
#include "QtColor.h"

#include <QGuiApplication>

namespace qt {

QColor ToQColor(forms::TColor color) {
    // Resolved first: the components of a system colour can be taken only once the table has given
    // its RGB value.
    const forms::TColor rgb = forms::SystemColors().Rgb(color);
    return QColor(forms::RedOf(rgb), forms::GreenOf(rgb), forms::BlueOf(rgb));
}

void ReadSystemColors(const QPalette& palette, forms::TSystemColors& colors) {
    // Indexes without a row here are not touched and keep what the table held before.
    const struct {
        unsigned index;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } roles[] = {
        {4, QPalette::Active, QPalette::Window},           // clMenu
        {5, QPalette::Active, QPalette::Base},             // clWindow
        {7, QPalette::Active, QPalette::WindowText},       // clMenuText
        {8, QPalette::Active, QPalette::WindowText},       // clWindowText
        {13, QPalette::Active, QPalette::Highlight},       // clHighlight
        {14, QPalette::Active, QPalette::HighlightedText}, // clHighlightText
        {15, QPalette::Active, QPalette::Button},          // clBtnFace
        {16, QPalette::Active, QPalette::Dark},            // clBtnShadow
        {17, QPalette::Disabled, QPalette::Text},          // clGrayText
        {18, QPalette::Active, QPalette::ButtonText},      // clBtnText
        {20, QPalette::Active, QPalette::Light},           // clBtnHighlight
        {21, QPalette::Active, QPalette::Shadow},          // cl3DDkShadow
        {22, QPalette::Active, QPalette::Midlight},        // cl3DLight
        {23, QPalette::Active, QPalette::ToolTipText},     // clInfoText
        {24, QPalette::Active, QPalette::ToolTipBase},     // clInfoBk
        {26, QPalette::Active, QPalette::Link},            // clHotLight
    };
    for (const auto& r : roles) {
        const QColor c = palette.color(r.group, r.role);
        // Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 becomes
        // 0x0080FF.
        colors.Set(r.index, static_cast<forms::TColor>(c.red()) | static_cast<forms::TColor>(c.green()) << 8 |
                                static_cast<forms::TColor>(c.blue()) << 16);
    }
}

void ReadApplicationColors() { ReadSystemColors(QGuiApplication::palette(), forms::SystemColors()); }

} // namespace qt
