/*
 * Holds the table that turns system colour indices into RGB, with helpers that blend and judge RGB
 * colours.
 */
#include "TSystemColors.h"

#include <algorithm>
#include <cmath>

namespace forms {

// Windows' default light theme, in 0x00BBGGRR.
TSystemColors::TSystemColors()
    : rgb_{0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
           0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
           0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800,
           0xF0F0F0} {}

TSystemColors& SystemColors() {
    static TSystemColors colors;
    return colors;
}

TColor MixRgb(TColor a, TColor b, double part) {
    part = std::clamp(part, 0.0, 1.0);
    TColor mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double from = (a >> shift) & 0xFF;
        const double to = (b >> shift) & 0xFF;
        // Each channel rounds to nearest: black to white at 0.5 gives 127.5, so 128 in each and
        // 0x808080.
        mixed |= static_cast<TColor>(std::lround(from + (to - from) * part)) << shift;
    }
    return mixed;
}

// Green weighs most: 0x00FF00 gives about 150 and is light, while blue, 0xFF0000, gives about 29
// and is dark.
bool IsLight(TColor rgb) {
    // Rec. 601 luma.
    return 0.299 * RedOf(rgb) + 0.587 * GreenOf(rgb) + 0.114 * BlueOf(rgb) >= 128;
}

} // namespace forms
