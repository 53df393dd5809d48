// The program on a Russian desktop (LANG and LC_MESSAGES ru_RU.UTF-8, as CTest runs it): Qt's own
// texts follow the desktop's language, the program's own texts stay as its description gives them.

#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <memory>

#include "QtProgram.h"
#include "application/ExceptionBarrier.h"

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

    // The program's own texts are not translated.
    EXPECT_EQ(WidgetOf<QWidget>(Form1)->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(WidgetOf<QPushButton>(Form1->Button1)->text(), QString::fromUtf8("График&1"));
    TBoxAnswerer answerer;
    Form1->Edit1->SetText("abc");
    QTest::mouseClick(WidgetOf<QPushButton>(Form1->Button1), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("'abc' is not a valid floating point value."));
}

} // namespace
