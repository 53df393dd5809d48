#pragma once

#include <cstdint>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/FormatSettings.h"

namespace chart {

// The longest tick label an axis shows, counted as printed (group separators included); longer
// plain numbers switch to a shared power of ten or an offset.
inline constexpr std::size_t MaxTickLabelLength = 12;

// The chart prints numbers in an rtl::TFormatSettings: the decimal separator, and the separator
// put between the groups of digits before it ('\0' for none), in the grouping given.

// A distance between ticks: Mantissa (1, 2 or 5) times ten to the power Exponent.
struct TTickStep {
    int Mantissa = 1;
    int Exponent = 0;

    long double Value() const;
    // The next step of the 1-2-5 sequence up or down.
    TTickStep Coarser() const;
    TTickStep Finer() const;
    friend bool operator==(const TTickStep&, const TTickStep&) = default;
};

// The smallest step of the sequence that gives at most about count intervals over span, but
// never more than span / 2, so that any range of that span holds at least two ticks.
// span must be finite and positive.
TTickStep StepForSpan(long double span, int count);

// One tick: the exact decimal Multiple x 10^Exponent of the axis, as a value for placing it and
// as the text printed from the decimal digits themselves.
struct TAxisTick {
    long double Value;
    rtl::AnsiString Text;
};

// What applies to all of an axis's labels: a label showing l stands for
//   l x 10^Power (with a shared power) + or - OffsetMantissa x 10^OffsetPower (with an offset).
// OffsetMantissa is printed in the number format; OffsetPower is 0 when the offset is printed in
// full.
struct TAxisScale {
    bool HasPower = false;
    int Power = 0;
    bool HasOffset = false;
    bool OffsetNegative = false;
    rtl::AnsiString OffsetMantissa;
    int OffsetPower = 0;

    bool Empty() const { return !HasPower && !HasOffset; }
};

// The ticks of an axis, in ascending order, and the scale of their labels (empty when the
// labels are the numbers themselves).
struct TAxisTicks {
    std::vector<TAxisTick> Ticks;
    TAxisScale Scale;
};

// Every multiple of step within [low, high] (finite, low < high) with its label in the number
// format. Labels are at most MaxTickLabelLength characters and differ from their neighbours.
// Empty when the multiples cannot be counted in 64 bits (never for a step from StepForSpan over
// the same range).
TAxisTicks MakeTicks(long double low, long double high, TTickStep step, const rtl::TFormatSettings& format = {});

} // namespace chart
