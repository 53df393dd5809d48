/*
 * Finds properties by name and turns parsed values into colours and string lists. The setters that
 * TPropertiesOf stores in a table call ColorValue or StringsValue first and apply the result to
 * the object afterwards. A value that raises an exception during conversion therefore leaves the
 * property as it was.
 */
#include "TPropertyTable.h"

#include "Names.h"

namespace forms {

const TPropertyTable::TProperty* TPropertyTable::Find(std::string_view name) const {
    // The type's own entries are searched before its base's, so a derived property hides a base
    // property of the same name. The returned pointer goes into a vector, and a later Add to that
    // table can invalidate it.
    for (const TPropertyTable* t = this; t != nullptr; t = t->base_) {
        for (const auto& p : t->properties_) {
            if (SameName(p.Name, name)) return &p;
        }
    }
    return nullptr;
}

const std::vector<std::pair<std::string, TColor>>& ColorNames() {
    static const std::vector<std::pair<std::string, TColor>> names = {
        {"clBlack", 0x000000},     {"clMaroon", 0x000080},     {"clGreen", 0x008000},
        {"clOlive", 0x008080},     {"clNavy", 0x800000},       {"clPurple", 0x800080},
        {"clTeal", 0x808000},      {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},       {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},     {"clScrollBar", 0x80000000}, {"clBackground", 0x80000001},
        {"clWindow", 0x80000005},  {"clWindowFrame", 0x80000006}, {"clWindowText", 0x80000008},
        {"clBtnFace", 0x8000000F}, {"clBtnShadow", 0x80000010}, {"clGrayText", 0x80000011},
        {"clBtnText", 0x80000012}, {"clHighlight", 0x8000000D}, {"clHighlightText", 0x8000000E},
        {"clNone", 0x1FFFFFFF},    {"clDefault", 0x20000000},
    };
    return names;
}

void RefuseValue(const std::string& requirement) {
    throw rtl::Exception(rtl::AnsiString("Unsupported property value: " + requirement));
}

TColor ColorValue(const TValue& value) {
    if (value.Kind == TValue::TKind::Integer) {
        // Both the signed and the unsigned spelling of a 32-bit colour pass: -2147483643 and
        // 2147483653 each give 0x80000005, clWindow.
        if (value.Integer < INT32_MIN || value.Integer > UINT32_MAX)
            throw rtl::Exception("Invalid property value: colour out of range");
        return static_cast<TColor>(value.Integer);
    }
    if (value.Kind == TValue::TKind::Identifier) return LookUpName(ColorNames(), value.Text.Bytes());
    throw rtl::Exception(rtl::AnsiString(std::string("Invalid property value: a colour was expected, not ") +
                                         KindName(value.Kind)));
}

rtl::TStrings StringsValue(const TValue& value) {
    if (value.Kind != TValue::TKind::List)
        throw rtl::Exception(rtl::AnsiString(std::string("Invalid property value: a list of strings was expected, not ") +
                                             KindName(value.Kind)));
    rtl::TStrings lines;
    // ValueToString raises on an item that is not a string, so no partial list is returned.
    for (const TValue& item : value.Items) lines.Add(ValueToString(item));
    return lines;
}

} // namespace forms
