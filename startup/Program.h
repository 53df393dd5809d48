#pragma once

#include <functional>

// The program from start to end, as main runs it: start the platform (format settings, the
// application object), initialise the application, create the main window Form1 from its
// description, run the event loop until the window is closed. Returns the exit code: 0 when the
// main window was closed, non-zero when the window could not be created or shown (the error is
// reported on standard error and, where a display is there, in a message box).
//
// platformStarted, when given, runs once the platform is up and before the window is created
// (the start-up benchmark watches the first paint from there).
int RunProgram(const std::function<void()>& platformStarted = {});
