#!/usr/bin/env bash
# Rebuilds the typing fonts of this folder from their @fontsource packages (SIL Open Font License 1.1).
# Each package ships one woff2 file per script subset and face; the Latin and Arabic subsets of a face (all
# that the practice languages need) are decompressed and merged into one TrueType file named after the face. Needs npm, woff2_decompress (Debian's woff2) and
# pyftmerge (Debian's fonttools).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file name, package, weight, style
faces=(
    "ComicRelief-Regular comic-relief 400 normal"
    "Sansation-Regular sansation 400 normal"
    "Aldrich-Regular aldrich 400 normal"
    "ComicNeue-Regular comic-neue 400 normal"
    "Chango-Regular chango 400 normal"
    "Sniglet-Regular sniglet 400 normal"
    "Martel-Regular martel 400 normal"
    "Almarai-Regular almarai 400 normal"
    "Marhey-Light marhey 300 normal"
    "PlaypenSansArabic-Regular playpen-sans-arabic 400 normal"
    "Mada-Regular mada 400 normal"
    "Fustat-Regular fustat 400 normal"
    "Changa-Regular changa 400 normal"
    "Mirza-Regular mirza 400 normal"
    "BarlowCondensed-Light barlow-condensed 300 normal"
    "BarlowCondensed-Regular barlow-condensed 400 normal"
    "BarlowCondensed-SemiBold barlow-condensed 600 normal"
    "BarlowCondensed-Bold barlow-condensed 700 normal"
    "BarlowCondensed-Black barlow-condensed 900 normal"
    "BarlowCondensed-Italic barlow-condensed 400 italic"
    "BarlowCondensed-LightItalic barlow-condensed 300 italic"
    "BarlowCondensed-SemiBoldItalic barlow-condensed 600 italic"
    "BarlowCondensed-BoldItalic barlow-condensed 700 italic"
    "BarlowCondensed-BlackItalic barlow-condensed 900 italic"
    "IBMPlexMono-Regular ibm-plex-mono 400 normal"
    "AtkinsonHyperlegible-Regular atkinson-hyperlegible 400 normal"
)

for face in "${faces[@]}"; do
    read -r name package weight style <<<"$face"
    if [ ! -d "$work/$package" ]; then
        (cd "$work" && npm pack --silent "@fontsource/$package" >/dev/null && mkdir "$package" &&
            tar xzf fontsource-"$package"-*.tgz -C "$package")
    fi
    parts=()
    for subset in latin latin-ext arabic; do
        woff="$work/$package/package/files/$package-$subset-$weight-$style.woff2"
        if [ -f "$woff" ]; then
            woff2_decompress "$woff" >/dev/null
            parts+=("${woff%.woff2}.ttf")
        fi
    done
    pyftmerge --output-file="$here/$name.ttf" "${parts[@]}"
    cp "$work/$package/package/LICENSE" "$here/LICENSE-$package.txt"
done
