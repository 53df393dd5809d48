#include "TEdit.h"

namespace forms {

TEdit::TEdit(TComponent* owner) : TControl(owner) {}

void TEdit::SetText(rtl::AnsiString text) {
    text_ = std::move(text);
    if (Peer() != nullptr) Peer()->SetText(text_);
}

std::unique_ptr<TControlPeer> TEdit::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateEditPeer(*this, parent);
}

void TEdit::InitPeer(TControlPeer& peer) {
    TControl::InitPeer(peer);
    peer.SetText(text_);
}

} // namespace forms
