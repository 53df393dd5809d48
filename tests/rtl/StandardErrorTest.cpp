/*
 * Runs WriteErrorLine in a forked child and compares the bytes that arrive on its standard error
 * with those expected for a locale. The child sets LC_ALL and LOCPATH for itself, so the
 * environment of the test process stays as it was. A table covers locales given by name alone. The
 * KOI8-R test takes its locale's name and folder from TCompiledLocale and is skipped when that
 * locale is not available.
 */
#include "rtl/StandardError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "CompiledLocale.h"

using namespace rtl;

namespace {

// What WriteErrorLine writes for text, read from the standard error of a child process whose
// environment names the locale in LC_ALL (and a folder of compiled locales in LOCPATH, if given).
std::string ErrorLineWith(const AnsiString& text, const char* locale, const std::string& locpath = "") {
    int fds[2];
    if (pipe(fds) != 0) return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        if (!locpath.empty()) setenv("LOCPATH", locpath.c_str(), 1);
        setenv("LC_ALL", locale, 1);
        WriteErrorLine(text);
        // _exit skips the exit handlers and the stdio buffers copied from the test process, whose
        // pending output would otherwise be written a second time.
        _exit(0);
    }
    // The parent's own write end must be closed before reading: read reports the end only once no
    // write end is open, so the loop below would otherwise wait forever.
    close(fds[1]);
    std::string written;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = 0;
    // A failed fork is tested first, because waitpid with -1 would wait for any child. A signal or
    // a non-zero exit status also gives the marker text, which matches no expected line.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "<child failed>";
    }
    return written;
}

struct ErrorLineCase {
    const char* name;
    const char* locale;
    const char* text;    // Windows-1251
    const char* written; // in the locale's encoding
};

void PrintTo(const ErrorLineCase& c, std::ostream* os) { *os << c.name << " in " << c.locale; }

class WriteErrorLineIn : public testing::TestWithParam<ErrorLineCase> {};

TEST_P(WriteErrorLineIn, WritesTheTextInTheLocalesEncoding) {
    const auto& c = GetParam();
    EXPECT_EQ(ErrorLineWith(c.text, c.locale), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteErrorLineIn,
    testing::Values(
        ErrorLineCase{"utf8_cyrillic", "C.UTF-8", "'\xCF\xF0\xE8\xEC\xE5\xF0' is not a valid floating point value",
                      "'Пример' is not a valid floating point value\n"},
        ErrorLineCase{"utf8_symbols", "C.UTF-8", "\xAB\x88\xBB \xB9\x31", "«€» №1\n"},
        ErrorLineCase{"utf8_unassigned_byte", "C.UTF-8", "a\x98z", "a\xEF\xBF\xBDz\n"},
        ErrorLineCase{"utf8_text_is_no_format", "C.UTF-8", "%s%n%d 100%", "%s%n%d 100%\n"},
        ErrorLineCase{"ascii_cyrillic_marked", "C", "'\xE0\xE1\xE2' is not a valid floating point value",
                      "'\?\?\?' is not a valid floating point value\n"},
        ErrorLineCase{"ascii_plain_text_kept", "POSIX", "Floating point overflow", "Floating point overflow\n"},
        ErrorLineCase{"missing_locale_as_ascii", "xx_NOWHERE.UTF-8", "\xC0-1", "?-1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteErrorLine, EightBitLocaleGetsItsOwnBytesAndMarksWhatItLacks) {
    const TCompiledLocale koi8("ru_RU", "KOI8-R");
    if (!koi8.Available()) GTEST_SKIP() << "localedef or the ru_RU sources are not installed";
    // Пример in KOI8-R; the euro sign is not in it.
    EXPECT_EQ(ErrorLineWith("\xCF\xF0\xE8\xEC\xE5\xF0 \x88", koi8.Name().c_str(), koi8.Folder()),
              "\xF0\xD2\xC9\xCD\xC5\xD2 ?\n");
}

} // namespace
