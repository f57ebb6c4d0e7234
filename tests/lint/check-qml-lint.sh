#!/bin/sh
# Fails when Qt's qmllint, at its default levels, warns about the QML of a module of the build, and lists
# the warnings of each module that does.
# Usage: check-qml-lint.sh BUILD_DIR (a Ninja build folder)
set -u
build=$1
output=$(cmake --build "$build" --target all_qmllint -- -k 0 2>&1)
failed=$(printf '%s\n' "$output" | sed -n 's|^FAILED: .*CMakeFiles/\([^ ]*\)_qmllint .*|\1|p' | sort -u)
status=0
for module in $failed; do
    cmake --build "$build" --target "${module}_qmllint" 2>&1 | grep -F "Warning: " >&2
    echo "The QML of $module does not lint clean." >&2
    status=1
done
exit $status
