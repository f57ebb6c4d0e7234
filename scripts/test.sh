#!/usr/bin/env bash
# Installs what is missing, builds Keystrel and runs the whole test suite headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" Release all -DKEYSTREL_BUILD_TESTS=ON -DKEYSTREL_BUILD_BENCH=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --no-tests=error --output-on-failure --parallel "$(nproc)"
