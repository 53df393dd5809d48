/*
 * Converts between 8-bit Cyrillic text and Unicode through one table for the upper 128 bytes.
 * Strict encoding gives up at the first character it cannot hold, while the lossy encoders put "?"
 * in its place and go on; both look characters up in FromUnicode. The lossy ones share a loop that
 * is handed a reader for UTF-8 or UTF-16, and the reader must move the position forward at each
 * call, or the loop would not end.
 */
#include "Windows1251.h"

#include <array>

namespace rtl::Windows1251 {
namespace {

// Unicode of bytes 0x80..0xFF; 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 128> UpperHalf = {
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    // 0x90 (0x98 is unassigned)
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    // 0xC0..0xFF: А..я, U+0410..U+044F
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Three bytes are the longest form needed, since no value of the table is above 0xFFFD. For
// example 0x0416 becomes 0xD0 0x96: 0xC0 | 0x10, then 0x80 | 0x16.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Reads one UTF-8 character at pos and advances pos; nothing for a malformed sequence (overlong
// forms, surrogates and values beyond U+10FFFF included).
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
    // pos must be below s.size(): the loops that call this check it first.
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t ch;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, ch = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, ch = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, ch = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // The lead byte is counted in what is left: a three-byte form (extra 2) with 2 bytes left is
    // refused, before the loop could read past the end.
    if (s.size() - pos <= static_cast<std::size_t>(extra)) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto cont = static_cast<unsigned char>(s[pos + i]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        ch = (ch << 6) | (cont & 0x3F);
    }
    // The minimum catches overlong forms: 0xC0 0x80 gives 0, below 0x80, and is refused.
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    // pos moves only on success, so a caller that goes on after a failure has to step over the bad
    // byte itself.
    pos += extra + 1;
    return ch;
}

} // namespace

char32_t ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{UpperHalf[byte - 0x80]};
}

std::optional<unsigned char> FromUnicode(char32_t ch) {
    if (ch < 0x80) return static_cast<unsigned char>(ch);
    // The letters lie in one run in both codes: 0x0416 gives 0xC0 + 6 = 0xC6.
    if (ch >= 0x0410 && ch <= 0x044F) return static_cast<unsigned char>(0xC0 + (ch - 0x0410));
    if (ch == Replacement) return std::nullopt; // stands for the unassigned byte; not a character of the page
    // The first 0x40 entries are enough: the other half of the table is the run answered above.
    for (std::size_t i = 0; i < 0x40; ++i) {
        if (UpperHalf[i] == ch) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string Decode(std::string_view bytes) {
    std::string out;
    // Fits ASCII and the Cyrillic letters, at one or two bytes each; a character such as 0x20AC
    // takes three, and the string may then grow.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<AnsiString> Encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto ch = NextUtf8(utf8, pos);
        if (!ch) return std::nullopt;
        const auto byte = FromUnicode(*ch);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return AnsiString(std::move(out));
}

} // namespace rtl::Windows1251

namespace rtl {
namespace {

// The one lossy encoder: next(pos) reads the character at pos and advances pos past it, or
// answers nothing for a unit that begins none (and advances pos past that unit alone).
template <typename Next>
AnsiString EncodeLossy(std::size_t size, Next next) {
    std::string out;
    // One byte is written for one or more units read, so the result is never longer than size.
    out.reserve(size);
    for (std::size_t pos = 0; pos < size;) {
        const std::optional<char32_t> ch = next(pos);
        const auto byte = ch ? Windows1251::FromUnicode(*ch) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return AnsiString(std::move(out));
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A character of UTF-16 units: a pair of surrogates is one, an unpaired surrogate none.
template <typename Unit>
AnsiString FromUtf16UnitsLossy(std::basic_string_view<Unit> text) {
    return EncodeLossy(text.size(), [&](std::size_t& pos) -> std::optional<char32_t> {
        const auto unit = static_cast<char32_t>(text[pos++]);
        // The bounds check comes before the look at the next unit, so a high surrogate at the end
        // of the text counts as unpaired.
        if (IsHighSurrogate(unit) && pos < text.size() && IsLowSurrogate(static_cast<char32_t>(text[pos]))) {
            const auto low = static_cast<char32_t>(text[pos++]);
            // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The pair is one character,
            // so it ends as one "?", not two.
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return std::nullopt;
        return unit;
    });
}

} // namespace

AnsiString AnsiString::FromUtf8Lossy(std::string_view utf8) {
    return EncodeLossy(utf8.size(), [&](std::size_t& pos) {
        const std::optional<char32_t> ch = Windows1251::NextUtf8(utf8, pos);
        // A cut-off 0xE2 0x82 therefore gives two "?", as the second byte is then tried as a lead
        // byte and fails too.
        if (!ch) ++pos; // one byte of the malformed sequence
        return ch;
    });
}

AnsiString AnsiString::FromUtf16Lossy(std::u16string_view utf16) { return FromUtf16UnitsLossy(utf16); }

AnsiString AnsiString::FromUtf16Lossy(std::wstring_view utf16) { return FromUtf16UnitsLossy(utf16); }

std::string AnsiString::ToUtf8() const { return Windows1251::Decode(bytes_); }

} // namespace rtl
