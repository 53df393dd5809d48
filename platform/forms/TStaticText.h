#pragma once

#include "TTextControl.h"
#include "rtl/AnsiString.h"

namespace forms {

// A caption on the form. It holds a place in the tab order but never takes the focus.
class TStaticText : public TTextControl {
public:
    explicit TStaticText(TComponent* owner = nullptr);

    const rtl::AnsiString& Caption() const { return HeldText(); }
    void SetCaption(const rtl::AnsiString& caption) { ShowText(caption); }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
};

} // namespace forms
