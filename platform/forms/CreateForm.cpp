#include "CreateForm.h"

namespace forms {

void ScaleToBackend(TForm& form) {
    const TBackend& backend = Backend();
    if (backend.Screen != nullptr && backend.Fonts != nullptr)
        form.ScaleForScreen(backend.Screen->PixelsPerInch(), *backend.Fonts);
}

} // namespace forms
