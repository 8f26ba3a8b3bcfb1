#!/usr/bin/env bash
# Random use of the dialog: the sanitizer build of Quorvel runs under Xvfb in a working
# folder with the starter collection, and random clicks, keys, wheel turns and menu
# choices are played on it in sequences. Among them are the writes of the store: the
# save icon, "supr", and the merges of the Exercises menu (an exercise file, another
# store, a folder), whose file dialog is given the path of a file the script prepares.
# Message boxes are answered by random Enter, Escape, Tab and Alt+Y/N presses; when a
# sequence ends the program (Escape), it is started again. After every run the exercise
# store must list every record whole, and the program must have ended with status 0
# and no sanitizer report. At the end the script tells how often each box and file
# dialog of those writes came up.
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
solve=$build/apps/quorvel-solve/quorvel-solve

# What the merges take: exercise files made from the store's first records, a second
# store with statements beside it, and a folder. Each merge of a file gets a title of
# its own, so that it adds an exercise instead of finding it already there.
inbox=$work/inbox
mkdir -p "$inbox/other" "$inbox/folder"
"$solve" --store "$work/Quorvel.exc" --export 1 "$inbox/first.quorvel" > /dev/null
"$solve" --store "$work/Quorvel.exc" --export 2 "$inbox/second.quorvel" > /dev/null
"$solve" --store "$inbox/other/Quorvel.exc" --import "$inbox/first.quorvel" "$inbox/second.quorvel" > /dev/null
merges=0
fresh_exercise() {   # fresh_exercise FILE: a copy of the first exercise with a new title
  merges=$((merges + 1))
  sed "s/^    \"title\": .*/    \"title\": \"Merged by the monkey $merges\",/" "$inbox/first.quorvel" > "$1"
}
declare -A seen=() writes=()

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

# The store must open with every record whole: a size of whole records, every one of
# them listed.
check_store() {
  local size listed
  size=$(stat -c %s "$work/Quorvel.exc")
  if [ $((size % 315)) -ne 0 ]; then
    echo "monkey: Quorvel.exc holds $size bytes, not whole records (run $run)" >&2
    exit 1
  fi
  if ! "$solve" --store "$work/Quorvel.exc" --list > "$logs/list.out" 2> "$logs/list.err"; then
    echo "monkey: the store does not list (run $run)" >&2
    cat "$logs/list.err" >&2
    exit 1
  fi
  listed=$(grep -c . "$logs/list.out" || true)
  if [ "$listed" -ne $((size / 315)) ]; then
    echo "monkey: the store lists $listed of its $((size / 315)) records (run $run)" >&2
    cat "$logs/list.out" "$logs/list.err" >&2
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

# After each of the store's writes, the boxes and file dialogs of the program on
# screen (not the dialog nor its plot window) are counted under the
# write's name, to tell at the end what the writes came to.
action=
boxes=0
note_windows() {
  local id name
  boxes=0
  for id in $(xdotool search --pid "$pid" --onlyvisible "" 2> /dev/null || true); do
    name=$(xdotool getwindowname "$id" 2> /dev/null || true)
    [ "$id" = "$window" ] && continue
    case $name in "" | Quorvel* | QUORVEL*) continue ;; esac
    seen["$action -> $name"]=$((${seen["$action -> $name"]:-0} + 1))
    boxes=$((boxes + 1))
  done
  return 0
}

# Answers what came up with random presses among the boxes' keys, each window noted,
# until no box is left (at most six presses), so that the next write starts on the
# dialog.
answer_boxes() {
  local k
  for k in 1 2 3 4 5 6; do
    sleep 0.15
    kill -0 "$pid" 2> /dev/null || return 0
    note_windows
    [ "$boxes" -eq 0 ] && return 0
    focus_program
    case $((RANDOM % 5)) in
    0 | 1) xdotool key Return ;;
    2) xdotool key Escape ;;
    3) xdotool key alt+y ;;
    4) xdotool key Tab Return ;;
    esac
  done
}

# The dialog's controls are laid out in its client area, the lower 806 x 600 pixels
# of the window (two pixels a unit of its template).
client_x() { echo $((left + $1 * 2)); }
client_y() { echo $((top_ + height - 600 + $1 * 2)); }

# A title of the list picked with the keyboard, so that a save or "supr" has a
# stored exercise before it.
pick_title() {
  action="pick a title"
  xdotool mousemove "$(client_x 165)" "$(client_y 10)" click 1
  sleep 0.05
  xdotool key $(for _ in $(seq $((1 + RANDOM % 4))); do echo Down; done) Return
  # Work on screen that is not saved is offered a save first; mostly "No", so that
  # the pick goes through.
  sleep 0.15
  note_windows
  if [ "$boxes" -gt 0 ] && ((RANDOM % 3)); then
    focus_program
    xdotool key alt+n
  fi
  answer_boxes
}

# One of the store's writes: the save icon, "supr", or a merge from the Exercises menu.
# In the Exercises menu opened with no item chosen, Up goes to "Exit", and from there
# up to "Merge folder" (6), "Merge files" (7) and "Import exercise" (8).
store_action() {
  # On the dialog, over its plot window, with no box of the actions before left open.
  action="the random actions before"
  answer_boxes
  xdotool windowactivate --sync "$window" windowraise "$window" 2> /dev/null || true
  case $((RANDOM % 6)) in
  0) ((RANDOM % 2)) && pick_title
     action="save icon"
     # Its boxes: "Statement", "Laying out" and "Solved ex.", each turned at random.
     local box
     for box in 44 56 68; do
       ((RANDOM % 3)) || xdotool mousemove "$(client_x 330)" "$(client_y $((box + 4)))" click 1
     done
     xdotool mousemove "$(client_x 381)" "$(client_y 35)" click 1
     sleep 0.4   # the icon stays pressed a moment before the saves run
     answer_boxes ;;
  1) pick_title
     action=supr
     xdotool mousemove "$(client_x 354)" "$(client_y 10)" click 1
     answer_boxes ;;
  2 | 3 | 4 | 5)
     local ups path
     case $((RANDOM % 4)) in
     0) ups=8 action="import an exercise file"; path=$inbox/fresh$merges.quorvel; fresh_exercise "$path" ;;
     1) ups=7 action="merge an exercise file"; path=$inbox/fresh$merges.quorvel; fresh_exercise "$path" ;;
     2) ups=7 action="merge another store"; path=$inbox/other/Quorvel.exc ;;
     3) ups=6 action="merge a folder"; path=$inbox/folder; rm -f "$inbox/folder/"*.quorvel; fresh_exercise "$inbox/folder/one.quorvel" ;;
     esac
     # A click on "Exercises" in the menu bar: Alt+E is not taken while an edit
     # field has the focus.
     xdotool mousemove $((left + 30)) $((top_ + 10)) click 1
     sleep 0.1
     xdotool key $(for _ in $(seq "$ups"); do echo Up; done) Return
     sleep 0.6
     note_windows
     focus_program
     # The file dialog's name field has the focus: the prepared path, then Enter.
     xdotool key ctrl+a
     xdotool type --delay 2 -- "$path"
     xdotool key Return
     answer_boxes ;;
  esac
  writes["$action"]=$((${writes["$action"]:-0} + 1))
}

random_action() {
  local x=$((left + RANDOM % width)) y=$((top_ + RANDOM % height))
  case $((RANDOM % 12)) in
  0 | 1 | 2) xdotool mousemove "$x" "$y" click 1 ;;
  3) xdotool mousemove "$x" "$y" click $((4 + RANDOM % 2)) ;;
  4) xdotool mousemove "$x" "$y" click 3; sleep 0.05; xdotool key Escape ;;
  5 | 6) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
  7) xdotool type --delay 5 -- "${texts[RANDOM % ${#texts[@]}]}" ;;
  8) xdotool key alt+e; sleep 0.05; xdotool key "$( ((RANDOM % 2)) && echo Down || echo Up)" Return ;;
  9) xdotool key Return ;;
  10 | 11) store_action ;;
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
# The tools editors the program started run in the working folder: those alone end.
for proc in /proc/[0-9]*; do
  if [ "$(readlink "$proc/cwd" 2> /dev/null)" = "$work" ] && [ "$(readlink "$proc/exe" 2> /dev/null)" = "$build/apps/quorvel/quorvel-tools" ]; then
    kill -TERM "${proc#/proc/}" 2> /dev/null || true
  fi
done
check_store
echo "monkey: $sequences sequences in $run runs ran clean; the store holds $(($(stat -c %s "$work/Quorvel.exc") / 315)) whole records"
echo "monkey: the store's writes played (write: times):"
for name in "${!writes[@]}"; do
  echo "  $name: ${writes[$name]}"
done | sort
echo "monkey: boxes and file dialogs met after them (write -> window: times):"
for name in "${!seen[@]}"; do
  echo "  $name: ${seen[$name]}"
done | sort
rm -rf "$work"
