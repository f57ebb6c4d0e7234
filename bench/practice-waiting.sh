#!/usr/bin/env bash
# Measures what waiting on the practice page costs, beside TIPP10 waiting on its lesson page: the CPU each
# program takes over 10 s of waiting for the first key (bench/xvfb_typing.sh --idle), Keystrel with its
# default look and with motion reduced, and TIPP10 (Debian's package, installed when missing), in turns.
# Prints one line per round and program, then a table of the medians with the machine's load average.
#
#   bench/practice-waiting.sh BUILD_DIR [--rounds 3] [--idle 10] [--size 1300x840]
#
# Each program starts as a returning user's, as in bench/compare-peers.sh: Keystrel with its database made
# and the welcome tour seen, opened on the practice page with Ctrl+P; TIPP10 with the US layout and English
# lessons, its lesson page opened with Alt+S. Needs what bench/xvfb_typing.sh needs.
set -euo pipefail
build=$1; shift
rounds=3 idle=10 size=1300x840
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    *) echo "practice-waiting: unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v tipp10 >/dev/null; then
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installing TIPP10 from Debian to compare with" >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq tipp10 >/dev/null
fi
work=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)")
trap 'rm -rf "$work"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

mkdir -p "$work/keystrel/data" "$work/keystrel/config/Keystrel" "$work/keystrel/runtime" "$work/tipp10/.config/TIPP10"
chmod 700 "$work/keystrel/runtime"
printf '[main]\ncheck_illustration=false\nlanguage_layout=us_qwerty_win\nlanguage_lesson=en_us_qwerty\n[error]\ncheck_stop=false\n' \
  >"$work/tipp10/.config/TIPP10/TIPP10.conf"
keystrel() {
  HOME="$work/keystrel" XDG_DATA_HOME="$work/keystrel/data" XDG_CONFIG_HOME="$work/keystrel/config" \
    XDG_RUNTIME_DIR="$work/keystrel/runtime" "$here/xvfb_typing.sh" --size "$size" "$@" -- "$build/app/keystrel"
}
# A first start makes the database; the look is set before each measured start.
keystrel --wait 6 >/dev/null
conf=$work/keystrel/config/Keystrel/Keystrel.conf
look() {
  sed -i '/^welcome.tourSeen=/d; /^settings.animations=/d' "$conf"
  printf 'welcome.tourSeen=true\n' >>"$conf"
  [ "$1" = reduced ] && printf 'settings.animations=false\n' >>"$conf"
  return 0
}
figure() { sed -n 's/^waiting: \([0-9.]*\) % of a core$/\1/p'; }
: >"$work/figures"
for round in $(seq "$rounds"); do
  look default
  echo "default $(keystrel --wait 6 --before ctrl+p --idle "$idle" | figure)" >>"$work/figures"
  look reduced
  echo "reduced $(keystrel --wait 6 --before ctrl+p --idle "$idle" | figure)" >>"$work/figures"
  echo "tipp10 $(HOME="$work/tipp10" XDG_CONFIG_HOME="$work/tipp10/.config" "$here/xvfb_typing.sh" --size "$size" \
    --wait 3 --before alt+s --idle "$idle" -- /usr/bin/tipp10 | figure)" >>"$work/figures"
  tail -n 3 "$work/figures" | sed "s/^/round $round: /" >&2
done
median() {
  awk -v p="$1" '$1 == p && $2 != "" { print $2 }' "$work/figures" | sort -n |
    awk '{ v[NR] = $1 } END { if (NR == 0) { print "—"; exit }
                              printf "%.1f %%", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
all() { awk -v p="$1" '$1 == p && $2 != "" { printf "%.1f\n", $2 }' "$work/figures" | paste -sd' ' | sed 's/ /, /g'; }
cat <<TABLE

Waiting $idle s for the first key under Xvfb $size, $rounds rounds in turns; load average $load_before before,
$(cut -d' ' -f1-3 /proc/loadavg) after.

| waiting on the practice page (% of a core) | median | rounds |
|---|---|---|
| Keystrel, default look | $(median default) | $(all default) |
| Keystrel, motion reduced | $(median reduced) | $(all reduced) |
| TIPP10 | $(median tipp10) | $(all tipp10) |
TABLE
