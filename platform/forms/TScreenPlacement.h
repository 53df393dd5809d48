#pragma once

#include "TScreen.h"

namespace forms {

// The start on one axis that puts [start, start + size) inside [low, low + room), moving it as
// little as possible; its low end wins when it cannot fit.
int KeptInside(int start, int size, int low, int room);

// Where a box of width x height opens on the work area of its owner's monitor, as the system's
// message box opens: centred on it, and kept inside it (a box larger than the area keeps its
// top-left corner in). The area's origin may lie anywhere in the virtual screen: a monitor left of
// or above the primary one has negative coordinates.
TScreenArea CentredInside(const TScreenArea& workArea, int width, int height);

} // namespace forms
