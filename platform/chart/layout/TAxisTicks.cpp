#include "TAxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace chart {
namespace {

// 10^exponent; x87 long double holds every power an axis of doubles needs (1e-330 to 1e310).
long double PowerOfTen(int exponent) {
    return exponent >= 0 ? std::pow(10.0L, exponent) : 1.0L / std::pow(10.0L, -exponent);
}

std::string Digits(std::int64_t n) {
    // Through unsigned so that the most negative value needs no negation of its own.
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return std::to_string(magnitude);
}

// n x 10^exponent written out in full in the format, without trailing zeros after the
// separator; the whole digits grouped.
std::string Plain(std::int64_t n, int exponent, const rtl::TFormatSettings& format) {
    if (n == 0) return "0";
    std::string digits = Digits(n);
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        whole = digits + std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-exponent);
        if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
        whole = digits.substr(0, digits.size() - places);
        fraction = digits.substr(digits.size() - places);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    std::string text = rtl::GroupDigits(whole, format.ThousandSeparator, format.Grouping);
    if (!fraction.empty()) text += format.DecimalSeparator + fraction;
    return n < 0 ? "-" + text : text;
}

// The magnitude of n x 10^exponent (n != 0) as a mantissa d.ddd in the format and its power.
std::string ScientificMantissa(std::int64_t n, int exponent, const rtl::TFormatSettings& format, int& power) {
    std::string digits = Digits(n);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    power = exponent + static_cast<int>(digits.size()) - 1;
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += format.DecimalSeparator + digits.substr(1);
    return text;
}

bool AllFit(const std::vector<std::string>& labels) {
    return std::all_of(labels.begin(), labels.end(),
                       [](const std::string& label) { return label.size() <= MaxTickLabelLength; });
}

std::vector<std::string> PlainLabels(const std::vector<std::int64_t>& multiples, int exponent,
                                     const rtl::TFormatSettings& format) {
    std::vector<std::string> labels;
    for (std::int64_t n : multiples) labels.push_back(Plain(n, exponent, format));
    return labels;
}

// The power of ten of the largest magnitude among the multiples.
int SharedPower(const std::vector<std::int64_t>& multiples, int exponent) {
    std::size_t widest = 1;
    for (std::int64_t n : multiples) widest = std::max(widest, Digits(n).size());
    return exponent + static_cast<int>(widest) - 1;
}

// Labels for the multiples, plain or with a shared power of ten; false when neither fits.
bool LabelsWithPower(const std::vector<std::int64_t>& multiples, int exponent, const rtl::TFormatSettings& format,
                     std::vector<std::string>& labels, TAxisScale& scale) {
    labels = PlainLabels(multiples, exponent, format);
    scale.HasPower = false;
    if (AllFit(labels)) return true;
    const int power = SharedPower(multiples, exponent);
    labels = PlainLabels(multiples, exponent - power, format);
    scale.HasPower = true;
    scale.Power = power;
    return AllFit(labels);
}

// The largest power of ten whose multiples an offset is rounded to; any larger one does not
// fit in 64 bits.
constexpr std::int64_t LargestOffsetUnit = 1'000'000'000'000'000'000;

// Labels as distances from the roundest number among the multiples (ascending): the multiple
// of the largest power of ten that one of them is, or the first. The scale carries that number
// as the offset, in full or, where that is too long, as a mantissa and a power.
void LabelsWithOffset(const std::vector<std::int64_t>& multiples, int exponent, const rtl::TFormatSettings& format,
                      std::vector<std::string>& labels, TAxisScale& scale) {
    std::int64_t base = multiples.front();
    for (std::int64_t unit = LargestOffsetUnit; unit > 1; unit /= 10) {
        std::int64_t candidate = multiples.front() / unit * unit;
        if (candidate < multiples.front()) candidate += unit;
        if (candidate <= multiples.back()) {
            base = candidate;
            break;
        }
    }
    std::vector<std::int64_t> distances;
    for (std::int64_t n : multiples) distances.push_back(n - base);
    LabelsWithPower(distances, exponent, format, labels, scale);
    const std::int64_t magnitude = base < 0 ? -base : base;
    scale.HasOffset = true;
    scale.OffsetNegative = base < 0;
    std::string offset = Plain(magnitude, exponent, format);
    scale.OffsetPower = 0;
    if (offset.size() > MaxTickLabelLength) offset = ScientificMantissa(magnitude, exponent, format, scale.OffsetPower);
    scale.OffsetMantissa = rtl::AnsiString(offset);
}

// Multiples of a step beyond this do not fit in 64 bits once multiplied by its mantissa.
constexpr long double LargestMultiple = 1e18L;
// The most intervals between ticks that an axis is given.
constexpr long double MostTickIntervals = 10000;

// The multiples of step within [low, high] in units of 10^step.Exponent (k x step.Mantissa,
// ascending); none when they cannot be counted in 64 bits or are too many.
std::vector<std::int64_t> MultiplesWithin(long double low, long double high, TTickStep step) {
    const long double stepValue = step.Value();
    const long double first = std::ceil(low / stepValue);
    const long double last = std::floor(high / stepValue);
    std::vector<std::int64_t> multiples;
    if (!(std::fabs(first) <= LargestMultiple && std::fabs(last) <= LargestMultiple) ||
        last - first > MostTickIntervals) {
        return multiples;
    }
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
        multiples.push_back(k * step.Mantissa);
    }
    return multiples;
}

} // namespace

long double TTickStep::Value() const { return Mantissa * PowerOfTen(Exponent); }

TTickStep TTickStep::Coarser() const {
    if (Mantissa == 1) return {2, Exponent};
    if (Mantissa == 2) return {5, Exponent};
    return {1, Exponent + 1};
}

TTickStep TTickStep::Finer() const {
    if (Mantissa == 5) return {2, Exponent};
    if (Mantissa == 2) return {1, Exponent};
    return {5, Exponent - 1};
}

TTickStep StepForSpan(long double span, int count) {
    count = std::clamp(count, 1, 1000);
    const long double raw = span / count;
    int exponent = static_cast<int>(std::floor(std::log10(raw)));
    long double fraction = raw / PowerOfTen(exponent);
    // log10 may land one decade off at exact powers of ten.
    if (fraction < 1) {
        --exponent;
        fraction *= 10;
    } else if (fraction >= 10) {
        ++exponent;
        fraction /= 10;
    }
    constexpr long double slack = 1e-12L;
    TTickStep step{1, exponent};
    if (fraction > 1 + slack) step = {2, exponent};
    if (fraction > 2 + slack) step = {5, exponent};
    if (fraction > 5 + slack) step = {1, exponent + 1};
    for (int i = 0; i < 4 && step.Value() > span / 2; ++i) step = step.Finer();
    return step;
}

TAxisTicks MakeTicks(long double low, long double high, TTickStep step, const rtl::TFormatSettings& format) {
    TAxisTicks result;
    const std::vector<std::int64_t> multiples = MultiplesWithin(low, high, step);
    if (multiples.empty()) return result;

    // Plain or with a shared power; where neither fits (many significant digits and a small
    // spread), the distances from an offset.
    std::vector<std::string> labels;
    if (!LabelsWithPower(multiples, step.Exponent, format, labels, result.Scale)) {
        LabelsWithOffset(multiples, step.Exponent, format, labels, result.Scale);
    }

    // One rounding per value: a multiple (exact in the 64-bit mantissa) times or divided by an
    // exact power of ten.
    const long double powerScale = std::pow(10.0L, std::abs(step.Exponent));
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        const auto multiple = static_cast<long double>(multiples[i]);
        result.Ticks.push_back(
            {step.Exponent >= 0 ? multiple * powerScale : multiple / powerScale, rtl::AnsiString(labels[i])});
    }
    return result;
}

} // namespace chart
