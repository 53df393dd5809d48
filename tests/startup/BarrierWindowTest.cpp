// Every kind of call from Qt into the program passes the one barrier: a fault injected inside it
// is shown in the error box, and the program goes on. The kinds: a field's typed and pasted text, a signal's slot, a
// control's event handler, the form's event handler, the application's event filter, and the
// accessibility interfaces (the factory and the interface's text). The chart's own widget is
// left to its own tests.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTest>
#include <functional>
#include <string>

#include "QtProgram.h"
#include "application/ExceptionBarrier.h"
#include "InjectedFault.h"
#include "rtl/Exception.h"

namespace {

struct CallKind {
    const char* name;
    // Makes Qt call into the program once.
    std::function<void()> call;
};

void PrintTo(const CallKind& kind, std::ostream* out) { *out << kind.name; }

QWidget* Widget(forms::TControl* control) { return WidgetOf<QWidget>(control); }

const CallKind Kinds[] = {
    {"typed text", [] { QTest::keyClick(WidgetOf<QLineEdit>(Form1->Edit1), Qt::Key_7); }},
    {"pasted text",
     [] {
         QGuiApplication::clipboard()->setText(QStringLiteral("5"));
         QTest::keySequence(WidgetOf<QLineEdit>(Form1->Edit1), QKeySequence::Paste);
     }},
    {"slot of a signal", [] { WidgetOf<QPushButton>(Form1->Button3)->click(); }},
    {"event handler of a control",
     [] {
         QShortcutEvent shortcut(QKeySequence(Qt::ALT | Qt::Key_3), false);
         QCoreApplication::sendEvent(Widget(Form1->Button3), &shortcut);
     }},
    {"event handler of the form",
     [] {
         QEvent activated(QEvent::WindowActivate);
         QCoreApplication::sendEvent(Widget(Form1), &activated);
     }},
    {"event filter of the application",
     [] {
         QEvent settingsChanged(QEvent::LocaleChange);
         QCoreApplication::sendEvent(qApp, &settingsChanged);
     }},
    {"accessibility interface",
     [] {
         if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(Form1->Chart1)))
             (void)accessible->text(QAccessible::Name);
     }},
};

class Barrier : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(Form1)));
        application::SetBarrierFault(&InjectedFault);
    }
    void TearDown() override {
        application::SetBarrierFault(nullptr);
        faultsLeft = 0;
        program_.reset();
    }
    std::unique_ptr<TQtProgram> program_;
};

class EveryCallKind : public Barrier, public testing::WithParamInterface<CallKind> {};

TEST_P(EveryCallKind, AFaultInsideIsShownAndTheProgramGoesOn) {
    TBoxAnswerer answerer;
    faultsLeft = 1;
    GetParam().call();
    EXPECT_EQ(faultsLeft, 0) << "Qt's call did not reach the barrier";
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Injected fault."));

    // The program goes on: the same call, and then a command, work without a box.
    GetParam().call();
    Form1->Edit1->SetText("2");
    Form1->Edit2->SetText("3");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button1), Qt::LeftButton);
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(Form1->Series1->Count(), 1u);
}

TEST_F(Barrier, ATypedTextWhoseReadingFailedIsReadWholeWithTheNextKey) {
    TBoxAnswerer answerer;
    auto* edit = WidgetOf<QLineEdit>(Form1->Edit1);
    edit->setFocus();
    faultsLeft = 1;
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_EQ(Form1->Edit1->Text(), "") << "the reading that failed kept nothing";
    QTest::keyClick(edit, Qt::Key_8);
    EXPECT_EQ(edit->text(), QStringLiteral("78"));
    EXPECT_EQ(Form1->Edit1->Text(), "78");
    EXPECT_EQ(answerer.seen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryCallKind, testing::ValuesIn(Kinds), [](const testing::TestParamInfo<CallKind>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
});

} // namespace
