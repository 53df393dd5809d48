#pragma once

#include <array>

#include "TColor.h"

namespace forms {

inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;

// The RGB colours (0x00BBGGRR) that the system colours stand for now: the one mapping of system
// colour indices that the forms and the chart draw with. Each backend fills it from its system
// (Qt's palette, GetSysColor, high contrast included) at start and when the system announces new
// colours; until then it holds the usual light theme.
class TSystemColors {
public:
    // The indices 0 (scroll bar) to 30 (menu bar), as Windows numbers them.
    static constexpr unsigned Count = 31;

    TSystemColors();

    // The RGB colour a colour is drawn in: an RGB colour as it is, a system colour from the
    // table; a system colour index beyond the table as mid grey.
    TColor Rgb(TColor color) const {
        if (!IsSystemColor(color)) return color & 0x00FFFFFFu;
        const unsigned index = SystemColorIndex(color);
        return index < Count ? rgb_[index] : 0x808080;
    }
    // Index beyond the table are ignored.
    void Set(unsigned index, TColor rgb) {
        if (index < Count) rgb_[index] = rgb & 0x00FFFFFFu;
    }
    friend bool operator==(const TSystemColors&, const TSystemColors&) = default;

private:
    std::array<TColor, Count> rgb_;
};

// The system colours as the backend last read them.
TSystemColors& SystemColors();

// a + (b - a) * part, channel by channel, for part in [0, 1]: shades between two RGB colours.
TColor MixRgb(TColor a, TColor b, double part);

// Whether an RGB colour is light (text on it should be dark).
bool IsLight(TColor rgb);

} // namespace forms
