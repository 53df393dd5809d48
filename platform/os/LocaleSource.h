#pragma once

#include <optional>
#include <string>

namespace os {

// Where the regional settings come from. The program reads the user's locale; tests substitute
// their own source.
class TLocaleSource {
public:
    virtual ~TLocaleSource() = default;
    // The decimal symbol of the user's locale as UTF-8, or nothing when it cannot be read.
    virtual std::optional<std::string> DecimalSymbol() const = 0;
    // The symbol that separates groups of digits as UTF-8 ("" when the locale groups no digits),
    // or nothing when it cannot be read.
    virtual std::optional<std::string> ThousandsSymbol() const = 0;
    // How the digits are grouped, in Windows' form ("3;0" by threes, "3;2;0" as in India), or
    // nothing when it cannot be read. Sources that do not say group by threes.
    virtual std::optional<std::string> GroupingPattern() const { return "3;0"; }
};

// The user's locale as the environment names it: LC_ALL, then LC_NUMERIC, then LANG (the usual
// POSIX precedence). A locale that is not installed cannot be read. On Windows: the thread's
// locale (platform/os/windows).
class TSystemLocaleSource final : public TLocaleSource {
public:
    std::optional<std::string> DecimalSymbol() const override;
    std::optional<std::string> ThousandsSymbol() const override;
    std::optional<std::string> GroupingPattern() const override;
};

} // namespace os
