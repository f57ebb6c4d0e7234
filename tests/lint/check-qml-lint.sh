#!/bin/sh
# Fails when Qt's qmllint, at its default levels, warns about the QML of a module of the build, and lists
# the warnings. The modules named after the build folder are known to lint unclean still: they must fail
# the lint, so that one that becomes clean leaves the list.
# Usage: check-qml-lint.sh BUILD_DIR [PENDING_MODULE...] (a Ninja build folder)
set -u
build=$1
shift
output=$(cmake --build "$build" --target all_qmllint -- -k 0 2>&1)
failed=$(printf '%s\n' "$output" | sed -n 's|^FAILED: .*CMakeFiles/\([^ ]*\)_qmllint .*|\1|p' | sort -u)
status=0
for module in $failed; do
    case " $* " in
    *" $module "*) ;;
    *)
        cmake --build "$build" --target "${module}_qmllint" 2>&1 | grep -F "Warning: " >&2
        echo "The QML of $module does not lint clean." >&2
        status=1
        ;;
    esac
done
for module in "$@"; do
    if ! printf '%s\n' "$failed" | grep -qx "$module"; then
        echo "$module lints clean now: take it off the pending list in tests/CMakeLists.txt" >&2
        status=1
    fi
done
exit $status
