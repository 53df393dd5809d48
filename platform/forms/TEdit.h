#pragma once

#include <string_view>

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

    // What the field takes of a text pasted into it (the system's Unicode, as the peer has it):
    // the text up to its first line break (a line feed or a carriage return), as the system's
    // single-line edit control takes it; every other character, a tab included, is kept.
    static std::u16string_view PastedLine(std::u16string_view pasted);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
};

// Registers TEdit with its published properties.
void RegisterEdit(TComponentClassRegistry& registry);

} // namespace forms
