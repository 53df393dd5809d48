// A form of its own with a chart, in a program that has no other form: the chart's classes are
// there for its description without any other form having been built first.

#include <gtest/gtest.h>

#include <memory>

#include "chart/model/TChart.h"
#include "chart/model/TPointSeries.h"
#include "reader/CreateForm.h"
#include "reader/TFormBindings.h"

namespace {

class TChartForm : public forms::TForm {
public:
    using forms::TForm::TForm;
    chart::TChart* Chart = nullptr;
    chart::TPointSeries* Points = nullptr;
};

} // namespace

template <>
const reader::TFormBindings& reader::BindingsOf<TChartForm>() {
    static const reader::TFormBindings members = reader::TFormBindingsBuilder<TChartForm>("TChartForm")
                                                   .Field("Chart", &TChartForm::Chart)
                                                   .Field("Points", &TChartForm::Points);
    return members;
}

namespace {

TEST(ChartForm, IsReadWithoutAnyOtherFormBuiltFirst) {
    const char* description = "object ChartForm: TChartForm\n"
                              "  object Chart: TChart\n"
                              "    Width = 300\n"
                              "    object Points: TPointSeries\n"
                              "      SeriesColor = clRed\n"
                              "    end\n"
                              "  end\n"
                              "end\n";
    std::unique_ptr<TChartForm> form(reader::CreateFormFrom<TChartForm>(nullptr, description));
    EXPECT_EQ(form->Chart->Width(), 300);
    ASSERT_EQ(form->Chart->SeriesList().size(), 1u);
    EXPECT_EQ(form->Chart->SeriesList()[0], form->Points);
    EXPECT_EQ(form->Points->SeriesColor, chart::clRed);
}

} // namespace
