/*
 * Checks the catalogue of texts against a hand-written table in UTF-8. The table's strings pass
 * through CodePage, so they are compared with what OwnText and PointCount return as Windows-1251
 * bytes, once for English and once for Russian. The other tests look at properties that the table
 * cannot show: that the menu's access keys differ, how placeholders are filled, and which word
 * form goes with a number.
 */
#include "rtl/OwnTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "rtl/Windows1251.h"

using namespace rtl;

namespace {

// Every text of ours, as each language says it, written here in UTF-8.
struct TextCase {
    TOwnText text;
    const char* english;
    const char* russian;
};

// A new member of TOwnText needs a row here, since the first test compares the number of different
// texts in the table with OwnTextCount. The %1 to %6 marks are part of the text and are compared
// literally.
const TextCase AllTexts[] = {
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

// Encodes a table string for comparison. A string the code page cannot hold records a failure and
// yields an empty AnsiString, so the calling test goes on to its remaining rows.
AnsiString CodePage(const char* utf8) {
    const std::optional<AnsiString> encoded = Windows1251::Encode(utf8);
    EXPECT_TRUE(encoded) << utf8;
    return encoded.value_or(AnsiString());
}

TEST(OwnTexts, EveryTextInBothLanguagesIsTheCodePagesBytes) {
    std::set<TOwnText> seen;
    for (const TextCase& c : AllTexts) {
        // A set, so that a row entered twice counts once and cannot hide a missing text.
        seen.insert(c.text);
        EXPECT_EQ(OwnText(c.text, TLanguage::English), CodePage(c.english)) << c.english;
        EXPECT_EQ(OwnText(c.text, TLanguage::Russian), CodePage(c.russian)) << c.russian;
    }
    EXPECT_EQ(seen.size(), OwnTextCount) << "a text of the catalogue is missing from this table";
    // The code page's own bytes, not UTF-8: "Ошибка" is CE F8 E8 E1 EA E0.
    EXPECT_EQ(OwnText(TOwnText::ErrorIconName, TLanguage::Russian).Bytes(), "\xCE\xF8\xE8\xE1\xEA\xE0");
}

TEST(OwnTexts, TheMenusAccessKeysDifferWithinEachLanguage) {
    for (const TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        std::set<std::string> keys;
        for (const TOwnText item : {TOwnText::MenuFitAllPoints, TOwnText::MenuCopyPicture, TOwnText::MenuCopyPoints}) {
            const AnsiString words = OwnText(item, language);
            const std::string_view text = words.View();
            const std::size_t amp = text.find('&');
            // These must stop the test and not merely record a failure: npos + 1 wraps round to 0,
            // and the first letter of the text would then be taken for its access key.
            ASSERT_NE(amp, std::string_view::npos) << text;
            ASSERT_LT(amp + 1, text.size());
            EXPECT_EQ(text.find('&', amp + 1), std::string_view::npos) << "one access key: " << text;
            // One byte is one whole letter in the code page, so a single-byte substring is enough
            // for Russian too. The keys come out as F, p, o in English and П, и, т in Russian.
            keys.insert(AnsiString(text.substr(amp + 1, 1)).ToUtf8());
        }
        // Equal keys would collapse in the set and leave fewer than three.
        EXPECT_EQ(keys.size(), 3u);
    }
}

TEST(OwnTexts, PatternsAreFilledOnceInTheirOrder) {
    // The patterns' own placeholders, through a text that has them.
    EXPECT_EQ(OwnText(TOwnText::SeriesSummary, TLanguage::English, {"S", "2 points", "1", "2", "3", "4"}),
              AnsiString("S: 2 points, X from 1 to 2, Y from 3 to 4"));
    // Values go in as ready text, so the decimal comma of "2,5" and the exponent of "-1E-300" come
    // out unchanged.
    EXPECT_EQ(OwnText(TOwnText::PointSentence, TLanguage::Russian, {"Series1", "2,5", "-1E-300"}),
              CodePage("Series1: точка 2,5; -1E-300"));
    // A value that looks like a placeholder is put in as it is, never read again.
    EXPECT_EQ(OwnText(TOwnText::PointWithLabel, TLanguage::English, {"%2", "%4%", "%%", "100%1"}),
              AnsiString("%2: point %4%; %%, 100%1"));
    // Missing values leave their placeholders.
    EXPECT_EQ(OwnText(TOwnText::PointSentence, TLanguage::English, {"Series1"}), AnsiString("Series1: point %2; %3"));
}

struct CountCase {
    std::size_t count;
    const char* english;
    const char* russian;
};

TEST(OwnTexts, PointCountsTakeTheWordTheirLastDigitsAskFor) {
    // The rows lie on both sides of each change of word. In Russian 1, 21 and 101 take "точка",
    // and 2, 4, 22 and 1004 take "точки", but 11, 12, 14, 111 and 112 take "точек" in spite of
    // their last digit. English has the singular for 1 alone, so 21 and 101 are "points". The last
    // row is the largest 32-bit value, which fits std::size_t in a 32-bit build as well.
    const CountCase cases[] = {
        {0, "0 points", "0 точек"},         {1, "1 point", "1 точка"},       {2, "2 points", "2 точки"},
        {4, "4 points", "4 точки"},         {5, "5 points", "5 точек"},      {11, "11 points", "11 точек"},
        {12, "12 points", "12 точек"},      {14, "14 points", "14 точек"},   {21, "21 points", "21 точка"},
        {22, "22 points", "22 точки"},      {25, "25 points", "25 точек"},   {101, "101 points", "101 точка"},
        {111, "111 points", "111 точек"},   {112, "112 points", "112 точек"}, {1004, "1004 points", "1004 точки"},
        {4294967295u, "4294967295 points", "4294967295 точек"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(PointCount(c.count, TLanguage::English), CodePage(c.english)) << c.count;
        EXPECT_EQ(PointCount(c.count, TLanguage::Russian), CodePage(c.russian)) << c.count;
    }
}

} // namespace
