#!/bin/sh
# Runs a command on a session bus of its own with an unlocked, throw-away GNOME keyring, in a home folder of
# its own, so that neither the user's keyring nor another test's is touched.
set -eu
if [ -z "${KEYSTREL_KEYRING_SESSION:-}" ]; then
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -m 700 "$home/run"
    HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
        KEYSTREL_KEYRING_SESSION=1 dbus-run-session -- "$0" "$@"
    exit
fi
printf 'keystrel-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
keyring=$!
trap 'kill "$keyring" 2>/dev/null && wait "$keyring" 2>/dev/null; true' EXIT
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "The test keyring did not start" >&2
        exit 1
    fi
    sleep 0.1
done
KEYSTREL_TEST_KEYRING=1 "$@"
