#!/bin/sh
# Fails when a README, CONTRIBUTING.md or a page of docs/ names, in backticks, a path or a code name that
# the tree does not have, and lists each one with its file and line. Text in fenced code blocks is left out.
#
# A path is a word with a "/" (or a bare file name ending in .h, .cpp, .qml, .js, .sh, .cmake or .py) that
# holds no placeholder or pattern (< > * … $ ~ = : { } |) and does not start at a build folder ("build",
# "build-…") or at an upper-case placeholder (PREFIX/…). It must exist from the repository's root or from
# the document's folder; one that does not start at a top folder may also lie deeper below the document's
# folder (a feature README's `cards/` in its `views/`). In a backtick span of several words (a command),
# only the words that start at a top folder are paths.
# A code name is a one-word span of identifiers joined by "::" or ".", the first one starting with a capital
# and holding a lower-case letter (`SyncStatus`, `KeystrelApp::buildHome`, `Appearance.motionReduced()`);
# each identifier must appear as a word in a source file. Names that start with Q and a capital are Qt's.
# Installed and runtime paths are written absolute or from a placeholder (`/usr/share/keystrel`,
# `~/.config/Keystrel`, `$XDG_DATA_HOME/Keystrel`, `PREFIX/share`), so that they are not taken for the tree's.
# A list item that starts with a folder (`- `views/`: …`) says that the units it names lie in that folder: a
# code name that is the name of a file of the tree (`AlbumCard` for AlbumCard.qml) must have such a file in
# the folder or below it, unless the item says where the file lies instead: its folder's path, from the
# root or from the document's folder (`app/ui/`, `sync/`, app/albums), or "the kit" for the design system's.
# Usage: check-readmes.sh SOURCE_ROOT
set -eu
root=$(cd "$1" && pwd)
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every file and folder of the tree, without git's data and the build folders.
find . -path ./.git -prune -o -path './build*' -prune -o -print | sed 's|^\./||' | grep -v '^\.$' >"$work/paths"
ls -d */ | tr -d / >"$work/tops"
# Every identifier of the sources and build scripts.
grep -E '\.(h|cpp|qml|js|sh|cmake|py|txt|ts|json|conf|desktop|xml|in|supp)$' "$work/paths" |
    tr '\n' '\0' | xargs -0 grep -hoE '[A-Za-z_][A-Za-z0-9_]*' 2>/dev/null | sort -u >"$work/words"

docs=$(grep -E '(^|/)(README|CONTRIBUTING)\.md$|^docs/[^/]*\.md$' "$work/paths" | sort)
# One line per checked word: kind, document, line, word.
for doc in $docs; do
    awk -v doc="$doc" -v tops="$work/tops" '
        BEGIN { while ((getline t < tops) > 0) top[t] = 1 }
        # The code names of the folder item that ends here, with the item'"'"'s words.
        function placed(    i) {
            for (i = 1; i <= placedCount; i++) print "placed\t" doc "\t" placedLine[i] "\t" placedName[i] "\t" folder "\t" itemText
            placedCount = 0; itemText = ""; folder = ""
        }
        /^[ \t]*```/ { placed(); fenced = !fenced; next }
        fenced { next }
        /^[ \t]*$/ || /^#/ { placed() }
        {
            if (match($0, /^ *- /)) {
                indent = RLENGTH
                if (match($0, /^ *- `[^` ]+\/`/)) {
                    placed()
                    folder = substr($0, 1, RLENGTH - 1); sub(/^ *- `/, "", folder)
                    folderIndent = indent
                } else if (folder != "" && indent <= folderIndent) {
                    placed()
                }
            }
            if (folder != "") itemText = itemText " " $0
            line = $0
            while (match(line, /`[^`]+`/)) {
                span = substr(line, RSTART + 1, RLENGTH - 2)
                line = substr(line, RSTART + RLENGTH)
                n = split(span, words, /[ \t]+/)
                for (i = 1; i <= n; i++) {
                    w = words[i]
                    if (w == "") continue
                    sub(/^\.\//, "", w)
                    first = w; sub(/\/.*/, "", first)
                    if (w ~ /[<>*…$~=:{}|"]/ || w ~ /^\// || first ~ /^build/ || first ~ /^[A-Z_]+$/ && w ~ /\//) {
                        path = 0
                    } else if (w ~ /\//) {
                        path = (n == 1 || first in top)
                    } else {
                        path = (n == 1 && w ~ /^[A-Za-z0-9_.-]+\.(h|cpp|qml|js|sh|cmake|py)$/)
                    }
                    if (path) {
                        print "path\t" doc "\t" NR "\t" w
                    } else if (n == 1 && (w ~ /^[A-Z][A-Za-z0-9_]*[a-z][A-Za-z0-9_]*((::|\.)[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$/) && w !~ /^Q[A-Z]/) {
                        print "name\t" doc "\t" NR "\t" w
                        if (folder != "" && w ~ /^[A-Za-z0-9_]+$/) {
                            placedCount++; placedLine[placedCount] = NR; placedName[placedCount] = w
                        }
                    }
                }
            }
        }
        END { placed() }' "$doc"
done >"$work/found"

# Each word against the tree: a path as it stands, as a unit or program without its extension, as a program
# its folder's CMakeLists.txt makes, or (not starting at a top folder) deeper below the document's folder; a
# bare source file name anywhere; each identifier of a code name among the sources' words.
status=0
awk -F '\t' -v paths="$work/paths" -v words="$work/words" -v tops="$work/tops" '
    BEGIN {
        while ((getline p < paths) > 0) {
            have[p] = 1
            stem = p; sub(/\.[^.\/]*$/, "", stem); unit[stem] = 1
            base = p; sub(/.*\//, "", base); named[base] = 1
            all[++count] = p
            if (p ~ /\.(h|cpp|qml|js)$/) { sub(/\.[^.]*$/, "", base); unitFiles[base] = unitFiles[base] " " p }
        }
        while ((getline w < words) > 0) word[w] = 1
        while ((getline t < tops) > 0) top[t] = 1
    }
    function made(folder, name,    list, line, found) {
        list = (folder == "" ? "" : folder "/") "CMakeLists.txt"
        found = 0
        while (!found && (getline line < list) > 0) {
            if (index(line, "(" name " ") || index(line, "(" name ")")) found = 1
        }
        close(list)
        return found
    }
    function known(p, dir,    q, folder, first, prefix, i, name) {
        for (i = 0; i < 2; i++) {
            q = (i == 0 || dir == ".") ? p : dir "/" p
            if (q in have || q in unit) return 1
            folder = q; name = q
            if (sub(/\/[^\/]*$/, "", folder) && (folder in have)) {
                sub(/.*\//, "", name)
                if (made(folder, name)) return 1
            }
        }
        first = p; sub(/\/.*/, "", first)
        if (first in top) return 0
        prefix = (dir == "." ? "" : dir "/")
        for (i = 1; i <= count; i++) {
            q = all[i]
            if (index(q, prefix) != 1) continue
            if (q ~ ("/" quote(p) "(\\.[^./]*)?$")) return 1
        }
        return 0
    }
    function quote(s) { gsub(/[][\\.^$+?(){}|*]/, "\\\\&", s); return s }
    # Whether the text names the place as a path of its own (not the end of a longer one).
    function says(text, place) {
        return text ~ ("(^|[^A-Za-z0-9_/.-])" quote(place) "(/|[^A-Za-z0-9_./-]|$)")
    }
    # Whether a file of the unit lies in the item'"'"'s folder (from the document'"'"'s folder, or deeper below
    # it), or the item says where one lies.
    function placedWell(name, folder, dir, text,    n, files, i, q, inside, place) {
        n = split(unitFiles[name], files, " ")
        for (i = 1; i <= n; i++) {
            q = files[i]
            inside = (dir == "." ? q : substr(q, length(dir) + 2))
            if (dir != "." && index(q, dir "/") != 1) inside = ""
            if (inside != "" && (index(inside, folder "/") == 1 || index(inside, "/" folder "/") > 0)) return 1
            if (index(q, "app/ui/") == 1 && text ~ /the kit/) return 1
            place = q
            while (sub(/\/[^\/]*$/, "", place) && place != "app") {
                if (says(text, place)) return 1
                if (dir != "." && index(place, dir "/") == 1 && says(text, substr(place, length(dir) + 2))) return 1
            }
        }
        return 0
    }
    {
        kind = $1; doc = $2; line = $3; w = $4
        dir = doc; if (!sub(/\/[^\/]*$/, "", dir)) dir = "."
        if (kind == "placed") {
            folder = $5; sub(/\/$/, "", folder)
            if (!(w in unitFiles) || placedWell(w, folder, dir, $6)) next
            print doc ":" line ": `" w "` is given under `" $5 "`, but lies in" unitFiles[w]
            bad = 1
        } else if (kind == "path") {
            p = w; sub(/\/$/, "", p)
            if (w ~ /\// ? known(p, dir) : (p in named)) next
            print doc ":" line ": no such path: " w
            bad = 1
        } else {
            n = w; sub(/\(\)$/, "", n); gsub(/::/, ".", n)
            parts = split(n, part, ".")
            for (i = 1; i <= parts; i++) {
                if (!(part[i] in word)) {
                    print doc ":" line ": no source names " part[i] " (in " w ")"
                    bad = 1
                }
            }
        }
    }
    END { exit bad }' "$work/found" || status=1
if [ "$status" -ne 0 ]; then
    echo "Mend the documents above, or the names they give, so that they describe the tree as it is."
fi
exit "$status"
