#pragma once

// From logical units to device pixels: what the layout, the painter's squares and the readout's
// hit test must round alike, so that a square is hit where it is drawn.

#include <cstdint>

namespace chart {

// A logical value rounded to the nearest device pixel.
double Snap(double value, double ratio);
// A logical value in whole device pixels.
std::int32_t ToDevice(double value, double ratio);
// The side in device pixels of a square whose half side is half logical units.
int SquareSide(int half, double ratio);
// The first device pixel of a square of the given side centred at centreDevice.
std::int32_t SquareStart(double centreDevice, int side);

} // namespace chart
