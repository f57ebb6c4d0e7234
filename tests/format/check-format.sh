#!/bin/sh
# Fails when a C++ file of the source tree deviates from the repository's .clang-format, and lists each
# deviation. Skips (77) where clang-format is not installed.
# Usage: check-format.sh SOURCE_ROOT
set -eu
root=$1
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed; the format check is skipped"
    exit 77
fi
cd "$root"
# The tracked files where the tree is a git checkout; else the C++ files of the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files -z -- '*.cpp' '*.h'; }
else
    list() { find core texts data telemetry api sync app tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
if ! list | xargs -0 -n 50 -P 4 clang-format --dry-run --Werror; then
    echo "Run clang-format -i over the files above."
    exit 1
fi
