#pragma once

// What a screen reader reads of each of Form1's controls: its role, name and description, one
// table that the window tests of both backends read through their system's accessibility
// interface (Qt's QAccessible on Linux, MSAA's AccessibleObjectFromWindow on Windows), so that no
// control goes nameless on one side only.

#include <ostream>

namespace form1 {

// The roles the controls have, as both systems know them (Qt's Button, EditableText,
// StaticText and Chart; MSAA's ROLE_SYSTEM_PUSHBUTTON, _TEXT, _STATICTEXT and _CHART).
enum class TAccessibleRole { PushButton, EditableText, StaticText, Chart };

inline std::ostream& operator<<(std::ostream& out, TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::PushButton: return out << "push button";
    case TAccessibleRole::EditableText: return out << "editable text";
    case TAccessibleRole::StaticText: return out << "static text";
    case TAccessibleRole::Chart: return out << "chart";
    }
    return out << "role " << static_cast<int>(role);
}

struct TAccessibleControl {
    const char* Control; // a component of Form1 by name
    TAccessibleRole Role;
    const char* Name;        // UTF-8, as spoken: no access-key "&"
    const char* Description; // UTF-8, empty for none
};

// Form1 as it starts: both series empty, both fields empty. A field has no caption of its own:
// the caption between the fields names the one on its left "X", the one on its right "Y", and its
// middle word describes both.
inline constexpr TAccessibleControl AccessibleControls[] = {
    {"Chart1", TAccessibleRole::Chart, "Пример графика", "Series1: 0 points\nSeries2: 0 points"},
    {"Button1", TAccessibleRole::PushButton, "График1", ""},
    {"Button2", TAccessibleRole::PushButton, "График2", ""},
    {"Edit1", TAccessibleRole::EditableText, "X", "координата"},
    {"Edit2", TAccessibleRole::EditableText, "Y", "координата"},
    {"StaticText1", TAccessibleRole::StaticText, "X --    координата    -- Y", ""},
    {"Button3", TAccessibleRole::PushButton, "Очистиь", ""},
};

inline void PrintTo(const TAccessibleControl& control, std::ostream* out) { *out << control.Control; }

} // namespace form1
