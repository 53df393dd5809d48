#pragma once

namespace forms {

// Scales integers as the platform does: a * b / c rounded to the nearest integer, halves away
// from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace forms
