#pragma once
// A console reporter that also prints, after the usual table, the ratio of the times of
// named pairs of benchmarks ("how many times faster"), with the target each ratio is
// meant to reach. With --benchmark_repetitions the medians are compared.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quorvel::bench {

struct RatioPair {
    std::string label;
    std::string slower;   // the benchmark expected to take longer
    std::string faster;
    double target = 1;    // slower / faster should reach this
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs);
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<RatioPair> pairs_;
    std::map<std::string, double> times_;   // run name -> real time per iteration, ns
};

// Initializes Google Benchmark with the command line, runs the benchmarks with a
// RatioReporter over `pairs`, and returns the process exit code.
int RunWithRatios(int argc, char **argv, std::vector<RatioPair> pairs);

} // namespace quorvel::bench
