#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb picks a free display) and returns the command's status.
set -u
display=$(mktemp)
Xvfb -displayfd 1 -screen 0 1920x2000x24 >"$display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display"' EXIT
for _ in $(seq 100); do [ -s "$display" ] && break; sleep 0.1; done
[ -s "$display" ] || { echo "under-xvfb: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$display") LP_NUM_THREADS=2 "$@"
