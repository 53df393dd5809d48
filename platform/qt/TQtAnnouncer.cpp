#include "TQtAnnouncer.h"

#include "QtAccessibility.h"

namespace qt {

TQtAnnouncer::TQtAnnouncer(QWidget* parent) : QWidget(parent) {
    InstallAccessibleRoles();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TQtAnnouncer::Announce(const QString& text) {
    // Hidden and shown again, so that the same sentence twice is said twice.
    hide();
    text_ = text;
    show();
}

} // namespace qt
