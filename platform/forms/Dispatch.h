#pragma once

#include <exception>
#include <utility>

namespace forms {

// Receives every exception that escapes an event handler; the application object installs its
// error display here.
using TEventExceptionHandler = void (*)(std::exception_ptr error) noexcept;

// Installs the handler (nullptr restores the default, which writes the error to standard error).
void SetEventExceptionHandler(TEventExceptionHandler handler) noexcept;

// Hands an exception to the installed handler.
void HandleEventException(std::exception_ptr error) noexcept;

// The one dispatch point: every call from the native side (a click, a key, a paint, a settings
// change) into the layer runs through here, so that no exception ever unwinds into Qt.
template <typename Call>
void Dispatch(Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        HandleEventException(std::current_exception());
    }
}

} // namespace forms
