#!/usr/bin/env bash
# Makes the README's pictures from the program itself, on the offscreen platform (no
# display needed): docs/images/dialog.png, the dialog after a Solve of the first
# exercise of the starter collection, and docs/images/plot-window.png, its plot window
# with a level line of Z. Run it after a change to what the dialog or the plot window
# shows, and commit the pictures.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BUILD:-$top/build}
source "$top/scripts/deps.sh"
quorvel_install_missing
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel-screenshots quorvel_collection

# A scratch working folder with the starter collection and settings of its own, so
# that neither the user's exercises nor their choice of language show.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/collection/Quorvel.exc" "$work/"
mkdir -p "$work/Prbls" "$work/config"
cp "$build/collection/Prbls/"*.enu "$work/Prbls/"
mkdir -p "$top/docs/images"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
   LC_ALL=C.UTF-8 "$build/docs/screenshots/quorvel-screenshots" \
   "$top/docs/images/dialog.png" "$top/docs/images/plot-window.png")
echo "screenshots.sh: wrote docs/images/dialog.png and docs/images/plot-window.png"
