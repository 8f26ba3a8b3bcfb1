#!/usr/bin/env bash
# Random use of the dialog: the sanitizer build of Quorvel runs under Xvfb in a working
# folder with the starter collection, and random clicks, keys, wheel turns and menu
# choices are played on it in sequences. Message boxes are answered by the random
# Enter and Escape presses; when a sequence ends the program (Escape), it is started
# again. After every run the exercise store must open with every record whole, and the
# program must have ended with status 0 and no sanitizer report.
#
#   bash scripts/monkey.sh [SEQUENCES] [ACTIONS_PER_SEQUENCE]   (default 1000 and 25)
#
# QUORVEL_BUILD (default build-asan) names the build folder; it is configured with
# -DQUORVEL_SANITIZE=ON and built when missing. QUORVEL_MONKEY_SEED fixes the random
# sequence. Not part of the tests: it needs minutes, Xvfb and xdotool.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sequences=${1:-1000}
actions=${2:-25}
build=${QUORVEL_BUILD:-$top/build-asan}
seed=${QUORVEL_MONKEY_SEED:-$RANDOM}

source "$top/scripts/deps.sh"
quorvel_packages+=(xvfb xdotool x11-utils)
quorvel_install_missing
if [ ! -x "$build/apps/quorvel/quorvel" ]; then
  quorvel_build "$top" "$build" -DQUORVEL_SANITIZE=ON
fi

if [ -z "${QUORVEL_MONKEY_INNER:-}" ]; then
  # Run again inside a virtual X server of our own.
  export QUORVEL_MONKEY_INNER=1 QUORVEL_BUILD="$build" QUORVEL_MONKEY_SEED="$seed"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$sequences" "$actions"
fi

RANDOM=$seed
work=$(mktemp -d)
logs=$work/logs
mkdir -p "$logs"
cp "$build/collection/Quorvel.exc" "$work/"
mkdir -p "$work/Prbls"
cp "$build/collection/Prbls/"*.enu "$work/Prbls/"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87
echo "monkey: seed $seed, $sequences sequences of $actions actions, working folder $work"

pid=
run=0
start_program() {
  run=$((run + 1))
  (cd "$work" && exec "$build/apps/quorvel/quorvel") > "$logs/run$run.log" 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name Quorvel 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "monkey: the dialog did not appear (run $run)" >&2
    cat "$logs/run$run.log" >&2
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top_=$Y width=$WIDTH height=$HEIGHT
}

# The store must open with every record whole: a size of whole records, listed.
check_store() {
  local size
  size=$(stat -c %s "$work/Quorvel.exc")
  if [ $((size % 315)) -ne 0 ]; then
    echo "monkey: Quorvel.exc holds $size bytes, not whole records (run $run)" >&2
    exit 1
  fi
  if ! "$build/apps/quorvel-solve/quorvel-solve" --store "$work/Quorvel.exc" --list > /dev/null 2> "$logs/list.err"; then
    echo "monkey: the store does not list (run $run)" >&2
    cat "$logs/list.err" >&2
    exit 1
  fi
}

# Waits for the program to end and judges the run.
finish_run() {
  local status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ] || grep -qE "AddressSanitizer|runtime error|LeakSanitizer" "$logs/run$run.log"; then
    echo "monkey: run $run ended with status $status" >&2
    cat "$logs/run$run.log" >&2
    exit 1
  fi
  check_store
  pid=
}

texts=("x<=4" "y<=3" "x+y>=2" "2x+3y<=12" "y+x<=3" "x+y<4" "x=" "0,5x+y<=2" "1" "-2" "Farm" "7" "abc" "1E300")
keys=(Return Escape Tab shift+Tab Up Down Left Right BackSpace Delete space ctrl+plus ctrl+minus alt+e alt+t alt+i F9 F)

# Keys go to the program's newest window (a message box over the dialog, the About
# box, a file dialog), never to another program such as the tools editor.
focus_program() {
  local active newest
  active=$(xdotool getactivewindow 2> /dev/null || true)
  if [ -n "$active" ] && [ "$(xdotool getwindowpid "$active" 2> /dev/null || true)" = "$pid" ]; then
    return 0
  fi
  newest=$(xdotool search --pid "$pid" --onlyvisible "" 2> /dev/null | tail -1 || true)
  xdotool windowactivate --sync "${newest:-$window}" 2> /dev/null || true
}

random_action() {
  local x=$((left + RANDOM % width)) y=$((top_ + RANDOM % height))
  case $((RANDOM % 10)) in
  0 | 1 | 2) xdotool mousemove "$x" "$y" click 1 ;;
  3) xdotool mousemove "$x" "$y" click $((4 + RANDOM % 2)) ;;
  4) xdotool mousemove "$x" "$y" click 3; sleep 0.05; xdotool key Escape ;;
  5 | 6) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
  7) xdotool type --delay 5 -- "${texts[RANDOM % ${#texts[@]}]}" ;;
  8) xdotool key alt+e; sleep 0.05; xdotool key "$( ((RANDOM % 2)) && echo Down || echo Up)" Return ;;
  9) xdotool key Return ;;
  esac
  sleep 0.03
}

start_program
for sequence in $(seq "$sequences"); do
  for _ in $(seq "$actions"); do
    if ! kill -0 "$pid" 2> /dev/null; then
      finish_run
      start_program
    fi
    focus_program
    random_action
  done
  if [ $((sequence % 50)) -eq 0 ]; then
    echo "monkey: $sequence sequences, $run runs"
  fi
done
kill -TERM "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
pkill -f "$build/apps/.*quorvel-tools" 2> /dev/null || true
check_store
echo "monkey: $sequences sequences in $run runs ran clean; the store holds $(($(stat -c %s "$work/Quorvel.exc") / 315)) whole records"
rm -rf "$work"
