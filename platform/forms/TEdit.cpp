#include "TEdit.h"

#include "TComponentClassRegistry.h"

namespace forms {

TEdit::TEdit(TComponent* owner) : TTextControl(owner) {}

std::u16string_view TEdit::PastedLine(std::u16string_view pasted) {
    return pasted.substr(0, pasted.find_first_of(u"\r\n"));
}

std::unique_ptr<TControlPeer> TEdit::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateEditPeer(*this, parent);
}

void RegisterEdit(TComponentClassRegistry& registry) {
    TPropertiesOf<TEdit, TComponent>(registry.Register<TEdit, TControl>("TEdit").Properties)
        .Converted("Text", ValueToString, [](TEdit& e, rtl::AnsiString text) { e.SetText(std::move(text)); });
}

} // namespace forms
