// A chart paint that fails inside the real chart window of Form1 on the Windows backend
// (tests/support/FailingPaint.h), reported by the application's own error box.

#include "FailingPaint.h"
#include "Win32Form1.h"
#include "os/windows/WideText.h"

#include "win32/TWin32ChartPeer.h"

namespace {

// Lends the form fixture to the shared paint scenario: the scenario calls the three overrides
// below, and the thread timer collects error boxes meanwhile.
class Form1FailingPaint : public Form1Window, public failingpaint::TPaintDriver {
protected:
    void SetUp() override {
        ShowForm();
        seenBoxes.clear();
        // With no window given, the system picks the timer's id, so it is kept for KillTimer. The
        // callback runs only while this thread dispatches messages, which a modal box's own loop
        // also does.
        timer_ = SetTimer(nullptr, 0, 50, LookForBox);
    }
    void TearDown() override { KillTimer(nullptr, timer_); }

    // WM_PAINT as the system sends it for an invalid window, then the window's client pixels as
    // the screen has them.
    failingpaint::TChartImage Repaint() override {
        Pump();
        const HWND window = HandleOf(*Form1->Chart1);
        // RDW_UPDATENOW has WM_PAINT handled before the call returns, so the pixels read below
        // come after that paint.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client = {};
        GetClientRect(window, &client);
        failingpaint::TChartImage image;
        image.Width = client.right;
        image.Height = client.bottom;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = image.Width;
        // At 32 bits a pixel the rows have no padding, so with the top row first one index walks
        // the whole image.
        info.bmiHeader.biHeight = -image.Height; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC screen = GetDC(window);
        const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HDC memory = CreateCompatibleDC(screen);
        EXPECT_TRUE(bitmap != nullptr && memory != nullptr);
        if (bitmap != nullptr && memory != nullptr) {
            const HGDIOBJ previous = SelectObject(memory, bitmap);
            BitBlt(memory, 0, 0, image.Width, image.Height, screen, 0, 0, SRCCOPY);
            // GDI may batch the copy; it must be finished before the bitmap's memory is read
            // directly.
            GdiFlush();
            const auto* bgra = static_cast<const std::uint8_t*>(bits);
            for (int i = 0; i < image.Width * image.Height; ++i) {
                const std::uint8_t* pixel = bgra + 4 * static_cast<std::size_t>(i);
                // Memory holds blue, green, red; the colour wants red lowest. Bytes 10 20 30 (hex)
                // become 0x102030.
                image.Pixels.push_back(static_cast<chart::TColor>(pixel[2] | pixel[1] << 8 | pixel[0] << 16));
            }
            // A bitmap still selected into a device context can't be deleted, so the old one goes
            // back first.
            SelectObject(memory, previous);
        }
        if (memory != nullptr) DeleteDC(memory);
        if (bitmap != nullptr) DeleteObject(bitmap);
        ReleaseDC(window, screen);
        return image;
    }
    std::vector<std::string> TakeErrors() override {
        std::vector<std::string> texts;
        for (const TSeenBox& box : seenBoxes) texts.push_back(os::Utf8FromWide(box.text));
        // Emptied so that each call returns only the boxes seen since the last one.
        seenBoxes.clear();
        return texts;
    }
    const chart::TChartLayout& Layout() override {
        return dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout();
    }

    UINT_PTR timer_ = 0;
};

TEST_F(Form1FailingPaint, ShowsThePlainPanelReportsOnceAndPaintsAgainAfterAChange) { failingpaint::Run(*this); }

} // namespace
