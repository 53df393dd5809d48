// The component layer's classes in the order they are registered: each base before the classes
// built on it. Each class registers itself and its published properties in its own file.

#include "FormsClasses.h"

#include "TButton.h"
#include "TComponent.h"
#include "TControl.h"
#include "TEdit.h"
#include "TForm.h"
#include "TStaticText.h"

namespace forms {

void RegisterFormsClasses(TComponentClassRegistry& registry) {
    RegisterComponent(registry);
    RegisterControl(registry);
    RegisterButton(registry);
    RegisterEdit(registry);
    RegisterStaticText(registry);
    RegisterForm(registry);
}

} // namespace forms
