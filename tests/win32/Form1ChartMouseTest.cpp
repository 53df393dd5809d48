// Form1's chart window on the Windows backend driven by mouse messages, as the system sends
// them: the chart's gesture tables run through them (the view after each gesture, its exact
// ranges, what the window shows); a drag holds the mouse capture and ends without effect when
// the capture goes; the readout's tooltip shows the point under the pointer. Needs a display
// (the test's CTest entry starts an X server for Wine).

#include "ChartGestures.h"
#include "Win32ChartMenu.h"
#include "Win32Form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "chart/layout/TChartLayout.h"
#include "chart/screen/TPointReadout.h"
#include "chart/model/TPointSeries.h"
#include "win32/TGdiCanvas.h"
#include "win32/TWin32ChartPeer.h"

namespace {

class Form1ChartMouse : public Form1Window {
protected:
    Form1ChartMouse() {
        ShowForm();
        Form1->Series1->AddXY(1, 1, "Button 1", chart::clRed);
        Form1->Series1->AddXY(2, 3, "Button 1", chart::clRed);
        Form1->Series2->AddXY(3, 2, "Button 2", chart::clBlue);
        Repaint();
    }

    chart::TChart& Chart() const { return *Form1->Chart1; }
    HWND ChartWindow() const { return HandleOf(*Form1->Chart1); }
    const chart::TChartLayout& Layout() const {
        return dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout();
    }
    // The chart painted now, laid out as the screen shows it.
    void Repaint() {
        Pump();
        RedrawWindow(ChartWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Hands the waiting messages to the loop until done holds, for at most two seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        const ULONGLONG deadline = GetTickCount64() + 2000;
        while (!done()) {
            if (GetTickCount64() > deadline) return false;
            native_.HandlePendingMessages();
            Sleep(5);
        }
        return true;
    }

    // A client point at fractions of the plot area.
    POINT At(double fx, double fy) const {
        const chart::TRectF& plot = Layout().PlotArea;
        return {static_cast<LONG>(std::lround(plot.Left + fx * plot.Width())),
                static_cast<LONG>(std::lround(plot.Top + fy * plot.Height()))};
    }
    static LPARAM Client(POINT at) { return MAKELPARAM(at.x, at.y); }
    void Send(UINT message, WPARAM keys, POINT at) { SendMessageW(ChartWindow(), message, keys, Client(at)); }
    // A wheel turn over the chart as the system sends it: to the window with the focus (a
    // button: the chart never has it), at a position on the screen.
    void Wheel(POINT at, int angle) {
        ClientToScreen(ChartWindow(), &at);
        SendMessageW(HandleOf(*Form1->Button1), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(angle))),
                     MAKELPARAM(at.x, at.y));
        Repaint();
    }

    double ShownXLow() const { return static_cast<double>(Layout().BottomAxis.Value(Layout().PlotArea.Left)); }
    double ShownXHigh() const { return static_cast<double>(Layout().BottomAxis.Value(Layout().PlotArea.Right)); }
};

// The system's own way of taking the mouse from a drag (the form's deactivation is in the
// gesture tables, as on every backend).
TEST_F(Form1ChartMouse, ADragEndsWithoutEffectWhenAnotherWindowCapturesTheMouse) {
    const double xLow = ShownXLow();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(0.2, 0.2));
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(0.6, 0.6));
    ASSERT_TRUE(Chart().View.ZoomRectangle().has_value());
    SetCapture(FormWindow());
    EXPECT_FALSE(Chart().View.ZoomRectangle().has_value());
    EXPECT_NE(GetCapture(), ChartWindow());
    // The release that comes after all is no zoom.
    Send(WM_LBUTTONUP, 0, At(0.6, 0.6));
    Repaint();
    EXPECT_TRUE(Chart().View.Automatic());
    EXPECT_EQ(ShownXLow(), xLow);
    ReleaseCapture();
}

TEST_F(Form1ChartMouse, PointerChangesRepaintWithoutBeingAsked) {
    const double span = ShownXHigh() - ShownXLow();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(0.1, 0.1));
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(0.5, 0.6));
    Send(WM_LBUTTONUP, 0, At(0.5, 0.6));
    EXPECT_TRUE(PumpUntil([&] { return ShownXHigh() - ShownXLow() < span * 0.6; }));
}

// The gesture tables through the messages the system sends Form1's chart window.
class TForm1GestureDriver : public Form1Window, public gestures::TWindowGestureDriver {
protected:
    TForm1GestureDriver() { ShowForm(); }
    chart::TChart& Chart() override { return *Form1->Chart1; }
    const chart::TChartLayout& Layout() override {
        Pump();
        RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout();
    }
    void Press(bool left, chart::TPointF at) override {
        Send(left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, at);
        // Over the title or the legend (where the menu opens too) nothing is dragged.
        const chart::TRectF& plot = dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout().PlotArea;
        const chart::TPointF heard = Delivered(at);
        const bool inPlot = heard.X >= plot.Left && heard.X <= plot.Right && heard.Y >= plot.Top && heard.Y <= plot.Bottom;
        EXPECT_EQ(GetCapture() == Window(), inPlot) << "a press in the plot holds the mouse, and only there";
    }
    void Move(bool left, chart::TPointF at) override {
        // The real pointer goes along: a move the system makes up while messages are handled (as
        // windows change under the pointer) is then one to where the drag is.
        POINT screen = PointOf(at);
        ClientToScreen(Window(), &screen);
        SetCursorPos(screen.x, screen.y);
        Send(WM_MOUSEMOVE, left ? MK_LBUTTON : MK_RBUTTON, at);
    }
    void Release(bool left, chart::TPointF at) override {
        Send(left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at);
        EXPECT_EQ(GetCapture(), nullptr);
        if (left) return;
        POINT screen = PointOf(at);
        ClientToScreen(Window(), &screen);
        rightReleases_.push_back(screen);
    }
    void AnswerMenusWith(gestures::TMenuAnswer answer) override { win32menu::answer = answer; }
    std::vector<gestures::TShownMenu> TakeMenus() override {
        Pump();
        // Each menu opened at the pointer of a right button's release.
        for (const POINT& at : win32menu::seenAt) {
            EXPECT_TRUE(std::any_of(rightReleases_.begin(), rightReleases_.end(),
                                    [&](const POINT& release) { return release.x == at.x && release.y == at.y; }))
                << "a menu at " << at.x << "," << at.y << ", not at the pointer";
        }
        win32menu::seenAt.clear();
        return std::exchange(win32menu::seenMenus, {});
    }
    void DoubleClick(chart::TPointF at) override { Send(WM_LBUTTONDBLCLK, MK_LBUTTON, at); }
    void Wheel(int eighths, chart::TPointF at) override {
        // To the window with the focus (a button: the chart never has it), at a screen position.
        POINT screen = PointOf(at);
        ClientToScreen(Window(), &screen);
        SendMessageW(HandleOf(*Form1->Button1), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(eighths))),
                     MAKELPARAM(screen.x, screen.y));
    }
    chart::TPointF Delivered(chart::TPointF at) override {
        const POINT client = PointOf(at);
        return {client.x / Ratio(), client.y / Ratio()};
    }
    chart::TColor Pixel(int x, int y) override {
        const HDC dc = GetDC(Window());
        const COLORREF pixel = GetPixel(dc, x, y); // 0x00BBGGRR, as the chart's colours
        ReleaseDC(Window(), dc);
        return pixel;
    }
    void Deactivate() override {
        SendMessageW(FormWindow(), WM_ACTIVATE, WA_INACTIVE, 0);
        EXPECT_NE(GetCapture(), Window()) << "the chart let the mouse go";
    }

private:
    const win32menu::TMenuAnswerer answerer_;
    std::vector<POINT> rightReleases_;
    HWND Window() const { return HandleOf(*Form1->Chart1); }
    double Ratio() const { return dynamic_cast<const win32::TWin32ChartPeer&>(*Form1->Chart1->Peer()).Layout().PixelRatio; }
    // The client pixel of a logical position: the system's mouse messages come in whole pixels.
    POINT PointOf(chart::TPointF at) const { return {std::lround(at.X * Ratio()), std::lround(at.Y * Ratio())}; }
    void Send(UINT message, WPARAM keys, chart::TPointF at) {
        const POINT p = PointOf(at);
        SendMessageW(Window(), message, keys, MAKELPARAM(p.x, p.y));
    }
};

class Form1Gestures : public TForm1GestureDriver, public testing::WithParamInterface<gestures::TGestureCase> {};

TEST_P(Form1Gestures, ViewAsExpected) { gestures::RunCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, Form1Gestures, testing::ValuesIn(gestures::Cases()), gestures::CaseName);

class Form1ViewGeometry : public TForm1GestureDriver, public testing::WithParamInterface<gestures::TGeometryCase> {};

TEST_P(Form1ViewGeometry, RangesAsExpected) { gestures::RunGeometryCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, Form1ViewGeometry, testing::ValuesIn(gestures::GeometryCases()),
                         gestures::GeometryCaseName);

class Form1ChartShown : public TForm1GestureDriver, public testing::WithParamInterface<gestures::TShownCase> {};

TEST_P(Form1ChartShown, AsExpected) { GetParam().Check(*this); }

INSTANTIATE_TEST_SUITE_P(Table, Form1ChartShown, testing::ValuesIn(gestures::ShownCases()), gestures::ShownCaseName);

// The chart scales with the screen's resolution by the rule of Qt's pixel ratio: laid out in
// logical units at ppi / 96 device pixels each, its squares, fonts and lines grow together.
// Run at 96 here and at 120 and 144 by run_resolution.sh (PLOT_EXPECTED_PPI).
TEST_F(Form1ChartMouse, ScalesByTheScreensResolution) {
    const char* expected = std::getenv("PLOT_EXPECTED_PPI");
    const int ppi = expected != nullptr ? std::atoi(expected) : 96;
    const double ratio = ppi / 96.0;
    EXPECT_EQ(Layout().PixelRatio, ratio);
    RECT client = {};
    GetClientRect(ChartWindow(), &client);
    EXPECT_NEAR(Layout().Width * ratio, client.right, 1e-9) << "the layout spans the window";
    const chart::TDeviceRect square = Layout().PointSquare(0, 2, 3);
    EXPECT_EQ(square.Right - square.Left, std::lround(9 * ratio)) << "the squares grow with the resolution";
    // The square as painted, red pixel for pixel.
    const HDC dc = GetDC(ChartWindow());
    ASSERT_NE(dc, nullptr);
    int red = 0;
    for (int y = square.Top - 2; y < square.Bottom + 2; ++y) {
        for (int x = square.Left - 2; x < square.Right + 2; ++x) red += GetPixel(dc, x, y) == RGB(255, 0, 0);
    }
    ReleaseDC(ChartWindow(), dc);
    EXPECT_EQ(red, (square.Right - square.Left) * (square.Bottom - square.Top));
    // The fonts grow by the same ratio: the title's line is 13 logical units and more.
    ASSERT_FALSE(Layout().TitleLines.empty());
    EXPECT_GE(Layout().TitleLines[0].Box.Height(), 13);
    EXPECT_LE(Layout().TitleLines[0].Box.Height(), 20);
}

// Dragged to a monitor of another resolution, the window hears of it from WM_DPICHANGED (Wine
// sends none: the test sends it as Windows does, with the rectangle Windows proposes, the frame
// scaled by the resolutions' ratio). The form scales as at creation, takes the rectangle, and the
// chart draws at the new pixel ratio; back on the first monitor all is as before.
TEST_F(Form1ChartMouse, FollowsAMonitorOfAnotherResolution) {
    const int ppi = Form1->PixelsPerInch();
    const int other = ppi == 144 ? 96 : 144;
    RECT first = {};
    GetWindowRect(FormWindow(), &first);
    const forms::TControl& edit = *Form1->Edit1;
    const int editWidth = edit.Width();
    const int textHeight = Form1->TextHeight();
    const auto moveTo = [&](int dpi, RECT proposed) {
        SendMessageW(FormWindow(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
        Repaint();
    };
    const RECT proposed = {first.left + 40, first.top + 30, first.left + 40 + MulDiv(first.right - first.left, other, ppi),
                           first.top + 30 + MulDiv(first.bottom - first.top, other, ppi)};
    moveTo(other, proposed);

    EXPECT_EQ(Form1->PixelsPerInch(), other);
    EXPECT_EQ(Form1->Font.Height, MulDiv(-14, other, 120)) << "the font as at creation on that screen";
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(*Form1->Button1), WM_GETFONT, 0, 0));
    LOGFONTW made = {};
    GetObjectW(font, sizeof made, &made);
    EXPECT_EQ(made.lfHeight, Form1->Font.Height) << "the controls draw in the new font";
    // By the font's new text height, as at creation.
    EXPECT_NEAR(edit.Width(), MulDiv(editWidth, Form1->TextHeight(), textHeight), 1) << "the controls scale with the font";
    RECT place = {};
    GetWindowRect(HandleOf(edit), &place);
    MapWindowPoints(nullptr, FormWindow(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, edit.Left());
    EXPECT_EQ(place.right - place.left, edit.Width());
    RECT outer = {}, client = {};
    GetWindowRect(FormWindow(), &outer);
    GetClientRect(FormWindow(), &client);
    EXPECT_EQ(outer.left, proposed.left);
    EXPECT_EQ(outer.top, proposed.top);
    EXPECT_GE(outer.right - outer.left, proposed.right - proposed.left);
    EXPECT_GE(client.right, Form1->ControlsExtent().Right) << "the client area holds every control";
    EXPECT_GE(client.bottom, Form1->ControlsExtent().Bottom);
    EXPECT_EQ(Layout().PixelRatio, other / 96.0);
    const chart::TDeviceRect square = Layout().PointSquare(0, 2, 3);
    EXPECT_EQ(square.Right - square.Left, std::lround(9 * other / 96.0)) << "the squares at the new ratio";

    moveTo(ppi, first);
    EXPECT_EQ(Form1->PixelsPerInch(), ppi);
    EXPECT_EQ(Layout().PixelRatio, ppi / 96.0);
    EXPECT_NEAR(edit.Width(), editWidth, 2);
    GetWindowRect(FormWindow(), &outer);
    EXPECT_EQ(outer.left, first.left);
    EXPECT_EQ(outer.right - outer.left, first.right - first.left);
}

// Regression: with the face colour changed, the form followed and the chart's panel stayed light.
// The system tells its windows of new colours with WM_SYSCOLORCHANGE, as it does for a theme or
// high contrast.
TEST_F(Form1ChartMouse, TheFormAndTheChartFollowTheSystemColours) {
    const int element = COLOR_BTNFACE;
    const COLORREF saved = GetSysColor(element);
    const COLORREF dark = RGB(48, 48, 48);
    ASSERT_TRUE(SetSysColors(1, &element, &dark));
    Repaint();
    RedrawWindow(FormWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const HDC chart = GetDC(ChartWindow());
    const HDC form = GetDC(FormWindow());
    EXPECT_EQ(GetPixel(chart, 1, 1), dark) << "the chart's panel";
    EXPECT_EQ(GetPixel(form, 2, 2), dark) << "the form's clBtnFace";
    SetSysColors(1, &element, &saved);
    Repaint();
    EXPECT_EQ(GetPixel(chart, 1, 1), saved) << "and back";
    ReleaseDC(FormWindow(), form);
    ReleaseDC(ChartWindow(), chart);
}

// Regression: the chart's text forced ClearType over what the user or a remote session chose.
TEST(GdiCanvas, FontsInTheSystemsSmoothingAtTheirLogicalSizes) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    {
        const win32::TGdiCanvas canvas(dc, 1.5);
        const struct {
            chart::TFontRole role;
            LONG height;
            LONG weight;
        } fonts[] = {{chart::TFontRole::Title, -20, FW_BOLD}, {chart::TFontRole::Axis, -17, FW_NORMAL},
                     {chart::TFontRole::Exponent, -12, FW_NORMAL}};
        for (const auto& f : fonts) {
            LOGFONTW font = {};
            ASSERT_EQ(GetObjectW(canvas.FontOf(f.role), sizeof font, &font), static_cast<int>(sizeof font));
            EXPECT_EQ(font.lfQuality, DEFAULT_QUALITY);
            EXPECT_EQ(font.lfHeight, f.height) << "13, 11 and 8 units at 1.5 pixels each";
            EXPECT_EQ(font.lfWeight, f.weight);
        }
    }
    DeleteDC(dc);
}

// Regression: the canvas made for a new resolution saved its state on the device context the
// old one then restored, which took the new canvas's saved state with it.
TEST(GdiCanvas, MetricsMadeAgainForANewRatioKeepTheirCanvasStateSaved) {
    win32::TGdiTextMetrics metrics(1);
    const double height = metrics.LineHeight(chart::TFontRole::Axis);
    for (const double ratio : {1.5, 2.0, 1.0}) {
        SCOPED_TRACE(ratio);
        metrics.SetRatio(ratio);
        // The canvas's own saved state is the first on its device context: a save is the second.
        const int level = SaveDC(metrics.Dc());
        EXPECT_EQ(level, 2);
        RestoreDC(metrics.Dc(), level);
        EXPECT_NEAR(metrics.LineHeight(chart::TFontRole::Axis), height, 1) << "measured at the new ratio, in logical units";
    }
}

struct TTooltipSearch {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK FindTooltip(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<TTooltipSearch*>(data);
    if (ClassOf(window) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != search.owner) return TRUE;
    search.found = window;
    return FALSE;
}

HWND ReadoutTooltip(HWND chartWindow) {
    TTooltipSearch find{GetAncestor(chartWindow, GA_ROOT)};
    EnumThreadWindows(GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// The text the chart's readout shows on the screen: its tooltip's while that is visible,
// nothing while it is hidden.
std::wstring ReadoutShown(HWND chartWindow) {
    const HWND tooltip = ReadoutTooltip(chartWindow);
    if (tooltip == nullptr || !IsWindowVisible(tooltip)) return L"";
    wchar_t text[256] = {};
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool))) return L"(no tool)";
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The readout through the real pointer: each move puts the system's cursor where the move says,
// so that the moves the system makes up as windows change (and its leave tracking) agree.
class Form1ChartReadout : public Form1ChartMouse {
protected:
    void MoveTo(POINT client) {
        POINT screen = client;
        ClientToScreen(ChartWindow(), &screen);
        SetCursorPos(screen.x, screen.y);
        Send(WM_MOUSEMOVE, 0, client);
    }
    static POINT Centre(const chart::TDeviceRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    // Waits (for at most two seconds) until the readout shows something, and says what.
    std::wstring RestUntilShown() {
        PumpUntil([&] { return !ReadoutShown(ChartWindow()).empty(); });
        return ReadoutShown(ChartWindow());
    }
    // Hands messages on for longer than the hover time.
    void RestLongerThanTheHoverTime() {
        const ULONGLONG until = GetTickCount64() + GetDoubleClickTime() * 2;
        while (GetTickCount64() < until) {
            native_.HandlePendingMessages();
            Sleep(5);
        }
    }
};

TEST_F(Form1ChartReadout, ShowsThePointUnderThePointerOnceItRestsAndNothingOverEmptySpace) {
    const chart::TDeviceRect blue = Layout().PointSquare(1, 3, 2);
    const chart::TDeviceRect red = Layout().PointSquare(0, 2, 3);
    const struct {
        const char* name;
        POINT at;
        std::wstring text;
    } cases[] = {
        {"over the blue square", Centre(blue), L"Series2\nButton 2\nX = 3\nY = 2"},
        {"over the red square", Centre(red), L"Series1\nButton 1\nX = 2\nY = 3"},
        {"over empty space", At(0.5, 0.9), L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(At(0.5, 0.9));
        RestLongerThanTheHoverTime();
        MoveTo(c.at);
        EXPECT_EQ(ReadoutShown(ChartWindow()), L"") << "not before the pointer has rested";
        if (c.text.empty()) {
            RestLongerThanTheHoverTime();
            EXPECT_EQ(ReadoutShown(ChartWindow()), L"");
            continue;
        }
        EXPECT_EQ(RestUntilShown(), c.text);
        // Below the pointer, off the square it describes.
        POINT pointer = c.at;
        ClientToScreen(ChartWindow(), &pointer);
        RECT tip = {};
        GetWindowRect(ReadoutTooltip(ChartWindow()), &tip);
        EXPECT_GT(tip.top, pointer.y);
        EXPECT_LE(tip.left, pointer.x);
        EXPECT_GT(tip.right, pointer.x);
    }
}

// Regression: comctl32 6 shows a tool's tip again only once the pointer has left the tool, and
// the readout re-aimed its one tool within a move, so between touching squares nothing showed.
TEST_F(Form1ChartReadout, MovingBetweenTouchingSquaresShowsTheSecondsTextAtOnce) {
    Form1->Series2->AddXY(2.03, 3, "Button 2", chart::clBlue);
    Repaint();
    const chart::TDeviceRect red = Layout().PointSquare(0, 2, 3);
    const chart::TDeviceRect blue = Layout().PointSquare(1, 2.03, 3);
    ASSERT_GT(blue.Left, red.Left + 1);
    ASSERT_LE(blue.Left, red.Right) << "the squares touch";
    MoveTo({red.Left + 1, (red.Top + red.Bottom) / 2});
    ASSERT_EQ(RestUntilShown(), L"Series1\nButton 1\nX = 2\nY = 3");
    MoveTo(Centre(blue));
    EXPECT_EQ(ReadoutShown(ChartWindow()), L"Series2\nButton 2\nX = 2.03\nY = 3") << "at once";
    MoveTo({red.Left + 1, (red.Top + red.Bottom) / 2});
    EXPECT_EQ(ReadoutShown(ChartWindow()), L"Series1\nButton 1\nX = 2\nY = 3") << "and back";
    MoveTo(At(0.5, 0.9));
    EXPECT_EQ(ReadoutShown(ChartWindow()), L"") << "gone over empty space at once";
}

// The pointer's leaving the chart's window comes from the system (TrackMouseEvent), whatever
// window it goes to; it takes the readout down, and the readout shows again when the pointer is
// back and rests.
TEST_F(Form1ChartReadout, LeavingTheChartTakesTheReadoutDown) {
    const chart::TDeviceRect red = Layout().PointSquare(0, 2, 3);
    const struct {
        const char* name;
        HWND onto; // the window the pointer goes to
    } leaves[] = {{"onto a button", HandleOf(*Form1->Button1)}, {"onto the form", FormWindow()}};
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.name);
        MoveTo(Centre(red));
        ASSERT_EQ(RestUntilShown(), L"Series1\nButton 1\nX = 2\nY = 3");
        RECT onto = {};
        GetWindowRect(leave.onto, &onto);
        if (leave.onto == FormWindow()) {
            RECT chart = {};
            GetWindowRect(ChartWindow(), &chart);
            SetCursorPos(chart.right + 4, chart.top + 4); // the form's own client area, right of the chart
        } else {
            SetCursorPos((onto.left + onto.right) / 2, (onto.top + onto.bottom) / 2);
        }
        EXPECT_TRUE(PumpUntil([&] { return ReadoutShown(ChartWindow()).empty(); })) << "the readout went";
    }
}

// Regression: after Clear the tooltip went on describing a deleted point for seconds.
TEST_F(Form1ChartMouse, TheReadoutGoesWhenItsPointMayHaveGone) {
    const chart::TDeviceRect blue = Layout().PointSquare(1, 3, 2);
    const POINT overBlue = {(blue.Left + blue.Right) / 2, (blue.Top + blue.Bottom) / 2};
    POINT screen = overBlue;
    ClientToScreen(ChartWindow(), &screen);
    SetCursorPos(screen.x, screen.y); // the tooltip shows where the pointer is
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"Clear", [] { Form1->Series2->Clear(); }},
        {"a point added", [] { Form1->Series1->AddXY(2.5, 2.5, "Button 1", chart::clRed); }},
        {"a wheel turn", [&] { Wheel(At(0.5, 0.5), 120); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        Send(WM_MOUSEMOVE, 0, overBlue);
        // Shown once the pointer has rested for the hover time.
        ASSERT_TRUE(PumpUntil([&] { return !ReadoutShown(ChartWindow()).empty(); }))
            << "the readout shows over the blue square";
        c.change();
        EXPECT_EQ(ReadoutShown(ChartWindow()), L"") << "at once, not after its time";
        // As it was for the next case.
        Form1->Series2->Clear();
        Form1->Series2->AddXY(3, 2, "Button 2", chart::clBlue);
        Chart().View.Reset();
        Repaint();
    }
}

} // namespace

namespace {

// The user's regional settings changed while the chart shows, announced with WM_SETTINGCHANGE
// and "intl" to the form. The symbols are the prefix's "." and "," again at the end.
class Form1ChartSettings : public Form1ChartMouse {
protected:
    ~Form1ChartSettings() override {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
        SetUserThousands(L",");
        SetUserSetting(L"sGrouping", L"3;0");
        Announce();
    }
    // Straight where the user's settings are kept: this process's own locale functions would
    // show a symbol set through them however the program read it.
    static bool SetUserSetting(const wchar_t* name, const wchar_t* value) {
        const DWORD bytes = static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t));
        return RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", name, REG_SZ, value, bytes) ==
               ERROR_SUCCESS;
    }
    static bool SetUserThousands(const wchar_t* symbol) { return SetUserSetting(L"sThousand", symbol); }
    void Announce() { SendMessageW(FormWindow(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl")); }
    // How many left-axis labels hold the character.
    std::size_t LabelsWith(char c) const {
        std::size_t count = 0;
        for (const chart::TPlacedText& label : Layout().LeftAxis.Labels) {
            count += label.Text.View().find(c) != std::string_view::npos;
        }
        return count;
    }
};

// Regression: every WM_SETTINGCHANGE (a taskbar moved, the environment) read the settings again
// and repainted the chart. Only the regional settings' ("intl", or one naming nothing) does.
TEST_F(Form1ChartSettings, OnlyTheRegionalSettingsAnnouncementReadsThemAgain) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    for (const wchar_t* other : {L"TraySettings", L"Environment", L"ImmersiveColorSet"}) {
        SendMessageW(FormWindow(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(other));
        EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, '.') << win32::ReadAsAnsi(other).View();
    }
    SendMessageW(FormWindow(), WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',') << "an announcement naming nothing";
}

// Regression: the axes grouped by threes whatever the user's sGrouping ("3;2;0" in India).
TEST_F(Form1ChartSettings, TheAxesGroupDigitsAsTheUserSets) {
    Form1->Series1->AddXY(4, 2e6, "Button 1", chart::clRed);
    ASSERT_TRUE(SetUserThousands(L","));
    ASSERT_TRUE(SetUserSetting(L"sGrouping", L"3;2;0"));
    Announce();
    EXPECT_EQ(rtl::FormatSettings().Grouping, rtl::DigitGroupingFrom("3;2;0"));
    UpdateWindow(ChartWindow());
    bool indian = false;
    for (const chart::TPlacedText& label : Layout().LeftAxis.Labels) indian = indian || label.Text.Bytes() == "20,00,000";
    EXPECT_TRUE(indian) << "2,000,000 as India writes it";
}

TEST_F(Form1ChartSettings, NewSymbolsApplyAndTheAxesPaintAgainWithThem) {
    ASSERT_GT(LabelsWith('.'), 0u); // halves between the whole numbers
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    ASSERT_TRUE(SetUserThousands(L"'"));
    Announce();
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',');
    EXPECT_EQ(rtl::FormatSettings().ThousandSeparator, '\'');
    // The announcement alone repaints the chart: nothing else asks it to.
    UpdateWindow(ChartWindow());
    EXPECT_EQ(LabelsWith('.'), 0u);
    EXPECT_GT(LabelsWith(','), 0u);
}

} // namespace
