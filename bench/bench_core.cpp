// How long the work behind one Solve takes: number texts, the parser, and the whole
// vertex search with the result list for a full table of ten constraints.

#include "format/numberformat.h"
#include "model/editing.h"
#include "model/parser.h"
#include "solver/optimum.h"

#include <benchmark/benchmark.h>

using namespace quorvel;

static void BM_FormatReal(benchmark::State &state)
{
    double value = 0.0123;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatReal(value, 3));
        value += 1.37;
    }
}
BENCHMARK(BM_FormatReal);

static void BM_ParseConstraintText(benchmark::State &state)
{
    ConstraintRecord record;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseConstraintText("0.25x-3.5y>=-12.75", record));
}
BENCHMARK(BM_ParseConstraintText);

static void BM_SolveTenConstraints(benchmark::State &state)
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
