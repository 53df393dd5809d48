// The conversion against std::strtod and std::from_chars on the same short texts. The
// references get each text as they can read it: the separator as ".", without the spaces that
// from_chars does not skip.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#include "rtl/TextToFloat.h"

namespace {

struct Text {
    const char* ours;     // as typed, with the separator in effect
    char separator;
    const char* dotted;   // the same number for the references
};

constexpr std::array<Text, 4> Texts = {{
    {"12.5", '.', "12.5"},
    {"-3.25e10", '.', "-3.25e10"},
    {"  7  ", '.', "7"},
    {"0,001", ',', "0.001"},
}};

void Ours(benchmark::State& state) {
    const Text& text = Texts[static_cast<std::size_t>(state.range(0))];
    const std::string_view view(text.ours);
    for (auto _ : state) {
        long double value;
        benchmark::DoNotOptimize(rtl::TextToFloat(view, value, text.separator));
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(text.ours);
}

void Strtod(benchmark::State& state) {
    const Text& text = Texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        char* end;
        benchmark::DoNotOptimize(std::strtod(text.dotted, &end));
        benchmark::DoNotOptimize(end);
    }
    state.SetLabel(text.ours);
}

void FromChars(benchmark::State& state) {
    const Text& text = Texts[static_cast<std::size_t>(state.range(0))];
    const std::string_view view(text.dotted);
    for (auto _ : state) {
        double value;
        benchmark::DoNotOptimize(std::from_chars(view.data(), view.data() + view.size(), value));
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(text.ours);
}

BENCHMARK(Ours)->DenseRange(0, 3);
BENCHMARK(Strtod)->DenseRange(0, 3);
BENCHMARK(FromChars)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
