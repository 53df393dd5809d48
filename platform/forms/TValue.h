#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TIntRange.h"
#include "rtl/AnsiString.h"

namespace forms {

// One property value of a form description, as the parser read it.
struct TValue {
    enum class TKind { Integer, Float, String, Identifier, Set, List };

    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    double Float = 0;
    // The bytes of a string (Windows-1251), or the name of an identifier.
    rtl::AnsiString Text;
    // The names of a set, "[fsBold, fsItalic]".
    std::vector<std::string> Names;
    // The items of a list, "( 'one' 'two' )".
    std::vector<TValue> Items;
};

// What a value of this kind is called in messages ("an integer", "a string" ...).
const char* KindName(TValue::TKind kind);

// Conversions of a value to what a property holds. Each raises rtl::Exception naming what was
// expected and what was found.
int ValueToInt(const TValue& value);
// An integer within range, else rtl::Exception naming the value and the range.
int ValueToInt(const TValue& value, TIntRange range);
bool ValueToBool(const TValue& value);
double ValueToFloat(const TValue& value);
rtl::AnsiString ValueToString(const TValue& value);
const std::string& ValueToIdentifier(const TValue& value);

} // namespace forms
