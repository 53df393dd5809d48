#pragma once

#include <cstdint>

namespace forms {

// A colour: 0x00BBGGRR for an RGB colour (red in the low byte), or 0x80000000 plus a system colour
// index.
using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clWindowText = 0x80000008;

constexpr bool IsSystemColor(TColor color) { return (color & 0x80000000u) != 0; }
constexpr std::uint8_t RedOf(TColor color) { return color & 0xFF; }
constexpr std::uint8_t GreenOf(TColor color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor color) { return (color >> 16) & 0xFF; }
// The system colour index of a system colour (15 for clBtnFace).
constexpr unsigned SystemColorIndex(TColor color) { return color & 0xFF; }

} // namespace forms
