#include "TWin32ErrorBox.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <commctrl.h>

#include "TWin32Screen.h"
#include "Win32AnsiText.h"
#include "Win32Clipboard.h"
#include "Win32Gdi.h"
#include "Win32Window.h"
#include "application/ErrorBoxCopyText.h"
#include "application/ErrorBoxSize.h"
#include "application/ExceptionBarrier.h"
#include "forms/TScreenPlacement.h"
#include "forms/TextWrap.h"

namespace win32 {
namespace {

constexpr WORD IconId = 101;
constexpr WORD LabelId = 102;
constexpr WORD TextId = 103;

// The message font of the desktop, which the system's box uses.
HFONT CreateMessageFont() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// A screen device context with a font selected, for measuring.
class TMeasuringContext {
public:
    explicit TMeasuringContext(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
    ~TMeasuringContext() {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    TMeasuringContext(const TMeasuringContext&) = delete;
    TMeasuringContext& operator=(const TMeasuringContext&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// What each character of text takes drawn in the context's font. GDI measures a piece at a time,
// so the cost stays linear in the text's length; a piece never ends inside a UTF-16 pair.
std::vector<int> Advances(HDC dc, const std::wstring& text) {
    constexpr std::size_t piece = 4096;
    std::vector<int> advances(text.size(), 0);
    std::vector<int> ends(piece, 0);
    for (std::size_t from = 0; from < text.size();) {
        std::size_t count = std::min(piece, text.size() - from);
        if (from + count < text.size() && IS_LOW_SURROGATE(text[from + count]) && count > 1) --count;
        SIZE size = {};
        if (!GetTextExtentExPointW(dc, text.data() + from, static_cast<int>(count), 0, nullptr, ends.data(), &size)) break;
        for (std::size_t i = 0; i < count; ++i) advances[from + i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
        from += count;
    }
    return advances;
}

std::vector<forms::TWrappedLine> Wrap(HDC dc, const std::wstring& text, int width, bool breakWords) {
    return forms::WrapText(std::wstring_view(text), Advances(dc, text), width, breakWords);
}

// The text as the text area holds it: its lines ended by "\r\n", and by the edit control's soft
// line break "\r\r\n" where they were wrapped. The area then lays out each line alone, which is
// linear in the text's length; left to wrap a long word itself, an edit measures the rest of its
// paragraph again for every line it makes of it.
std::wstring AsTextArea(const std::wstring& text, const std::vector<forms::TWrappedLine>& lines) {
    std::wstring shown;
    shown.reserve(text.size() + 3 * lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        shown.append(text, lines[i].Start, lines[i].Length);
        if (i + 1 < lines.size()) shown += lines[i].Wrapped ? L"\r\r\n" : L"\r\n";
    }
    return shown;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Where the text area may wrap a line that its own measure finds too wide after all: before a
// word, and inside a word that begins the line. Wine's edit, left to its own breaks, puts the end
// of a long word and the words after it on one line wider than the area: asked for the break
// before a position inside the first word, this answers the position before it. The edit passes
// the text from the line's start, so a call looks at one line at most.
int CALLBACK BreakBeforeWords(LPWSTR text, int current, int length, int code) {
    if (text == nullptr || length <= 0) return 0;
    current = std::clamp(current, 0, length);
    switch (code) {
    case WB_ISDELIMITER: return current < length && IsBlank(text[current]);
    case WB_LEFT: { // the start of the word before current
        int start = current > 0 ? current - 1 : 0;
        while (start > 0 && IsBlank(text[start])) --start;
        while (start > 0 && !IsBlank(text[start - 1])) --start;
        return start > 0 ? start : std::max(0, current - 1);
    }
    case WB_RIGHT: // the start of the word after current
        while (current < length && !IsBlank(text[current])) ++current;
        while (current < length && IsBlank(text[current])) ++current;
        return current;
    default: return 0;
    }
}

// A dialog template in memory: the header, then each item, every one on a DWORD boundary.
class TDialogTemplate {
public:
    // No menu, the dialog class, the caption set later; x, y, cx and cy are laid out in pixels later.
    TDialogTemplate(DWORD style, WORD items) { Put({LOWORD(style), HIWORD(style), 0, 0, items, 0, 0, 0, 0, 0, 0, 0}); }
    // An item of one of the system's predefined classes (0x0080 button, 0x0081 edit, 0x0082
    // static), with no creation data.
    void Item(DWORD style, WORD id, WORD classAtom, std::wstring_view title) {
        if (words_.size() % 2 != 0) words_.push_back(0);
        style |= WS_CHILD;
        Put({LOWORD(style), HIWORD(style), 0, 0, 0, 0, 0, 0, id, 0xFFFF, classAtom});
        words_.insert(words_.end(), title.begin(), title.end());
        Put({0, 0});
    }
    const DLGTEMPLATE* Get() const {
        return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); // the vector's storage is aligned for DWORDs
    }

private:
    void Put(std::initializer_list<WORD> words) { words_.insert(words_.end(), words); }
    std::vector<WORD> words_;
};

// What the box shows and how its text is laid out, measured before the dialog is made.
struct TBoxLayout {
    int Line = 1;        // a line's height in the message font
    int Margin = 1;
    int Icon = 32;
    int ButtonWidth = 75;
    int ButtonHeight = 23;
    int TextWidth = 1;   // the text area's formatting width
    int TextHeight = 1;  // and height
    bool Scrolls = false;
    std::wstring Shown;  // the text as the area holds it
};

// The box's parts in the context's font: a line, the margins, the icon, the button.
TBoxLayout MeasureParts(HDC dc) {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    SIZE okText = {};
    GetTextExtentPoint32W(dc, L"OK", 2, &okText);
    TBoxLayout layout;
    layout.Line = std::max<int>(1, metrics.tmHeight);
    layout.Margin = layout.Line;
    layout.Icon = GetSystemMetrics(SM_CXICON);
    layout.ButtonWidth = std::max<int>(okText.cx + 2 * layout.Line, layout.Line * 5);
    layout.ButtonHeight = layout.Line * 7 / 4;
    return layout;
}

// The room the text has beside the box's frame and parts, and the room a scroll bar takes beside
// the text; the area shows whole lines, at least one.
application::TBoxExtent TextRoom(const TBoxLayout& parts, HWND owner) {
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, FALSE, WS_EX_DLGMODALFRAME);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    return application::ErrorBoxTextRoom(WorkAreaOf(owner),
                                         {frame.right - frame.left + 3 * parts.Margin + parts.Icon + scrollBar,
                                          frame.bottom - frame.top + 3 * parts.Margin + parts.ButtonHeight},
                                         parts.Line);
}

// The text wrapped within the room, in the context's font, and the text area's size for it.
void LayOutText(HDC dc, application::TBoxExtent room, const std::wstring& text, TBoxLayout& layout) {
    // The edit measures a line with the blanks at its end, which may hang past the edge: the
    // wrapping keeps room for one, and a pixel either way where its measure and GDI's differ.
    SIZE blank = {};
    GetTextExtentPoint32W(dc, L" ", 1, &blank);
    const std::vector<forms::TWrappedLine> lines = Wrap(dc, text, std::max<int>(1, room.Width - blank.cx - 2), true);
    int extent = 1;
    for (const forms::TWrappedLine& line : lines) extent = std::max(extent, line.Extent + 2);
    const application::TErrorBoxTextArea area =
        application::ErrorBoxTextArea(room, extent, static_cast<long long>(lines.size()) * layout.Line, layout.Line);
    layout.TextWidth = area.Width;
    layout.TextHeight = area.Height;
    layout.Scrolls = area.Scrolls;
    layout.Shown = AsTextArea(text, lines);
}

TBoxLayout LayOut(HFONT font, HWND owner, const std::wstring& text) {
    const TMeasuringContext dc(font);
    TBoxLayout layout = MeasureParts(dc.Get());
    LayOutText(dc.Get(), TextRoom(layout, owner), text, layout);
    return layout;
}

class TErrorDialog;

// The dialogs that are up, by handle: a few at most (a box's error may show another box).
std::vector<std::pair<HWND, TErrorDialog*>>& OpenDialogs() {
    static std::vector<std::pair<HWND, TErrorDialog*>> dialogs;
    return dialogs;
}

TErrorDialog* OpenDialog(HWND dialog) {
    for (const auto& [handle, box] : OpenDialogs()) {
        if (handle == dialog) return box;
    }
    return nullptr;
}

LRESULT CALLBACK ChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

class TErrorDialog {
public:
    TErrorDialog(HWND owner, const rtl::AnsiString& caption, const rtl::AnsiString& text,
                 const rtl::AnsiString& textAreaName)
        : owner_(owner), caption_(caption), text_(text), textAreaName_(WideFromAnsi(textAreaName)),
          font_(CreateMessageFont()) {}

    // Lays the box out, shows it and returns when it is answered.
    void Run() {
        layout_ = LayOut(font_.Get(), owner_, WideFromAnsi(text_));
        const TDialogTemplate dialog = Template();
        DialogBoxIndirectParamW(Instance(), dialog.Get(), owner_, &DialogProc, reinterpret_cast<LPARAM>(this));
    }

    // A message of the box's text area or button; true with result set when it is done.
    bool ChildMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (message == WM_GETDLGCODE && GetDlgCtrlID(child) == TextId) {
            // A multiline edit asks for every key, Tab, Enter and Escape too (Wine's gives those
            // to the dialog all the same): here the dialog manager has them, to move the focus,
            // press OK or close.
            result = DefSubclassProc(child, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB);
            return true;
        }
        if (message == WM_KEYDOWN && wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            DWORD from = 0, to = 0;
            if (GetDlgCtrlID(child) == TextId) SendMessageW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
            if (from != to) return false; // the edit copies its selection
            CopyBox();
            result = 0;
            return true;
        }
        return false;
    }

private:
    // The icon, the hidden label, the text area (scrolling where the layout says so) and OK, in
    // their Tab order.
    TDialogTemplate Template() const {
        TDialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND, 4);
        dialog.Item(WS_VISIBLE | SS_ICON, IconId, 0x0082, L"");
        // Not shown: screen readers name the text area from the static text before it.
        dialog.Item(SS_LEFT | SS_NOPREFIX, LabelId, 0x0082, textAreaName_);
        dialog.Item(WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_MULTILINE | ES_READONLY | (layout_.Scrolls ? WS_VSCROLL : 0),
                    TextId, 0x0081, L"");
        dialog.Item(WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, IDOK, 0x0080, L"OK");
        return dialog;
    }

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        INT_PTR result = FALSE;
        application::ExceptionBarrier([&] {
            if (message == WM_INITDIALOG) {
                auto* box = reinterpret_cast<TErrorDialog*>(lParam);
                OpenDialogs().emplace_back(dialog, box);
                box->dialog_ = dialog;
                result = box->Initialise();
                return;
            }
            if (TErrorDialog* box = OpenDialog(dialog)) result = box->Message(message, wParam, lParam);
        });
        if (message == WM_NCDESTROY) {
            auto& dialogs = OpenDialogs();
            dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [&](const auto& open) { return open.first == dialog; }),
                          dialogs.end());
        }
        return result;
    }

    // The dialog made from the template: its items set up, placed and filled, the error sounded.
    INT_PTR Initialise() {
        SetWindowTextW(dialog_, WideFromAnsi(caption_).c_str());
        SetUpItems();
        PlaceItems(TextAreaChrome());
        MessageBeep(MB_ICONERROR); // the system's box sounds its error as it opens
        SetFocus(GetDlgItem(dialog_, IDOK));
        return FALSE; // the focus is set
    }

    // The error icon, the message font on every item, the text area's margins, length, word
    // breaks and keys, and the button's keys.
    void SetUpItems() {
        const HWND text = GetDlgItem(dialog_, TextId);
        const HWND ok = GetDlgItem(dialog_, IDOK);
        SendMessageW(GetDlgItem(dialog_, IconId), STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_HAND))), 0);
        for (const HWND child : {GetDlgItem(dialog_, LabelId), text, ok})
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
        SendMessageW(text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
        SendMessageW(text, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&BreakBeforeWords));
        SetWindowSubclass(text, &ChildProc, 0, reinterpret_cast<DWORD_PTR>(this));
        SetWindowSubclass(ok, &ChildProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    // The text area's own room beside its formatting rectangle (its scroll bar, any margin),
    // measured at a size of its own.
    application::TBoxExtent TextAreaChrome() const {
        const HWND text = GetDlgItem(dialog_, TextId);
        constexpr int probe = 1000;
        SetWindowPos(text, nullptr, 0, 0, probe, probe, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT format = {};
        SendMessageW(text, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        return {std::max<int>(0, probe - (format.right - format.left)), std::max<int>(0, 2 * format.top)};
    }

    // The box sized to its laid-out text and centred on the owner's monitor as the system's box
    // is; the icon and the text beside each other, OK centred below; the text put in the area
    // once it has its size, so that it is laid out once.
    void PlaceItems(application::TBoxExtent textChrome) {
        const TBoxLayout& l = layout_;
        const int textWidth = l.TextWidth + textChrome.Width;
        const int textHeight = std::max(l.TextHeight + textChrome.Height, l.Scrolls ? 0 : l.Icon);
        const int clientWidth = std::max(3 * l.Margin + l.Icon + textWidth, 2 * l.Margin + l.ButtonWidth);
        const int clientHeight = 3 * l.Margin + std::max(l.Icon, textHeight) + l.ButtonHeight;
        RECT window = {}, client = {};
        GetWindowRect(dialog_, &window);
        GetClientRect(dialog_, &client);
        const int width = clientWidth + (window.right - window.left) - client.right;
        const int height = clientHeight + (window.bottom - window.top) - client.bottom;
        const forms::TScreenArea place = forms::CentredInside(WorkAreaOf(owner_), width, height);
        const HWND text = GetDlgItem(dialog_, TextId);
        SetWindowPos(dialog_, nullptr, place.Left, place.Top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(GetDlgItem(dialog_, IconId), nullptr, l.Margin, l.Margin, l.Icon, l.Icon, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(text, nullptr, 2 * l.Margin + l.Icon, l.Margin, textWidth, textHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowTextW(text, l.Shown.c_str());
        SetWindowPos(GetDlgItem(dialog_, IDOK), nullptr, (clientWidth - l.ButtonWidth) / 2, clientHeight - l.Margin - l.ButtonHeight,
                     l.ButtonWidth, l.ButtonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    INT_PTR Message(UINT message, WPARAM wParam, LPARAM) {
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog_, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLORSTATIC: { // the read-only text on the box's face; the brush is the result
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        }
        default: return FALSE;
        }
    }

    // The box on the clipboard as the system's box puts itself there.
    void CopyBox() const {
        PutTextOnClipboard(dialog_, WideFromAnsi(application::ErrorBoxCopyText(caption_, text_, rtl::AnsiString("OK"), "\r\n")));
    }

    HWND owner_;
    HWND dialog_ = nullptr;
    rtl::AnsiString caption_;
    rtl::AnsiString text_;
    std::wstring textAreaName_;
    TGdiObject<HFONT> font_;
    TBoxLayout layout_;
};

LRESULT CALLBACK ChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR box) {
    LRESULT result = 0;
    bool handled = false;
    application::ExceptionBarrier(
        [&] { handled = reinterpret_cast<TErrorDialog*>(box)->ChildMessage(child, message, wParam, lParam, result); });
    return handled ? result : DefSubclassProc(child, message, wParam, lParam);
}

} // namespace

bool SystemBoxShowsWhole(HWND owner, const std::wstring& text) {
    const TGdiObject<HFONT> font(CreateMessageFont());
    if (font.Get() == nullptr) return true;
    const TMeasuringContext dc(font.Get());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc.Get(), &metrics);
    // The box's frame, icon and button are not counted: the system's box may give its text all
    // of two thirds of the work area.
    const application::TBoxExtent room = application::ErrorBoxTextRoom(WorkAreaOf(owner), {0, 0}, 0);
    // The system's box wraps its text at a width of its own choosing (Wine's at its template's,
    // some 300 pixels; Windows' wider): measured at forty average characters, no wider than it
    // may wrap, the text is at its tallest, and a word wider than that widens the measure.
    const int narrowest = std::min(room.Width, std::max<int>(1, metrics.tmAveCharWidth) * 40);
    const std::vector<forms::TWrappedLine> lines = Wrap(dc.Get(), text, narrowest, false);
    int widestLine = 0;
    for (const forms::TWrappedLine& line : lines) widestLine = std::max(widestLine, line.Width);
    return application::FitsErrorBoxRoom(room, widestLine,
                                         static_cast<long long>(lines.size()) * std::max<int>(1, metrics.tmHeight));
}

namespace {

// The thread's shown and enabled top-level windows disabled while it lives, as the system's box
// does for MB_TASKMODAL when it has no owner; enabled again after.
class TThreadWindowsDisabled {
public:
    TThreadWindowsDisabled() { EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(&disabled_)); }
    ~TThreadWindowsDisabled() {
        for (const HWND window : disabled_) {
            if (IsWindow(window)) EnableWindow(window, TRUE);
        }
    }
    TThreadWindowsDisabled(const TThreadWindowsDisabled&) = delete;
    TThreadWindowsDisabled& operator=(const TThreadWindowsDisabled&) = delete;

private:
    // Called by the system: nothing may be thrown through it.
    static BOOL CALLBACK Disable(HWND window, LPARAM list) noexcept {
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        // The list grows before the window is disabled, so that it is enabled again whatever
        // follows; with no room for it, it and the windows after it stay enabled.
        try {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        } catch (...) {
            return FALSE;
        }
        EnableWindow(window, FALSE);
        return TRUE;
    }

    std::vector<HWND> disabled_;
};

} // namespace

void TWin32ErrorBox::Show(HWND owner, const rtl::AnsiString& caption, const rtl::AnsiString& text,
                          const rtl::AnsiString& textAreaName) {
    TErrorDialog box(owner, caption, text, textAreaName);
    // An owner is disabled by the dialog box itself.
    std::optional<TThreadWindowsDisabled> modal;
    if (owner == nullptr) modal.emplace();
    box.Run();
}

} // namespace win32
