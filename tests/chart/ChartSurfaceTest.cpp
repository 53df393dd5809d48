#include "chart/screen/TChartSurface.h"

#include <gtest/gtest.h>

#include "ChartGestures.h"
#include "FixedTextMetrics.h"
#include "Form1ChartSettings.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "chart/model/TPointSeries.h"
#include "chart/screen/TPointsText.h"
#include "chart/screen/TTrackedReadout.h"
#include "rtl/Exception.h"

using namespace chart;

namespace {

// The window a screen would be shown in, reduced to what the screen asks of it.
class TFakeHost final : public TChartSurfaceHost {
public:
    void Invalidate() override { ++invalidations; }
    bool StartFrameTimer(int milliseconds) override {
        timers.push_back(milliseconds);
        return timersWork;
    }
    int FrameMilliseconds() const override { return 16; }
    void HideReadout() override {
        ++readoutHides;
        if (alsoHide) alsoHide();
    }
    bool CallWhenIdle() override {
        ++idleCalls;
        events.push_back("idle call");
        idlePending = idleCallsWork;
        return idleCallsWork;
    }
    void DescriptionChanged() override { events.push_back("description changed"); }
    void Announce(const rtl::AnsiString& text) override { events.push_back("say " + text.ToUtf8()); }
    void ShowMenu(TPointF position) override { menusAt.push_back(position); }
    bool CopyPicture() override {
        ++pictures;
        return clipboardWorks;
    }
    bool CopyText(const rtl::AnsiString& text) override {
        texts.push_back(text.Bytes());
        return clipboardWorks;
    }
    std::string_view LineEnd() const override { return "\r\n"; }

    int invalidations = 0;
    std::vector<int> timers;
    bool timersWork = true;
    int readoutHides = 0;
    int idleCalls = 0;
    bool idleCallsWork = true;
    bool idlePending = false; // an idle call posted and not run yet
    std::vector<std::string> events; // what the host was asked, in order
    std::function<void()> alsoHide;
    std::vector<TPointF> menusAt;
    int pictures = 0;
    std::vector<std::string> texts;
    bool clipboardWorks = true;
};

// A canvas that draws nothing, counts the panels filled and can be told to fail.
class TRecordingCanvas final : public TChartCanvas {
public:
    double TextWidth(const rtl::AnsiString& text, TFontRole role) const override { return metrics.TextWidth(text, role); }
    double LineHeight(TFontRole role) const override { return metrics.LineHeight(role); }
    void FillRect(const TRectF& rect, TColor) override {
        if (rect.Left == 0 && rect.Top == 0) ++panels;
    }
    void FillPolygon(std::span<const TPointF>, TColor) override {}
    void DrawLine(TPointF, TPointF, TColor) override {}
    void DrawText(const TRectF&, const rtl::AnsiString&, TFontRole, TColor, TTextAlign) override {
        if (fails) throw std::runtime_error("no font");
    }
    void FillSquares(std::span<const TDeviceSquare>, int, int, const TDeviceRect&) override {}

    TFixedTextMetrics metrics;
    bool fails = false;
    int panels = 0;
};

// Form1's chart on a screen of 400 x 250, painted once, with a clock the test sets.
struct TScreenFixture {
    TChart chart;
    TPointSeries series1;
    TPointSeries series2;
    TFixedTextMetrics metrics;
    TFakeHost host;
    std::int64_t now = 1000;
    std::vector<std::string>* clockReads = nullptr; // where a read of the clock is noted, if anywhere
    TChartSurface screen{chart, metrics, host, [this] {
                             if (clockReads != nullptr) clockReads->push_back("clock read");
                             return now;
                         }};
    TRecordingCanvas canvas;

    TScreenFixture() {
        SetUpLikeForm1Chart(chart, series1, series2);
        screen.SetGeometry(400, 250, 1);
    }
    void PaintAndShow() {
        screen.Paint(canvas);
        screen.Shown();
    }
    // The event loop is idle again: the idle call posted, if any, runs.
    void RunIdle() {
        if (!host.idlePending) return;
        host.idlePending = false;
        screen.AnnouncementDue();
    }
    TPointF At(double fx, double fy) { return gestures::At(screen.Layout(), {fx, fy}); }
    TPointF Centre(std::size_t series, double x, double y) {
        const TDeviceRect square = screen.Layout().PointSquare(series, x, y);
        return {(square.Left + square.Right) / 2.0, (square.Top + square.Bottom) / 2.0};
    }
};

// The gesture table straight on the screen, as a backend would deliver the events.
class TScreenDriver final : public gestures::TGestureDriver {
public:
    explicit TScreenDriver(TScreenFixture& f) : f_(f) {}
    TChart& Chart() override { return f_.chart; }
    const TChartLayout& Layout() override {
        f_.PaintAndShow();
        return f_.screen.Layout();
    }
    void Press(bool left, TPointF at) override { f_.screen.Press(Button(left), at); }
    void Move(bool, TPointF at) override { f_.screen.Move(at); }
    void Release(bool left, TPointF at) override {
        f_.screen.Release(Button(left), at);
        AnswerMenu();
    }
    void DoubleClick(TPointF at) override { f_.screen.DoubleClick(TPointerButton::Left, at); }
    void Wheel(int eighths, TPointF at) override { f_.screen.Wheel(eighths / 120.0, at); }
    void Deactivate() override { f_.screen.CancelDrag(); }
    void AnswerMenusWith(gestures::TMenuAnswer answer) override { answer_ = answer; }
    std::vector<gestures::TShownMenu> TakeMenus() override { return std::exchange(menus_, {}); }

private:
    static TPointerButton Button(bool left) { return left ? TPointerButton::Left : TPointerButton::Right; }
    // The menu the screen asked its host to open, read and answered as a backend would.
    void AnswerMenu() {
        if (f_.host.menusAt.empty()) return;
        f_.host.menusAt.clear();
        gestures::TShownMenu shown;
        for (const TChartMenuItem& item : f_.screen.MenuItems()) {
            std::string text = item.Text.ToUtf8();
            std::erase(text, '&'); // the access keys' marks, which a menu does not show
            shown.push_back({text, item.Enabled});
        }
        menus_.push_back(shown);
        switch (answer_) {
        case gestures::TMenuAnswer::Escape: break;
        case gestures::TMenuAnswer::FitAll: f_.screen.Choose(TChartCommand::FitAll); break;
        case gestures::TMenuAnswer::CopyPicture: f_.screen.Choose(TChartCommand::CopyPicture); break;
        case gestures::TMenuAnswer::CopyPoints: f_.screen.Choose(TChartCommand::CopyPoints); break;
        }
    }
    TScreenFixture& f_;
    gestures::TMenuAnswer answer_ = gestures::TMenuAnswer::Escape;
    std::vector<gestures::TShownMenu> menus_;
};

class ScreenGestures : public testing::TestWithParam<gestures::TGestureCase> {};

TEST_P(ScreenGestures, ViewAsExpected) {
    TScreenFixture f;
    TScreenDriver driver(f);
    gestures::RunCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenGestures, testing::ValuesIn(gestures::Cases()), gestures::CaseName);

class ScreenViewGeometry : public testing::TestWithParam<gestures::TGeometryCase> {};

TEST_P(ScreenViewGeometry, RangesAsExpected) {
    TScreenFixture f;
    TScreenDriver driver(f);
    gestures::RunGeometryCase(driver, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenViewGeometry, testing::ValuesIn(gestures::GeometryCases()),
                         gestures::GeometryCaseName);

TEST(ChartSurface, PointerRepaintsAtMostOnceAFrame) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.PaintAndShow();
    f.host.invalidations = 0;
    f.now += 5; // 5 ms after the last frame was shown
    f.screen.Press(TPointerButton::Right, f.At(0.5, 0.5));
    for (int i = 1; i <= 10; ++i) f.screen.Move(f.At(0.5 + i * 0.02, 0.5));
    EXPECT_EQ(f.host.invalidations, 0) << "within the frame";
    EXPECT_EQ(f.host.timers, (std::vector<int>{11})) << "one timer, for the rest of the frame";
    f.screen.FrameDue();
    EXPECT_EQ(f.host.invalidations, 1);
    f.PaintAndShow();
    f.now += 20; // a frame later: at once
    f.screen.Move(f.At(0.9, 0.4));
    EXPECT_EQ(f.host.invalidations, 2);
    EXPECT_EQ(f.host.timers.size(), 1u);
    // Without a timer the screen paints at once rather than never.
    f.PaintAndShow();
    f.host.timersWork = false;
    f.now += 1;
    f.screen.Move(f.At(0.8, 0.4));
    EXPECT_EQ(f.host.invalidations, 3);
}

TEST(ChartSurface, PaintingNeverChangesTheViewAndKeepsTheImageWhileOnlyTheRectangleMoves) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.PaintAndShow();
    EXPECT_TRUE(f.screen.ImageCurrent());
    f.screen.Press(TPointerButton::Left, f.At(0.2, 0.2));
    f.screen.Move(f.At(0.6, 0.6));
    EXPECT_TRUE(f.screen.ImageCurrent()) << "the rectangle is drawn over the kept image";
    ASSERT_TRUE(f.screen.DragRectangle());
    EXPECT_EQ(f.screen.DragRectangle()->Kind, TDragKind::Zoom);
    f.screen.Move(f.At(0.1, 0.6));
    EXPECT_EQ(f.screen.DragRectangle()->Kind, TDragKind::FitAll) << "left of the start";
    f.screen.Release(TPointerButton::Left, f.At(0.6, 0.6));
    EXPECT_FALSE(f.screen.ImageCurrent());
    f.screen.Wheel(2, f.At(0.3, 0.3));
    const unsigned long revision = f.chart.View.Revision();
    const TViewRange x = f.chart.View.X();
    f.PaintAndShow();
    f.PaintAndShow();
    EXPECT_EQ(f.chart.View.X(), x) << "the view settled before the paint";
    EXPECT_EQ(f.chart.View.Revision(), revision);
}

TEST(ChartSurface, ReadoutShowsAtAHoverAndGoesWhenItsPointMightHaveGone) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.PaintAndShow();
    const TPointF over = f.Centre(0, 2, 3);
    const std::optional<rtl::AnsiString> text = f.screen.Hover(over);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Bytes(), "Series1\nButton 1\nX = 2\nY = 3");
    // In the screen's number format, as its axes print.
    f.series2.AddXY(2.5, 1.5, "Button 2", clBlue);
    f.screen.SetUserSettings({{',', '\0'}, {}});
    f.PaintAndShow();
    EXPECT_EQ(f.screen.Hover(f.Centre(1, 2.5, 1.5))->Bytes(), "Series2\nButton 2\nX = 2,5\nY = 1,5");
    EXPECT_FALSE(f.screen.Hover(f.At(0.05, 0.95))) << "empty space";
    EXPECT_FALSE(f.screen.ReadoutShown());

    const struct {
        const char* name;
        std::function<void(TScreenFixture&)> change;
        bool hides;
    } changes[] = {
        {"clear", [](TScreenFixture& s) { s.series1.Clear(); }, true},
        {"a point added", [](TScreenFixture& s) { s.series2.AddXY(1.5, 1.5); }, true},
        {"a wheel turn", [](TScreenFixture& s) { s.screen.Wheel(1, s.At(0.5, 0.5)); }, true},
        {"a press", [](TScreenFixture& s) { s.screen.Press(TPointerButton::Right, s.At(0.5, 0.5)); }, true},
        {"a move onto empty space", [](TScreenFixture& s) { s.screen.Move(s.At(0.05, 0.95)); }, true},
        {"a move within the square", [&](TScreenFixture& s) { s.screen.Move({over.X + 1, over.Y}); }, false},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        TScreenFixture s;
        gestures::Fill(s.chart);
        s.PaintAndShow();
        ASSERT_TRUE(s.screen.Hover(over));
        change.change(s);
        EXPECT_EQ(s.host.readoutHides, change.hides ? 1 : 0);
        EXPECT_EQ(s.screen.ReadoutShown(), !change.hides);
    }
    // During a drag nothing shows.
    f.screen.Press(TPointerButton::Left, f.At(0.1, 0.1));
    EXPECT_FALSE(f.screen.Hover(over));
}

// A tracking tooltip reduced to what it was told: the text it shows (nothing while hidden) and
// the readout timer asked for.
class TFakeTooltip final : public TTrackedReadoutHost {
public:
    void ShowReadout(const rtl::AnsiString& text, TPointF position) override {
        shown = text.Bytes();
        at = position;
    }
    void HideReadout() override { shown.clear(); }
    bool StartReadoutTimer(int milliseconds) override {
        timer = milliseconds;
        return true;
    }
    void StopReadoutTimer() override { timer = 0; }

    std::string shown;
    TPointF at{};
    int timer = 0; // the milliseconds of the timer running, 0 for none
};

// Regression: comctl32 6 shows a tool's tip again only after the pointer left the tool, so a
// readout left to the tooltip's own timing showed nothing between touching squares. Each step
// of the pointer, and what the tooltip then shows and whether the hover time runs.
TEST(TrackedReadout, ShowsAfterTheHoverTimeAndPassesStraightBetweenTouchingSquares) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.PaintAndShow();
    // A blue square over the right part of the red one at (2, 3): the pointer passes from the
    // red square's left edge straight into the blue.
    f.series2.AddXY(2.03, 3, "Button 2", clBlue);
    f.PaintAndShow();
    const TDeviceRect red = f.screen.Layout().PointSquare(0, 2, 3);
    const TDeviceRect blue = f.screen.Layout().PointSquare(1, 2.03, 3);
    ASSERT_GT(blue.Left, red.Left + 1);
    ASSERT_LE(blue.Left, red.Right) << "the squares touch";
    const TPointF overRed{red.Left + 1.0, (red.Top + red.Bottom) / 2.0};
    const TPointF overBlue{(blue.Left + blue.Right) / 2.0, (blue.Top + blue.Bottom) / 2.0};
    const std::string redText = "Series1\nButton 1\nX = 2\nY = 3", blueText = "Series2\nButton 2\nX = 2.03\nY = 3";

    TFakeTooltip tooltip;
    f.host.alsoHide = [&] { tooltip.HideReadout(); }; // one window: the screen takes it down too
    TTrackedReadout readout(f.screen, tooltip);
    constexpr int Hover = 500;
    const auto timerFires = [&] {
        tooltip.timer = 0; // a timer fires once
        readout.TimerDue();
    };
    const struct {
        const char* name;
        std::function<void()> step;
        std::string shown;
        bool timing;
    } steps[] = {
        {"onto the red square: the hover time starts", [&] { readout.Move(overRed, Hover); }, "", true},
        {"the pointer rests", [&] { timerFires(); }, redText, false},
        {"a move within the square", [&] { readout.Move({overRed.X, overRed.Y + 1}, Hover); }, redText, false},
        {"straight onto the touching blue square", [&] { readout.Move(overBlue, Hover); }, blueText, false},
        {"onto empty space", [&] { readout.Move(f.At(0.05, 0.95), Hover); }, "", false},
        {"the time of no square passes", [&] { timerFires(); }, "", false},
        {"onto the red square again", [&] { readout.Move(overRed, Hover); }, "", true},
        {"a press stops the hover time", [&] { readout.Press(TPointerButton::Left, overRed); }, "", false},
        {"the release", [&] { f.screen.Release(TPointerButton::Left, overRed); }, "", false},
        {"a move, and the pointer rests", [&] { readout.Move(overBlue, Hover), timerFires(); }, blueText, false},
        {"the pointer leaves the window", [&] { readout.Leave(); }, "", false},
        {"the time passes outside", [&] { timerFires(); }, "", false},
        {"back, resting", [&] { readout.Move(overRed, Hover), timerFires(); }, redText, false},
        {"a point added takes it down", [&] { f.series1.AddXY(1.5, 1.5); }, "", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(tooltip.shown, s.shown);
        EXPECT_EQ(f.screen.ReadoutShown(), !s.shown.empty());
        EXPECT_EQ(tooltip.timer, s.timing ? Hover : 0);
    }
}

// What a screen reader is told after a command: one sentence for everything the command changed
// in the points, in the screen's number format and language, and nothing when the points did not
// change.
TEST(ChartSurface, AnnouncesWhatACommandChangedInThePoints) {
    const struct {
        const char* name;
        std::function<void(TScreenFixture&)> command;
        const char* said; // nullptr: nothing
        const char* russian; // the same in Russian (UTF-8)
    } cases[] = {
        {"a point added", [](TScreenFixture& s) { s.series1.AddXY(2, 3, "Button 1", clRed); }, "Series1: point 2; 3",
         "Series1: точка 2; 3"},
        {"a point in the decimal separator",
         [](TScreenFixture& s) {
             s.screen.SetUserSettings({{',', '\0'}, {}, s.screen.Language()});
             s.series2.AddXY(2.5, -1.25, "Button 2", clBlue);
         },
         "Series2: point 2,5; -1,25", "Series2: точка 2,5; -1,25"},
        {"round and small numbers as people write them",
         [](TScreenFixture& s) { s.series1.AddXY(1e6, 0.0001); },
         "Series1: point 1000000; 0.0001", "Series1: точка 1000000; 0.0001"},
        {"a titled series", [](TScreenFixture& s) { s.series2.Title = "Speed"; s.series2.AddXY(1, 1); }, "Speed: point 1; 1",
         "Speed: точка 1; 1"},
        {"both series cleared", [](TScreenFixture& s) { s.series1.Clear(); s.series2.Clear(); }, "Chart empty",
         "График пуст"},
        {"clearing an empty chart",
         [](TScreenFixture& s) {
             s.series2.Clear();
             (void)s.screen.TakeAnnouncement();
             s.series1.Clear();
         },
         "Chart empty", "График пуст"},
        {"one of two series cleared",
         [](TScreenFixture& s) {
             s.series1.AddXY(7, 8);
             (void)s.screen.TakeAnnouncement();
             s.series2.Clear();
         },
         "Series2: 0 points", "Series2: нет точек"},
        {"two points added",
         [](TScreenFixture& s) {
             s.series1.AddXY(2, 3);
             s.series2.AddXY(4, 5);
         },
         "Series1: 1 point, X from 2 to 2, Y from 3 to 3. Series2: 2 points, X from 1 to 4, Y from 1 to 5",
         "Series1: 1 точка, X от 2 до 2, Y от 3 до 3. Series2: 2 точки, X от 1 до 4, Y от 1 до 5"},
        {"a repaint without a change", [](TScreenFixture& s) { s.chart.RequestRepaint(); }, nullptr, nullptr},
        {"a pointer gesture", [](TScreenFixture& s) { s.screen.Wheel(1, s.At(0.5, 0.5)); }, nullptr, nullptr},
    };
    for (const rtl::TLanguage language : {rtl::TLanguage::English, rtl::TLanguage::Russian}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            TScreenFixture s;
            s.screen.SetUserSettings({{'.', '\0'}, {}, language});
            s.series2.AddXY(1, 1);
            s.PaintAndShow();
            s.RunIdle(); // what was there before the command has been told
            const int changesBefore = s.host.idleCalls;
            c.command(s);
            const std::optional<rtl::AnsiString> said = s.screen.TakeAnnouncement();
            const char* expected = language == rtl::TLanguage::English ? c.said : c.russian;
            if (expected == nullptr) {
                EXPECT_FALSE(said) << said->Bytes();
            } else {
                ASSERT_TRUE(said);
                EXPECT_EQ(said->ToUtf8(), expected);
                EXPECT_GT(s.host.idleCalls, changesBefore);
            }
            EXPECT_FALSE(s.screen.TakeAnnouncement()) << "told once";
        }
    }
}

// A command's changes are told together once the event loop is idle again: one idle call
// however many changes the command made, then the description's change, then one sentence (none
// when the points did not change), and nothing at all for a command that changed nothing.
TEST(ChartSurface, GathersACommandsChangesIntoOneAnnouncementOnceIdle) {
    using Events = std::vector<std::string>;
    const struct {
        const char* name;
        std::function<void(TScreenFixture&)> command;
        Events told; // what the host is asked, through the idle call's end
    } cases[] = {
        {"two series changed",
         [](TScreenFixture& s) {
             s.series1.AddXY(2, 3);
             s.series2.AddXY(4, 5);
         },
         {"idle call", "description changed",
          "say Series1: 1 point, X from 2 to 2, Y from 3 to 3. Series2: 2 points, X from 1 to 4, Y from 1 to 5"}},
        {"a loop of points",
         [](TScreenFixture& s) {
             for (int i = 1; i <= 4; ++i) s.series1.AddXY(i, 2 * i);
         },
         {"idle call", "description changed", "say Series1: 4 points, X from 1 to 4, Y from 2 to 8"}},
        {"a series cleared and filled again",
         [](TScreenFixture& s) {
             s.series2.Clear();
             s.series2.AddXY(7, 8);
         },
         {"idle call", "description changed", "say Series2: point 7; 8"}},
        {"a repaint without a change to the points", [](TScreenFixture& s) { s.chart.RequestRepaint(); },
         {"idle call", "description changed"}},
        {"a pointer gesture", [](TScreenFixture& s) { s.screen.Wheel(1, s.At(0.5, 0.5)); }, {}},
        {"nothing", [](TScreenFixture&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScreenFixture s;
        s.series2.AddXY(1, 1);
        s.PaintAndShow();
        s.RunIdle();
        s.host.events.clear();
        c.command(s);
        s.RunIdle();
        EXPECT_EQ(s.host.events, c.told);
        s.host.events.clear();
        s.RunIdle();
        EXPECT_EQ(s.host.events, Events{}) << "told once";
    }

    // The next command is told again; an idle call the host could not post is asked for again at
    // the next change.
    TScreenFixture s;
    s.series1.AddXY(1, 1);
    s.RunIdle();
    s.series1.AddXY(2, 2);
    s.RunIdle();
    EXPECT_EQ(s.host.events, (Events{"idle call", "description changed", "say Series1: point 1; 1", "idle call",
                                      "description changed", "say Series1: point 2; 2"}));
    s.host.events.clear();
    s.host.idleCallsWork = false;
    s.series1.AddXY(3, 3);
    s.host.idleCallsWork = true;
    s.series1.AddXY(4, 4);
    s.RunIdle();
    EXPECT_EQ(s.host.events, (Events{"idle call", "idle call", "description changed",
                                      "say Series1: 4 points, X from 1 to 4, Y from 1 to 4"}));
}

// The chart's name and description as assistive technology reads them, in the screen's language
// and number format, whichever settings it was given last.
// The settings reach the surface whenever the application reads them: new ones paint the
// window again (the axes in the new format, the panel in the new colours), the same ones again
// leave the image as it is.
TEST(ChartSurface, PaintsAgainWhenTheSettingsChangeAndOnlyThen) {
    TScreenFixture f;
    f.PaintAndShow();
    forms::TUserSettings dark{{',', '\0'}, {}, rtl::TLanguage::Russian};
    dark.Colors.Set(15, 0x303030); // the button face
    const struct {
        const char* name;
        forms::TUserSettings settings;
        bool paints;
    } cases[] = {
        {"a decimal comma", {{',', '\0'}, {}, rtl::TLanguage::English}, true},
        {"the same settings again", {{',', '\0'}, {}, rtl::TLanguage::English}, false},
        {"another language", {{',', '\0'}, {}, rtl::TLanguage::Russian}, true},
        {"other colours", dark, true},
        {"the same colours again", dark, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = f.host.invalidations;
        f.screen.SetUserSettings(c.settings);
        EXPECT_EQ(f.host.invalidations - before, c.paints ? 1 : 0);
        EXPECT_EQ(f.screen.ImageCurrent(), !c.paints);
        f.PaintAndShow();
    }
}

TEST(ChartSurface, NamesAndDescribesTheChartInItsSettings) {
    TScreenFixture f;
    f.series1.AddXY(2.5, -1);
    const struct {
        TUserSettings settings;
        const char* name;        // UTF-8
        const char* description; // UTF-8
    } cases[] = {
        {{{'.', '\0'}, {}, rtl::TLanguage::English}, "Chart",
         "Series1: 1 point, X from 2.5 to 2.5, Y from -1 to -1\nSeries2: 0 points"},
        {{{',', '\0'}, {}, rtl::TLanguage::Russian}, "График",
         "Series1: 1 точка, X от 2,5 до 2,5, Y от -1 до -1\nSeries2: нет точек"},
        {{{'.', '\0'}, {}, rtl::TLanguage::English}, "Chart",
         "Series1: 1 point, X from 2.5 to 2.5, Y from -1 to -1\nSeries2: 0 points"},
    };
    f.chart.Title.Text = rtl::TStrings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.screen.SetUserSettings(c.settings);
        EXPECT_EQ(f.screen.AccessibleName().ToUtf8(), c.name);
        EXPECT_EQ(f.screen.AccessibleDescription().ToUtf8(), c.description);
    }
}

TEST(ChartSurface, FailingPaintIsReportedOnceAndTriedAgainAfterAChange) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.canvas.fails = true;
    EXPECT_THROW(f.screen.Paint(f.canvas), std::runtime_error);
    EXPECT_EQ(f.canvas.panels, 2) << "the chart's panel, then the plain panel over what was painted";
    f.canvas.panels = 0;
    EXPECT_NO_THROW(f.screen.Paint(f.canvas)) << "reported once";
    EXPECT_NO_THROW(f.screen.Paint(f.canvas));
    EXPECT_EQ(f.canvas.panels, 2) << "the plain panel at each paint";
    f.series1.AddXY(5, 5);
    EXPECT_THROW(f.screen.Paint(f.canvas), std::runtime_error) << "tried again after the chart changed";
    f.canvas.fails = false;
    f.screen.SetGeometry(300, 200, 1);
    EXPECT_NO_THROW(f.screen.Paint(f.canvas));
    EXPECT_TRUE(f.screen.ImageCurrent());
}

// A backend's paint reduced to what it is asked, in order, over the recording canvas.
class TFakeWindowPaint final : public TChartWindowPaint {
public:
    explicit TFakeWindowPaint(TRecordingCanvas& canvas) : canvas_(canvas) {}
    TImage PrepareImage() override {
        log.push_back("prepare");
        return image;
    }
    void PaintImage(const std::function<void(TChartCanvas&)>& paint) override {
        log.push_back("paint");
        paint(canvas_);
    }
    void Blit() override { log.push_back("blit"); }
    void Stroke(const TDragStroke& stroke) override { log.push_back(stroke.Dashed ? "dashes" : "line"); }

    TImage image = TImage::Kept;
    std::vector<std::string> log;

private:
    TRecordingCanvas& canvas_;
};

// Each paint of the window in turn: the image painted only when it no longer shows the chart,
// put on the window, the drag rectangle over it, the frame counted from then (the clock read),
// and a failure thrown only after the window shows the plain panel it left.
TEST(ChartSurface, PaintsTheWindowInOrderAndShowsAFailedPaintBeforeReportingIt) {
    using Log = std::vector<std::string>;
    using TImage = TChartWindowPaint::TImage;
    TScreenFixture f;
    gestures::Fill(f.chart);
    TFakeWindowPaint window(f.canvas);
    f.clockReads = &window.log;
    const struct {
        const char* name;
        std::function<void()> before;
        TImage image;
        Log log;
        bool throws;
    } paints[] = {
        {"the first, on a new image", [] {}, TImage::New, {"prepare", "paint", "blit", "clock read"}, false},
        {"nothing changed", [] {}, TImage::Kept, {"prepare", "blit", "clock read"}, false},
        {"the image made anew", [] {}, TImage::New, {"prepare", "paint", "blit", "clock read"}, false},
        {"a zoom dragged over the kept image",
         [&] {
             f.screen.Press(TPointerButton::Left, f.At(0.2, 0.2));
             f.screen.Move(f.At(0.6, 0.6));
         },
         TImage::Kept, {"prepare", "blit", "line", "dashes", "clock read"}, false},
        {"the zoom released", [&] { f.screen.Release(TPointerButton::Left, f.At(0.6, 0.6)); }, TImage::Kept,
         {"prepare", "paint", "blit", "clock read"}, false},
        {"no image to be had", [&] { f.series1.AddXY(5, 5); }, TImage::Missing, {"prepare"}, false},
        {"a failing paint, with a drag",
         [&] {
             f.canvas.fails = true;
             f.screen.Press(TPointerButton::Left, f.At(0.3, 0.3));
             f.screen.Move(f.At(0.7, 0.7));
         },
         TImage::Kept, {"prepare", "paint", "blit", "line", "dashes", "clock read"}, true},
        {"after it, the plain panel", [&] { f.screen.CancelDrag(); }, TImage::Kept,
         {"prepare", "paint", "blit", "clock read"}, false},
        {"the chart changed: tried again", [&] { f.series2.AddXY(6, 6); }, TImage::Kept,
         {"prepare", "paint", "blit", "clock read"}, true},
        {"painting works again after a change",
         [&] {
             f.canvas.fails = false;
             f.series2.AddXY(7, 7);
         },
         TImage::Kept, {"prepare", "paint", "blit", "clock read"}, false},
        {"and the image is kept again", [] {}, TImage::Kept, {"prepare", "blit", "clock read"}, false},
    };
    for (const auto& p : paints) {
        SCOPED_TRACE(p.name);
        p.before();
        window.log.clear();
        window.image = p.image;
        bool threw = false;
        try {
            f.screen.PaintWindow(400, 250, 1, window);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(window.log, p.log);
        EXPECT_EQ(threw, p.throws);
    }
    f.clockReads = nullptr;

    // The image alone (a copy of the picture): painted as the window would show it, neither
    // blitted nor counted as a frame shown; what painting throws goes on.
    window.log.clear();
    f.series1.AddXY(8, 8);
    window.image = TImage::Kept;
    EXPECT_TRUE(f.screen.PrepareImage(400, 250, 1, window));
    EXPECT_EQ(window.log, (Log{"prepare", "paint"}));
    EXPECT_TRUE(f.screen.ImageCurrent());
    window.image = TImage::Missing;
    EXPECT_FALSE(f.screen.PrepareImage(400, 250, 1, window));
    f.canvas.fails = true;
    f.series1.AddXY(9, 9);
    window.image = TImage::Kept;
    EXPECT_THROW(f.screen.PrepareImage(400, 250, 1, window), std::runtime_error);
}

// The menu opens at the release of a right press that stayed within the drag threshold, anywhere
// over the chart and only there, once per click.
TEST(ChartSurface, MenuOpensForAStillRightClickOverTheChartOnly) {
    const double t = TChartView::DragThreshold;
    const struct {
        const char* name;
        TPointF press;
        TPointF release;
        bool opens;
    } clicks[] = {
        {"still in the plot", {200, 125}, {200, 125}, true},
        {"just within the threshold", {200, 125}, {200 + t - 0.5, 125 - (t - 0.5)}, true},
        {"at the threshold", {200, 125}, {200 + t, 125}, false},
        {"at the threshold upwards", {200, 125}, {200, 125 - t}, false},
        {"in the top-left corner, off the plot", {0, 0}, {0, 0}, true},
        {"outside the window", {-3, 100}, {-3, 100}, false},
        {"beyond the right edge", {400, 100}, {400, 100}, false},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.name);
        TScreenFixture f;
        gestures::Fill(f.chart);
        f.PaintAndShow();
        f.screen.Press(TPointerButton::Right, click.press);
        f.screen.Release(TPointerButton::Right, click.release);
        EXPECT_EQ(f.host.menusAt.size(), click.opens ? 1u : 0u);
        if (click.opens && !f.host.menusAt.empty()) {
            EXPECT_EQ(f.host.menusAt[0].X, click.release.X);
            EXPECT_EQ(f.host.menusAt[0].Y, click.release.Y);
        }
    }
    // A drag that comes back to where it started is a drag, and so is one whose press another
    // button's press or a lost capture came between.
    const std::vector<std::function<void(TScreenFixture&)>> interrupted = {
        [](TScreenFixture& s) { s.screen.Move({260, 125}); s.screen.Move({200, 125}); },
        [](TScreenFixture& s) { s.screen.Press(TPointerButton::Left, {200, 125}); },
        [](TScreenFixture& s) { s.screen.CancelDrag(); },
    };
    for (std::size_t i = 0; i < interrupted.size(); ++i) {
        SCOPED_TRACE(i);
        TScreenFixture f;
        gestures::Fill(f.chart);
        f.PaintAndShow();
        f.screen.Press(TPointerButton::Right, {200, 125});
        interrupted[i](f);
        f.screen.Release(TPointerButton::Right, {200, 125});
        EXPECT_TRUE(f.host.menusAt.empty());
    }
}

// Copying hands the host the picture or the points in its line ends, changes nothing of the
// chart, and a clipboard that stays refused is reported with our message.
TEST(ChartSurface, CopyingHandsOverAndReportsARefusedClipboard) {
    TScreenFixture f;
    gestures::Fill(f.chart);
    f.screen.SetUserSettings({{',', '\0'}, {}});
    f.PaintAndShow();
    f.screen.Wheel(1, f.At(0.5, 0.5));
    const unsigned long revision = f.chart.View.Revision();
    f.screen.Choose(TChartCommand::CopyPoints);
    ASSERT_EQ(f.host.texts.size(), 1u);
    EXPECT_EQ(f.host.texts[0], "Series\tLabel\tX\tY\r\nSeries1\tButton 1\t1\t1\r\nSeries1\tButton 1\t2\t3\r\n"
                               "Series2\tButton 2\t3\t2\r\n");
    f.screen.Choose(TChartCommand::CopyPicture);
    EXPECT_EQ(f.host.pictures, 1);
    EXPECT_EQ(f.chart.View.Revision(), revision);
    EXPECT_FALSE(f.chart.View.Automatic());
    EXPECT_EQ(f.series1.Count() + f.series2.Count(), 3u);

    f.host.clipboardWorks = false;
    for (const TChartCommand command : {TChartCommand::CopyPoints, TChartCommand::CopyPicture}) {
        try {
            f.screen.Choose(command);
            ADD_FAILURE() << "a refused clipboard went unreported";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message().Bytes(), "The clipboard is in use by another program; nothing was copied.");
        }
    }
    // Disabled items do nothing, whatever the host would do.
    f.series1.Clear();
    f.series2.Clear();
    f.host.texts.clear();
    f.screen.Choose(TChartCommand::CopyPoints);
    f.screen.Choose(TChartCommand::FitAll);
    EXPECT_TRUE(f.host.texts.empty());
}

TEST(DragStrokes, ZoomAndFitAllLookApart) {
    const TDragRectangle zoom{{50, 40, 10, 20}, TDragKind::Zoom};
    const std::vector<TDragStroke> zoomStrokes = DragStrokes(zoom);
    ASSERT_EQ(zoomStrokes.size(), 2u);
    EXPECT_EQ(zoomStrokes[0].Rect.Left, 10) << "normalised";
    EXPECT_EQ(zoomStrokes[0].Rect.Bottom, 40);
    EXPECT_TRUE(zoomStrokes[1].Dashed);
    const std::vector<TDragStroke> fitStrokes = DragStrokes({zoom.Rect, TDragKind::FitAll});
    for (const TDragStroke& stroke : fitStrokes) {
        EXPECT_FALSE(stroke.Dashed);
        EXPECT_LE(stroke.Rect.Left, stroke.Rect.Right);
        EXPECT_LE(stroke.Rect.Top, stroke.Rect.Bottom);
    }
    EXPECT_NE(fitStrokes[1].Color, zoomStrokes[1].Color);
    // A rectangle of no size stays ordered.
    for (const TDragStroke& stroke : DragStrokes({{5, 5, 5, 5}, TDragKind::FitAll})) {
        EXPECT_LE(stroke.Rect.Left, stroke.Rect.Right);
    }
}

} // namespace
