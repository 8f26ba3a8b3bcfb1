#!/usr/bin/env bash
# Builds the Google Benchmark programs in an optimised build of their own and runs
# them: number texts, parsing, a full Solve and the solution drawing. Not part of the
# tests; extra arguments go to the benchmark programs (e.g. --benchmark_filter=Solve).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BENCH_BUILD:-$top/build-bench}
source "$top/scripts/deps.sh"
quorvel_packages+=(libbenchmark-dev)
quorvel_install_missing
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCHMARKS=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core bench_plot
"$build/bench/bench_core" "$@"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_plot" "$@"
