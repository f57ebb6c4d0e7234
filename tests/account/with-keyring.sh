#!/bin/sh
# Runs a command beside an unlocked, throw-away GNOME keyring on the session bus, which hermetic.sh
# --session-bus starts for this test alone in a home folder of its own, so that neither the user's keyring
# nor another test's is touched.
set -eu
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
