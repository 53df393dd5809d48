// Form1 maximized, minimized or hidden while the system announces a new frame or resolution: it
// keeps its state, and is neither shown nor activated by the announcement. Needs a display (the test's CTest entry starts an X server for Wine).

#include "Win32Form1.h"

namespace {

// A plain window of the same thread that has the activation while the form is told.
class TOtherWindow {
public:
    TOtherWindow()
        : handle_(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~TOtherWindow() {
        if (handle_ != nullptr) DestroyWindow(handle_);
    }
    TOtherWindow(const TOtherWindow&) = delete;
    TOtherWindow& operator=(const TOtherWindow&) = delete;
    HWND Handle() const { return handle_; }

private:
    HWND handle_;
};

class Form1StateKept : public Form1Window {
protected:
    Form1StateKept() { ShowForm(); }
};

// SetWindowPlacement shows the window in the show command it is given, and SW_SHOWMAXIMIZED and
// SW_SHOWMINIMIZED, the ones GetWindowPlacement reads of such a window, activate it
// ("WINDOWPLACEMENT structure"): the form took the activation from the window the user works in
// at every change of the frame's metrics while it was maximized or minimized, and came back on
// the screen when hidden. Wine activates no window that it shows in the state it already has, so
// under Wine only the hidden cases see the fault; Windows activates as the document says.
TEST_F(Form1StateKept, ANewFrameOrResolutionNeitherShowsNorActivatesTheWindow) {
    const struct {
        const char* name;
        int showCommand;
    } states[] = {
        {"maximized", SW_SHOWMAXIMIZED},
        {"minimized", SW_SHOWMINNOACTIVE},
        // Restored, it is maximized again.
        {"maximized, then minimized", SW_MINIMIZE},
        {"maximized, then hidden", SW_HIDE},
    };
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        const wchar_t* area;
    } announcements[] = {
        {"new window metrics", WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, L"WindowMetrics"},
        {"a theme", WM_THEMECHANGED, 0, nullptr},
        {"another resolution", WM_DPICHANGED, 0, nullptr},
    };
    const HWND form = FormWindow();
    for (const auto& state : states) {
        for (const auto& announcement : announcements) {
            SCOPED_TRACE(std::string(state.name) + ", " + announcement.name);
            ShowWindow(form, SW_SHOWNORMAL);
            Pump();
            const int ppi = Form1->PixelsPerInch();
            const TOtherWindow other;
            ASSERT_NE(other.Handle(), nullptr);
            const bool fromMaximized = state.showCommand == SW_HIDE || state.showCommand == SW_MINIMIZE;
            if (fromMaximized) ShowWindow(form, SW_SHOWMAXIMIZED);
            ShowWindow(form, state.showCommand);
            SetActiveWindow(other.Handle());
            Pump();
            ASSERT_EQ(GetActiveWindow(), other.Handle());
            const bool zoomed = IsZoomed(form) != FALSE, iconic = IsIconic(form) != FALSE;
            const bool visible = IsWindowVisible(form) != FALSE;
            ASSERT_EQ(visible, state.showCommand != SW_HIDE);
            ASSERT_TRUE(zoomed || iconic);

            if (announcement.message == WM_DPICHANGED) {
                // The rectangle Windows proposes for a maximized or minimized window is where it is.
                const int dpi = ppi == 144 ? 96 : 144;
                RECT proposed = {};
                GetWindowRect(form, &proposed);
                SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
            } else {
                SendMessageW(form, announcement.message, announcement.wParam, reinterpret_cast<LPARAM>(announcement.area));
            }
            Pump();
            // A window minimized from maximized is placed with SW_SHOWMINIMIZED, which alone brings
            // it back maximized and which activates it on Windows; Wine does not activate it.
            if (state.showCommand != SW_MINIMIZE) {
                EXPECT_EQ(GetActiveWindow(), other.Handle()) << "the activation stays where it was";
            }
            EXPECT_EQ(IsWindowVisible(form) != FALSE, visible);
            EXPECT_EQ(IsZoomed(form) != FALSE, zoomed);
            EXPECT_EQ(IsIconic(form) != FALSE, iconic);
            if (state.showCommand == SW_MINIMIZE) {
                ShowWindow(form, SW_RESTORE);
                Pump();
                EXPECT_TRUE(IsZoomed(form)) << "restored to maximized";
            }
            if (announcement.message == WM_DPICHANGED) {
                EXPECT_NE(Form1->PixelsPerInch(), ppi) << "the form did scale";
                RECT outer = {};
                GetWindowRect(form, &outer);
                SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), reinterpret_cast<LPARAM>(&outer));
                Pump();
                ASSERT_EQ(Form1->PixelsPerInch(), ppi);
            }
        }
    }
    ShowWindow(form, SW_SHOWNORMAL);
    Pump();
}

} // namespace
