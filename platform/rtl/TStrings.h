#pragma once

#include <cstddef>
#include <vector>

#include "AnsiString.h"

namespace rtl {

// A list of text lines, such as a chart title's lines.
class TStrings {
public:
    void Add(AnsiString line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    std::size_t Count() const { return lines_.size(); }
    const AnsiString& operator[](std::size_t index) const { return lines_[index]; }
    const std::vector<AnsiString>& Lines() const { return lines_; }
    friend bool operator==(const TStrings&, const TStrings&) = default;

private:
    std::vector<AnsiString> lines_;
};

} // namespace rtl
