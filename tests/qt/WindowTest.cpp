// Form1's real Qt window on Qt's offscreen platform: geometry and captions of the widgets, the
// tab order and the first focus, the access keys and mouse clicks running the commands, and
// resizing.

#include "G1.h"

#include <gtest/gtest.h>

#include "Cp1251Reference.h"
#include "Form1Accessibility.h"
#include "Form1Design.h"
#include "QtTestApplication.h"
#include "SettingsInEffect.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reader/CreateForm.h"
#include "forms/TBackend.h"
#include "application/ExceptionBarrier.h"
#include "qt/QtFont.h"
#include "qt/QtText.h"
#include "qt/TQtBackendScope.h"
#include "qt/TQtFontMetrics.h"
#include "qt/TQtPeerFactory.h"
#include "qt/TQtScreen.h"
#include "rtl/FormatSettings.h"
#include "rtl/Windows1251.h"

using namespace forms;
using namespace reader;
using namespace application;

namespace {

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("window_tests"));

// The design's own resolution, so that the widgets must stand exactly where the description
// puts them.
class TDesignScreen final : public TScreen {
public:
    int PixelsPerInch() const override { return 120; }
    forms::TScreenArea WorkArea() const override { return {}; } // the window where the description puts it
};

QWidget* WidgetOf(TControl* control) { return dynamic_cast<QWidget*>(control->Peer()); }

// Types any text key by key (QTest::keyClicks knows only ASCII keys).
void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

class Window : public testing::Test {
protected:
    void SetUp() override {
        form_.reset(CreateForm<TForm1>(nullptr));
        form_->Show();
        window_ = WidgetOf(form_.get());
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    QPushButton* Button(TButton* b) { return dynamic_cast<QPushButton*>(WidgetOf(b)); }
    QLineEdit* Edit(TEdit* e) { return dynamic_cast<QLineEdit*>(WidgetOf(e)); }

    const rtl::TFormatSettingsOverride decimalPoint_{'.'};
    qt::TQtPeerFactory peers_;
    TDesignScreen screen_;
    qt::TQtFontMetrics fonts_;
    TBackendScope backend_{{&peers_, &screen_, &fonts_}};
    std::unique_ptr<TForm1> form_;
    QWidget* window_ = nullptr;
};

TEST_F(Window, TheWindowStandsWhereTheDescriptionPutsIt) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Form1"));
    EXPECT_TRUE(window_->isWindow());
    EXPECT_EQ(window_->frameGeometry(),
              QRect(form1::Window.Left, form1::Window.Top, form1::Window.Width, form1::Window.Height));
    EXPECT_EQ(window_->palette().color(QPalette::Window), window_->palette().color(QPalette::Button))
        << "clBtnFace";
}

TEST_F(Window, EveryWidgetHasItsControlsPlaceSizeAndCaption) {
    for (const form1::TDesignedControl& row : form1::Controls) {
        SCOPED_TRACE(row.Name);
        auto* control = dynamic_cast<TControl*>(form_->FindComponent(row.Name));
        ASSERT_NE(control, nullptr);
        QWidget* w = WidgetOf(control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), window_);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->geometry(), QRect(row.Place.Left, row.Place.Top, row.Place.Width, row.Place.Height));
        if (auto* b = dynamic_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(row.Caption));
        }
        if (auto* l = dynamic_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), QString::fromUtf8(row.Caption));
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
        if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            EXPECT_TRUE(e->text().isEmpty());
        }
    }
    EXPECT_EQ(WidgetOf(form_->Chart1)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(WidgetOf(form_->StaticText1)->focusPolicy(), Qt::NoFocus);
}

TEST_F(Window, FocusStartsOnButton1AndTabRunsThroughTheFocusableControls) {
    EXPECT_EQ(QApplication::focusWidget(), Button(form_->Button1));
    EXPECT_EQ(form_->ActiveControl(), form_->Button1);
    const std::vector<TControl*> order = {form_->Button2, form_->Edit1, form_->Edit2, form_->Button3, form_->Button1};
    for (TControl* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(next)) << next->Name().Bytes();
        EXPECT_EQ(form_->ActiveControl(), next) << "the form follows the focus";
    }
}

TEST_F(Window, AccessKeysClickWithoutMovingTheFocus) {
    QTest::keyClicks(Edit(form_->Edit1), "2");
    QTest::keyClicks(Edit(form_->Edit2), "3");
    Edit(form_->Edit2)->setFocus();
    ASSERT_EQ(form_->Edit1->Text(), "2");
    ASSERT_EQ(form_->Edit2->Text(), "3");

    QTest::keyClick(window_, Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(form_->Series1->Count(), 1u) << "Alt+1 ran Button1Click";
    EXPECT_EQ(form_->Series1->XValues[0], 2.0);
    EXPECT_EQ(form_->Series1->YValues[0], 3.0);
    EXPECT_EQ(QApplication::focusWidget(), Edit(form_->Edit2)) << "the field keeps the focus";

    QTest::keyClick(window_, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(form_->Series2->Count(), 1u) << "Alt+2 ran Button2Click";

    // Cyrillic О, as a Russian keyboard layout sends it (QTest::keyClick knows only ASCII keys).
    const auto cyrillicO = static_cast<Qt::Key>(0x041E);
    QTest::sendKeyEvent(QTest::Press, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
    EXPECT_EQ(form_->Series1->Count(), 0u) << "Alt+О ran Button3Click";
    EXPECT_EQ(form_->Series2->Count(), 0u);
    EXPECT_EQ(QApplication::focusWidget(), Edit(form_->Edit2));
}

// Qt 6.4 reports a line edit's text attributes as runs of no length, at which Orca splits the
// line and drops its last character ("ab" for "abc"); the fields give one run over the text.
TEST_F(Window, FieldsAreReadWholeWithTheCaptionBetweenThemAsTheirDescription) {
    for (TEdit* edit : {form_->Edit1, form_->Edit2}) {
        SCOPED_TRACE(edit->Name().Bytes());
        QTest::keyClicks(Edit(edit), "abc");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(edit));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Description), QString::fromUtf8("координата"));
        EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("abc"));
        QAccessibleTextInterface* text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), 3);
        EXPECT_EQ(text->text(0, 3), QStringLiteral("abc"));
        for (int offset = 0; offset <= 3; ++offset) {
            int start = -1;
            int end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), QString());
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, 3) << "at " << offset;
        }
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("abc"));
        EXPECT_TRUE(accessible->state().editable);
        // An edit made through assistive technology reaches the field as typing would.
        ASSERT_NE(accessible->editableTextInterface(), nullptr);
        accessible->editableTextInterface()->replaceText(1, 2, QStringLiteral("7"));
        EXPECT_EQ(edit->Text(), "a7c");
        accessible->editableTextInterface()->insertText(3, QStringLiteral("9"));
        EXPECT_EQ(edit->Text(), "a7c9");
    }
}

// What a screen reader reads of each control (the table the Windows backend's window tests read
// too): the role, name and description of its accessible interface.
QAccessible::Role QtRole(form1::TAccessibleRole role) {
    switch (role) {
    case form1::TAccessibleRole::PushButton: return QAccessible::Button;
    case form1::TAccessibleRole::EditableText: return QAccessible::EditableText;
    case form1::TAccessibleRole::StaticText: return QAccessible::StaticText;
    case form1::TAccessibleRole::Chart: return QAccessible::Chart;
    }
    return QAccessible::NoRole;
}

class Form1Controls : public Window, public testing::WithParamInterface<form1::TAccessibleControl> {};

TEST_P(Form1Controls, AreReadWithTheirRoleNameAndDescription) {
    const form1::TAccessibleControl& row = GetParam();
    auto* control = dynamic_cast<TControl*>(form_->FindComponent(row.Control));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QtRole(row.Role)) << row.Role;
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.Name);
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), row.Description);
}

INSTANTIATE_TEST_SUITE_P(Table, Form1Controls, testing::ValuesIn(form1::AccessibleControls),
                         [](const testing::TestParamInfo<form1::TAccessibleControl>& info) { return info.param.Control; });

// Flat review and object navigation reach what the chart shows through its accessible children.
TEST_F(Window, TheChartsChildrenAreWhatItShowsWhereItShowsThem) {
    QTest::keyClicks(Edit(form_->Edit1), "2");
    QTest::keyClicks(Edit(form_->Edit2), "3");
    QTest::keyClick(window_, Qt::Key_1, Qt::AltModifier);
    QWidget* chartWidget = WidgetOf(form_->Chart1);
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(chartWidget);
    ASSERT_NE(chart, nullptr);
    std::vector<QString> names;
    const QRect chartRect(chartWidget->mapToGlobal(QPoint(0, 0)), chartWidget->size());
    for (int i = 0; i < chart->childCount(); ++i) {
        QAccessibleInterface* child = chart->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(chart->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), chart);
        if (child->role() == QAccessible::Notification) continue;
        EXPECT_EQ(child->role(), QAccessible::StaticText);
        EXPECT_TRUE(chartRect.contains(child->rect())) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(chart->childAt(child->rect().center().x(), child->rect().center().y()) != nullptr, true);
        names.push_back(child->text(QAccessible::Name));
    }
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names.front(), QString::fromUtf8("Пример графика"));
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("Series1")), names.end());
    EXPECT_EQ(names.back(), QStringLiteral("Series1: point 2; 3, Button 1"));
    // Cleared: the point is no longer read.
    const auto cyrillicO = static_cast<Qt::Key>(0x041E);
    QTest::sendKeyEvent(QTest::Press, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
    for (int i = 0; i < chart->childCount(); ++i) {
        EXPECT_FALSE(chart->child(i)->text(QAccessible::Name).contains(QStringLiteral("point")));
    }
}

// Counts the times a widget is shown: Qt tells assistive technology at each (ObjectShow), which
// is what makes a screen reader present a notification (the offscreen platform has no
// accessibility bridge to watch the events themselves).
class TShowCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
    int shows = 0;
};

TEST_F(Window, ACommandsResultIsToldAsANotificationAndTheFocusStays) {
    // The notification is the chart's accessible child, reached from the window.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(WidgetOf(form_->Chart1));
    ASSERT_NE(chart, nullptr);
    QAccessibleInterface* notification = nullptr;
    for (int i = 0; i < chart->childCount(); ++i) {
        if (chart->child(i)->role() == QAccessible::Notification) notification = chart->child(i);
    }
    ASSERT_NE(notification, nullptr);
    TShowCounter counter;
    notification->object()->installEventFilter(&counter);

    const rtl::TFormatSettingsOverride comma(',');
    form_->UserSettingsChanged(SettingsInEffect());
    QTest::keyClicks(Edit(form_->Edit1), "2,5");
    QTest::keyClicks(Edit(form_->Edit2), "3");
    Edit(form_->Edit2)->setFocus();
    const struct {
        const char* name;
        std::function<void()> keys;
        QString said;
    } steps[] = {
        {"Alt+1", [&] { QTest::keyClick(window_, Qt::Key_1, Qt::AltModifier); }, QStringLiteral("Series1: point 2,5; 3")},
        {"Alt+2", [&] { QTest::keyClick(window_, Qt::Key_2, Qt::AltModifier); }, QStringLiteral("Series2: point 2,5; 3")},
        {"Alt+2 again: the same words said again",
         [&] { QTest::keyClick(window_, Qt::Key_2, Qt::AltModifier); },
         QStringLiteral("Series2: point 2,5; 3")},
        {"Alt+O: two series cleared, one sentence",
         [&] {
             const auto cyrillicO = static_cast<Qt::Key>(0x041E);
             QTest::sendKeyEvent(QTest::Press, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
             QTest::sendKeyEvent(QTest::Release, window_, cyrillicO, QString::fromUtf8("О"), Qt::AltModifier);
         },
         QStringLiteral("Chart empty")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        counter.shows = 0;
        step.keys();
        EXPECT_EQ(counter.shows, 0) << "said once the command is over, not during it";
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.shows, 1);
        EXPECT_EQ(notification->text(QAccessible::Name), step.said);
        EXPECT_FALSE(notification->state().invisible);
        EXPECT_FALSE(notification->state().focusable) << "never a Tab stop";
        EXPECT_EQ(QApplication::focusWidget(), Edit(form_->Edit2)) << "the field keeps the focus";
    }
    notification->object()->removeEventFilter(&counter);
}

TEST_F(Window, AMouseClickOnTheFirstButtonRunsItsCommandAndFocusesIt) {
    QTest::keyClicks(Edit(form_->Edit1), "-1.5");
    QTest::keyClicks(Edit(form_->Edit2), "4");
    QTest::mouseClick(Button(form_->Button1), Qt::LeftButton);
    ASSERT_EQ(form_->Series1->Count(), 1u);
    EXPECT_EQ(form_->Series1->XValues[0], -1.5);
    EXPECT_EQ(form_->Series1->XLabel(0), "Button 1");
    EXPECT_EQ(QApplication::focusWidget(), Button(form_->Button1));
}

std::exception_ptr lastError;
void Remember(std::exception_ptr error) noexcept { lastError = error; }

TEST_F(Window, ACommandsErrorGoesToTheApplicationsHandlerNotIntoQt) {
    SetEventExceptionHandler(&Remember);
    lastError = nullptr;
    QTest::keyClicks(Edit(form_->Edit1), "abc");
    QTest::mouseClick(Button(form_->Button1), Qt::LeftButton);
    SetEventExceptionHandler(nullptr);
    ASSERT_TRUE(lastError);
    try {
        std::rethrow_exception(lastError);
    } catch (const rtl::EConvertError& error) {
        EXPECT_EQ(error.Message(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(form_->Series1->Count(), 0u);
}

// Typed key by key, every character is taken and shown; the edit reads the text as 8-bit text,
// "?" for each character the code page lacks.
TEST_F(Window, TypedTextTheCodePageCannotHoldIsShownAndReadWithQuestionMarks) {
    QLineEdit* edit = Edit(form_->Edit1);
    Type(edit, QString::fromUtf8("1中2Ж"));
    EXPECT_EQ(edit->text(), QString::fromUtf8("1中2Ж")) << "the field shows what was typed";
    EXPECT_EQ(form_->Edit1->Text().Bytes(), "1?2\xC6");
}

// Regression: a paste longer than 32,767 characters was cut there without a sign.
TEST_F(Window, AFieldTakesAPasteOfAnyLength) {
    QLineEdit* edit = Edit(form_->Edit1);
    const QString digits(100000, QLatin1Char('7'));
    QApplication::clipboard()->setText(digits);
    edit->setFocus();
    edit->paste();
    EXPECT_EQ(edit->text().size(), 100000);
    EXPECT_EQ(form_->Edit1->Text().Length(), 100000u);
}

// A text dropped on a field (dragged from another program) is taken as a paste is: up to its
// first line break, at the place it is dropped, and the field's owner reads it. Qt's line edit
// takes drops of text, line breaks and all.
TEST_F(Window, AFieldTakesADroppedTextAsItTakesAPaste) {
    const struct {
        const char* dropped;
        const char* read;
    } cases[] = {{"12\n34", "12"}, {"5\r\n6", "5"}, {"7\t8", "7\t8"}};
    QLineEdit* edit = Edit(form_->Edit1);
    for (const auto& c : cases) {
        form_->Edit1->SetText(rtl::AnsiString(""));
        QMimeData data;
        data.setText(QString::fromUtf8(c.dropped));
        const QPointF at = edit->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        EXPECT_TRUE(drop.isAccepted()) << c.dropped;
        EXPECT_EQ(edit->text().toStdString(), c.read);
        EXPECT_EQ(form_->Edit1->Text().Bytes(), c.read);
    }
}

// While an input method composes, the field shows the composition but its owner reads only
// what is committed; the commit is read as typed text.
TEST_F(Window, AFieldReadsWhatAnInputMethodCommitsNotWhatItComposes) {
    QLineEdit* edit = Edit(form_->Edit1);
    edit->setFocus(Qt::OtherFocusReason);
    Type(edit, QStringLiteral("1"));
    QInputMethodEvent composing(QString::fromUtf8("\xD0\x96\xE4\xB8\xAD"), {}); // Ж中
    QCoreApplication::sendEvent(edit, &composing);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    EXPECT_EQ(form_->Edit1->Text().Bytes(), "1");
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\xD0\x96\xE4\xB8\xAD"));
    QCoreApplication::sendEvent(edit, &committed);
    EXPECT_EQ(edit->text(), QString::fromUtf8("1\xD0\x96\xE4\xB8\xAD"));
    EXPECT_EQ(form_->Edit1->Text().Bytes(), "1\xC6?");
}

TEST_F(Window, ResizingMovesNoComponent) {
    const QRect before = WidgetOf(form_->Button2)->geometry();
    const QRect chart = WidgetOf(form_->Chart1)->geometry();
    window_->resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(form_->Width(), window_->frameGeometry().width()) << "the form follows its window's outer size";
    EXPECT_GE(form_->Width(), 900);
    EXPECT_EQ(WidgetOf(form_->Button2)->geometry(), before);
    EXPECT_EQ(WidgetOf(form_->Chart1)->geometry(), chart);
    EXPECT_EQ(form_->Button2->Left(), 400);
}

TEST_F(Window, ClosingTheWindowIsReported) {
    struct TListener : rtl::TObject {
        int closed = 0;
        void Closed(rtl::TObject*) { ++closed; }
    } listener;
    form_->OnClose = TNotifyEvent(&listener, &TListener::Closed);
    window_->close();
    EXPECT_EQ(listener.closed, 1);
    EXPECT_FALSE(form_->Visible());
}

// Qt reads "[*]" in a window's title as the place of its modified mark (removed while the
// window is not modified) and "[*][*]" as "[*]": a caption is shown as it is all the same, and a
// screen reader reads it so.
TEST_F(Window, ACaptionIsShownAsItIsWhateverPlaceholdersOfQtItHolds) {
    const char* captions[] = {"a[*]b", "[*]", "[*][*]", "x [*][*][*] y", "[*"};
    for (const char* caption : captions) {
        form_->SetCaption(rtl::AnsiString(caption));
        ASSERT_NE(window_->windowHandle(), nullptr);
        EXPECT_EQ(window_->windowHandle()->title().toStdString(), caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window_);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), caption);
    }
}

TEST(WindowState, AMaximizedFormOpensMaximized) {
    qt::TQtPeerFactory peers;
    TDesignScreen screen;
    qt::TQtFontMetrics fonts;
    TBackendScope backend({&peers, &screen, &fonts});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    form->SetWindowState(wsMaximized);
    form->Show();
    QWidget* window = WidgetOf(form.get());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    form->SetWindowState(wsNormal);
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
}

TEST(QtBackend, WidgetsMirrorTheScaledControlsOnTheRealScreen) {
    qt::TQtBackendScope backend;
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    form->Show();
    EXPECT_EQ(form->PixelsPerInch(), qt::TQtScreen().PixelsPerInch());
    for (TControl* c : form->Controls()) {
        EXPECT_EQ(WidgetOf(c)->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height())) << c->Name().Bytes();
    }
}

TEST(QtFont, MsSansSerifMapsToASansSerifFaceWithTextHeight16AtTheDesign) {
    TFont font;
    font.Height = -14;
    const QFont mapped = qt::MapFont(font);
    EXPECT_EQ(mapped.styleHint(), QFont::SansSerif);
    // The face decides what is possible: DejaVu Sans (what setup installs) has a 14-pixel size
    // on 16-pixel lines; any other face must come within a pixel.
    const int textHeight = qt::TQtFontMetrics().TextHeight(font);
    if (QFontInfo(mapped).family() == QStringLiteral("DejaVu Sans")) {
        EXPECT_EQ(textHeight, 16);
        EXPECT_EQ(mapped.pixelSize(), 14) << "the same character height";
    } else {
        EXPECT_LE(std::abs(textHeight - 16), 1);
    }
}

TEST(QtFont, AHeightAtTheEndsOfIntIsDrawnAtTheLargestSizeTheReaderAccepts) {
    // Code may set any height; the arithmetic on it must not overflow (the sanitizer build sees
    // that) and Qt is not asked for a font of two thousand million pixels.
    for (const int height : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1001, 1001}) {
        SCOPED_TRACE(height);
        TFont font;
        font.Height = height;
        const int pixels = qt::MapFont(font).pixelSize();
        EXPECT_GE(pixels, 990);
        EXPECT_LE(pixels, 1002);
    }
}

// The way back from a Qt text to the code page, strict: nothing when a character has no byte.
std::optional<rtl::AnsiString> FromQString(const QString& text) { return rtl::Windows1251::Encode(text.toStdString()); }

struct Crossing {
    const char* bytes; // Windows-1251
    const char* utf8;
};

TEST(QtText, EveryByteCrossesToItsCharacterAndBackAndTheUnassignedByteIsRefused) {
    ASSERT_TRUE(ReferenceUtf8OfCp1251('A').has_value()) << "the C library's CP1251 converter is the reference";
    std::string allBytes;
    QString allCharacters;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const rtl::AnsiString byte(std::string(1, static_cast<char>(b)));
        const std::optional<std::string> utf8 = ReferenceUtf8OfCp1251(static_cast<unsigned char>(b));
        if (!utf8) {
            EXPECT_EQ(b, 0x98) << "the one byte the code page leaves unassigned";
            EXPECT_EQ(qt::ToQString(byte), QString(QChar(0xFFFD))) << "shown as the replacement character";
            EXPECT_FALSE(FromQString(QString(QChar(0xFFFD))).has_value()) << "which has no byte to go back to";
            continue;
        }
        const QString reference = QString::fromStdString(*utf8);
        EXPECT_EQ(qt::ToQString(byte), reference);
        const std::optional<rtl::AnsiString> back = FromQString(reference);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Bytes(), byte.Bytes());
        allBytes += byte.Bytes();
        allCharacters += reference;
    }
    // Whole texts cross as their characters do, one after the other.
    EXPECT_EQ(qt::ToQString(rtl::AnsiString(allBytes)), allCharacters);
    EXPECT_EQ(FromQString(allCharacters).value().Bytes(), allBytes);
    const Crossing table[] = {{"\xC3\xF0\xE0\xF4\xE8\xEA&1", "График&1"}, {"\x88\xB9", "€№"}, {"", ""}, {"Form1", "Form1"}};
    for (const Crossing& c : table) {
        EXPECT_EQ(qt::ToQString(c.bytes), QString::fromUtf8(c.utf8));
        EXPECT_EQ(FromQString(QString::fromUtf8(c.utf8)).value(), c.bytes);
    }
    EXPECT_FALSE(FromQString(QString::fromUtf8("a中")).has_value()) << "refused, not replaced";
}

TEST_F(Window, ScreenReadersHearEveryControlByNameAndTheWindowAsAFrame) {
    struct Row {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    const Row rows[] = {
        {window_, QAccessible::Window, QStringLiteral("Form1")},
        {WidgetOf(form_->Edit1), QAccessible::EditableText, QStringLiteral("X")},
        {WidgetOf(form_->Edit2), QAccessible::EditableText, QStringLiteral("Y")},
        {WidgetOf(form_->Button1), QAccessible::Button, QString::fromUtf8("График1")},
        {WidgetOf(form_->Button3), QAccessible::Button, QString::fromUtf8("Очистиь")},
        {WidgetOf(form_->StaticText1), QAccessible::StaticText, QString::fromUtf8("X --    координата    -- Y")},
        {WidgetOf(form_->Chart1), QAccessible::Chart, QString::fromUtf8("Пример графика")},
    };
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window_);
    ASSERT_NE(frame, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.object);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), row.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name);
        if (row.object != window_) {
            EXPECT_GE(frame->indexOfChild(accessible), 0) << "reached from the window";
        }
    }
}

} // namespace
