#include "TComponentClassRegistry.h"

#include "FormsClasses.h"
#include "Names.h"

namespace forms {

const TComponentClass* TComponentClassRegistry::Find(std::string_view name) const {
    for (const auto& c : classes_) {
        if (SameName(c->Name, name)) return c.get();
    }
    return nullptr;
}

TComponentClass* TComponentClassRegistry::FindMutable(std::string_view name) {
    // The entries themselves are not const; only Find's view of them is.
    return const_cast<TComponentClass*>(Find(name));
}

const TComponentClass* TComponentClassRegistry::Find(std::type_index type) const {
    for (const auto& c : classes_) {
        if (c->Type == type) return c.get();
    }
    return nullptr;
}

TComponentClassRegistry& ComponentClasses() {
    static TComponentClassRegistry registry = [] {
        TComponentClassRegistry r;
        RegisterFormsClasses(r);
        return r;
    }();
    return registry;
}

} // namespace forms
