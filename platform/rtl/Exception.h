#pragma once

#include <exception>

#include "AnsiString.h"

namespace rtl {

// The base of the platform's exceptions: an 8-bit message for the user. Errors are reported by
// throwing these; the application's error display shows the message.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const noexcept { return message_; }
    // The message bytes (Windows-1251), for code that only knows std::exception.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// A text that is not a number, and other failed conversions.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value too large for the floating-point type it must become.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// The silent exception: it ends what is running, and the error display drops it.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

} // namespace rtl
