/*
 * Turns parsed property values into the C++ types that setters take. Each conversion checks Kind
 * before it reads the matching field, and a mismatch goes to Expected, which throws with
 * KindName's wording. The one change of type allowed is from integer to floating point.
 */
#include "TValue.h"

#include <limits>

#include "Names.h"
#include "rtl/Exception.h"

namespace forms {
namespace {

// Must not return: ValueToBool and ValueToFloat end in this call with no return statement after
// it.
[[noreturn]] void Expected(const char* what, const TValue& found) {
    std::string message = std::string("Invalid property value: ") + what + " was expected, not " + KindName(found.Kind);
    // The name is added for identifiers, so Yes given for a Boolean reads "True or False was
    // expected, not an identifier (Yes)".
    if (found.Kind == TValue::TKind::Identifier) message += " (" + found.Text.Bytes() + ")";
    throw rtl::Exception(rtl::AnsiString(message));
}

} // namespace

const char* KindName(TValue::TKind kind) {
    switch (kind) {
    case TValue::TKind::Integer: return "an integer";
    case TValue::TKind::Float: return "a number";
    case TValue::TKind::String: return "a string";
    case TValue::TKind::Identifier: return "an identifier";
    case TValue::TKind::Set: return "a set";
    case TValue::TKind::List: return "a list";
    }
    return "a value";
}

int ValueToInt(const TValue& value) {
    if (value.Kind != TValue::TKind::Integer) Expected("an integer", value);
    // Compared in 64 bits, before the cast could drop high bits: 4294967296 is refused instead of
    // becoming 0.
    if (value.Integer < std::numeric_limits<int>::min() || value.Integer > std::numeric_limits<int>::max())
        throw rtl::Exception("Invalid property value: " + rtl::AnsiString(std::to_string(value.Integer)) +
                             " is out of range");
    return static_cast<int>(value.Integer);
}

int ValueToInt(const TValue& value, TIntRange range) {
    if (value.Kind != TValue::TKind::Integer) Expected("an integer", value);
    // Both ends are allowed: with 0 to 100, 100 passes and 101 raises. The cast below keeps the
    // value only while the range itself lies within int.
    if (value.Integer < range.Min || value.Integer > range.Max)
        throw rtl::Exception("Invalid property value: " + rtl::AnsiString(std::to_string(value.Integer)) +
                             " is out of range (" + rtl::AnsiString(std::to_string(range.Min)) + " to " +
                             rtl::AnsiString(std::to_string(range.Max)) + ")");
    return static_cast<int>(value.Integer);
}

bool ValueToBool(const TValue& value) {
    if (value.Kind == TValue::TKind::Identifier) {
        if (SameName(value.Text.View(), "True")) return true;
        if (SameName(value.Text.View(), "False")) return false;
    }
    Expected("True or False", value);
}

double ValueToFloat(const TValue& value) {
    if (value.Kind == TValue::TKind::Float) return value.Float;
    if (value.Kind == TValue::TKind::Integer) return static_cast<double>(value.Integer);
    Expected("a number", value);
}

rtl::AnsiString ValueToString(const TValue& value) {
    if (value.Kind != TValue::TKind::String) Expected("a string", value);
    return value.Text;
}

// Returns a reference, not a copy, so the value must outlive its use.
const std::string& ValueToIdentifier(const TValue& value) {
    if (value.Kind != TValue::TKind::Identifier) Expected("an identifier", value);
    return value.Text.Bytes();
}

} // namespace forms
