/*
 * Holds the text so that one set before the peer exists still reaches it in InitPeer.
 */
#include "TTextControl.h"

namespace forms {

void TTextControl::ShowText(rtl::AnsiString text) {
    text_ = std::move(text);
    if (Peer() != nullptr) Peer()->SetText(text_);
}

void TTextControl::InitPeer(TControlPeer& peer) {
    TControl::InitPeer(peer);
    peer.SetText(text_);
}

} // namespace forms
