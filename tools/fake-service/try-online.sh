#!/usr/bin/env bash
# Walks Keystrel's online side by hand against the fake service, in folders of their own under
# $KEYSTREL_TRY_FOLDER (/tmp/keystrel-online by default), each device on a session bus and keyring of its
# own; nothing of the user's own is read or written. The service serves the sample boards and a storefront of
# every kind of store block, whose albums can be played step by step.
#
#   try-online.sh [DEVICE]   starts the service when it is not running (with a signing key, a state folder,
#                            sample boards, a storefront and the fault admin), then Keystrel as device DEVICE ("1" by
#                            default); start a second device with another name while the first runs
#   try-online.sh stop       stops the service; the next start comes back with everything it held
#   try-online.sh fault PATH STATUS [TIMES]
#                            makes the next TIMES requests (1) to PATH answer STATUS, e.g.
#                            try-online.sh fault api/v2/usersprofile/typing/race 503 3
#
# KEYSTREL_BUILD names the build folder (build/ of the checkout by default); PORT and ADMIN_PORT the
# service's and the fault admin's loopback ports (8443 and 8444).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${KEYSTREL_BUILD:-$root/build}
folder=${KEYSTREL_TRY_FOLDER:-${TMPDIR:-/tmp}/keystrel-online}
port=${PORT:-8443}
admin=${ADMIN_PORT:-8444}
service=$folder/service

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

case "${1:-1}" in
--on-own-bus)
    # Each device keeps its credentials in a throw-away keyring of its own, as two machines would.
    shift
    if command -v gnome-keyring-daemon >/dev/null; then
        printf 'keystrel-try' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
        trap 'kill $! 2>/dev/null' EXIT
    fi
    "$@"
    exit
    ;;
stop)
    if [ -f "$service/pid" ]; then
        kill "$(cat "$service/pid")" 2>/dev/null || true
        rm -f "$service/pid"
    fi
    # The next start reads the log afresh for its address.
    [ -f "$service/log" ] && mv "$service/log" "$service/log.old"
    exit 0
    ;;
fault)
    path=${2:?a path, as api/v2/usersprofile/typing/race}
    status=${3:?a status, as 503}
    times=${4:-1}
    exec curl -sS --json "{\"path\": \"$path\", \"status\": $status, \"times\": $times}" "http://127.0.0.1:$admin/faults"
    ;;
esac
device=${1:-1}

mkdir -p -m 700 "$folder" "$service"
if ! listening "$port"; then
    "$build/tools/fake-service/keystrel-fake-service" --port "$port" --admin-port "$admin" \
        --certificate "$service/certificate.pem" --signing-key "$service/Secrets.json" --state "$service" \
        --sample-leaderboards --storefront 0 >>"$service/log" 2>&1 &
    echo $! >"$service/pid"
    # Ready once it has printed its address, after its key, state and certificate are in place.
    ready() { grep -q "^Keystrel fake service at https://127.0.0.1:$port" "$service/log" 2>/dev/null; }
    for _ in $(seq 300); do ready && break; sleep 0.1; done
    ready || { echo "The fake service did not start; see $service/log" >&2; exit 1; }
    echo "Fake service on https://127.0.0.1:$port (log: $service/log, faults: http://127.0.0.1:$admin/faults)"
fi

home=$folder/device-$device
mkdir -p -m 700 "$home" "$home/config/Keystrel" "$home/data" "$home/cache" "$home/runtime"
install -m 600 "$service/Secrets.json" "$home/config/Keystrel/Secrets.json"
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" KEYSTREL_SERVICE_URL="https://127.0.0.1:$port" \
    KEYSTREL_SERVICE_CA="$service/certificate.pem" KEYSTREL_LOOPBACK_PICTURES=1 \
    dbus-run-session -- "$0" --on-own-bus "$build/app/keystrel"
