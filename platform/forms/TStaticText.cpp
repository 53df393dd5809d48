#include "TStaticText.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner) : TTextControl(owner) {}

std::unique_ptr<TControlPeer> TStaticText::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateStaticTextPeer(*this, parent);
}

} // namespace forms
