#pragma once

#include <memory>
#include <string_view>

#include "forms/TBackend.h"
#include "forms/TComponent.h"
#include "TFormBuilder.h"
#include "TFormBindings.h"
#include "TResourceTable.h"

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

// Creates a form of class T owned by owner (nullptr: the caller owns it) and builds it from the
// given description, then scales it to the screen. In the form returned every field of its class
// holds the component of the field's name; an event the description leaves unset stays empty.
// On any failure nothing is left: the form and every component made so far are destroyed and
// the error (EReadError for a damaged description) passes on. No window exists until the form is
// shown.
template <typename T>
T* CreateFormFrom(TComponent* owner, std::string_view description) {
    std::unique_ptr<T> form(new T(owner));
    ReadForm(*form, BindingsOf<T>(), description);
    ScaleToBackend(*form);
    return form.release();
}

// Creates a form of class T from the program's resource named after its class (TFORM1 for
// TForm1); raises EResNotFound when the program holds no such resource.
template <typename T>
T* CreateForm(TComponent* owner) {
    return CreateFormFrom<T>(owner, LoadResource(EmbeddedResources(), BindingsOf<T>().ResourceName()));
}

} // namespace forms
