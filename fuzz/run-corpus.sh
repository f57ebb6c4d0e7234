#!/bin/sh
# Runs a fuzz target for a few seconds from its corpus, so that a harness that stops on a valid input, or a
# reader that crashes on one, fails the suite. What the run finds new goes to FOUND, never into the corpus.
# Usage: run-corpus.sh TARGET CORPUS FOUND [LIBFUZZER OPTIONS...]
set -eu
target=$1 corpus=$2 found=$3
shift 3
rm -rf "$found"
mkdir -p "$found"
exec "$target" -max_total_time=4 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$found/" "$@" "$found" "$corpus"
