#!/usr/bin/env bash
# Installs what is missing and makes the Debian package: a Release build of the application alone in
# build-deb/ (or the folder given), compiled and linked with the flags Debian builds its packages with
# (dpkg-buildflags with every hardening feature: checked libc calls, stack protection, symbols bound at load
# and read-only relocations), packed by cpack into that folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
export CFLAGS="$CPPFLAGS $CFLAGS" CXXFLAGS="$CPPFLAGS $CXXFLAGS"
"$root/scripts/setup.sh" "$build" Release keystrel -DKEYSTREL_BUILD_TESTS=OFF -DKEYSTREL_BUILD_BENCH=OFF
cd "$build"
cpack -G DEB
