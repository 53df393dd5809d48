// The program on a Russian desktop (LANG and LC_MESSAGES ru_RU.UTF-8, as CTest runs it): Qt's own
// texts and the program's own words follow the desktop's language; the window's captions stay as
// its description gives them, and the platform's error messages as the platform words them.

#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "QtProgram.h"
#include "SettingsInEffect.h"
#include "application/ExceptionBarrier.h"
#include "chart/layout/TChartLayout.h"
#include "qt/TQtAnnouncer.h"
#include "qt/TQtChartPeer.h"

namespace {

// The text of an action without its shortcut ("&Copy\tCtrl+C" is "&Copy").
QString WithoutShortcut(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }

TEST(RussianDesktop, TheFieldsContextMenuIsInRussianAndTheProgramsTextsAreAsDescribed) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Russian) << "run with LANG=ru_RU.UTF-8, as CTest does";
    TQtProgram program;
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf<QWidget>(Form1)));

    QLineEdit* edit = WidgetOf<QLineEdit>(Form1->Edit1);
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) shown << WithoutShortcut(action->text());
    // The standard entries as Debian's Qt translations give them in Russian.
    const char* const expected[] = {"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                    "В&ставить", "Удалить", "Выделить всё"};
    for (const char* text : expected) EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(shown.contains(QStringLiteral("&Copy"))) << shown.join(QLatin1Char('|')).toStdString();

    // The window's captions are not translated.
    EXPECT_EQ(WidgetOf<QWidget>(Form1)->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(WidgetOf<QPushButton>(Form1->Button1)->text(), QString::fromUtf8("График&1"));
    TBoxAnswerer answerer;
    Form1->Edit1->SetText("abc");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button1), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("'abc' is not a valid floating point value."));
}

// What the program says in its own words is Russian: the readout, the notification after a
// command, the chart's description and the error icon's name; numbers as the user writes them.
TEST(RussianDesktop, TheProgramsOwnWordsAreRussian) {
    TQtProgram program;
    const rtl::TFormatSettingsOverride comma(',');
    Form1->UserSettingsChanged(SettingsInEffect());
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf<QWidget>(Form1)));
    auto* chart = WidgetOf<qt::TQtChartPeer>(Form1->Chart1);
    ASSERT_NE(chart, nullptr);
    const auto* announcer = chart->findChild<qt::TQtAnnouncer*>();
    ASSERT_NE(announcer, nullptr);

    Form1->Edit1->SetText("1000000");
    Form1->Edit2->SetText("0,0001");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button1), Qt::LeftButton);
    QCoreApplication::processEvents(); // the notification comes once the command is over
    EXPECT_EQ(announcer->Text(), QString::fromUtf8("Series1: точка 1000000; 0,0001"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8("Пример графика"));
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QString::fromUtf8("Series1: 1 точка, X от 1000000 до 1000000, Y от 0,0001 до 0,0001\nSeries2: нет точек"));

    // The readout over the point's square.
    const chart::TChartLayout& layout = chart->Layout();
    const chart::TDeviceRect square = layout.PointSquare(0, 1000000, 0.0001);
    const QPoint over(static_cast<int>((square.Left + square.Right) / 2 / layout.PixelRatio),
                      static_cast<int>((square.Top + square.Bottom) / 2 / layout.PixelRatio));
    QHelpEvent help(QEvent::ToolTip, over, chart->mapToGlobal(over));
    QApplication::sendEvent(chart, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("<p style='white-space:pre'>Series1<br>Button 1<br>X = 1000000<br>Y = 0,0001</p>"));

    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button3), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcer->Text(), QString::fromUtf8("График пуст"));

    TBoxAnswerer answerer;
    QString iconName;
    answerer.inspect = [&](qt::TQtErrorBox& box) {
        if (QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(box.IconLabel())) {
            iconName = icon->text(QAccessible::Name);
        }
    };
    Form1->Edit1->SetText("abc");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button1), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(iconName, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("'abc' is not a valid floating point value.")) << "the platform's words";
}

} // namespace
