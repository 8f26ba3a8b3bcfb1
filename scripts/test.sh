#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and runs every test.
# Extra arguments go to CMake, e.g. -DQUORVEL_SANITIZE=ON with QUORVEL_BUILD=build-asan.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BUILD:-$top/build}
source "$top/scripts/deps.sh"
quorvel_install_missing
quorvel_build "$top" "$build" "$@"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
# The install rules work too: everything lands in a staging folder of the build.
rm -rf "$build/stage"
DESTDIR="$build/stage" cmake --install "$build" --prefix /usr > /dev/null
