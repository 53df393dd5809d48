#include "Dispatch.h"

#include <cstdio>

#include "rtl/Exception.h"

namespace forms {
namespace {

void WriteToStandardError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
    } catch (...) {
        std::fputs("unknown error\n", stderr);
    }
}

TEventExceptionHandler currentHandler = nullptr;

} // namespace

void SetEventExceptionHandler(TEventExceptionHandler handler) noexcept { currentHandler = handler; }

void HandleEventException(std::exception_ptr error) noexcept {
    if (currentHandler != nullptr) {
        currentHandler(error);
    } else {
        WriteToStandardError(error);
    }
}

} // namespace forms
