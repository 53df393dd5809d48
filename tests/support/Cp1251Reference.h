#pragma once

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>

// The UTF-8 of one Windows-1251 byte by the C library's converter, a table independent of ours;
// nothing for a byte the code page leaves unassigned (or where the C library has no converter).
inline std::optional<std::string> ReferenceUtf8OfCp1251(unsigned char byte) {
    const iconv_t toUtf8 = iconv_open("UTF-8", "CP1251");
    if (toUtf8 == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t converted = iconv(toUtf8, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(toUtf8);
    if (converted == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(out, sizeof out - outLeft);
}
