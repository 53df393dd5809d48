// The conversion filter, run as a program on prepared input.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace {

struct ToolRun {
    std::string output;
    int status;
};

ToolRun RunTool(const std::string& input, const std::string& arguments) {
    // Each run has its own input file: CTest runs the cases in parallel.
    std::string inputPath = testing::TempDir() + "tofloat-input-XXXXXX";
    const int fd = mkstemp(inputPath.data());
    if (fd < 0) return {"", -1};
    close(fd);
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command = std::string("'") + TOFLOAT_PATH + "' " + arguments + " < '" + inputPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    const int status = pclose(pipe);
    std::remove(inputPath.c_str());
    return {output, status};
}

TEST(ToFloatTool, OneResultLinePerInputLine) {
    const ToolRun run = RunTool("1.5\n-.\nabc\n1e309\n\n12\r\n  7  \n1e-400", "--decimal .");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "ok 0x1.8p+0\n"
              "ok -0x0p+0\n"
              "EConvertError 'abc' is not a valid floating point value\n"
              "EOverflow Floating point overflow\n"
              "EConvertError '' is not a valid floating point value\n"
              "EConvertError '12\r' is not a valid floating point value\n"
              "ok 0x1.cp+2\n"
              "ok 0x0p+0\n");
}

TEST(ToFloatTool, DecimalOptionSetsTheSeparator) {
    EXPECT_EQ(RunTool("1,5\n1.5\n", "--decimal ,").output,
              "ok 0x1.8p+0\nEConvertError '1.5' is not a valid floating point value\n");
}

TEST(ToFloatTool, LinesLongerThanItsReadBuffer) {
    const std::string longLine = std::string(200000, ' ') + "1.5" + std::string(100000, ' ');
    EXPECT_EQ(RunTool(longLine + "\n2\n", "--decimal .").output, "ok 0x1.8p+0\nok 0x1p+1\n");
}

TEST(ToFloatTool, RejectsBadOptions) {
    EXPECT_NE(RunTool("", "--decimal").status, 0);
    EXPECT_NE(RunTool("", "--decimal ab").status, 0);
    EXPECT_NE(RunTool("", "--what").status, 0);
    EXPECT_EQ(RunTool("", "--decimal .").output, "");
}

// An example of the manual page: the text, with the decimal separator it is read with, and what
// the page says becomes of it.
struct PageExample {
    std::string Text;
    char Separator;
    std::string Outcome; // "is 1000" or "is reported: <the message box's text>"
    int Line;
};

// The page's text with its escapes read, or an error for an escape this reading does not know
// (so that the page holds no example the test reads otherwise than man shows it).
bool Unescape(const std::string& roff, std::string& text) {
    static const std::map<std::string, std::string> escapes = {{"\\-", "-"}, {"\\(aq", "'"}, {"\\&", ""}, {"\\e", "\\"}};
    text.clear();
    for (std::size_t i = 0; i < roff.size();) {
        if (roff[i] != '\\') {
            text += roff[i++];
            continue;
        }
        bool known = false;
        for (const auto& [escape, meaning] : escapes) {
            if (roff.compare(i, escape.size(), escape) == 0) {
                text += meaning;
                i += escape.size();
                known = true;
                break;
            }
        }
        if (!known) return false;
    }
    return true;
}

// The examples of the page's sections NUMBERS and DECIMAL SEPARATOR: every tagged paragraph
// there (".TP", then ".B text", then the outcome). A comment line saying that the examples that
// follow are read with "c" as the decimal separator changes the separator; it is the full stop
// at first.
std::vector<PageExample> ReadExamples(const std::string& path) {
    std::ifstream page(path);
    EXPECT_TRUE(page) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(page, line);) lines.push_back(line);
    const std::regex separatorComment(R"re(^\.\\" The examples that follow are read with "(.)" as the decimal separator\.$)re");
    const std::regex tag(R"(^\.B (.+)$)");
    std::vector<PageExample> examples;
    bool inSection = false;
    char separator = '.';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch match;
        if (line.rfind(".SH ", 0) == 0) inSection = line == ".SH NUMBERS" || line == ".SH \"DECIMAL SEPARATOR\"";
        if (!inSection) continue;
        if (std::regex_match(line, match, separatorComment)) separator = match[1].str()[0];
        if (line.rfind(".TP", 0) != 0) continue;
        std::string text;
        std::string outcome;
        const bool tagged = i + 2 < lines.size() && std::regex_match(lines[i + 1], match, tag);
        const bool read = tagged && Unescape(match[1].str(), text) && Unescape(lines[i + 2], outcome);
        EXPECT_TRUE(read && outcome.rfind("is ", 0) == 0)
            << "line " << i + 1 << " of the page: a tagged paragraph that is not an example the test can read";
        if (read) examples.push_back({text, separator, outcome, static_cast<int>(i + 2)});
    }
    return examples;
}

// The message box's text for a message (the full stop appended after a letter, as the error
// display does).
std::string BoxText(const std::string& message) {
    return !message.empty() && message.back() > '.' ? message + "." : message;
}

// Every example the manual page gives, with the outcome it states, through the conversion: the
// page cannot say other than what the program does.
TEST(ToFloatTool, TheManualPagesExamplesAreWhatTheConversionDoes) {
    const std::vector<PageExample> examples = ReadExamples(PLOT_MANUAL_PAGE);
    ASSERT_GE(examples.size(), 20u) << "the page's examples were not found";
    for (const char separator : {'.', ','}) {
        std::string input;
        std::vector<const PageExample*> run;
        for (const PageExample& example : examples) {
            if (example.Separator != separator) continue;
            input += example.Text + "\n";
            run.push_back(&example);
        }
        ASSERT_FALSE(run.empty()) << "no example with the decimal separator " << separator;
        const ToolRun tool = RunTool(input, std::string("--decimal ") + separator);
        ASSERT_EQ(tool.status, 0);
        std::istringstream results(tool.output);
        for (const PageExample* example : run) {
            SCOPED_TRACE(testing::Message() << "line " << example->Line << " of the page: " << example->Text << " "
                                            << example->Outcome);
            std::string result;
            ASSERT_TRUE(std::getline(results, result));
            const std::string kind = result.substr(0, result.find(' '));
            const std::string rest = result.substr(kind.size() + 1);
            const std::string reported = "is reported: ";
            if (example->Outcome.rfind(reported, 0) == 0) {
                EXPECT_TRUE(kind == "EConvertError" || kind == "EOverflow") << result;
                EXPECT_EQ(BoxText(rest), example->Outcome.substr(reported.size()));
                continue;
            }
            // "is N": the double the tool gives is N's, or its neighbour (the conversion's last
            // bit may differ from a correctly rounded one).
            ASSERT_EQ(kind, "ok") << result;
            const std::string number = example->Outcome.substr(3);
            char* end = nullptr;
            const double expected = std::strtod(number.c_str(), &end);
            ASSERT_EQ(*end, '\0') << "the page's outcome is not a number: " << number;
            const double got = std::strtod(rest.c_str(), nullptr);
            EXPECT_TRUE(got == expected || got == std::nextafter(expected, 0.0) || got == std::nextafter(expected, 2 * expected))
                << result;
        }
    }
}

} // namespace
