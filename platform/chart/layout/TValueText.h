#pragma once

#include "rtl/AnsiString.h"

namespace chart {

// The text of a value as the chart shows and says it in its own words (the readout, the
// announcements, the spoken description, the copied points): the shortest text that reads back
// as the same double, with no digit grouping so that it can be typed back into a field. Plain
// decimal notation for magnitudes from 1e-5 up to below 1e15 ("1000000", "0.0001", "-0"), and
// exponent notation outside that range with "E", the exponent's sign only when negative and no
// leading zeros ("1E15", "5E-324", "-1.7976931348623157E308").
rtl::AnsiString FormatValue(double value);
// The same with the given decimal separator.
rtl::AnsiString FormatValueWith(double value, char decimalSeparator);

} // namespace chart
