#!/usr/bin/env bash
# Measures a build of Keystrel beside TIPP10, KTouch and Klavaro (Debian's packages, installed when missing)
# and a minimal Qt Quick window (bench/minimal-quick-window, the floor of the same scene backend), under one
# Xvfb of 1920 x 1080, and prints a table of the figures with the cores and the machine's load average:
#
# - warm start to the first window mapped and to its first frame drawn (bench/launch_probe.cpp), and resident
#   memory 3 s after the start: every program in turns (each round in another order), medians with the
#   lowest and highest; and Keystrel's first launch (no database, the welcome tour) in the same turns;
# - typing: 300 keys at 10 keys a second with xdotool into Keystrel's practice page (bench/app_typing.sh),
#   with the default motion and with motion reduced, and the same keys into a TIPP10 lesson
#   (bench/xvfb_typing.sh), in turns: the CPU each key takes above waiting, the CPU waiting for the first
#   key, the time from a key to its frame and the longest interval (Keystrel's keystroke log), and resident
#   memory after typing; each figure with the rate its keys were sent at, keys over the time it took to send
#   them.
#
#   bench/compare-peers.sh --build BUILD [--baseline BUILD] [--runs 9] [--typing-runs 2] [--no-typing]
#                          [--samples DIR]
#
# BUILD is a Release build with the benchmarks (-DKEYSTREL_BUILD_BENCH=ON) whose keystrel, launch-probe and
# minimal-quick-window are built: it is measured as it is, never built or written to, so a read-only or a
# copied build works. --baseline measures a second build's Keystrel in the same turns, as another column
# (start-up and typing), so that two trees compare in the same minutes. --samples keeps every start's and
# every typing round's figures in DIR: "starts" has a line "PROGRAM mapped_ms N frame_ms N rss_kib N" a
# start, and "typing-PROGRAM" bench/xvfb_typing.sh's lines of each round (bench/goals.py reads them).
# The figures are benchmarks: other work on the machine moves them, so read them beside the load average
# printed with them. Needs Xvfb, xdotool, setxkbmap, sqlite3 and bc.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="" baseline="" runs=9 typing_runs=2 typing=1 samples=""
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --typing-runs) typing_runs=$2; shift 2 ;;
    --no-typing) typing=""; shift ;;
    --samples) samples=$2; shift 2 ;;
    *) echo "compare-peers: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$build" ] || { echo "usage: compare-peers.sh --build BUILD [--baseline BUILD] [options]" >&2; exit 2; }
present() {
  [ -x "$1/$2" ] || { echo "compare-peers: $1/$2 is missing: build it in $1 first" >&2; exit 2; }
}
present "$build" app/keystrel
present "$build" bench/launch-probe
present "$build" bench/minimal-quick-window
build=$(cd "$build" && pwd)
baseline_name=$baseline
if [ -n "$baseline" ]; then
  present "$baseline" app/keystrel
  baseline=$(cd "$baseline" && pwd)
fi

missing=""
for peer in tipp10 ktouch klavaro; do command -v $peer >/dev/null || missing+=" $peer"; done
if [ -n "$missing" ]; then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installing$missing from Debian to compare with" >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null
fi

# The programs' folders in memory where there is a tmpfs, so that a database's syncs to a busy disk do not
# stand in for the programs' own work.
work=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)")
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
out=$work/samples
if [ -n "$samples" ]; then
  mkdir -p "$samples"
  out=$(cd "$samples" && pwd)
  rm -f "$out/starts" "$out"/typing-*
fi
mkdir -p "$out"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Each program starts as a returning user's: Keystrel with its database made and the welcome tour seen (its
# runtime folder its own, where the one instance allowed is claimed), TIPP10 with the US layout and English
# lessons chosen, without its introduction window, and going on past a wrong key (its first lesson's text
# differs from Keystrel's, and TIPP10 would otherwise stop at the first key that differs, and do no more
# work for the others), KTouch with a profile made in its welcome dialog.
returning() {
  mkdir -p "$1/data" "$1/config/Keystrel"
  mkdir -m 700 "$1/runtime"
  printf '[General]\nwelcome.tourSeen=true\n' >"$1/config/Keystrel/Keystrel.conf"
}
# keystrel_in ARRAY FOLDER BUILD: the command that starts BUILD's Keystrel in FOLDER, into ARRAY.
keystrel_in() {
  local -n into=$1
  into=(env HOME="$2" XDG_DATA_HOME="$2/data" XDG_CONFIG_HOME="$2/config" XDG_CACHE_HOME="$2/cache"
        XDG_RUNTIME_DIR="$2/runtime" "$3/app/keystrel")
}
returning "$work/keystrel"
keystrel_in keystrel "$work/keystrel" "$build"
if [ -n "$baseline" ]; then
  returning "$work/baseline"
  keystrel_in baseline_keystrel "$work/baseline" "$baseline"
fi
mkdir -p "$work/tipp10/.config/TIPP10" "$work/ktouch" "$work/klavaro"
printf '[main]\ncheck_illustration=false\nlanguage_layout=us_qwerty_win\nlanguage_lesson=en_us_qwerty\n[error]\ncheck_stop=false\n' \
  >"$work/tipp10/.config/TIPP10/TIPP10.conf"
peer_in() {
  local -n into=$1
  into=(env HOME="$2" XDG_CONFIG_HOME="$2/.config" XDG_DATA_HOME="$2/.local/share" "$3")
}
peer_in tipp10 "$work/tipp10" /usr/bin/tipp10
peer_in ktouch "$work/ktouch" /usr/bin/ktouch
peer_in klavaro "$work/klavaro" /usr/bin/klavaro
minimal=("$build/bench/minimal-quick-window")

Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp >"$work/display" 2>/dev/null & xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") LANG=C.UTF-8 LP_NUM_THREADS=${LP_NUM_THREADS:-2}

launch() {
  local command
  case $1 in
    keystrel) command=("${keystrel[@]}") ;;
    baseline) command=("${baseline_keystrel[@]}") ;;
    # A first launch: folders that no start has used.
    first)
      local fresh
      fresh=$(mktemp -d -p "$work" first.XXXXXX)
      mkdir -m 700 "$fresh/runtime"
      keystrel_in command "$fresh" "$build" ;;
    minimal) command=("${minimal[@]}") ;;
    tipp10) command=("${tipp10[@]}") ;;
    ktouch) command=("${ktouch[@]}") ;;
    klavaro) command=("${klavaro[@]}") ;;
  esac
  "$build/bench/launch-probe" --hold 3 -- "${command[@]}"
}
# One untimed start each, given as long as it needs: Keystrel and the peers make their databases, and the
# file cache is warm for all. The optional command after the program runs once its window shows.
first_start() {
  local then=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    xdotool search --onlyvisible --pid $pid >/dev/null 2>&1 && break
    sleep 0.3
  done
  sleep 2
  $then
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null || true
}
# KTouch's welcome dialog, centred on its window at the top left: a name, "little experience", "Start
# Training".
ktouch_profile() {
  xdotool mousemove 475 249 click 1 sleep 0.3 type Bench
  xdotool mousemove 277 294 click 1 sleep 0.3 mousemove 487 484 click 1 sleep 2
}
first_start : "${keystrel[@]}"
[ -z "$baseline" ] || first_start : "${baseline_keystrel[@]}"
first_start : "${minimal[@]}"
first_start : "${tipp10[@]}"
first_start ktouch_profile "${ktouch[@]}"
first_start : "${klavaro[@]}"
[ -s "$work/ktouch/.local/share/ktouch/profiles.db" ] ||
  echo "compare-peers: KTouch made no profile; it starts with its welcome dialog" >&2

programs=(keystrel ${baseline:+baseline} first minimal tipp10 ktouch klavaro)
echo "Start-up: $runs rounds of ${#programs[@]} starts in turns (load $load_before)" >&2
for round in $(seq 0 $((runs - 1))); do
  for i in $(seq 0 $((${#programs[@]} - 1))); do
    program=${programs[$(((round + i) % ${#programs[@]}))]}
    launch $program | sed "s/^/$program /" >>"$out/starts"
  done
done
load_started=$(cut -d' ' -f1-3 /proc/loadavg)

# "median (lowest-highest)" of the numbers on standard input.
spread() {
  sort -n | awk -v unit="$1" -v scale="${2:-1}" '
    { v[NR] = $1 / scale }
    END { if (NR == 0) { print "—"; exit }
          m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.0f %s (%.0f-%.0f)", m, unit, v[1], v[NR] }'
}
column() { awk -v p="$1" -v k="$2" '$1 == p { for (i = 2; i < NF; i += 2) if ($i == k) print $(i + 1) }' "$out/starts"; }
columns=(keystrel ${baseline:+baseline} tipp10 ktouch klavaro minimal)
header="| measure | Keystrel |${baseline:+ Keystrel of $baseline_name |} TIPP10 | KTouch | Klavaro | minimal Qt Quick window |"
rule="|---|---|${baseline:+---|}---|---|---|---|"
start_row="| warm start to first window mapped |"
frame_row="| warm start to first frame drawn |"
memory_row="| resident memory 3 s after start |"
for program in "${columns[@]}"; do
  start_row+=" $(column $program mapped_ms | spread ms) |"
  frame_row+=" $(column $program frame_ms | spread ms) |"
  memory_row+=" $(column $program rss_kib | spread MiB 1024) |"
done
blanks=$(printf ' — |%.0s' $(seq $((${#columns[@]} - 1))))
first_row="| first launch (no database, the welcome tour), to first window mapped / first frame drawn | $(column first mapped_ms | spread ms) / $(column first frame_ms | spread ms) |$blanks"

typing_rows=""
if [ -n "$typing" ]; then
  echo "Typing: $typing_runs rounds of Keystrel (default and reduced motion) and TIPP10 in turns" >&2
  text=$work/text
  typed=(keystrel ${baseline:+baseline})
  for round in $(seq "$typing_runs"); do
    for which in "${typed[@]}"; do
      tree=$build saving=(--save-text "$text")
      [ "$which" = keystrel ] || { tree=$baseline; saving=(); }
      QT_LOGGING_RULES="keystrel.keystroke.info=true" "$root/bench/app_typing.sh" "$tree" "${saving[@]}" \
        --size 1920x1080 --rate 10 >>"$out/typing-$which-default"
      QT_LOGGING_RULES="keystrel.keystroke.info=true" "$root/bench/app_typing.sh" "$tree" --reduce-motion \
        --size 1920x1080 --rate 10 >>"$out/typing-$which-reduced"
    done
    # TIPP10 waits on its lesson page for Space, then takes the same keys.
    HOME="$work/tipp10" XDG_CONFIG_HOME="$work/tipp10/.config" "$root/bench/xvfb_typing.sh" --size 1920x1080 \
      --wait 3 --before "alt+s" --idle 10 --rate 10 --type " $(cat "$text")" -- /usr/bin/tipp10 >>"$out/typing-tipp10"
  done
  # The figures of every round, or nothing where no round printed one.
  lines() { grep "$2" "$out/typing-$1" || true; }
  figure() { lines "$1" "$2" | sed -n "s/$3/\1/p" | paste -sd';' | sed 's/;/, /g'; }
  # Each figure with the rate of its round, as "5.82 at 10.0/s".
  per_key='.*keys at \([0-9.]*\) keys\/s, \([0-9.]*\) ms of CPU.*'
  per_key_at() { lines "$1" typing | sed -n "s/$per_key/\2 at \1\/s/p" | paste -sd';' | sed 's/;/, /g'; }
  waiting='waiting: \([0-9.]*\) %.*'
  resident='resident memory: \([0-9]*\) MiB'
  frames='.*median \([0-9.]*\) ms, p99 \([0-9.]*\) ms'
  latency() { lines "$1" 'key press' | sed "s|$frames|\1 / \2|" | paste -sd';' | sed 's/;/; /g'; }
  per_key_row="| CPU per key, 300 keys sent at 10 keys/s (the rate measured beside each), net of waiting (ms) |"
  latency_row="| key press to frame shown, median / p99 (ms) |"
  waiting_row="| waiting for the first key (% of a core) |"
  typed_row="| resident memory after typing (MiB) |"
  longest_row="| longest interval of the keystroke log, each round |"
  for which in "${typed[@]}"; do
    per_key_row+=" $(per_key_at $which-default) (reduced motion $(per_key_at $which-reduced)) |"
    latency_row+=" $(latency $which-default) (reduced motion $(latency $which-reduced)) |"
    waiting_row+=" $(figure $which-default waiting "$waiting") (reduced motion $(figure $which-reduced waiting "$waiting")) |"
    typed_row+=" $(figure $which-default resident "$resident") (reduced motion $(figure $which-reduced resident "$resident")) |"
    longest_row+=" $(figure $which-default longest 'longest interval: \(.*\)') |"
  done
  untyped=$(printf ' — |%.0s' $(seq 3))
  typing_rows="$per_key_row $(per_key_at tipp10) |$untyped
$latency_row — |$untyped
$waiting_row $(figure tipp10 waiting "$waiting") |$untyped
$typed_row $(figure tipp10 resident "$resident") |$untyped
$longest_row — |$untyped
"
fi

cat <<TABLE

Under one Xvfb of 1920 x 1080, $(nproc) cores, software scene graph where there is no GPU render node;
load average $load_before before, $load_started after the starts, $(cut -d' ' -f1-3 /proc/loadavg) at the end.

$header
$rule
$start_row
$frame_row
$memory_row
$first_row
$typing_rows
TABLE
