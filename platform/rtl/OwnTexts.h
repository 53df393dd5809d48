#pragma once

#include <cstddef>
#include <initializer_list>

#include "AnsiString.h"

namespace rtl {

// The languages the program's own texts are written in. English is the one where the user's
// language is neither.
enum class TLanguage { English, Russian };

// Every text the program says in its own words, in one list for both backends. The window's
// captions and the chart's title come from the window's description, and the error messages from
// the platform; neither is here.
//
// A text marked "%1".."%9" is a pattern that OwnText fills in; the values put in are not read
// again, so a value may hold "%1" itself. A menu item's "&" marks its access key, as in captions.
enum class TOwnText {
    // What a screen reader hears of the chart's points.
    ChartEmpty,        // every series is empty: "Chart empty"
    PointSentence,     // a point: series name, X, Y: "Series1: point 2; 3"
    PointWithLabel,    // a point's sentence and its label: "Series1: point 2; 3, Button 1"
    SeriesSummary,     // series name, point count, X from..to, Y from..to
    EmptySeries,       // series name, point count ("0 points"): a series without points
    PointCountOne,     // "1 point"; which of the three counts is PointCountText's choice
    PointCountFew,     // "2 points" (Russian: 2-4, 22-24, ...)
    PointCountMany,    // "5 points" (Russian: 0, 5-20, 25-30, ...)
    // The readout over a point: the lines after the series' name and the point's label.
    ReadoutX,          // "X = 2.5"
    ReadoutY,          // "Y = 3"
    // The chart's accessible name where its title has no text.
    ChartName,
    // The error box: the icon's accessible name, and the name of the text area that holds the
    // message in the box the program draws itself for long texts.
    ErrorIconName,
    ErrorTextAreaName,
    // The chart's context menu.
    MenuFitAllPoints,
    MenuCopyPicture,
    MenuCopyPoints,
    // The heading line of the points copied to the clipboard, one word a column.
    PointsHeadingSeries,
    PointsHeadingLabel,
    PointsHeadingX,
    PointsHeadingY,
    // The clipboard stayed with another program.
    ClipboardBusy,
};

// The number of texts in TOwnText (one past the last).
inline constexpr std::size_t OwnTextCount = static_cast<std::size_t>(TOwnText::ClipboardBusy) + 1;

// A text as the user's language has it, in the code page, patterns unfilled.
AnsiString OwnText(TOwnText text, TLanguage language);

// A pattern with "%1".."%9" replaced by the values in order (a placeholder without a value, and
// any other "%", stays as it is). The values are put in as they are, never read as patterns.
AnsiString OwnText(TOwnText text, TLanguage language, std::initializer_list<AnsiString> values);

// Which count text says count points in language (English: one and other; Russian: one, few and
// many, by the last two digits).
TOwnText PointCountText(std::size_t count, TLanguage language);

// "1 point", "2 points", "21 точка", "5 точек": the count in digits and the word that goes with it.
AnsiString PointCount(std::size_t count, TLanguage language);

} // namespace rtl
