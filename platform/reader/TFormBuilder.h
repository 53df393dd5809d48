#pragma once

#include <string_view>

#include "forms/TComponentClassRegistry.h"
#include "forms/TForm.h"
#include "TFormBindings.h"
#include "TFormParser.h"

namespace forms {

// Builds a form from its parsed description: names the form, sets its properties, creates each
// nested component by class name (owned by the form, placed in the object it is nested in), sets
// its properties, and binds it to the form's field of the same name; each event property is bound
// to the form's handler of the given name. Every field of the form class must receive its
// component. Raises EReadError naming the component, the property and the line; the components
// created so far stay owned by the form, which the caller destroys.
class TFormBuilder final : private TReadContext {
public:
    TFormBuilder(TForm& form, const TFormBindings& members, const TComponentClassRegistry& classes)
        : form_(form), members_(members), classes_(classes) {}

    void Build(const TObjectNode& root);

private:
    TNotifyEvent Method(std::string_view name) const override;
    void SetProperties(TComponent& component, const TComponentClass& info, const TObjectNode& node);
    void SetProperty(void* object, const TPropertyTable& table, const TPropertyNode& property);
    void CreateChild(const TObjectNode& node, TComponent& container);
    [[noreturn]] void Fail(const std::string& component, const std::string& property, int line,
                           const std::string& message) const;

    TForm& form_;
    const TFormBindings& members_;
    const TComponentClassRegistry& classes_;
};

// Reads a whole description (text) into form: lexing, parsing, building.
void ReadForm(TForm& form, const TFormBindings& members, std::string_view description);

} // namespace forms
