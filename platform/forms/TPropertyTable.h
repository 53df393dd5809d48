#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Names.h"
#include "TColor.h"
#include "TNotifyEvent.h"
#include "TValue.h"
#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
#include "rtl/TStrings.h"

namespace forms {

// What a property setter may ask of the reader: the handlers of the form being read.
class TReadContext {
public:
    // The form's handler of that name; raises rtl::Exception when the form has none.
    virtual TNotifyEvent Method(std::string_view name) const = 0;

protected:
    ~TReadContext() = default;
};

// The published properties of one type: each either a value the reader can set, or an owned
// sub-object with a table of its own, so that dotted paths such as "Font.Height" or
// "BackWall.Brush.Color" reach into it. A table may extend the table of a base type. The object
// is passed type-erased; each table knows the type it was made for (see TPropertiesOf).
class TPropertyTable {
public:
    using TSetter = std::function<void(void* object, const TValue& value, const TReadContext& context)>;
    using TSubObject = std::function<void*(void* object)>;

    struct TProperty {
        std::string Name;
        TSetter Set;                       // empty for a sub-object
        TSubObject Sub;                    // empty for a value
        const TPropertyTable* SubTable = nullptr;
    };

    explicit TPropertyTable(const TPropertyTable* base = nullptr) : base_(base) {}
    TPropertyTable(const TPropertyTable&) = delete;
    TPropertyTable& operator=(const TPropertyTable&) = delete;

    // Finds a property of this type or its bases; names compare without regard to ASCII case.
    const TProperty* Find(std::string_view name) const;
    void Add(TProperty property) { properties_.push_back(std::move(property)); }

private:
    const TPropertyTable* base_;
    std::vector<TProperty> properties_;
};

// The value of an identifier in a name table, such as "psRectangle" in the pointer styles;
// raises rtl::Exception for a name not in the table.
template <typename V>
V LookUpName(const std::vector<std::pair<std::string, V>>& names, const std::string& name);

// The bits of a set value "[a, b]", each name looked up in the table; "[]" is empty.
template <typename S>
S SetValue(const TValue& value, const std::vector<std::pair<std::string, S>>& names);

// Refuses a value that is well formed but that the layer does not implement: raises
// rtl::Exception "Unsupported property value: " followed by requirement.
[[noreturn]] void RefuseValue(const std::string& requirement);

// Colour identifiers (clRed, clBtnFace ...) and their values.
const std::vector<std::pair<std::string, TColor>>& ColorNames();
// A colour value: an integer or a colour identifier.
TColor ColorValue(const TValue& value);
// A list of strings.
rtl::TStrings StringsValue(const TValue& value);

// Fills a property table for objects of type T; Erased is the type the object pointer is erased
// from (the component base class for components, T itself for plain sub-objects).
template <typename T, typename Erased = T>
class TPropertiesOf {
public:
    explicit TPropertiesOf(TPropertyTable& table) : table_(table) {}

    static T& Self(void* object) { return *static_cast<T*>(static_cast<Erased*>(object)); }

    // The most general form: set(T&, const TValue&, const TReadContext&).
    template <typename Set>
    TPropertiesOf& Custom(std::string name, Set set) {
        table_.Add({std::move(name),
                    [set](void* object, const TValue& value, const TReadContext& context) {
                        set(Self(object), value, context);
                    },
                    {}, nullptr});
        return *this;
    }
    template <typename Convert, typename Apply>
    TPropertiesOf& Converted(std::string name, Convert convert, Apply apply) {
        return Custom(std::move(name),
                      [convert, apply](T& self, const TValue& value, const TReadContext&) { apply(self, convert(value)); });
    }
    // A property of which only the values that supported() accepts have their effect; any other
    // is refused (RefuseValue) with the requirement, rather than read and then ignored.
    template <typename Convert, typename Supported, typename Apply>
    TPropertiesOf& Only(std::string name, Convert convert, Supported supported, std::string requirement, Apply apply) {
        return Converted(
            std::move(name),
            [convert, supported, requirement = std::move(requirement)](const TValue& value) {
                auto converted = convert(value);
                if (!supported(converted)) RefuseValue(requirement);
                return converted;
            },
            apply);
    }

    // An integer property; it holds only the values of range, which is what the code that uses
    // it can honour.
    TPropertiesOf& Int(std::string name, int T::*member, TIntRange range) {
        return Converted(std::move(name), [range](const TValue& v) { return ValueToInt(v, range); },
                         [member](T& self, int v) { self.*member = v; });
    }
    TPropertiesOf& Int(std::string name, void (T::*setter)(int), TIntRange range) {
        return Converted(std::move(name), [range](const TValue& v) { return ValueToInt(v, range); },
                         [setter](T& self, int v) { (self.*setter)(v); });
    }
    TPropertiesOf& Bool(std::string name, bool T::*member) {
        return Converted(std::move(name), ValueToBool, [member](T& self, bool v) { self.*member = v; });
    }
    TPropertiesOf& Bool(std::string name, void (T::*setter)(bool)) {
        return Converted(std::move(name), ValueToBool, [setter](T& self, bool v) { (self.*setter)(v); });
    }
    TPropertiesOf& Float(std::string name, double T::*member) {
        return Converted(std::move(name), ValueToFloat, [member](T& self, double v) { self.*member = v; });
    }
    TPropertiesOf& String(std::string name, rtl::AnsiString T::*member) {
        return Converted(std::move(name), ValueToString, [member](T& self, rtl::AnsiString v) { self.*member = std::move(v); });
    }
    TPropertiesOf& String(std::string name, void (T::*setter)(const rtl::AnsiString&)) {
        return Converted(std::move(name), ValueToString, [setter](T& self, const rtl::AnsiString& v) { (self.*setter)(v); });
    }
    // A colour: an integer or a colour identifier.
    TPropertiesOf& Color(std::string name, TColor T::*member) {
        return Converted(std::move(name), ColorValue, [member](T& self, TColor v) { self.*member = v; });
    }
    TPropertiesOf& Color(std::string name, void (T::*setter)(TColor)) {
        return Converted(std::move(name), ColorValue, [setter](T& self, TColor v) { (self.*setter)(v); });
    }
    // An enumeration: one identifier of the table.
    template <typename E>
    TPropertiesOf& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        return Converted(std::move(name),
                         [names = std::move(names)](const TValue& v) { return LookUpName(names, ValueToIdentifier(v)); },
                         [member](T& self, E v) { self.*member = v; });
    }
    template <typename E>
    TPropertiesOf& Enum(std::string name, void (T::*setter)(E), std::vector<std::pair<std::string, E>> names) {
        return Converted(std::move(name),
                         [names = std::move(names)](const TValue& v) { return LookUpName(names, ValueToIdentifier(v)); },
                         [setter](T& self, E v) { (self.*setter)(v); });
    }
    // A set of flags: "[a, b]" with the bit of each name; "[]" is empty.
    template <typename S, typename Apply>
    TPropertiesOf& Set(std::string name, Apply apply, std::vector<std::pair<std::string, S>> names) {
        return Converted(std::move(name), [names = std::move(names)](const TValue& v) { return SetValue(v, names); }, apply);
    }
    // A list of strings, "( 'line' 'line' )", replacing the list's lines.
    TPropertiesOf& Strings(std::string name, void (*apply)(T&, rtl::TStrings)) {
        return Converted(std::move(name), StringsValue, apply);
    }
    TPropertiesOf& Event(std::string name, TNotifyEvent T::*member) {
        return Custom(std::move(name), [member](T& self, const TValue& value, const TReadContext& context) {
            self.*member = context.Method(ValueToIdentifier(value));
        });
    }
    // An owned sub-object with its own table, reached by the accessor.
    template <typename Access>
    TPropertiesOf& Sub(std::string name, Access access, const TPropertyTable& subTable) {
        table_.Add({std::move(name), {}, [access](void* object) -> void* { return access(Self(object)); }, &subTable});
        return *this;
    }
    template <typename S>
    TPropertiesOf& Sub(std::string name, S T::*member, const TPropertyTable& subTable) {
        return Sub(std::move(name), [member](T& self) { return &(self.*member); }, subTable);
    }

private:
    TPropertyTable& table_;
};

template <typename V>
V LookUpName(const std::vector<std::pair<std::string, V>>& names, const std::string& name) {
    for (const auto& [n, v] : names) {
        if (SameName(n, name)) return v;
    }
    throw rtl::Exception(rtl::AnsiString("Invalid property value " + name));
}

template <typename S>
S SetValue(const TValue& value, const std::vector<std::pair<std::string, S>>& names) {
    if (value.Kind != TValue::TKind::Set)
        throw rtl::Exception(rtl::AnsiString(std::string("Invalid property value: a set was expected, not ") +
                                             KindName(value.Kind)));
    S bits{};
    for (const auto& n : value.Names) bits = static_cast<S>(bits | LookUpName(names, n));
    return bits;
}

} // namespace forms
