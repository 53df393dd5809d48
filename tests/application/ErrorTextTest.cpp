/*
 * Checks the words a user gets to see when an exception is reported. ErrorText closes a message
 * with a full stop, ReportFor turns whatever was thrown into such a text or into silence, and
 * ErrorBoxCopyText lays out a box's contents as plain text for copying.
 */
#include "application/ErrorBoxCopyText.h"
#include "application/ErrorText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "rtl/Exception.h"

using namespace application;

// The last byte has to be compared as unsigned: 0xE0 as a signed char is negative, would sort
// before the full stop (0x2E), and the Cyrillic row would lose its stop. An empty message has no
// last byte and stays empty.
TEST(ErrorText, FullStopIsAppendedWhenTheLastCharacterSortsAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"", ""},
        {"Done.", "Done."},
        {"Really?", "Really?."},   // "?" sorts after "."
        {"slash/", "slash/."},
        {"digit 1", "digit 1."},
        {"Stop!", "Stop!"},        // "!" sorts before "."
        {"dash -", "dash -"},
        {"comma,", "comma,"},
        {"quote'", "quote'"},
        {"space ", "space "},
        {"\xCE\xF8\xE8\xE1\xEA\xE0", "\xCE\xF8\xE8\xE1\xEA\xE0."}, // Cyrillic: bytes above 0x80
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorText(c.message).Bytes(), c.shown) << c.message;
}

TEST(ErrorText, ReportForEveryKindOfException) {
    // The generic parameter keeps the type of each error, so the pointer holds an EAbort or an int
    // itself, not a copy sliced to a base class.
    auto report = [](auto&& error) { return ReportFor(std::make_exception_ptr(error)); };
    EXPECT_TRUE(report(rtl::EAbort("never shown")).Silent);
    const TErrorReport convert = report(rtl::EConvertError("'' is not a valid floating point value"));
    EXPECT_FALSE(convert.Silent);
    EXPECT_EQ(convert.Text, "'' is not a valid floating point value.");
    EXPECT_EQ(report(rtl::EOverflow("Floating point overflow")).Text, "Floating point overflow.");
    EXPECT_EQ(report(std::runtime_error("disk on fire")).Text, "disk on fire.");
    // This text is the library's own what(), which the standard leaves to the implementation;
    // libstdc++ and libc++ both return these words.
    EXPECT_EQ(report(std::bad_alloc()).Text, "std::bad_alloc.");
    // A thrown int carries no message, so a fixed text takes its place, and the report is still
    // shown.
    EXPECT_EQ(report(42).Text, "Unknown error.");
    EXPECT_FALSE(report(42).Silent);
}

// The copy keeps the message whole, its own line breaks included, between the system box's
// dashed lines, in the line ends asked for.
TEST(ErrorBoxCopyText, LaysOutCaptionTextAndButtonAsTheSystemBoxCopies) {
    const std::string dashes(27, '-');
    const rtl::AnsiString text("'1\n2' is not a valid floating point value.");
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        // The three spaces after OK are part of the expected layout.
        const std::string expected = dashes + lineEnd + "plot" + lineEnd + dashes + lineEnd +
                                     "'1\n2' is not a valid floating point value." + lineEnd + dashes + lineEnd +
                                     "OK   " + lineEnd + dashes + lineEnd;
        EXPECT_EQ(ErrorBoxCopyText(rtl::AnsiString("plot"), text, rtl::AnsiString("OK"), lineEnd).Bytes(),
                  expected);
    }
}
