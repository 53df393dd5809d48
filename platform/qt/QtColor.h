#pragma once

#include <QColor>
#include <QPalette>

#include "forms/TColor.h"

namespace qt {

// The Qt colour of a TColor: an RGB colour as it is, a system colour from the palette's
// matching role (clBtnFace is the palette's button colour, clWindowText its window text ...).
QColor ToQColor(forms::TColor color, const QPalette& palette);

} // namespace qt
