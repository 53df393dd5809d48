#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "TComponent.h"
#include "TPropertyTable.h"

namespace forms {

// What the reader knows of a component class: how to create one, its published properties and
// how an object nested inside another in a description is attached to it.
struct TComponentClass {
    TComponentClass(std::string name, std::type_index type, const TComponentClass* base)
        : Name(std::move(name)), Type(type), Properties(base ? &base->Properties : nullptr) {}

    std::string Name;
    std::type_index Type;
    // Creates an instance owned by owner; empty for a class that cannot be created by name.
    std::function<TComponent*(TComponent* owner)> Create;
    TPropertyTable Properties;
    // Attaches a component of this class to the component it is nested in (a control to its
    // parent, a series to its chart); raises rtl::Exception when it cannot go there. Inherited
    // from the base class when not set.
    std::function<void(TComponent& self, TComponent& container)> PlaceIn;
};

} // namespace forms
