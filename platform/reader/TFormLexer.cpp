#include "TFormLexer.h"

#include <charconv>
#include <string>

#include "forms/Names.h"
#include "rtl/Exception.h"
#include "rtl/Windows1251.h"

namespace reader {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

} // namespace

void TFormLexer::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return;
        }
        ++pos_;
    }
}

TToken TFormLexer::Next() {
    SkipSpace();
    TToken token;
    token.Line = line_;
    if (pos_ >= text_.size()) return token;
    const char c = text_[pos_];
    if (forms::IsIdentifierStart(c)) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && forms::IsIdentifierPart(text_[pos_])) ++pos_;
        token.Kind = TToken::TKind::Identifier;
        token.Text = rtl::AnsiString(text_.substr(start, pos_ - start));
        return token;
    }
    if (IsDigit(c) || c == '$') return Number(std::move(token));
    if (c == '\'' || c == '#') return String(std::move(token));
    if (std::string_view("=:.,+-[]()<>{}").find(c) != std::string_view::npos) {
        ++pos_;
        token.Kind = TToken::TKind::Symbol;
        token.Text = rtl::AnsiString(std::string(1, c));
        return token;
    }
    throw rtl::Exception("Invalid character in the description (code " +
                         rtl::AnsiString(std::to_string(static_cast<unsigned char>(c))) + ")");
}

TToken TFormLexer::Number(TToken token) {
    const std::size_t start = pos_;
    if (text_[pos_] == '$') {
        ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && IsHexDigit(text_[pos_])) ++pos_;
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text_.data() + digits, text_.data() + pos_, value, 16);
        if (pos_ == digits || error != std::errc() || value > 0xFFFFFFFFu) throw rtl::Exception("Invalid hexadecimal number");
        (void)end;
        token.Kind = TToken::TKind::Integer;
        token.Integer = static_cast<std::int64_t>(value);
        return token;
    }
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    bool isFloat = false;
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsDigit(text_[pos_ + 1])) {
        isFloat = true;
        ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        isFloat = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ == digits) throw rtl::Exception("Invalid number: the exponent has no digits");
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (isFloat) {
        const auto [end, error] = std::from_chars(first, last, token.Float);
        if (error != std::errc() || end != last) throw rtl::Exception("Invalid number");
        token.Kind = TToken::TKind::Float;
    } else {
        const auto [end, error] = std::from_chars(first, last, token.Integer);
        if (error != std::errc() || end != last) throw rtl::Exception("Number too large");
        token.Kind = TToken::TKind::Integer;
    }
    return token;
}

TToken TFormLexer::String(TToken token) {
    std::string utf8;
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
        if (text_[pos_] == '#') {
            ++pos_;
            const std::size_t digits = pos_;
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
            std::uint32_t code = 0;
            const auto [end, error] = std::from_chars(text_.data() + digits, text_.data() + pos_, code);
            (void)end;
            if (pos_ == digits || error != std::errc() || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                throw rtl::Exception("Invalid character code in a string");
            const auto byte = rtl::Windows1251::FromUnicode(static_cast<char32_t>(code));
            if (!byte) throw rtl::Exception("Character #" + rtl::AnsiString(std::to_string(code)) +
                                            " is not in the Windows-1251 code page");
            token.Text += rtl::AnsiString(std::string(1, static_cast<char>(*byte)));
            continue;
        }
        ++pos_; // opening quote
        utf8.clear();
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                throw rtl::Exception("Unterminated string");
            if (text_[pos_] == '\'') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    utf8 += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            utf8 += text_[pos_++];
        }
        const auto bytes = rtl::Windows1251::Encode(utf8);
        if (!bytes) throw rtl::Exception("The string holds a character that is not in the Windows-1251 code page, or is not UTF-8");
        token.Text += *bytes;
    }
    token.Kind = TToken::TKind::String;
    return token;
}

} // namespace reader
