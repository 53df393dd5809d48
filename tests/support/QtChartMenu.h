#pragma once

// The chart's menu on Qt, read from the QMenu that shows and answered as a user does: Escape, or
// a click on an item.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "ChartGestures.h"
#include "qt/TQtChartPeer.h"

// The menu's items as it shows them (access-key marks taken out).
inline gestures::TShownMenu ReadMenu(const QMenu& menu) {
    gestures::TShownMenu shown;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        QString text = action->text();
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
        shown.push_back({text.toStdString(), action->isEnabled()});
    }
    return shown;
}

// Answers the open menu; a click on a disabled item leaves it open, and Escape then closes it.
// Afterwards no menu is open, and what the item does has been done.
inline void AnswerMenu(QMenu& menu, gestures::TMenuAnswer answer) {
    const int index = answer == gestures::TMenuAnswer::FitAll        ? 0
                      : answer == gestures::TMenuAnswer::CopyPicture ? 1
                      : answer == gestures::TMenuAnswer::CopyPoints  ? 2
                                                                     : -1;
    QPointer<QMenu> open(&menu);
    if (index >= 0 && index < menu.actions().size()) {
        const QRect item = menu.actionGeometry(menu.actions().at(index));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, item.center());
        QCoreApplication::processEvents();
    }
    if (open && open->isVisible()) QTest::keyClick(open.data(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!open || !open->isVisible()) << "the menu stayed open";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// After a right button's release on the chart: the menu it opened, if any, read, checked to be
// at the pointer, and answered.
inline void ReadAndAnswerMenu(qt::TQtChartPeer& chart, QPoint at, gestures::TMenuAnswer answer,
                              std::vector<gestures::TShownMenu>& menus) {
    QCoreApplication::processEvents();
    QMenu* menu = chart.Menu();
    if (menu == nullptr || !menu->isVisible()) return;
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // Its top left at the pointer, moved left just enough to stay on the screen, and above the
    // pointer where there is no room below.
    const QPoint pointer = chart.mapToGlobal(at);
    const QRect frame = menu->geometry();
    const QRect screen = menu->screen()->geometry();
    EXPECT_TRUE(screen.contains(frame));
    EXPECT_EQ(frame.left(), std::min(pointer.x(), screen.right() + 1 - frame.width())) << "the menu opens at the pointer";
    EXPECT_TRUE(frame.top() == pointer.y() || frame.bottom() + 1 == pointer.y()) << "the menu opens at the pointer";
    menus.push_back(ReadMenu(*menu));
    AnswerMenu(*menu, answer);
}
