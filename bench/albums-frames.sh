#!/usr/bin/env bash
# Runs bench/albums_frames_bench under an Xvfb of its own, drawing through OpenGL on llvmpipe with two
# threads, as the albums screen's frame goal is measured. Usage: bench/albums-frames.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
program=$build/bench/albums_frames_bench
[ -x "$program" ] || { echo "albums-frames: build albums_frames_bench first ($program is missing)" >&2; exit 1; }
work=$(mktemp -d)
display=160
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1300x840x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl LP_NUM_THREADS=2 \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" HOME="$work" "$program" "${@:2}"
