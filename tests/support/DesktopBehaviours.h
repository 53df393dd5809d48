#pragma once

// One table of what a user does with Form1 and what must follow, run through the native windows
// of both backends, so that a behaviour of the program cannot exist on one side only.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChartGestures.h"
#include "G1.h"
#include "forms/TScreen.h"
#include "rtl/Windows1251.h"

namespace desktop {

enum class TKey {
    Enter,
    KeypadEnter,
    Space,
    Escape,
    ShiftF10, // F10 with Shift held down
    Menu,     // the keyboard's Menu (application) key
};

enum class TAction {
    Paste, // the field's whole text replaced by Text (UTF-8), as selecting all and pasting does
    Focus, // the focus given to the control
    Press, // a key pressed and released on the control that has the focus
    ChartMenu, // the chart's menu opened by a still right click in its plot, answered with Choice
    KeyMenu,   // Key pressed on the focused control, the menu it opens answered with Escape; Text
               // names an item that menu has (the field's menu: "Paste")
};

struct TStep {
    TAction Action;
    const char* Control; // a component of Form1 by name
    const char* Text = "";
    TKey Key = TKey::Enter;
    gestures::TMenuAnswer Choice = gestures::TMenuAnswer::Escape;
};

struct TShownField {
    const char* Edit;
    const char* Shows; // UTF-8: what the field's window shows
    const char* Reads; // UTF-8 of the 8-bit text the commands read
};

// How a case's error boxes lay their text out, beyond what every box does (its caption, icon,
// OK button, owner and keys, the text whole in lines that fit, the box on the screen).
struct TBoxLayout {
    bool WithinTwoThirds = false; // the box within two thirds of the work area's width and height
    bool Scrolls = false;         // the text is taller than the box lets it be: its area scrolls
};

struct TBehaviourCase {
    const char* Name;
    std::vector<TStep> Steps;
    std::size_t Series1;
    std::size_t Series2;
    std::vector<std::string> Errors; // the texts of the error boxes shown, in order (UTF-8)
    std::vector<TShownField> Fields = {};
    TKey Answer = TKey::Enter; // the key that answers each box, pressed on its focused control
    TBoxLayout Box = {};
    std::vector<std::string> Copied = {}; // the clipboard's text lines at the end (UTF-8), when given
};

// A line of a box's text as its area shows it (UTF-8), and whether it ends where the area
// wrapped the text rather than at a line break of the text.
struct TShownLine {
    std::string Text;
    bool Wrapped = false;
};

// What an error box showed, read from its windows while it was up, and whether the key that
// answered it closed it.
struct TShownBox {
    std::string Text; // UTF-8, its line breaks as "\n"
    std::string Caption;
    bool ErrorIcon = false; // the system's error icon
    std::vector<std::string> Buttons;
    bool ModalToForm = false; // owned by Form1's window, which takes no input while it is up
    forms::TScreenArea Frame;
    forms::TScreenArea WorkArea; // of the screen the box is on
    bool LinesFit = false;       // no line of the text is wider than the area that shows it
    bool TextReachable = false;  // every line shows, or the area scrolls to it
    bool Scrolls = false;        // the text's area scrolls up and down
    std::vector<TShownLine> Lines; // its lines where the box lays its text out in lines of its own
    bool OkInView = false;       // the OK button lies whole inside the box
    bool ClosedByKey = false;
};

// The real events a backend delivers to Form1's windows. The program runs as start-up makes it:
// its application object shows errors in its own box, which the driver reads and answers with
// the key it is told.
class TBehaviourDriver {
public:
    virtual void Paste(forms::TEdit& edit, const std::string& utf8) = 0;
    virtual void Focus(forms::TControl& control) = 0;
    virtual void Press(TKey key) = 0;
    // The control whose window has the keyboard focus (nullptr for none of Form1's).
    virtual forms::TControl* Focused() = 0;
    // Whether the focused control's window shows that it has the focus.
    virtual bool FocusShown() = 0;
    // The field's window's text, as UTF-8.
    virtual std::string Shows(forms::TEdit& edit) = 0;
    // The error boxes shown since the last call, in order.
    virtual std::vector<TShownBox> TakeBoxes() = 0;
    // The key that answers the boxes from now on (Enter at first).
    virtual void AnswerBoxesWith(TKey key) = 0;
    // The application's title, which its boxes have as their caption (UTF-8).
    virtual std::string Title() = 0;
    // How many pixels of the static text's caption, measured by the toolkit in the window's own
    // font, lie beyond its window's width (0 when it shows whole).
    virtual int CaptionCutBy(forms::TStaticText& text) = 0;
    // The form's outer frame on the screen and the screen's work area, as the window system has
    // them.
    virtual forms::TScreenArea Frame() = 0;
    virtual forms::TScreenArea WorkArea() = 0;
    // A still right click in the middle of the chart's plot, its menu answered through the
    // system's menu with choice; the menus that opened, as they showed.
    virtual std::vector<gestures::TShownMenu> ChooseOnChart(gestures::TMenuAnswer choice) = 0;
    // The key pressed on the focused control as the keyboard gives it; the menus that opened, as
    // they showed (an item's text up to its keys' tab), each answered with Escape.
    virtual std::vector<gestures::TShownMenu> MenuFromKeyboard(TKey key) = 0;
    // The clipboard's text split at the system's line ends (UTF-8), and whether every line,
    // the last too, ended with one.
    virtual std::vector<std::string> ClipboardLines(bool& everyLineEnded) = 0;

protected:
    ~TBehaviourDriver() = default;
};

inline std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The steps that give X the text (UTF-8), Y a number, and press "График1" with Enter.
inline std::vector<TStep> CommandWithX(const char* x) {
    return {{TAction::Paste, "Edit1", x}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button1"},
            {TAction::Press, "", "", TKey::Enter}};
}

inline std::string NotAFloat(const std::string& x) { return "'" + x + "' is not a valid floating point value."; }

// The cases, each on a newly started Form1 with both series empty.
inline const std::vector<TBehaviourCase>& Cases() {
    // A pasted word of 5,000 letters, and 10,000 letters with spaces.
    static const std::string longWord = Repeated("\xD0\xB6", 5000); // ж
    static const std::string longLatinWord = Repeated("w", 5000);
    static const std::string tallText = Repeated("ab ", 3333); // taller than a box on a 1280x1024 screen may be
    // A text of two or three lines in the box: digits a letter makes no number.
    static const std::string number200 = Repeated("1234567890", 19) + "123456789x";
    static const std::vector<TBehaviourCase> cases = {
        {"EnterPressesTheFocusedButton",
         {{TAction::Paste, "Edit1", "2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Enter}},
         1, 0, {}},
        {"KeypadEnterPressesTheFocusedButton",
         {{TAction::Paste, "Edit1", "2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button2"}, {TAction::Press, "", "", TKey::KeypadEnter}},
         0, 1, {}},
        {"SpacePressesTheFocusedButton",
         {{TAction::Paste, "Edit1", "2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Space}},
         1, 0, {}},
        {"EnterOnTheClearButtonClears",
         {{TAction::Paste, "Edit1", "2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Enter},
          {TAction::Focus, "Button3"}, {TAction::Press, "", "", TKey::Enter}},
         0, 0, {}},
        {"EnterInAFieldPressesNothing",
         {{TAction::Paste, "Edit1", "2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Edit1"}, {TAction::Press, "", "", TKey::Enter},
          {TAction::Focus, "Edit2"}, {TAction::Press, "", "", TKey::KeypadEnter}},
         0, 0, {}},
        {"PastedMinusSignTheCodePageLacksReadsAsQuestionMark",
         {{TAction::Paste, "Edit1", "1"}, {TAction::Paste, "Edit2", "7"}, {TAction::Paste, "Edit2", "\xE2\x88\x92" "5"},
          {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Enter}},
         0, 0, {"'?5' is not a valid floating point value."}, {{"Edit2", "\xE2\x88\x92" "5", "?5"}}},
        {"EveryCharacterTheCodePageLacksIsOneQuestionMark", // 中, an emoji beyond the plane, é
         {{TAction::Paste, "Edit1", "\xE4\xB8\xAD" "1\xF0\x9F\x98\x80" "\xC3\xA9"}, {TAction::Paste, "Edit2", "3"},
          {TAction::Focus, "Button2"}, {TAction::Press, "", "", TKey::Space}},
         0, 0, {"'?1?" "?' is not a valid floating point value."},
         {{"Edit1", "\xE4\xB8\xAD" "1\xF0\x9F\x98\x80" "\xC3\xA9", "?1??"}}},
        {"TheCodePagesOwnCharactersAreKept", // Ёё€№ in X, then a plain number
         {{TAction::Paste, "Edit1", "\xD0\x81\xD1\x91\xE2\x82\xAC\xE2\x84\x96"}, {TAction::Paste, "Edit2", "-5"},
          {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Enter},
          {TAction::Paste, "Edit1", "4"}, {TAction::Focus, "Button1"}, {TAction::Press, "", "", TKey::Enter}},
         1, 0, {"'\xD0\x81\xD1\x91\xE2\x82\xAC\xE2\x84\x96' is not a valid floating point value."},
         {{"Edit1", "4", "4"}, {"Edit2", "-5", "-5"}}},
        // A field holds one line: of a pasted text it takes what stands before the first line
        // break, a line feed or a carriage return with a line feed; a tab is kept.
        {"PastedTextEndsAtItsFirstLineBreak",
         {{TAction::Paste, "Edit1", "1\n2"}, {TAction::Paste, "Edit2", "3\r\n4\n5"}, {TAction::Focus, "Button1"},
          {TAction::Press, "", "", TKey::Enter}},
         1, 0, {}, {{"Edit1", "1", "1"}, {"Edit2", "3", "3"}}},
        {"PastedTabIsKept",
         {{TAction::Paste, "Edit1", "1\t2"}, {TAction::Paste, "Edit2", "3"}, {TAction::Focus, "Button2"},
          {TAction::Press, "", "", TKey::Enter}},
         0, 0, {NotAFloat("1\t2")}, {{"Edit1", "1\t2", "1\t2"}}},
        {"ErrorBoxShortTextShowsWhole", CommandWithX("abc"), 0, 0, {NotAFloat("abc")}},
        {"ErrorBoxLongWordWrapsInsideItAndScrolls", CommandWithX(longWord.c_str()), 0, 0, {NotAFloat(longWord)}, {},
         TKey::Enter, {true, true}},
        {"ErrorBoxLongWordAnsweredWithEscape", CommandWithX(longLatinWord.c_str()), 0, 0, {NotAFloat(longLatinWord)}, {},
         TKey::Escape, {true, true}},
        {"ErrorBoxTallTextScrollsAnsweredWithSpace", CommandWithX(tallText.c_str()), 0, 0, {NotAFloat(tallText)}, {},
         TKey::Space, {true, true}},
        {"ErrorBox200CharactersShowNoScrollBar", CommandWithX(number200.c_str()), 0, 0, {NotAFloat(number200)}, {},
         TKey::Enter, {true, false}},
        // The focused field's own menu opens from the keyboard, with Shift+F10 as with the Menu
        // key; Escape closes it with the focus still in the field, its text as it was.
        {"ShiftF10OpensTheFieldsMenu",
         {{TAction::Paste, "Edit1", "12"}, {TAction::Focus, "Edit1"}, {TAction::KeyMenu, "", "Paste", TKey::ShiftF10}},
         0, 0, {}, {{"Edit1", "12", "12"}}},
        {"TheMenuKeyOpensTheFieldsMenu",
         {{TAction::Paste, "Edit2", "-3"}, {TAction::Focus, "Edit2"}, {TAction::KeyMenu, "", "Paste", TKey::Menu}},
         0, 0, {}, {{"Edit2", "-3", "-3"}}},
        // Copying the points from the chart's menu reads them and changes nothing: the fields
        // keep their texts, the focus stays in the field that had it.
        {"CopyPointsFromTheChartsMenuKeepsTheFieldsAndTheFocus",
         {{TAction::Paste, "Edit1", "2.5"}, {TAction::Paste, "Edit2", "-0"}, {TAction::Focus, "Button1"},
          {TAction::Press, "", "", TKey::Enter}, {TAction::Paste, "Edit1", "3"}, {TAction::Paste, "Edit2", "1000000"},
          {TAction::Focus, "Button2"}, {TAction::Press, "", "", TKey::Space}, {TAction::Paste, "Edit1", "7"},
          {TAction::Focus, "Edit1"}, {TAction::ChartMenu, "", "", TKey::Enter, gestures::TMenuAnswer::CopyPoints}},
         1, 1, {}, {{"Edit1", "7", "7"}, {"Edit2", "1000000", "1000000"}}, TKey::Enter, {},
         {"Series\tLabel\tX\tY", "Series1\tButton 1\t2.5\t-0", "Series2\tButton 2\t3\t1000000"}},
    };
    return cases;
}

inline void PrintTo(const TBehaviourCase& c, std::ostream* out) { *out << c.Name; }

inline std::string CaseName(const testing::TestParamInfo<TBehaviourCase>& info) { return info.param.Name; }

inline forms::TControl& Control(const char* name) {
    auto* control = dynamic_cast<forms::TControl*>(Form1->FindComponent(name));
    if (control == nullptr) throw std::logic_error(std::string("Form1 has no control ") + name);
    return *control;
}

inline forms::TEdit& Edit(const char* name) { return dynamic_cast<forms::TEdit&>(Control(name)); }

// The controls of Form1 that take the focus.
inline std::vector<forms::TControl*> Focusable() {
    return {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Edit1, Form1->Edit2};
}

// At start-up the focus is on Button1 and shows.
inline void CheckStartUp(TBehaviourDriver& driver) {
    EXPECT_EQ(driver.Focused(), Form1->Button1);
    EXPECT_TRUE(driver.FocusShown()) << "the focused button shows its focus from the start";
}

// The caption between the fields shows whole, the box growing to the right of where the form's
// scaling put it, at its height, and under no other control.
inline void CheckCaptionWhole(TBehaviourDriver& driver, int designedLeft, int designedWidth, int designedHeight) {
    forms::TStaticText& text = *Form1->StaticText1;
    EXPECT_EQ(driver.CaptionCutBy(text), 0) << "the caption is cut";
    EXPECT_EQ(text.Left(), designedLeft);
    EXPECT_EQ(text.Height(), designedHeight);
    EXPECT_GE(text.Width(), designedWidth);
    // Grown, it lies under no other control: "-- Y" is the hint that the field to its right is Y.
    const auto right = [](const forms::TControl& c) { return c.Left() + c.Width(); };
    const auto bottom = [](const forms::TControl& c) { return c.Top() + c.Height(); };
    for (const forms::TControl* other : Form1->Controls()) {
        if (other == &text) continue;
        const bool overlaps = other->Left() < right(text) && text.Left() < right(*other) && other->Top() < bottom(text) &&
                              text.Top() < bottom(*other);
        EXPECT_FALSE(overlaps) << other->Name().View() << " covers the caption, which reaches x = " << right(text);
    }
}

// The window stands at its designed place when its frame fits there; else it moved just enough
// to be whole inside the work area (a frame larger than the area keeps its top-left corner in).
// A window manager may nudge a window that touches the area's edge by a pixel of its own.
inline void CheckWholeOnScreen(TBehaviourDriver& driver, int designedLeft, int designedTop) {
    const forms::TScreenArea frame = driver.Frame();
    const forms::TScreenArea area = driver.WorkArea();
    ASSERT_GT(area.Width, 0);
    SCOPED_TRACE(testing::Message() << "frame " << frame.Left << "," << frame.Top << " " << frame.Width << "x"
                                    << frame.Height << " in " << area.Left << "," << area.Top << " " << area.Width
                                    << "x" << area.Height);
    const auto kept = [](int designed, int size, int low, int room) {
        return std::max(low, std::min(designed, low + room - size));
    };
    EXPECT_NEAR(frame.Left, kept(designedLeft, frame.Width, area.Left, area.Width), 1);
    EXPECT_NEAR(frame.Top, kept(designedTop, frame.Height, area.Top, area.Height), 1);
    if (frame.Width <= area.Width) {
        EXPECT_GE(frame.Left, area.Left);
        EXPECT_LE(frame.Left + frame.Width, area.Left + area.Width);
    }
    if (frame.Height <= area.Height) {
        EXPECT_GE(frame.Top, area.Top);
        EXPECT_LE(frame.Top + frame.Height, area.Top + area.Height);
    }
}

// What every error box shows, and what the case asks of its layout.
inline void CheckBox(TBehaviourDriver& driver, const TShownBox& box, const TBoxLayout& layout) {
    const forms::TScreenArea& frame = box.Frame;
    const forms::TScreenArea& area = box.WorkArea;
    SCOPED_TRACE(testing::Message() << "box " << frame.Left << "," << frame.Top << " " << frame.Width << "x"
                                    << frame.Height << " in " << area.Left << "," << area.Top << " " << area.Width
                                    << "x" << area.Height);
    EXPECT_EQ(box.Caption, driver.Title());
    EXPECT_TRUE(box.ErrorIcon);
    EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(box.ModalToForm);
    EXPECT_TRUE(box.ClosedByKey) << "the key did not answer the box";
    ASSERT_GT(area.Width, 0);
    EXPECT_GE(frame.Left, area.Left);
    EXPECT_GE(frame.Top, area.Top);
    EXPECT_LE(frame.Left + frame.Width, area.Left + area.Width);
    EXPECT_LE(frame.Top + frame.Height, area.Top + area.Height);
    EXPECT_TRUE(box.LinesFit) << "a line runs past the text's area";
    EXPECT_TRUE(box.TextReachable) << "some of the text cannot be seen";
    EXPECT_TRUE(box.OkInView);
    // Lines wrap at blanks; a word breaks only where it fills a line by itself.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    for (std::size_t i = 0; i + 1 < box.Lines.size(); ++i) {
        const std::string& line = box.Lines[i].Text;
        const std::string& next = box.Lines[i + 1].Text;
        if (!box.Lines[i].Wrapped || line.empty() || next.empty()) continue;
        if (blank(line.back()) || blank(next.front())) continue;
        EXPECT_EQ(std::count_if(line.begin(), line.end(), blank), 0) << "a word broken after line " << i << ": " << line;
    }
    if (layout.WithinTwoThirds) {
        EXPECT_LE(frame.Width, area.Width * 2 / 3);
        EXPECT_LE(frame.Height, area.Height * 2 / 3);
    }
    EXPECT_EQ(box.Scrolls, layout.Scrolls);
}

inline void RunCase(TBehaviourDriver& driver, const TBehaviourCase& c) {
    driver.AnswerBoxesWith(c.Answer);
    for (const TStep& step : c.Steps) {
        switch (step.Action) {
        case TAction::Paste: driver.Paste(Edit(step.Control), step.Text); break;
        case TAction::Focus:
            driver.Focus(Control(step.Control));
            ASSERT_EQ(driver.Focused(), &Control(step.Control));
            break;
        case TAction::Press: {
            forms::TControl* before = driver.Focused();
            driver.Press(step.Key);
            EXPECT_EQ(driver.Focused(), before) << "a key press keeps the focus where it was";
            EXPECT_TRUE(driver.FocusShown());
            break;
        }
        case TAction::ChartMenu: {
            forms::TControl* before = driver.Focused();
            EXPECT_EQ(driver.ChooseOnChart(step.Choice).size(), 1u) << "one menu opened";
            EXPECT_EQ(driver.Focused(), before) << "the chart's menu keeps the focus where it was";
            break;
        }
        case TAction::KeyMenu: {
            forms::TControl* before = driver.Focused();
            const std::vector<gestures::TShownMenu> menus = driver.MenuFromKeyboard(step.Key);
            ASSERT_EQ(menus.size(), 1u) << "one menu opened";
            std::vector<std::string> items;
            for (const gestures::TShownItem& item : menus[0]) items.push_back(item.Text.substr(0, item.Text.find('\t')));
            EXPECT_NE(std::find(items.begin(), items.end(), step.Text), items.end()) << "the menu has no " << step.Text;
            EXPECT_EQ(driver.Focused(), before) << "Escape leaves the focus where it was";
            break;
        }
        }
    }
    EXPECT_EQ(Form1->Series1->Count(), c.Series1);
    EXPECT_EQ(Form1->Series2->Count(), c.Series2);
    const std::vector<TShownBox> boxes = driver.TakeBoxes();
    std::vector<std::string> errors;
    for (const TShownBox& box : boxes) {
        errors.push_back(box.Text);
        CheckBox(driver, box, c.Box);
    }
    EXPECT_EQ(errors, c.Errors) << "the boxes' texts, exactly the messages";
    for (const TShownField& field : c.Fields) {
        SCOPED_TRACE(field.Edit);
        EXPECT_EQ(driver.Shows(Edit(field.Edit)), field.Shows);
        EXPECT_EQ(Edit(field.Edit).Text().ToUtf8(), field.Reads);
    }
    if (!c.Copied.empty()) {
        bool everyLineEnded = false;
        EXPECT_EQ(driver.ClipboardLines(everyLineEnded), c.Copied);
        EXPECT_TRUE(everyLineEnded) << "a line without the system's line end";
    }
}

} // namespace desktop
