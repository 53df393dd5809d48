#include "TStaticText.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner) : TControl(owner) {}

void TStaticText::SetCaption(const rtl::AnsiString& caption) {
    caption_ = caption;
    if (Peer() != nullptr) Peer()->SetText(caption_);
}

std::unique_ptr<TControlPeer> TStaticText::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateStaticTextPeer(*this, parent);
}

void TStaticText::InitPeer(TControlPeer& peer) {
    TControl::InitPeer(peer);
    peer.SetText(caption_);
}

} // namespace forms
