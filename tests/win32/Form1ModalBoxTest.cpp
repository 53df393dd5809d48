// The error box while none of the program's windows is active (a paint or a timer of the form
// failing while the user works in another program): the form takes no input until the box is
// answered, as when the box has the form as its owner. Needs a display (the test's CTest entry
// starts an X server for Wine).

#include "Win32Form1.h"

#include <string>
#include <thread>

namespace {

// A window of another thread, shown in front and pumped until it is closed: while it has the
// activation, no window of the test's thread is active.
class TOtherThreadWindow {
public:
    TOtherThreadWindow() {
        thread_ = std::thread([this] {
            const HWND window = CreateWindowExW(0, L"STATIC", L"other thread", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60,
                                                200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            handle_ = window;
            threadId_ = GetCurrentThreadId();
            SetEvent(made_);
            MSG message = {};
            while (window != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
            if (window != nullptr && IsWindow(window)) DestroyWindow(window);
        });
        WaitForSingleObject(made_, 5000);
    }
    ~TOtherThreadWindow() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(made_);
    }
    TOtherThreadWindow(const TOtherThreadWindow&) = delete;
    TOtherThreadWindow& operator=(const TOtherThreadWindow&) = delete;
    HWND Handle() const { return handle_; }

private:
    HANDLE made_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND handle_ = nullptr;
    DWORD threadId_ = 0;
    std::thread thread_;
};

// Read in the box's own loop: whether the form took input while the box was up, and the box's
// owner; then the box is answered.
HWND modalForm = nullptr;
struct {
    int boxes = 0;
    bool formEnabled = true;
    HWND owner = nullptr;
} modalSeen;

BOOL CALLBACK ReadAndAnswer(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    ++modalSeen.boxes;
    modalSeen.formEnabled = IsWindowEnabled(modalForm) != FALSE;
    modalSeen.owner = GetWindow(window, GW_OWNER);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForTheBox(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), ReadAndAnswer, 0); }

class Form1ModalBox : public Form1Window {};

// With no active window the box has no owner, and without MB_TASKMODAL the system's box (or
// our own dialog without an owner) disabled nothing: the form's buttons ran commands under it.
TEST_F(Form1ModalBox, TheFormTakesNoInputUnderABoxShownWhileNoWindowOfItIsActive) {
    ShowForm();
    const struct {
        const char* name;
        std::string text;
    } boxes[] = {
        {"the system's box", "A short text."},
        // A word wider than the screen: the program's own box.
        {"the program's own box", std::string(3000, '7')},
    };
    modalForm = FormWindow();
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        const TOtherThreadWindow other;
        ASSERT_NE(other.Handle(), nullptr);
        // The window manager hands the activation over in its own time.
        for (int attempt = 0; attempt < 50 && GetActiveWindow() != nullptr; ++attempt) {
            SetForegroundWindow(other.Handle());
            Pump();
        }
        ASSERT_EQ(GetActiveWindow(), nullptr) << "no window of the program is active";
        modalSeen = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForTheBox);
        native_.ShowErrorBox(rtl::AnsiString("plot"), rtl::AnsiString(box.text));
        KillTimer(nullptr, timer);
        ASSERT_EQ(modalSeen.boxes, 1);
        EXPECT_EQ(modalSeen.owner, nullptr);
        EXPECT_FALSE(modalSeen.formEnabled) << "the form takes no input while the box is up";
        EXPECT_TRUE(IsWindowEnabled(FormWindow())) << "and takes it again once the box is answered";
    }
}

} // namespace
