// The table of the program's behaviours at the user's level (tests/support/DesktopBehaviours.h)
// through Form1's Qt windows on the offscreen platform, with the application's own error box; at
// pixel ratio 1 and, registered again, 2.

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "DesktopBehaviours.h"
#include "QtProgram.h"
#include "forms/MulDiv.h"

namespace {

class TQtBehaviourDriver final : public desktop::TBehaviourDriver {
public:
    void Paste(forms::TEdit& edit, const std::string& utf8) override {
        auto* field = WidgetOf<QLineEdit>(&edit);
        field->setFocus(Qt::MouseFocusReason);
        QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
        field->selectAll();
        QTest::keySequence(field, QKeySequence::Paste);
    }
    void Focus(forms::TControl& control) override { WidgetOf<QWidget>(&control)->setFocus(Qt::MouseFocusReason); }
    void Press(desktop::TKey key) override {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        switch (key) {
        case desktop::TKey::Enter: QTest::keyClick(focused, Qt::Key_Return); break;
        case desktop::TKey::KeypadEnter: QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier); break;
        case desktop::TKey::Space: QTest::keyClick(focused, Qt::Key_Space); break;
        }
        // After an error box the window is active again, with the focus where it was.
        EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf<QWidget>(Form1)));
        EXPECT_TRUE(QTest::qWaitFor([focused] { return QApplication::focusWidget() == focused; }, 2000));
    }
    forms::TControl* Focused() override {
        for (forms::TControl* control : desktop::Focusable()) {
            if (WidgetOf<QWidget>(control) == QApplication::focusWidget()) return control;
        }
        return nullptr;
    }
    // The focused widget's image differs from its image once the focus has left it.
    bool FocusShown() override {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) return false;
        const QImage withFocus = focused->grab().toImage();
        focused->clearFocus();
        const QImage without = focused->grab().toImage();
        focused->setFocus(Qt::OtherFocusReason);
        return withFocus != without;
    }
    std::string Shows(forms::TEdit& edit) override { return WidgetOf<QLineEdit>(&edit)->text().toStdString(); }
    std::vector<std::string> TakeErrors() override {
        std::vector<std::string> texts;
        for (const TSeenBox& box : answerer_.seen) texts.push_back(box.text.toStdString());
        answerer_.seen.clear();
        return texts;
    }

    int CaptionCutBy(forms::TStaticText& text) override {
        auto* label = WidgetOf<QLabel>(&text);
        const double width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        return std::max(0, static_cast<int>(std::ceil(width)) - label->contentsRect().width());
    }

    forms::TScreenArea Frame() override {
        const QRect frame = WidgetOf<QWidget>(Form1)->frameGeometry();
        return {frame.x(), frame.y(), frame.width(), frame.height()};
    }
    forms::TScreenArea WorkArea() override {
        const QRect area = WidgetOf<QWidget>(Form1)->screen()->availableGeometry();
        return {area.x(), area.y(), area.width(), area.height()};
    }

private:
    TBoxAnswerer answerer_;
};

class QtBehaviour : public testing::TestWithParam<desktop::TBehaviourCase> {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf<QWidget>(Form1)));
        driver_ = std::make_unique<TQtBehaviourDriver>(); // answers boxes of the application made above
    }
    void TearDown() override {
        driver_.reset();
        program_.reset();
    }

    std::unique_ptr<TQtProgram> program_;
    std::unique_ptr<TQtBehaviourDriver> driver_;
};

TEST_F(QtBehaviour, TheFocusIsOnButton1AndShowsFromTheStart) { desktop::CheckStartUp(*driver_); }

// Qt lays out in logical pixels at every pixel ratio: the design's places (the window is built on
// a screen of the design's resolution here).
TEST_F(QtBehaviour, TheCaptionBetweenTheFieldsShowsWhole) {
    const forms::TForm& form = *Form1;
    const int m = form.TextHeight();
    // The desktop's sans-serif stands in for "MS Sans Serif", condensed to its widths.
    desktop::CheckCaptionWhole(*driver_, forms::MulDiv(200, m, 16), forms::MulDiv(149, m, 16), forms::MulDiv(20, m, 16),
                               true);
}

// The offscreen screen is 800x600 device pixels: at ratio 1 the window fits where it is designed
// to stand, at ratio 2 it does not.
TEST_F(QtBehaviour, TheWindowIsWholeOnTheScreen) { desktop::CheckWholeOnScreen(*driver_, 201, 224); }

TEST_P(QtBehaviour, RunsAsOnEveryDesktop) { desktop::RunCase(*driver_, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, QtBehaviour, testing::ValuesIn(desktop::Cases()), desktop::CaseName);

} // namespace
