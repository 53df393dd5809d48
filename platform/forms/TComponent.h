#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/TObject.h"

namespace forms {

class TComponentClassRegistry;

// A node of the ownership tree. A component created with an owner is owned by it: the owner
// destroys it (the last created first) when the owner is destroyed, so nothing in the tree is
// freed by hand. A component destroyed on its own leaves its owner's list. A component made with
// no owner (nullptr) belongs to whoever made it.
class TComponent : public rtl::TObject {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const rtl::AnsiString& Name() const { return name_; }
    // Renames the component. Raises rtl::Exception when a sibling under the same owner already
    // has that name (names compare without regard to ASCII case) or the name is not an
    // identifier.
    void SetName(const rtl::AnsiString& name);

    std::size_t ComponentCount() const { return components_.size(); }
    TComponent* Components(std::size_t index) const { return components_[index]; }
    // The owned component of that name (ASCII case ignored), or nullptr.
    TComponent* FindComponent(std::string_view name) const;
    // Destroys every owned component, the last created first.
    void DestroyComponents();

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* owner_ = nullptr;
    rtl::AnsiString name_;
    std::vector<TComponent*> components_;
};

// Registers TComponent, the root of the classes a description may name.
void RegisterComponent(TComponentClassRegistry& registry);

} // namespace forms
