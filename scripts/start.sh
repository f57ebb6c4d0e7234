#!/usr/bin/env bash
# Installs what is missing, builds Keystrel in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" Release -DKEYSTREL_BUILD_BENCH=OFF
exec "$root/build/app/keystrel"
