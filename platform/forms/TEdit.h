#pragma once

#include "TTextControl.h"
#include "rtl/AnsiString.h"

namespace forms {

class TComponentClassRegistry;

// A one-line text field. It keeps its text itself, so its text can be set and read without any
// display; once shown, what the user types comes back through PeerTextChanged.
class TEdit : public TTextControl {
public:
    explicit TEdit(TComponent* owner = nullptr);

    const rtl::AnsiString& Text() const { return HeldText(); }
    void SetText(rtl::AnsiString text) { ShowText(std::move(text)); }

    bool CanFocus() const override { return true; }

    // Called by the peer (through the exception barrier) when the user has changed the text.
    void PeerTextChanged(rtl::AnsiString text) { KeepText(std::move(text)); }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
};

// Registers TEdit with its published properties.
void RegisterEdit(TComponentClassRegistry& registry);

} // namespace forms
