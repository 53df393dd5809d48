#include "TQtChartAccessible.h"

#include <QPointer>

#include "QtText.h"
#include "TQtChartPeer.h"
#include "application/ExceptionBarrier.h"

namespace qt {
namespace {

// The points read of each series at most: a chart of a million points is not read point by
// point; its description gives every series' ranges.
constexpr std::size_t ReadPointsPerSeries = 100;

// One thing the chart shows, read as a static text.
class TChartItemAccessible final : public QAccessibleInterface {
public:
    TChartItemAccessible(QWidget* chart, QAccessibleInterface* parent, QString text, QRect local)
        : chart_(chart), parent_(parent), text_(std::move(text)), local_(local) {}

    bool isValid() const override { return !chart_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ ? chart_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!chart_) return {};
        return QRect(chart_->mapToGlobal(local_.topLeft()), local_.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!chart_ || !chart_->isVisible()) state.invisible = true;
        return state;
    }

private:
    QPointer<QWidget> chart_;
    QAccessibleInterface* parent_;
    QString text_;
    QRect local_;
};

} // namespace

TQtChartAccessible::TQtChartAccessible(TQtChartPeer* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

TQtChartAccessible::~TQtChartAccessible() { Forget(); }

TQtChartPeer& TQtChartAccessible::Chart() const { return *static_cast<TQtChartPeer*>(widget()); }

QString TQtChartAccessible::text(QAccessible::Text kind) const {
    QString result;
    application::ExceptionBarrier([&] {
        if (kind == QAccessible::Name) {
            result = Chart().AccessibleName();
        } else if (kind == QAccessible::Description) {
            result = Chart().AccessibleDescription();
        } else {
            result = QAccessibleWidget::text(kind);
        }
    });
    return result;
}

void TQtChartAccessible::Forget() const {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
    items_.clear();
}

void TQtChartAccessible::Refresh() const {
    application::ExceptionBarrier([&] {
        std::vector<chart::TScreenReaderItem> items = Chart().ReadingItems(ReadPointsPerSeries);
        if (items == items_ && ids_.size() == items_.size()) return;
        Forget();
        items_ = std::move(items);
        auto* self = const_cast<TQtChartAccessible*>(this);
        for (const chart::TScreenReaderItem& item : items_) {
            const QRect local = QRectF(QPointF(item.Box.Left, item.Box.Top), QPointF(item.Box.Right, item.Box.Bottom)).toAlignedRect();
            ids_.push_back(QAccessible::registerAccessibleInterface(
                new TChartItemAccessible(self->widget(), self, ToQString(item.Text), local)));
        }
    });
}

int TQtChartAccessible::childCount() const {
    Refresh();
    return static_cast<int>(ids_.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* TQtChartAccessible::child(int index) const {
    Refresh();
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < ids_.size()) return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
    return QAccessibleWidget::child(index - static_cast<int>(ids_.size()));
}

int TQtChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Refresh();
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (QAccessible::accessibleInterface(ids_[i]) == child) return static_cast<int>(i);
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + static_cast<int>(ids_.size());
}

QAccessibleInterface* TQtChartAccessible::childAt(int x, int y) const {
    Refresh();
    for (std::size_t i = ids_.size(); i-- > 0;) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(ids_[i]);
        if (item != nullptr && item->rect().contains(x, y)) return item;
    }
    return QAccessibleWidget::childAt(x, y);
}

} // namespace qt
