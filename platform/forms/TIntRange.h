#pragma once

#include <algorithm>

namespace forms {

// The values an integer property may hold, both ends included.
struct TIntRange {
    int Min;
    int Max;
    int Clamp(int value) const { return std::clamp(value, Min, Max); }
};

// What the window systems of both backends honour for a control's place and size: X11 carries
// positions as 16-bit signed and sizes as 16-bit unsigned numbers, and Windows' GDI keeps
// coordinates within the 16-bit signed range for the same reason.
inline constexpr TIntRange PositionRange{-32768, 32767};
inline constexpr TIntRange SizeRange{0, 32767};
// A font's Height, in pixels either way (character height when negative, cell height when
// positive): room for a font larger than any screen's text, far from where a size computed from
// it overflows.
inline constexpr TIntRange FontHeightRange{-1000, 1000};
// A place in the form's tab sequence.
inline constexpr TIntRange TabOrderRange{0, 32767};
// The resolution a form's positions are meant for: a quarter to ten times the usual 96.
inline constexpr TIntRange PixelsPerInchRange{24, 960};
// The text height of the form's font at that resolution (0: not known, the form is not scaled
// by it).
inline constexpr TIntRange TextHeightRange{0, 1000};

} // namespace forms
