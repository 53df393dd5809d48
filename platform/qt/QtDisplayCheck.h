#pragma once

namespace qt {

// Before the QApplication is made: throws rtl::Exception ("no display: neither DISPLAY nor
// WAYLAND_DISPLAY is set") when Qt would be left to its default platforms with neither variable
// set, none of them naming a display to open the windows on. A platform named in QT_QPA_PLATFORM
// (offscreen, for one) or a Wayland session is left to Qt to try.
void CheckForDisplay();

// While it lives (across the QApplication's construction), Qt's messages are held back. When Qt
// could start none of its platforms, which it ends the process for, the program writes one line
// "title: no display: what Qt reported of each platform it tried" to standard error instead (title
// from the executable's name) and ends with exit code 1. When the QApplication came up, the held
// messages go on to where they were going, in their order.
class TPlatformStartWatch {
public:
    TPlatformStartWatch();
    ~TPlatformStartWatch();
    TPlatformStartWatch(const TPlatformStartWatch&) = delete;
    TPlatformStartWatch& operator=(const TPlatformStartWatch&) = delete;

    // Ends the watch; the held messages are passed on.
    void Stop() noexcept;

private:
    bool watching_ = true;
};

} // namespace qt
