// The error box's size rule both backends' boxes follow: the room two thirds of the work area
// leave the text beside the box's chrome, whether a text fits it, and the text area a text gets.
#include "application/ErrorBoxSize.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

using application::ErrorBoxTextArea;
using application::ErrorBoxTextRoom;
using application::FitsErrorBoxRoom;
using application::TBoxExtent;
using application::TErrorBoxTextArea;

namespace application {
// gtest finds these printers by argument-dependent lookup, so they must stay in the namespace of
// their types; a failure then shows 753x602 rather than raw bytes.
void PrintTo(const TBoxExtent& e, std::ostream* os) { *os << e.Width << "x" << e.Height; }
void PrintTo(const TErrorBoxTextArea& a, std::ostream* os) {
    *os << a.Width << "x" << a.Height << (a.Scrolls ? " scrolling" : "");
}
} // namespace application

// Each side is doubled, divided by three and then reduced by the chrome: 1280 gives 853, less 100
// is 753; 1024 gives 682, less 80 is 602.
TEST(ErrorBoxSize, TheTextsRoomIsTwoThirdsOfTheWorkAreaBesideTheChrome) {
    struct Case {
        const char* name;
        forms::TScreenArea area;
        TBoxExtent chrome;
        // The lower bound of both sides of the room: a 300x200 area leaves 200 - 250 and 133 -
        // 150, both negative, and the room is still 16x16.
        int least;
        TBoxExtent room;
    };
    // The rows for 701 and INT_MAX together fix the arithmetic. Dividing first would give 233 * 2
    // = 466 instead of 467, while doubling INT_MAX first overflows an int, so the product needs a
    // wider type.
    const Case cases[] = {
        {"large screen", {0, 0, 1280, 1024}, {100, 80}, 16, {753, 602}},
        {"small screen", {0, 0, 800, 600}, {100, 80}, 16, {433, 320}},
        {"a second monitor's work area: its size alone counts", {1280, -200, 1920, 1050}, {120, 90}, 13, {1160, 610}},
        {"thirds rounded down", {0, 0, 1000, 701}, {0, 0}, 1, {666, 467}},
        {"no chrome: the system's box", {0, 0, 1200, 900}, {0, 0}, 0, {800, 600}},
        {"chrome wider than the room: a line still", {0, 0, 300, 200}, {250, 150}, 16, {16, 16}},
        {"no work area known", {0, 0, 0, 0}, {100, 80}, 1, {1, 1}},
        {"huge area: no overflow", {0, 0, INT_MAX, INT_MAX}, {0, 0}, 1, {1431655764, 1431655764}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorBoxTextRoom(c.area, c.chrome, c.least), c.room);
    }
}

// Both limits are inclusive, and one side over its limit is enough to refuse the text.
TEST(ErrorBoxSize, ATextFitsWhenNoLineIsWiderAndTheLinesAreNoTallerThanTheRoom) {
    struct Case {
        const char* name;
        forms::TScreenArea area;
        int widestLine;
        // Wider than an int on purpose: 1LL << 40 cut to 32 bits is 0, which would pass as a text
        // that fits.
        long long height;
        bool fits;
    };
    // The system's box on a 1200x900 work area: 800x600 for its text.
    const Case cases[] = {
        {"small text", {0, 0, 1200, 900}, 300, 40, true},
        {"exactly two thirds each way", {0, 0, 1200, 900}, 800, 600, true},
        {"a pixel too wide", {0, 0, 1200, 900}, 801, 40, false},
        {"a pixel too tall", {0, 0, 1200, 900}, 300, 601, false},
        {"too wide and too tall", {0, 0, 1200, 900}, 1000, 1000, false},
        {"tall on a small screen", {0, 0, 800, 600}, 300, 401, false},
        {"as tall on a large screen", {0, 0, 1280, 1024}, 300, 401, true},
        {"wide on a small screen", {0, 0, 800, 600}, 534, 40, false},
        {"as wide on a large screen", {0, 0, 1280, 1024}, 534, 40, true},
        {"more lines than an int counts", {0, 0, 1280, 1024}, 300, 1LL << 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no chrome and a least size of 0 the room is the bare two thirds: 800x600 gives
        // 533x400, so a width of 534 or a height of 401 fails, while 1280x1024 gives 853x682 and
        // takes both.
        EXPECT_EQ(FitsErrorBoxRoom(ErrorBoxTextRoom(c.area, {0, 0}, 0), c.widestLine, c.height), c.fits);
    }
}

// Only a text taller than the room scrolls, and its area is then cut to whole lines: 602 / 16 is
// 37 lines, so 592 pixels. Excess width is cut to the room's width and does not set Scrolls.
TEST(ErrorBoxSize, ATallerTextScrollsInTheRoomsWholeLinesAndAFittingOneHasItsOwnSize) {
    struct Case {
        const char* name;
        TBoxExtent room;
        int width;
        long long height;
        // Also the least height of the area, so an empty text still gets 16. A value of 0 must not
        // be divided by; it counts as steps of one pixel, and the room's 50 stay 50.
        int line;
        TErrorBoxTextArea area;
    };
    const Case cases[] = {
        {"fits", {753, 602}, 300, 64, 16, {300, 64, false}},
        {"exactly as tall as the room", {753, 602}, 300, 602, 16, {300, 602, false}},
        {"a pixel taller: whole lines of the room", {753, 602}, 300, 603, 16, {300, 592, true}},
        {"far taller", {433, 320}, 433, 1600000, 16, {433, 320, true}},
        {"far taller, scrolling by pixels", {753, 602}, 753, 1LL << 40, 1, {753, 602, true}},
        {"wider than the room: the room's width", {753, 602}, 2000, 64, 16, {753, 64, false}},
        {"exactly as wide as the room", {753, 602}, 753, 64, 16, {753, 64, false}},
        {"no text: a line tall", {753, 602}, 1, 0, 16, {1, 16, false}},
        {"a room of one line", {16, 16}, 16, 17, 16, {16, 16, true}},
        {"no line height given: scrolls by pixels", {100, 50}, 80, 70, 0, {80, 50, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorBoxTextArea(c.room, c.width, c.height, c.line), c.area);
    }
}
