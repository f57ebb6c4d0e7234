#!/bin/sh
# Fails when a program or library of the build carries a run path (RPATH or RUNPATH) that lets a folder other
# than a fixed one of the system supply its libraries: an empty entry or a relative one (both the current
# folder to the loader), one with $ORIGIN (wherever a copy of the file lies), or one inside the build or
# source tree. Lists each offending file with its run path.
# Usage: check-run-paths.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd -P)
source=$(cd "$2" && pwd -P)
elf=$(printf '\177ELF')
status=0
checked=0
files=$(find "$build" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) ! -path '*/CMakeFiles/*')
for file in $files; do
    [ "$(head -c 4 "$file" 2>/dev/null)" = "$elf" ] || continue
    checked=$((checked + 1))
    tags=$(readelf -d "$file" | grep -E '\((RPATH|RUNPATH)\)')
    [ -n "$tags" ] || continue
    paths=$(printf '%s\n' "$tags" | sed 's/.*\[\(.*\)\]$/\1/' | tr '\n' ':' | sed 's/:$//')
    refused=""
    # An empty entry: none at all, or a leading, trailing or doubled colon.
    case "$paths" in
    "" | :* | *: | *::*) refused=1 ;;
    esac
    for entry in $(printf '%s' "$paths" | tr ':' ' '); do
        case "$entry" in
        [!/]* | *'$ORIGIN'* | *'${ORIGIN}'* | "$build" | "$build"/* | "$source" | "$source"/*) refused=1 ;;
        esac
    done
    if [ -n "$refused" ]; then
        echo "${file#"$build"/} has the run path [$paths]" >&2
        status=1
    fi
done
if [ "$checked" = 0 ]; then
    echo "No program or library was found in $build" >&2
    exit 1
fi
exit $status
