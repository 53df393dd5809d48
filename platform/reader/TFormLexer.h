#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rtl/AnsiString.h"

namespace reader {

// One token of a form description.
struct TToken {
    enum class TKind { End, Identifier, Integer, Float, String, Symbol };
    TKind Kind = TKind::End;
    int Line = 1;
    // The identifier's name, the string's bytes (Windows-1251), or the symbol's character.
    rtl::AnsiString Text;
    std::int64_t Integer = 0;
    double Float = 0;
};

// Splits the text form of a description into tokens: identifiers, integers (decimal or $hex),
// numbers with a fraction or exponent, strings, and the symbols = : . , + - [ ] ( ) < > { }.
// A string is a run of quoted parts ('it''s', UTF-8 inside the quotes) and character codes
// (#1043, a Unicode code point); the lexer yields its Windows-1251 bytes and raises
// rtl::Exception for a character the code page cannot hold. Errors carry no position; the
// parser adds it (Line()).
class TFormLexer {
public:
    explicit TFormLexer(std::string_view text) : text_(text) {}

    // The next token; TKind::End at the end of the text. Raises rtl::Exception for an
    // unterminated string, a malformed number or a character that starts no token.
    TToken Next();
    // The line the lexer has reached.
    int Line() const { return line_; }

private:
    void SkipSpace();
    TToken Number(TToken token);
    TToken String(TToken token);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace reader
