#!/usr/bin/env bash
# Whole processes, timed from outside: quorvel-solve against glpsol --lp on the same
# ten-constraint problem, and the dialog's start-up (bench/startup_probe) with an empty
# store and with a store of 10,000 exercises. The runs are interleaved (RUNS of each,
# 41 unless set), the medians and their ratios printed; peak memory comes from
# /usr/bin/time -v. Not part of the tests.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BENCH_BUILD:-$top/build-bench}
runs=${RUNS:-41}
source "$top/scripts/deps.sh"
quorvel_packages+=(libbenchmark-dev libglpk-dev glpk-utils time bc)
quorvel_install_missing
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCHMARKS=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel-solve startup_probe make_store > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
solve=$build/apps/quorvel-solve/quorvel-solve
probe=$build/bench/startup_probe

# The problem of bench_glpk's "10 constraints closed": x>=0, y>=0 and eight more,
# Z = 3x + 2y, as quorvel-solve's arguments and as an LP file for glpsol.
constraints=("x+y<=10" "x-y<=4" "-x+y<=6" "2x+y<=16" "x+3y<=24" "y<=7" "x<=8" "x+y>=1")
cat > "$work/problem.lp" <<'LP'
Maximize
 z: 3 x + 2 y
Subject To
 c1: x + y <= 10
 c2: x - y <= 4
 c3: - x + y <= 6
 c4: 2 x + y <= 16
 c5: x + 3 y <= 24
 c6: y <= 7
 c7: x <= 8
 c8: x + y >= 1
End
LP

mkdir -p "$work/empty" "$work/full"
"$build/bench/make_store" "$work/full/Quorvel.exc" 10000

# Milliseconds one run of the command takes, from the shell's microsecond clock.
elapsed() {
  local start=$EPOCHREALTIME
  "$@" > /dev/null 2>&1
  local end=$EPOCHREALTIME
  echo "scale=3; (${end/./} - ${start/./}) / 1000" | bc
}
# Peak resident memory of one run, in kB.
peak() {
  /usr/bin/time -v "$@" 2>&1 > /dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
}
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
run_quorvel() { "$solve" -A 3 -B 2 "${constraints[@]}"; }
run_glpsol() { glpsol --lp "$work/problem.lp"; }
run_empty() { (cd "$work/empty" && QT_QPA_PLATFORM=offscreen "$probe"); }
run_full() { (cd "$work/full" && QT_QPA_PLATFORM=offscreen "$probe"); }

declare -A times memory
for name in quorvel glpsol empty full; do
  "run_$name" > /dev/null 2>&1   # warm the page cache
  times[$name]=""
  memory[$name]=""
done
for ((i = 0; i < runs; i++)); do
  for name in quorvel glpsol empty full; do
    times[$name]+="$(elapsed "run_$name")"$'\n'
  done
done
for ((i = 0; i < 5; i++)); do
  memory[quorvel]+="$(peak "$solve" -A 3 -B 2 "${constraints[@]}")"$'\n'
  memory[glpsol]+="$(peak glpsol --lp "$work/problem.lp")"$'\n'
  memory[empty]+="$(cd "$work/empty" && QT_QPA_PLATFORM=offscreen peak "$probe")"$'\n'
  memory[full]+="$(cd "$work/full" && QT_QPA_PLATFORM=offscreen peak "$probe")"$'\n'
done

declare -A t m
for name in quorvel glpsol empty full; do
  t[$name]=$(printf '%s' "${times[$name]}" | median)
  m[$name]=$(printf '%s' "${memory[$name]}" | median)
done
ratio() { echo "scale=2; $1 / $2" | bc; }
printf '%-40s %10s %10s\n' "process ($runs interleaved runs, medians)" "ms" "peak kB"
printf '%-40s %10s %10s\n' "quorvel-solve, 10 constraints" "${t[quorvel]}" "${m[quorvel]}"
printf '%-40s %10s %10s\n' "glpsol --lp, the same problem" "${t[glpsol]}" "${m[glpsol]}"
printf '%-40s %10s %10s\n' "dialog start-up, empty store" "${t[empty]}" "${m[empty]}"
printf '%-40s %10s %10s\n' "dialog start-up, 10,000 exercises" "${t[full]}" "${m[full]}"
echo
printf '%-52s %8s %8s\n' "ratio" "value" "target"
printf '%-52s %8s %8s\n' "quorvel-solve / glpsol, time" "$(ratio "${t[quorvel]}" "${t[glpsol]}")" "<= 1.5"
printf '%-52s %8s %8s\n' "quorvel-solve / glpsol, peak memory" "$(ratio "${m[quorvel]}" "${m[glpsol]}")" "<= 1.5"
printf '%-52s %8s %8s\n' "start-up with 10,000 exercises / empty store" "$(ratio "${t[full]}" "${t[empty]}")" "<= 1.3"
