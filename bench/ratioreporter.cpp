/*
 * Collects each benchmark's real time per iteration and, after Google Benchmark's console table,
 * prints how many times slower one named benchmark is than another, checked against a target.
 * ReportRuns first passes runs to the console reporter, then records nanoseconds by run name in
 * times_. Finalize reads times_ once every run has been reported, so the ratios appear only after
 * the whole table. RunWithRatios initializes the library, runs the benchmarks through this
 * reporter and shuts the library down.
 */
#include "ratioreporter.h"

#include <cstdio>
#include <utility>

namespace quorvel::bench {

RatioReporter::RatioReporter(std::vector<RatioPair> pairs)
    : pairs_(std::move(pairs))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    // Runs that failed are never stored, so a pair that names one is left out of the ratio table.
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        // A plain run stands for itself until a median of repetitions replaces it.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Iteration || median) {
            // Converts to nanoseconds through the unit multipliers: a time of 2.5 in milliseconds
            // gives 2.5 × 1e9 / 1e3 = 2,500,000 ns.
            const double nanoseconds = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
                                       / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The first iteration run under a name is kept, and later ones are ignored; a median
            // always overwrites it.
            if (median || !times_.count(run.run_name.str()))
                times_[run.run_name.str()] = nanoseconds;
        }
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    bool header = false;
    // Pairs are printed in the order given; a pair missing either time is skipped without a
    // message.
    for (const RatioPair &pair : pairs_) {
        const auto slower = times_.find(pair.slower);
        const auto faster = times_.find(pair.faster);
        if (slower == times_.end() || faster == times_.end())
            continue;
        // The header is printed once, and only if at least one pair has both times.
        if (!header) {
            std::printf("\n%-44s %12s %12s %8s %8s\n", "ratio", "slower ns", "faster ns", "ratio", "target");
            header = true;
        }
        // For example, 1200 ns over 300 ns is 4.00x, which reaches a target of 3.
        const double ratio = slower->second / faster->second;
        std::printf("%-44s %12.1f %12.1f %7.2fx %7.1fx %s\n", pair.label.c_str(), slower->second, faster->second, ratio,
                    pair.target, ratio >= pair.target ? "reached" : "NOT REACHED");
    }
    std::fflush(stdout);
}

int RunWithRatios(int argc, char **argv, std::vector<RatioPair> pairs)
{
    benchmark::Initialize(&argc, argv);
    // Stops with exit code 1 before any benchmark runs if arguments are left that the library did
    // not take.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace quorvel::bench
