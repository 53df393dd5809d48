#include "TClassRegistry.h"

#include "FormsClasses.h"

namespace forms {

const TClassInfo* TClassRegistry::Find(std::string_view name) const {
    for (const auto& c : classes_) {
        if (SameName(c->Name, name)) return c.get();
    }
    return nullptr;
}

TClassInfo* TClassRegistry::FindMutable(std::string_view name) {
    for (const auto& c : classes_) {
        if (SameName(c->Name, name)) return c.get();
    }
    return nullptr;
}

const TClassInfo* TClassRegistry::Find(std::type_index type) const {
    for (const auto& c : classes_) {
        if (c->Type == type) return c.get();
    }
    return nullptr;
}

const TClassInfo* TClassRegistry::ClassOf(const TComponent& component) const {
    return Find(std::type_index(typeid(component)));
}

TClassRegistry& Classes() {
    static TClassRegistry registry = [] {
        TClassRegistry r;
        RegisterFormsClasses(r);
        return r;
    }();
    return registry;
}

} // namespace forms
