#include "FormScaling.h"

#include "TBackend.h"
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
    // The window whole on its monitor's work area at its new size.
    if (backend.Screen != nullptr)
        form.KeepInside(backend.Screen->WorkAreaAt({form.Left(), form.Top(), form.Width(), form.Height()}));
}

void ScaleToResolution(TForm& form, int screenPpi, const TScreenArea& proposed) {
    const TBackend& backend = Backend();
    if (backend.Fonts == nullptr || screenPpi <= 0 || screenPpi == form.PixelsPerInch()) return;
    const TForm::TSize size = form.ScaleContentsForScreen(screenPpi, *backend.Fonts);
    FitCaptions(form, *backend.Fonts, form.Font);
    // The frame placed once, where it is to be: not first grown at its old place.
    if (proposed.Width > 0 && proposed.Height > 0) {
        form.SetBounds(proposed.Left, proposed.Top, proposed.Width, proposed.Height);
    } else {
        form.SetBounds(form.Left(), form.Top(), size.Width, size.Height);
    }
}

} // namespace forms
