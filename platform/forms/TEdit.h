#pragma once

#include "TControl.h"
#include "rtl/AnsiString.h"

namespace forms {

// A one-line text field. It keeps its text itself, so its text can be set and read without any
// display; once shown, what the user types comes back through PeerTextChanged.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner = nullptr);

    const rtl::AnsiString& Text() const { return text_; }
    void SetText(rtl::AnsiString text);

    bool CanFocus() const override { return true; }

    // Called by the peer (through Dispatch) when the user has changed the text.
    void PeerTextChanged(rtl::AnsiString text) { text_ = std::move(text); }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
    void InitPeer(TControlPeer& peer) override;

private:
    rtl::AnsiString text_;
};

} // namespace forms
