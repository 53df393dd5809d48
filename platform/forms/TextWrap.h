#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace forms {

// One line of a wrapped text: Length characters from Start, without the line break that ends it.
struct TWrappedLine {
    std::size_t Start = 0;
    std::size_t Length = 0;
    bool Wrapped = false; // ends where the text was wrapped, not at a line break of its own
    int Width = 0;        // what the line's characters up to its last non-blank take
    int Extent = 0;       // what all its characters take, the blanks at its end too
};

namespace detail {

template <typename Char> bool IsBlank(Char c) { return c == Char(' ') || c == Char('\t'); }

// The second half of a UTF-16 pair: no line may start there.
template <typename Char> bool IsTrailingHalf(Char c) {
    if constexpr (sizeof(Char) == 2) return c >= Char(0xDC00) && c <= Char(0xDFFF);
    return false;
}

} // namespace detail

// The text wrapped into lines at most width wide, as a text area wraps it: at the text's own line
// breaks ("\n", a "\r" before it belonging to the break), before a word that would reach past the
// width (the blanks before it stay at the line's end, where they may hang past the edge), and,
// with breakWords, inside a word that fills a line by itself, where it fills it; without
// breakWords such a word makes its line wider than width. advances[i] is what character i takes
// (0 past the end of advances). Linear in the text's length: every character is looked at a
// bounded number of times, whatever the length of its word.
template <typename Char>
std::vector<TWrappedLine> WrapText(std::basic_string_view<Char> text, const std::vector<int>& advances, int width,
                                   bool breakWords) {
    const std::size_t size = text.size();
    // prefix[i]: what the characters before i take.
    std::vector<long long> prefix(size + 1, 0);
    for (std::size_t i = 0; i < size; ++i) prefix[i + 1] = prefix[i] + (i < advances.size() ? advances[i] : 0);
    const auto span = [&](std::size_t from, std::size_t to) { return prefix[to] - prefix[from]; };

    std::vector<TWrappedLine> lines;
    const auto emit = [&](std::size_t start, std::size_t end, bool wrapped) {
        std::size_t inked = end;
        while (inked > start && detail::IsBlank(text[inked - 1])) --inked;
        lines.push_back({start, end - start, wrapped, static_cast<int>(span(start, inked)), static_cast<int>(span(start, end))});
    };
    std::size_t paragraph = 0;
    while (true) {
        std::size_t end = paragraph;
        while (end < size && text[end] != Char('\n')) ++end;
        const std::size_t net = end > paragraph && text[end - 1] == Char('\r') && end < size ? end - 1 : end;
        std::size_t start = paragraph;
        std::size_t wordStart = paragraph; // where the word being read began
        for (std::size_t i = paragraph; i < net; ++i) {
            if (detail::IsBlank(text[i])) continue;
            if (i > paragraph && detail::IsBlank(text[i - 1])) wordStart = i;
            if (span(start, i + 1) <= width || i == start) continue;
            if (wordStart > start) {
                emit(start, wordStart, true); // before the word
                start = wordStart;
                if (span(start, i + 1) <= width) continue;
            }
            // The word fills the line by itself.
            if (!breakWords || detail::IsTrailingHalf(text[i]) || i == start) continue;
            emit(start, i, true);
            start = wordStart = i;
        }
        emit(start, net, false);
        if (end >= size) break;
        paragraph = end + 1;
    }
    return lines;
}

} // namespace forms
