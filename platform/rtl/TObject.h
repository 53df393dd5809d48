#pragma once

namespace rtl {

// The root of the platform's class tree: what an event handler receives as its sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

} // namespace rtl
