#include "QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "TChartWidget.h"
#include "TQtErrorBox.h"
#include "TQtFormPeer.h"
#include "forms/Dispatch.h"

namespace qt {
namespace {

// The chart: its name and description come from the chart.
class TChartAccessible final : public QAccessibleWidget {
public:
    explicit TChartAccessible(TChartWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override {
        QString result;
        forms::Dispatch([&] {
            const auto* chart = static_cast<const TChartWidget*>(widget());
            if (kind == QAccessible::Name) {
                result = chart->AccessibleName();
            } else if (kind == QAccessible::Description) {
                result = chart->AccessibleDescription();
            } else {
                result = QAccessibleWidget::text(kind);
            }
        });
        return result;
    }
};

// The error box: an alert named by its title and described by its text.
class TErrorBoxAccessible final : public QAccessibleWidget {
public:
    explicit TErrorBoxAccessible(TQtErrorBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) return static_cast<const TQtErrorBox*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
    QAccessibleInterface* accessible = nullptr;
    forms::Dispatch([&] {
        if (auto* chart = qobject_cast<TChartWidget*>(object)) {
            accessible = new TChartAccessible(chart);
        } else if (auto* form = qobject_cast<TQtFormPeer*>(object)) {
            // A top-level window's name is its title (QAccessibleWidget reads it for windows).
            accessible = new QAccessibleWidget(form, QAccessible::Window);
        } else if (auto* box = qobject_cast<TQtErrorBox*>(object)) {
            accessible = new TErrorBoxAccessible(box);
        }
    });
    return accessible;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = (QAccessible::installFactory(&AccessibleFactory), true);
    (void)installed;
}

} // namespace qt
