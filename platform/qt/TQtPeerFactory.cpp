#include "TQtPeerFactory.h"

#include "TQtChartPeer.h"
#include "TQtControlPeers.h"
#include "TQtFormPeer.h"
#include "rtl/Exception.h"

namespace qt {
namespace {

QWidget& WidgetOf(forms::TControlPeer& peer) {
    auto* widget = dynamic_cast<QWidget*>(&peer);
    if (widget == nullptr) throw rtl::Exception("A control's parent has no Qt window");
    return *widget;
}

} // namespace

std::unique_ptr<forms::TFormPeer> TQtPeerFactory::CreateFormPeer(forms::TForm& form) {
    return std::make_unique<TQtFormPeer>(form);
}

std::unique_ptr<forms::TControlPeer> TQtPeerFactory::CreateButtonPeer(forms::TButton& button, forms::TControlPeer& parent) {
    return std::make_unique<TQtButtonPeer>(button, &WidgetOf(parent));
}

std::unique_ptr<forms::TControlPeer> TQtPeerFactory::CreateEditPeer(forms::TEdit& edit, forms::TControlPeer& parent) {
    return std::make_unique<TQtEditPeer>(edit, &WidgetOf(parent));
}

std::unique_ptr<forms::TControlPeer> TQtPeerFactory::CreateStaticTextPeer(forms::TStaticText& text,
                                                                           forms::TControlPeer& parent) {
    return std::make_unique<TQtStaticTextPeer>(text, &WidgetOf(parent));
}

std::unique_ptr<forms::TControlPeer> TQtPeerFactory::CreatePanelPeer(forms::TControl&, forms::TControlPeer& parent) {
    return std::make_unique<TQtPanelPeer>(&WidgetOf(parent));
}

std::unique_ptr<forms::TControlPeer> TQtPeerFactory::CreateChartPeer(chart::TChart& chart, forms::TControlPeer& parent) {
    return std::make_unique<TQtChartPeer>(chart, &WidgetOf(parent));
}

} // namespace qt
