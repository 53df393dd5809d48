#include "CreateForm.h"

#include "TStaticText.h"

namespace forms {

namespace {

void FitCaptions(TControl& parent, const TFontMetrics& metrics, const TFont& font) {
    for (TControl* child : parent.Controls()) {
        if (auto* text = dynamic_cast<TStaticText*>(child)) text->FitCaption(metrics, font);
        FitCaptions(*child, metrics, font);
    }
}

} // namespace

void ScaleToBackend(TForm& form) {
    const TBackend& backend = Backend();
    if (backend.Screen != nullptr && backend.Fonts != nullptr)
        form.ScaleForScreen(backend.Screen->PixelsPerInch(), *backend.Fonts);
    // Captions in the font as scaled: a static text shows its whole caption.
    if (backend.Fonts != nullptr) FitCaptions(form, *backend.Fonts, form.Font);
    // The window whole on the screen at its new size.
    if (backend.Screen != nullptr) form.KeepInside(backend.Screen->WorkArea());
}

} // namespace forms
