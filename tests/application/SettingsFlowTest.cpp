// The user's settings flow down, without a window: what the native side hears of the system
// reaches the application object through its host interface, the application reads the settings
// again and tells its forms, a form its controls, the chart its peer and the peer its chart
// surface, which lays the chart out in them. The chart's peer here is a backend's in all but the
// window: it hands what it is told to a real TChartSurface.

#include "application/TApplication.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeBackend.h"
#include "FixedTextMetrics.h"
#include "G1.h"
#include "chart/model/TChartPeer.h"
#include "chart/model/TChartPeerFactory.h"
#include "chart/screen/TChartSurface.h"
#include "forms/TBackend.h"
#include "forms/TSystemColors.h"
#include "rtl/FormatSettings.h"
#include "rtl/UserLanguage.h"

using namespace application;

namespace {

class TFlowLocale final : public os::TLocaleSource {
public:
    std::optional<std::string> DecimalSymbol() const override { return decimal; }
    std::optional<std::string> ThousandsSymbol() const override { return thousands; }
    std::optional<std::string> GroupingPattern() const override { return "3;0"; }
    std::vector<std::string> UiLanguages() const override { return languages; }
    std::optional<std::string> decimal = ".";
    std::optional<std::string> thousands = ",";
    std::vector<std::string> languages{"en_US"};
};

// A chart's peer as a backend makes it, without the window: the settings it is made in and
// told go to its chart surface.
class TSurfacePeer final : public forms::TControlPeer, public chart::TChartPeer, private chart::TChartSurfaceHost {
public:
    explicit TSurfacePeer(chart::TChart& chart) : surface_(chart, metrics_, *this, [] { return std::int64_t{0}; }) {
        surface_.SetGeometry(400, 250, 1);
        surface_.SetUserSettings(chart.UserSettings());
    }
    void SetBounds(int, int, int, int) override {}
    void SetText(const rtl::AnsiString&) override {}
    void SetFocus() override {}
    void SetUserSettings(const chart::TUserSettings& settings) override { surface_.SetUserSettings(settings); }

    // The settings the surface lays the chart out in.
    chart::TUserSettings LaidOutIn() {
        const chart::TChartLayout& layout = surface_.Layout();
        return {layout.Format, layout.Colors, layout.Language};
    }

private:
    void Invalidate() override {}
    bool StartFrameTimer(int) override { return false; }
    int FrameMilliseconds() const override { return 16; }
    void HideReadout() override {}
    bool CallWhenIdle() override { return false; }
    void DescriptionChanged() override {}
    void Announce(const rtl::AnsiString&) override {}
    void ShowMenu(chart::TPointF) override {}
    bool CopyPicture() override { return true; }
    bool CopyText(const rtl::AnsiString&) override { return true; }
    std::string_view LineEnd() const override { return "\n"; }

    TFixedTextMetrics metrics_;
    chart::TChartSurface surface_;
};

class TSurfacePeers final : public TFakePeers, public chart::TChartPeerFactory {
public:
    std::unique_ptr<forms::TControlPeer> CreateChartPeer(chart::TChart& chart, forms::TControlPeer&) override {
        return std::make_unique<TSurfacePeer>(chart);
    }
};

class SettingsFlow : public testing::Test {
protected:
    SettingsFlow() { application_.CreateForm(form_); }
    ~SettingsFlow() override {
        forms::SystemColors() = savedColors_;
        rtl::UserLanguage() = savedLanguage_;
    }
    TSurfacePeer& ChartPeer() const { return dynamic_cast<TSurfacePeer&>(*form_->Chart1->Peer()); }

    // What the test changes of the process's settings is undone after it.
    const rtl::TFormatSettingsOverride savedFormat_{rtl::FormatSettings()};
    const forms::TSystemColors savedColors_ = forms::SystemColors();
    const rtl::TLanguage savedLanguage_ = rtl::UserLanguage();
    TFakeNative native_;
    TFlowLocale locale_;
    TSurfacePeers peers_;
    forms::TBackendScope backend_{forms::TBackend{&peers_, nullptr, nullptr}};
    TApplication application_{native_, locale_, reader::TResourceTable{std::span<const reader::TResource>()}};
    TForm1* form_ = nullptr;
};

TEST_F(SettingsFlow, TheChartsPeerIsMadeInTheSettingsTheApplicationRead) {
    locale_.decimal = ",";
    locale_.thousands = "\xC2\xA0"; // a no-break space
    locale_.languages = {"ru_RU.UTF-8"};
    forms::SystemColors().Set(forms::SystemColorIndex(forms::clBtnFace), 0x303030);
    TFakeNative native;
    TApplication application(native, locale_, reader::TResourceTable{std::span<const reader::TResource>()});
    application.SettingsChanged(); // the format settings read from locale_
    TForm1* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    const chart::TUserSettings made = dynamic_cast<TSurfacePeer&>(*form->Chart1->Peer()).LaidOutIn();
    EXPECT_EQ(made.Format, rtl::TFormatSettings(',', '\xA0', rtl::DigitGroupingFrom("3;0")));
    EXPECT_EQ(made.Colors.Rgb(forms::clBtnFace), 0x303030u);
    EXPECT_EQ(made.Language, rtl::TLanguage::Russian);
}

// Each of the system's announcements, heard by the native side: the chart's surface lays the
// chart out in what the application read after it, and the settings it laid out in before were
// other ones.
struct TAnnouncementCase {
    const char* name;
    // What the user changes on the desktop.
    std::function<void(TFlowLocale&)> change;
    // How the native side tells its host.
    std::function<void(TNativeApplicationHost&)> announce;
};

void PrintTo(const TAnnouncementCase& c, std::ostream* out) { *out << c.name; }

const TAnnouncementCase Announcements[] = {
    {"a decimal comma",
     [](TFlowLocale& locale) { locale.decimal = ","; },
     [](TNativeApplicationHost& host) { host.RegionalSettingsChanged(); }},
    {"a space between groups of digits",
     [](TFlowLocale& locale) { locale.thousands = " "; },
     [](TNativeApplicationHost& host) { host.RegionalSettingsChanged(); }},
    {"a dark button face",
     [](TFlowLocale&) { forms::SystemColors().Set(forms::SystemColorIndex(forms::clBtnFace), 0x202020); },
     [](TNativeApplicationHost& host) { host.SystemColorsChanged(); }},
    {"high contrast window colours",
     [](TFlowLocale&) {
         forms::SystemColors().Set(forms::SystemColorIndex(forms::clWindow), 0x000000);
         forms::SystemColors().Set(forms::SystemColorIndex(forms::clBtnText), 0xFFFFFF);
     },
     [](TNativeApplicationHost& host) { host.SystemColorsChanged(); }},
};

class SettingsAnnounced : public SettingsFlow, public testing::WithParamInterface<TAnnouncementCase> {};

TEST_P(SettingsAnnounced, ReachTheChartsSurfaceThroughTheFormAndItsControls) {
    ASSERT_NE(native_.host, nullptr) << "the application hears the system through its native side";
    const chart::TUserSettings before = ChartPeer().LaidOutIn();
    ASSERT_EQ(before, application_.UserSettings());
    GetParam().change(locale_);
    GetParam().announce(*native_.host);
    const chart::TUserSettings after = ChartPeer().LaidOutIn();
    EXPECT_EQ(after, application_.UserSettings());
    EXPECT_NE(after, before);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsAnnounced, testing::ValuesIn(Announcements));

TEST_F(SettingsFlow, AQuitFromTheSystemEndsTheLoopAsClosingTheMainWindowDoes) {
    ASSERT_NE(native_.host, nullptr);
    native_.host->QuitRequested();
    EXPECT_TRUE(application_.Terminated());
    EXPECT_EQ(native_.quits, 1);
}

// The native side may outlive the application object: what it hears after goes to no one.
TEST_F(SettingsFlow, AnApplicationGoneIsNoLongerTheNativeSidesHost) {
    TFakeNative native;
    {
        TApplication other(native, locale_, reader::TResourceTable{std::span<const reader::TResource>()});
        EXPECT_NE(native.host, nullptr);
    }
    EXPECT_EQ(native.host, nullptr);
}

} // namespace
