#pragma once

#include <string_view>

#include "forms/TComponentClassRegistry.h"
#include "forms/TForm.h"
#include "TFormBindings.h"
#include "TFormParser.h"

namespace reader {

// Builds a form from its parsed description: names the form, sets its properties, creates each
// nested component by class name (owned by the form, placed in the object it is nested in), sets
// its properties, and binds it to the form's field of the same name; each event property is bound
// to the form's handler of the given name. Every field of the form class must receive its
// component. Raises EReadError naming the component, the property and the line; the components
// created so far stay owned by the form, which the caller destroys.
class TFormBuilder final : private forms::TReadContext {
public:
    TFormBuilder(forms::TForm& form, const TFormBindings& members, const forms::TComponentClassRegistry& classes)
        : form_(form), members_(members), classes_(classes) {}

    void Build(const TObjectNode& root);

private:
    forms::TNotifyEvent Method(std::string_view name) const override;
    void SetProperties(forms::TComponent& component, const forms::TComponentClass& info, const TObjectNode& node);
    void SetProperty(void* object, const forms::TPropertyTable& table, const TPropertyNode& property);
    void CreateChild(const TObjectNode& node, forms::TComponent& container);
    [[noreturn]] void Fail(const std::string& component, const std::string& property, int line,
                           const std::string& message) const;

    forms::TForm& form_;
    const TFormBindings& members_;
    const forms::TComponentClassRegistry& classes_;
};

// Reads a whole description (text) into form: lexing, parsing, building.
void ReadForm(forms::TForm& form, const TFormBindings& members, std::string_view description);

} // namespace reader
