#include "ExceptionBarrier.h"

#include "rtl/Exception.h"
#include "rtl/StandardError.h"

namespace application {
namespace {

void WriteToStandardError(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        rtl::WriteErrorLine(rtl::AnsiString(e.what()));
    } catch (...) {
        rtl::WriteErrorLine("unknown error");
    }
}

TEventExceptionHandler currentHandler = nullptr;
TBarrierFault currentFault = nullptr;

} // namespace

void SetEventExceptionHandler(TEventExceptionHandler handler) noexcept { currentHandler = handler; }

void SetBarrierFault(TBarrierFault fault) noexcept { currentFault = fault; }

TBarrierFault BarrierFault() noexcept { return currentFault; }

void HandleEventException(std::exception_ptr error) noexcept {
    if (currentHandler != nullptr) {
        currentHandler(error);
    } else {
        WriteToStandardError(error);
    }
}

} // namespace application
