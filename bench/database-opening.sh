#!/usr/bin/env bash
# Starts Keystrel on a database of 100,000 runs written by an earlier version and measures how long until its
# first window shows (the notice of an update that takes long, else the main window), counted from the
# program's entry, and the peak resident memory of the whole start, with room on the disk and on a disk
# without any. Each start runs offscreen and quits after the main window's first frame
# (KEYSTREL_STARTUP_PROBE); it works on a copy, so the database is the same for every start.
#
#   bench/database-opening.sh BUILD [--runs 3] [--database FILE]
#
# FILE (default: the query benchmark's, $TMPDIR/keystrel-queries-bench/races.sqlite, which
# BUILD/bench/data_queries_bench makes) is read once, never changed, into two shapes in
# $TMPDIR/keystrel-opening-bench: "previous", the schema before "runDurationTicks", and "earlier-step", a file
# that ran the earlier form of that step, whose practice index the next step builds again from every run. A disk
# without room is a tmpfs as large as the file, mounted as root or in a user namespace of its own; where neither
# is possible that half is skipped. Needs sqlite3 and GNU time.
set -eu
build=$(cd "$1" && pwd)
shift
runs=3
source=${TMPDIR:-/tmp}/keystrel-queries-bench/races.sqlite
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --database) source=$2; shift 2 ;;
    --in-namespace) in_namespace=1; shift ;;
    *) echo "database-opening: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -f "$source" ] || { echo "database-opening: no $source; run $build/bench/data_queries_bench first" >&2; exit 1; }
if [ -z "${in_namespace:-}" ] && [ "$(id -u)" != 0 ] && unshare -rm true 2>/dev/null; then
  exec unshare -rm "$0" "$build" --runs "$runs" --database "$source" --in-namespace
fi
shapes=${TMPDIR:-/tmp}/keystrel-opening-bench
mkdir -p "$shapes"

# The schema before "runDurationTicks": none of the later steps' tables, columns, index or bookkeeping rows.
if [ ! -f "$shapes/previous.sqlite" ]; then
  echo "Making the previous schema's database (once)..." >&2
  sqlite3 "$source" ".backup '$shapes/previous.partial'"
  columns() { sqlite3 "$shapes/previous.partial" "SELECT name FROM pragma_table_info('$1')"; }
  sqlite3 "$shapes/previous.partial" "DROP INDEX typingRace_practice;"
  if columns typingRace | grep -qx durationTicks; then
    sqlite3 "$shapes/previous.partial" "ALTER TABLE typingRace DROP COLUMN durationTicks;"
  fi
  if columns userEntitlement | grep -qx accountId; then
    sqlite3 "$shapes/previous.partial" "DROP TRIGGER IF EXISTS userEntitlement_account;
      CREATE TABLE old_userEntitlement (\"id\" BLOB NOT NULL PRIMARY KEY, \"userId\" BLOB NOT NULL,
        \"itemType\" TEXT NOT NULL, \"itemId\" TEXT NOT NULL, \"source\" TEXT NOT NULL,
        \"unlockedAt\" DATETIME NOT NULL, \"isSynced\" BOOLEAN NOT NULL, \"syncDate\" DATETIME,
        UNIQUE (\"userId\", \"itemType\", \"itemId\"));
      INSERT INTO old_userEntitlement SELECT id, userId, itemType, itemId, source, unlockedAt, isSynced, syncDate
        FROM userEntitlement;
      DROP TABLE userEntitlement; ALTER TABLE old_userEntitlement RENAME TO userEntitlement;
      DROP TABLE IF EXISTS accountFigures; DROP TABLE IF EXISTS accountRecentRun;"
  fi
  sqlite3 "$shapes/previous.partial" "CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\",
      \"languageCode\", \"isOffline\", \"status\", \"finishedAt\", \"wpm\", \"totalTimeTicks\", \"roundTiming\");
    DELETE FROM schemaMigration WHERE identifier IN ('runDurationTicks', 'practiceIndexRunTime', 'accountRewards');
    VACUUM;"
  mv "$shapes/previous.partial" "$shapes/previous.sqlite"
fi
# What the earlier form of "runDurationTicks" left: every run rewritten with its time in a column of its own,
# and the practice index over it.
if [ ! -f "$shapes/earlier-step.sqlite" ]; then
  echo "Making the earlier step's database (once, every row rewritten)..." >&2
  cp "$shapes/previous.sqlite" "$shapes/earlier-step.partial"
  sqlite3 "$shapes/earlier-step.partial" "ALTER TABLE typingRace ADD COLUMN durationTicks INTEGER;
    UPDATE typingRace SET durationTicks = totalTimeTicks; DROP INDEX typingRace_practice;
    CREATE INDEX \"typingRace_practice\" ON \"typingRace\"(\"userId\", \"languageCode\", \"isOffline\",
      \"status\", \"finishedAt\", \"wpm\", \"durationTicks\");
    INSERT INTO schemaMigration (identifier) VALUES ('runDurationTicks'); PRAGMA wal_checkpoint(TRUNCATE);"
  mv "$shapes/earlier-step.partial" "$shapes/earlier-step.sqlite"
fi

work=$(mktemp -d)
mounted=""
trap '[ -n "$mounted" ] && umount "$mounted" 2>/dev/null; rm -rf "$work"' EXIT
# One start: BUILD's keystrel on a fresh copy of SHAPE, in a data folder with room or without.
start() {
  local shape=$1 room=$2 home=$work/home
  rm -rf "$home"
  mkdir -p "$home/data" "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  if [ "$room" = none ]; then
    local size=$(( $(stat -c %s "$shapes/$shape.sqlite") + 4096 ))
    mount -t tmpfs -o size=$size tmpfs "$home/data" || return 77
    mounted=$home/data
  fi
  mkdir -p "$home/data/Keystrel"
  cp "$shapes/$shape.sqlite" "$home/data/Keystrel/keystrel.sqlite" 2>/dev/null || true
  # On the disk before the start, as a user's database is: else its first sync writes the whole copy.
  sync "$home/data/Keystrel/keystrel.sqlite"
  # What the copy left of the disk is filled, so that the first write finds none.
  [ "$room" = none ] && { dd if=/dev/zero of="$home/data/filler" bs=4096 2>/dev/null || true; }
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
    KEYSTREL_STARTUP_PROBE="$work/probe" timeout 600 /usr/bin/time -f "%M" -o "$work/peak" \
    "$build/app/keystrel" >"$work/log" 2>&1 || { cat "$work/log" >&2; return 1; }
  awk -v peak="$(cat "$work/peak")" '
    { at[$1] = $2 }
    END {
      first = ("notice" in at) ? at["notice"] : at["window"]
      printf "first window %.0f ms%s, main window %.0f ms, peak %.0f MiB\n", (first - at["main"]) / 1e6,
        ("notice" in at) ? " (the notice)" : "", (at["window"] - at["main"]) / 1e6, peak / 1024
    }' "$work/probe"
  grep -q "running in memory" "$work/log" && echo "  (in memory: $(grep -o 'running in memory: .*' "$work/log" | cut -c1-120))"
  rm -f "$work/probe"
  if [ -n "$mounted" ]; then umount "$mounted"; mounted=""; fi
}

for shape in previous earlier-step; do
  for room in room none; do
    for run in $(seq "$runs"); do
      printf '%s, %s, run %s: ' "$shape" "$([ "$room" = room ] && echo "room on the disk" || echo "no room")" "$run"
      start "$shape" "$room" || { [ $? = 77 ] && echo "skipped: no tmpfs can be mounted here"; }
    done
  done
done
