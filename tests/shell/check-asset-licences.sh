#!/usr/bin/env bash
# Every asset the build compiles in (the entries of its .qrc files) or installs, code aside, is covered by a
# stanza of the Debian copyright file other than its catch-all "Files: *", so that no third party's file
# passes for the project's own unnoticed; and every such file of resources/ and app/ comes from a folder
# that resources/LICENSES.md names.
#
#   tests/shell/check-asset-licences.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
copyright=$build_dir/packaging/copyright
licences=$source_dir/resources/LICENSES.md
[ -f "$copyright" ] || { echo "check-asset-licences: $copyright is missing" >&2; exit 1; }

# The source files of the build's resources and installs, relative to the source folder.
assets() {
  find "$build_dir" -name '*.qrc' -exec grep -ho '<file[^>]*>[^<]*</file>' {} + | sed 's/<[^>]*>//g'
  # The install scripts name no other absolute path of the source folder than what they install.
  find "$build_dir" -name cmake_install.cmake -exec grep -ho '"/[^"]*"' {} + | tr -d '"' |
    while read -r installed; do
      if [ -d "$installed" ]; then find "$installed" -type f; else printf '%s\n' "$installed"; fi
    done
}

# Each stanza of the copyright file as one line: its patterns, a tab, its licence.
stanzas() {
  awk '
    /^Files:/ { files = substr($0, 7); sub(/^ +/, "", files); infiles = 1; next }
    infiles && /^ / { files = files " " $0; next }
    { infiles = 0 }
    /^License:/ && files != "" { print files "\t" substr($0, 10); files = "" }
    /^$/ { files = "" }
  ' "$copyright"
}
mapfile -t paragraphs < <(stanzas)
[ "${#paragraphs[@]}" -gt 1 ] || { echo "check-asset-licences: no stanzas in $copyright" >&2; exit 1; }

failures=0 checked=0
while read -r file; do
  case $file in
    "$build_dir"/*) continue ;;  # made by the build from the project's own sources
    "$source_dir"/*) relative=${file#"$source_dir"/} ;;
    *) continue ;;
  esac
  case $relative in
    *.qml | *.js | *.mjs | */qmldir) continue ;;  # the program's code
  esac
  checked=$((checked + 1))
  # As the format reads it: the last stanza whose pattern matches wins.
  winner=""
  for paragraph in "${paragraphs[@]}"; do
    read -r -a patterns <<<"${paragraph%%$'\t'*}"
    for pattern in "${patterns[@]}"; do
      # shellcheck disable=SC2053
      if [[ $relative == $pattern ]]; then winner=$paragraph; fi
    done
  done
  if [ -z "$winner" ] || [ "${winner%%$'\t'*}" = "*" ]; then
    echo "check-asset-licences: $relative falls under the catch-all Files: * of the copyright file" >&2
    failures=$((failures + 1))
  fi
  # The table names the folders of resources/ from there, and those of app/ whole.
  case $relative in
    resources/*) folder=${relative#resources/} folder=${folder%%/*}/ ;;
    app/*) folder=${relative%/*}/ ;;
    *) continue ;;
  esac
  if ! grep -q "^| \([^|]*, \)\?${folder//./\\.}[,| ]" "$licences"; then
    echo "check-asset-licences: resources/LICENSES.md names no folder $folder (for $relative)" >&2
    failures=$((failures + 1))
  fi
done < <(assets | sort -u)
[ "$checked" -gt 100 ] || { echo "check-asset-licences: found only $checked assets" >&2; exit 1; }
[ "$failures" = 0 ] || exit 1
echo "check-asset-licences: $checked assets, each with a stanza and a source"
