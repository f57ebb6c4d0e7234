#!/usr/bin/env bash
# A second launch under a Wayland compositor (sway, headless) brings the first instance's window to the front:
# with the focus on an empty workspace, the second launch ends and the compositor focuses Keystrel's window,
# which it does only for an activation request that carries a token it gave out.
#
#   tests/shell/wayland_raise.sh APP
#
# Runs on a session bus of its own (tests/hermetic.sh --session-bus); tests/shell/headless-sway.sh says
# what it needs.
set -eu
app=$1 name=wayland_raise
. "$(dirname "$0")/headless-sway.sh"
start_sway

"$app" >"$work/first.log" 2>&1 &
first=$!
ended="$ended $first"
for _ in $(seq 300); do
  [ "$(keystrel_view)" != none ] && break
  kill -0 "$first" 2>/dev/null || fail "the first instance ended"
  sleep 0.1
done
[ "$(keystrel_view)" != none ] || fail "the first instance showed no window"

swaymsg -q workspace 2
wait_for_view false 1 || fail "the window kept the focus on another workspace"

timeout 30 "$app" >"$work/second.log" 2>&1 || fail "the second launch failed"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second launch"
wait_for_view true 50 || fail "the first instance's window did not come to the front"

kill "$first"
wait "$first" || fail "the first instance did not end cleanly"
echo "wayland_raise: the second launch brought the first window to the front"
