#include "OwnTexts.h"

#include <array>
#include <string>
#include <string_view>

namespace rtl {
namespace {

struct TEntry {
    TOwnText Text;
    std::string_view English;
    std::string_view Russian; // UTF-8 here, for the reader; the code page's bytes once looked up
};

// One line a text, in the order of TOwnText (checked below).
constexpr TEntry Entries[] = {
    {TOwnText::ChartEmpty, "Chart empty", "График пуст"},
    {TOwnText::PointSentence, "%1: point %2; %3", "%1: точка %2; %3"},
    {TOwnText::PointWithLabel, "%1: point %2; %3, %4", "%1: точка %2; %3, %4"},
    {TOwnText::SeriesSummary, "%1: %2, X from %3 to %4, Y from %5 to %6", "%1: %2, X от %3 до %4, Y от %5 до %6"},
    {TOwnText::EmptySeries, "%1: 0 points", "%1: нет точек"},
    {TOwnText::PointCountOne, "%1 point", "%1 точка"},
    {TOwnText::PointCountFew, "%1 points", "%1 точки"},
    {TOwnText::PointCountMany, "%1 points", "%1 точек"},
    {TOwnText::ReadoutX, "X = %1", "X = %1"},
    {TOwnText::ReadoutY, "Y = %1", "Y = %1"},
    {TOwnText::ChartName, "Chart", "График"},
    {TOwnText::ErrorIconName, "Error", "Ошибка"},
    {TOwnText::ErrorTextAreaName, "Message", "Сообщение"},
    {TOwnText::MenuFitAllPoints, "&Fit all points", "&Показать все точки"},
    {TOwnText::MenuCopyPicture, "Copy &picture", "Копировать &изображение"},
    {TOwnText::MenuCopyPoints, "Copy p&oints", "Копировать &точки"},
    {TOwnText::PointsHeadingSeries, "Series", "Серия"},
    {TOwnText::PointsHeadingLabel, "Label", "Подпись"},
    {TOwnText::PointsHeadingX, "X", "X"},
    {TOwnText::PointsHeadingY, "Y", "Y"},
    {TOwnText::ClipboardBusy, "The clipboard is in use by another program; nothing was copied.",
     "Буфер обмена занят другой программой; ничего не скопировано."},
};

constexpr bool InOrder() {
    if (std::size(Entries) != OwnTextCount) return false;
    for (std::size_t i = 0; i < std::size(Entries); ++i) {
        if (static_cast<std::size_t>(Entries[i].Text) != i) return false;
    }
    return true;
}
static_assert(InOrder(), "one entry for each text, in the order of TOwnText");

constexpr std::size_t LanguageCount = 2;

// The texts in the code page, by language and text, made once.
const std::array<std::array<AnsiString, OwnTextCount>, LanguageCount>& Catalogue() {
    static const auto catalogue = [] {
        std::array<std::array<AnsiString, OwnTextCount>, LanguageCount> texts;
        for (std::size_t i = 0; i < OwnTextCount; ++i) {
            // Every character of the entries is in the code page (the catalogue's tests read
            // each one back); a "?" would show a slip.
            texts[static_cast<std::size_t>(TLanguage::English)][i] = AnsiString::FromUtf8Lossy(Entries[i].English);
            texts[static_cast<std::size_t>(TLanguage::Russian)][i] = AnsiString::FromUtf8Lossy(Entries[i].Russian);
        }
        return texts;
    }();
    return catalogue;
}

} // namespace

const AnsiString& OwnText(TOwnText text, TLanguage language) {
    const auto l = static_cast<std::size_t>(language);
    const auto t = static_cast<std::size_t>(text);
    return Catalogue().at(l < LanguageCount ? l : 0).at(t);
}

AnsiString OwnText(TOwnText text, TLanguage language, std::initializer_list<AnsiString> values) {
    const std::string_view pattern = OwnText(text, language).View();
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                filled += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                const auto index = static_cast<std::size_t>(next - '1');
                if (index < values.size()) {
                    filled += (values.begin() + index)->View();
                    ++i;
                    continue;
                }
            }
        }
        filled += c;
    }
    return AnsiString(std::move(filled));
}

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
