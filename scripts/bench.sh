#!/usr/bin/env bash
# Builds the Google Benchmark programs in an optimised build of their own and runs
# them: number texts against snprintf and the former formatter, parsing, a full Solve,
# the whole Solve path against GLPK, a store of 10,000 exercises and the solution
# drawing; then compares the number texts with the reference formatter on a million
# values of each family (QUORVEL_FORMAT_CHECK_COUNT sets how many). Not part of the
# tests; extra arguments go to the benchmark programs (e.g. --benchmark_filter=Solve).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BENCH_BUILD:-$top/build-bench}
source "$top/scripts/deps.sh"
quorvel_packages+=(libbenchmark-dev libglpk-dev)
quorvel_install_missing
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCHMARKS=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core bench_glpk bench_store bench_plot format_check
# Runs of a few seconds; the GLPK comparison is interleaved and repeated, and its
# ratios are taken between medians, so that a busy machine slows both sides alike.
"$build/bench/bench_core" --benchmark_min_time=0.2 "$@"
"$build/bench/bench_glpk" --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true "$@"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_store" --benchmark_min_time=0.2 "$@"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_plot" --benchmark_min_time=0.2 "$@"
"$build/bench/format_check" "${QUORVEL_FORMAT_CHECK_COUNT:-1000000}"
