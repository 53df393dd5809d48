#pragma once

#include "TControl.h"
#include "rtl/AnsiString.h"

namespace forms {

// A caption on the form. It holds a place in the tab order but never takes the focus.
class TStaticText : public TControl {
public:
    explicit TStaticText(TComponent* owner = nullptr);

    const rtl::AnsiString& Caption() const { return caption_; }
    void SetCaption(const rtl::AnsiString& caption);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
    void InitPeer(TControlPeer& peer) override;

private:
    rtl::AnsiString caption_;
};

} // namespace forms
