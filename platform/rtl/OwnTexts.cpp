/*
 * Holds the program's own texts in a constant table and builds finished strings from them. Words
 * picks an entry by the numeric values of text and language, and both forms of OwnText start from
 * it, one copying the words and the other filling their placeholders. PointCount first lets
 * PointCountText choose the plural form, then fills that pattern with the number. The table's
 * order is checked at compile time, because the lookup does no search.
 */
#include "OwnTexts.h"

#include <string>
#include <string_view>

namespace rtl {
namespace {

// Has to cover the values of TLanguage: a language at or past this count gets the words of column
// 0, English.
constexpr std::size_t LanguageCount = 2;

// Each text in each language, in the order of TOwnText (checked below). The Russian texts are the
// code page's bytes, as the core holds all its text; each line's comment has them readable.
struct TEntry {
    TOwnText Text;
    std::string_view Words[LanguageCount]; // by TLanguage
};

// A hex escape takes in every hex digit that follows it, so a literal letter a to f or a digit
// right after one needs the string split there.
constexpr TEntry Entries[] = {
    // График пуст
    {TOwnText::ChartEmpty, {"Chart empty", "\xC3\xF0\xE0\xF4\xE8\xEA \xEF\xF3\xF1\xF2"}},
    // %1: точка %2; %3
    {TOwnText::PointSentence, {"%1: point %2; %3", "%1: \xF2\xEE\xF7\xEA\xE0 %2; %3"}},
    // %1: точка %2; %3, %4
    {TOwnText::PointWithLabel, {"%1: point %2; %3, %4", "%1: \xF2\xEE\xF7\xEA\xE0 %2; %3, %4"}},
    // %1: %2, X от %3 до %4, Y от %5 до %6
    {TOwnText::SeriesSummary, {"%1: %2, X from %3 to %4, Y from %5 to %6",
     "%1: %2, X \xEE\xF2 %3 \xE4\xEE %4, Y \xEE\xF2 %5 \xE4\xEE %6"}},
    // %1: нет точек
    {TOwnText::EmptySeries, {"%1: 0 points", "%1: \xED\xE5\xF2 \xF2\xEE\xF7\xE5\xEA"}},
    // %1 точка
    {TOwnText::PointCountOne, {"%1 point", "%1 \xF2\xEE\xF7\xEA\xE0"}},
    // %1 точки
    {TOwnText::PointCountFew, {"%1 points", "%1 \xF2\xEE\xF7\xEA\xE8"}},
    // %1 точек
    {TOwnText::PointCountMany, {"%1 points", "%1 \xF2\xEE\xF7\xE5\xEA"}},
    {TOwnText::ReadoutX, {"X = %1", "X = %1"}},
    {TOwnText::ReadoutY, {"Y = %1", "Y = %1"}},
    // График
    {TOwnText::ChartName, {"Chart", "\xC3\xF0\xE0\xF4\xE8\xEA"}},
    // Ошибка
    {TOwnText::ErrorIconName, {"Error", "\xCE\xF8\xE8\xE1\xEA\xE0"}},
    // Сообщение
    {TOwnText::ErrorTextAreaName, {"Message", "\xD1\xEE\xEE\xE1\xF9\xE5\xED\xE8\xE5"}},
    // &Показать все точки
    {TOwnText::MenuFitAllPoints, {"&Fit all points",
     "&\xCF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xE2\xF1\xE5 \xF2\xEE\xF7\xEA\xE8"}},
    // Копировать &изображение
    {TOwnText::MenuCopyPicture, {"Copy &picture",
     "\xCA\xEE\xEF\xE8\xF0\xEE\xE2\xE0\xF2\xFC &\xE8\xE7\xEE\xE1\xF0\xE0\xE6\xE5\xED\xE8\xE5"}},
    // Копировать &точки
    {TOwnText::MenuCopyPoints, {"Copy p&oints",
     "\xCA\xEE\xEF\xE8\xF0\xEE\xE2\xE0\xF2\xFC &\xF2\xEE\xF7\xEA\xE8"}},
    // Серия
    {TOwnText::PointsHeadingSeries, {"Series", "\xD1\xE5\xF0\xE8\xFF"}},
    // Подпись
    {TOwnText::PointsHeadingLabel, {"Label", "\xCF\xEE\xE4\xEF\xE8\xF1\xFC"}},
    {TOwnText::PointsHeadingX, {"X", "X"}},
    {TOwnText::PointsHeadingY, {"Y", "Y"}},
    // Буфер обмена занят другой программой; ничего не скопировано.
    {TOwnText::ClipboardBusy, {"The clipboard is in use by another program; nothing was copied.",
     "\xC1\xF3\xF4\xE5\xF0 \xEE\xE1\xEC\xE5\xED\xE0 \xE7\xE0\xED\xFF\xF2 \xE4\xF0\xF3\xE3\xEE\xE9 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xEE\xE9; \xED\xE8\xF7\xE5\xE3\xEE \xED\xE5 \xF1\xEA\xEE\xEF\xE8\xF0\xEE\xE2\xE0\xED\xEE."}},
};

// Words uses the enum value as an index, so a missing, extra or swapped entry would give wrong
// words; here it stops the build instead. The size is compared first, then each position.
constexpr bool InOrder() {
    if (std::size(Entries) != OwnTextCount) return false;
    for (std::size_t i = 0; i < std::size(Entries); ++i) {
        if (static_cast<std::size_t>(Entries[i].Text) != i) return false;
    }
    return true;
}
static_assert(InOrder(), "one entry for each text, in the order of TOwnText");

std::string_view Words(TOwnText text, TLanguage language) {
    const auto t = static_cast<std::size_t>(text);
    const auto l = static_cast<std::size_t>(language);
    if (t >= OwnTextCount) return {};
    return Entries[t].Words[l < LanguageCount ? l : 0];
}

} // namespace

AnsiString OwnText(TOwnText text, TLanguage language) { return AnsiString(Words(text, language)); }

// Moves text from rest to filled piece by piece. Values go only into filled, so a "%1" inside a
// value is not expanded. With values A, 2 and 3, "%1: point %2; %3" becomes "A: point 2; 3". A "%"
// as the last character ends the loop and is copied with the remainder.
AnsiString OwnText(TOwnText text, TLanguage language, std::initializer_list<AnsiString> values) {
    std::string_view rest = Words(text, language);
    std::string filled;
    for (std::size_t mark; (mark = rest.find('%')) != std::string_view::npos && mark + 1 < rest.size();) {
        // A digit past the values, or no digit, wraps to an index beyond them.
        const auto index = static_cast<std::size_t>(rest[mark + 1] - '1');
        // The limit of 9 keeps to the digits 1 to 9: ":" follows "9" and would otherwise count as
        // index 9, a tenth value.
        const bool placeholder = index < 9 && index < values.size();
        filled.append(rest.substr(0, placeholder ? mark : mark + 1));
        if (placeholder) filled.append(values.begin()[index].View());
        // After a "%" that is no placeholder only the "%" itself is consumed, so the next
        // character is examined again: "%%1" with the value 5 gives "%5".
        rest.remove_prefix(placeholder ? mark + 2 : mark + 1);
    }
    filled.append(rest);
    return AnsiString(std::move(filled));
}

// In Russian the last digit chooses the form, except that 11 to 14 take the many form: 21 gives
// One and 22 Few, but 11 and 112 give Many. English uses One for exactly 1 and Many for the rest,
// zero included, and does not return Few.
TOwnText PointCountText(std::size_t count, TLanguage language) {
    if (language == TLanguage::Russian) {
        const std::size_t lastTwo = count % 100;
        const std::size_t last = count % 10;
        if (last == 1 && lastTwo != 11) return TOwnText::PointCountOne;
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return TOwnText::PointCountFew;
        return TOwnText::PointCountMany;
    }
    return count == 1 ? TOwnText::PointCountOne : TOwnText::PointCountMany;
}

AnsiString PointCount(std::size_t count, TLanguage language) {
    return OwnText(PointCountText(count, language), language, {AnsiString(std::to_string(count))});
}

} // namespace rtl
