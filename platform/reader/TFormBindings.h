#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "forms/TComponent.h"
#include "forms/TForm.h"
#include "forms/TNotifyEvent.h"

namespace reader {

// The members of a form class that a description binds to: its field table (the members that
// hold its components) and its method table (its event handlers), each in declaration order,
// with the class's name. The reader binds each component of the description to the field of the
// same name and each event to the handler of the given name.
class TFormBindings {
public:
    struct TField {
        std::string Name;
        std::type_index Type;
        // Stores the component in the field; false when it is not of the field's type.
        std::function<bool(forms::TForm& form, forms::TComponent* component)> Bind;
        // The component the field holds, or nullptr.
        std::function<forms::TComponent*(const forms::TForm& form)> Component;
    };
    struct TMethod {
        std::string Name;
        std::function<forms::TNotifyEvent(forms::TForm& form)> Bind;
    };

    explicit TFormBindings(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }
    // The name of the resource that holds the description: the class name in capitals.
    std::string ResourceName() const;
    const std::vector<TField>& Fields() const { return fields_; }
    const std::vector<TMethod>& Methods() const { return methods_; }

protected:
    std::vector<TField> fields_;
    std::vector<TMethod> methods_;

private:
    std::string className_;
};

// Builds the tables of form class T; list the members in declaration order.
template <typename T>
class TFormBindingsBuilder : public TFormBindings {
public:
    using TFormBindings::TFormBindings;

    template <typename C>
    TFormBindingsBuilder&& Field(std::string name, C* T::*member) && {
        fields_.push_back({std::move(name), std::type_index(typeid(C)),
                           [member](forms::TForm& form, forms::TComponent* component) {
                               C* typed = dynamic_cast<C*>(component);
                               if (typed == nullptr) return false;
                               static_cast<T&>(form).*member = typed;
                               return true;
                           },
                           [member](const forms::TForm& form) -> forms::TComponent* { return static_cast<const T&>(form).*member; }});
        return std::move(*this);
    }
    TFormBindingsBuilder&& Method(std::string name, void (T::*method)(rtl::TObject* Sender)) && {
        methods_.push_back({std::move(name), [method](forms::TForm& form) { return forms::TNotifyEvent(&static_cast<T&>(form), method); }});
        return std::move(*this);
    }
};

// The member tables of form class T; each form unit defines this for its class.
template <typename T>
const TFormBindings& BindingsOf();

} // namespace reader
