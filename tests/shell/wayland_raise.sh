#!/usr/bin/env bash
# A second launch under a Wayland compositor (sway, headless) brings the first instance's window to the front:
# with the focus on an empty workspace, the second launch ends and the compositor focuses Keystrel's window,
# which it does only for an activation request that carries a token it gave out.
#
#   tests/shell/wayland_raise.sh APP
#
# Runs on a session bus of its own (tests/hermetic.sh --session-bus). sway refuses to run as root, so as
# root the compositor runs as nobody. Needs sway, swaymsg and python3; exits 77 (skipped) without.
set -eu
app=$1
for tool in sway swaymsg python3 setpriv; do
  command -v "$tool" >/dev/null || { echo "wayland_raise: $tool is missing" >&2; exit 77; }
done
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "wayland_raise: no session bus" >&2; exit 1; }

compositor_user=()
# In the shared temporary folder, not in the test's private one: a compositor run as nobody must reach it.
work=$(mktemp -d /tmp/kw.XXXXXX)
chmod 755 "$work"
mkdir -m 700 "$work/compositor" "$work/runtime"
printf 'focus_on_window_activation focus\n' >"$work/sway.config"
chmod 644 "$work/sway.config"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$work/compositor"
  compositor_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
first="" compositor=""
finish() {
  [ -n "$first" ] && kill "$first" 2>/dev/null
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "wayland_raise: $*" >&2
  for log in sway first second; do [ -s "$work/$log.log" ] && sed "s/^/$log: /" "$work/$log.log" >&2; done
  exit 1
}

env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/compositor" WLR_BACKENDS=headless \
  WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${compositor_user[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  [ -S "$work/compositor/wayland-1" ] && ls "$work"/compositor/sway-ipc.*.sock >/dev/null 2>&1 && break
  sleep 0.1
done
[ -S "$work/compositor/wayland-1" ] || fail "sway did not start"
export SWAYSOCK
SWAYSOCK=$(ls "$work"/compositor/sway-ipc.*.sock)

# The Keystrel view's "focused" in sway's tree: true, false, or none while it has no window.
keystrel_focused() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
found = [v for v in views(json.load(sys.stdin)) if v.get("app_id") == "com.keystrel.Keystrel"]
print(str(found[0]["focused"]).lower() if found else "none")'
}

export WAYLAND_DISPLAY="$work/compositor/wayland-1" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work/runtime"
# A sanitized build's leak check follows allocations into the system's libraries, which keep no frame
# pointers, so that it reaches the frames tests/lsan.supp names; other builds read no such option.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
unset XDG_ACTIVATION_TOKEN
"$app" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 300); do
  [ "$(keystrel_focused)" != none ] && break
  kill -0 "$first" 2>/dev/null || fail "the first instance ended"
  sleep 0.1
done
[ "$(keystrel_focused)" != none ] || fail "the first instance showed no window"

swaymsg -q workspace 2
[ "$(keystrel_focused)" = false ] || fail "the window kept the focus on another workspace"

timeout 30 "$app" >"$work/second.log" 2>&1 || fail "the second launch failed"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second launch"
for _ in $(seq 50); do
  [ "$(keystrel_focused)" = true ] && break
  sleep 0.1
done
[ "$(keystrel_focused)" = true ] || fail "the first instance's window did not come to the front"

kill "$first"
wait "$first" || fail "the first instance did not end cleanly"
first=""
echo "wayland_raise: the second launch brought the first window to the front"
