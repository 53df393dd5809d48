#include "TWin32NativeApplication.h"

#include "TWin32ErrorBox.h"
#include "TWin32FormPeer.h"
#include "Win32AnsiText.h"
#include "Win32Api.h"
#include "application/ExceptionBarrier.h"
#include "os/Process.h"
#include "rtl/OwnTexts.h"
#include "application/TApplication.h"

namespace win32 {

namespace {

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

} // namespace

void TWin32NativeApplication::RunLoop() {
    MSG message = {};
    while (!quit_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // WM_QUIT from outside (or a broken queue): the program ends as if its window closed.
            forms::ExceptionBarrier([] {
                if (forms::Application != nullptr) forms::Application->Terminate();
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
    const HWND owner = GetActiveWindow();
    if (SystemBoxShowsWhole(owner, wideText)) {
        MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), MB_OK | MB_ICONERROR);
    } else {
        TWin32ErrorBox::Show(owner, caption, text, rtl::OwnText(rtl::TOwnText::ErrorTextAreaName, language_));
    }
}

void TWin32NativeApplication::ReleaseMouseCapture() { ReleaseCapture(); }

std::optional<int> TWin32NativeApplication::StartupShowCommand() const { return os::StartupShowCommand(); }

std::string TWin32NativeApplication::ExecutablePath() const { return os::ExecutablePath(); }

} // namespace win32
