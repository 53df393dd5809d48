#pragma once

#include <QColor>
#include <QPalette>

#include "forms/TColor.h"
#include "forms/TSystemColors.h"

namespace qt {

// The Qt colour of a TColor: an RGB colour as it is, a system colour as the system colours
// (forms::SystemColors) map it.
QColor ToQColor(forms::TColor color);

// The system colours that the palette has a role for, read into colors: clBtnFace from its
// button colour, clWindowText from its window text, clInfoBk from its tooltips' base, ...
void ReadSystemColors(const QPalette& palette, forms::TSystemColors& colors);

// The application's palette read into forms::SystemColors: at start and when the desktop's
// colours change.
void ReadApplicationColors();

} // namespace qt
