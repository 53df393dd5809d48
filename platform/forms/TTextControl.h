#pragma once

#include "TControl.h"
#include "rtl/AnsiString.h"

namespace forms {

// A control that shows one text: the caption of a button or a static text, the text of an edit.
// It keeps the text itself and mirrors it to its peer once there is one.
class TTextControl : public TControl {
public:
    using TControl::TControl;

protected:
    const rtl::AnsiString& HeldText() const { return text_; }
    // Keeps the text and shows it in the peer.
    void ShowText(rtl::AnsiString text);
    // Keeps a text that the peer already shows (one the user typed).
    void KeepText(rtl::AnsiString text) { text_ = std::move(text); }
    void InitPeer(TControlPeer& peer) override;

private:
    rtl::AnsiString text_;
};

} // namespace forms
