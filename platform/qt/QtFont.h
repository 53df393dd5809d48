#pragma once

#include <QFont>

#include "forms/TFont.h"

namespace qt {

// The Qt font that draws a TFont on this desktop (see QtFont.cpp for the face mapping).
QFont MapFont(const forms::TFont& font);

// A font of pixelSize pixels, bold or not, in the face the desktop's sans-serif alias finds (the
// face MapFont draws "MS Sans Serif" in), asked for by that face's own name just as MapFont asks
// for it: Qt keeps one font engine for each face, size and style it is asked for under one name,
// so where the size and weight are those of a form's font both share that engine and its shaping.
QFont SansSerifFont(int pixelSize, bool bold);

} // namespace qt
