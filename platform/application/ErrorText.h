#pragma once

#include <exception>

#include "rtl/AnsiString.h"

namespace application {

// What the error display says for a message: the message, with "." appended when it is not empty
// and its last character sorts after "." (as unsigned bytes).
rtl::AnsiString ErrorText(const rtl::AnsiString& message);

// The message of any exception: an rtl::Exception's own message, what() of a standard exception
// (as UTF-8), and a general text for anything else. Nothing for EAbort, which is dropped silently.
// The "." rule applies to all of them.
struct TErrorReport {
    bool Silent = false;
    rtl::AnsiString Text;
};
TErrorReport ReportFor(std::exception_ptr error) noexcept;

} // namespace application
