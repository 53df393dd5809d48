#pragma once

#include <exception>
#include <utility>

#include "os/X87ControlWord.h"

namespace application {

// Receives every exception that escapes an event handler; the application object installs its
// error display here.
using TEventExceptionHandler = void (*)(std::exception_ptr error) noexcept;

// Installs the handler (nullptr restores the default, which writes the error to standard error).
void SetEventExceptionHandler(TEventExceptionHandler handler) noexcept;

// Hands an exception to the installed handler.
void HandleEventException(std::exception_ptr error) noexcept;

// A fault injected at the start of every call through the barrier, inside it, while one is
// installed (nullptr: none, the default). Tests install one that throws to show that a callback of the
// native side runs through the barrier: its error is shown, and the program goes on.
using TBarrierFault = void (*)();
void SetBarrierFault(TBarrierFault fault) noexcept;
TBarrierFault BarrierFault() noexcept;

// The one exception barrier: every call from the native side (a click, a key, a paint, a settings
// change, a validator, an event filter, an accessibility query, a window procedure) into the
// layer runs through here, so that no exception ever unwinds into Qt or Windows. The call, and
// the handler of its exception, compute under the layer's own x87 word
// (os::ExtendedArithmeticWord's precision, rounding and masks) whatever word the caller left: a
// hook or a driver loaded into the process may leave another, and much of the layer's
// arithmetic (the chart's, the run-time library's pow) runs outside the conversion's own scopes.
// The caller's word is back on return.
template <typename Call>
void ExceptionBarrier(Call&& call) noexcept {
    // Costs a store of the word and a comparison where the word is already the layer's.
    const os::TExtendedArithmeticScope arithmetic;
    try {
        if (const TBarrierFault fault = BarrierFault()) fault();
        std::forward<Call>(call)();
    } catch (...) {
        HandleEventException(std::current_exception());
    }
}

} // namespace application
