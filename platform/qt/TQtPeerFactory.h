#pragma once

#include "chart/model/TChartPeerFactory.h"
#include "forms/TPeer.h"

namespace qt {

// Makes the Qt Widgets peers: TQtFormPeer for forms, TQtButtonPeer, TQtEditPeer,
// TQtStaticTextPeer and TQtPanelPeer for controls. Needs a QApplication.
class TQtPeerFactory final : public forms::TPeerFactory, public chart::TChartPeerFactory {
public:
    std::unique_ptr<forms::TFormPeer> CreateFormPeer(forms::TForm& form) override;
    std::unique_ptr<forms::TControlPeer> CreateButtonPeer(forms::TButton& button, forms::TControlPeer& parent) override;
    std::unique_ptr<forms::TControlPeer> CreateEditPeer(forms::TEdit& edit, forms::TControlPeer& parent) override;
    std::unique_ptr<forms::TControlPeer> CreateStaticTextPeer(forms::TStaticText& text, forms::TControlPeer& parent) override;
    std::unique_ptr<forms::TControlPeer> CreatePanelPeer(forms::TControl& control, forms::TControlPeer& parent) override;
    std::unique_ptr<forms::TControlPeer> CreateChartPeer(chart::TChart& chart, forms::TControlPeer& parent) override;
};

} // namespace qt
