# Sourced by the Wayland tests: a headless sway for Keystrel to run under, on the test's own session bus
# (tests/hermetic.sh --session-bus). sway refuses to run as root, so as root the compositor runs as nobody.
# Set `name` (the test's name, for its messages) before sourcing; then call `start_sway`, list what else
# is to end with the test in `ended` (process ids) and read the Keystrel window with `keystrel_view`.
# Needs sway, swaymsg, python3 and setpriv: the test is skipped (77) without.
for tool in sway swaymsg python3 setpriv; do
  command -v "$tool" >/dev/null || { echo "$name: $tool is missing" >&2; exit 77; }
done
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "$name: no session bus" >&2; exit 1; }

# In the shared temporary folder, not in the test's private one: a compositor run as nobody must reach it.
work=$(mktemp -d /tmp/kw.XXXXXX)
chmod 755 "$work"
mkdir -m 700 "$work/compositor" "$work/runtime"
ended=""
finish() {
  # Those that already ended are passed over.
  for pid in $ended; do kill -0 "$pid" 2>/dev/null && kill "$pid"; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
# Names the fault and shows every log of the test's work folder.
fail() {
  echo "$name: $*" >&2
  for log in "$work"/*.log; do [ -s "$log" ] && sed "s/^/$(basename "$log" .log): /" "$log" >&2; done
  exit 1
}

start_sway() {
  local compositor_user=()
  printf 'focus_on_window_activation focus\n' >"$work/sway.config"
  chmod 644 "$work/sway.config"
  if [ "$(id -u)" = 0 ]; then
    chown nobody "$work/compositor"
    compositor_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/compositor" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${compositor_user[@]}" sway -c "$work/sway.config" \
    >"$work/sway.log" 2>&1 &
  ended="$ended $!"
  for _ in $(seq 100); do
    [ -S "$work/compositor/wayland-1" ] && ls "$work"/compositor/sway-ipc.*.sock >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -S "$work/compositor/wayland-1" ] || fail "sway did not start"
  SWAYSOCK=$(ls "$work"/compositor/sway-ipc.*.sock)
  export SWAYSOCK WAYLAND_DISPLAY="$work/compositor/wayland-1" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR="$work/runtime"
  # A sanitized build's leak check follows allocations into the system's libraries, which keep no frame
  # pointers, so that it reaches the frames tests/lsan.supp names; other builds read no such option.
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
  unset XDG_ACTIVATION_TOKEN
}

# The Keystrel view in sway's tree: "focused title" ("true Keystrel"), or "none" while it has no window.
keystrel_view() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
found = [v for v in views(json.load(sys.stdin)) if v.get("app_id") == "com.keystrel.Keystrel"]
print(str(found[0]["focused"]).lower() + " " + found[0]["name"] if found else "none")'
}

# Waits up to `tenths` tenths of a second for the view to start with `state` ("true", "false", "none" ...).
wait_for_view() {
  local state=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    case "$(keystrel_view)" in "$state"*) return 0 ;; esac
    sleep 0.1
  done
  return 1
}
