#pragma once

#include "TNotifyEvent.h"
#include "TTextControl.h"
#include "rtl/AnsiString.h"

namespace forms {

class TComponentClassRegistry;

// A push button. "&" in its caption underlines the next character and makes it the access key
// ("&&" shows one "&").
class TButton : public TTextControl {
public:
    explicit TButton(TComponent* owner = nullptr);

    const rtl::AnsiString& Caption() const { return HeldText(); }
    void SetCaption(const rtl::AnsiString& caption) { ShowText(caption); }

    // Run when the button is clicked, with the mouse, the keyboard or its access key.
    TNotifyEvent OnClick;
    // Runs OnClick with this button as the sender. Exceptions pass through (the peer calls this
    // through the exception barrier).
    void Click();

    bool CanFocus() const override { return true; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
};

// The access key of a caption: the byte after the first single "&", or 0 when there is none.
char AccessKeyOf(const rtl::AnsiString& caption);

// Registers TButton with its published properties.
void RegisterButton(TComponentClassRegistry& registry);

} // namespace forms
