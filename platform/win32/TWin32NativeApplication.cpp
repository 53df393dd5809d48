#include "TWin32NativeApplication.h"

#include "TWin32ErrorBox.h"
#include "TWin32FormPeer.h"
#include "Win32AnsiText.h"
#include "Win32Gdi.h"
#include "Win32Api.h"
#include "Win32Window.h"
#include "application/ExceptionBarrier.h"
#include "os/Process.h"
#include "rtl/OwnTexts.h"
#include "rtl/Exception.h"

namespace win32 {

namespace {

// The native application whose host hears the system: Windows announces new settings and
// colours to every top-level window, and a window procedure has nothing but its window at hand.
TWin32NativeApplication* hearing = nullptr;

// One message as the loop handles it.
void HandleMessage(MSG& message) {
    // Tab and Shift+Tab through the tab stops, and the access keys (Alt+key sends the button
    // BM_CLICK); the dialog manager dispatches what it takes.
    if (TWin32FormPeer* form = FormPeerOf(message.hwnd); form != nullptr) {
        const bool accessKey = message.message == WM_SYSCHAR;
        // Wine's dialog manager matches a Cyrillic access key only in the caption's own case,
        // and the captions' keys are capitals: Alt+о is Alt+О, as on Windows.
        if (accessKey && message.wParam <= 0xFFFF) {
            message.wParam = reinterpret_cast<WPARAM>(CharUpperW(reinterpret_cast<LPWSTR>(message.wParam)));
        }
        if (IsDialogMessageW(form->Handle(), &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// The image the system picks from an icon group for one size, decoded by the system from the
// executable's icon resource; null when there is none or it cannot be decoded.
HICON IconOfSize(std::string_view group, int width, int height) {
    const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(group.data())), TRUE, width,
                                               height, LR_DEFAULTCOLOR);
    if (id == 0) return nullptr;
    HRSRC found = FindResourceW(Instance(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
    if (found == nullptr) return nullptr;
    HGLOBAL loaded = LoadResource(Instance(), found);
    void* image = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (image == nullptr) return nullptr;
    return CreateIconFromResourceEx(static_cast<PBYTE>(image), SizeofResource(Instance(), found), TRUE, 0x00030000,
                                    width, height, LR_DEFAULTCOLOR);
}

} // namespace

TWin32NativeApplication::~TWin32NativeApplication() {
    if (hearing == this) hearing = nullptr;
}

void TWin32NativeApplication::SetHost(application::TNativeApplicationHost* host) {
    host_ = host;
    if (host != nullptr) {
        hearing = this;
    } else if (hearing == this) {
        hearing = nullptr;
    }
}

void AnnounceToApplication(TSystemAnnouncement announcement) {
    // The colours are the process's to read at once, whether or not an application hears them.
    if (announcement == TSystemAnnouncement::SystemColors) ReadSystemColors();
    if (hearing != nullptr) hearing->Announce(announcement);
}

void TWin32NativeApplication::Announce(TSystemAnnouncement announcement) {
    if (host_ == nullptr) return;
    switch (announcement) {
    case TSystemAnnouncement::RegionalSettings: host_->RegionalSettingsChanged(); break;
    case TSystemAnnouncement::SystemColors: host_->SystemColorsChanged(); break;
    }
}

void TWin32NativeApplication::SetIcon(std::string_view group) {
    // LookupIconIdFromDirectoryEx reads the directory without its length: it must be whole.
    constexpr std::size_t HeaderSize = 6, EntrySize = 14;
    const auto word = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(group[at]) | static_cast<unsigned char>(group[at + 1]) << 8);
    };
    if (group.size() < HeaderSize || word(0) != 0 || word(2) != 1 || word(4) == 0 ||
        group.size() < HeaderSize + word(4) * EntrySize) {
        SetFormIcons(nullptr, nullptr);
        throw rtl::Exception("Invalid icon: not a whole icon group");
    }
    HICON big = IconOfSize(group, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    HICON little = IconOfSize(group, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    if (big == nullptr || little == nullptr) {
        if (big != nullptr) DestroyIcon(big);
        if (little != nullptr) DestroyIcon(little);
        SetFormIcons(nullptr, nullptr);
        throw rtl::Exception("Invalid icon: Windows cannot load its images");
    }
    SetFormIcons(big, little);
}

void TWin32NativeApplication::RunLoop() {
    MSG message = {};
    while (!quit_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // WM_QUIT from outside (or a broken queue): the program ends as if its window closed.
            application::ExceptionBarrier([this] {
                if (host_ != nullptr) host_->QuitRequested();
            });
            break;
        }
        HandleMessage(message);
    }
    quit_ = false;
}

void TWin32NativeApplication::HandlePendingMessages() {
    MSG message = {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the loop that runs next.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleMessage(message);
    }
}

void TWin32NativeApplication::Quit() {
    quit_ = true;
    // Wakes a GetMessageW that is waiting.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void TWin32NativeApplication::ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) {
    // The text is shown as it is: MessageBoxW reads no format and no "&".
    const std::wstring wideText = WideFromAnsi(text);
    const std::wstring wideCaption = WideFromAnsi(caption);
    // The system's box lays the text out itself, and runs a long word or a tall text off the
    // screen: such a text goes in a box of our own.
    // The box is modal to the program whether or not one of its windows is active (a paint or a
    // timer may fail while the user works elsewhere): with no owner the system's box disables
    // the thread's windows only with MB_TASKMODAL ("MessageBox function"), and the box of our
    // own does as much itself.
    const HWND owner = GetActiveWindow();
    if (SystemBoxShowsWhole(owner, wideText)) {
        MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : 0));
    } else {
        TWin32ErrorBox::Show(owner, caption, text, rtl::OwnText(rtl::TOwnText::ErrorTextAreaName, language_));
    }
}

void TWin32NativeApplication::ReleaseMouseCapture() { ReleaseCapture(); }

std::optional<int> TWin32NativeApplication::StartupShowCommand() const { return os::StartupShowCommand(); }

std::string TWin32NativeApplication::ExecutablePath() const { return os::ExecutablePath(); }

} // namespace win32
