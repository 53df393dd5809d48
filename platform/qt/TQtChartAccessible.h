#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "chart/screen/ScreenReaderItems.h"

namespace qt {

class TQtChartPeer;

// What assistive technology reads of the chart: a chart named by its title and described series
// by series, whose children are what it shows (the title's lines, the legend's entries, the
// axes' numbers, the points), each a static text where it stands on the screen, so that flat
// review and object navigation read them in the order a sighted user does. The children are
// made anew when what the chart shows has changed; their announcer child (a notification) comes
// after them.
class TQtChartAccessible final : public QAccessibleWidget {
public:
    explicit TQtChartAccessible(TQtChartPeer* chart);
    ~TQtChartAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    TQtChartPeer& Chart() const;
    // The items as the chart shows them now, their interfaces made anew if they changed.
    void Refresh() const;
    void Forget() const;

    mutable std::vector<chart::TScreenReaderItem> items_;
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace qt
