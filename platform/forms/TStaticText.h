#pragma once

#include "TFont.h"
#include "TScreen.h"
#include "TTextControl.h"
#include "rtl/AnsiString.h"

namespace forms {

class TComponentClassRegistry;

// A caption on the form. It holds a place in the tab order but never takes the focus. A caption
// wider than its box grows the box to the right to show it whole, as a label of automatic size
// does: its left edge and height stay, and so does every other control.
class TStaticText : public TTextControl {
public:
    explicit TStaticText(TComponent* owner = nullptr);

    const rtl::AnsiString& Caption() const { return HeldText(); }
    // Sets the caption and, with the backend's metrics installed, fits the box to it.
    void SetCaption(const rtl::AnsiString& caption);
    // Widens the box to the caption's width in font when the caption is wider; never narrows it.
    void FitCaption(const TFontMetrics& metrics, const TFont& font);

protected:
    std::unique_ptr<TControlPeer> CreatePeer(TPeerFactory& factory, TControlPeer& parent) override;
};

// Registers TStaticText with its published properties.
void RegisterStaticText(TComponentClassRegistry& registry);

} // namespace forms
