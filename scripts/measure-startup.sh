#!/usr/bin/env bash
# Measures Keystrel's warm start: builds a Release copy with the benchmarks, installs it into a folder of its
# own and runs bench/startup_bench against the installed program (first frame, window mapped, peak memory
# and when each start-up step ended), once with the backend Keystrel chooses and once forced onto OpenGL.
#
# Other programs are not run here: bench/compare-peers.sh times Keystrel beside TIPP10 and a minimal Qt Quick
# window in turns under one display (figures in bench/README.md).
# Usage: scripts/measure-startup.sh [repetitions]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repetitions=${1:-5}
build=$root/build-startup
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$root/scripts/setup.sh" "$build" Release all -DKEYSTREL_BUILD_TESTS=OFF -DKEYSTREL_BUILD_BENCH=ON
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "Load average now: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine slows every launch)"
KEYSTREL_STARTUP_APP="$prefix/bin/keystrel" "$build/bench/startup_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true

cat <<'NOTE'

Beside TIPP10 and a minimal Qt Quick window, in turns: bench/compare-peers.sh (figures in bench/README.md).
Goals: warm start no slower than TIPP10's, Keystrel's own work at most 40 ms over the minimal Qt Quick
window's; resident memory 3 s after the start at most 64 MiB.
NOTE
