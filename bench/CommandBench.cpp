// The plot command's whole path, as a click runs it: reading both fields, converting and
// rounding their texts, adding the point to the series; and for a text that is not a number,
// the conversion's error raised and caught where the application's error display would take
// it. The series is emptied every so often, as the clear command does, so that the heap stays
// small.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "G1.h"
#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"

namespace {

struct TCommandBench {
    const rtl::TFormatSettingsOverride decimalPoint{'.'};
    TForm1 form;
    forms::TEdit edit1;
    forms::TEdit edit2;
    chart::TPointSeries series1;
    chart::TPointSeries series2;

    TCommandBench(const char* x, const char* y) {
        series1.XValues.Order = chart::loAscending;
        series2.XValues.Order = chart::loAscending;
        form.Edit1 = &edit1;
        form.Edit2 = &edit2;
        form.Series1 = &series1;
        form.Series2 = &series2;
        edit1.SetText(x);
        edit2.SetText(y);
    }
};

void PlotGoodText(benchmark::State& state) {
    TCommandBench bench("12.5", "-3.25e10");
    std::uint32_t clicks = 0;
    for (auto _ : state) {
        bench.form.Button1Click(nullptr);
        if (++clicks % 65536 == 0) bench.form.Button3Click(nullptr);
    }
    benchmark::DoNotOptimize(bench.series1.Count());
}
BENCHMARK(PlotGoodText);

void PlotBadText(benchmark::State& state) {
    TCommandBench bench("12,5x", "1");
    std::int64_t errors = 0;
    for (auto _ : state) {
        try {
            bench.form.Button1Click(nullptr);
        } catch (const rtl::Exception&) {
            ++errors;
        }
    }
    if (errors != state.iterations() || bench.series1.Count() != 0) state.SkipWithError("the bad text was plotted");
}
BENCHMARK(PlotBadText);

} // namespace

BENCHMARK_MAIN();
