#!/usr/bin/env bash
# Takes a picture of every page and sheet of Keystrel, in light and dark and one set in Arabic, into
# docs/screenshots/. Each picture is taken from a fresh launch under an Xvfb of its own, with the settings
# it needs written beforehand and the keys that reach the page typed through xdotool. The account's
# pictures run against the fake service (tools/fake-service), started here for them.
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
fake=$(dirname "$app")/../tools/fake-service/keystrel-fake-service
[ -x "$fake" ] || { echo "take-screenshots: build the fake service too ($fake is missing)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
fake_pid=
trap '[ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null; rm -rf "$work"' EXIT

# The fake service on a port of its own, for the shots that set SERVICE.
port=$((20000 + $$ % 20000))
"$fake" --port "$port" --certificate "$work/fake-service.pem" --sample-leaderboards >"$work/fake-service.log" 2>&1 &
fake_pid=$!
for _ in $(seq 50); do [ -s "$work/fake-service.pem" ] && break; sleep 0.1; done

# The steps of a shot's STEPS, after its keys: click:X,Y, type:TEXT (an underscore types a space), key:NAME,
# wait:SECONDS, scroll:X,CLICKS (the mouse wheel down at x X).
steps() {
    local display=$1 step
    for step in ${STEPS:-}; do
        case $step in
            click:*) local at=${step#click:}; DISPLAY=":$display" xdotool mousemove "${at%,*}" "${at#*,}" click 1 ;;
            type:*) local typed=${step#type:}; DISPLAY=":$display" xdotool type --delay 30 "${typed//_/ }" ;;
            key:*) DISPLAY=":$display" xdotool key "${step#key:}" ;;
            scroll:*) local by=${step#scroll:}; DISPLAY=":$display" xdotool mousemove "${by%%,*}" 500 click --repeat "${by#*,}" --delay 15 5 ;;
            wait:*) sleep "${step#wait:}" ;;
        esac
        sleep 0.6
    done
}

# shot NAME THEME LANGUAGE TOUR-SEEN KEYS [WINDOW-NAME]; UPDATE_FEED names a release feed for the shot,
# SERVICE=1 points it at the fake service, ACCOUNT is the stored account's JSON and STEPS come after the keys.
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
        [ -n "${ACCOUNT:-}" ] && echo "account.prod=\"@ByteArray(${ACCOUNT//\"/\\\"})\""
    } > "$home/config/Keystrel/Keystrel.conf"
    local service=()
    [ -n "${SERVICE:-}" ] &&
        service=(KEYSTREL_SERVICE_URL="https://127.0.0.1:$port" KEYSTREL_SERVICE_CA="$work/fake-service.pem")
    # Example community pages, so that the sidebar shows its links, the pages the sign-in sheet links to, and
    # the settings' about links and donation page.
    cat > "$home/config/Keystrel/Secrets.json" <<JSON
{"DiscordURL": "https://example.com/discord", "InstagramURL": "https://example.com/instagram",
 "YouTubeURL": "https://example.com/youtube", "XURL": "https://example.com/x",
 "PrivacyPolicyURL": "https://example.com/privacy", "TermsURL": "https://example.com/terms",
 "WebsiteURL": "https://example.com", "DeveloperURL": "https://example.com/developer",
 "IssuesURL": "https://example.com/issues", "LinkedInURL": "https://example.com/linkedin",
 "DonationURL": "https://example.com/coffee", "DonationServiceName": "Buy Me a Coffee",
 "ReleaseFeedURL": "${UPDATE_FEED:-}"}
JSON
    Xvfb ":$display" -screen 0 1300x840x24 -nolisten tcp >/dev/null 2>&1 &
    local server=$!
    sleep 0.8
    env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 LP_NUM_THREADS=2 \
        "${service[@]}" "$app" >"$home/log" 2>&1 &
    local keystrel=$!
    sleep 4
    if [ -n "$keys" ]; then
        DISPLAY=":$display" xdotool key --delay 150 $keys
        sleep 1.2
    fi
    steps "$display"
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
# every kept album's texts passed (a completed album), or "restart-one", which passes its first text only.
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
        restart-one)
            kill "$keystrel" 2>/dev/null || true
            wait "$keystrel" 2>/dev/null || true
            sqlite3 "$home/data/Keystrel/keystrel.sqlite" \
                "UPDATE albumRunStep SET state = 2, attemptCount = 3, bestWpm = 48.6 WHERE sequence = (SELECT MIN(sequence) FROM albumRunStep);
                 UPDATE albumRunStep SET state = 1 WHERE sequence = (SELECT MIN(sequence) + 1 FROM albumRunStep);"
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
# review sheet. Arabic letters are taller: the root page's tabs and list stand `lift` points lower, and the
# review button higher.
albums() {
    local theme=$1 suffix=$2 language=$3 lift=0 write=click:820,476
    [ "$language" = ar ] && lift=34 write=click:820,437
    local all=click:355,$((200 + lift)) mine=click:437,$((200 + lift)) kept=click:600,$((277 + lift))
    album_shot "albums-store-$suffix" "$theme" "$language"
    album_shot "albums-all-$suffix" "$theme" "$language" "$all" wait:2
    album_shot "albums-folder-$suffix" "$theme" "$language" click:293,310 wait:2
    album_shot "albums-album-$suffix" "$theme" "$language" click:293,525 wait:2
    album_shot "albums-album-kept-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3
    album_shot "albums-mine-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 click:218,118 "$mine"
    album_shot "albums-album-step-done-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 restart-one \
        "$mine" "$kept" wait:2
    album_shot "albums-album-completed-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 restart \
        "$mine" "$kept" wait:2
    album_shot "albums-review-$suffix" "$theme" "$language" click:293,525 click:504,363 wait:3 restart \
        "$mine" "$kept" wait:2 scroll:40 "$write"
}

# A text of one's own, made from the File menu's New Custom Text (its editor practises it once made).
own_text=Small_steps_every_day_add_up_to_fast_and_steady_typing.
own="key:ctrl+t wait:1.5 type:Daily_Steps key:Tab type:$own_text key:ctrl+Return wait:2"

# The sheets and windows, then every page, each in both appearances.
for theme in light dark; do
    shot "welcome-$theme" "$theme" "" false ""
    shot "welcome-languages-$theme" "$theme" "" false "Right"
    shot "welcome-start-$theme" "$theme" "" false "Right Right Right"
    SERVICE=1 shot "settings-$theme" "$theme" "" true "ctrl+comma"
    SERVICE=1 STEPS="scroll:650,20" shot "settings-bottom-$theme" "$theme" "" true "ctrl+comma"
    shot "shortcuts-$theme" "$theme" "" true "ctrl+slash" "Keyboard Shortcuts"
    # A feed nobody serves: the check ends in its failure message.
    UPDATE_FEED=https://127.0.0.1:9/releases.json shot "update-check-$theme" "$theme" "" true "alt+h Down Return"
    shot "home-$theme" "$theme" "" true ""
    shot "practice-$theme" "$theme" "" true "ctrl+2"
    # A text of one's own, practised as it is made: part way through, finished with its results, and three
    # runs of it on the progress page's history.
    STEPS="$own type:${own_text:0:24}" shot "practice-run-$theme" "$theme" "" true ""
    STEPS="$own type:$own_text wait:2 scroll:745,6" shot "practice-results-$theme" "$theme" "" true ""
    STEPS="$own type:$own_text wait:1.5 key:ctrl+r wait:1 type:$own_text wait:1.5 key:ctrl+r wait:1 type:$own_text wait:1.5 key:ctrl+4 wait:2 scroll:745,40" \
        shot "progress-runs-$theme" "$theme" "" true ""
    shot "my-texts-$theme" "$theme" "" true "ctrl+3"
    shot "progress-$theme" "$theme" "" true "ctrl+4"
    shot "leaderboard-$theme" "$theme" "" true "ctrl+l"
    # The sample racers' board: the podium and list, a racer's profile, and a public profile down the list.
    SERVICE=1 shot "leaderboard-board-$theme" "$theme" "" true "ctrl+l"
    SERVICE=1 STEPS="wait:2 click:700,325" shot "leaderboard-profile-$theme" "$theme" "" true "ctrl+l"
    SERVICE=1 STEPS="wait:2 scroll:745,40 click:700,330" shot "leaderboard-list-$theme" "$theme" "" true "ctrl+l"
    shot "albums-$theme" "$theme" "" true "ctrl+s"
    shot "achievements-$theme" "$theme" "" true "ctrl+5"
done
# The account: the toolbar's card in each state and the sign-in sheet with a failure. The account button is
# the picture at the toolbar's right end, beside the settings button. The settings of an ended session show
# its banner and the rows it locks.
account=click:1235,66
ended='{"userId":"6F9619FF-8B86-D011-B42D-00C04FC964FF","deviceId":"0b1e2a3c-4d5e-4f60-8172-a3b4c5d6e7f8","email":"ada@example.com","username":"ada@example.com","displayName":"Ada Lovelace","country":"gb","isGuest":false,"isOnServer":true,"needsSignIn":true}'
for theme in light dark; do
    STEPS=$account shot "account-card-no-service-$theme" "$theme" "" true ""
    SERVICE=1 STEPS=$account shot "account-card-guest-$theme" "$theme" "" true ""
    SERVICE=1 STEPS="$account click:1003,313 type:Ada key:Tab type:ada-$theme@example.com key:Tab type:analytical key:Return wait:1.5 key:Escape wait:1 $account" \
        shot "account-card-signed-in-$theme" "$theme" "" true ""
    SERVICE=1 ACCOUNT=$ended STEPS=$account shot "account-card-session-ended-$theme" "$theme" "" true ""
    SERVICE=1 ACCOUNT=$ended shot "settings-session-ended-$theme" "$theme" "" true "ctrl+comma"
    SERVICE=1 STEPS="$account click:1124,313 type:nobody@example.com key:Tab type:wrong key:Return wait:1.5" \
        shot "account-sheet-failure-$theme" "$theme" "" true ""
done
# The sync status's details against the fake service once the launch sync is done; the sync button sits
# left of the account button.
for theme in light dark; do
    SERVICE=1 STEPS="wait:1 click:1196,66" shot "sync-details-$theme" "$theme" "" true ""
done

# The home page with every section, from its preview over typed runs and a stand-in service: wide, and narrow
# enough that the hero and chart rows stack.
preview=$(dirname "$app")/home/home-preview
if [ -x "$preview" ]; then
    for theme in light dark; do
        for shape in wide:1110x2100 narrow:760x2700; do
            name=home-full-${shape%%:*}-$theme size=${shape#*:} display=150
            while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
            Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
            server=$!
            sleep 0.8
            flags=(--size "$size")
            [ "$theme" = dark ] && flags+=(--dark)
            env DISPLAY=":$display" LANG=C.UTF-8 LP_NUM_THREADS=2 "$preview" "${flags[@]}" >"$work/$name.log" 2>&1 &
            viewer=$!
            sleep 4
            DISPLAY=":$display" import -window root "$out/$name.png"
            kill "$viewer" "$server" 2>/dev/null || true
            wait "$viewer" "$server" 2>/dev/null || true
            echo "$out/$name.png"
        done
    done
fi

shot "welcome-arabic" light ar false ""
[ -x "$service" ] && for theme in light dark; do albums "$theme" "$theme" ""; done
[ -x "$service" ] && albums light arabic ar
shot "home-arabic" light ar true ""
shot "shortcuts-arabic" light ar true "ctrl+slash" "اختصارات لوحة المفاتيح"
SERVICE=1 STEPS="wait:2" shot "leaderboard-arabic" light ar true "ctrl+l"
SERVICE=1 shot "settings-arabic" light ar true "ctrl+comma"
SERVICE=1 STEPS="scroll:650,20" shot "settings-bottom-arabic" light ar true "ctrl+comma"
