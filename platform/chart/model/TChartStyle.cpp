#include "TChartStyle.h"

namespace chart {

TChartPalette PaletteOf(const forms::TSystemColors& colors) {
    const TColor face = colors.Rgb(clBtnFace);
    const TColor shadow = colors.Rgb(clBtnShadow);
    const TColor text = colors.Rgb(clBtnText);
    constexpr TColor Navy = 0x800000;
    return {face,
            forms::MixRgb(face, shadow, 0.1),
            forms::MixRgb(shadow, text, 0.2),
            forms::MixRgb(shadow, face, 0.5),
            text,
            // Navy reads on a light panel; on a dark one (a dark or high-contrast theme) the text colour does.
            forms::IsLight(face) ? Navy : text,
            colors.Rgb(clWindow),
            colors.Rgb(clWindowText),
            colors.Rgb(clInfoBk),
            colors.Rgb(clInfoText)};
}

} // namespace chart
