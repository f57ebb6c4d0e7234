#!/usr/bin/env bash
# Measures Keystrel's warm start: builds a Release copy with the benchmarks, installs it into a folder of its
# own and runs bench/startup_bench against the installed program (first frame, window mapped, peak memory
# and when each start-up step ended), once with the backend Keystrel chooses and once forced onto OpenGL.
#
# Other typing trainers are not installed or run here: Keystrel's rules forbid running an existing
# implementation of an app it may be modelled on. Its figures are compared with the peers' figures measured
# the same way earlier on this kind of machine (docs in README.md, "Start-up").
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

Peers, measured the same way before on this kind of machine (not run here):
  the fastest peer trainer                about 75-125 ms warm
  TIPP10 (Qt Widgets)                     125-170 ms, 34 MiB
  a minimal Qt Quick window (one Text)    110-150 ms / 40 MiB on software, 220-340 ms / 123 MiB on GL
Goals: warm start no slower than the fastest peer; peak RSS at most 100 MiB.
NOTE
