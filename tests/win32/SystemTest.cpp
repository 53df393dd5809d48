// The system services the core reads on Windows: the thread's locale, the executable's name and
// start-up show state, the x87 control word, standard error's code pages.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "application/ApplicationTitle.h"
#include "rtl/FormatSettings.h"
#include "os/LocaleSource.h"
#include "rtl/TextToFloat.h"
#include "os/windows/PlatformFpu.h"
#include "os/windows/WideText.h"
#include "os/windows/WindowsApi.h"
#include "Win32Probe.h"
#include "os/Process.h"

namespace {

// Changes a real system setting, or starts a real process, and checks what the os, rtl and forms
// calls then report. The locale and control word tests loop over starting values, set each in the
// running thread and read the effect back there. A show command and a program's own file name are
// fixed once a process runs, so those are tested from outside: the fixture copies the probe
// program under a chosen name, runs it, and reads its exit code or output. The locale test puts
// the old locale back at its end, and each row of the control word test ends with the platform's
// word loaded.
struct LocaleCase {
    std::uint32_t locale;
    const char* name;
    const char* symbol;
    char separator;
    const char* thousandsSymbol;
    char thousandSeparator;
};

TEST(Win32Locale, DecimalAndThousandsSymbolsOfTheThreadsLocale) {
    const LocaleCase cases[] = {
        {0x0409, "en-US", ".", '.', ",", ','},
        {0x0407, "de-DE", ",", ',', ".", '.'},
        {0x0419, "ru-RU", ",", ',', "\xC2\xA0", '\xA0'}, // the no-break space
        {0x0809, "en-GB", ".", '.', ",", ','},
    };
    // The locale belongs to the thread, which goes on to run other tests, so it is read before the
    // first row changes it.
    const std::uint32_t saved = win32::ThreadLocaleId();
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(win32::SetThreadLocaleId(c.locale));
        // A new source is built for each read, after the locale is set, so the result does not
        // depend on whether a source keeps what it read earlier.
        EXPECT_EQ(os::TSystemLocaleSource().DecimalSymbol(), std::optional<std::string>(c.symbol));
        EXPECT_EQ(os::TSystemLocaleSource().ThousandsSymbol(), std::optional<std::string>(c.thousandsSymbol));
        // The source gives strings, the settings hold single bytes. For ru-RU the two UTF-8 bytes
        // C2 A0 must become the one byte A0; taking the first byte of the string would give C2.
        const rtl::TFormatSettings settings = rtl::FormatSettingsFrom(os::TSystemLocaleSource());
        EXPECT_EQ(settings.DecimalSeparator, c.separator);
        EXPECT_EQ(settings.ThousandSeparator, c.thousandSeparator);
    }
    win32::SetThreadLocaleId(saved);
}

TEST(Win32Process, ExecutablePathIsTheFullPathOfThisProgram) {
    const std::string path = os::ExecutablePath();
    ASSERT_GT(path.size(), 3u);
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    EXPECT_TRUE(path.ends_with("\\win32_tests.exe")) << path;
    EXPECT_EQ(application::TitleFromExeName(path), rtl::AnsiString("win32_tests"));
}

TEST(Win32Process, TitleFromAWindowsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\plot\\PLOT.EXE", "Plot"},
        {"C:\\dir.with.dots\\plot.demo.exe", "plot"},
        {"\\\\server\\share\\Plot.exe", "Plot"},
        {"C:/mixed\\slashes/PLOT.EXE", "Plot"},
    };
    for (const auto& [path, title] : cases) EXPECT_EQ(application::TitleFromExeName(path), rtl::AnsiString(title)) << path;
}

// The probe program (ProbeMain.cpp) prints the title from its own file name and exits with the
// show command it was started with (255: none).
class Win32Child : public testing::Test {
protected:
    // The copy's file name is the input of the title test. A folder and copy left by an earlier
    // run are no obstacle, as the folder may exist and the file is overwritten; other file errors
    // throw and fail the test.
    static std::string CopyOfProbe(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "plot-probe";
        std::filesystem::create_directories(folder);
        const std::filesystem::path copy = folder / name;
        std::filesystem::copy_file(PLOT_PROBE_PATH, copy, std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }
};

TEST_F(Win32Child, StartupShowCommandIsTheOneItWasStartedWith) {
    const std::string probe = CopyOfProbe("probe.exe");
    const std::pair<std::optional<int>, unsigned> cases[] = {
        {3, 3},              // SW_SHOWMAXIMIZED
        {7, 7},              // SW_SHOWMINNOACTIVE
        {1, 1},              // SW_SHOWNORMAL
        {std::nullopt, 255}, // none given
    };
    for (const auto& [show, exitCode] : cases) {
        // The show command goes in as an optional and comes back as the exit code, so 3 must
        // return 3, and a start without one must return 255.
        const auto run = win32::RunChild(probe, "", show);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->ExitCode, exitCode) << (show ? *show : -1);
    }
}

TEST_F(Win32Child, TitleComesFromTheExecutablesFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"PLOT.EXE", "Plot"},
        {"plot.demo.exe", "plot"},
    };
    for (const auto& [name, title] : cases) {
        const auto run = win32::RunChild(CopyOfProbe(name), "", std::nullopt);
        ASSERT_TRUE(run.has_value());
        // Compared whole, so the output must hold the title alone, without a line end.
        EXPECT_EQ(run->Output, title) << name;
    }
}

// What standard error writes into a pipe or a file: the line in the console's or the system's
// code page, each character it lacks one "?" (no look-alike), the text of the code page's own
// encoding elsewhere. Regression: with a default character, WideCharToMultiByte fails for UTF-8
// and UTF-7 on Windows (Wine takes one), so under the "Beta: Unicode UTF-8" option or chcp 65001
// every line, the start-up failure's included, came out empty.
struct CodePageCase {
    const char* name;
    unsigned codePage;
    const char* bytes; // nullptr: checked by reading the bytes back in the code page
};

TEST(Win32StandardError, ALineInEveryCodePageHasItsBytesAndAQuestionMarkForWhatItLacks) {
    // Ё ж, the euro, é, the minus sign (U+2212, which best-fit mapping would write as "-"), "5".
    const std::wstring text = L"\u0401\u0436 \u20AC \u00E9 \u22125\n";
    const CodePageCase cases[] = {
        {"UTF-8", CP_UTF8, "\xD0\x81\xD0\xB6 \xE2\x82\xAC \xC3\xA9 \xE2\x88\x92" "5\n"},
        {"UTF-7", CP_UTF7, nullptr},
        {"Cyrillic", 1251, "\xA8\xE6 \x88 ? ?5\n"},
        {"Western", 1252, "?? \x80 \xE9 ?5\n"},
        {"Russian console", 866, "\xF0\xA6 ? ? ?5\n"},
        {"US console", 437, "?? ? \x82 ?5\n"},
    };
    for (const CodePageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = os::BytesInCodePage(text, c.codePage);
        if (c.bytes != nullptr) {
            EXPECT_EQ(bytes, c.bytes);
            continue;
        }
        ASSERT_FALSE(bytes.empty());
        std::wstring back(text.size() * 2, L'\0');
        back.resize(static_cast<std::size_t>(MultiByteToWideChar(c.codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                                 back.data(), static_cast<int>(back.size()))));
        EXPECT_EQ(back, text);
    }
    // An unpaired surrogate is no character: U+FFFD in UTF-8.
    EXPECT_EQ(os::BytesInCodePage(L"a\xD800z", CP_UTF8), "a\xEF\xBF\xBDz");
}

TEST(Win32Fpu, ProgramsStartWithExtendedPrecisionRoundingToNearestAllMasked) {
    // One reading serves the three checks, each masking out its own field. A word of 0x027F would
    // fail just the first: 0x027F & 0x0300 is 0x0200, which is 53-bit precision.
    const std::uint16_t word = os::FpuControlWord();
    EXPECT_EQ(word & 0x0300, 0x0300) << std::hex << word << ": precision is not 64-bit";
    EXPECT_EQ(word & 0x0C00, 0x0000) << std::hex << word << ": rounding is not to nearest";
    EXPECT_EQ(word & 0x003F, 0x003F) << std::hex << word << ": an exception is unmasked";
}

// A value of the unit's extended type as its 80 bits (sign and exponent, mantissa).
std::pair<std::uint16_t, std::uint64_t> BitsOf(long double value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::pair<std::uint16_t, std::uint64_t> bits;
    std::memcpy(&bits.second, bytes, 8);
    std::memcpy(&bits.first, bytes + 8, 2);
    return bits;
}

// The extended value of a conversion as its 80 bits.
std::pair<std::uint16_t, std::uint64_t> ExtendedBitsOf(const char* text) {
    long double value = 0;
    if (!rtl::TextToFloat(text, value, '.')) return {};
    return BitsOf(value);
}

// 1 / 10 computed by the unit under the current control word, as its 80 bits.
std::pair<std::uint16_t, std::uint64_t> QuotientBits() {
    volatile long double one = 1;
    return BitsOf(one / 10);
}

struct StartWord {
    const char* name;
    std::uint16_t word;
};

TEST(Win32Fpu, PlatformWordFromAnyStartingWordGivesTheFullPrecisionAndNoTraps) {
    const StartWord starts[] = {
        {"Windows' default, 53-bit", 0x027F},
        {"24-bit, rounding toward zero", 0x0C7F},
        {"the platform's word with its exceptions unmasked", 0x1332},
    };
    // As the Linux build converts it; at 53-bit precision the quotient's last bits differ.
    const std::pair<std::uint16_t, std::uint64_t> tenth = {0x3FFB, 0xCCCCCCCCCCCCCCCDULL};
    // Each row ends with an overflow, whose flag stays set until it is cleared. The third row
    // unmasks overflow, so it relies on the clearing at the top of the loop.
    for (const StartWord& start : starts) {
        SCOPED_TRACE(start.name);
        // No flag may be pending when exceptions get unmasked, or the next instruction traps.
        std::feclearexcept(FE_ALL_EXCEPT);
        os::SetFpuControlWord(start.word);
        const auto before = QuotientBits();
        EXPECT_EQ(ExtendedBitsOf("0.1"), tenth) << "the conversion sets its own precision and rounding";
        os::SetPlatformFpuControlWord();
        const auto after = QuotientBits();
        // The mask keeps the precision, rounding and exception mask fields and drops the other
        // bits: 0x0300 for full precision plus 0x003F for all masked, with rounding bits of zero,
        // makes 0x033F.
        EXPECT_EQ(os::FpuControlWord() & 0x0F3F, 0x033F) << std::hex << os::FpuControlWord();
        EXPECT_EQ(after, tenth);
        // 0x1332 already has full precision (0x0300) and rounding to nearest, so its quotient is
        // right from the start; it differs only in its masks.
        if (start.word != 0x1332) {
            EXPECT_NE(before, tenth) << "the starting word did not change the arithmetic";
        }
        // Overflow in extended arithmetic gives infinity instead of a trap.
        volatile long double big = 1e4900L;
        // About 1e9800, far above the extended maximum of roughly 1.2e4932. Volatile again makes
        // the unit do it under the word just set.
        volatile long double product = big * big;
        EXPECT_TRUE(std::isinf(product));
    }
}

} // namespace
