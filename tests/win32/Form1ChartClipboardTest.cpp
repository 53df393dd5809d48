// The chart's menu on Form1's chart window copies to the Windows clipboard, read back with
// GetClipboardData: the picture (CF_DIB) is the chart as a fresh paint of its window shows it
// (at 96 ppi here, at 120 and 144 by run_resolution.sh), the points (CF_UNICODETEXT) are the
// table's lines ended by CRLF; copying changes nothing in the chart, the fields or the focus;
// a clipboard that another window holds open gives the error box. Needs a display.

#include "CopiedPoints.h"
#include "SettingsInEffect.h"
#include "Win32ChartMenu.h"
#include "Win32Form1.h"

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/model/TPointSeries.h"
#include "os/windows/WideText.h"
#include "rtl/FormatSettings.h"
#include "rtl/UserLanguage.h"
#include "win32/TWin32ChartPeer.h"

namespace {

class Form1ChartClipboard : public Form1Window {
protected:
    Form1ChartClipboard() {
        ShowForm();
        SetFocus(HandleOf(*Form1->Button2));
        Pump();
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    ~Form1ChartClipboard() override { rtl::UserLanguage() = language_; }

    HWND ChartWindow() const { return HandleOf(*Form1->Chart1); }
    const chart::TChartLayout& Layout() {
        Pump();
        RedrawWindow(ChartWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout();
    }
    POINT At(double fx, double fy) {
        const chart::TRectF& plot = Layout().PlotArea;
        const double ratio = Layout().PixelRatio;
        return {static_cast<LONG>(std::lround((plot.Left + fx * plot.Width()) * ratio)),
                static_cast<LONG>(std::lround((plot.Top + fy * plot.Height()) * ratio))};
    }
    void Send(UINT message, WPARAM keys, POINT at) { SendMessageW(ChartWindow(), message, keys, MAKELPARAM(at.x, at.y)); }
    void Zoom() {
        const POINT from = At(0.1, 0.1), to = At(0.8, 0.9);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
        Send(WM_MOUSEMOVE, MK_LBUTTON, to);
        Send(WM_LBUTTONUP, 0, to);
        Layout();
        ASSERT_FALSE(Form1->Chart1->View.Automatic());
    }
    // A still right click in the plot answered with the item; the menus that opened.
    std::vector<gestures::TShownMenu> Choose(gestures::TMenuAnswer answer) {
        const POINT at = At(0.5, 0.5);
        win32menu::answer = answer;
        Send(WM_RBUTTONDOWN, MK_RBUTTON, at);
        Send(WM_RBUTTONUP, 0, at);
        Pump();
        Pump();
        return std::exchange(win32menu::seenMenus, {});
    }
    // The clipboard's text in UTF-8 (nothing when it holds none).
    static std::string ClipboardText() {
        std::string text;
        if (!OpenClipboard(nullptr)) {
            ADD_FAILURE() << "the clipboard would not open";
            return text;
        }
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = os::Utf8FromWide(wide);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }

    const win32menu::TMenuAnswerer answerer_;
    const rtl::TLanguage language_ = rtl::UserLanguage();
};

TEST_F(Form1ChartClipboard, CopyPointsGivesTheTableOfLinesEndedByCrLf) {
    copied::Fill(*Form1->Chart1);
    Zoom();
    Type(*Form1->Edit1, L"12,5");
    const chart::TViewRange x = Form1->Chart1->View.X(), y = Form1->Chart1->View.Y();
    for (const copied::TCopiedCase& c : copied::Cases()) {
        SCOPED_TRACE(c.Separator);
        const rtl::TFormatSettingsOverride separator(c.Separator);
        rtl::UserLanguage() = c.Language;
        Form1->UserSettingsChanged(SettingsInEffect());
        const std::vector<gestures::TShownMenu> menus = Choose(gestures::TMenuAnswer::CopyPoints);
        ASSERT_EQ(menus.size(), 1u);
        // The menu in the user's language too.
        EXPECT_EQ(menus[0], c.Language == rtl::TLanguage::Russian ? gestures::RussianZoomedMenu : gestures::ZoomedMenu);
        bool everyLineEnded = false;
        EXPECT_EQ(copied::SplitLines(ClipboardText(), "\r\n", everyLineEnded), c.Lines);
        EXPECT_TRUE(everyLineEnded);
    }
    EXPECT_EQ(Form1->Chart1->View.X(), x);
    EXPECT_EQ(Form1->Chart1->View.Y(), y);
    EXPECT_EQ(Form1->Series1->Count(), 4u);
    EXPECT_EQ(Form1->Series2->Count(), 3u);
    EXPECT_EQ(WindowText(HandleOf(*Form1->Edit1)), L"12,5");
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Button2)) << "the focus stays where it was";
    EXPECT_TRUE(seenBoxes.empty());
}

TEST_F(Form1ChartClipboard, CopyPictureIsTheChartAsAFreshPaintShowsIt) {
    copied::Fill(*Form1->Chart1);
    Form1->Series1->AddXY(3, 2e5, "Button 1", chart::clRed);
    Zoom();
    const char* expected = std::getenv("PLOT_EXPECTED_PPI");
    EXPECT_EQ(Layout().PixelRatio, (expected != nullptr ? std::atoi(expected) : 96) / 96.0);
    const chart::TViewRange x = Form1->Chart1->View.X();
    const std::vector<gestures::TShownMenu> menus = Choose(gestures::TMenuAnswer::CopyPicture);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], gestures::ZoomedMenu);

    // The window painted anew (a settings change lays the chart out and paints it again), its
    // pixels as the screen has them.
    Form1->UserSettingsChanged(SettingsInEffect());
    Layout();
    RECT client = {};
    GetClientRect(ChartWindow(), &client);
    const int width = client.right, height = client.bottom;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * height);
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC screen = GetDC(ChartWindow());
        const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HDC memory = CreateCompatibleDC(screen);
        ASSERT_TRUE(bitmap != nullptr && memory != nullptr);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        GdiFlush();
        std::memcpy(shown.data(), bits, shown.size() * 4);
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
        ReleaseDC(ChartWindow(), screen);
    }

    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(CF_DIB);
    ASSERT_NE(data, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, width) << "the window's own device pixels";
    EXPECT_EQ(header->biHeight, height) << "bottom-up";
    EXPECT_EQ(header->biBitCount, 32);
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB));
    int differing = 0;
    if (header->biWidth == width && header->biHeight == height && header->biBitCount == 32) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(header) + header->biSize);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const std::uint32_t copied = pixels[static_cast<std::size_t>(height - 1 - row) * width + column];
                const std::uint32_t painted = shown[static_cast<std::size_t>(row) * width + column];
                differing += (copied & 0xFFFFFF) != (painted & 0xFFFFFF);
            }
        }
    }
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(Form1->Chart1->View.X(), x);
    EXPECT_EQ(GetFocus(), HandleOf(*Form1->Button2));
}

// Another program's window holds the clipboard open (a thread of its own here) for longer than
// the copy tries: the error box says so, and nothing changed.
TEST_F(Form1ChartClipboard, AClipboardHeldByAnotherWindowGivesTheErrorBox) {
    copied::Fill(*Form1->Chart1);
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, done = false;
    std::thread holder([&] {
        const HWND window = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        const bool open = window != nullptr && OpenClipboard(window);
        if (open) {
            EmptyClipboard();
            const char* kept = "kept";
            if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 5)) {
                std::memcpy(GlobalLock(memory), kept, 5);
                GlobalUnlock(memory);
                SetClipboardData(CF_TEXT, memory);
            }
        }
        {
            std::unique_lock<std::mutex> guard(lock);
            held = true;
            changed.notify_all();
            changed.wait(guard, [&] { return done; });
        }
        if (open) CloseClipboard();
        if (window != nullptr) DestroyWindow(window);
    });
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return held; });
    }
    const UINT_PTR boxTimer = SetTimer(nullptr, 0, 50, LookForBox);
    seenBoxes.clear();
    const std::vector<gestures::TShownMenu> menus = Choose(gestures::TMenuAnswer::CopyPoints);
    KillTimer(nullptr, boxTimer);
    {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    changed.notify_all();
    holder.join();
    EXPECT_EQ(menus.size(), 1u);
    ASSERT_EQ(seenBoxes.size(), 1u);
    EXPECT_EQ(seenBoxes[0].text, L"The clipboard is in use by another program; nothing was copied.");
    EXPECT_EQ(seenBoxes[0].owner, FormWindow());
    EXPECT_EQ(ClipboardText(), "kept") << "what the other program put there stays";
    EXPECT_EQ(Form1->Series1->Count() + Form1->Series2->Count(), 7u);
    seenBoxes.clear();
}

} // namespace
