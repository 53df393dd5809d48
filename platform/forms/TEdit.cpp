#include "TEdit.h"

namespace forms {

TEdit::TEdit(TComponent* owner) : TTextControl(owner) {}

std::unique_ptr<TControlPeer> TEdit::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateEditPeer(*this, parent);
}

} // namespace forms
