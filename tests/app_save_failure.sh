#!/usr/bin/env bash
# The running application under its own Xvfb, driven by xdotool as a typist would, with a database that
# fails its writes: a run typed to the end must show that it was not saved, and Try Again, once the fault is
# gone, must store it exactly once in a database whose integrity check passes.
#
#   tests/hermetic.sh tests/app_save_failure.sh APP [SHOT_FOLDER]
#
# The faults: a full disk (the data folder on a small tmpfs, filled up), the database held by another
# program, and a data folder that turned read-only before the start. The tmpfs is mounted as root, or in a
# user namespace of its own; where neither is possible only the held database is tried. Screenshots of each
# step go to SHOT_FOLDER. Needs Xvfb, xdotool, sqlite3 and ImageMagick's import; exits 77 (skipped) without.
set -eu
app=$1
shots=${2:-$(mktemp -d)}
for tool in Xvfb xdotool sqlite3 import; do
  command -v "$tool" >/dev/null || { echo "app_save_failure: $tool is missing" >&2; exit 77; }
done
if [ -z "${KEYSTREL_SAVE_FAILURE_NAMESPACE:-}" ] && [ "$(id -u)" != 0 ] && unshare -rm true 2>/dev/null; then
  KEYSTREL_SAVE_FAILURE_NAMESPACE=1 exec unshare -rm "$0" "$@"
fi
mkdir -p "$shots"
work=$(mktemp -d)
data=$work/data
export HOME=$work XDG_DATA_HOME=$data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$data" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
tmpfs=""
mount -t tmpfs -o size=2m tmpfs "$data" 2>/dev/null && tmpfs=1
database=$data/Keystrel/keystrel.sqlite

pid="" xvfb="" display_file=$work/display
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "${holder:-}" ] && kill "$holder" 2>/dev/null
  sleep 0.3
  [ -n "$tmpfs" ] && umount "$data" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
Xvfb -displayfd 1 -screen 0 1300x840x24 >"$display_file" 2>/dev/null & xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display_file") QT_QPA_PLATFORM=xcb
# A sanitized build's leak check follows allocations into Qt's libraries, which keep no frame pointers, so
# that it reaches the frames tests/lsan.supp names; other builds read no such option.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"

fail() { echo "app_save_failure: $*" >&2; exit 1; }
# A sanitized build runs several times slower: the pauses that cannot wait for a sign stretch with it.
pace=1
ldd "$app" 2>/dev/null | grep -Eq 'lib(a|t|ub)san' && pace=4
nap() { sleep "$(awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }')"; }
# Waits up to SECONDS for the command after it to succeed.
wait_until() {
  local tries=$(($1 * 5))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.2
  done
}
shown() {
  kill -0 "$pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the application exited early"; }
  xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1
}
start() {
  LANG=C.UTF-8 LP_NUM_THREADS=2 "$app" >"$work/app.log" 2>&1 & pid=$!
  wait_until 60 shown || fail "the application showed no window"
  # The home page fills in after the window maps.
  nap 2
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do xdotool windowfocus "$window"; done
  sleep 0.3
}
# The application must end cleanly when asked to: a crash or a sanitizer's report fails the test.
stop() {
  local status=0
  kill "$pid"
  wait "$pid" 2>/dev/null || status=$?
  pid=""
  [ "$status" = 0 ] || { cat "$work/app.log" >&2; fail "the application ended with status $status"; }
}
shot() { import -window root "$shots/$1.png"; }
races() { sqlite3 -readonly "$database" "SELECT COUNT(*) FROM typingRace"; }
races_are() { [ "$(races)" = "$1" ]; }
logged() { grep -q "$1" "$work/app.log"; }
# Opens the one text left and types it to the end.
type_run() {
  xdotool key --delay 200 ctrl+p
  nap 1.5
  xdotool type --delay $((60 * pace)) "$text"
  nap 1
}
# The run is over and was not stored: the page says so, and the log says why.
expect_unsaved() {
  local before=$1 name=$2
  wait_until 60 logged "Saving the run failed" || { cat "$work/app.log" >&2; fail "$name: no failed save was logged"; }
  nap 0.5
  shot "$name"
  [ "$(races)" = "$before" ] || fail "$name: the run was stored"
}
# Try Again has the keyboard once the failure shows.
try_again() {
  local before=$1 name=$2
  xdotool key space
  wait_until 30 races_are "$((before + 1))" || fail "$name: Try Again stored $(($(races) - before)) races, not one"
  nap 0.5
  shot "$name"
  xdotool key space
  nap 1
  [ "$(races)" = "$((before + 1))" ] || fail "$name: a second Try Again stored the run again"
}

# A first start makes the database and the settings; then only the shortest English text is left, so that
# Ctrl+P opens it, and the welcome tour is marked seen.
start
stop
text=$(sqlite3 "$database" "SELECT text FROM typingText WHERE languageCode = 'en' AND isUserOwned = 0
                            AND isDeleted = 0 ORDER BY charactersCount, id LIMIT 1")
[ -n "$text" ] || { cat "$work/app.log" >&2; ls -la "$data" "$data/Keystrel" >&2; fail "no English text"; }
sqlite3 "$database" "UPDATE typingText SET isDeleted = 1 WHERE languageCode = 'en' AND text <> '$(printf %s "$text" | sed "s/'/''/g")'"
printf 'welcome.tourSeen=true\n' >>"$XDG_CONFIG_HOME/Keystrel/Keystrel.conf"

# Another program holds the database's write lock for longer than a write waits.
start
before=$(races)
holder_input=$work/holder
mkfifo "$holder_input"
sqlite3 "$database" <"$holder_input" >/dev/null 2>&1 & holder=$!
exec 3>"$holder_input"
echo "BEGIN IMMEDIATE; INSERT INTO syncQueue SELECT * FROM syncQueue WHERE 0;" >&3
sleep 0.5
type_run
expect_unsaved "$before" held-database
echo "ROLLBACK;" >&3
exec 3>&-
wait "$holder" 2>/dev/null || true
holder=""
try_again "$before" held-database-saved
stop

if [ -n "$tmpfs" ]; then
  # The disk fills up while the run is typed.
  start
  before=$(races)
  dd if=/dev/zero of="$data/filler" bs=4096 2>/dev/null || true
  type_run
  expect_unsaved "$before" full-disk
  rm -f "$data/filler"
  try_again "$before" full-disk-saved
  stop

  # The data folder is read-only before the start: the start says so, naming the file, and the earlier
  # runs stay on screen and on disk.
  before=$(races)
  mount -o remount,ro "$data"
  start
  shot read-only-start
  wait_until 30 logged "Opening the database failed, running in memory" || fail "read-only: no fallback"
  type_run
  shot read-only-run
  stop
  mount -o remount,rw "$data"
  [ "$(races)" = "$before" ] || fail "read-only: the file changed"
fi

[ "$(sqlite3 "$database" "PRAGMA integrity_check")" = ok ] || fail "the database fails its integrity check"
echo "app_save_failure: every fault was shown and the run stored once; screenshots in $shots"
