#include "os/StandardError.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace os {
namespace {

// The character encoding of the environment's locale; that of the C locale (ASCII) when the
// environment names none or one that is not installed.
std::string LocaleEncoding() {
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) locale = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return "ANSI_X3.4-1968";
    const char* codeset = nl_langinfo_l(CODESET, locale);
    std::string encoding = codeset != nullptr && *codeset != '\0' ? codeset : "ANSI_X3.4-1968";
    freelocale(locale);
    return encoding;
}

// The length of the UTF-8 sequence that starts with lead (well-formed input).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

// utf8 (well-formed) in the encoding, one character at a time; "?" for a character the encoding
// cannot hold, and for every character outside ASCII when the system cannot convert at all.
std::string Convert(std::string_view utf8, const std::string& encoding) {
    if (encoding == "UTF-8") return std::string(utf8);
    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        char in[4];
        std::memcpy(in, utf8.data() + pos, length);
        pos += length;
        char converted[16];
        char* inPtr = in;
        char* outPtr = converted;
        std::size_t inLeft = length, outLeft = sizeof converted;
        if (converter != reinterpret_cast<iconv_t>(-1) &&
            iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
            out.append(converted, sizeof converted - outLeft);
        } else {
            out += length == 1 ? in[0] : '?';
        }
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        // Back to the initial shift state, for the encodings that have one.
        char reset[16];
        char* outPtr = reset;
        std::size_t outLeft = sizeof reset;
        if (iconv(converter, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
            out.append(reset, sizeof reset - outLeft);
        }
        iconv_close(converter);
    }
    return out;
}

} // namespace

void WriteErrorLine(std::string_view utf8) noexcept {
    try {
        const std::string line = Convert(utf8, LocaleEncoding()) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    } catch (...) {
        // No memory to convert: the bytes as they are still tell something.
        std::fwrite(utf8.data(), 1, utf8.size(), stderr);
        std::fputc('\n', stderr);
    }
    std::fflush(stderr);
}

} // namespace os
