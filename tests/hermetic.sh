#!/bin/sh
# Runs one test program in folders of its own, so that nothing installed or configured on the machine can
# change its result: a fresh home and XDG folders, the C locale, only the fonts of the packages the build
# installs, no display and no session bus but, with --session-bus, one of its own that knows no service the
# machine has installed.
# Usage: hermetic.sh [--session-bus] COMMAND [ARGUMENTS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bus=""
if [ "${1:-}" = "--session-bus" ]; then
    bus=1
    shift
fi
# The app takes secrets, resources and credentials only from folders no other user can change: the scratch
# folder is the program's own (mktemp makes it 0700), and its temporary files go inside it rather than beside
# other users' files in the shared one. Short names, as socket paths below it are bounded (108 bytes).
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kt.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/t"
mkdir "$scratch/services"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION \
    LANGUAGE LC_ALL LC_CTYPE LC_MESSAGES LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY XDG_DATA_DIRS XDG_CONFIG_DIRS
export HOME="$scratch" TMPDIR="$scratch/t" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime" \
    LANG=C.UTF-8 TZ=UTC FONTCONFIG_FILE="$here/fonts.conf"
# Leaks that belong to the system's libraries are left out of every program's leak check. A sanitizer's report
# ends the program with a code of its own, which no test expects of a program it starts (0 and 1 are the
# app's own, 77 a skip); options given from outside come after these and win.
export LSAN_OPTIONS="exitcode=86:suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="exitcode=86${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="exitcode=86${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
status=0
if [ -n "$bus" ]; then
    sed "s|@SERVICES@|$scratch/services|" "$here/session-bus.conf" >"$scratch/session-bus.conf"
    dbus-run-session --config-file="$scratch/session-bus.conf" -- "$@" || status=$?
else
    "$@" || status=$?
fi
exit "$status"
