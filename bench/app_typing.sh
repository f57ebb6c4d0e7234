#!/usr/bin/env bash
# Measures the application's own practice page, inside the shell, with bench/xvfb_typing.sh: a first start
# makes a database and settings in a folder of their own; every English text but the first built-in one is
# then marked deleted and the welcome tour marked seen, so that Ctrl+P always opens the same text, and a
# second start types its first 300 characters at 5 keys a second.
#
#   bench/app_typing.sh BUILD_DIR [--reduce-motion] [--save-text FILE] [more bench/xvfb_typing.sh options,
#                       e.g. --shot OUT.png, --rate 10]
#
# --reduce-motion turns the app's animations off in its settings; --save-text writes the typed characters to
# FILE, so that another program can be given the same keys.
# Needs what bench/xvfb_typing.sh needs, and sqlite3.
set -eu
build=$1; shift
reduce_motion="" save_text=""
while [ $# -gt 0 ]; do
  case $1 in
    --reduce-motion) reduce_motion=1; shift ;;
    --save-text) save_text=$2; shift 2 ;;
    *) break ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A runtime folder of its own too: the one instance allowed is claimed there, and another Keystrel of the
# same user would otherwise take the claim and make the measured one quit at once.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$here/xvfb_typing.sh" --wait 6 -- "$build/app/keystrel" >/dev/null
database=$XDG_DATA_HOME/Keystrel/keystrel.sqlite
text=$(sqlite3 "$database" "SELECT text FROM typingText WHERE languageCode = 'en' AND isUserOwned = 0
                             AND isDeleted = 0 AND charactersCount > 300 ORDER BY id LIMIT 1")
[ -n "$text" ] || { echo "app_typing: $database has no English built-in text of more than 300 characters" >&2; exit 1; }
sqlite3 "$database" "UPDATE typingText SET isDeleted = 1 WHERE languageCode = 'en' AND text <> '$(printf %s "$text" | sed "s/'/''/g")'"
printf 'welcome.tourSeen=true\n' >>"$XDG_CONFIG_HOME/Keystrel/Keystrel.conf"
[ -n "$reduce_motion" ] && printf 'settings.animations=false\n' >>"$XDG_CONFIG_HOME/Keystrel/Keystrel.conf"
[ -n "$save_text" ] && printf %s "${text:0:300}" >"$save_text"
QT_LOGGING_RULES=${QT_LOGGING_RULES:-keystrel.keystroke.info=true} "$here/xvfb_typing.sh" --wait 6 --before "ctrl+p" \
  --idle 10 --rate 5 --type "${text:0:300}" "$@" -- "$build/app/keystrel"
