#pragma once

#include "forms/TColor.h"

namespace chart {

// The chart uses the colours of the component layer.
using forms::TColor;
using forms::clRed;
using forms::clGreen;
using forms::clBlue;
using forms::clWhite;
using forms::clBlack;
using forms::clBtnFace;
using forms::clWindowText;
using forms::IsSystemColor;
using forms::RedOf;
using forms::GreenOf;
using forms::BlueOf;

// "No colour of its own": a point in this colour is drawn in its series' colour.
inline constexpr TColor clTeeColor = 0x20000000;

// The RGB colour (0x00BBGGRR) that a colour is drawn in: RGB colours as they are, system colours
// as the desktop's usual light theme shows them.
constexpr TColor RgbOf(TColor color) {
    if (!IsSystemColor(color)) return color & 0x00FFFFFFu;
    switch (color & 0xFFu) {
    case 0x05: return 0xFFFFFF; // clWindow
    case 0x08: return 0x000000; // clWindowText
    case 0x0F: return 0xF0F0F0; // clBtnFace
    case 0x10: return 0xA0A0A0; // clBtnShadow
    case 0x12: return 0x000000; // clBtnText
    default: return 0x808080;
    }
}

} // namespace chart
