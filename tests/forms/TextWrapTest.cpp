// Wrapping a text into lines, as the Windows box lays out its text area: at blanks, at the text's
// own line breaks, and inside a word only where it fills a line by itself. Every character here
// takes one unit unless a case says otherwise, so a width is a count of characters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/TextWrap.h"

namespace {

using forms::TWrappedLine;
using forms::WrapText;

struct WrapCase {
    const char* name;
    std::string text;
    int width;
    bool breakWords;
    std::vector<std::string> lines; // each line's characters
    std::vector<bool> wrapped;
    std::vector<int> advances = {}; // one each where empty
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

std::vector<int> AdvancesOf(const WrapCase& c) {
    return c.advances.empty() ? std::vector<int>(c.text.size(), 1) : c.advances;
}

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, GivesTheLinesATextAreaShows) {
    const WrapCase& c = GetParam();
    const std::vector<TWrappedLine> lines = WrapText(std::string_view(c.text), AdvancesOf(c), c.width, c.breakWords);
    std::vector<std::string> texts;
    std::vector<bool> wrapped;
    for (const TWrappedLine& line : lines) {
        texts.push_back(c.text.substr(line.Start, line.Length));
        wrapped.push_back(line.Wrapped);
    }
    EXPECT_EQ(texts, c.lines);
    EXPECT_EQ(wrapped, c.wrapped);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Wrapping,
    testing::Values(
        WrapCase{"WordsFitWhole", "ab cd", 5, true, {"ab cd"}, {false}},
        WrapCase{"BeforeTheWordThatDoesNotFit", "ab cd ef", 5, true, {"ab cd ", "ef"}, {true, false}},
        WrapCase{"BlanksHangPastTheEdge", "abcd    ef", 4, true, {"abcd    ", "ef"}, {true, false}},
        WrapCase{"ALongWordBreaksWhereItFillsALine", "abcdefghij", 4, true, {"abcd", "efgh", "ij"}, {true, true, false}},
        WrapCase{"ALongWordWidensItsLineWithoutBreaking", "abcdefghij", 4, false, {"abcdefghij"}, {false}},
        WrapCase{"ALongWordGetsALineOfItsOwn", "x abcdefgh y", 4, true, {"x ", "abcd", "efgh ", "y"},
                 {true, true, true, false}},
        WrapCase{"TheTextsOwnBreaksAreKept", "ab\r\ncd\n\nef", 10, true, {"ab", "cd", "", "ef"},
                 {false, false, false, false}},
        WrapCase{"ABreakOfItsOwnEndsAWrappedParagraph", "ab cd\nef", 3, true, {"ab ", "cd", "ef"}, {true, false, false}},
        WrapCase{"AnEmptyText", "", 4, true, {""}, {false}},
        WrapCase{"AWidthOfNothingStillTakesACharacterALine", "abc", 0, true, {"a", "b", "c"}, {true, true, false}},
        WrapCase{"WiderCharactersTakeMoreRoom", "WWii ii", 4, true, {"WW", "ii ", "ii"}, {true, true, false},
                 {2, 2, 1, 1, 1, 1, 1}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// The halves of a UTF-16 pair stay on one line, even where the pair alone is wider than a line.
TEST(WrappingUtf16, NeverSplitsAPair) {
    const std::u16string text = u"\U0001D400\U0001D400\U0001D400"; // three letters beyond the first plane
    const std::vector<TWrappedLine> lines = WrapText(std::u16string_view(text), std::vector<int>(6, 1), 1, true);
    ASSERT_EQ(lines.size(), 3u);
    for (const TWrappedLine& line : lines) EXPECT_EQ(line.Length, 2u);
}

// On texts of every shape the lines, with the breaks between them, are the text again; no line
// is wider than the width but one holding a single unbroken piece too wide by itself, and each
// line's width is what its characters up to its last non-blank take.
TEST(WrappingProperties, LinesRebuildTheTextAndKeepInsideTheWidth) {
    unsigned state = 12345;
    const auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16; };
    const char alphabet[] = "aaaabbbW   \n";
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const int length = static_cast<int>(next() % 120);
        for (int i = 0; i < length; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
        std::vector<int> advances;
        for (char ch : text) advances.push_back(ch == 'W' ? 3 : ch == '\n' ? 0 : 1);
        const int width = static_cast<int>(next() % 12);
        for (const bool breakWords : {true, false}) {
            const auto lines = WrapText(std::string_view(text), advances, width, breakWords);
            std::string rebuilt;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string piece = text.substr(lines[i].Start, lines[i].Length);
                rebuilt += piece;
                if (i + 1 < lines.size() && !lines[i].Wrapped) rebuilt += '\n';
                const std::size_t inked = piece.find_last_not_of(' ') + 1;
                int sum = 0;
                for (std::size_t k = 0; k < inked; ++k) sum += advances[lines[i].Start + k];
                EXPECT_EQ(lines[i].Width, sum) << text;
                for (std::size_t k = inked; k < piece.size(); ++k) sum += advances[lines[i].Start + k];
                EXPECT_EQ(lines[i].Extent, sum) << text;
                const bool onePiece = piece.substr(0, inked).find(' ') == std::string::npos;
                if (!onePiece) {
                    EXPECT_LE(lines[i].Width, width) << "text \"" << text << "\" line " << i;
                }
                // A word broken where it fills a line: one character less would have fit.
                if (breakWords && onePiece && inked > 1) {
                    EXPECT_LE(lines[i].Width - advances[lines[i].Start + inked - 1], width) << text;
                }
            }
            EXPECT_EQ(rebuilt, text);
        }
    }
}

} // namespace
