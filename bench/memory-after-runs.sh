#!/usr/bin/env bash
# Measures the application's resident memory over many typed runs: a first start makes a database and
# settings in a folder of their own; every English text but the shortest built-in one of more than 100
# characters is then marked deleted and the welcome tour marked seen, so that Ctrl+P and Return always open
# the same text; a second start under its own Xvfb types that text whole, RUNS times, each run ended and
# saved, and prints the resident memory 3 s after the start and after each run.
#
#   bench/memory-after-runs.sh BUILD_DIR [--runs 20] [--rate 20]
#
# --rate is keys per second (bench/paced_keys.py); each run's line says the rate its keys were sent at, keys
# over the time it took to send them. Needs Xvfb, xdotool, python3 and sqlite3.
set -eu
build=$1; shift
runs=20 rate=20
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --rate) rate=$2; shift 2 ;;
    *) echo "memory-after-runs: unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
app="" xvfb=""
trap '[ -n "$app" ] && kill $app 2>/dev/null; [ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# A runtime folder of its own too: the one instance allowed is claimed there, and another Keystrel on the
# machine would otherwise make this one quit at once.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$here/xvfb_typing.sh" --wait 6 -- "$build/app/keystrel" >/dev/null
database=$XDG_DATA_HOME/Keystrel/keystrel.sqlite
text=$(sqlite3 "$database" "SELECT text FROM typingText WHERE languageCode = 'en' AND isUserOwned = 0
                             AND isDeleted = 0 AND charactersCount > 100 ORDER BY charactersCount, id LIMIT 1")
[ -n "$text" ] || { echo "memory-after-runs: $database has no English built-in text of more than 100 characters" >&2; exit 1; }
sqlite3 "$database" "UPDATE typingText SET isDeleted = 1 WHERE languageCode = 'en' AND text <> '$(printf %s "$text" | sed "s/'/''/g")'"
printf 'welcome.tourSeen=true\n' >>"$XDG_CONFIG_HOME/Keystrel/Keystrel.conf"

display=$work/display
Xvfb -displayfd 1 -screen 0 1300x840x24 >"$display" 2>/dev/null & xvfb=$!
for _ in $(seq 50); do [ -s "$display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display")
LP_NUM_THREADS=2 LANG=${LANG:-C.UTF-8} "$build/app/keystrel" >"$work/log" 2>&1 & app=$!
sleep 3
resident() { awk '/^VmRSS:/ {printf "%.0f", $2 / 1024}' /proc/$app/status; }
echo "resident memory 3 s after start: $(resident) MiB"
sleep 3
for window in $(xdotool search --onlyvisible --pid $app 2>/dev/null); do xdotool windowfocus "$window"; done
xdotool key ctrl+p
sleep 1
for run in $(seq "$runs"); do
  sent=$("$here/paced_keys.py" "$rate" --type "$text")
  sleep 2
  echo "after run $run: $(resident) MiB (typed at $sent keys/s)"
  # Return starts the next session once a run is over.
  xdotool key Return
  sleep 1
done
races=$(sqlite3 "$database" "SELECT count(*) FROM typingRace")
echo "races stored: $races (of $runs typed, ${#text} characters each)"
