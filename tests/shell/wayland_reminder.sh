#!/usr/bin/env bash
# A reminder clicked under a Wayland compositor (sway, headless) brings Keystrel's window forward on the
# practice page: with the focus on an empty workspace, the reminder that the running Keystrel shows is
# clicked by the notification service (tools/fake-notifications), which hands over an activation token it
# asked the compositor for, as a desktop's service does for a click; sway focuses Keystrel's window only
# for a token it gave out.
#
#   tests/shell/wayland_reminder.sh APP NOTIFICATIONS
#
# Runs on a session bus of its own (tests/hermetic.sh --session-bus); tests/shell/headless-sway.sh says
# what it needs.
set -eu
app=$1 notification_service=$2 name=wayland_reminder
. "$(dirname "$0")/headless-sway.sh"
start_sway

"$notification_service" --log "$work/shown.txt" --click-after 500 >"$work/notifications.log" 2>&1 &
ended="$ended $!"
# The reminder Keystrel kept from its last run, due a little after it has started.
due=$(date -u -d "@$(($(date +%s) + 15))" '+%Y-%m-%d %H:%M:%S.000')
mkdir -p "$XDG_CONFIG_HOME/Keystrel"
printf '[General]\nreminders.pending="{\\"due\\":\\"%s\\",\\"title\\":\\"Typing Boost\\",\\"body\\":\\"A warmup.\\"}"\n' \
  "$due" >"$XDG_CONFIG_HOME/Keystrel/Keystrel.conf"

"$app" >"$work/app.log" 2>&1 &
keystrel=$!
ended="$ended $keystrel"
for _ in $(seq 300); do
  [ "$(keystrel_view)" != none ] && break
  kill -0 "$keystrel" 2>/dev/null || fail "Keystrel ended"
  sleep 0.1
done
[ "$(keystrel_view)" = "true Keystrel" ] || fail "Keystrel showed no window on its home page: $(keystrel_view)"

swaymsg -q workspace 2
wait_for_view false 1 || fail "the window kept the focus on another workspace"

for _ in $(seq 300); do
  grep -q "Typing Boost" "$work/shown.txt" 2>/dev/null && break
  sleep 0.1
done
grep -q "Typing Boost" "$work/shown.txt" 2>/dev/null || fail "no reminder was shown"
wait_for_view true 50 || fail "the clicked reminder left the window behind: $(keystrel_view)"
view=$(keystrel_view)
[ "$view" != "true Keystrel" ] || fail "the clicked reminder did not open the practice page"

kill "$keystrel"
wait "$keystrel" || fail "Keystrel did not end cleanly"
echo "wayland_reminder: the clicked reminder brought the window forward on the practice page (${view#true })"
