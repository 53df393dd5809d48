#include "ErrorText.h"

#include "rtl/Exception.h"

namespace application {

rtl::AnsiString ErrorText(const rtl::AnsiString& message) {
    if (!message.IsEmpty() && static_cast<unsigned char>(message[message.Length() - 1]) > '.') return message + ".";
    return message;
}

TErrorReport ReportFor(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const rtl::EAbort&) {
            return {true, {}};
        } catch (const rtl::Exception& e) {
            return {false, ErrorText(e.Message())};
        } catch (const std::exception& e) {
            return {false, ErrorText(rtl::AnsiString::FromUtf8Lossy(e.what()))};
        } catch (...) {
            return {false, ErrorText("Unknown error")};
        }
    } catch (...) {
        // Building the text itself failed (out of memory): say what little can be said.
        return {false, rtl::AnsiString()};
    }
}

} // namespace application
