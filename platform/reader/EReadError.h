#pragma once

#include <string>

#include "rtl/Exception.h"

namespace reader {

// A form description that cannot be read: its message names the component, the property (when
// there is one) and the line, as in "Error reading Button1.OnClick (line 30): Method
// Button1Clik not found".
class EReadError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The error for what cannot be read at that line of a description, with the message
// "Error reading <component>[.<property>] (line <line>): <message>"; an empty property is left out.
EReadError ReadError(const std::string& component, const std::string& property, int line, const std::string& message);

// A resource that the program does not hold.
class EResNotFound : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

} // namespace reader
