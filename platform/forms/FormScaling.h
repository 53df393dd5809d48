#pragma once

#include "TForm.h"
#include "TScreen.h"

namespace forms {

// Scales a newly built form to the installed backend's screen and font metrics, widens its
// static texts to their captions and moves it whole into the screen's work area (nothing when
// no backend is installed).
void ScaleToBackend(TForm& form);

// Scales a shown form to a screen of another resolution, as a window moved to a monitor of
// another resolution is (nothing when the resolution is the form's or no backend is installed):
// scaled as at creation, its static texts widened to their captions in the new font, and its
// frame placed once at proposed, the rectangle the window system offers for the new resolution
// (with none, at its place in its new size).
void ScaleToResolution(TForm& form, int screenPpi, const TScreenArea& proposed);

} // namespace forms
