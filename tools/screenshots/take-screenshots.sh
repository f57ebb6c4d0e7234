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

# shot NAME THEME LANGUAGE TOUR-SEEN KEYS [WINDOW-NAME]; UPDATE_FEED names a release feed for the shot.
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
    env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 LP_NUM_THREADS=2 \
        "$app" >"$home/log" 2>&1 &
    local keystrel=$!
    sleep 4
    if [ -n "$keys" ]; then
        DISPLAY=":$display" xdotool key --delay 150 $keys
        sleep 1.2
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
    shot "albums-$theme" "$theme" "" true "ctrl+s"
    shot "achievements-$theme" "$theme" "" true "ctrl+5"
done
shot "welcome-arabic" light ar false ""
shot "home-arabic" light ar true ""
shot "shortcuts-arabic" light ar true "ctrl+slash" "اختصارات لوحة المفاتيح"
