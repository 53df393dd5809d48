// The conversion filter, run as a program on prepared input.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct ToolRun {
    std::string output;
    int status;
};

ToolRun RunTool(const std::string& input, const std::string& arguments) {
    // CTest runs the cases as parallel processes: each needs a file of its own.
    const std::string inputPath =
        testing::TempDir() + "tofloat-input-" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command = std::string("'") + TOFLOAT_PATH + "' " + arguments + " < '" + inputPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    return {output, pclose(pipe)};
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

} // namespace
