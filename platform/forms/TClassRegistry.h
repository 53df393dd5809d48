#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "TComponent.h"
#include "TPropertyTable.h"

namespace forms {

// What the reader knows of a component class: how to create one, its published properties and
// how an object nested inside another in a description is attached to it.
struct TClassInfo {
    TClassInfo(std::string name, std::type_index type, const TClassInfo* base)
        : Name(std::move(name)), Type(type), Base(base), Properties(Name, base ? &base->Properties : nullptr) {}

    std::string Name;
    std::type_index Type;
    const TClassInfo* Base;
    // Creates an instance owned by owner; empty for a class that cannot be created by name.
    std::function<TComponent*(TComponent* owner)> Create;
    TPropertyTable Properties;
    // Attaches a component of this class to the component it is nested in (a control to its
    // parent, a series to its chart); raises rtl::Exception when it cannot go there. Inherited
    // from the base class when not set.
    std::function<void(TComponent& self, TComponent& container)> PlaceIn;
};

// The component classes the reader can create by name.
class TClassRegistry {
public:
    // Registers T under name as a subclass of the class registered for Base (TComponent for a
    // root). Registering a name again returns the existing entry.
    template <typename T, typename Base = TComponent>
    TClassInfo& Register(std::string name) {
        if (TClassInfo* existing = FindMutable(name)) return *existing;
        const TClassInfo* base = std::is_same_v<T, Base> ? nullptr : Find(std::type_index(typeid(Base)));
        auto info = std::make_unique<TClassInfo>(std::move(name), std::type_index(typeid(T)), base);
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>) {
            info->Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        }
        if (base != nullptr) info->PlaceIn = base->PlaceIn;
        classes_.push_back(std::move(info));
        return *classes_.back();
    }

    // The class of that name (ASCII case ignored), or nullptr.
    const TClassInfo* Find(std::string_view name) const;
    const TClassInfo* Find(std::type_index type) const;
    // The class registered for exactly the component's dynamic type, or nullptr.
    const TClassInfo* ClassOf(const TComponent& component) const;

private:
    TClassInfo* FindMutable(std::string_view name);
    std::vector<std::unique_ptr<TClassInfo>> classes_;
};

// The registry, with the classes of the component layer (TComponent, TControl, TButton, TEdit,
// TStaticText, TForm) registered on first use. Other layers add theirs (see
// chart::RegisterChartClasses).
TClassRegistry& Classes();

} // namespace forms
