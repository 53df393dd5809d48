#pragma once

// Form1 as designed, at the design's resolution: the window's place, size and font, and each
// control's class, place, size, tab order and caption in description order. The one statement of
// the design that the tests of the form and its windows on both backends read; MainForm checks
// that the form built from the program's description is exactly this.

#include <string_view>

namespace form1 {

struct TPlace {
    int Left, Top, Width, Height;
};

struct TDesignedControl {
    const char* Name;
    const char* ClassName;
    TPlace Place;
    int TabOrder;
    const char* Caption; // UTF-8: a button's or static text's caption, an edit's text; nullptr: none
    const char* OnClick; // the handler's name; nullptr: none
};

inline constexpr const char* Caption = "Form1";
inline constexpr TPlace Window{201, 224, 544, 375};
inline constexpr int PixelsPerInch = 120;
inline constexpr int FontHeight = -14;
inline constexpr const char* FontName = "MS Sans Serif";
inline constexpr int TextHeight = 16; // the face's text height at FontHeight, which the places follow

inline constexpr TDesignedControl Controls[] = {
    {"Chart1", "TChart", {72, 8, 400, 250}, 0, nullptr, nullptr},
    {"Button1", "TButton", {72, 304, 75, 25}, 1, "График&1", "Button1Click"},
    {"Button2", "TButton", {400, 304, 75, 25}, 2, "График&2", "Button2Click"},
    {"Edit1", "TEdit", {72, 264, 121, 24}, 3, "", nullptr},
    {"Edit2", "TEdit", {352, 264, 121, 24}, 4, "", nullptr},
    {"StaticText1", "TStaticText", {200, 272, 149, 20}, 5, "X --    координата    -- Y", nullptr},
    {"Button3", "TButton", {232, 304, 75, 25}, 6, "&Очистиь", "Button3Click"},
};

// The designed control of that name (the first, Chart1, for a name not in the design).
constexpr const TDesignedControl& Control(std::string_view name) {
    for (const TDesignedControl& c : Controls) {
        if (name == c.Name) return c;
    }
    return Controls[0];
}

} // namespace form1
