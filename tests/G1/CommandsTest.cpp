#include "G1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"

using namespace chart;
using rtl::AnsiString;

namespace {

// The members the commands use, set up as the window sets them. The order the points are kept in
// is the series' own, from the description: MainForm checks it on the real form.
class Commands : public testing::Test {
protected:
    void SetUp() override {
        series1_.SeriesColor = clRed;
        series2_.SeriesColor = clGreen;
        form_.Edit1 = &edit1_;
        form_.Edit2 = &edit2_;
        form_.Series1 = &series1_;
        form_.Series2 = &series2_;
    }
    void Type(const char* x, const char* y) {
        edit1_.SetText(x);
        edit2_.SetText(y);
    }

    TForm1 form_;
    forms::TEdit edit1_, edit2_;
    TPointSeries series1_, series2_;
    const rtl::TFormatSettingsOverride decimalPoint_{'.'};
};

TEST_F(Commands, PlotAddsThePointWithTheCommandsLabelAndColour) {
    Type("2", "3");
    form_.Button1Click(nullptr);
    ASSERT_EQ(series1_.Count(), 1u);
    EXPECT_EQ(series1_.XValues[0], 2.0);
    EXPECT_EQ(series1_.YValues[0], 3.0);
    EXPECT_EQ(series1_.XLabel(0), "Button 1");
    EXPECT_EQ(series1_.ValueColor(0), clRed);
    EXPECT_EQ(series2_.Count(), 0u);

    Type(" -1.5e1 ", ".5");
    form_.Button2Click(nullptr);
    ASSERT_EQ(series2_.Count(), 1u);
    EXPECT_EQ(series2_.XValues[0], -15.0);
    EXPECT_EQ(series2_.YValues[0], 0.5);
    EXPECT_EQ(series2_.XLabel(0), "Button 2");
    EXPECT_EQ(series2_.ValueColor(0), clBlue) << "Series2's points are blue although the series is green";
    EXPECT_EQ(series2_.SeriesColor, clGreen);
    EXPECT_EQ(edit1_.Text(), " -1.5e1 ") << "the fields keep their texts";
}

struct Failure {
    const char* x;
    const char* y;
    const char* message;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << "x=\"" << c.x << "\" y=\"" << c.y << "\""; }

class CommandFailures : public Commands, public testing::WithParamInterface<Failure> {};

TEST_P(CommandFailures, ReportTheFirstBadFieldAndChangeNothing) {
    const auto& c = GetParam();
    Type("1", "1");
    form_.Button1Click(nullptr); // one point already there
    Type(c.x, c.y);
    for (auto click : {&TForm1::Button1Click, &TForm1::Button2Click}) {
        try {
            (form_.*click)(nullptr);
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& error) {
            EXPECT_EQ(error.Message().Bytes(), c.message);
        }
    }
    EXPECT_EQ(series1_.Count(), 1u);
    EXPECT_EQ(series2_.Count(), 0u);
    EXPECT_EQ(edit1_.Text().Bytes(), c.x);
    EXPECT_EQ(edit2_.Text().Bytes(), c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandFailures,
    testing::Values(Failure{"", "", "'' is not a valid floating point value"},
                    Failure{"abc", "def", "'abc' is not a valid floating point value"},
                    Failure{"1", "abc", "'abc' is not a valid floating point value"},
                    Failure{"\t12", "1", "'\t12' is not a valid floating point value"},
                    Failure{"1,000", "1", "'1,000' is not a valid floating point value"},
                    Failure{"1e309", "", "Floating point overflow"},
                    Failure{"1e500", "2", "Floating point overflow"},
                    Failure{"1", "-1e309", "Floating point overflow"},
                    Failure{"1e5000", "1", "'1e5000' is not a valid floating point value"},
                    Failure{"1e4933", "1", "'1e4933' is not a valid floating point value"}));

TEST_F(Commands, ErrorsHaveThePlatformsClasses) {
    Type("x", "1");
    EXPECT_THROW(form_.Button1Click(nullptr), rtl::EConvertError);
    Type("1e309", "1");
    EXPECT_THROW(form_.Button1Click(nullptr), rtl::EOverflow);
}

TEST_F(Commands, TinyValuesBecomeZeroKeepingTheSign) {
    Type("1e-400", "-1e-400");
    form_.Button1Click(nullptr);
    ASSERT_EQ(series1_.Count(), 1u);
    EXPECT_EQ(series1_.XValues[0], 0.0);
    EXPECT_FALSE(std::signbit(series1_.XValues[0]));
    EXPECT_TRUE(std::signbit(series1_.YValues[0]));
}

TEST_F(Commands, TheSeparatorInEffectDecides) {
    const rtl::TFormatSettingsOverride comma(',');
    Type("1,5", "2");
    form_.Button1Click(nullptr);
    ASSERT_EQ(series1_.Count(), 1u);
    EXPECT_EQ(series1_.XValues[0], 1.5);
    Type("1.5", "2");
    EXPECT_THROW(form_.Button1Click(nullptr), rtl::EConvertError);
}

TEST_F(Commands, ClearEmptiesBothSeriesAndReadsNoField) {
    Type("1", "2");
    form_.Button1Click(nullptr);
    form_.Button2Click(nullptr);
    Type("not read", "either");
    form_.Button3Click(nullptr);
    EXPECT_EQ(series1_.Count(), 0u);
    EXPECT_EQ(series2_.Count(), 0u);
    EXPECT_NO_THROW(form_.Button3Click(nullptr)) << "clearing empty series reports nothing";
    EXPECT_EQ(series1_.Count(), 0u);
}

} // namespace
