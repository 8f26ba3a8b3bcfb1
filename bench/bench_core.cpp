// How long the work behind one Solve takes: number texts (against snprintf("%.17g")
// and against the former exact-print formatter), the parser, and the whole vertex
// search with the result list for a full table of ten constraints.

#include "ratioreporter.h"
#include "referenceformat.h"

#include "format/numberformat.h"
#include "model/editing.h"
#include "model/parser.h"
#include "solver/optimum.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace quorvel;
using reference::SampleFamily;

namespace {

// A fixed set of values: what people type and what Solve computes (short decimals),
// and doubles of every magnitude (bit patterns), half and half.
const std::vector<double> &MixedValues()
{
    static const std::vector<double> values = [] {
        std::vector<double> mixed = reference::SampleValues(SampleFamily::ShortDecimals, 512, 1);
        const std::vector<double> any = reference::SampleValues(SampleFamily::BitPatterns, 512, 2);
        mixed.insert(mixed.end(), any.begin(), any.end());
        return mixed;
    }();
    return values;
}

template <typename Format>
void FormatEach(benchmark::State &state, const std::vector<double> &values, Format format)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(values[i]));
        if (++i == values.size())
            i = 0;
    }
}

void BM_FormatReal(benchmark::State &state)
{
    FormatEach(state, MixedValues(), [](double v) { return FormatReal(v, 3); });
}
BENCHMARK(BM_FormatReal);

void BM_FormatRealRounded(benchmark::State &state)
{
    FormatEach(state, MixedValues(), [](double v) { return FormatRealRounded(v, 6); });
}
BENCHMARK(BM_FormatRealRounded);

void BM_Snprintf17g(benchmark::State &state)
{
    FormatEach(state, MixedValues(), [](double v) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%.17g", v);
        return std::string(text, static_cast<std::size_t>(length));
    });
}
BENCHMARK(BM_Snprintf17g);

void BM_ReferenceFormatReal(benchmark::State &state)
{
    FormatEach(state, MixedValues(), [](double v) { return reference::FormatReal(v, 3); });
}
BENCHMARK(BM_ReferenceFormatReal);

// The slowest kinds of value one by one: each family on its own, so that no family's
// time hides in an average.
void BM_FormatRealFamily(benchmark::State &state)
{
    const auto family = static_cast<SampleFamily>(state.range(0));
    const std::vector<double> values = reference::SampleValues(family, 1024, 3);
    state.SetLabel(reference::SampleFamilyName(family));
    FormatEach(state, values, [](double v) { return FormatReal(v, 3); });
}
BENCHMARK(BM_FormatRealFamily)->DenseRange(0, static_cast<int>(SampleFamily::Limits));

// 7.5 was the slow case of the exact print (hundreds of digits), 11 the fast one.
void BM_FormatRealSevenAndAHalf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatReal(7.5, 3));
}
BENCHMARK(BM_FormatRealSevenAndAHalf);

void BM_ReferenceFormatRealSevenAndAHalf(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::FormatReal(7.5, 3));
}
BENCHMARK(BM_ReferenceFormatRealSevenAndAHalf);

void BM_ParseConstraintText(benchmark::State &state)
{
    ConstraintRecord record;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseConstraintText("0.25x-3.5y>=-12.75", record));
}
BENCHMARK(BM_ParseConstraintText);

void BM_SolveTenConstraints(benchmark::State &state)
{
    ProblemState problem = NewProblemState();
    const char *texts[] = {"x+y<=10", "x-y<=4", "-x+y<=6", "2x+y<=16", "x+3y<=24", "y<=7", "x<=8", "x+y>=1"};
    for (const char *text : texts)
        StoreConstraintText(problem, text, 0);
    PlotWindow window;
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveProblem(problem, window, "3", "2", true));
}
BENCHMARK(BM_SolveTenConstraints);

} // namespace

int main(int argc, char **argv)
{
    return bench::RunWithRatios(argc, argv,
                                {{"snprintf %.17g / FormatReal", "BM_Snprintf17g", "BM_FormatReal", 1},
                                 {"snprintf %.17g / FormatRealRounded", "BM_Snprintf17g", "BM_FormatRealRounded", 1},
                                 {"former formatter / FormatReal", "BM_ReferenceFormatReal", "BM_FormatReal", 1},
                                 {"former / new, 7.5", "BM_ReferenceFormatRealSevenAndAHalf",
                                  "BM_FormatRealSevenAndAHalf", 1}});
}
