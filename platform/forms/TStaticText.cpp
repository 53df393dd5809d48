/*
 * Keeps a static text's box at least as wide as its caption whenever the caption is set and can be
 * measured.
 */
#include "TStaticText.h"

#include "TBackend.h"
#include "TComponentClassRegistry.h"
#include "TForm.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner) : TTextControl(owner) {}

void TStaticText::SetCaption(const rtl::AnsiString& caption) {
    // The text must be held before fitting, because FitCaption measures Caption().
    ShowText(caption);
    const TForm* form = ParentForm();
    if (Backend().Fonts != nullptr && form != nullptr) FitCaption(*Backend().Fonts, form->Font);
}

void TStaticText::FitCaption(const TFontMetrics& metrics, const TFont& font) {
    const int width = metrics.TextWidth(font, Caption());
    if (width > Width()) SetWidth(width);
}

std::unique_ptr<TControlPeer> TStaticText::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreateStaticTextPeer(*this, parent);
}

void RegisterStaticText(TComponentClassRegistry& registry) {
    // Binding the setter rather than a member makes a caption read from a form fit its box too.
    TPropertiesOf<TStaticText, TComponent>(registry.Register<TStaticText, TControl>("TStaticText").Properties)
        .String("Caption", &TStaticText::SetCaption);
}

} // namespace forms
