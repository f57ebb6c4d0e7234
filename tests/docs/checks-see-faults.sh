#!/bin/sh
# The document and layer checks over small trees of their own: readme_names fails on a name a README places
# in a folder where it does not lie, and app_layers fails while the README's feature graph differs from the
# uses, until the graph is drawn again.
# Usage: checks-see-faults.sh SOURCE_ROOT
set -eu
root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "checks-see-faults: $*" >&2
    exit 1
}

# A feature whose README gives a view under its model folder.
tree=$work/names
mkdir -p "$tree/app/feat/views" "$tree/app/feat/model"
printf '// StepRow: one step of a route.\nItem {}\n' >"$tree/app/feat/views/StepRow.qml"
echo 'struct Route {};' >"$tree/app/feat/model/Route.h"
readme() { printf '# Feat\n\n%s\n' "$1" >"$tree/app/feat/README.md"; }
names() { sh "$root/tests/docs/check-readmes.sh" "$tree" >"$work/said" 2>&1; }

readme '- `model/`: `Route` and `StepRow`.'
if names; then fail "a view given under model/ passed"; fi
grep -q 'app/feat/README.md:3: `StepRow` is given under `model/`, but lies in app/feat/views/StepRow.qml' \
    "$work/said" || fail "the misplaced name was not named: $(cat "$work/said")"
for placed in '- `model/`: `Route`; the rows are `StepRow`s of `views/`.' \
    '- `views/`: `StepRow`, over the routes of app/feat/model (`Route`).'; do
    readme "$placed"
    names || fail "a name placed where it lies failed: $(cat "$work/said")"
done

# Two features, one using the other, and a README that draws no use.
tree=$work/layers
mkdir -p "$tree/app/albums" "$tree/app/store" "$tree/app/support"
echo '#include "app/albums/AlbumsModel.h"' >"$tree/app/store/StoreModel.h"
echo '#include "app/support/Screen.h"' >"$tree/app/albums/AlbumsModel.h"
printf '# Tree\n\n<!-- feature-graph: drawn by `cmake --build build --target update-feature-graph` -->\n%s\n' \
    '<!-- /feature-graph -->' >"$tree/README.md"
layers() { cmake -DROOT="$tree" "$@" -P "$root/tests/layers/CheckLayers.cmake" >"$work/said" 2>&1; }

if layers; then fail "a README without the uses passed"; fi
layers -DWRITE_GRAPH=ON || fail "drawing the graph failed: $(cat "$work/said")"
grep -qx '    store --> albums' "$tree/README.md" || fail "the use is not drawn: $(cat "$tree/README.md")"
layers || fail "the drawn graph did not pass: $(cat "$work/said")"
