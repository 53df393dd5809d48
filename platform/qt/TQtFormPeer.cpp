#include "TQtFormPeer.h"

#include <QCloseEvent>
#include <QWindow>

#include "QtAccessibility.h"
#include "QtColor.h"
#include "QtFont.h"
#include "QtText.h"
#include "application/ExceptionBarrier.h"

namespace qt {

TQtFormPeer::TQtFormPeer(forms::TForm& form) : QWidget(nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false); // the form owns this window
    InstallAccessibleRoles();
}

void TQtFormPeer::SetBounds(int left, int top, int width, int height) {
    outer_ = QRect(left, top, width, height);
    ApplyOuterGeometry();
}

void TQtFormPeer::ApplyOuterGeometry() {
    // The form's size is the outer frame's; Qt sizes the client area, so the frame the window
    // manager draws is taken off once it is known (never on Qt's offscreen platform).
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    appliedFrame_ = frame;
    applying_ = true;
    move(outer_.topLeft()); // a top-level widget's position is its frame's
    resize(std::max(1, outer_.width() - frame.left() - frame.right()),
           std::max(1, outer_.height() - frame.top() - frame.bottom()));
    applying_ = false;
}

void TQtFormPeer::ReportBounds() {
    if (applying_) return;
    const QRect frame = frameGeometry();
    outer_ = frame;
    form_.PeerBoundsChanged(frame.x(), frame.y(), frame.width(), frame.height());
}

void TQtFormPeer::SetText(const rtl::AnsiString& text) { setWindowTitle(AsWindowTitle(ToQString(text))); }

void TQtFormPeer::SetFocus() { activateWindow(); }

void TQtFormPeer::SetColor(forms::TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

void TQtFormPeer::SetFont(const forms::TFont& font) { setFont(MapFont(font)); }

void TQtFormPeer::SetTabOrder(const std::vector<forms::TControlPeer*>& order) {
    QWidget* previous = nullptr;
    for (forms::TControlPeer* peer : order) {
        auto* widget = dynamic_cast<QWidget*>(peer);
        if (widget == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void TQtFormPeer::Show(forms::TWindowState state) {
    switch (state) {
    case forms::wsMaximized: showMaximized(); break;
    case forms::wsMinimized: showMinimized(); break;
    case forms::wsNormal: showNormal(); break;
    }
    // The focused control shows its focus from the start, as on Windows; Qt's styles draw it
    // only once the keyboard has moved the focus in the window.
    setAttribute(Qt::WA_KeyboardFocusChange);
    raise();
    activateWindow();
}

void TQtFormPeer::SetWindowState(forms::TWindowState state) { Show(state); }

void TQtFormPeer::Hide() { hide(); }

void TQtFormPeer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    application::ExceptionBarrier([&] {
        if (windowState() == Qt::WindowNoState) ApplyOuterGeometry(); // the frame may be known now
    });
}

bool TQtFormPeer::event(QEvent* event) {
    application::ExceptionBarrier([&] {
        switch (event->type()) {
        case QEvent::WindowActivate:
            form_.PeerActivated();
            break;
        case QEvent::WindowDeactivate:
            form_.PeerDeactivated();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (!isVisible()) break;
            // A window manager may tell the frame's size only after the window is mapped; the
            // outer size is then applied again, a bounded number of times.
            if (windowState() == Qt::WindowNoState && windowHandle() != nullptr &&
                windowHandle()->frameMargins() != appliedFrame_ && frameFixes_ < 2) {
                ++frameFixes_;
                ApplyOuterGeometry();
                break;
            }
            ReportBounds();
            break;
        default:
            break;
        }
    });
    return QWidget::event(event);
}

void TQtFormPeer::closeEvent(QCloseEvent* event) {
    event->accept();
    application::ExceptionBarrier([&] { form_.PeerClosed(); });
}

void TQtFormPeer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const Qt::WindowStates s = windowState();
    const forms::TWindowState state = (s & Qt::WindowMinimized) ? forms::wsMinimized
                                      : (s & Qt::WindowMaximized) ? forms::wsMaximized
                                                                   : forms::wsNormal;
    application::ExceptionBarrier([&] { form_.PeerWindowStateChanged(state); });
}

} // namespace qt
