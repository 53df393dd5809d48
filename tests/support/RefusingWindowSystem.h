#pragma once

#include <memory>

#include "forms/TBackend.h"
#include "rtl/Exception.h"

// What the window system below says when it refuses a window.
inline constexpr const char* RefusedWindowMessage = "The window system refused the window";

// A window system that refuses every window: creating a form's native window throws.
class TRefusingWindowSystem final : public forms::TPeerFactory {
public:
    std::unique_ptr<forms::TFormPeer> CreateFormPeer(forms::TForm&) override {
        throw rtl::Exception(RefusedWindowMessage);
    }
    std::unique_ptr<forms::TControlPeer> CreateButtonPeer(forms::TButton&, forms::TControlPeer&) override { return {}; }
    std::unique_ptr<forms::TControlPeer> CreateEditPeer(forms::TEdit&, forms::TControlPeer&) override { return {}; }
    std::unique_ptr<forms::TControlPeer> CreateStaticTextPeer(forms::TStaticText&, forms::TControlPeer&) override {
        return {};
    }
    std::unique_ptr<forms::TControlPeer> CreatePanelPeer(forms::TControl&, forms::TControlPeer&) override { return {}; }
};
