#pragma once

#include <memory>
#include <string_view>

#include "forms/FormScaling.h"
#include "forms/TComponent.h"
#include "TFormBuilder.h"
#include "TFormBindings.h"
#include "TResourceTable.h"

namespace reader {

// Creates a form of class T owned by owner (nullptr: the caller owns it) and builds it from the
// given description, then scales it to the screen. In the form returned every field of its class
// holds the component of the field's name; an event the description leaves unset stays empty.
// On any failure nothing is left: the form and every component made so far are destroyed and
// the error (EReadError for a damaged description) passes on. No window exists until the form is
// shown.
template <typename T>
T* CreateFormFrom(forms::TComponent* owner, std::string_view description) {
    std::unique_ptr<T> form(new T(owner));
    ReadForm(*form, BindingsOf<T>(), description);
    forms::ScaleToBackend(*form);
    return form.release();
}

// Creates a form of class T from the program's resource named after its class (TFORM1 for
// TForm1); raises EResNotFound when the program holds no such resource.
template <typename T>
T* CreateForm(forms::TComponent* owner) {
    return CreateFormFrom<T>(owner, LoadResource(EmbeddedResources(), BindingsOf<T>().ResourceName()));
}

} // namespace reader
