#!/usr/bin/env bash
# Takes a picture of every page and sheet of Keystrel, in light and dark and one set in Arabic, into
# docs/screenshots/. Each picture is taken from a fresh launch under an Xvfb of its own, with the settings
# it needs written beforehand and the keys that reach the page typed through xdotool.
# Usage: tools/screenshots/take-screenshots.sh [path of the keystrel program]
# Needs Xvfb, xdotool and ImageMagick's import (see scripts/debian-packages.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app=${1:-$root/build/app/keystrel}
out=$root/docs/screenshots
[ -x "$app" ] || { echo "take-screenshots: build Keystrel first ($app is missing)" >&2; exit 1; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "take-screenshots: $tool is missing" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The fake service with its sample leaderboards, for the pictures of the board; SERVICE=1 points a shot at it.
service=$root/build/tools/fake-service/keystrel-fake-service
[ -x "$service" ] || { echo "take-screenshots: build the fake service first ($service is missing)" >&2; exit 1; }
"$service" --port 0 --certificate "$work/service.pem" --sample-leaderboards >"$work/service.log" 2>&1 &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do grep -q "KEYSTREL_SERVICE_URL=" "$work/service.log" && break; sleep 0.1; done
service_url=$(sed -n 's/.*KEYSTREL_SERVICE_URL=\([^ ]*\).*/\1/p' "$work/service.log")

# shot NAME THEME LANGUAGE TOUR-SEEN KEYS [WINDOW-NAME]; UPDATE_FEED names a release feed for the shot,
# CLICKS xdotool commands run after the keys (";" between them).
shot() {
    local name=$1 theme=$2 language=$3 seen=$4 keys=$5 window=${6:-}
    local home=$work/$name display=150
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
    mkdir -p "$home/config/Keystrel" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    {
        echo "[General]"
        echo "welcome.tourSeen=$seen"
        echo "settings.theme=@ByteArray($theme)"
        [ -n "$language" ] && echo "settings.interfaceLanguage=@ByteArray($language)"
    } > "$home/config/Keystrel/Keystrel.conf"
    # Example community pages, so that the sidebar shows its links.
    cat > "$home/config/Keystrel/Secrets.json" <<JSON
{"DiscordURL": "https://example.com/discord", "InstagramURL": "https://example.com/instagram",
 "YouTubeURL": "https://example.com/youtube", "XURL": "https://example.com/x",
 "ReleaseFeedURL": "${UPDATE_FEED:-}"}
JSON
    Xvfb ":$display" -screen 0 1300x840x24 -nolisten tcp >/dev/null 2>&1 &
    local server=$!
    sleep 0.8
    local -a reach=()
    [ "${SERVICE:-}" = 1 ] && reach=(KEYSTREL_SERVICE_URL="$service_url" KEYSTREL_SERVICE_CA="$work/service.pem")
    env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 LP_NUM_THREADS=2 \
        "${reach[@]}" "$app" >"$home/log" 2>&1 &
    local keystrel=$!
    sleep 4
    if [ -n "$keys" ]; then
        DISPLAY=":$display" xdotool key --delay 150 $keys
        sleep 1.2
    fi
    if [ -n "${CLICKS:-}" ]; then
        local click
        IFS=';' read -ra clicks <<< "$CLICKS"
        for click in "${clicks[@]}"; do
            DISPLAY=":$display" xdotool $click
            sleep 1.2
        done
    fi
    local target=root
    if [ -n "$window" ]; then
        target=$(DISPLAY=":$display" xdotool search --name "^$window\$" | tail -1)
    fi
    DISPLAY=":$display" import -window "$target" "$out/$name.png"
    kill "$keystrel" 2>/dev/null || true
    wait "$keystrel" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    echo "$out/$name.png"
}

# The sheets and windows, then every page, each in both appearances.
for theme in light dark; do
    shot "welcome-$theme" "$theme" "" false ""
    shot "welcome-languages-$theme" "$theme" "" false "Right"
    shot "welcome-start-$theme" "$theme" "" false "Right Right Right"
    shot "settings-$theme" "$theme" "" true "ctrl+comma"
    shot "shortcuts-$theme" "$theme" "" true "ctrl+slash" "Keyboard Shortcuts"
    # A feed nobody serves: the check ends in its failure message.
    UPDATE_FEED=https://127.0.0.1:9/releases.json shot "update-check-$theme" "$theme" "" true "alt+h Down Down Return"
    shot "home-$theme" "$theme" "" true ""
    shot "practice-$theme" "$theme" "" true "ctrl+2"
    shot "my-texts-$theme" "$theme" "" true "ctrl+3"
    shot "progress-$theme" "$theme" "" true "ctrl+4"
    shot "leaderboard-$theme" "$theme" "" true "ctrl+l"
    # The board of the sample racers: the podium and list, a racer's profile, and the end of the list.
    SERVICE=1 shot "leaderboard-board-$theme" "$theme" "" true "ctrl+l"
    SERVICE=1 CLICKS="mousemove 700 325 click 1" shot "leaderboard-profile-$theme" "$theme" "" true "ctrl+l"
    SERVICE=1 CLICKS="mousemove 745 500 click --repeat 40 --delay 15 5;mousemove 700 290 click 1" \
        shot "leaderboard-list-$theme" "$theme" "" true "ctrl+l"
    shot "albums-$theme" "$theme" "" true "ctrl+s"
    shot "achievements-$theme" "$theme" "" true "ctrl+5"
done
shot "welcome-arabic" light ar false ""
shot "home-arabic" light ar true ""
shot "shortcuts-arabic" light ar true "ctrl+slash" "اختصارات لوحة المفاتيح"
SERVICE=1 shot "leaderboard-arabic" light ar true "ctrl+l"
