#pragma once

#include "rtl/Exception.h"

namespace forms {

// A form description that cannot be read: its message names the component, the property (when
// there is one) and the line, as in "Error reading Button1.OnClick (line 30): Method
// Button1Clik not found".
class EReadError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A resource that the program does not hold.
class EResNotFound : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

} // namespace forms
