#include "TScreenPlacement.h"

namespace forms {

int KeptInside(int start, int size, int low, int room) {
    const long long high = static_cast<long long>(low) + room;
    long long kept = start;
    if (kept + size > high) kept = high - size;
    if (kept < low) kept = low;
    return static_cast<int>(kept);
}

namespace {

// The start that centres size in [low, low + room), halved as the system's box halves it (towards
// zero, so a half pixel falls to the right on a monitor at negative coordinates).
int Centred(int size, int low, int room) {
    const long long centred = (2LL * low + room - size) / 2;
    return KeptInside(static_cast<int>(centred), size, low, room);
}

} // namespace

TScreenArea CentredInside(const TScreenArea& workArea, int width, int height) {
    return {Centred(width, workArea.Left, workArea.Width), Centred(height, workArea.Top, workArea.Height), width, height};
}

} // namespace forms
