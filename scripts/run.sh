#!/usr/bin/env bash
# Sets up a fresh Debian machine (packages, configure, build) and starts Quorvel.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BUILD:-$top/build}
source "$top/scripts/deps.sh"
quorvel_install_missing
quorvel_build "$top" "$build"
echo "The main dialog arrives with the next step of the project; until then use"
echo "  $build/apps/quorvel-solve/quorvel-solve --help"
