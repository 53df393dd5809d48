#include "TEdit.h"

#include "TComponentClassRegistry.h"

namespace forms {

TEdit::TEdit(TComponent* owner) : TTextControl(owner) {}

std::unique_ptr<TControlPeer> TEdit::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateEditPeer(*this, parent);
}

void RegisterEdit(TComponentClassRegistry& registry) {
    TPropertiesOf<TEdit, TComponent>(registry.Register<TEdit, TControl>("TEdit").Properties)
        .Converted("Text", ValueToString, [](TEdit& e, rtl::AnsiString text) { e.SetText(std::move(text)); });
}

} // namespace forms
