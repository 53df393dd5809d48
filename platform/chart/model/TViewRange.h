#pragma once

namespace chart {

// The values one axis shows from one edge of the plot to the other, Low < High, both finite.
struct TViewRange {
    long double Low = 0;
    long double High = 1;

    long double Span() const { return High - Low; }
    friend bool operator==(const TViewRange&, const TViewRange&) = default;
};

// Neighbouring doubles are never drawn further apart than this, in logical units: zooming in
// stops there.
inline constexpr double MaxDoubleSpacing = 3;

// The range made valid for an axis length logical units long: its ends in order and within the
// doubles, and at least as wide as the doubles allow (neighbouring doubles at most
// MaxDoubleSpacing apart; a narrower range widens about the value `about`, kept inside it).
// Ends are rounded to doubles where that moves them by far less than a pixel, so that points
// map in double arithmetic. Any finite input gives a finite range; non-finite ends are taken as
// the largest doubles of their sign, a NaN range as 0 to 1.
TViewRange LimitRange(TViewRange range, double length, long double about);

// The range moved inside the doubles without changing its span where it reaches past them
// (the span itself is cut to the doubles' whole range); NaN ends are taken as 0.
TViewRange KeepInsideDoubles(TViewRange range);

} // namespace chart
