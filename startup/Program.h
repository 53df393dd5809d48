#pragma once

#include <functional>

// Where the start-up benchmark and the tests look into the start, each called once when given.
struct TStartupWatch {
    // The native side is up; the backend and the application object are not made yet.
    std::function<void()> NativeStarted;
    // The platform is up (the application object exists); the window is not created yet.
    std::function<void()> PlatformStarted;
};

// The program from start to end, as main runs it: start the platform (format settings, the
// native side, the backend, the application object), initialise the application, create the
// main window Form1 from its description, run the event loop until the window is closed.
// Returns the exit code: 0 when the main window was closed, non-zero when any step before failed.
// Every such failure is reported: on standard error always, and in the system's box once the
// native side is up (only a failure to start the native side itself goes to standard error
// alone).
int RunProgram(const TStartupWatch& watch);

// RunProgram with platformStarted as the watch's PlatformStarted (the start-up benchmark watches
// the first paint from there).
int RunProgram(const std::function<void()>& platformStarted = {});
