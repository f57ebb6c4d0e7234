#!/usr/bin/env bash
# Installs what is missing, builds Keystrel in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The application alone: the test programs are built by test.sh.
"$root/scripts/setup.sh" "$root/build" Release keystrel -DKEYSTREL_BUILD_BENCH=OFF
exec "$root/build/app/keystrel"
