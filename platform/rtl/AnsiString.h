#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// 8-bit text: a sequence of bytes in the Windows-1251 code page. Every caption, edit text and
// message of the core is an AnsiString; conversion to Unicode happens only where text meets the
// user interface (see Windows1251.h).
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* bytes) : bytes_(bytes ? bytes : "") {}
    explicit AnsiString(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit AnsiString(std::string_view bytes) : bytes_(bytes) {}

    // Unicode text in Windows-1251, through the code page's strict table: each character the
    // code page cannot hold becomes one "?" (never a best-fit look-alike), and so does each
    // unpaired surrogate of UTF-16 and each byte of malformed UTF-8 that begins no character.
    // What the fields read of typed text and what outside text (a message, a path) becomes. Use
    // Windows1251::Encode where a failure must be seen.
    static AnsiString FromUtf8Lossy(std::string_view utf8);
    static AnsiString FromUtf16Lossy(std::u16string_view utf16);
    // Text of the wide-character API, whose wchar_t is a UTF-16 unit on Windows. (Where wchar_t
    // is 32 bits, a unit is a whole character and is read as one.)
    static AnsiString FromUtf16Lossy(std::wstring_view utf16);
    // The text as UTF-8; the code page's one unassigned byte (0x98) becomes U+FFFD.
    std::string ToUtf8() const;

    std::size_t Length() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }
    const char* c_str() const { return bytes_.c_str(); }
    const std::string& Bytes() const { return bytes_; }
    std::string_view View() const { return bytes_; }
    char operator[](std::size_t i) const { return bytes_[i]; }

    AnsiString& operator+=(const AnsiString& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    friend AnsiString operator+(AnsiString a, const AnsiString& b) { return a += b; }
    friend bool operator==(const AnsiString&, const AnsiString&) = default;
    friend auto operator<=>(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes_;
};

} // namespace rtl
