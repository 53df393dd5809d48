#pragma once

#include "rtl/AnsiString.h"
#include "rtl/TObject.h"

namespace forms {

// A one-line text field. It keeps its text itself, so its text can be set and read without any
// display.
class TEdit : public rtl::TObject {
public:
    const rtl::AnsiString& Text() const { return text_; }
    void SetText(rtl::AnsiString text) { text_ = std::move(text); }

private:
    rtl::AnsiString text_;
};

} // namespace forms
