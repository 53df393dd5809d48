#include "TControl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "TForm.h"
#include "rtl/Exception.h"

namespace forms {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
    // The children's windows live inside this one's, so they go first.
    DestroyPeer();
    for (TControl* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (parent_ != nullptr) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (TForm* form = parent_->ParentForm()) form->ControlRemoved(*this);
    }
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
    if (parent_ != nullptr) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (TForm* form = parent_->ParentForm()) form->ControlRemoved(*this);
    }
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

} // namespace forms
