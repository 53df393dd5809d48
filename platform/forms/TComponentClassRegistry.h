#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "TComponent.h"
#include "TComponentClass.h"

namespace forms {

// The component classes the reader can create by name.
class TComponentClassRegistry {
public:
    // Registers T under name as a subclass of the class registered for Base (TComponent for a
    // root). Registering a name again returns the existing entry.
    template <typename T, typename Base = TComponent>
    TComponentClass& Register(std::string name) {
        if (TComponentClass* existing = FindMutable(name)) return *existing;
        const TComponentClass* base = std::is_same_v<T, Base> ? nullptr : Find(std::type_index(typeid(Base)));
        auto info = std::make_unique<TComponentClass>(std::move(name), std::type_index(typeid(T)), base);
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>) {
            info->Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        }
        if (base != nullptr) info->PlaceIn = base->PlaceIn;
        classes_.push_back(std::move(info));
        return *classes_.back();
    }

    // The class of that name (ASCII case ignored), or nullptr.
    const TComponentClass* Find(std::string_view name) const;
    // The class registered for exactly that type, or nullptr.
    const TComponentClass* Find(std::type_index type) const;

private:
    TComponentClass* FindMutable(std::string_view name);
    std::vector<std::unique_ptr<TComponentClass>> classes_;
};

// The registry, with the classes of the component layer (TComponent, TControl, TButton, TEdit,
// TStaticText, TForm) registered on first use. Other layers add theirs (the chart library
// registers its classes in every unit that includes chart/model/TChart.h).
TComponentClassRegistry& ComponentClasses();

} // namespace forms
