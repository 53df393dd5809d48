#include "application/TApplication.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "FakeBackend.h"
#include "G1.h"
#include "application/ExceptionBarrier.h"
#include "forms/TBackend.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "rtl/TextToFloat.h"
#include "rtl/UserLanguage.h"

using namespace forms;
using namespace application;
using namespace reader;

namespace {

class TFixedLocale final : public os::TLocaleSource {
public:
    std::optional<std::string> DecimalSymbol() const override { return symbol; }
    std::optional<std::string> ThousandsSymbol() const override { return ","; }
    std::vector<std::string> UiLanguages() const override { return languages; }
    std::optional<std::string> symbol = ".";
    std::vector<std::string> languages;
};

const TResourceTable NoResources{std::span<const TResource>()};

class Application_ : public testing::Test {
protected:
    void SetUp() override { savedLanguage_ = rtl::UserLanguage(); }
    void TearDown() override { rtl::UserLanguage() = savedLanguage_; }

    TFakeNative native_;
    TFixedLocale locale_;
    TFakePeers peers_;
    TBackendScope backend_{TBackend{&peers_, nullptr, nullptr}};
    rtl::TLanguage savedLanguage_ = rtl::TLanguage::English;
    // What a test reads again from its locale is undone after it.
    const rtl::TFormatSettingsOverride settings_{rtl::FormatSettings()};
};

TEST_F(Application_, ReadsTheUsersLanguageAtItsStartAndTellsTheNativeSide) {
    struct Case {
        std::vector<std::string> languages;
        rtl::TLanguage language;
    };
    const Case cases[] = {
        {{"ru_RU.UTF-8"}, rtl::TLanguage::Russian},
        {{"de_DE", "en_US"}, rtl::TLanguage::English},
        {{}, rtl::TLanguage::English},
        {{"fr", "ru"}, rtl::TLanguage::Russian},
    };
    for (const Case& c : cases) {
        // The language in effect before is the other one, so that reading it is seen.
        rtl::UserLanguage() = c.language == rtl::TLanguage::English ? rtl::TLanguage::Russian : rtl::TLanguage::English;
        locale_.languages = c.languages;
        native_.languages.clear();
        {
            TApplication application(native_, locale_, NoResources);
            EXPECT_EQ(rtl::UserLanguage(), c.language) << c.languages.size();
            EXPECT_EQ(native_.languages, std::vector<rtl::TLanguage>{c.language});
        }
    }
}

TEST_F(Application_, TitleComesFromTheExecutablesFileName) {
    native_.exePath = "/opt/bin/PLOT";
    TApplication application(native_, locale_, NoResources);
    EXPECT_EQ(application.Title(), "Plot");
    EXPECT_EQ(native_.titles.back(), "Plot");
    EXPECT_EQ(Application, &application);
}

TEST_F(Application_, IconComesFromTheResourceMainIconAsItsBytesStand) {
    std::ifstream in(PLOT_ICON_PATH, std::ios::binary);
    const std::string icon{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(icon.empty());
    const TResource entries[] = {{"MAINICON", reinterpret_cast<const unsigned char*>(icon.data()), icon.size()}};
    TApplication application(native_, locale_, TResourceTable(entries));
    EXPECT_EQ(native_.icons, std::vector<std::string>{icon}) << "the toolkit decodes the file itself";
}

TEST_F(Application_, AnIconTheToolkitCannotShowIsSaidOnceOnStandardErrorAndTheApplicationStarts) {
    native_.exePath = "/usr/bin/plot";
    native_.iconRefusal = "Invalid icon: no images";
    const std::string icon("\0\0\1\0\0\0", 6); // an icon file with no image
    const TResource entries[] = {{"MAINICON", reinterpret_cast<const unsigned char*>(icon.data()), icon.size()}};
    testing::internal::CaptureStderr();
    TApplication application(native_, locale_, TResourceTable(entries));
    const std::string standardError = testing::internal::GetCapturedStderr();
    EXPECT_EQ(standardError, "plot: the icon MAINICON is not shown: Invalid icon: no images\n");
    EXPECT_TRUE(native_.icons.empty()) << "the windows go without an icon";
    EXPECT_EQ(Application, &application);
}

TEST_F(Application_, ErrorDisplayShowsEveryExceptionButEAbortAndReleasesTheCapture) {
    native_.exePath = "plot.demo";
    TApplication application(native_, locale_, NoResources);
    auto raise = [](auto error) { ExceptionBarrier([&] { throw error; }); };
    raise(rtl::EConvertError("'abc' is not a valid floating point value"));
    raise(rtl::EAbort("quiet"));
    raise(rtl::EOverflow("Floating point overflow"));
    raise(std::runtime_error("<b>x</b> &1 %s%n"));
    raise(7);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"plot", "'abc' is not a valid floating point value."},
        {"plot", "Floating point overflow."},
        {"plot", "<b>x</b> &1 %s%n."},
        {"plot", "Unknown error."},
    };
    EXPECT_EQ(native_.boxes, expected);
    EXPECT_EQ(native_.captureReleases, 5) << "the capture is cancelled before EAbort is dropped too";
}

TEST_F(Application_, AFailingBoxNeverLetsTheErrorOut) {
    TApplication application(native_, locale_, NoResources);
    native_.boxFails = true;
    EXPECT_NO_THROW(ExceptionBarrier([] { throw rtl::EConvertError("x"); }));
    EXPECT_EQ(native_.boxes.size(), 1u);
}

TEST_F(Application_, SettingsChangeReadsTheDecimalSeparatorAgain) {
    TApplication application(native_, locale_, NoResources);
    const rtl::TFormatSettingsOverride point('.');
    locale_.symbol = ",";
    application.SettingsChanged();
    EXPECT_EQ(rtl::StrToFloat("1,5"), 1.5L);
    locale_.symbol = std::nullopt; // unreadable: the full stop
    application.UpdateFormatSettings = false;
    application.SettingsChanged();
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',') << "switched off";
    application.UpdateFormatSettings = true;
    application.SettingsChanged();
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, '.');
}

struct ShowCase {
    std::optional<int> command;
    const char* shown;
};

class ApplicationShowState : public Application_, public testing::WithParamInterface<ShowCase> {};

// The whole sequence: create the main window, run, a click whose error is shown, closing the
// window ends the loop.
TEST_P(ApplicationShowState, RunShowsTheMainWindowAndClosingItEndsTheLoop) {
    native_.showCommand = GetParam().command;
    TApplication application(native_, locale_, NoResources);
    TForm1* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(form->Owner(), &application);
    EXPECT_EQ(peers_.log, std::vector<std::string>{"create window"}) << "the main window exists at once, hidden";

    native_.onTurn = [&] {
        ExceptionBarrier([&] { form->Button1Click(form->Button1); }); // both fields empty
        form->PeerClosed();
    };
    application.Run();
    EXPECT_EQ(peers_.log, (std::vector<std::string>{"create window", GetParam().shown}));
    EXPECT_TRUE(application.Terminated());
    EXPECT_EQ(native_.loops, 1);
    ASSERT_EQ(native_.boxes.size(), 1u);
    EXPECT_EQ(native_.boxes[0].second, "'' is not a valid floating point value.");
    EXPECT_EQ(form->Series1->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplicationShowState,
                         testing::Values(ShowCase{std::nullopt, "show normal"}, ShowCase{1, "show normal"},
                                         ShowCase{3, "show maximized"}, ShowCase{7, "show minimized"},
                                         ShowCase{10, "show normal"}));

class TMissingForm : public TForm {
public:
    using TForm::TForm;
};

} // namespace

template <>
const TFormBindings& reader::BindingsOf<TMissingForm>() {
    static const TFormBindingsBuilder<TMissingForm> tables("TMissingForm");
    return tables;
}

namespace {

TEST_F(Application_, AFailedCreationLeavesTheReferenceEmptyAndNoMainWindow) {
    TApplication application(native_, locale_, NoResources);
    TMissingForm earlier;
    TMissingForm* form = &earlier;
    EXPECT_THROW(application.CreateForm(form), rtl::Exception);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(application.ComponentCount(), 0u);
}

TEST_F(Application_, FailingToCreateTheMainWindowDestroysTheForm) {
    TApplication application(native_, locale_, NoResources);
    struct TRefusingPeers : TFakePeers {
        std::unique_ptr<TFormPeer> CreateFormPeer(TForm&) override { throw rtl::Exception("no display"); }
    } refusing;
    TBackendScope refusingBackend(TBackend{&refusing, nullptr, nullptr});
    TForm1* form = nullptr;
    EXPECT_THROW(application.CreateForm(form), rtl::Exception);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(application.ComponentCount(), 0u);
}

} // namespace
