/*
 * Works out the room for an error box's text, whether a laid-out text fits it, and the area that
 * shows it; nothing is kept between calls.
 */
#include "ErrorBoxSize.h"

#include <algorithm>

namespace application {

TBoxExtent ErrorBoxTextRoom(const forms::TScreenArea& workArea, TBoxExtent chrome, int least) {
    // In long long: a work area and chrome of any size neither overflow nor wrap around.
    const auto room = [least](int area, int beside) {
        // An area of 1000 with 100 beside the text gives 2000 / 3 = 666, less 100 is 566.
        return static_cast<int>(std::max<long long>(least, static_cast<long long>(area) * 2 / 3 - beside));
    };
    return {room(workArea.Width, chrome.Width), room(workArea.Height, chrome.Height)};
}

bool FitsErrorBoxRoom(TBoxExtent room, int widestLine, long long height) {
    return widestLine <= room.Width && height <= room.Height;
}

TErrorBoxTextArea ErrorBoxTextArea(TBoxExtent room, int width, long long height, int line) {
    // Keeps the division below from dividing by zero.
    line = std::max(1, line);
    TErrorBoxTextArea area;
    area.Width = std::min(width, room.Width);
    area.Scrolls = height > room.Height;
    // A room of 100 with lines of 16 gives 6 * 16 = 96, so no line shows in part.
    area.Height = area.Scrolls ? room.Height / line * line : static_cast<int>(std::max<long long>(height, line));
    return area;
}

} // namespace application
