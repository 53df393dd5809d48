#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace forms {

// Decompresses a zlib stream (RFC 1950: the two header bytes, deflate data as in RFC 1951, the
// Adler-32 of what it holds) that holds exactly expectedSize bytes. Raises rtl::Exception for
// anything else: a damaged or truncated stream, a preset dictionary, a checksum that does not
// match, more or fewer bytes than expected. Reads nothing outside stream and writes nothing
// beyond expectedSize, whatever the stream says.
std::vector<std::uint8_t> ZlibDecompress(std::string_view stream, std::size_t expectedSize);

} // namespace forms
