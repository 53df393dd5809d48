#include "QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "TQtAnnouncer.h"
#include "TQtChartAccessible.h"
#include "TQtChartPeer.h"
#include "TQtControlPeers.h"
#include "TQtFieldAccessible.h"
#include "TQtErrorBox.h"
#include "TQtFormPeer.h"
#include "application/ExceptionBarrier.h"

namespace qt {
namespace {

// A widget whose accessible name or description, where a reader is given for it, the widget's
// own code says (read through the exception barrier, since that code is ours).
class TDescribedAccessible final : public QAccessibleWidget {
public:
    using TReader = QString (*)(const QWidget&);
    TDescribedAccessible(QWidget* widget, QAccessible::Role role, TReader name, TReader description)
        : QAccessibleWidget(widget, role), name_(name), description_(description) {}

    QString text(QAccessible::Text kind) const override {
        QString result;
        application::ExceptionBarrier([&] {
            if (kind == QAccessible::Name && name_ != nullptr) {
                result = name_(*widget());
            } else if (kind == QAccessible::Description && description_ != nullptr) {
                result = description_(*widget());
            } else {
                result = QAccessibleWidget::text(kind);
            }
        });
        return result;
    }

private:
    TReader name_;
    TReader description_;
};

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object) {
    QAccessibleInterface* accessible = nullptr;
    application::ExceptionBarrier([&] {
        if (auto* chart = qobject_cast<TQtChartPeer*>(object)) {
            accessible = new TQtChartAccessible(chart);
        } else if (auto* announcer = qobject_cast<TQtAnnouncer*>(object)) {
            accessible = new TDescribedAccessible(announcer, QAccessible::Notification,
                                                  [](const QWidget& w) { return static_cast<const TQtAnnouncer&>(w).Text(); },
                                                  nullptr);
        } else if (auto* field = dynamic_cast<TQtEditPeer*>(object)) {
            accessible = new TQtFieldAccessible(field);
        } else if (auto* form = qobject_cast<TQtFormPeer*>(object)) {
            // A top-level window's name is its title (QAccessibleWidget reads it for windows).
            accessible = new QAccessibleWidget(form, QAccessible::Window);
        } else if (auto* box = qobject_cast<TQtErrorBox*>(object)) {
            // An alert named by its title (the default for windows) and described by its text.
            accessible = new TDescribedAccessible(box, QAccessible::AlertMessage, nullptr, [](const QWidget& w) {
                return static_cast<const TQtErrorBox&>(w).Text();
            });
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
