#include "StandardError.h"

#include <cstdio>

#include "os/StandardError.h"

namespace rtl {

void WriteErrorLine(const AnsiString& text) noexcept {
    try {
        os::WriteErrorLine(text.ToUtf8());
    } catch (...) {
        // No memory to convert: the bytes as they are still tell something.
        std::fwrite(text.c_str(), 1, text.Length(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

} // namespace rtl
