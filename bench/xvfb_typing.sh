#!/usr/bin/env bash
# Runs a window under its own Xvfb and measures what it costs: the CPU it takes while it waits, the CPU
# each keystroke takes above that, and (with QT_LOGGING_RULES="keystrel.keystroke.info=true") the time
# from each key press to the frame it showed and the longest interval of the keystroke log. Optionally
# sets an XKB layout first, types text or keys with xdotool, and saves a screenshot.
#
#   bench/xvfb_typing.sh [--layout de] [--before "ctrl+2"] [--idle 20] [--type TEXT] [--keys "dead_acute e"]
#                        [--rate 5] [--size 1300x840] [--after 2] [--shot OUT.png] [--log APP.log]
#                        [--instructions] -- COMMAND [ARGS...]
#
# --before keys are pressed once the window shows, before anything is measured; --rate is keys per second
# (bench/paced_keys.py; the typing line says the rate they were sent at, keys over the time it took);
# --after waits that many seconds after typing before the screenshot. Everything it starts is ended by PID
# when it returns. Needs Xvfb, xdotool, python3, bc, setxkbmap and, for --shot, ImageMagick's import.
#
# --instructions runs the command under valgrind's callgrind and counts the instructions it executes instead
# of the CPU time it takes: waiting, per second, and typing, per key above waiting. The count does not move
# with how busy the host is or how cold it left the caches, so two builds compare from one run each. The
# command runs about fifty times slower: it gets a minute to start (--wait), and --rate should stay at 2 or
# below so that it keeps up with the keys. Needs valgrind.
set -u
layout="" before="" after=0 idle=0 text="" keys="" rate=5 size=1300x840 shot="" wait_s=4 keep_log="" counting=""
while [ $# -gt 0 ]; do
  case $1 in
    --layout) layout=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --type) text=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --rate) rate=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --shot) shot=$2; shift 2 ;;
    --wait) wait_s=$2; shift 2 ;;
    --log) keep_log=$2; shift 2 ;;
    --instructions) counting=1; wait_s=60; shift ;;
    --) shift; break ;;
    *) echo "xvfb_typing: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: xvfb_typing.sh [options] -- COMMAND..." >&2; exit 2; }

app=""
log=$(mktemp)
counts=$(mktemp -d)
display=$(mktemp)
# Xvfb picks a free display itself and writes its number, so that runs side by side never share one.
Xvfb -displayfd 1 -screen 0 ${size}x24 >"$display" 2>/dev/null & xvfb=$!
trap '[ -n "$app" ] && kill $app 2>/dev/null; sleep 0.3; [ -n "$app" ] && kill -9 $app 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$log" "$display" "$counts"' EXIT
for _ in $(seq 50); do [ -s "$display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display")
[ -n "$layout" ] && setxkbmap -layout "$layout"
if [ -n "$counting" ]; then
  set -- valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$counts/run" "$@"
fi
LP_NUM_THREADS=${LP_NUM_THREADS:-2} LANG=${LANG:-C.UTF-8} "$@" >"$log" 2>&1 & app=$!
sleep "$wait_s"
kill -0 $app 2>/dev/null || { echo "xvfb_typing: the command exited early:" >&2; cat "$log" >&2; exit 1; }
# Xvfb runs no window manager: give the window the input focus as one would, so that it is the active one.
for window in $(xdotool search --onlyvisible --pid $app 2>/dev/null); do xdotool windowfocus "$window"; done
sleep 0.3
[ -n "$before" ] && { xdotool key --delay 200 $before; sleep 1; }

ticks() { awk '{print $14 + $15}' /proc/$app/stat; }
# The instructions executed since the last call, as callgrind counts them: each dump is the next of
# run.1, run.2, ...
instructions() {
  local next=$(( $(find "$counts" -name "run.*" | wc -l) + 1 ))
  callgrind_control --dump $app >/dev/null 2>&1
  for _ in $(seq 100); do [ -s "$counts/run.$next" ] && break; sleep 0.1; done
  awk '/^summary:/ {print $2}' "$counts/run.$next"
}
[ -n "$counting" ] && callgrind_control --instr=on $app >/dev/null 2>&1
hz=$(getconf CLK_TCK)
idle_rate=0
if [ "$idle" != 0 ]; then
  if [ -n "$counting" ]; then
    instructions >/dev/null; sleep "$idle"
    idle_rate=$(echo "scale=6; $(instructions) / $idle" | bc)
    echo "waiting: $(echo "scale=0; $idle_rate / 1000" | bc) thousand instructions a second"
  else
    t0=$(ticks); sleep "$idle"; t1=$(ticks)
    idle_rate=$(echo "scale=6; ($t1 - $t0) / $hz / $idle" | bc)
    echo "waiting: $(echo "scale=1; 100 * $idle_rate / 1" | bc) % of a core"
  fi
fi

here=$(cd "$(dirname "$0")" && pwd)
if [ -n "$text" ] || [ -n "$keys" ]; then
  [ -n "$counting" ] && instructions >/dev/null
  start=$(date +%s.%N); t0=$(ticks)
  # The rate the keys went at, as the sender measured it: the text's, or the keys' when there is no text.
  sent="" keys_sent=""
  [ -n "$text" ] && sent=$("$here/paced_keys.py" "$rate" --type "$text")
  [ -n "$keys" ] && keys_sent=$("$here/paced_keys.py" "$rate" --keys $keys)
  sent=${sent:-$keys_sent}
  sleep 0.5
  [ -n "$counting" ] && sleep 2.5
  t1=$(ticks); end=$(date +%s.%N)
  count=$(( ${#text} + $(echo $keys | wc -w) ))
  measured="at $sent keys/s"
  if [ -n "$counting" ]; then
    busy=$(echo "scale=6; $(instructions) - $idle_rate * ($end - $start)" | bc)
    echo "typing: $count keys $measured, $(echo "scale=0; $busy / $count / 1000" | bc) thousand instructions per key above waiting"
  else
    busy=$(echo "scale=6; ($t1 - $t0) / $hz - $idle_rate * ($end - $start)" | bc)
    echo "typing: $count keys $measured, $(echo "scale=2; 1000 * $busy / $count" | bc) ms of CPU per key above waiting"
  fi
fi

[ -r /proc/$app/status ] && echo "resident memory: $(awk '/^VmRSS:/ {printf "%.0f", $2 / 1024}' /proc/$app/status) MiB"
frames=$(grep -o 'frame: [0-9.]*' "$log" | awk '{print $2}' | sort -n)
if [ -n "$frames" ]; then
  n=$(echo "$frames" | wc -l)
  p50=$(echo "$frames" | awk -v n="$n" 'NR == int((n + 1) / 2)')
  p99=$(echo "$frames" | awk -v n="$n" 'NR == int(n * 0.99 + 0.999)')
  echo "key press to frame shown: $n frames, median $p50 ms, p99 $p99 ms"
fi
# The longest interval of the keystroke log, with what the main thread did in it (its CPU, page faults and
# context switches), so that a stall says whether it worked, waited for the disk or a lock, or for a core.
longest=$(sed -n 's/.*\(Keystroke [0-9]*[ A-Za-z]*: \([0-9.]*\) ms .*\)/\2 \1/p' "$log" | sort -rn | head -n 1 | cut -d' ' -f2-)
[ -n "$longest" ] && echo "longest interval: $longest"
[ -n "$shot" ] && { sleep "$after"; import -window root "$shot" && echo "$shot"; }
[ -n "$keep_log" ] && cp "$log" "$keep_log"
exit 0
