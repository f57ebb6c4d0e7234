#!/usr/bin/env bash
# Takes a picture of every page and sheet of Keystrel, in light and dark and one set in Arabic, into
# docs/screenshots/. Each picture is taken from a fresh launch under an Xvfb of its own, with the settings
# it needs written beforehand and the keys that reach the page typed through xdotool.
# Usage: tools/screenshots/take-screenshots.sh [path of the keystrel program]
# Needs Xvfb, xdotool and ImageMagick's import and convert, python3 and sqlite3 (see scripts/debian-packages.txt);
# the album pages also need the fake service (build keystrel-fake-service).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app=${1:-$root/build/app/keystrel}
service=$(dirname "$app")/../tools/fake-service/keystrel-fake-service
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

# album_shot NAME THEME LANGUAGE STEPS...: the albums screen against the fake service, whose covers a local
# web server hands out. A step is "click:X,Y" (on a left-to-right layout; mirrored for Arabic), "key:KEYS",
# "scroll:TIMES" (the wheel, downwards, over the page), "wait:SECONDS" or "restart", which quits Keystrel and starts it again on the same folders, after marking
# every kept album's texts passed (a completed album).
album_shot() {
    local name=$1 theme=$2 language=$3
    shift 3
    # Other sessions on this machine may run displays of their own: start anywhere among a hundred.
    local home=$work/$name display=$((300 + RANDOM % 100))
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
    mkdir -p "$home/config/Keystrel" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    {
        echo "[General]"
        echo "welcome.tourSeen=true"
        echo "settings.theme=@ByteArray($theme)"
        [ -n "$language" ] && echo "settings.interfaceLanguage=@ByteArray($language)"
    } > "$home/config/Keystrel/Keystrel.conf"
    local port=$((20000 + RANDOM % 20000)) covers=$((40000 + RANDOM % 10000))
    "$root/tools/screenshots/album-content.py" "$home" "http://127.0.0.1:$covers" >/dev/null
    "$service" --port "$port" --certificate "$home/ca.pem" --content "$home/content.json" >"$home/service.log" 2>&1 &
    local fake=$!
    python3 -m http.server "$covers" --bind 127.0.0.1 --directory "$home/covers" >"$home/covers.log" 2>&1 &
    local pictures=$!
    Xvfb ":$display" -screen 0 1300x840x24 -nolisten tcp >/dev/null 2>&1 &
    local server=$!
    sleep 0.8
    local keystrel=
    launch() {
        env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/config" \
            XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 LP_NUM_THREADS=2 \
            KEYSTREL_SERVICE_URL="https://127.0.0.1:$port" KEYSTREL_SERVICE_CA="$home/ca.pem" \
            KEYSTREL_LOOPBACK_PICTURES=1 "$app" >>"$home/log" 2>&1 &
        keystrel=$!
        sleep 5
        DISPLAY=":$display" xdotool key ctrl+s
        sleep 2.5
    }
    launch
    for step in "$@"; do
        case $step in
        click:*)
            local point=${step#click:} x y
            x=${point%,*}
            y=${point#*,}
            [ "$language" = ar ] && x=$((1300 - x))
            DISPLAY=":$display" xdotool mousemove "$x" "$y" click 1
            sleep 1.5
            ;;
        key:*) DISPLAY=":$display" xdotool key --delay 150 ${step#key:}; sleep 1.2 ;;
        scroll:*) DISPLAY=":$display" xdotool mousemove 650 600 click --repeat "${step#scroll:}" --delay 60 5; sleep 1 ;;
        wait:*) sleep "${step#wait:}" ;;
        restart)
            kill "$keystrel" 2>/dev/null || true
            wait "$keystrel" 2>/dev/null || true
            sqlite3 "$home/data/Keystrel/keystrel.sqlite" \
                "UPDATE albumRunStep SET state = 2, attemptCount = 3, bestWpm = 48.6; UPDATE albumRun SET status = 1;"
            launch
            ;;
        esac
    done
    DISPLAY=":$display" import -window root "$out/$name.png"
    kill "$keystrel" "$fake" "$pictures" 2>/dev/null || true
    wait "$keystrel" "$fake" "$pictures" 2>/dev/null || true
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    echo "$out/$name.png"
}

# The album pages: the store, All Albums, a folder, an album not kept, kept and completed, My Albums and the
# review sheet.
albums() {
    local theme=$1 suffix=$2 language=$3
    album_shot "albums-store-$suffix" "$theme" "$language"
    album_shot "albums-all-$suffix" "$theme" "$language" click:355,200 wait:2
    album_shot "albums-folder-$suffix" "$theme" "$language" click:293,310 wait:2
    album_shot "albums-album-$suffix" "$theme" "$language" click:293,525 wait:2
    album_shot "albums-album-kept-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3
    album_shot "albums-mine-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 click:218,118 \
        click:437,200
    album_shot "albums-album-completed-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 restart \
        click:437,200 click:600,277 wait:2
    album_shot "albums-review-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 restart \
        click:437,200 click:600,277 wait:2 scroll:40 click:820,522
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
[ -x "$service" ] && for theme in light dark; do albums "$theme" "$theme" ""; done
[ -x "$service" ] && albums light arabic ar
shot "home-arabic" light ar true ""
shot "shortcuts-arabic" light ar true "ctrl+slash" "اختصارات لوحة المفاتيح"
