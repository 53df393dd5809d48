// The default error display on Qt's offscreen platform, with the real window and the real box.

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <cmath>
#include <string>
#include <string_view>

#include "QtProgram.h"
#include "SettingsInEffect.h"
#include "chart/layout/TChartLayout.h"
#include "qt/TQtChartPeer.h"
#include "application/ApplicationTitle.h"
#include "application/ErrorBoxCopyText.h"
#include "application/ExceptionBarrier.h"
#include "rtl/Exception.h"
#include "rtl/Windows1251.h"

namespace {

// Raises conversion errors and exceptions in the running program and checks the error box the user
// gets. Each test gets a new TQtProgram with Form1 shown, and sends input through Click and Type
// or throws straight into ExceptionBarrier. A TBoxAnswerer must exist before the failing step: it
// records each box as it is shown, then runs inspect and presses OK from a zero timer, so the
// failing call returns with the box already answered. What can only be read from an open box is
// copied out in inspect and checked afterwards.
class ErrorBox : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf<QWidget>(Form1)));
    }
    // An answerer is a local of the test body, so it has removed its filter from qApp before the
    // program, and qApp with it, goes away here.
    void TearDown() override { program_.reset(); }

    void Click(forms::TButton* button) { QTest::mouseClick(WidgetOf<QPushButton>(button), Qt::LeftButton); }
    // The field's text as the user could have typed it.
    void Type(forms::TEdit* edit, const char* utf8) { edit->SetText(*rtl::Windows1251::Encode(utf8)); }

    std::unique_ptr<TQtProgram> program_;
};

TEST_F(ErrorBox, AnEmptyFieldIsReportedInAModalBoxAndNothingIsAdded) {
    TBoxAnswerer answerer;
    QAccessible::Role role = QAccessible::NoRole;
    QString spoken;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(accessible, nullptr);
        role = accessible->role();
        spoken = accessible->text(QAccessible::Description);
    };
    Click(Form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    const TSeenBox& box = answerer.seen[0];
    EXPECT_EQ(box.text, QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(box.title, QString::fromUtf8(program_->Application().Title().ToUtf8()));
    EXPECT_EQ(program_->Application().Title(), application::TitleFromExeName(program_->Native().ExecutablePath()));
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(role, QAccessible::AlertMessage) << "a screen reader announces it as an alert";
    EXPECT_EQ(spoken, box.text);
    EXPECT_EQ(Form1->Series1->Count(), 0u);

    // The program goes on: the next command works.
    Type(Form1->Edit1, "2");
    Type(Form1->Edit2, "3");
    Click(Form1->Button1);
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(Form1->Series1->Count(), 1u);
}

TEST_F(ErrorBox, OutsideTextIsShownAsPlainText) {
    TBoxAnswerer answerer;
    // Each text would change if some layer interpreted it: as markup, as a shortcut marker or as a
    // printf format. The last also has to survive the way from UTF-8 to Windows-1251 in Type and
    // back to Unicode in the box.
    const char* texts[] = {"<b>x</b>", "&1", "%s%n", "\xD0\x96<i>"}; // the last: Ж<i>
    for (const char* text : texts) {
        Type(Form1->Edit1, text);
        Click(Form1->Button2);
    }
    ASSERT_EQ(answerer.seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(answerer.seen[i].text, "'" + QString::fromUtf8(texts[i]) + "' is not a valid floating point value.")
            << i;
    }
}

TEST_F(ErrorBox, OverflowAndStandardErrorsAreShownToo) {
    TBoxAnswerer answerer;
    Type(Form1->Edit1, "1e309");
    Click(Form1->Button1);
    application::ExceptionBarrier([] { throw std::length_error("vector too long"); });
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(answerer.seen[1].text, QStringLiteral("vector too long."));
}

// The copy keys put the caption, the whole text and the button on the clipboard in the layout
// both backends' boxes copy in, wherever the box's focus is and whatever of the text is selected.
TEST_F(ErrorBox, TheCopyKeysCopyTheWholeBox) {
    TBoxAnswerer answerer;
    QStringList copied;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        const auto copy = [&](QWidget* focused) {
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(focused, QKeySequence::Copy);
            copied.append(QGuiApplication::clipboard()->text());
        };
        copy(box.focusWidget() != nullptr ? box.focusWidget() : &box);
        QTextEdit* area = box.TextArea();
        area->setFocus(Qt::MouseFocusReason);
        QTextCursor part = area->textCursor();
        part.setPosition(1);
        part.setPosition(4, QTextCursor::KeepAnchor);
        area->setTextCursor(part);
        copy(area);
    };
    Type(Form1->Edit1, "1\xD0\x96\t2"); // 1Ж<tab>2
    Click(Form1->Button1);
    ASSERT_EQ(copied.size(), 2);
    const rtl::AnsiString title = program_->Application().Title();
    const std::string expected =
        application::ErrorBoxCopyText(title, *rtl::Windows1251::Encode("'1\xD0\x96\t2' is not a valid floating point value."),
                                rtl::AnsiString("OK"), "\n")
            .ToUtf8();
    EXPECT_EQ(copied[0].toStdString(), expected);
    EXPECT_EQ(copied[1].toStdString(), expected) << "a selection in the text copies the whole box too";
    EXPECT_TRUE(copied[0].contains(QLatin1String("\n") + QString::fromUtf8(title.ToUtf8()) + QLatin1String("\n")));
}

// The application's title (the executable's name, or what the program sets) is the box's
// caption as it is, also where it holds what Qt reads as the place of a window's modified mark;
// the copy keys copy it so too.
TEST_F(ErrorBox, TheCaptionIsShownAndCopiedAsItIs) {
    const char* titles[] = {"plot[*]", "[*][*] x"};
    for (const char* title : titles) {
        program_->Application().SetTitle(rtl::AnsiString(title));
        TBoxAnswerer answerer;
        QString shown, copied;
        answerer.inspect = [&](qt::TQtErrorBox& box) {
            ASSERT_NE(box.windowHandle(), nullptr);
            shown = box.windowHandle()->title();
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(box.focusWidget() != nullptr ? box.focusWidget() : &box, QKeySequence::Copy);
            copied = QGuiApplication::clipboard()->text();
        };
        Click(Form1->Button1);
        ASSERT_EQ(answerer.seen.size(), 1u) << title;
        EXPECT_EQ(shown.toStdString(), title);
        EXPECT_EQ(copied.toStdString(),
                  application::ErrorBoxCopyText(rtl::AnsiString(title),
                                                rtl::AnsiString("'' is not a valid floating point value."),
                                                rtl::AnsiString("OK"), "\n")
                      .ToUtf8());
    }
}

// A box shown while no window of the program is active (an error of a timer's or of the
// settings' change while the user works elsewhere) keeps the form from taking input until it is
// answered all the same: a click that the window system hands to the form's window is refused
// while the box is up, and taken once it is closed.
TEST_F(ErrorBox, ABoxShownWhileNoWindowIsActiveKeepsTheFormFromInput) {
    Type(Form1->Edit1, "1");
    Type(Form1->Edit2, "2");
    QWidget* form = WidgetOf<QWidget>(Form1);
    QPushButton* button = WidgetOf<QPushButton>(Form1->Button1);
    const QPoint onButton = button->mapTo(form, button->rect().center());
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 2000));
    TBoxAnswerer answerer;
    bool modal = false;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        modal = QApplication::activeModalWidget() == &box;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    };
    application::ExceptionBarrier([] { throw rtl::Exception("Failed elsewhere"); });
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(modal);
    EXPECT_EQ(Form1->Series1->Count(), 0u) << "the click went to the form while the box was up";
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    EXPECT_EQ(Form1->Series1->Count(), 1u) << "the same click once the box is closed";
}

TEST_F(ErrorBox, TheSettingsChangeMessageReadsTheSeparatorAgain) {
    const rtl::TFormatSettingsOverride comma(',');
    // The test's locale (C, or what the environment names) decides the separator from here.
    QEvent settingsChanged(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &settingsChanged);
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, rtl::FormatSettingsFrom(os::TSystemLocaleSource()).DecimalSeparator);
}

TEST_F(ErrorBox, TheSettingsChangeMessageRepaintsTheAxesInTheNewFormat) {
    Form1->Series1->AddXY(1, 0, "Button 1", chart::clRed);
    Form1->Series1->AddXY(2, 2.5, "Button 1", chart::clRed);
    auto* chart = WidgetOf<qt::TQtChartPeer>(Form1->Chart1);
    auto leftLabels = [&] {
        std::string texts;
        for (const chart::TPlacedText& label : chart->Layout().LeftAxis.Labels) texts += label.Text.Bytes() + " ";
        return texts;
    };
    const rtl::TFormatSettingsOverride semicolon(';');
    Form1->UserSettingsChanged(SettingsInEffect());
    chart->repaint();
    ASSERT_NE(leftLabels().find(';'), std::string::npos) << leftLabels();
    QEvent settingsChanged(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &settingsChanged);
    // The repaint comes with the window's next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return leftLabels().find(';') == std::string::npos; }, 2000)) << leftLabels();
    const char separator = rtl::FormatSettings().DecimalSeparator;
    EXPECT_NE(leftLabels().find(std::string("2") + separator + "5"), std::string::npos) << leftLabels();
}

// Messages of every shape: the box must stay on the screen and keep all of the text readable.
struct LongMessageCase {
    const char* name;
    std::string message;
    // False only skips the scrolling checks; it does not demand that the text fits without a
    // scroll bar.
    bool tallerThanTheScreen;
};

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// GoogleTest finds this by the argument's namespace and prints the short name instead of a message
// of thousands of characters.
void PrintTo(const LongMessageCase& c, std::ostream* out) { *out << c.name; }

// ErrorBox already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LongMessage : public ErrorBox, public testing::WithParamInterface<LongMessageCase> {};

TEST_P(LongMessage, TheBoxStaysOnTheScreenWithTheWholeTextReachable) {
    const std::string& message = GetParam().message;
    TBoxAnswerer answerer;
    bool inspected = false;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        inspected = true;
        const QRect screen = box.screen()->availableGeometry();
        const QRect frame = box.frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << "box " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height() << " on a screen of " << screen.width() << "x"
                                            << screen.height();
        EXPECT_LE(box.width(), screen.width() * 2 / 3) << "lines of two thirds of the screen at most";
        QTextEdit* area = box.TextArea();
        const QTextDocument* document = area->document();
        EXPECT_LE(document->idealWidth(), area->viewport()->width()) << "every line fits: long words wrap inside";
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        const int textHeight = static_cast<int>(std::ceil(document->size().height()));
        const QScrollBar* scroll = area->verticalScrollBar();
        // The text either fits, or the scroll bar reaches its end.
        EXPECT_LE(textHeight, area->viewport()->height() + scroll->maximum() + 1);
        if (GetParam().tallerThanTheScreen) {
            EXPECT_GT(scroll->maximum(), 0) << "a tall text scrolls";
            EXPECT_TRUE(scroll->isVisible());
        }
        const QWidget* ok = box.Buttons()->button(QDialogButtonBox::Ok);
        EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size()))) << "OK stays in view";
    };
    application::ExceptionBarrier([&] { throw rtl::Exception(rtl::AnsiString(message)); });
    ASSERT_TRUE(inspected);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(rtl::AnsiString(message + ".").ToUtf8())) << "all of it, as plain text";
}

// The first message is 222 * 9 + 2 = 2000 characters with places to break; the second has a run of
// 2000 digits with none. The third is tall through its 401 lines, the fourth through lines that
// must also wrap. The last argument names each test after its case, so the names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LongMessage,
    testing::Values(LongMessageCase{"TwoThousandCharactersOfWords", Repeated("abc defg ", 222) + "xy", false},
                    LongMessageCase{"OneLongWord", "'" + Repeated("1", 2000) + "' is not a valid floating point value", false},
                    LongMessageCase{"ManyLines", Repeated("line\n", 400) + "end", true},
                    LongMessageCase{"ManyLinesOfLongWords", Repeated(Repeated("\xC6", 300) + "\n", 60) + "end", true}),
    [](const testing::TestParamInfo<LongMessageCase>& info) { return std::string(info.param.name); });

TEST_F(ErrorBox, TheBoxHasATitleBarAndACloseButtonButNoMinimiseOrMaximise) {
    TBoxAnswerer answerer;
    Qt::WindowFlags flags;
    answerer.inspect = [&](qt::TQtErrorBox& box) { flags = box.windowFlags(); };
    Click(Form1->Button1);
    ASSERT_EQ(answerer.count, 1u);
    // The window type is a value in the low bits, not a single flag: Qt::Dialog includes the bit
    // of Qt::Window. It is therefore masked out and compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Without the customize hint a window manager is free to add its usual buttons.
    const struct {
        Qt::WindowType hint;
        bool wanted;
    } hints[] = {{Qt::CustomizeWindowHint, true},       {Qt::WindowTitleHint, true},
                 {Qt::WindowCloseButtonHint, true},     {Qt::WindowMinimizeButtonHint, false},
                 {Qt::WindowMaximizeButtonHint, false}, {Qt::WindowContextHelpButtonHint, false},
                 {Qt::WindowStaysOnTopHint, false}};
    for (const auto& h : hints) EXPECT_EQ(flags.testFlag(h.hint), h.wanted) << std::hex << h.hint;
}

} // namespace

namespace {

// A screen reader hears from the icon that the box reports an error, and the text area is named
// by the message, exactly as shown (outside text: no format, no markup).
TEST_F(ErrorBox, TheIconIsNamedErrorAndTheTextAreaByTheMessage) {
    TBoxAnswerer answerer;
    QString iconName;
    QString areaName;
    QAccessible::Role areaRole = QAccessible::NoRole;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(box.IconLabel());
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(box.TextArea());
        // A failure here leaves only the lambda; the answerer still presses OK afterwards, so the
        // test does not hang on an open box.
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(area, nullptr);
        iconName = icon->text(QAccessible::Name);
        areaName = area->text(QAccessible::Name);
        areaRole = area->role();
    };
    Type(Form1->Edit1, "<b>%s%n</b>");
    Click(Form1->Button1);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(iconName, QStringLiteral("Error"));
    EXPECT_EQ(areaName, QStringLiteral("'<b>%s%n</b>' is not a valid floating point value."));
    // Compared with the box's recorded text too, so the accessible name and the visible message
    // cannot drift apart.
    EXPECT_EQ(areaName, answerer.seen[0].text);
    EXPECT_EQ(areaRole, QAccessible::EditableText) << "still read as the text it is";
}

} // namespace
