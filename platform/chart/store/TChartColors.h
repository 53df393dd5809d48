#pragma once

#include "forms/TColor.h"
#include "forms/TSystemColors.h"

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
using forms::clWindow;
using forms::clBtnShadow;
using forms::clBtnText;
using forms::clInfoText;
using forms::clInfoBk;
using forms::IsSystemColor;
using forms::RedOf;
using forms::GreenOf;
using forms::BlueOf;

// "No colour of its own": a point in this colour is drawn in its series' colour.
inline constexpr TColor clTeeColor = 0x20000000;

} // namespace chart
