// The table of the program's behaviours at the user's level (tests/support/DesktopBehaviours.h)
// through Form1's Qt windows on the offscreen platform, with the application's own error box; at
// pixel ratio 1 and, registered again, 2.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QWindow>
#include <cmath>

#include "CopiedPoints.h"
#include "DesktopBehaviours.h"
#include "QtChartMenu.h"
#include "QtProgram.h"
#include "forms/MulDiv.h"

namespace {

// What the box shows, read from its widgets once it is placed and laid out.
desktop::TShownBox Read(qt::TQtErrorBox& box) {
    desktop::TShownBox shown;
    shown.Text = box.Text().toStdString();
    // The title as the window shows it (the widget's title property holds Qt's placeholders).
    shown.Caption = (box.windowHandle() != nullptr ? box.windowHandle()->title() : box.windowTitle()).toStdString();
    for (const QAbstractButton* button : box.Buttons()->buttons()) shown.Buttons.push_back(button->text().toStdString());
    shown.ModalToForm = box.parentWidget() == WidgetOf<QWidget>(Form1) && box.windowModality() != Qt::NonModal &&
                        QApplication::activeModalWidget() == &box;
    const QRect frame = box.frameGeometry();
    shown.Frame = {frame.x(), frame.y(), frame.width(), frame.height()};
    const QRect area = box.screen()->availableGeometry();
    shown.WorkArea = {area.x(), area.y(), area.width(), area.height()};
    const QTextEdit* text = box.TextArea();
    const QTextDocument* document = text->document();
    shown.LinesFit = document->idealWidth() <= text->viewport()->width() && text->horizontalScrollBar()->maximum() == 0;
    const QScrollBar* scroll = text->verticalScrollBar();
    const int textHeight = static_cast<int>(std::ceil(document->size().height()));
    shown.TextReachable = textHeight <= text->viewport()->height() + scroll->maximum() + 1;
    shown.Scrolls = scroll->maximum() > 0 && scroll->isVisible();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            shown.Lines.push_back({block.text().mid(line.textStart(), line.textLength()).toStdString(), i + 1 < lines->lineCount()});
        }
    }
    const QWidget* ok = box.Buttons()->button(QDialogButtonBox::Ok);
    shown.OkInView = ok != nullptr && box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size()));
    return shown;
}

Qt::Key QtKey(desktop::TKey key) {
    switch (key) {
    case desktop::TKey::Enter: return Qt::Key_Return;
    case desktop::TKey::KeypadEnter: return Qt::Key_Enter;
    case desktop::TKey::Space: return Qt::Key_Space;
    case desktop::TKey::Escape: return Qt::Key_Escape;
    case desktop::TKey::ShiftF10: return Qt::Key_F10;
    case desktop::TKey::Menu: return Qt::Key_Menu;
    }
    return Qt::Key_Return;
}

// The key's press and release on the widget, with the modifiers the keyboard gives it.
void Click(QWidget* widget, desktop::TKey key) {
    const Qt::KeyboardModifiers modifiers = key == desktop::TKey::KeypadEnter ? Qt::KeypadModifier
                                            : key == desktop::TKey::ShiftF10  ? Qt::ShiftModifier
                                                                              : Qt::NoModifier;
    QTest::keyClick(widget, QtKey(key), modifiers);
}

class TQtBehaviourDriver final : public desktop::TBehaviourDriver {
public:
    explicit TQtBehaviourDriver(std::string title) : title_(std::move(title)) {
        answerer_.inspect = [this](qt::TQtErrorBox& box) { boxes_.push_back(Read(box)); };
        // The key as the keyboard gives it to the box's focused control (its OK button).
        answerer_.answer = [this](qt::TQtErrorBox& box) {
            QWidget* focused = box.focusWidget() != nullptr ? box.focusWidget() : &box;
            const Qt::Key key = QtKey(answerKey_);
            QTest::keyClick(focused, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            boxes_.back().ClosedByKey = !box.isVisible();
        };
    }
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
        Click(focused, key);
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
    std::vector<desktop::TShownBox> TakeBoxes() override {
        std::vector<desktop::TShownBox> boxes;
        boxes.swap(boxes_);
        EXPECT_EQ(boxes.size(), answerer_.seen.size());
        // The icon as the answerer saw it at the box's showing.
        for (std::size_t i = 0; i < boxes.size() && i < answerer_.seen.size(); ++i) {
            boxes[i].ErrorIcon = answerer_.seen[i].errorIcon;
        }
        answerer_.seen.clear();
        return boxes;
    }
    void AnswerBoxesWith(desktop::TKey key) override { answerKey_ = key; }
    std::string Title() override { return title_; }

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

    std::vector<gestures::TShownMenu> ChooseOnChart(gestures::TMenuAnswer choice) override {
        auto* chart = WidgetOf<qt::TQtChartPeer>(Form1->Chart1);
        const chart::TRectF& plot = chart->Layout().PlotArea;
        const QPoint at(static_cast<int>(std::lround((plot.Left + plot.Right) / 2)),
                        static_cast<int>(std::lround((plot.Top + plot.Bottom) / 2)));
        QTest::mousePress(chart, Qt::RightButton, {}, at);
        QTest::mouseRelease(chart, Qt::RightButton, {}, at);
        std::vector<gestures::TShownMenu> menus;
        ReadAndAnswerMenu(*chart, at, choice, menus);
        return menus;
    }
    std::vector<gestures::TShownMenu> MenuFromKeyboard(desktop::TKey key) override {
        QWidget* focused = QApplication::focusWidget();
        std::vector<gestures::TShownMenu> menus;
        if (focused == nullptr) {
            ADD_FAILURE() << "no widget has the focus";
            return menus;
        }
        Click(focused, key);
        if (key == desktop::TKey::Menu) {
            // The desktop platforms (X11, Windows) follow the Menu key's press with a keyboard
            // context menu event to its window, at the pointer, which the window hands to its
            // focused widget; the offscreen platform sends none, so the driver sends it.
            QWindow* window = focused->window()->windowHandle();
            const QPoint pointer = QCursor::pos();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, window->mapFromGlobal(pointer), pointer);
            QCoreApplication::sendEvent(window, &menu);
        }
        QCoreApplication::processEvents();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menus.push_back(ReadMenu(*menu));
            AnswerMenu(*menu, gestures::TMenuAnswer::Escape);
        }
        return menus;
    }
    std::vector<std::string> ClipboardLines(bool& everyLineEnded) override {
        return copied::SplitLines(QGuiApplication::clipboard()->text().toStdString(), "\n", everyLineEnded);
    }

private:
    std::string title_;
    TBoxAnswerer answerer_;
    std::vector<desktop::TShownBox> boxes_;
    desktop::TKey answerKey_ = desktop::TKey::Enter;
};

class QtBehaviour : public testing::TestWithParam<desktop::TBehaviourCase> {
protected:
    void SetUp() override {
        program_ = std::make_unique<TQtProgram>();
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf<QWidget>(Form1)));
        // Answers boxes of the application made above.
        driver_ = std::make_unique<TQtBehaviourDriver>(program_->Application().Title().ToUtf8());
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
    desktop::CheckCaptionWhole(*driver_, forms::MulDiv(200, m, 16), forms::MulDiv(149, m, 16), forms::MulDiv(20, m, 16));
}

// The offscreen screen is 800x600 device pixels: at ratio 1 the window fits where it is designed
// to stand, at ratio 2 it does not.
TEST_F(QtBehaviour, TheWindowIsWholeOnTheScreen) { desktop::CheckWholeOnScreen(*driver_, 201, 224); }

// Beside the keys the table pastes with, the Qt field's context menu pastes too, and takes one
// line of the text as well.
TEST_F(QtBehaviour, TheContextMenusPasteTakesTheFirstLine) {
    auto* field = WidgetOf<QLineEdit>(Form1->Edit1);
    field->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("4\r\n5"));
    QContextMenuEvent opened(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(field, &opened);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The item Qt's own menu has in its place (its caption bears the paste keys).
    QAction* paste = nullptr;
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(QLatin1Char('\t') + keys)) paste = action;
    }
    ASSERT_NE(paste, nullptr) << "the menu has no Paste";
    paste->trigger();
    menu->close();
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    EXPECT_EQ(Form1->Edit1->Text(), "4");
}

// Shift+F10 opens the focused field's menu where the field's cursor stands (that it opens on both
// backends, with the Menu key too, is in the table; where the system's edit control places its
// menu is its own); Escape closes it with the focus still in the field. F10 alone opens no menu
// here; on Windows it puts the form in its menu mode, so the table has no row of it.
TEST_F(QtBehaviour, ShiftF10OpensTheFieldsMenuAtItsCursor) {
    auto* field = WidgetOf<QLineEdit>(Form1->Edit1);
    field->setFocus(Qt::OtherFocusReason);
    field->setText(QStringLiteral("12345"));
    field->setCursorPosition(2);
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_FALSE(menu->actions().isEmpty());
    const QPoint cursor = field->mapToGlobal(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    // At the cursor, or moved up into the screen where the menu would not fit below it.
    EXPECT_EQ(menu->x(), cursor.x());
    const bool fits = menu->screen()->availableGeometry().contains(QRect(cursor, menu->size()));
    EXPECT_TRUE(fits ? menu->y() == cursor.y() : menu->y() < cursor.y()) << menu->y() << " " << cursor.y();
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), field);
    // F10 alone is no menu key.
    QTest::keyClick(field, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_P(QtBehaviour, RunsAsOnEveryDesktop) { desktop::RunCase(*driver_, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, QtBehaviour, testing::ValuesIn(desktop::Cases()), desktop::CaseName);

} // namespace
