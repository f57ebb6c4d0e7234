#!/usr/bin/env bash
# Measures Keystrel beside TIPP10 (Debian's package, installed when missing) and a minimal Qt Quick window
# (bench/minimal-quick-window, the floor of the same scene backend), under one Xvfb of 1920 x 1080, and
# prints a table of the figures with the machine's load average:
#
# - warm start to the first window mapped and to its first frame drawn (bench/launch_probe.cpp), and resident
#   memory 3 s after the start: the three programs in turns (each round in another order), medians with the
#   lowest and highest;
# - typing: 300 keys at 10 keys a second with xdotool into Keystrel's practice page (bench/app_typing.sh),
#   with the default motion and with motion reduced, and the same keys into a TIPP10 lesson
#   (bench/xvfb_typing.sh), in turns: the CPU each key takes above waiting, the CPU waiting for the first
#   key, the time from a key to its frame (Keystrel's keystroke log), and resident memory after typing; each
#   figure with the rate its keys were sent at, keys over the time it took to send them.
#
#   bench/compare-peers.sh [--build DIR] [--runs 9] [--typing-runs 2] [--no-typing]
#
# --build names a configured build folder (default: build-peers, configured as a Release build when
# missing). The figures are benchmarks: other work on the machine moves them, so read them beside the
# load average printed with them. Needs Xvfb, xdotool, setxkbmap, sqlite3 and bc.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-peers runs=9 typing_runs=2 typing=1
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --typing-runs) typing_runs=$2; shift 2 ;;
    --no-typing) typing=""; shift ;;
    *) echo "compare-peers: unknown option $1" >&2; exit 2 ;;
  esac
done

if ! command -v tipp10 >/dev/null; then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installing TIPP10 from Debian to compare with"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq tipp10 >/dev/null
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -G Ninja -B "$build" -DCMAKE_BUILD_TYPE=Release -DKEYSTREL_BUILD_TESTS=OFF -DKEYSTREL_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --parallel "${JOBS:-6}" --target keystrel minimal-quick-window launch-probe >/dev/null

# The programs' folders in memory where there is a tmpfs, so that a database's syncs to a busy disk do not
# stand in for the programs' own work.
work=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)")
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Each program starts as a returning user's: Keystrel with its database made and the welcome tour seen,
# TIPP10 with the US layout and English lessons chosen, without its introduction window, and going on past
# a wrong key (its first lesson's text differs from Keystrel's, and TIPP10 would otherwise stop at the first
# key that differs, and do no more work for the others).
mkdir -p "$work/keystrel/data" "$work/keystrel/config/Keystrel" "$work/keystrel/runtime" "$work/tipp10/.config/TIPP10"
chmod 700 "$work/keystrel/runtime"
printf '[General]\nwelcome.tourSeen=true\n' >"$work/keystrel/config/Keystrel/Keystrel.conf"
printf '[main]\ncheck_illustration=false\nlanguage_layout=us_qwerty_win\nlanguage_lesson=en_us_qwerty\n[error]\ncheck_stop=false\n' \
  >"$work/tipp10/.config/TIPP10/TIPP10.conf"
keystrel=(env HOME="$work/keystrel" XDG_DATA_HOME="$work/keystrel/data" XDG_CONFIG_HOME="$work/keystrel/config"
          XDG_RUNTIME_DIR="$work/keystrel/runtime" "$build/app/keystrel")
minimal=("$build/bench/minimal-quick-window")
tipp10=(env HOME="$work/tipp10" XDG_CONFIG_HOME="$work/tipp10/.config" /usr/bin/tipp10)

Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$work/display" 2>/dev/null & xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") LANG=C.UTF-8 LP_NUM_THREADS=${LP_NUM_THREADS:-2}

launch() {
  case $1 in
    keystrel) "$build/bench/launch-probe" --hold 3 -- "${keystrel[@]}" ;;
    minimal) "$build/bench/launch-probe" --hold 3 -- "${minimal[@]}" ;;
    tipp10) "$build/bench/launch-probe" --hold 3 -- "${tipp10[@]}" ;;
  esac
}
# One untimed start each, given as long as it needs: Keystrel and TIPP10 make their databases, and the file
# cache is warm for all.
first_start() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    xdotool search --onlyvisible --pid $pid >/dev/null 2>&1 && break
    sleep 0.3
  done
  sleep 2
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null || true
}
first_start "${keystrel[@]}"
first_start "${minimal[@]}"
first_start "${tipp10[@]}"
programs=(keystrel minimal tipp10)
echo "Start-up: $runs rounds of the three programs in turns (load $load_before)" >&2
for round in $(seq 0 $((runs - 1))); do
  for i in 0 1 2; do
    program=${programs[$(((round + i) % 3))]}
    launch $program | sed "s/^/$program /" >>"$work/starts"
  done
done

# "median (lowest-highest)" of the numbers on standard input.
spread() {
  sort -n | awk -v unit="$1" -v scale="${2:-1}" '
    { v[NR] = $1 / scale }
    END { if (NR == 0) { print "—"; exit }
          m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.0f %s (%.0f-%.0f)", m, unit, v[1], v[NR] }'
}
column() { awk -v p="$1" -v k="$2" '$1 == p { for (i = 2; i < NF; i += 2) if ($i == k) print $(i + 1) }' "$work/starts"; }
start_row="| warm start to first window mapped |"
frame_row="| warm start to first frame drawn |"
memory_row="| resident memory 3 s after start |"
for program in keystrel tipp10 minimal; do
  start_row+=" $(column $program mapped_ms | spread ms) |"
  frame_row+=" $(column $program frame_ms | spread ms) |"
  memory_row+=" $(column $program rss_kib | spread MiB 1024) |"
done

typing_rows=""
if [ -n "$typing" ]; then
  echo "Typing: $typing_runs rounds of Keystrel (default and reduced motion) and TIPP10 in turns" >&2
  text=$work/text
  for round in $(seq "$typing_runs"); do
    QT_LOGGING_RULES="keystrel.keystroke.info=true" "$root/bench/app_typing.sh" "$build" --save-text "$text" \
      --size 1920x1080 --rate 10 >>"$work/typing-default"
    QT_LOGGING_RULES="keystrel.keystroke.info=true" "$root/bench/app_typing.sh" "$build" --reduce-motion \
      --size 1920x1080 --rate 10 >>"$work/typing-reduced"
    # TIPP10 waits on its lesson page for Space, then takes the same keys.
    HOME="$work/tipp10" XDG_CONFIG_HOME="$work/tipp10/.config" "$root/bench/xvfb_typing.sh" --size 1920x1080 \
      --wait 3 --before "alt+s" --idle 10 --rate 10 --type " $(cat "$text")" -- /usr/bin/tipp10 >>"$work/typing-tipp10"
  done
  figure() { grep "$2" "$work/typing-$1" | sed -n "s/$3/\1/p" | tr '\n' ' ' | sed 's/ $//; s/ /, /g'; }
  # Each figure with the rate of its round, as "5.82 at 10.0/s".
  per_key='.*keys at \([0-9.]*\) keys\/s, \([0-9.]*\) ms of CPU.*'
  per_key_at() { grep typing "$work/typing-$1" | sed -n "s/$per_key/\2 at \1\/s/p" | paste -sd';' | sed 's/;/, /g'; }
  waiting='waiting: \([0-9.]*\) %.*'
  resident='resident memory: \([0-9]*\) MiB'
  frames='.*median \([0-9.]*\) ms, p99 \([0-9.]*\) ms'
  typing_rows="| CPU per key, 300 keys sent at 10 keys/s (the rate measured beside each), net of waiting (ms) | $(per_key_at default) (reduced motion $(per_key_at reduced)) | $(per_key_at tipp10) | — |
| key press to frame shown, median / p99 (ms) | $(grep 'key press' "$work/typing-default" | sed "s|$frames|\1 / \2|" | tr '\n' ';' | sed 's/;$//; s/;/; /g') (reduced motion $(grep 'key press' "$work/typing-reduced" | sed "s|$frames|\1 / \2|" | tr '\n' ';' | sed 's/;$//; s/;/; /g')) | — | — |
| waiting for the first key (% of a core) | $(figure default waiting "$waiting") (reduced motion $(figure reduced waiting "$waiting")) | $(figure tipp10 waiting "$waiting") | — |
| resident memory after typing (MiB) | $(figure default resident "$resident") (reduced motion $(figure reduced resident "$resident")) | $(figure tipp10 resident "$resident") | — |
"
fi

cat <<TABLE

Under one Xvfb of 1920 x 1080, $(nproc) cores, software scene graph where there is no GPU render node;
load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after.

| measure | Keystrel | TIPP10 | minimal Qt Quick window |
|---|---|---|---|
$start_row
$frame_row
$memory_row
$typing_rows
TABLE
