#include "TControl.h"

#include "TComponentClassRegistry.h"
#include "TForm.h"
#include "TIntRange.h"
#include "rtl/Exception.h"

namespace forms {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    // The children's windows live inside this one's, so they go first.
    DestroyPeer();
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    LeaveParent();
}

void TControl::LeaveParent() {
    if (parent_ == nullptr) return;
    std::erase(parent_->controls_, this);
    if (TForm* form = parent_->ParentForm()) form->ControlRemoved(*this);
    parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (peer_) peer_->SetBounds(left_, top_, width_, height_);
}

void TControl::SetBoundsState(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetParent(TControl* parent) {
    if (parent == parent_) return;
    for (TControl* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) throw rtl::Exception("A control cannot be placed inside itself");
    }
    if (parent != nullptr) parent->controls_.reserve(parent->controls_.size() + 1);
    DestroyPeer();
    LeaveParent();
    parent_ = parent;
    if (parent_ != nullptr) parent_->controls_.push_back(this);
}

TForm* TControl::ParentForm() {
    TControl* c = this;
    while (c->parent_ != nullptr) c = c->parent_;
    return dynamic_cast<TForm*>(c);
}

void TControl::SetFocus() {
    TForm* form = ParentForm();
    if (form == nullptr || !CanFocus()) throw rtl::Exception("Cannot focus a disabled or invisible window");
    form->SetActiveControl(this);
}

bool TControl::Focused() {
    TForm* form = ParentForm();
    return form != nullptr && form->ActiveControl() == this;
}

void TControl::PeerFocused() {
    if (TForm* form = ParentForm()) form->FocusMovedTo(this);
}

std::unique_ptr<TControlPeer> TControl::CreatePeer(TPeerFactory& factory, TControlPeer& parent) {
    return factory.CreatePanelPeer(*this, parent);
}

void TControl::UserSettingsChanged(const TUserSettings& settings) {
    for (TControl* child : controls_) child->UserSettingsChanged(settings);
}

void TControl::InitPeer(TControlPeer& peer) { peer.SetBounds(left_, top_, width_, height_); }

void TControl::CreateChildPeers(TPeerFactory& factory) {
    for (TControl* child : controls_) {
        if (!child->peer_) {
            child->peer_ = child->CreatePeer(factory, *peer_);
            child->InitPeer(*child->peer_);
        }
        child->CreateChildPeers(factory);
    }
}

void TControl::DestroyPeer() {
    for (TControl* child : controls_) child->DestroyPeer();
    peer_.reset();
}

void RegisterControl(TComponentClassRegistry& registry) {
    TComponentClass& control = registry.Register<TControl>("TControl");
    control.PlaceIn = [](TComponent& self, TComponent& container) {
        auto* parent = dynamic_cast<TControl*>(&container);
        if (parent == nullptr) throw rtl::Exception("Control " + self.Name() + " cannot be placed inside " + container.Name());
        static_cast<TControl&>(self).SetParent(parent);
    };
    TPropertiesOf<TControl, TComponent>(control.Properties)
        .Int("Left", &TControl::SetLeft, PositionRange)
        .Int("Top", &TControl::SetTop, PositionRange)
        .Int("Width", &TControl::SetWidth, SizeRange)
        .Int("Height", &TControl::SetHeight, SizeRange)
        .Int("TabOrder", &TControl::SetTabOrder, TabOrderRange)
        .Bool("TabStop", &TControl::SetTabStop)
        .Only("Anchors", [](const TValue& v) {
                  return SetValue<TAnchors>(v, {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
              },
              [](TAnchors a) { return a == (akLeft | akTop); },
              "controls keep their place on resizing, only [akLeft, akTop] is implemented",
              [](TControl& c, TAnchors a) { c.SetAnchors(a); });
}

} // namespace forms
