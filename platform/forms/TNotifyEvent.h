#pragma once

#include "rtl/TObject.h"

namespace forms {

// An event handler: an object and one of its member functions taking the sender, as OnClick
// holds it. Empty until assigned.
class TNotifyEvent {
public:
    TNotifyEvent() = default;
    // Binds a member of any class derived from rtl::TObject.
    template <typename T>
    TNotifyEvent(T* object, void (T::*method)(rtl::TObject* Sender))
        : object_(object), method_(static_cast<Method>(method)) {}

    explicit operator bool() const { return object_ != nullptr && method_ != nullptr; }
    // Calls the handler with the sender; does nothing when empty. Exceptions pass through.
    void operator()(rtl::TObject* sender) const {
        if (*this) (object_->*method_)(sender);
    }
    rtl::TObject* Object() const { return object_; }
    friend bool operator==(const TNotifyEvent&, const TNotifyEvent&) = default;

private:
    using Method = void (rtl::TObject::*)(rtl::TObject*);
    rtl::TObject* object_ = nullptr;
    Method method_ = nullptr;
};

} // namespace forms
