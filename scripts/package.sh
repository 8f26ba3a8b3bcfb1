#!/usr/bin/env bash
# Builds the Debian package quorvel_<version>_<arch>.deb from the sources with
# dpkg-buildpackage, without the package's own test run (scripts/test.sh runs the
# tests), checks the desktop file and the AppStream data it holds, and runs lintian on
# it: an error, or a warning without an override in debian/, fails.
# The package, with its .buildinfo and .changes, ends up in $QUORVEL_BUILD/package
# (build/package by default); its path is the last line written.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUORVEL_BUILD:-$top/build}
out=$build/package
source "$top/scripts/deps.sh"

# What the package build needs besides the program's own build packages.
quorvel_packages+=(debhelper dpkg-dev lintian desktop-file-utils appstream)
quorvel_install_missing

# Every package the build needs is a Build-Depends of debian/control, but those of
# build-essential, which every Debian build has.
build_depends=$(sed -n '/^Build-Depends:/,/^[A-Z][A-Za-z-]*:/p' "$top/debian/control")
for p in "${quorvel_packages[@]}"; do
  case $p in
    make|g++|debhelper|dpkg-dev|lintian|desktop-file-utils|appstream) continue ;;
  esac
  if ! grep -qE "(^|[ ,])$p( |,|\$)" <<< "$build_depends"; then
    echo "package.sh: $p, which scripts/deps.sh installs for the build, is not in debian/control's Build-Depends" >&2
    exit 1
  fi
done

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
# The release is named alike in the build, the package, the manual pages and the
# AppStream data.
project_version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
if [ "$project_version" != "$version" ]; then
  echo "package.sh: debian/changelog is at $version, CMakeLists.txt at $project_version" >&2
  exit 1
fi
for page in "$top"/man/*.1; do
  if ! grep -q "^\.TH .*\"Quorvel $version\"" "$page"; then
    echo "package.sh: ${page#$top/} does not name Quorvel $version in its .TH line" >&2
    exit 1
  fi
done
if ! grep -q "<release version=\"$version\"" "$top"/resources/desktop/*.metainfo.xml; then
  echo "package.sh: the AppStream data has no release $version" >&2
  exit 1
fi
# The sources are copied, without the build folders and the history, into a folder of
# their own, so that dpkg-buildpackage leaves the work tree as it was and writes the
# package next to that copy.
rm -rf "$out"
mkdir -p "$out/quorvel-$version"
tar -C "$top" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$out/quorvel-$version" -xf -

# The build's long output goes to a log, whose end is shown when the build fails.
cd "$out/quorvel-$version"
echo "Building the package quorvel $version (log: $out/build.log)"
if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
     nice -n 10 dpkg-buildpackage -us -uc -b > "$out/build.log" 2>&1; then
  tail -n 60 "$out/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
fi
cd "$out"
deb=$out/quorvel_${version}_${arch}.deb
test -f "$deb"

# The desktop file and the AppStream data as installed.
rm -rf contents
dpkg-deb -x "$deb" contents
desktop-file-validate contents/usr/share/applications/*.desktop
appstreamcli validate --no-net contents/usr/share/metainfo/*.metainfo.xml

# lintian: an error, or a warning without an override in debian/, fails; the notes
# (info) are shown too, with their overrides.
lintian --fail-on error,warning --display-info --show-overrides "$deb"
rm -rf contents "quorvel-$version"
echo "$deb"
