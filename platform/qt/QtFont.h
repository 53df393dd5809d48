#pragma once

#include <QFont>

#include "forms/TFont.h"

namespace qt {

// The Qt font that draws a TFont on this desktop (see QtFont.cpp for the face mapping).
QFont MapFont(const forms::TFont& font);

} // namespace qt
