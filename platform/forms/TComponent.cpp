#include "TComponent.h"

#include <algorithm>

#include "Names.h"
#include "TComponentClassRegistry.h"
#include "rtl/Exception.h"

namespace forms {
TComponent::TComponent(TComponent* owner) {
    if (owner != nullptr) owner->Insert(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) owner_->Remove(this);
}

void TComponent::SetName(const rtl::AnsiString& name) {
    if (!name.IsEmpty() && !IsIdentifier(name.View()))
        throw rtl::Exception("'" + name + "' is not a valid component name");
    if (owner_ != nullptr && !name.IsEmpty()) {
        TComponent* other = owner_->FindComponent(name.View());
        if (other != nullptr && other != this) throw rtl::Exception("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_) {
        if (SameName(c->name_.View(), name)) return c;
    }
    return nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        delete last;
    }
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
    component->owner_ = nullptr;
}

void RegisterComponent(TComponentClassRegistry& registry) { registry.Register<TComponent>("TComponent"); }

} // namespace forms
