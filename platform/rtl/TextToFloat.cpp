#include "TextToFloat.h"

#include <cmath>

#include "Exception.h"
#include "NumberText.h"
#include "ScaleByPowerOfTen.h"
#include "os/X87ControlWord.h"

namespace rtl {

namespace {

// The conversion itself; out of line, so that none of its arithmetic moves out of the scope
// that sets its precision.
[[gnu::noinline]] TNumberTextError ConvertText(std::string_view text, long double& value, char decimalSeparator) {
    TNumberText number;
    if (const TNumberTextError error = ReadNumberText(text, decimalSeparator, number); error != TNumberTextError::None) {
        return error;
    }
    const long double result = ScaleByPowerOfTen(number.DigitsValue(), number.Scale());
    // The accumulation stays finite, so an infinite result is a value beyond the extended range;
    // no step (products and quotients of finite, non-negative values) can give a NaN.
    if (!std::isfinite(result)) return TNumberTextError::BeyondExtendedRange;
    value = number.Negative ? -result : result;
    return TNumberTextError::None;
}

} // namespace

TNumberTextError ConvertTextToFloat(std::string_view text, long double& value, char decimalSeparator) {
    const os::TExtendedArithmeticScope precision;
    return ConvertText(text, value, decimalSeparator);
}

bool TextToFloat(std::string_view text, long double& value, char decimalSeparator) {
    return ConvertTextToFloat(text, value, decimalSeparator) == TNumberTextError::None;
}

long double StrToFloat(const AnsiString& text, const TFormatSettings& settings) {
    long double value;
    if (!TextToFloat(text.View(), value, settings.DecimalSeparator)) {
        throw EConvertError(AnsiString("'") + text + AnsiString("' is not a valid floating point value"));
    }
    return value;
}

long double StrToFloat(const AnsiString& text) { return StrToFloat(text, FormatSettings()); }

} // namespace rtl
