#pragma once

#include "forms/TScreen.h"

namespace application {

// The error box's size rule, which both backends' boxes follow: the whole box, its window
// frame and everything it shows beside its text included, within two thirds of the work area
// of the owner's monitor; a text that fits shows whole, a taller one scrolls.

// A width and a height in device pixels.
struct TBoxExtent {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TBoxExtent&, const TBoxExtent&) = default;
};

// The most the box's text may take on the work area: two thirds of it each way (rounded down)
// less the chrome, what the box needs beside its text (its frame, margins, icon, button row, and
// the room a scroll bar takes beside the text where it may scroll), and never less than least.
TBoxExtent ErrorBoxTextRoom(const forms::TScreenArea& workArea, TBoxExtent chrome, int least);

// Whether a text fits the room: its widest line no wider, its lines together no taller.
bool FitsErrorBoxRoom(TBoxExtent room, int widestLine, long long height);

// The text area for a text laid out within the room, width wide and height tall: where it fits,
// its own size (at least a line tall); where it is taller than the room, as tall as the room's
// whole lines (line: the height the area scrolls by, at least 1), and it scrolls. The width is
// the text's, at most the room's; the scroll bar's room is the backend's to add.
struct TErrorBoxTextArea {
    int Width = 0;
    int Height = 0;
    bool Scrolls = false;
    friend bool operator==(const TErrorBoxTextArea&, const TErrorBoxTextArea&) = default;
};
TErrorBoxTextArea ErrorBoxTextArea(TBoxExtent room, int width, long long height, int line);

} // namespace application
