#include "TButton.h"

#include "TComponentClassRegistry.h"

namespace forms {

TButton::TButton(TComponent* owner) : TTextControl(owner) {}

void TButton::Click() { OnClick(this); }

std::unique_ptr<TControlPeer> TButton::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateButtonPeer(*this, parent);
}

char AccessKeyOf(const rtl::AnsiString& caption) {
    const std::string_view s = caption.View();
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (s[i + 1] != '&') return s[i + 1];
        ++i; // "&&" is a literal "&"
    }
    return 0;
}

void RegisterButton(TComponentClassRegistry& registry) {
    TPropertiesOf<TButton, TComponent>(registry.Register<TButton, TControl>("TButton").Properties)
        .String("Caption", &TButton::SetCaption)
        .Event("OnClick", &TButton::OnClick);
}

} // namespace forms
